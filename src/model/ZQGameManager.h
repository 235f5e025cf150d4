#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "model/ZQGame.h"
#include "model/ZQGameManagerObserver.h"
#include "model/ZQGameManagerPresenter.h"
#include "model/ZQMinigame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"
#include "util/ZQObserverList.h"
#include "widgets/ZQDialogViewDelegate.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

class ZQJackpot;
class ZQLog;
class ZQPlayer;
class ZQRoom;

// The client's model of the games: one game object per table-game code and currency type and one
// minigame object per minigame code and currency type, the current room and the Tài Xỉu room, every
// room request, the answers to them and the pushed room events, told to the screens through
// ZQGameManagerObserver. Main thread only.
class ZQGameManager : public engine::Ref, public ZQSocketClientObserver, public ZQDialogViewDelegate {
public:
    static constexpr int kTaixiuOverlayTag = 22222;

    static ZQGameManager* getInstance();
    static bool hasInstance();
    // Tests only: the manager otherwise lives for the whole process.
    static void destroyInstance();
    // For destructors of observers: removes the observer from the manager if there is one, and never
    // makes one (a manager made while the process or a test tears down would outlive its engine).
    static void forgetObserver(ZQGameManagerObserver* observer);

    ~ZQGameManager() override;

    virtual ZQRoom* getCurrentRoom() const { return currentRoom_; }
    // Retained until replaced or the manager goes.
    virtual void setCurrentRoom(ZQRoom* room);
    virtual ZQRoom* getTaixiuRoom() const { return taixiuRoom_; }
    // Retained until replaced or the manager goes.
    virtual void setTaixiuRoom(ZQRoom* room);

    // --- ZQSocketClientObserver ---
    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    virtual std::vector<ZQGameManagerObserver*> getObservers() const { return observers_.copy(); }

    // --- ZQDialogViewDelegate: the owner-offer dialog ---
    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;

    // --- Game objects ---
    // The object of that code and currency, created for a known code on first request; null for a
    // code that is not a table game.
    ZQGame* getGame(const std::string& gameCode, const std::string& currencyType);
    ZQMinigame* getMinigame(const std::string& gameCode, const std::string& currencyType);
    ZQGame* getGameFromRoom(ZQRoom* room);
    const engine::Vector<ZQGame*>& getGames() const { return games_; }
    const engine::Vector<ZQMinigame*>& getMinigames() const { return minigames_; }
    // Whether the room is a room of that game object: the same game code and currency.
    static bool isRoomOf(const ZQRoom* room, const ZQGame* game);

    // --- Scenes ---
    // The table scene of the game's code for that room, not run; null for a code not registered
    // (ZQGameRegistry).
    engine::Scene* getGameScene(ZQGame* game, ZQRoom* room);
    engine::Scene* getMinigameScene(ZQMinigame* minigame);
    void showGameSceneForCurrentRoom();
    void showRoomListScene(ZQGame* game);

    // --- Game data ---
    void fetchGames();
    void getJackpotData();
    void getGameCallback(ZQJsonResponse* response);
    // The "results" of the last jackpot-data answer.
    std::vector<nlohmann::json> jackpotList;

    // --- Room requests ---
    void fetchRooms(ZQGame* game, const engine::Value& ordering);
    void joinRoom(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void joinRoomByRequirement(ZQGame* game, int64_t requirement, engine::Ref* target,
                               const ZQRequestCallback& callback);
    void quickJoinRoom(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    void createRoom(ZQGame* game, ZQRoom* draft, engine::Ref* target, const ZQRequestCallback& callback);
    void kickPlayerOutOfRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player);
    void invitePlayerToRoom(ZQGame* game, ZQRoom* room, ZQPlayer* player, engine::Ref* target,
                            const ZQRequestCallback& callback);
    void invitePlayerToRoomPopUp(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    void sendMessageInRoom(ZQGame* game, ZQRoom* room, const engine::Value& text, engine::Ref* target,
                           const ZQRequestCallback& callback);
    void updateBet(int64_t bet, engine::Ref* target, const ZQRequestCallback& callback);
    void registerOwner(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void unregisterOwner(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void registerLeave(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void unregisterLeave(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void getOwnerList(ZQGame* game, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);

    // --- Room accessors ---
    ZQPlayer* getPlayerInCurrentRoom(int32_t playerId) const;
    bool isOwnerOfCurrentRoom(const ZQPlayer* player) const;
    void addLog(ZQLog* log);

    // --- Push helpers ---
    void inviteToRoomCallback(ZQMessageBannerAction action, ZQRoom* room);
    void joinRoomCallback(ZQJsonResponse* response);
    void acceptOwnerOtherRoomCallback(ZQJsonResponse* response);
    int32_t getOfferedOwnerRoomId() const { return offeredOwnerRoomId_; }

    // --- Observers ---
    // Each observer once, in registration order; not owned.
    bool addObserver(ZQGameManagerObserver* observer);
    bool removeObserver(ZQGameManagerObserver* observer);
    void notifyRoomsChange(ZQGame* game);
    void notifyRoomsListRequestEnd();
    void notifyJoinRoom(ZQGame* game, ZQRoom* room);
    void notifyRoomStateChange(ZQGame* game, ZQRoom* room);
    void notifyLeaveRoom(ZQGame* game, ZQRoom* room);
    void notifyDidReceiveMessage(ZQGame* game, ZQRoom* room);
    void notifyDidUpdateLogs(ZQGame* game, ZQRoom* room);
    void notifyMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                              const std::string& reason, const nlohmann::json& data);
    void notifyFinishUpdateBet(ZQGame* game, ZQRoom* room);
    void notifyJackpotChange(const std::vector<nlohmann::json>& jackpots);
    void notifySingleJackpotChange(ZQJackpot* jackpot);

    // The banners, dialog, overlay and room lists; a default that logs until the screens set one.
    void setPresenter(std::unique_ptr<ZQGameManagerPresenter> presenter);
    ZQGameManagerPresenter* getPresenter() const { return presenter_.get(); }

private:
    ZQGameManager();
    void initInstance();

    // Answers.
    void handleRoomListAnswer(const nlohmann::json& response, const nlohmann::json& error);
    void handleJoinAnswer(const nlohmann::json& response, const nlohmann::json& error);
    void handleJoinError(const nlohmann::json& error);
    void enterRoom(const nlohmann::json& roomData, bool resetRound);
    void handleBetAnswer(const nlohmann::json& error);
    void handleRegisterLeaveAnswer(const nlohmann::json& error);
    void handleJackpotAnswer(const nlohmann::json& response, const nlohmann::json& error);
    void leaveCurrentRoomAsSignedInPlayer();

    // Pushes.
    using RoomEvent = void (ZQGameManager::*)(ZQRoom* room, const nlohmann::json& data);
    void dispatchPush(const std::string& method, const nlohmann::json& data);
    void forMatchingRooms(const nlohmann::json& data, bool currentOnly, RoomEvent event);
    ZQGame* namedGame(const nlohmann::json& data, ZQRoom* room = nullptr);
    void onNewOwner(ZQRoom* room, const nlohmann::json& data);
    void onNewPlayerJoin(ZQRoom* room, const nlohmann::json& data);
    void onPlayerLeave(ZQRoom* room, const nlohmann::json& data);
    void onPlayerUpdateBet(ZQRoom* room, const nlohmann::json& data);
    void onRoomChangeNamedGame(ZQRoom* room, const nlohmann::json& data);
    void onRoomChangeOwnGame(ZQRoom* room, const nlohmann::json& data);
    void onPlayerStatusChange(ZQRoom* room, const nlohmann::json& data);
    void onOwnerPing(ZQRoom* room, const nlohmann::json& data);
    void onRoomMessage(ZQRoom* room, const nlohmann::json& data);
    void onMoneyChange(ZQRoom* room, const nlohmann::json& data);
    void onInvitation(const nlohmann::json& data);
    void onOwnerOffer(const nlohmann::json& data);
    void onJoinAsOwner(const nlohmann::json& data);
    void onJackpotChange(const nlohmann::json& data);

    // Scenes.
    bool isCurrentRoomOnScreen(engine::Scene* top) const;
    ZQRoom* roomOnScreenMatching(ZQGame* game, const nlohmann::json& data) const;
    void addTaixiuOverlay(engine::Scene* top);

    static bool isErrorPresent(const nlohmann::json& error);
    static ZQGameManager*& instanceSlot();

    ZQRoom* currentRoom_ = nullptr;
    ZQRoom* taixiuRoom_ = nullptr;
    ZQObserverList<ZQGameManagerObserver> observers_;
    engine::Value roomListRequestId_;
    engine::Value joinRequestId_;
    engine::Value quickJoinRequestId_;
    engine::Value createRoomRequestId_;
    engine::Value updateBetRequestId_;
    engine::Value kickRequestId_;
    engine::Value registerLeaveRequestId_;
    engine::Value unregisterLeaveRequestId_;
    engine::Value jackpotDataRequestId_;
    engine::Vector<ZQGame*> games_;
    engine::Vector<ZQMinigame*> minigames_;
    int32_t offeredOwnerRoomId_ = 0;
    std::unique_ptr<ZQGameManagerPresenter> presenter_;
};
