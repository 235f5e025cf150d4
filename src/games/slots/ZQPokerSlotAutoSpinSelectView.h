#pragma once

#include "engine/base/Vector.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"

#include <cstdint>
#include <vector>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQPokerSlotAutoSpinSelectViewDelegate;

// The column of automatic-spin counts that slides up above the bottom bar after a long press of the
// spin button. A count is chosen by releasing the held press over it or by tapping it while shown.
class ZQPokerSlotAutoSpinSelectView : public YWNode {
public:
    static const std::vector<int32_t>& counts();

    static ZQPokerSlotAutoSpinSelectView* create();
    bool init() override;

    virtual ZQPokerSlotAutoSpinSelectViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the bottom bar that holds the view as a child.
    virtual void setDelegate(ZQPokerSlotAutoSpinSelectViewDelegate* delegate) { delegate_ = delegate; }

    // Only mark the picker; the bar moves it.
    void showView() { isShowing_ = true; }
    void hideView() { isShowing_ = false; }
    bool getIsShowing() const { return isShowing_; }

    bool didPressNumber(engine::Touch* touch, engine::Event* event, int32_t count);
    // A held press released at the point (scene coordinates) chooses the count under it, if any.
    void didReleaseHoldAt(const engine::Vec2& point);

    // "5" at the bottom to "500" at the top.
    const engine::Vector<YWLabel*>& getNumberLbls() const { return numberLbls_; }

private:
    engine::Vector<YWLabel*> numberLbls_;
    ZQPokerSlotAutoSpinSelectViewDelegate* delegate_ = nullptr;
    bool isShowing_ = false;
};
