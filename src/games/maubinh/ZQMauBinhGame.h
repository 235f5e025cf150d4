#pragma once

#include "games/maubinh/ZQMauBinhPlayer.h"
#include "model/ZQGame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"
#include "net/ZQSocketClientRequestTypes.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class ZQMauBinhGameDelegate;
class ZQRoom;

// The Mậu Binh game, code "maubinh": follows the server's game sessions (who takes part and who has
// finished arranging, the signed-in player's hand, arrangement and white-win type, the results) and
// sends the signed-in player's final arrangement and requests to arrange again.
class ZQMauBinhGame : public ZQGame, public ZQSocketClientObserver {
public:
    static ZQMauBinhGame* create();
    ~ZQMauBinhGame() override;

    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;

    virtual ZQMauBinhGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQMauBinhGameDelegate* delegate) { delegate_ = delegate; }
    virtual bool getHasResult() const { return hasResult_; }
    virtual void setHasResult(bool hasResult) { hasResult_ = hasResult; }

    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    ZQMauBinhPlayer* getPlayer(int32_t playerId) const;
    // The signed-in player's record, or null while that player is not in the game.
    ZQMauBinhPlayer* getCurrentPlayerRecord() const;
    const engine::Value& getFinishOrganizeCardsRequestId() const { return finishOrganizeCardsRequestId_; }
    const engine::Value& getStartOrganizeCardsRequestId() const { return startOrganizeCardsRequestId_; }

    void finishOrganizeCards(ZQRoom* room, ZQCardRows arrangement, engine::Ref* target,
                             const ZQRequestCallback& callback);
    void startOrganizeCards(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);

    // Read by the table and its result panel: one record per player, in order of first appearance.
    engine::Vector<ZQMauBinhPlayer*> players;

protected:
    ZQMauBinhGame() = default;
    bool init() override;
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
    bool keepsFinishedRound() const override { return true; }

private:
    void applyPlayersData(const nlohmann::json& items);
    void applyCurrentPlayerData(const nlohmann::json& session);
    void applyResults(const nlohmann::json& results);

    ZQMauBinhGameDelegate* delegate_ = nullptr;
    bool hasResult_ = false;
    engine::Value finishOrganizeCardsRequestId_;
    engine::Value startOrganizeCardsRequestId_;
};
