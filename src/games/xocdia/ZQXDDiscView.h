#pragma once

#include "games/common/ZQChipTableDiscView.h"

// The Xóc Đĩa shaker: four coins, red or white, on a disc under the bowl.
class ZQXDDiscView : public ZQChipTableDiscView {
public:
    static constexpr const char* kRedCoin = "icon/red_coin.png";
    static constexpr const char* kWhiteCoin = "icon/white_coin.png";

    static ZQXDDiscView* create();
    bool init() override;

    // The packaged picture a coin shows now (its sprite's name).
    static const std::string& faceOf(YWSprite* coin);

private:
    void showFace(YWSprite* coin, const std::string& value) override;
};
