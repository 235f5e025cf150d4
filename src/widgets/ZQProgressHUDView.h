#pragma once

#include "kit/YWNode.h"

class YWActivityIndicatorView;

// The one full-screen progress overlay: a dim picture that absorbs touches and a turning spinner.
class ZQProgressHUDView : public YWNode {
public:
    static constexpr int kHUDZOrder = 200;

    // Shows the overlay on the running scene, creating it once at the visible size; nothing while shown.
    static void show();
    // Takes the overlay off the screen when it was ever created.
    static void hide();
    static bool isShown();
    // Tests and tools: drops the overlay.
    static void destroyInstance();

    bool initWithSize(const engine::Size& size);
    YWActivityIndicatorView* getSpinner() const { return spinner_; }

private:
    static ZQProgressHUDView*& instance();

    YWActivityIndicatorView* spinner_ = nullptr;
};
