#pragma once

#include "table/ZQPlayerCardsViewGameDataSource.h"

#include "engine/base/Value.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <utility>

// The round fields that every card game's player record keeps and that its card seat reads: the
// player's id, the result word, the change, balance and money on the table of the round (64-bit, as
// all money), the turn time, the "results" item and whether the round has data and a result. Each
// game's record derives from it, reads its own members beside these, and resets what its own round
// resets.
class ZQCardRoundRecord : public ZQPlayerCardsViewGameDataSource {
public:
    bool getHasGameData() const override { return hasGameData_; }
    engine::Value getResult() const override { return result_; }
    int64_t getChange() const override { return change_; }
    int64_t getMoney() const override { return money_; }
    int64_t getMoneyOnTable() const override { return moneyOnTable_; }
    double getTurnTime() const override { return turnTime_; }
    bool getHasResult() const override { return hasResult_; }
    nlohmann::json getResultData() const override { return resultData_; }

    int32_t getPlayerId() const { return playerId_; }
    void setPlayerId(int32_t value) { playerId_ = value; }
    void setResult(const engine::Value& value) { result_ = value; }
    void setChange(int64_t value) { change_ = value; }
    void setMoney(int64_t value) { money_ = value; }
    void setMoneyOnTable(int64_t value) { moneyOnTable_ = value; }
    void setTurnTime(double value) { turnTime_ = value; }
    void setHasResult(bool value) { hasResult_ = value; }
    void setHasGameData(bool value) { hasGameData_ = value; }
    void setResultData(const nlohmann::json& value) { resultData_ = value; }

protected:
    // `noResult` is the result word before a result: "" for the comparing games, null for others.
    explicit ZQCardRoundRecord(engine::Value noResult = engine::Value("")) : result_(std::move(noResult)) {}

    // Keeps a "results" item and reads its "result", "change" and "money"; an absent member leaves
    // the field as it was.
    void readRoundResult(const nlohmann::json& item);

    int32_t playerId_ = 0;
    engine::Value result_;
    int64_t change_ = 0;
    int64_t money_ = 0;
    int64_t moneyOnTable_ = 0;
    double turnTime_ = 0;
    bool hasGameData_ = false;
    bool hasResult_ = false;
    nlohmann::json resultData_;
};
