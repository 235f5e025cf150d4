/*
 * Builds a chip as a node with one picture child, chosen by colour once at creation. If
 * initWithColor fails, createChip deletes the half-built chip and the caller gets null.
 */
#include "games/common/ZQXDChipView.h"

#include "games/common/ZQChipTableGame.h"
#include "kit/YWSprite.h"

// The array order must follow the enum's numbers: Purple is 4 and picks chip_text_purple.png. A
// value outside 0 to 8, such as 9, gives the empty path.
const char* ZQXDChipView::picturePathForColor(ZQRouletteChipColor color) {
    static const char* const pictures[] = {
        "icon/game/chip_text_red.png",    "icon/game/chip_text_blue.png",   "icon/game/chip_text_green.png",
        "icon/game/chip_text_pink.png",   "icon/game/chip_text_purple.png", "icon/game/chip_text_yellow.png",
        "icon/game/chip_text_orchid.png", "icon/game/chip_text_brown.png",  "icon/game/chip_text_orange.png",
    };
    const int index = static_cast<int>(color);
    return index >= 0 && index < 9 ? pictures[index] : "";
}

ZQXDChipView* ZQXDChipView::create(const engine::Size& size, ZQRouletteChipColor color, ZQChipTableGame* game) {
    return createChip<ZQXDChipView>(size, color, game);
}

bool ZQXDChipView::initWithColor(const engine::Size& size, ZQRouletteChipColor color, ZQChipTableGame* game) {
    if (!YWNode::init()) return false;
    game_ = game;
    setContentSize(size);
    // Centre anchor, so the position given to a chip is that of its middle.
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setChipColor(color);
    const char* path = picturePathForColor(color);
    // A colour without a picture still gives a chip, so the cell's count of chips stays right.
    picture_ = *path ? YWSprite::createWithUrl(path) : YWSprite::create();
    if (!picture_) return false;
    picture_->setContentSize(size);
    addChild(picture_);
    return true;
}
