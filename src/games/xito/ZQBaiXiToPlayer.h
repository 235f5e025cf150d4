#pragma once

#include "cards/ZQCard.h"
#include "games/common/ZQCardRoundRecord.h"
#include "kit/YWLabel.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class ZQBaiXiToGame;

// One player's round in Xì Tố, and the data source of that player's card seat: cards with the two
// hidden cards first, what the player did in the current betting turn, and the result.
class ZQBaiXiToPlayer : public ZQCardRoundRecord {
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
    // The hand-type label; "" without cards or without a result.
    engine::Value getAdditionalCardsContent() override;
    void updateView(ZQPlayerCardsView* seat) override;
    void displayResult(ZQPlayerCardsView* seat) override;
    void cleanupViewAfterGame(ZQPlayerCardsView* seat) override;

    const std::string& getCardType() const { return cardType_; }
    void setCardType(const std::string& value) { cardType_ = value; }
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
    engine::Vector<ZQCard*> cards_;
    int64_t bet_ = 0;
    bool hasSkipThisTurn_ = false;
    bool hasGiveUpThisTurn_ = false;
    bool hasFollowThisTurn_ = false;
    bool hasBetThisTurn_ = false;
    std::string cardType_;
    engine::RefPtr<YWLabel> skipBadge_;
    engine::RefPtr<YWLabel> giveUpBadge_;
    engine::RefPtr<YWLabel> followBadge_;
    engine::RefPtr<YWLabel> betBadge_;
};
