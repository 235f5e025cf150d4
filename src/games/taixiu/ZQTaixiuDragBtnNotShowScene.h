#pragma once

// Marks a screen layer over which the Tài Xỉu peek bowl is never shown.
class ZQTaixiuDragBtnNotShowScene {
public:
    virtual ~ZQTaixiuDragBtnNotShowScene() = default;
};
