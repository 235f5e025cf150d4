/*
 * Draws a text row over a highlight bar. updateView sets the text and the highlight together, so a
 * reused row does not keep an earlier choice, and it stores the text for whoever handles a touch
 * on the row.
 */
#include "social/ZQFeedbackCell.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQFeedbackCell* ZQFeedbackCell::create(const engine::Size& size) {
    return engine::createWith<ZQFeedbackCell>([&](ZQFeedbackCell* cell) { return cell->initWithSize(size); });
}

bool ZQFeedbackCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    highlight_ = YWNode::create();
    label_ = ZQSocialLooks::label("", ZQSocialLooks::kRegularFont, ZQSocialLooks::kFontSize,
                                  engine::Color4B(204, 178, 187, 255));
    if (!highlight_ || !label_) return false;
    // Narrower than the row by 16 design units, all of it left free on the right.
    highlight_->setContentSize(engine::Size(size.width - ZQViewUtils::sizeForXSize(16), size.height));
    highlight_->setBackgroundColor(engine::Color4B(124, 0, 0, 255));
    highlight_->setVisible(false);
    addChild(highlight_);
    addChild(label_);
    return true;
}

void ZQFeedbackCell::updateView(const std::string& text, bool chosen) {
    text_ = engine::Value(text);
    ZQSocialLooks::showText(label_, text);
    ZQUtils::setX(label_, ZQViewUtils::sizeForXSize(18));
    // Centred after the text is set, as the label's height may depend on it.
    ZQUtils::setVCenter(this, label_);
    highlight_->setVisible(chosen);
}
