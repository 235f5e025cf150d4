#pragma once

#include "games/common/ZQRouletteChipColor.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <set>
#include <string>

class YWSprite;
class ZQRouletteGame;

// One bet of one player on a Roulette table: a chip picture of the owner's colour that remembers the
// amount and the numbers it covers. Chips of the signed-in player (the blue ones) show the picture of
// the chip value they match and carry their amount; the chips of others show only their colour.
class ZQRouletteChipView : public YWNode {
public:
    using NumberSet = std::set<std::string>;

    // A chip of another player (and the chip inside the move indicator).
    static ZQRouletteChipView* create(const engine::Size& size, ZQRouletteChipColor color, ZQRouletteGame* game);
    // A chip of the signed-in player, and the half-transparent chip of a bet being sent.
    static ZQRouletteChipView* createForCurrentPlayer(const engine::Size& size, ZQRouletteChipColor color,
                                                      ZQRouletteGame* game);

    virtual int64_t getBet() const { return bet_; }
    virtual void setBet(int64_t bet) { bet_ = bet; }
    virtual int32_t getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int32_t playerId) { playerId_ = playerId; }
    virtual ZQRouletteChipColor getChipColor() const { return chipColor_; }
    // Only stores the colour: the picture stays.
    virtual void setChipColor(ZQRouletteChipColor color) { chipColor_ = color; }

    // Stores the amount; a blue chip also takes the picture of the chip value of the bet level of
    // `minBet` it matches (the largest one not above the amount) and writes the amount on itself.
    // The numbers are not read: the tables keep the chip's numbers themselves.
    void showTip(int64_t bet, const NumberSet& numbers, int64_t minBet);

    // Back to the chip `create` or `createForCurrentPlayer` made, for a table that uses it again:
    // no amount, the colour's picture. The numbers are left for the table to set.
    void clearForReuse();

    bool getIsForCurrentPlayer() const { return isForCurrentPlayer_; }
    YWSprite* getPicture() const { return picture_; }
    YWLabel* getAmountLbl() const { return amountLbl_; }

    // The numbers the bet covers; the tables fill and read it.
    NumberSet numbers;

    // The pictures of a chip of that colour, as `create` and `createForCurrentPlayer` make it.
    static const char* pictureForColor(ZQRouletteChipColor color, bool forCurrentPlayer);
    // The picture of the signed-in player's chip whose value has that place among the chip values.
    static const char* pictureForValueIndex(size_t index);

private:
    bool init(const engine::Size& size, ZQRouletteChipColor color, ZQRouletteGame* game, bool forCurrentPlayer);
    // The place of the largest chip value not above the amount, or -1 when the amount is below them all.
    int matchedValueIndex(int64_t bet, int64_t minBet) const;
    void writeAmount();

    int64_t bet_ = 0;
    int32_t playerId_ = 0;
    ZQRouletteChipColor chipColor_ = ZQRouletteChipColor::Blue;
    YWSprite* picture_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
    // The amount's label of the chip's last use, for the next amount it shows.
    engine::RefPtr<YWLabel> spareAmountLbl_;
    ZQRouletteGame* game_ = nullptr;
    bool isForCurrentPlayer_ = false;
};
