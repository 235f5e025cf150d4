#pragma once

#include "cards/ZQCard.h"
#include "games/tienlen/ZQTienLenPlayer.h"
#include "model/ZQGame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class ZQRoom;
class ZQTienLenGameDelegate;

// The Tiến Lên game, code "tienlen", and its two-player form, code "tienlen_solo": follows the
// server's game sessions (players, turns, cards on the table, the signed-in player's hand, the
// results), writes the room log lines of the game and sends the player's plays and skips.
class ZQTienLenGame : public ZQGame, public ZQSocketClientObserver {
public:
    static ZQTienLenGame* create();
    static ZQTienLenGame* createSolo();
    ~ZQTienLenGame() override;

    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;

    virtual ZQTienLenGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQTienLenGameDelegate* delegate) { delegate_ = delegate; }

    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    bool getIsSolo() const { return isSolo; }
    ZQTienLenPlayer* getPlayer(int32_t playerId) const;
    // The signed-in player's record, or null while that player is not in the game.
    ZQTienLenPlayer* getCurrentPlayerRecord() const;
    ZQTienLenPlayer* getCurrentPlayerTurn() const { return currentPlayerTurn_; }
    ZQTienLenPlayer* getPreviousPlayerTurn() const { return previousPlayerTurn_; }
    int getNumberOfMoves() const { return numberOfMoves_; }
    const engine::Value& getSlashType() const { return slashType_; }
    const engine::Value& getSlashTargetType() const { return slashTargetType_; }
    const engine::Value& getPlayCardsRequestId() const { return playCardsRequestId_; }
    const engine::Value& getSkipTurnRequestId() const { return skipTurnRequestId_; }

    // Sends the signed-in player's selected cards.
    void playCards(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void skipTurn(ZQRoom* room, engine::Ref* target, const ZQRequestCallback& callback);
    void setSelectCardsForCurrentPlayer(const engine::Vector<ZQCard*>& cards);
    void setSecondsLeftInTurnForCurrentPlayerTurn(double seconds);

    static std::string slashTypeTranslated(const engine::Value& slashType);
    // Whether a final place (0 first, -1 none) wins among that many players.
    static bool isWinFromRank(int rank, int numberOfPlayers);

    // Read by the table: one record per player of the game, in order of first appearance.
    engine::Vector<ZQTienLenPlayer*> players;
    bool isSolo = false;
    // The last update changed the number of moves of the current turn.
    bool movesChanged = false;
    ZQTienLenPlayer* ownerOfCardsOnTable = nullptr;
    // The latest move of the current turn, and the one before it.
    engine::Vector<ZQCard*> cardsOnTable;
    engine::Vector<ZQCard*> previousCardsOnTable;

protected:
    ZQTienLenGame() = default;
    bool init() override;
    bool initSolo();
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
    void prepareForSession(SessionPush push, const nlohmann::json& data) override;

private:
    void applyPlayersData(const nlohmann::json& items);
    void applyPlayerIdsInRound(const nlohmann::json& ids);
    void applyCurrentPlayerTurn(const nlohmann::json& session);
    void applyMoves(const nlohmann::json& session);
    void applyHand(const nlohmann::json& cards);
    void logMove(int32_t ownerId);
    void applyResults(const nlohmann::json& results);
    void unlinkRecord(const ZQTienLenPlayer* record);

    ZQTienLenGameDelegate* delegate_ = nullptr;
    ZQTienLenPlayer* currentPlayerTurn_ = nullptr;
    ZQTienLenPlayer* previousPlayerTurn_ = nullptr;
    int numberOfMoves_ = 0;
    engine::Value slashType_;
    engine::Value slashTargetType_;
    engine::Value playCardsRequestId_;
    engine::Value skipTurnRequestId_;
};
