/*
 * Shows a caption and a value as two labels stacked from the node's top left. They are created
 * empty and coloured once, and each updateView call fills and places them again.
 */
#include "social/ZQStatView.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQStatView* ZQStatView::create(const engine::Size& size) {
    return engine::createWith<ZQStatView>([&](ZQStatView* view) { return view->initWithSize(size); });
}

bool ZQStatView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    captionLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kCaptionColor);
    valueLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kRegularFont, ZQSocialLooks::kFontSize);
    // Creation fails as a whole if either label is missing, so updateView can use both without
    // checking.
    if (!captionLbl_ || !valueLbl_) return false;
    addChild(captionLbl_);
    addChild(valueLbl_);
    return true;
}

// Only formats the number; the text overload does the placing, so both kinds of value share one
// layout.
void ZQStatView::updateView(const std::string& caption, int64_t value) {
    updateView(caption, ZQUtils::formatWithComma(value));
}

void ZQStatView::updateView(const std::string& caption, const std::string& value) {
    // The text is set before the label is placed, since fitting changes the label's size.
    ZQSocialLooks::showText(captionLbl_, caption);
    ZQUtils::setX(captionLbl_, 0);
    ZQUtils::setPaddingTop(this, captionLbl_, 0);
    ZQSocialLooks::showText(valueLbl_, value);
    ZQUtils::setX(valueLbl_, 0);
    ZQUtils::setPaddingTop(this, valueLbl_, ZQViewUtils::sizeForYSize(30));
}
