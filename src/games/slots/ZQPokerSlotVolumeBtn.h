#pragma once

#include "kit/YWNode.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQBtn;
class ZQPokerSlotVolumeBtnDelegate;

// A minus/plus stepper of the slot bottom bar. Inactive, it shows the "_i" pictures and takes no tap.
class ZQPokerSlotVolumeBtn : public YWNode {
public:
    static ZQPokerSlotVolumeBtn* create();
    bool init() override;

    virtual ZQPokerSlotVolumeBtnDelegate* getDelegate() const { return delegate_; }
    // Not retained: the bottom bar that holds the button as a child.
    virtual void setDelegate(ZQPokerSlotVolumeBtnDelegate* delegate) { delegate_ = delegate; }

    void updateToActiveMode();
    void updateToInactiveMode();
    bool downPressed(engine::Touch* touch, engine::Event* event);
    bool upPressed(engine::Touch* touch, engine::Event* event);

    ZQBtn* getDownBtn() const { return downBtn_; }
    ZQBtn* getUpBtn() const { return upBtn_; }

private:
    void setActive(bool active);

    ZQPokerSlotVolumeBtnDelegate* delegate_ = nullptr;
    ZQBtn* downBtn_ = nullptr;
    ZQBtn* upBtn_ = nullptr;
};
