/*
 * Keeps the state of a Xì Tố round in public fields that the table reads on each redraw, and
 * carries the player's moves towards the server. The table registers itself as the delegate and
 * redraws in full when a delegate call reaches it. Its chooser and buttons come back through
 * opencard, skipTurn, outTurn and betTurn, so the scene reads the round's fields but does not
 * write them.
 */
#pragma once

#include "games/xito/ZQBaiXiToPlayer.h"
#include "model/ZQGame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class ZQBaiXiToGameDelegate;
class ZQRoom;

// The Xì Tố game, code "baixito": follows the server's sessions of the current room (phase, cards,
// betting turns, pot, results) and sends the player's card choice, check, fold and bets.
class ZQBaiXiToGame : public ZQGame, public ZQSocketClientObserver {
public:
    static ZQBaiXiToGame* create();
    ~ZQBaiXiToGame() override;

    void updateDataSpecificForGame(const nlohmann::json& game) override;
    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;
    void cleanupWhenLeaveRoom() override;

    virtual ZQBaiXiToGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQBaiXiToGameDelegate* delegate) { delegate_ = delegate; }
    virtual double getSecondsUntilGameEnd() const { return secondsUntilGameEnd_; }
    virtual void setSecondsUntilGameEnd(double seconds) { secondsUntilGameEnd_ = seconds; }

    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    // The table takes null to mean that this player has no part in the round, and shows the seat
    // as standing by while the room is playing.
    ZQBaiXiToPlayer* getPlayer(int32_t playerId) const;
    // A bare pointer that keeps nothing alive and starts as null, so check it before use.
    ZQBaiXiToPlayer* getCurrentTurnPlayer() const { return currentTurnPlayer_; }
    ZQBaiXiToPlayer* getPreviousTurnPlayer() const { return previousTurnPlayer_; }

    void opencard(int32_t cardIndex, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // Check.
    void skipTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // Fold.
    void outTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // "bet_follow" calls; "bet_one", "bet_double", "bet_half", "bet_quarter" and "bet_all" raise.
    void betTurn(const std::string& betType, ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);

    // Read by the table.
    engine::Vector<ZQBaiXiToPlayer*> players;
    // The table treats "start_phase", "select_card_up" and "result_phase" specially; with another
    // value it shows the betting buttons if the player's own turn time is not zero.
    std::string phase;
    double secondsUntilNextPhase = 0;
    int64_t totalBets = 0;
    // An empty text hides the pot label.
    std::string totalBetsText;
    // Apart from "bet_all", a raise is offered only if the player's own bet plus the raise reaches
    // this amount.
    int64_t bigBets = 0;
    // The table offers the fold only above 0, so the starting -1 keeps that button hidden.
    int32_t turnCounter = -1;
    bool isCanSkipTurn = true;
    double startPhaseTime = 0;
    double selectCardUpTime = 0;
    double resultPhaseTime = 0;

protected:
    ZQBaiXiToGame() = default;
    bool init() override;
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
    void prepareForSession(SessionPush push, const nlohmann::json& data) override;

private:
    void applyPlayersData(const nlohmann::json& items);
    void applyTurnFlags(const nlohmann::json& session);
    void applyTurn(const nlohmann::json& session);
    void applyResults(const nlohmann::json& items);
    bool isOwnRequest(const engine::Value& requestId) const;

    ZQBaiXiToGameDelegate* delegate_ = nullptr;
    double secondsUntilGameEnd_ = 0;
    ZQBaiXiToPlayer* currentTurnPlayer_ = nullptr;
    ZQBaiXiToPlayer* previousTurnPlayer_ = nullptr;
    engine::Value openCardRequestId_;
    engine::Value skipTurnRequestId_;
    engine::Value outTurnRequestId_;
    engine::Value betTurnRequestId_;
};
