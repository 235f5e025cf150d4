/*
 * Draws one chip as a picture with an optional amount label and lets a table use the same node
 * again. The factories fix the owner kind and the starting picture; showTip then stores the amount
 * and, for a blue chip, looks up the matching chip value, changes the picture and writes the
 * label. clearForReuse undoes that and sets the label aside, and the next writeAmount takes it
 * back instead of making a new one.
 */
#include "games/roulette/ZQRouletteChipView.h"

#include "games/roulette/ZQRouletteGame.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQBetEntry.h"
#include "util/ZQUtils.h"

#include "engine/ui/CreateWith.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kAmountFont = "fonts/MyriadPro-BoldCond.otf";
constexpr const char* kPlainBlueValuePicture = "icon/game/chip_text_purple.png";

}  // namespace

const char* ZQRouletteChipView::pictureForColor(ZQRouletteChipColor color, bool forCurrentPlayer) {
    // Both tables are indexed by the colour's numeric value, 0 to 8, so their order must follow
    // the enum, and a new colour needs an entry in each as well as a higher limit below.
    static const char* const others[] = {
        "icon/game/chip_text_red.png",    "icon/game/chip_text_blue.png",   "icon/game/chip_text_green.png",
        "icon/game/chip_text_pink.png",   "icon/game/chip_text_purple.png", "icon/game/chip_text_yellow.png",
        "icon/game/chip_text_orchid.png", "icon/game/chip_text_brown.png",  "icon/game/chip_text_orange.png",
    };
    static const char* const own[] = {
        "icon/game/player_chip_red.png",    "icon/game/player_chip_blue.png",  "icon/game/player_chip_green.png",
        "icon/game/player_chip_black.png",  "icon/game/player_chip_purple.png", "icon/game/player_chip_yellow.png",
        "icon/game/player_chip_black.png",  "icon/game/player_chip_black.png", "icon/game/player_chip_black.png",
    };
    const int index = static_cast<int>(color);
    // Colours outside the named ones (the banker's) have no picture of their own; they show black.
    if (index < 0 || index > 8) return "icon/game/player_chip_black.png";
    return forCurrentPlayer ? own[index] : others[index];
}

const char* ZQRouletteChipView::pictureForValueIndex(size_t index) {
    static const char* const pictures[] = {
        "icon/game/player_chip_red.png",   "icon/game/player_chip_blue.png",   "icon/game/player_chip_yellow.png",
        "icon/game/player_chip_green.png", "icon/game/player_chip_purple.png",
    };
    // Places past the fifth share the last picture: index 2 gives yellow, index 4 and index 7 both
    // give purple.
    return pictures[std::min<size_t>(index, 4)];
}

ZQRouletteChipView* ZQRouletteChipView::create(const engine::Size& size, ZQRouletteChipColor color,
                                               ZQRouletteGame* game) {
    return engine::createWith<ZQRouletteChipView>(
        [&](ZQRouletteChipView* chip) { return chip->init(size, color, game, false); });
}

ZQRouletteChipView* ZQRouletteChipView::createForCurrentPlayer(const engine::Size& size, ZQRouletteChipColor color,
                                                               ZQRouletteGame* game) {
    return engine::createWith<ZQRouletteChipView>(
        [&](ZQRouletteChipView* chip) { return chip->init(size, color, game, true); });
}

bool ZQRouletteChipView::init(const engine::Size& size, ZQRouletteChipColor color, ZQRouletteGame* game,
                              bool forCurrentPlayer) {
    if (!YWNode::init()) return false;
    isForCurrentPlayer_ = forCurrentPlayer;
    game_ = game;
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setChipColor(color);
    picture_ = YWSprite::createWithUrl(pictureForColor(color, forCurrentPlayer));
    if (!picture_) return false;
    picture_->setContentSize(size);
    addChild(picture_);
    return true;
}

void ZQRouletteChipView::clearForReuse() {
    bet_ = 0;
    // The numbers stay for the table's next assignment, which reuses their nodes.
    if (amountLbl_) {
        // The spare reference must be taken before the label leaves its parent; otherwise the
        // parent's release could destroy it.
        spareAmountLbl_.reset(amountLbl_);
        amountLbl_->removeFromParent();
        amountLbl_ = nullptr;
    }
    // Only showTip changes the picture, and only a blue chip's.
    if (getChipColor() == ZQRouletteChipColor::Blue) {
        picture_->setImageUrlWithPath(pictureForColor(getChipColor(), isForCurrentPlayer_));
    }
}

// Expects the level's chip values in ascending order. With values 10, 50 and 100, a bet of 70
// gives 1, a bet of 500 gives 2 and a bet of 5 gives -1. An unknown bet level or an empty list
// also gives -1.
int ZQRouletteChipView::matchedValueIndex(int64_t bet, int64_t minBet) const {
    ZQBetEntry* level = game_ ? game_->getBetEntry(minBet) : nullptr;
    if (!level) return -1;
    const std::vector<int64_t>& values = level->getChipValues();
    for (size_t i = 0; i < values.size(); ++i) {
        const bool last = i + 1 == values.size();
        // The test for the last value comes first, so values[i + 1] is not read past the end.
        if (values[i] <= bet && (last || values[i + 1] > bet)) return static_cast<int>(i);
    }
    return -1;
}

void ZQRouletteChipView::showTip(int64_t bet, const NumberSet&, int64_t minBet) {
    setBet(bet);
    if (getChipColor() != ZQRouletteChipColor::Blue) return;
    const int matched = matchedValueIndex(bet, minBet);
    // Without a match the picture stays as it is, but the amount is still written.
    if (matched >= 0) {
        picture_->setImageUrlWithPath(isForCurrentPlayer_ ? pictureForValueIndex(static_cast<size_t>(matched))
                                                          : kPlainBlueValuePicture);
    }
    writeAmount();
}

void ZQRouletteChipView::writeAmount() {
    const engine::Size& size = getContentSize();
    // A label is on the chip, set aside by clearForReuse, or not made yet. The spare one is added
    // as a child before its reference is dropped, so something holds it throughout.
    if (!amountLbl_ && spareAmountLbl_) {
        amountLbl_ = spareAmountLbl_.get();
        addChild(amountLbl_);
        spareAmountLbl_.reset();
    }
    if (amountLbl_) {
        amountLbl_->setString(ZQUtils::formatNumberCompact(bet_));
    } else {
        amountLbl_ = YWLabel::createWithTTF(ZQUtils::formatNumberCompact(bet_), kAmountFont, size.width / 2);
        if (!amountLbl_) return;
        amountLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
        addChild(amountLbl_);
    }
    amountLbl_->sizeToFit();
    ZQUtils::setHCenter(this, amountLbl_);
    // The font size is half the chip's width, so y lies half a font size below the middle: for a
    // 40 by 40 chip, 20 - 10 = 10.
    ZQUtils::setY(amountLbl_, size.height / 2 - size.width / 4);
}
