/*
 * Builds a badge from a background picture and a label above it, both sized from the badge;
 * updateText changes the words later and relies on the label made by a successful initWithSize.
 */
#include "widgets/ZQBadgeNumberView.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQBadgeNumberView* ZQBadgeNumberView::create(const engine::Size& size) {
    return engine::createWith<ZQBadgeNumberView>([&](ZQBadgeNumberView* view) { return view->initWithSize(size); });
}

bool ZQBadgeNumberView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    background_ = ZQWidgetPictures::spriteOf(kBackgroundFile, size);
    label_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    if (!background_ || !label_) {
        return false;
    }
    addChild(background_);
    // The label spans the whole badge, not just its text, so the alignment set in updateText works
    // within the badge's full area.
    label_->setContentSize(size);
    addChild(label_, 1);
    return true;
}

void ZQBadgeNumberView::updateText(const std::string& text) {
    label_->setString(text);
    label_->setCenterAlignment();
}
