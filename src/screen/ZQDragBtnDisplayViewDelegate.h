#pragma once

namespace engine {
class EventDispatcher;
}

class ZQDragBtnDisplayView;

// Told when the minigame panel of the floating button closes.
class ZQDragBtnDisplayViewDelegate {
public:
    virtual ~ZQDragBtnDisplayViewDelegate() = default;
    virtual void didClose(ZQDragBtnDisplayView* /*panel*/, engine::EventDispatcher* /*eventDispatcher*/) {}
};
