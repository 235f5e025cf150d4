#pragma once

#include "kit/YWNode.h"

#include <vector>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWSprite;
class ZQBtn;
class ZQSicboWheelViewDelegate;

// The dice wheel of the Sic Bo wheel screen: three rings, the inner one for the first die, under a
// fixed selection window at the top, with a spin button in the middle. Its button only asks the
// delegate to spin; when the server's roll has come the rings turn for 3 s and stop with each die's
// face under the window, and the delegate is told. The faces lie clockwise from the top in the order
// 1, 5, 3, 6, 2, 4.
class ZQSicboWheelView : public YWNode {
public:
    static constexpr float kSpinSeconds = 3;

    static ZQSicboWheelView* create(const engine::Size& size);
    bool init(const engine::Size& size);

    virtual ZQSicboWheelViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table that holds the wheel as a child.
    virtual void setDelegate(ZQSicboWheelViewDelegate* delegate) { delegate_ = delegate; }

    // The three dice, first die first. The caller waits for the end before the next spin.
    void runSpinAnimation(std::vector<int> values);
    void deselectRect();
    bool spinPressed(engine::Touch* touch, engine::Event* event);
    void handleEndSpinAnimation();
    // The rest angle of a face in degrees; a value outside 1 to 6 rests like 1.
    static float offsetToRotate(int value);

    YWNode* getInnerRingNode() const { return innerRingNode_; }
    YWNode* getMiddleRingNode() const { return middleRingNode_; }
    YWNode* getOuterRingNode() const { return outerRingNode_; }
    YWSprite* getSelectOverlaySprite() const { return selectOverlaySprite_; }
    ZQBtn* getSpinBtn() const { return spinBtn_; }

private:
    YWNode* addRing(const char* picture, float share);
    void turn(YWNode* ring, int value, float direction);

    ZQSicboWheelViewDelegate* delegate_ = nullptr;
    YWNode* innerRingNode_ = nullptr;
    YWNode* middleRingNode_ = nullptr;
    YWNode* outerRingNode_ = nullptr;
    YWSprite* selectOverlaySprite_ = nullptr;
    ZQBtn* spinBtn_ = nullptr;
};
