#pragma once

// Mark of a screen layer that never shows the floating minigame button.
class ZQDragBtnNotShowScene {
public:
    virtual ~ZQDragBtnNotShowScene() = default;
    virtual void willNotShow() {}
};
