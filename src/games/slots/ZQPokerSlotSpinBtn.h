#pragma once

#include "kit/YWNode.h"
#include "games/slots/ZQSlotSkin.h"

#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWLabel;
class YWSprite;
class ZQPokerSlotSpinBtnDelegate;
class ZQSlotGame;

// The spin button of the slot bottom bar. A short press asks for a spin; held for a second outside
// free spins it asks for the auto-spin picker instead. Its picture and count show the free spins left
// of the run, the automatic spins left (with the stop picture), or neither.
class ZQPokerSlotSpinBtn : public YWNode {
public:
    static constexpr float kHoldSeconds = 1;
    static constexpr const char* kHoldKey = "hold";

    static ZQPokerSlotSpinBtn* create(const ZQSlotSkin& skin = ZQSlotSkin::poker());
    bool init(const ZQSlotSkin& skin);

    virtual ZQPokerSlotSpinBtnDelegate* getDelegate() const { return delegate_; }
    // Not retained: the bottom bar that holds the button as a child.
    virtual void setDelegate(ZQPokerSlotSpinBtnDelegate* delegate) { delegate_ = delegate; }

    void updateView(ZQSlotGame* game);
    void updateToActiveMode(ZQSlotGame* game);
    void updateToInactiveMode(ZQSlotGame* game);
    void setupTouch();
    void hasHoldLongEnough(float dt);
    bool spinPressed(engine::Touch* touch, engine::Event* event);

    YWSprite* getSpinSprite() const { return spinSprite_; }
    YWLabel* getCountLbl() const { return countLbl_; }
    YWNode* getHolderNode() const { return holderNode_; }
    bool getIsActive() const { return isActive_; }
    bool getDidHold() const { return didHold_; }
    bool getIsInFreeSpins() const { return isInFreeSpins_; }
    // The picture shown, by its file name.
    const std::string& getPictureFile() const { return pictureFile_; }

private:
    bool touchBegan(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);
    void touchCancelled();
    bool isInTapArea(engine::Touch* touch) const;
    void showPicture(const std::string& file);

    ZQPokerSlotSpinBtnDelegate* delegate_ = nullptr;
    YWSprite* spinSprite_ = nullptr;
    YWLabel* countLbl_ = nullptr;
    YWNode* holderNode_ = nullptr;
    bool isActive_ = true;
    bool didHold_ = false;
    bool isInFreeSpins_ = false;
    bool isTouching_ = false;
    bool remotePictures_ = false;
    std::string pictureFile_;
};
