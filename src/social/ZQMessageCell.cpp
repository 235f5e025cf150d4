#include "social/ZQMessageCell.h"

#include "social/ZQLogCell.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/Label.h"

#include <algorithm>

ZQMessageCell* ZQMessageCell::create(const engine::Size& size) {
    return engine::createWith<ZQMessageCell>([&](ZQMessageCell* cell) { return cell->initWithSize(size); });
}

bool ZQMessageCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    label_ = ZQLogCell::createLineLabel(size.width);
    if (!label_) return false;
    addChild(label_);
    return true;
}

void ZQMessageCell::setMessage(ZQMessage* message) {
    if (message_.get() != message) message_.reset(message);
}

void ZQMessageCell::updateView(ZQMessage* message) {
    if (message == message_.get()) return;
    setMessage(message);
    const std::string content = message ? message->getContent() : std::string();
    // Changing the text drops the letter colours of the previous message (emptied first, since an equal
    // text would keep them), so only the sender's name is coloured here and the rest keeps the label's
    // white. Both lengths count letters, not bytes.
    label_->setString(std::string());
    label_->setString(content);
    label_->sizeToFitForMultilineText();
    ZQPlayer* sender = message ? message->getPlayer() : nullptr;
    int nameLength = sender ? ZQUtils::stringLength(sender->getUsername().asString()) : 0;
    nameLength = std::min(nameLength, ZQUtils::stringLength(content));
    const engine::Color3B nameColour(ZQSocialLooks::kNameColor.r, ZQSocialLooks::kNameColor.g,
                                     ZQSocialLooks::kNameColor.b);
    label_->getLabel()->setLettersColor(0, nameLength, nameColour);
    ZQUtils::setHeight(this, ZQUtils::getHeight(label_));
}
