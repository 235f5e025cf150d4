#pragma once

#include "kit/YWNode.h"

#include "engine/base/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

class YWLabel;
class YWSprite;
class ZQMessage;

// The chat bubble over a seat: the text of the seat's latest message (cut to 32 bytes), a tail pointing
// down at the seat, gone 4 seconds after the latest message. The seat keeps one bubble and adds it
// back whenever a message arrives; a new message within the 4 seconds replaces the text and starts
// them again.
class ZQMessageBubbleView : public YWNode {
public:
    static constexpr float kShowSeconds = 4;
    // ZQUtils::cutLongString's budget: 32 bytes of text and "...".
    static constexpr int kShownBytes = 35;
    static constexpr const char* kBackgroundFile = "icon/message_bubble.png";
    static constexpr const char* kPointerFile = "icon/bubble_point.png";

    static ZQMessageBubbleView* create(const engine::Size& size);

    virtual ZQMessage* getMessage() const { return message_.get(); }
    // Retained until replaced or the bubble goes.
    virtual void setMessage(ZQMessage* message);

    // Shows the message's text (without the sender) and starts the 4 seconds; a null message is ignored.
    void updateData(ZQMessage* message);
    void hideMessageBubbleAfterATime();

    YWLabel* getLabel() const { return label_; }
    engine::Sprite* getBackground() const { return background_; }
    YWSprite* getPointer() const { return pointer_; }

private:
    bool initWithSize(const engine::Size& size);

    engine::RefPtr<ZQMessage> message_;
    engine::Sprite* background_ = nullptr;
    YWSprite* pointer_ = nullptr;
    YWLabel* label_ = nullptr;
};
