#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>
#include <vector>

class YWLabel;
class YWSprite;
class ZQGame;
class ZQRoom;

// One chip of a chip bar: a chip picture with its amount.
class ZQRouletteBigChipView : public YWNode {
public:
    // The share of the chip's width that its amount may take.
    static constexpr float kFaceShare = 0.6f;

    // The chip's colour follows the amount's place among the chip values of the room's bet level.
    static ZQRouletteBigChipView* create(const engine::Size& size, int64_t amount, ZQGame* game, ZQRoom* room);
    // The chips that the creator above makes for each amount, in their order (null where one fails),
    // the level read once for all of them: a chip bar of n values costs time linear in n.
    static std::vector<ZQRouletteBigChipView*> createEach(const engine::Size& size, const std::vector<int64_t>& amounts,
                                                         ZQGame* game, ZQRoom* room);
    // A chip with the given picture (the Sic Bo views).
    static ZQRouletteBigChipView* create(const engine::Size& size, int64_t amount, const std::string& picturePath);

    virtual int64_t getAmount() const { return amount_; }
    virtual void setAmount(int64_t amount) { amount_ = amount; }

    void setAmountText(const std::string& text);

    YWSprite* getChipSprite() const { return chipSprite_; }
    // Set only on chips of the second creator.
    YWLabel* getAmountLbl() const { return amountLbl_; }
    const std::string& getPicturePath() const { return picturePath_; }

    // The chip picture of position `index` in a bet level's chip values.
    static std::string pictureForChipIndex(int index);

private:
    bool initWithPicture(const engine::Size& size, int64_t amount, const std::string& picturePath, float fontSize,
                         bool keepLabel);
    void placeLabel(YWLabel* label);

    int64_t amount_ = 0;
    YWSprite* chipSprite_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
    std::string picturePath_;
};
