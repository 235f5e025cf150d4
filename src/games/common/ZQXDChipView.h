#pragma once

#include "games/common/ZQRouletteChipColor.h"
#include "kit/YWNode.h"

#include <cstdint>

class YWSprite;
class ZQChipTableGame;

// One chip lying on a bet cell of the Xóc Đĩa table: the coloured chip picture, the amount it stands
// for and the player it belongs to (0 for all the players without a seat). The cell places, flies
// and fades it.
class ZQXDChipView : public YWNode {
public:
    static ZQXDChipView* create(const engine::Size& size, ZQRouletteChipColor color, ZQChipTableGame* game);

    virtual int64_t getBet() const { return bet_; }
    virtual void setBet(int64_t bet) { bet_ = bet; }
    virtual int32_t getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int32_t playerId) { playerId_ = playerId; }
    virtual ZQRouletteChipColor getChipColor() const { return chipColor_; }
    // Only stores the colour: the picture stays the one of the creation.
    virtual void setChipColor(ZQRouletteChipColor color) { chipColor_ = color; }

    YWSprite* getPicture() const { return picture_; }
    ZQChipTableGame* getGame() const { return game_; }
    // The packaged-or-downloaded picture path of a colour; empty for a colour without one.
    static const char* picturePathForColor(ZQRouletteChipColor color);

protected:
    template <typename ChipView>
    static ChipView* createChip(const engine::Size& size, ZQRouletteChipColor color, ZQChipTableGame* game);
    bool initWithColor(const engine::Size& size, ZQRouletteChipColor color, ZQChipTableGame* game);

private:
    int64_t bet_ = 0;
    int32_t playerId_ = 0;
    ZQRouletteChipColor chipColor_ = ZQRouletteChipColor::Red;
    YWSprite* picture_ = nullptr;
    // Kept for the chip's owner; the view does not use it.
    ZQChipTableGame* game_ = nullptr;
};

template <typename ChipView>
ChipView* ZQXDChipView::createChip(const engine::Size& size, ZQRouletteChipColor color, ZQChipTableGame* game) {
    auto* chip = new ChipView();
    if (!chip->initWithColor(size, color, game)) {
        delete chip;
        return nullptr;
    }
    chip->autorelease();
    return chip;
}
