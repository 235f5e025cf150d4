#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQJackpot.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQLayer.h"
#include "screen/ZQMessageManager.h"
#include "screen/ZQScene.h"
#include "support/ClientFixture.h"
#include "table/ZQGameScene.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "widgets/ZQProgressHUDView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using nlohmann::json;

// The registry lines of the games under test, defined once by each test program: the game manager
// tests take every game (the app's lines), a game's own tests that game only, as they link no other.
void registerGamesUnderTest();

// Adds the lines with the table frame's room lookups.
inline void registerTableGames(std::initializer_list<ZQGameRegistry::TableGame> lines) {
    ZQGameRegistry& registry = ZQGameRegistry::shared();
    registry.roomShownBy = ZQGameScene::roomShownBy;
    registry.taixiuRoomShownBy = ZQGameScene::taixiuRoomShownBy;
    for (const ZQGameRegistry::TableGame& line : lines) registry.addTableGame(line);
}

inline void registerMinigames(std::initializer_list<ZQGameRegistry::Minigame> lines) {
    for (const ZQGameRegistry::Minigame& line : lines) ZQGameRegistry::shared().addMinigame(line);
}

// An overlay game's line that makes no object and no overlay, for a test program that does not link
// that game: its rooms are still told apart from the tables' own by the registry.
inline void registerOverlayStandIn(const std::string& code) {
    ZQGameRegistry::shared().addTableGame(
        {code, nullptr, nullptr, [](ZQGame*, ZQRoom*) -> engine::Node* { return nullptr; }});
}

// The game objects the manager makes at start: one per registered line and game currency.
inline std::size_t startTableGameObjects() { return 2 * ZQGameRegistry::shared().getTableGames().size(); }
inline std::size_t startMinigameObjects() { return 2 * ZQGameRegistry::shared().getMinigames().size(); }

// Writes what the manager asks the screens to show as lines of a journal.
class RecordingPresenter : public ZQGameManagerPresenter {
public:
    explicit RecordingPresenter(std::vector<std::string>* journal) : journal_(journal) {}

    void showMessage(const std::string& title, const std::string& subtitle) override {
        journal_->push_back("banner " + title + (subtitle.empty() ? "" : " / " + subtitle));
    }
    void showErrorMessage(const std::string& text) override { journal_->push_back("error banner " + text); }
    void showInviteToRoomMessage(ZQRoom* room, ZQPlayer* inviter, BannerCallback callback) override {
        journal_->push_back("invitation room " + std::to_string(room->getId()) + " from " +
                            inviter->getUsername().asString());
        inviteCallback = std::move(callback);
    }
    void showProgressHUD() override { journal_->push_back("hud shown"); }
    void hideProgressHUD() override { journal_->push_back("hud hidden"); }
    void showConfirmation(const Confirmation& c, ZQDialogViewDelegate* delegate) override {
        dialogDelegate = delegate;
        journal_->push_back("dialog " + c.title + " | " + c.message + " | " + c.cancelText + " | " + c.okText);
    }
    engine::Scene* createRoomListScene(ZQGame* game, bool quickList) override {
        journal_->push_back(std::string(quickList ? "quick list " : "room list ") + game->getGameCode().asString());
        ZQLayer* layer = ZQLayer::create();
        layer->setName("room list");
        return ZQScene::createWithMainLayer(layer);
    }

    // Runs the banner's callback once, as the banner does, and drops it.
    void answerInvitation(ZQMessageBannerAction action) {
        BannerCallback callback = std::move(inviteCallback);
        inviteCallback = nullptr;
        if (callback) callback(action);
    }

    BannerCallback inviteCallback;
    ZQDialogViewDelegate* dialogDelegate = nullptr;

private:
    std::vector<std::string>* journal_;
};

// Writes every callback as a line "<name> <callback> <game code>/<currency> room <id>".
class RecordingObserver : public ZQGameManagerObserver {
public:
    RecordingObserver(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}

    void gameManagerRoomListDidChange(ZQGame* game, engine::Vector<ZQRoom*>* rooms) override {
        write("rooms", game, nullptr, " count " + std::to_string(rooms->size()));
    }
    void gameManagerRoomListRequestEnd() override { write("rooms end", nullptr, nullptr); }
    void gameManagerDidJoinRoom(ZQGame* game, ZQRoom* room) override { write("join", game, room); }
    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override { write("state", game, room); }
    void gameManagerDidLeaveRoom(ZQGame* game, ZQRoom* room) override { write("leave", game, room); }
    void gameManagerRoomDidReceiveMessage(ZQGame* game, ZQRoom* room) override { write("message", game, room); }
    // The card games write a round-end line into the room log whenever room data without a session
    // resets them; most tests follow the room events only and leave these lines out.
    void gameManagerRoomDidUpdateLogs(ZQGame* game, ZQRoom* room) override {
        if (hearsLogs) write("logs", game, room);
    }
    void gameManagerRoomMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                                       std::string reason, json data) override {
        write("money", game, room,
              " player " + std::to_string(playerId) + " change " + std::to_string(change) + " " + reason + " " +
                  data.dump());
    }
    void gameManagerDidUpdateBet(ZQGame* game, ZQRoom* room) override { write("bet", game, room); }
    void gameManagerJackpotDidChange(ZQJackpot* jackpot) override {
        jackpots.push_back(jackpot);
        journal_->push_back(name_ + " jackpot " + jackpot->getCode() + " " + std::to_string(jackpot->getValue()));
    }

    std::function<void()> onCallback;
    std::vector<ZQJackpot*> jackpots;
    bool hearsLogs = false;

private:
    void write(const char* what, ZQGame* game, ZQRoom* room, const std::string& extra = "") {
        std::string line = name_ + " " + what;
        if (game) line += " " + game->getGameCode().asString() + "/" + game->getCurrencyType();
        if (room) line += " room " + std::to_string(room->getId());
        journal_->push_back(line + extra);
        if (onCallback) onCallback();
    }

    std::string name_;
    std::vector<std::string>* journal_;
};

// A fresh engine, settings store, player manager, socket client and game manager for every test,
// with the scriptable peer as the platform layer and a presenter that records.
class GameManagerTest : public testsupport::ClientFixture {
protected:
    GameManagerTest() : ClientFixture("zq-gamemanager-test") {}

    void SetUp() override {
        ClientFixture::SetUp();
        registerGamesUnderTest();
        ZQUtilLinks::shared().presentError = [this](const ZQErrorMessage& message, const json&) {
            journal.push_back("displayError " + message.title);
        };
        ZQPlayerManager::getInstance();
        manager = ZQGameManager::getInstance();
        manager->setPresenter(std::unique_ptr<ZQGameManagerPresenter>(presenter = new RecordingPresenter(&journal)));
    }

    void releaseTestObjects() override {
        for (const auto& observer : observers) manager->removeObserver(observer.get());
        observers.clear();
    }

    RecordingObserver* observe(const std::string& name) {
        observers.push_back(std::make_unique<RecordingObserver>(name, &journal));
        manager->addObserver(observers.back().get());
        return observers.back().get();
    }

    // A scene whose main layer is a plain screen layer, run and entered.
    ZQScene* runLobby() {
        ZQLayer* layer = ZQLayer::create();
        layer->setName("lobby");
        ZQScene* scene = ZQScene::createWithMainLayer(layer);
        engine::Director::getInstance()->runWithScene(scene);
        step();
        return scene;
    }

    void step() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    ZQPlayer* signIn(int32_t playerId) {
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(playerId);
        ZQPlayerManager::getInstance()->setPlayer(player);
        return player;
    }

    ZQGameManager* manager = nullptr;
    RecordingPresenter* presenter = nullptr;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<RecordingObserver>> observers;
};

// The table layer of a scene, or null.
inline ZQGameScene* tableOf(engine::Scene* scene) {
    auto* zqScene = dynamic_cast<ZQScene*>(scene);
    return zqScene ? dynamic_cast<ZQGameScene*>(zqScene->getMainLayer()) : nullptr;
}
