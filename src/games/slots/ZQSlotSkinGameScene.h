#pragma once

#include "games/slots/ZQSlotGameScene.h"

#include <string>

// The part of a skin's slot screen that names the skin: it hears the skin's model through the skin's
// observer interface from creation to destruction and builds the skin's own top bar, bottom bar and
// help pages.
template <typename Game, typename TopView, typename BottomView, typename HelpView>
class ZQSlotSkinGameScene : public ZQSlotGameScene, public Game::ObserverType {
public:
    ~ZQSlotSkinGameScene() override {
        if (auto* game = dynamic_cast<Game*>(getGame())) game->removeObserver(this);
    }

protected:
    explicit ZQSlotSkinGameScene(const char* gameCode) : gameCode_(gameCode) {}

    bool init(ZQMinigame* minigame) override {
        auto* game = dynamic_cast<Game*>(minigame);
        if (!game || !initWithSkin(minigame, ZQSlotSkin::of(gameCode_))) return false;
        game->addObserver(this);
        return true;
    }

    ZQPokerSlotTopView* createTopView() override { return TopView::create(); }
    ZQPokerSlotBottomView* createBottomView() override { return BottomView::create(); }
    ZQPokerSlotHelpView* createHelpView() override { return HelpView::create(); }

private:
    std::string gameCode_;
};
