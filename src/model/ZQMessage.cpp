/*
 * Creates autoreleased chat messages and joins sender and text for display.
 */
#include "model/ZQMessage.h"

#include "model/ZQPlayer.h"

ZQMessage* ZQMessage::create() {
    auto* message = new ZQMessage();
    message->autorelease();
    return message;
}

std::string ZQMessage::getContent() const {
    // Without a sender the result starts with the space.
    const std::string sender = player_ ? player_->getUsername().asString() : std::string();
    return sender + " " + message_.asString();
}
