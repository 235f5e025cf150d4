#pragma once

#include "kit/YWNode.h"

class YWSprite;

// A spinner: the picture "icon/loading.png" stretched to the view, turning once a second while animated.
class YWActivityIndicatorView : public YWNode {
public:
    static constexpr const char* kPictureFile = "icon/loading.png";
    static constexpr int kSpinActionTag = 7301;

    static YWActivityIndicatorView* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return animating_; }
    // Null when the picture is not in the package (the spinner is then an empty node).
    YWSprite* getSpinner() const { return spinner_; }

private:
    YWSprite* spinner_ = nullptr;
    bool animating_ = false;
};
