#pragma once

#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "screen/ZQDragBtnNotShowScene.h"
#include "screen/ZQLayer.h"
#include "table/ZQGamePopoverViewDelegate.h"

#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWNode;
class ZQBtn;
class ZQGamePopoverView;
class ZQMinigame;
class ZQScene;

// The base layer of the minigame screens (the Sic Bo boards and the slot machines): the minigame
// played, held with a reference; no floating minigame button above them, and closed when the
// application goes to the background. A board leaves through the guarded pop, popOwnScene (ZQLayer).
// The dice screens also take the frame (initWithFrame): the full-screen background, a close button
// at the top right and a menu button at the top left with the minigame menu (top-up, history,
// leaderboard) behind it; a derived screen says what closing and the menu's options do.
class ZQMinigameScene : public ZQLayer,
                        public ZQGamePopoverViewDelegate,
                        public ZQDragBtnNotShowScene,
                        public ZQGameSceneNotPersistBetweenDisconnect {
public:
    ~ZQMinigameScene() override;

    // What the close button does; nothing in the base.
    virtual void handleBackPressed() {}
    // What a menu option ("result", "leaderboard") does; nothing in the base.
    virtual void handleOptionPressed(std::string option);
    virtual ZQMinigame* getGame() const { return minigame_; }
    // Holds the new minigame before it lets the old one go.
    virtual void setGame(ZQMinigame* minigame);
    void didPressOption(ZQGamePopoverView* popover, std::string option) override;
    // The slot screens' name for getGame.
    virtual ZQMinigame* getMinigame() const { return minigame_; }

    bool backPressed(engine::Touch* touch, engine::Event* event);
    // Shows the menu above everything on the layer.
    bool menuPressed(engine::Touch* touch, engine::Event* event);

    // Null on a screen without the frame.
    YWNode* getBackgroundNode() const { return backgroundNode_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }
    ZQBtn* getMenuBtn() const { return menuBtn_; }
    ZQGamePopoverView* getPopoverView() const { return popoverView_; }

protected:
    ZQMinigameScene() = default;
    virtual bool init(ZQMinigame* minigame);
    // init, then the frame of the dice screens.
    bool initWithFrame(ZQMinigame* minigame);

    // The body of a screen's create(): a new Board for the minigame, autoreleased, or null.
    template <typename Board>
    static Board* createBoard(ZQMinigame* minigame) {
        auto* board = new Board();
        if (!board->init(minigame)) {
            delete board;
            return nullptr;
        }
        board->autorelease();
        return board;
    }
    // The body of a board's createScene(): a scene whose main layer is a new Board.
    template <typename Board>
    static ZQScene* createBoardScene(ZQMinigame* minigame) {
        Board* board = createBoard<Board>(minigame);
        return board ? sceneWithLayer(board) : nullptr;
    }

private:
    static ZQScene* sceneWithLayer(ZQLayer* layer);
    bool addTopButtons();

    // Retained; the game manager keeps every minigame for the whole run anyway.
    ZQMinigame* minigame_ = nullptr;
    YWNode* backgroundNode_ = nullptr;
    // Retained, on the layer or taken off it: a screen may put either back over its own content.
    ZQBtn* closeBtn_ = nullptr;
    ZQBtn* menuBtn_ = nullptr;
    ZQGamePopoverView* popoverView_ = nullptr;
};
