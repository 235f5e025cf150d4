#pragma once

#include "kit/YWNode.h"

#include <functional>
#include <string>

class ZQBtn;
class ZQGame;
class ZQGamePopoverViewDelegate;
class ZQMinigame;

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The menu that drops down under a table's (or a minigame's) settings button. It hands an option
// string to its delegate; the top-up and help rows open their panels themselves. A tap outside the
// box closes it.
class ZQGamePopoverView : public YWNode {
public:
    static ZQGamePopoverView* create(ZQBtn* button, ZQGame* game);
    static ZQGamePopoverView* createForMinigame(ZQBtn* button, ZQMinigame* minigame);

    virtual ZQGamePopoverViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table or minigame that keeps the popover and holds it as a child.
    virtual void setDelegate(ZQGamePopoverViewDelegate* delegate) { delegate_ = delegate; }

    void updateLeaveBtn(bool registered);

    bool leavePressed(engine::Touch* touch, engine::Event* event);
    bool ownerPressed(engine::Touch* touch, engine::Event* event);
    bool purchasePressed(engine::Touch* touch, engine::Event* event);
    bool helpPressed(engine::Touch* touch, engine::Event* event);
    bool optionPressed(const std::string& option);
    bool closePressed(engine::Touch* touch, engine::Event* event);

    ZQBtn* getLeaveBtn() const { return leaveBtn_; }
    YWNode* getBox() const { return box_; }
    ZQGame* getGame() const { return game_; }
    ZQMinigame* getMinigame() const { return minigame_; }

private:
    struct Element;

    bool initWithButton(ZQBtn* button, float boxHeight, const char* background);
    bool initTableForm(ZQBtn* button, ZQGame* game);
    bool initMinigameForm(ZQBtn* button, ZQMinigame* minigame);
    bool addElements(const Element* elements, int count);
    ZQBtn* addRow(const std::string& text, const std::function<void()>& tap);
    void notify(const std::string& option);

    ZQBtn* leaveBtn_ = nullptr;
    YWNode* box_ = nullptr;
    engine::Node* lowest_ = nullptr;
    ZQGamePopoverViewDelegate* delegate_ = nullptr;
    ZQGame* game_ = nullptr;
    ZQMinigame* minigame_ = nullptr;
};
