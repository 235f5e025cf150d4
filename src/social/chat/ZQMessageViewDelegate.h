#pragma once

#include <string>

class ZQMessageView;

// The owner of a chat list: what a quick-phrase button asks to send.
class ZQMessageViewDelegate {
public:
    virtual ~ZQMessageViewDelegate() = default;
    virtual void didPressShortcut(ZQMessageView* /*chatList*/, const std::string& /*phrase*/) {}
};
