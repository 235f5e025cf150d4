/*
 * Shows one log line in a single label wrapped at the row's width. updateView both retains the
 * line and rewrites the text, while createLineLabel is shared with the chat row so that the two
 * look alike.
 */
#include "social/ZQLogCell.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "model/ZQLog.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

YWLabel* ZQLogCell::createLineLabel(float width) {
    YWLabel* label = YWLabel::createClipToBoundWithTTF("", ZQSocialLooks::kFont,
                                                      ZQViewUtils::fontSizeForSize(ZQSocialLooks::kFontSize));
    if (!label) return nullptr;
    label->setHAlignment(engine::TextHAlignment::LEFT);
    label->setVAlignment(engine::TextVAlignment::CENTER);
    label->setMaxLineWidth(width);
    label->sizeToFit();
    label->setPosition(engine::Vec2::ZERO);
    return label;
}

ZQLogCell* ZQLogCell::create(const engine::Size& size) {
    return engine::createWith<ZQLogCell>([&](ZQLogCell* cell) { return cell->initWithSize(size); });
}

bool ZQLogCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    label_ = createLineLabel(size.width);
    if (!label_) return false;
    addChild(label_);
    return true;
}

void ZQLogCell::setLog(ZQLog* log) {
    if (log_.get() != log) log_.reset(log);
}

void ZQLogCell::updateView(ZQLog* log) {
    // Pointers are compared, so a line whose text changed in place is not redrawn. setLog alone
    // swaps the retained line but leaves the text as it was.
    if (log == log_.get()) return;
    setLog(log);
    label_->setString(log ? log->getLog().asString() : std::string());
    label_->sizeToFitForMultilineText();
}
