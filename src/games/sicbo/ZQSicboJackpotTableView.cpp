/*
 * Builds a background, a picture of the dice and a column of reels, and passes each reel its own
 * tier when a draw starts. The reels animate themselves, so this node holds no timing and reports
 * no end; a caller has to wait on its own.
 */
#include "games/sicbo/ZQSicboJackpotTableView.h"

#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboJackpotSpinView.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQSicboJackpotTableView* ZQSicboJackpotTableView::create() {
    return engine::createInitialised<ZQSicboJackpotTableView>();
}

bool ZQSicboJackpotTableView::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(m(212), m(140)));
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/jackpot_table_bg.png", getContentSize());
    YWSprite* dice = YWSprite::createWithUrl("icon/game/sicbo_dice_table.png");
    if (!background || !dice) return false;
    addChild(background);
    dice->setContentSize(engine::Size(m(62), m(118)));
    addChild(dice);
    ZQUtils::setPosition(dice, m(28), m(13));
    for (int row = 1; row <= kReels; ++row) {
        ZQSicboJackpotSpinView* reel = ZQSicboJackpotSpinView::create();
        if (!reel) return false;
        addChild(reel);
        // Rows go down by 20: reel 1 sits at 112 and reel 6 at 12.
        ZQUtils::setPosition(reel, m(117), m(112.f - 20 * (row - 1)));
        reels_[row] = reel;
    }
    return true;
}

// Needs a successful init, which fills keys 1 to 6 of reels_. A missing face is passed on as an
// empty text, which the reel's own lookup turns into its first row.
void ZQSicboJackpotTableView::runSpinAnimation(std::map<std::string, std::string> tiers) {
    for (int row = 1; row <= kReels; ++row) {
        const auto tier = tiers.find(std::to_string(row));
        reels_[row]->runSpinAnimation(tier == tiers.end() ? std::string() : tier->second);
    }
}

ZQSicboJackpotSpinView* ZQSicboJackpotTableView::getReel(int row) const {
    // find instead of the index operator, so a row outside 1 to 6 gives null and adds no empty
    // entry to the map.
    const auto reel = reels_.find(row);
    return reel == reels_.end() ? nullptr : reel->second;
}
