#pragma once

#include "social/chat/ZQRoomMessagesView.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class Touch;
}  // namespace engine

class YWLabel;
class ZQBtn;
class ZQMessageViewDelegate;

// The chat list of the room chat: a hint that the window closes at the player's turn, six quick-phrase
// buttons in two rows under the table, and the room's chat messages (the sender's name, then the
// text). It reloads on the newest messages each time it comes on screen.
class ZQMessageView : public ZQRoomMessagesView {
public:
    static constexpr const char* kHint = "Cửa sổ này sẽ tự đóng khi đến lượt đánh của bạn";
    // Design units (horizontal ratio).
    static constexpr float kTextWidth = 478;

    static ZQMessageView* create(const engine::Size& size);
    // In the order they are laid out: the first three in the lower row from the right, then the rest.
    static const std::vector<std::string>& phrases();

    virtual ZQMessageViewDelegate* getDelegate() const { return delegate_; }
    // Not owned.
    virtual void setDelegate(ZQMessageViewDelegate* delegate) { delegate_ = delegate; }

    bool shortcutPressed(engine::Touch* touch, engine::Event* event, const std::string& phrase);

    YWLabel* getHintLabel() const { return hintLabel_; }
    const std::vector<ZQBtn*>& getPhraseButtons() const { return phraseButtons_; }

private:
    bool initWithSize(const engine::Size& size);
    bool addHint();
    bool addPhraseButtons();

    ZQMessageViewDelegate* delegate_ = nullptr;
    YWLabel* hintLabel_ = nullptr;
    std::vector<ZQBtn*> phraseButtons_;
};
