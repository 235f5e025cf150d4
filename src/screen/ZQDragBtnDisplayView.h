#pragma once

#include "kit/YWNode.h"
#include "screen/ZQProgressViewDelegate.h"

#include "engine/base/Types.h"

#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine

class ZQBtn;
class ZQDragBtnDisplayViewDelegate;
class ZQMinigame;

// The panel of minigame entries that the floating button opens. Its entries are those the feature
// lists allowed when it was built; it is built once and reused.
class ZQDragBtnDisplayView : public YWNode, public ZQProgressViewDelegate {
public:
    static ZQDragBtnDisplayView* create();
    bool init() override;

    virtual ZQDragBtnDisplayViewDelegate* getDelegate() const { return delegate; }
    // Not retained: the floating button's manager, which clears it before it lets the view go.
    virtual void setDelegate(ZQDragBtnDisplayViewDelegate* newDelegate) { delegate = newDelegate; }
    void didFinishDownloading(ZQProgressView* progressView) override;

    void showAtPosition(const engine::Vec2& point);
    void closeView();
    void didPressOutside(engine::Touch* touch, engine::Event* event);
    void didPressGame(engine::Touch* touch, engine::Event* event, const std::string& code);

    YWNode* getContainer() const { return container; }
    ZQBtn* getCenterButton() const { return centerButton; }
    ZQBtn* getSicboButton() const { return sicboButton; }
    ZQBtn* getSicboWheelButton() const { return sicboWheelButton; }
    ZQBtn* getPokerSlotButton() const { return pokerSlotButton; }
    ZQBtn* getSlotButton() const { return slotButton; }
    const engine::Vec2& getOpenPosition() const { return openPosition; }
    ZQMinigame* getPendingMinigame() const { return pendingMinigame; }

private:
    void buildContainer();
    void buildEntries();
    ZQBtn* addEntry(const std::string& code, const std::string& picture, const std::string& text);
    void keepContainerOnScreen();
    void openMinigame(ZQMinigame* minigame);
    void openSicboWheel();
    void openMinigameOfCode(const std::string& code);

    ZQDragBtnDisplayViewDelegate* delegate = nullptr;
    YWNode* container = nullptr;
    ZQBtn* centerButton = nullptr;
    ZQBtn* sicboButton = nullptr;
    ZQBtn* sicboWheelButton = nullptr;
    ZQBtn* pokerSlotButton = nullptr;
    ZQBtn* slotButton = nullptr;
    engine::Vec2 openPosition;
    // The game manager keeps every minigame for the whole run.
    ZQMinigame* pendingMinigame = nullptr;
};
