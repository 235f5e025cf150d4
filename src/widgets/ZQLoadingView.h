#pragma once

#include "widgets/ZQModalView.h"

class YWActivityIndicatorView;

// The full-screen loading panel shown while the server connection is down: the dim picture and a
// spinner that turns while the panel is on screen; no panel picture and no close button.
class ZQLoadingView : public ZQModalView {
public:
    static ZQLoadingView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size) override;

    YWActivityIndicatorView* getSpinner() const { return spinner_; }

    void onEnter() override;
    void onExit() override;

private:
    YWActivityIndicatorView* spinner_ = nullptr;
};
