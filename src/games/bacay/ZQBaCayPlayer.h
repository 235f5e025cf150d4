#pragma once

#include "cards/ZQCard.h"
#include "games/common/ZQCardRoundRecord.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

class ZQBaCayGame;

// One seated player's round in Ba Cây or Bài Cào, and the data source of that player's card seat.
class ZQBaCayPlayer : public ZQCardRoundRecord {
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
    // The point label; "" until all three cards are up or a result has arrived.
    engine::Value getAdditionalCardsContent() override;
    // The round's change over the seat with the result (or "JACKPOT!!!"), the highlight of a hand
    // that pays double and "THẮNG GÀ" under a hand that took the chicken pot.
    void displayResult(ZQPlayerCardsView* seat) override;

    bool getHasFinishTurn() const { return hasFinishTurn_; }
    void setHasFinishTurn(bool value) { hasFinishTurn_ = value; }
    int64_t getBet() const { return bet_; }
    void setBet(int64_t value) { bet_ = value; }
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
    engine::Vector<ZQCard*> cards_;
    std::map<int, bool> upCardsIndex_;
    int32_t announcedUpCount_ = 0;
    int64_t bet_ = 0;
    bool giveChicken_ = false;
    bool isCoHit_ = false;
    bool canSellOwner_ = false;
    bool canBuyOwner_ = false;
    bool hasFinishTurn_ = false;
    bool isJackpot_ = false;
    bool isChickenWin_ = false;
};
