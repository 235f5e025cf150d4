/*
 * Runs the client against a scripted peer and turns what it reports into one ordered journal of
 * text lines. SetUp installs the application's games and hooks, replaces the lobby links and the
 * error display, shows a start screen, and then fetches the managers and the socket client. Both
 * observers and the error display write to the same vector, so a test can check the order of
 * events across them. A test usually scripts answers on the peer, triggers a call and lets settle
 * deliver the results before it reads the journal, the sent messages or the running screen.
 */
#pragma once

#include "app/ZQAppGames.h"
#include "app/ZQAppHooks.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "kit/YWLabel.h"
#include "model/ZQFeature.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQScreenLinks.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQLayer.h"
#include "screen/ZQMessageManager.h"
#include "screen/ZQScene.h"
#include "support/ClientFixture.h"
#include "support/FrameStepping.h"
#include "util/ZQJson.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBannerView.h"
#include "widgets/ZQLoadingView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using nlohmann::json;

// A screen that does not survive the application going to the background (minigames, slots).
class NotPersistingLayer : public ZQLayer, public ZQGameSceneNotPersistBetweenDisconnect {
public:
    // The returned layer is autoreleased, so a caller must put it in a scene or retain it to keep
    // it past the current pool.
    static NotPersistingLayer* create(const char* name) {
        auto* layer = new NotPersistingLayer();
        layer->init();
        layer->setName(name);
        layer->autorelease();
        return layer;
    }
};

// Writes the player manager's callbacks as lines of a journal.
class JournalingPlayerObserver : public ZQPlayerManagerObserver {
public:
    // The journal is borrowed and must outlive the observer. Sharing one vector between observers
    // is what keeps their lines in a common order.
    explicit JournalingPlayerObserver(std::vector<std::string>* journal) : journal_(journal) {}

    void playerManagerNumberOfNotificationsDidChange() override { journal_->push_back("notifications"); }
    void playerManagerNumberOfEventsDidChange() override { journal_->push_back("events count"); }
    void playerManagerNumberOfFriendsDidIncrease() override { journal_->push_back("friends increase"); }
    // Player 7 in room 12 of a "tienlen" game for "money" gives "in room 7 tienlen/money 12".
    // Player, game and room are all read, so none may be null.
    void playerManagerPlayerAlreadyInARoom(ZQPlayer* player, ZQGame* game, ZQRoom* room) override {
        journal_->push_back("in room " + std::to_string(player->getIdObject()) + " " +
                            game->getGameCode().asString() + "/" + game->getCurrencyType() + " " +
                            std::to_string(room->getId()));
    }
    // List callbacks record the size and not the contents: replacing a list by another of the same
    // length writes the same line again.
    void playerManagerFriendListDidChange(engine::Vector<ZQPlayer*>* list) override {
        journal_->push_back("friends " + std::to_string(list->size()));
    }
    void playerManagerFriendListRequestEnd() override { journal_->push_back("friends end"); }
    void playerManagerFriendRequestNotificationListDidChange(engine::Vector<ZQNotification*>* list) override {
        journal_->push_back("friend requests " + std::to_string(list->size()));
    }
    void playerManagerOtherNotificationListDidChange(engine::Vector<ZQNotification*>* list) override {
        journal_->push_back("others " + std::to_string(list->size()));
    }
    void playerManagerFriendListShouldTryToRefresh() override { journal_->push_back("refresh friends"); }
    // The bonus itself is not read, so the line says that a change was announced and nothing about
    // its value.
    void playerManagerTimeBonusDidChange(ZQTimeBonus*) override { journal_->push_back("time bonus"); }
    void playerManagerEventListChange(engine::Vector<ZQEvent*>* list) override {
        journal_->push_back("event list " + std::to_string(list->size()));
    }
    void playerManagerEventListEnd() override { journal_->push_back("events end"); }
    void playerManagerFinishCheckingAuthFacebook() override { journal_->push_back("facebook checked"); }

private:
    std::vector<std::string>* journal_;
};

// Puts authentication errors into the shared journal with their whole payload as compact JSON.
// Object keys come out in alphabetical order, so an expected line has to list them that way,
// whatever order the peer's answer used.
class JournalingSocketObserver : public ZQSocketClientObserver {
public:
    explicit JournalingSocketObserver(std::vector<std::string>* journal) : journal_(journal) {}
    void socketClientDidAuthError(const json& error) override { journal_->push_back("auth error " + error.dump()); }

private:
    std::vector<std::string>* journal_;
};

// A fresh engine, settings store and managers for every test, the scriptable peer as the platform
// layer with a device, and a plain start screen. The lobby is the stand-in screen named "lobby".
class SessionTest : public testsupport::ClientFixture {
protected:
    SessionTest() : ClientFixture("zq-session-test") {}

    void SetUp() override {
        ClientFixture::SetUp();
        journal.clear();
        // The installers run first, so the lobby links and the error display set below have the
        // last word over anything they put there.
        ZQAppGames::install();
        ZQAppHooks::install();
        // The stand-in lobby.
        ZQScreenLinks::shared().createLobbyScene = nullptr;
        ZQScreenLinks::shared().isLobbyLayer = nullptr;
        peer.clearOutgoing();
        captureErrors();
        // The device values are in place before the managers and the client are fetched, so
        // whatever those read at start sees them.
        peer.setDevice({{"device_identifier", "dev-42"},
                        {"app_version", "2.1.0"},
                        {"device_code", "SM-A515F"},
                        {"device_type", "android"},
                        {"geo_target", "VN"}});
        runStartScreen();
        players = ZQPlayerManager::getInstance();
        // The result is not needed; the call makes sure the game manager exists before the client
        // is fetched.
        ZQGameManager::getInstance();
        client = ZQSocketClient::getInstance();
        // Work still waiting from the start is run before the observers are added, so its
        // callbacks leave no lines in a test's journal.
        peer.flush();
        players->addObserver(&playerObserver);
        client->addObserver(&socketObserver);
    }

    // Shown errors become journal lines.
    void captureErrors() {
        // An error with the message "x" becomes "displayError x"; its other members are left out.
        // The lambda holds this fixture, so it may be called only while the fixture lives.
        ZQUtilLinks::shared().presentError = [this](const ZQErrorMessage&, const json& error) {
            journal.push_back("displayError " + ZQJson::getString(error, "message"));
        };
    }

    ZQScene* runStartScreen() {
        ZQLayer* layer = ZQLayer::create();
        layer->setName("start");
        ZQScene* scene = ZQScene::createWithMainLayer(layer);
        // A frame is stepped after the scene is handed over, so the director has run once with it
        // before the caller goes on.
        engine::Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
        return scene;
    }

    // The main layer's name of the running scene.
    static std::string screen() {
        auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
        // "none" covers three cases: no running scene, a scene that is not a ZQScene, and one
        // without a main layer.
        return scene && scene->getMainLayer() ? scene->getMainLayer()->getName() : std::string("none");
    }

    // Parameters of every outgoing message of that name.
    std::vector<json> sent(const std::string& name) const {
        std::vector<json> params;
        // The at call throws if an envelope has no parameters, so a malformed message fails the
        // test instead of being skipped.
        for (const json& envelope : peer.getOutgoing(name)) params.push_back(envelope.at("calling_method_params"));
        return params;
    }

    // The authentication objects sent so far.
    std::vector<json> authObjects() const {
        std::vector<json> objects;
        // auth_data is a string that itself holds JSON, hence the second parse.
        for (const json& params : sent("authSocket")) objects.push_back(json::parse(params.at("auth_data").get<std::string>()));
        return objects;
    }

    // Lets the peer's answers and the scene switches they cause run.
    void settle() {
        // Steps can depend on each other: sign-in opens the connection, authenticates and then
        // asks for the player data. Repeated flushes give such a chain room to finish; a longer
        // one may need settle more than once.
        for (int i = 0; i < 4; ++i) peer.flush();
    }

    // The default id 7 matches the player data in signInWithPassword and the record in saveLogin.
    // Another id changes nothing else in the answer.
    static json authAnswer(int playerId = 7) {
        return {{"player_id", playerId}, {"token", "tok-secret-77"}, {"identifier", "ident-7"}, {"username", "binh"}};
    }

    // Signs in with a password through the peer: open, authentication, player data.
    void signInWithPassword(const json& playerData = json{{"id", 7}, {"username", "binh"}}) {
        // Both answers and the three login values have to be set before startConnection, since the
        // exchange begins there. Passing other playerData changes the second answer, while
        // authentication still names player 7.
        peer.setAuthAnswer(zqhost::PeerAnswer{authAnswer(), json(), {}});
        peer.setAnswer("get_player_data", zqhost::PeerAnswer{playerData, json(), {}});
        client->setAuthType(engine::Value("login"));
        client->setUsername(engine::Value("binh"));
        client->setPassword(engine::Value("pa55-secret"));
        client->startConnection();
        settle();
    }

    // Player 7 becomes the signed-in player, which saves his login.
    void saveLogin() {
        // Gets a saved login without any connection. Token, identifier and username are put on the
        // record before setPlayer, because that is the call that saves them.
        ZQPlayer* player = players->getPlayer(7);
        player->setToken(engine::Value("tok-saved"));
        player->setIdentifier(engine::Value("ident-7"));
        player->setUsername(engine::Value("binh"));
        players->setPlayer(player);
    }

    static std::string bannerTitle() {
        // hasInstance is asked first so that looking for a banner does not create the message
        // manager. An empty result also stands for a banner whose title is empty.
        if (!ZQMessageManager::hasInstance() || !ZQMessageManager::getInstance()->getBannerView()) return "";
        return ZQMessageManager::getInstance()->getBannerView()->getTitleLabel()->getString();
    }

    static bool loadingViewShown() {
        ZQSocketClient* socket = ZQSocketClient::getInstance();
        // The client can hold a loading view that is not on screen; having a parent is what counts
        // as shown.
        return socket->getLoadingView() && socket->getLoadingView()->getParent() != nullptr;
    }

    ZQPlayerManager* players = nullptr;
    ZQSocketClient* client = nullptr;
    // Declared before the observers, which take its address: members are built in this order and
    // destroyed in reverse, so the journal outlives both.
    std::vector<std::string> journal;
    JournalingPlayerObserver playerObserver{&journal};
    JournalingSocketObserver socketObserver{&journal};
};
