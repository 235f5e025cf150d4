#pragma once

#include "screen/ZQDragBtnDisplayViewDelegate.h"

#include "engine/base/Ref.h"

namespace engine {
class Event;
class EventDispatcher;
class Node;
class Touch;
}  // namespace engine

class YWNode;
class ZQBadgeNumberView;
class ZQBtn;
class ZQDragBtnDisplayView;
class ZQLayer;

// The floating minigame button above every screen except the minigame and slot boards. It is dragged
// anywhere, slides to the nearest screen edge when let go and opens the minigame panel on a tap. The
// base layer's hooks carry it from screen to screen. Main thread only.
class ZQDragBtnManager : public engine::Ref, public ZQDragBtnDisplayViewDelegate {
public:
    static ZQDragBtnManager* getInstance();
    // For the screen hooks: before the first use there is no button to carry.
    static bool hasInstance();
    // Tests only: the manager otherwise lives for the whole process.
    static void destroyInstance();

    ~ZQDragBtnManager() override;

    void handleOnEnter(ZQLayer* layer, engine::EventDispatcher* eventDispatcher);
    void handleOnExit(ZQLayer* layer);
    void showBtn(engine::EventDispatcher* eventDispatcher);
    void hideBtn();
    void didPressBtn(engine::Touch* touch, engine::Event* event);
    void setupTouchForView(engine::Node* node, engine::EventDispatcher* eventDispatcher);
    void stickBtnToScene();

    void didClose(ZQDragBtnDisplayView* panel, engine::EventDispatcher* eventDispatcher) override;

    YWNode* getHolder() const { return holder; }
    ZQBtn* getButton() const { return button; }
    ZQBadgeNumberView* getBadge() const { return badge; }
    ZQDragBtnDisplayView* getDisplayView() const { return displayView; }
    bool getIsWaitingForLayer() const { return isWaitingForLayer; }

private:
    ZQDragBtnManager() = default;
    bool initInstance();
    void attachHolder(engine::Node* layer, engine::EventDispatcher* eventDispatcher);

    ZQBtn* button = nullptr;
    YWNode* holder = nullptr;
    ZQBadgeNumberView* badge = nullptr;
    ZQDragBtnDisplayView* displayView = nullptr;
    bool isWaitingForLayer = false;
};
