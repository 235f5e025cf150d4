#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "model/ZQBetEntry.h"
#include "model/ZQRoom.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>


// The model object of one room game in one currency; one per game code and currency type, held by
// the game manager for the whole run. Concrete games derive from it first (and from
// ZQSocketClientObserver second), set their titles and assets in their initialiser and interpret a
// room's running round in updateSession.
class ZQGame : public engine::Ref {
public:
    // More bets than this from one level are not offered: a level is a handful of steps, and the
    // limit keeps a bad level from the server from filling memory.
    static constexpr size_t kMaxPossibleBets = 1000;
    // A game has a few bet levels, each a row of the room lists and a stop of the bet sliders:
    // levels past this many are ignored.
    static constexpr size_t kMaxBetLevels = 100;

    ~ZQGame() override;

    virtual const engine::Value& getName() const { return name_; }
    virtual void setName(const engine::Value& value) { name_ = value; }
    virtual const engine::Value& getUppercaseFirstCharName() const { return uppercaseFirstCharName_; }
    virtual void setUppercaseFirstCharName(const engine::Value& value) { uppercaseFirstCharName_ = value; }
    virtual const engine::Value& getSuperShortName() const { return superShortName_; }
    virtual void setSuperShortName(const engine::Value& value) { superShortName_ = value; }
    virtual const engine::Value& getRuleShortText() const { return ruleShortText_; }
    virtual void setRuleShortText(const engine::Value& value) { ruleShortText_ = value; }
    virtual const engine::Value& getGameCode() const { return gameCode_; }
    virtual void setGameCode(const engine::Value& value) {
        gameCode_ = value;
        sessionMethods_.clear();
    }
    virtual const std::vector<std::string>& getProperties() const { return properties_; }
    virtual void setProperties(const std::vector<std::string>& value) { properties_ = value; }
    virtual const engine::Value& getIconImageFileName() const { return iconImageFileName_; }
    virtual void setIconImageFileName(const engine::Value& value) { iconImageFileName_ = value; }
    virtual const engine::Value& getBgFileName() const { return bgFileName_; }
    virtual void setBgFileName(const engine::Value& value) { bgFileName_ = value; }
    virtual const std::string& getCurrencyType() const { return currencyType_; }
    virtual void setCurrencyType(const std::string& value) {
        currencyType_ = value;
        sessionMethods_.clear();
    }
    virtual int32_t getSecondsForEachTurn() const { return secondsForEachTurn_; }
    virtual void setSecondsForEachTurn(int32_t value) { secondsForEachTurn_ = value; }
    virtual int32_t getMinNumberOfPlayers() const { return minNumberOfPlayers_; }
    virtual void setMinNumberOfPlayers(int32_t value) { minNumberOfPlayers_ = value; }
    virtual int32_t getMaxNumberOfPlayers() const { return maxNumberOfPlayers_; }
    virtual void setMaxNumberOfPlayers(int32_t value) { maxNumberOfPlayers_ = value; }
    virtual int32_t getDefaultNumberOfPlayers() const { return defaultNumberOfPlayers_; }
    virtual void setDefaultNumberOfPlayers(int32_t value) { defaultNumberOfPlayers_ = value; }
    // How many times a room's bet level a balance must hold to sit in it.
    virtual float getRequirementMultiplier() const { return requirementMultiplier_; }
    virtual void setRequirementMultiplier(float value) { requirementMultiplier_ = value; }
    // The pushes of a round: "<code>_<currency>_start_game_session", "..._change_game_session",
    // "..._finish_game_session".
    enum class SessionPush { None, Start, Change, Finish };
    // Which of them `method` names; the three names are built once for the game's code and currency.
    SessionPush sessionPushOf(const std::string& method) const;

    virtual const engine::Value& getRoomType() const { return roomType_; }
    virtual void setRoomType(const engine::Value& value) { roomType_ = value; }

    // Applies the server's description of the game and rebuilds the bet levels from "bet_data".
    // Members that are absent or of another type leave their value as it was.
    virtual void updateData(const nlohmann::json& game);
    // The members only one game knows; called last by updateData with the same object.
    virtual void updateDataSpecificForGame(const nlohmann::json& game);
    // Applies a room's "session" object (the running round) to the game's round state.
    virtual void updateSession(const nlohmann::json& session);
    // Clears the game's round state.
    virtual void resetGameData();
    virtual void cleanupWhenLeaveRoom();

    bool hasProperties(const std::string& property) const;
    std::vector<int64_t> getPossibleMinBets() const;
    // The bets of the level with this minimum bet: from the minimum up to the maximum in steps
    // (the minimum alone for a step of 0 or less); empty when no level has it or its minimum is
    // above its maximum. At most kMaxPossibleBets.
    std::vector<int64_t> getPossibleBets(int64_t minBet) const;
    // The first level with this minimum bet, else the first level; null when the game has none.
    ZQBetEntry* getBetEntry(int64_t minBet) const;

    // Owned by the game: the rooms of its last room list (kept by the game manager) and its bet
    // levels in server order.
    engine::Vector<ZQRoom*> rooms;
    engine::Vector<ZQBetEntry*> betEntries;

protected:
    ZQGame() = default;
    virtual bool init();

    // One round push, as every game takes it: the game's preparation, the session, the game's notice;
    // then a finished round is cleared, unless the game keeps it. None changes nothing.
    void applySessionPush(SessionPush push, const nlohmann::json& data);
    // Before the session is read (a game that starts a round afresh clears its state here).
    virtual void prepareForSession(SessionPush, const nlohmann::json&) {}
    virtual void notifyDidStart() {}
    virtual void notifyDidChange() {}
    virtual void notifyDidFinish() {}
    virtual bool keepsFinishedRound() const { return false; }

private:
    void rebuildBetEntries(const nlohmann::json& game);

    engine::Value name_;
    engine::Value uppercaseFirstCharName_;
    engine::Value superShortName_;
    engine::Value ruleShortText_;
    engine::Value gameCode_;
    std::vector<std::string> properties_;
    engine::Value iconImageFileName_;
    engine::Value bgFileName_;
    std::string currencyType_;
    int32_t secondsForEachTurn_ = 0;
    int32_t minNumberOfPlayers_ = 0;
    int32_t maxNumberOfPlayers_ = 0;
    int32_t defaultNumberOfPlayers_ = 0;
    float requirementMultiplier_ = 0;
    engine::Value roomType_;
    // The session push names in the order of SessionPush from Start on; empty until asked for.
    mutable std::vector<std::string> sessionMethods_;
};
