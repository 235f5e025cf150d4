#pragma once

#include "games/slots/ZQSlotGameScene.h"

#include <string>

// The part of a skin's slot screen that names the skin's model: it hears the model through the
// skin's observer interface from creation to destruction.
template <typename Game>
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

private:
    std::string gameCode_;
};
