#pragma once

#include "games/xidach/ZQXiDachPlayer.h"
#include "model/ZQGame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

class ZQRoom;
class ZQXiDachGameDelegate;

// The Xì Dách game, code "xidach": follows the server's sessions of the current room (hands, turns,
// the banker's cards, results) and sends drawing, standing and the banker's check of a hand.
class ZQXiDachGame : public ZQGame, public ZQSocketClientObserver {
public:
    static ZQXiDachGame* create();
    ~ZQXiDachGame() override;

    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;
    void cleanupWhenLeaveRoom() override;

    virtual ZQXiDachGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQXiDachGameDelegate* delegate) { delegate_ = delegate; }
    virtual double getSecondsUntilGameEnd() const { return secondsUntilGameEnd_; }
    virtual void setSecondsUntilGameEnd(double seconds) { secondsUntilGameEnd_ = seconds; }

    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    ZQXiDachPlayer* getPlayer(int32_t playerId) const;
    ZQXiDachPlayer* getCurrentTurnPlayer() const { return currentTurnPlayer_; }

    void drawCard(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // Stands: the signed-in player's whole hand counts as turned up from now on.
    void endTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    // The banker checks that player's hand.
    void checkCards(ZQRoom* room, int32_t playerId, engine::Ref* target, const ZQRequestCallback& callback);
    // The signed-in player turned these positions of the hand up; nothing is sent.
    void upCards(const std::vector<int>& positions, ZQRoom* room);

    // The round's players in order of first appearance.
    engine::Vector<ZQXiDachPlayer*> players;

protected:
    ZQXiDachGame() = default;
    bool init() override;
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
    void prepareForSession(SessionPush push, const nlohmann::json& data) override;

private:
    ZQXiDachPlayer* getSignedInRecord() const;
    void applyPlayersData(const nlohmann::json& items);
    void applyTurn(const nlohmann::json& session);
    void applyResults(const nlohmann::json& items);
    void applyOwnCards(const nlohmann::json& cardStrings);
    void applyOwnerCards(const nlohmann::json& session);

    ZQXiDachGameDelegate* delegate_ = nullptr;
    double secondsUntilGameEnd_ = 0;
    ZQXiDachPlayer* currentTurnPlayer_ = nullptr;
    engine::Value drawCardRequestId_;
    engine::Value endTurnRequestId_;
    engine::Value checkCardsRequestId_;
};
