#pragma once

#include "kit/YWNode.h"

namespace engine {
class ScrollView;
}

class YWActivityIndicatorView;
class YWRefreshControlDelegate;

// Pull-to-refresh and loading more for a vertical list: the control takes the list as its child, at
// the list's view size, with a spinner over the top and one over the bottom, and follows the list's
// offset every frame. A pull of 85 design units (vertical ratio) past the top begins a refresh; a
// refresh lasts at least 1 s; loading more reports one pull of that distance past the end.
class YWRefreshControl : public YWNode {
public:
    static constexpr float kPullDistance = 85.f;  // design units, vertical ratio
    static constexpr float kMinimumRefreshSeconds = 1.f;
    static constexpr float kFadeOutSeconds = 0.2f;
    static constexpr float kRevealSeconds = 0.2f;

    static YWRefreshControl* create(engine::ScrollView* scrollView);
    bool initWithScrollView(engine::ScrollView* scrollView);

    // Not retained: the list that holds the control as a child.
    void setDelegate(YWRefreshControlDelegate* delegate) { delegate_ = delegate; }
    YWRefreshControlDelegate* getDelegate() const { return delegate_; }

    void beginRefreshing();
    void endRefreshing();
    bool getIsRefreshing() const { return isRefreshing_; }

    void setShouldRunInfiniteLoading(bool shouldRun);
    bool getShouldRunInfiniteLoading() const { return shouldRunInfiniteLoading_; }
    void endInfiniteLoading();

    engine::ScrollView* getScrollView() const { return scrollView_; }
    YWActivityIndicatorView* getTopIndicator() const { return topIndicator_; }
    YWActivityIndicatorView* getBottomIndicator() const { return bottomIndicator_; }

private:
    void followScrollView(float dt);
    float pullPastTop() const;
    float pullPastBottom() const;
    float topRestingOffsetY(float topInset) const;
    void setTopInset(float inset);
    void setBottomInset(float inset);
    void finishRefreshing();
    void didFadeOutTopIndicator();

    engine::ScrollView* scrollView_ = nullptr;
    YWActivityIndicatorView* topIndicator_ = nullptr;
    YWActivityIndicatorView* bottomIndicator_ = nullptr;
    YWRefreshControlDelegate* delegate_ = nullptr;
    bool isRefreshing_ = false;
    bool endPending_ = false;
    bool shouldRunInfiniteLoading_ = false;
    float refreshSeconds_ = 0;
};
