#pragma once

#include "engine/base/Ref.h"

namespace engine {
class EventDispatcher;
class Node;
}  // namespace engine
class YWNode;
class ZQBtn;

// The Tài Xỉu peek bowl, one for the whole run: a bowl picture in a container that shows over the
// running scene, above everything in it, centred over the dish of the Tài Xỉu table, and that the
// player drags aside with a finger to look at the dice. It stays where it is dropped until hidden.
class ZQTaixiuDragButton : public engine::Ref {
public:
    static ZQTaixiuDragButton* getInstance();
    static bool hasInstance();
    static void destroyInstance();
    // Hides the bowl when there is one; makes none.
    static void hideIfMade();

    // Over the running scene at its place above the dish (not over a screen that never shows it),
    // ready to be dragged; showing it again puts it back over the dish.
    void showBtn(engine::EventDispatcher* dispatcher);
    void hideBtn();
    bool isShown() const;
    // The container follows the finger. A node has one such listener however often it is set up.
    void setupTouchForView(engine::Node* node, engine::EventDispatcher* dispatcher);

    YWNode* getContainer() const { return bowlContainer_; }
    ZQBtn* getBowlBtn() const { return bowlBtn_; }

    ~ZQTaixiuDragButton() override;

private:
    ZQTaixiuDragButton() = default;
    bool initInstance();
    void placeOverDish();

    ZQBtn* bowlBtn_ = nullptr;
    YWNode* bowlContainer_ = nullptr;
};
