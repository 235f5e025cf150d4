#pragma once

#include "model/ZQCard.h"
#include "table/ZQPlayerCardsViewGameDataSource.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

class ZQBaCayGame;

// One seated player's round in Ba Cây or Bài Cào, and the data source of that player's card seat.
class ZQBaCayPlayer : public ZQPlayerCardsViewGameDataSource {
public:
    static constexpr int kNumberOfCards = 3;

    // The record holds no reference to its game.
    static ZQBaCayPlayer* create(ZQBaCayGame* game);

    // One "players_data" item; writes the room log line of newly turned cards.
    void updateWithData(const nlohmann::json& item);
    // One "results" item; writes the room log line of the result and sets the seated player's balance.
    void updateWithResult(const nlohmann::json& item);
    void resetGameData();

    // Points by the game code: Ba Cây 1 to 10, Bài Cào 0 to 9, any other code 0.
    int pointForCards() const;
    bool areAllCardsUp() const;
    // Every held card is a j, q or k (true for an empty hand).
    bool areAllCardsSpecial() const;
    // What the result display shows: "JACKPOT!!!" for a jackpot hand, else the result word.
    std::string getResultDisplayText() const;
    // The hand pays double: "10 điểm" in Ba Cây, "Ba tây" or "9 điểm" in Bài Cào.
    bool isDoublePayingHand();

    engine::Vector<ZQCard*>* getCards() override { return &cards_; }
    int getNumberOfCards() override { return static_cast<int>(cards_.size()); }
    std::map<int, bool>* getUpCardsIndex() override { return &upCardsIndex_; }
    bool getHasGameData() const override { return hasGameData_; }
    // The point label; "" until all three cards are up or a result has arrived.
    engine::Value getAdditionalCardsContent() override;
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
    void setChange(int32_t value) { change_ = value; }
    void setMoney(int32_t value) { money_ = value; }
    void setMoneyOnTable(int32_t value) { moneyOnTable_ = value; }
    void setTurnTime(double value) { turnTime_ = value; }
    bool getHasFinishTurn() const { return hasFinishTurn_; }
    void setHasFinishTurn(bool value) { hasFinishTurn_ = value; }
    void setHasResult(bool value) { hasResult_ = value; }
    void setHasGameData(bool value) { hasGameData_ = value; }
    void setResultData(const nlohmann::json& value) { resultData_ = value; }
    int32_t getBet() const { return bet_; }
    void setBet(int32_t value) { bet_ = value; }
    bool getGiveChicken() const { return giveChicken_; }
    void setGiveChicken(bool value) { giveChicken_ = value; }
    bool getCanBuyOwner() const { return canBuyOwner_; }
    void setCanBuyOwner(bool value) { canBuyOwner_ = value; }
    bool getCanSellOwner() const { return canSellOwner_; }
    void setCanSellOwner(bool value) { canSellOwner_ = value; }
    bool getIsJackpot() const { return isJackpot_; }
    void setIsJackpot(bool value) { isJackpot_ = value; }
    bool getIsChickenWin() const { return isChickenWin_; }
    void setIsChickenWin(bool value) { isChickenWin_ = value; }
    bool getIsCoHit() const { return isCoHit_; }
    void setIsCoHit(bool value) { isCoHit_ = value; }

private:
    ZQBaCayPlayer() = default;
    bool init(ZQBaCayGame* game);

    std::string gameCode() const;
    void applyCards(const nlohmann::json& cardStrings);
    void applyBankOffers(const nlohmann::json& item);
    // Turns up the listed cards and writes the room log line when the number of turned cards changed.
    void applyUpCards(const nlohmann::json& upList);
    void logResult(const nlohmann::json& item);

    ZQBaCayGame* game_ = nullptr;
    int32_t playerId_ = 0;
    engine::Vector<ZQCard*> cards_;
    std::map<int, bool> upCardsIndex_;
    int32_t announcedUpCount_ = 0;
    int32_t bet_ = 0;
    int32_t moneyOnTable_ = 0;
    bool giveChicken_ = false;
    bool isCoHit_ = false;
    bool canSellOwner_ = false;
    bool canBuyOwner_ = false;
    bool hasFinishTurn_ = false;
    double turnTime_ = 0;
    bool hasGameData_ = false;
    engine::Value result_ = engine::Value("");
    int32_t change_ = 0;
    int32_t money_ = 0;
    bool isJackpot_ = false;
    bool isChickenWin_ = false;
    bool hasResult_ = false;
    nlohmann::json resultData_;
};
