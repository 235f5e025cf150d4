#pragma once

#include "kit/YWLabel.h"
#include "model/ZQCard.h"
#include "table/ZQPlayerCardsViewGameDataSource.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class ZQBaiXiToGame;

// One player's round in Xì Tố, and the data source of that player's card seat: cards with the two
// hidden cards first, what the player did in the current betting turn, and the result.
class ZQBaiXiToPlayer : public ZQPlayerCardsViewGameDataSource {
public:
    static constexpr int kMaxCards = 7;

    // The record holds no reference to its game.
    static ZQBaiXiToPlayer* create(ZQBaiXiToGame* game);
    ~ZQBaiXiToPlayer() override;

    void updateWithData(const nlohmann::json& item);
    void updateWithResult(const nlohmann::json& item);
    void resetGameData();

    // The action badge the seat shows, in the order give up, follow, raise, check; none once a
    // result has arrived.
    YWLabel* getPickedBadge() const;
    // Takes the four action badges off whatever holds them.
    void removeBadges();

    engine::Vector<ZQCard*>* getCards() override { return &cards_; }
    int getNumberOfCards() override { return static_cast<int>(cards_.size()); }
    bool getHasGameData() const override { return hasGameData_; }
    // The hand-type label; "" without cards or without a result.
    engine::Value getAdditionalCardsContent() override;
    engine::Value getResult() const override { return result_; }
    int64_t getChange() const override { return change_; }
    int64_t getMoney() const override { return money_; }
    int64_t getMoneyOnTable() const override { return moneyOnTable_; }
    double getTurnTime() const override { return turnTime_; }
    bool getHasResult() const override { return hasResult_; }
    nlohmann::json getResultData() const override { return resultData_; }
    void updateView(ZQPlayerCardsView* seat) override;
    void displayResult(ZQPlayerCardsView* seat) override;
    void cleanupViewAfterGame(ZQPlayerCardsView* seat) override;

    int32_t getPlayerId() const { return playerId_; }
    void setPlayerId(int32_t value) { playerId_ = value; }
    void setResult(const engine::Value& value) { result_ = value; }
    void setChange(int32_t value) { change_ = value; }
    void setMoney(int32_t value) { money_ = value; }
    const std::string& getCardType() const { return cardType_; }
    void setCardType(const std::string& value) { cardType_ = value; }
    void setMoneyOnTable(int32_t value) { moneyOnTable_ = value; }
    void setTurnTime(double value) { turnTime_ = value; }
    void setHasResult(bool value) { hasResult_ = value; }
    void setHasGameData(bool value) { hasGameData_ = value; }
    void setResultData(const nlohmann::json& value) { resultData_ = value; }
    int64_t getBet() const { return bet_; }
    void setBet(int64_t value) { bet_ = value; }
    bool getHasSkipThisTurn() const { return hasSkipThisTurn_; }
    void setHasSkipThisTurn(bool value) { hasSkipThisTurn_ = value; }
    bool getHasGiveUpThisTurn() const { return hasGiveUpThisTurn_; }
    void setHasGiveUpThisTurn(bool value) { hasGiveUpThisTurn_ = value; }
    bool getHasFollowThisTurn() const { return hasFollowThisTurn_; }
    void setHasFollowThisTurn(bool value) { hasFollowThisTurn_ = value; }
    bool getHasBetThisTurn() const { return hasBetThisTurn_; }
    void setHasBetThisTurn(bool value) { hasBetThisTurn_ = value; }

    // The label of a hand-type code; an unknown code reads as itself.
    static std::string cardTypeLabel(const std::string& cardType);

private:
    ZQBaiXiToPlayer() = default;
    bool init(ZQBaiXiToGame* game);
    void applyCards(const nlohmann::json& cardStrings);
    void applyFaces(bool openMarkCounts);

    ZQBaiXiToGame* game_ = nullptr;
    int32_t playerId_ = 0;
    engine::Vector<ZQCard*> cards_;
    int64_t bet_ = 0;
    bool hasSkipThisTurn_ = false;
    bool hasGiveUpThisTurn_ = false;
    bool hasFollowThisTurn_ = false;
    bool hasBetThisTurn_ = false;
    double turnTime_ = 0;
    bool hasGameData_ = false;
    engine::Value result_ = engine::Value("");
    int32_t change_ = 0;
    int32_t money_ = 0;
    std::string cardType_;
    bool hasResult_ = false;
    nlohmann::json resultData_;
    int32_t moneyOnTable_ = 0;
    engine::RefPtr<YWLabel> skipBadge_;
    engine::RefPtr<YWLabel> giveUpBadge_;
    engine::RefPtr<YWLabel> followBadge_;
    engine::RefPtr<YWLabel> betBadge_;
};
