#pragma once

#include "games/bacay/ZQBaCayHitEdgePair.h"
#include "games/bacay/ZQBaCayPlayer.h"
#include "model/ZQGame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

class ZQBaCayGameDelegate;
class ZQRoom;

// The Ba Cây game, code "bacay", and the same game played as Bài Cào, code "baicao": follows the
// server's sessions of the current room (phases, hands, side bets, chicken pot, bank sale, results)
// and sends the player's actions. The game code alone selects the Bài Cào counting and labels.
class ZQBaCayGame : public ZQGame, public ZQSocketClientObserver {
public:
    static ZQBaCayGame* create();
    static ZQBaCayGame* createBaiCao();
    ~ZQBaCayGame() override;

    bool getIsBaiCao() const { return getGameCode().getType() == engine::Value::Type::STRING &&
                                      getGameCode().asString() == "baicao"; }

    void updateDataSpecificForGame(const nlohmann::json& game) override;
    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;
    void cleanupWhenLeaveRoom() override;

    virtual ZQBaCayGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQBaCayGameDelegate* delegate) { delegate_ = delegate; }
    virtual double getSecondsUntilGameEnd() const { return secondsUntilGameEnd_; }
    virtual void setSecondsUntilGameEnd(double seconds) { secondsUntilGameEnd_ = seconds; }

    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    ZQBaCayPlayer* getPlayer(int32_t playerId) const;
    // The first side bet that the signed-in player offered to that player.
    ZQBaCayHitEdgePair* getHitEdgeFromCurrentPlayer(int32_t playerId) const;
    // The first side bet that player offered to the signed-in player.
    ZQBaCayHitEdgePair* getHitEdgeToCurrentPlayer(int32_t playerId) const;
    const engine::Value& getUpCardsRequestId() const { return upCardsRequestId_; }

    void upCards(const std::vector<int32_t>& indexes, ZQRoom* room, engine::Ref* target,
                 const ZQRequestCallback& callback);
    void bet(int64_t amount, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // A target player id of 0 offers the side bet to every player.
    void hitEdge(int32_t toPlayerId, int64_t amount, ZQRoom* room, engine::Ref* target,
                 const ZQRequestCallback& callback);
    void giveChicken(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void cohit(int32_t toPlayerId, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void sellOwner(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void declineSellOwner(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void buyOwner(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);

    // Read by the table.
    std::string phase;
    double secondsUntilNextPhase = 0;
    double startPhaseTime = 0;
    double betPhaseTime = 0;
    double miscPhaseTime = 0;
    double drawPhaseTime = 0;
    double resultPhaseTime = 0;
    double ownerSellPhaseTime = 0;
    double ownerBuyPhaseTime = 0;
    int64_t chickenPot = 0;
    // One record per player of the last "players_data", in order of first appearance.
    engine::Vector<ZQBaCayPlayer*> players;
    // The side bets of the round in the server's order.
    engine::Vector<ZQBaCayHitEdgePair*> hitEdgePairs;

protected:
    ZQBaCayGame() = default;
    bool init() override;
    bool initBaiCao();
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
    void prepareForSession(SessionPush push, const nlohmann::json& data) override;

private:
    bool setUp();
    ZQBaCayHitEdgePair* findPair(int32_t fromPlayerId, int32_t toPlayerId) const;
    void applyPlayersData(const nlohmann::json& items);
    void applyPairs(const nlohmann::json& items);
    void logPairs() const;
    void applyResults(const nlohmann::json& items);

    ZQBaCayGameDelegate* delegate_ = nullptr;
    double secondsUntilGameEnd_ = 0;
    engine::Value upCardsRequestId_;
};
