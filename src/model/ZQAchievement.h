/*
 * Holds a player's results in one game as plain values behind virtual accessors. A new record
 * starts with zero counts, and setData overwrites just the members the server sent, so one object
 * can take several updates.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One player's record in one game.
class ZQAchievement : public engine::Ref {
public:
    // The way to get a record from outside, since the constructor is protected; the result is
    // autoreleased.
    static ZQAchievement* create();
    ~ZQAchievement() override = default;

    virtual int32_t getIdObject() const { return idObject_; }
    virtual void setIdObject(int32_t value) { idObject_ = value; }
    virtual const engine::Value& getGameCode() const { return gameCode_; }
    virtual void setGameCode(const engine::Value& value) { gameCode_ = value; }
    virtual int32_t getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int32_t value) { playerId_ = value; }
    virtual int32_t getWinCount() const { return winCount_; }
    virtual void setWinCount(int32_t value) { winCount_ = value; }
    virtual int32_t getLoseCount() const { return loseCount_; }
    virtual void setLoseCount(int32_t value) { loseCount_ = value; }
    virtual int32_t getDrawCount() const { return drawCount_; }
    virtual void setDrawCount(int32_t value) { drawCount_ = value; }
    virtual int32_t getQuitCount() const { return quitCount_; }
    virtual void setQuitCount(int32_t value) { quitCount_ = value; }
    // 64 bits wide, unlike the counts: an amount may pass 2,147,483,647, the largest int32_t.
    virtual int64_t getBiggestWin() const { return biggestWin_; }
    virtual void setBiggestWin(int64_t value) { biggestWin_ = value; }

    // Members that are absent or of another type keep their value.
    void setData(const nlohmann::json& achievement);

protected:
    ZQAchievement() = default;

private:
    int32_t idObject_ = 0;
    // Starts as a string value, so the getter returns a string even before any data has arrived.
    engine::Value gameCode_{""};
    int32_t playerId_ = 0;
    int32_t winCount_ = 0;
    int32_t loseCount_ = 0;
    int32_t drawCount_ = 0;
    int32_t quitCount_ = 0;
    int64_t biggestWin_ = 0;
};
