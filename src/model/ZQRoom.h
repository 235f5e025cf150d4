#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "model/ZQLog.h"
#include "model/ZQMessage.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

class ZQGame;
class ZQPlayer;

// A seat's position relative to the signed-in player's seat, 0 to 3 (see getSideOfPlayer).
using ZQPlayerSide = int32_t;

// One table of one game: identity and bet level, seats, owner and banker queue, leave registrations,
// bets and money on the table by player id, the start countdown, the password, and the chat messages
// and log lines seen while the player is in it. Seated players and the owner are the player
// manager's shared records; the room points at them without owning them.
class ZQRoom : public engine::Ref {
public:
    // More seats than any table of any game has; a larger count from the server is held at it.
    static constexpr int32_t kMaxSeats = 100;

    // The room the player sits in or is joining: its running round reaches its game.
    static ZQRoom* create(ZQGame* game);
    // A room shown in a list (a room list, a friend's current activity). The game object is shared
    // with the player's own table, so a listed room's session never reaches the game and an idle
    // listed room never resets it.
    static ZQRoom* createListed(ZQGame* game);
    ~ZQRoom() override = default;

    virtual int32_t getId() const { return id_; }
    virtual void setId(int32_t value) { id_ = value; }
    virtual const engine::Value& getName() const { return name_; }
    virtual void setName(const engine::Value& value) { name_ = value; }
    virtual int32_t getNumberOfPlayers() const { return numberOfPlayers_; }
    virtual void setNumberOfPlayers(int32_t value) { numberOfPlayers_ = value; }
    virtual int32_t getMaxNumberOfPlayers() const { return maxNumberOfPlayers_; }
    virtual void setMaxNumberOfPlayers(int32_t value) { maxNumberOfPlayers_ = value; }
    // The bet level (minimum bet).
    virtual int64_t getRequirement() const { return requirement_; }
    virtual void setRequirement(int64_t value) { requirement_ = value; }
    virtual int32_t getOwnerId() const { return ownerId_; }
    virtual void setOwnerId(int32_t value) { ownerId_ = value; }
    virtual bool getIsVip() const { return isVip_; }
    virtual void setIsVip(bool value) { isVip_ = value; }
    virtual bool getHasPassword() const { return hasPassword_; }
    virtual void setHasPassword(bool value) { hasPassword_ = value; }
    virtual bool getIsPlaying() const { return isPlaying_; }
    virtual void setIsPlaying(bool value) { isPlaying_ = value; }
    virtual float getTimeUntilStartGame() const { return timeUntilStartGame_; }
    virtual void setTimeUntilStartGame(float value) { timeUntilStartGame_ = value; }
    // A secret: never logged or shown.
    virtual const engine::Value& getPassword() const { return password_; }
    virtual void setPassword(const engine::Value& value) { password_ = value; }
    virtual const engine::Value& getGameCode() const { return gameCode_; }
    virtual void setGameCode(const engine::Value& value) { gameCode_ = value; }
    virtual const std::string& getCurrencyType() const { return currencyType_; }
    virtual void setCurrencyType(const std::string& value) { currencyType_ = value; }
    virtual ZQGame* getGame() const { return game_; }
    // Not retained: the game manager keeps every game object for the run.
    virtual void setGame(ZQGame* game) { game_ = game; }

    // Applies a room object. Members that are absent or of another type leave their value as it
    // was, except where the server's absence means "none": no "owner_id" clears the owner, no
    // "is_playing" means not playing, no "password" empties it, no countdown member gives 0.
    void updateWithData(const nlohmann::json& room);
    // "time_until_start", else "time_untils_start", else 0.
    void setTimeUntilStartWithData(const nlohmann::json& data);
    bool getIsListed() const { return isListed_; }

    // The chat messages and log lines in arrival order. A room keeps only its newest lines (a
    // long session must not grow them without end): past the limit the oldest one goes.
    static constexpr std::size_t kKeptLines = 200;
    void addMessage(ZQMessage* message);
    const engine::Vector<ZQMessage*>& getMessages() const { return messages_; }
    void addLog(ZQLog* log);
    const engine::Vector<ZQLog*>& getLogs() const { return logs_; }
    // How many messages and how many log lines are kept (kKeptLines unless set; at least 1).
    void setKeptLines(std::size_t count);
    std::size_t getKeptLines() const { return keptLines_; }

    // The first seated player, in seat order, with that id; null when none.
    ZQPlayer* getPlayer(int32_t playerId) const;
    ZQPlayer* getOwner() const { return owner_; }
    // Not retained: the player manager keeps every player record for the run.
    void setOwner(ZQPlayer* player) { owner_ = player; }
    bool isOwner(int32_t playerId) const;
    bool getIsOwnerForPlayer(int32_t playerId) const { return playerId == ownerId_; }
    // The player in that seat, null for an empty seat; an index not yet known becomes an empty seat.
    ZQPlayer* getPlayerAtIndex(int32_t seat);
    void addPlayer(ZQPlayer* player, int32_t seat);
    // Whether the seat is one of the room's: from 0 to below its number of seats (kMaxSeats while
    // the room has not said it).
    bool isSeat(int32_t seat) const;
    void removePlayer(const ZQPlayer* player);
    // Seat of the player among seats 0 … maxNumberOfPlayers - 1; -1 when not seated or null.
    int32_t getIndexOfPlayer(const ZQPlayer* player);
    // 3 for the signed-in player's seat, then 2, 1, 0 for the seats that follow it (at most four
    // seats are looked at); 1 for a player not found that way.
    ZQPlayerSide getSideOfPlayer(int32_t playerId);
    const std::map<int32_t, ZQPlayer*>& getSeats() const { return seats_; }

    // Reads of an id without an entry add it (0, or false).
    int64_t getBetForPlayer(int32_t playerId);
    void setBetForPlayer(int32_t playerId, int64_t bet);
    int64_t getMoneyOnTableForPlayer(int32_t playerId);
    void setMoneyOnTableForPlayer(int32_t playerId, int64_t amount);
    bool getIsRegisterLeave(int32_t playerId);
    const std::map<int32_t, bool>& getRegisterOwnerIds() const { return registerOwnerIds_; }
    bool getWillNotBeOwnerNextRound() const { return willNotBeOwnerNextRound_; }

    // Whether the player's balance in the game's currency, plus extra, holds the room's bet level
    // times the game's requirement multiplier. Exact for any balance.
    bool isPlayerMeetRequirement(const ZQPlayer* player, int64_t extra) const;

protected:
    ZQRoom(ZQGame* game, bool listed) : game_(game), isListed_(listed) {}

private:
    void applyOwner(const nlohmann::json& room);
    void applySeats(const nlohmann::json& players);
    void applySession(const nlohmann::json& room);
    ZQPlayer* seatedAt(int32_t seat) const;

    int32_t id_ = 0;
    engine::Value name_;
    int32_t numberOfPlayers_ = 0;
    int32_t maxNumberOfPlayers_ = 0;
    int64_t requirement_ = 0;
    int32_t ownerId_ = 0;
    bool isVip_ = false;
    bool hasPassword_ = false;
    bool isPlaying_ = false;
    float timeUntilStartGame_ = 0;
    engine::Value password_{""};
    engine::Value gameCode_;
    std::string currencyType_;
    ZQGame* game_ = nullptr;
    bool isListed_ = false;
    ZQPlayer* owner_ = nullptr;
    std::map<int32_t, ZQPlayer*> seats_;
    std::map<int32_t, int64_t> bets_;
    std::map<int32_t, int64_t> moneysOnTable_;
    std::map<int32_t, bool> registerOwnerIds_;
    std::map<int32_t, bool> registerLeaveIds_;
    bool willNotBeOwnerNextRound_ = false;
    engine::Vector<ZQMessage*> messages_;
    engine::Vector<ZQLog*> logs_;
    std::size_t keptLines_ = kKeptLines;
};
