/*
 * Lays out a player's record for a game in a table row and refills it for each achievement given.
 * initWithSize creates every part once at fixed places; updateView then shows or hides the parts,
 * looks the game up by its code and writes the figures. The row can be refilled any number of
 * times, so each update first resets the visibility left by the previous one.
 */
#include "social/ZQAchievementCell.h"

#include "social/ZQSocialLooks.h"
#include "social/ZQStatView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQAchievement.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

namespace {

// Scales by screen width, and v by screen height. Icon sizes use h for both sides, which keeps
// them square.
float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQAchievementCell* ZQAchievementCell::create(const engine::Size& size) {
    return engine::createWith<ZQAchievementCell>([&](ZQAchievementCell* cell) { return cell->initWithSize(size); });
}

ZQStatView* ZQAchievementCell::addStat(float width, float x, float y) {
    // A stat is 62 high and the two rows start at 30 and 100, so 8 design units stay free between
    // them.
    ZQStatView* stat = ZQStatView::create(engine::Size(h(width), v(62)));
    if (!stat) return nullptr;
    ZQUtils::setPosition(stat, h(x), v(y));
    addChild(stat);
    return stat;
}

bool ZQAchievementCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    titleLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kBoldFont, 25);
    gameIcon_ = YWSprite::createWithUrl("icon/game/baicao_icon.png");
    coins_ = ZQWidgetPictures::spriteOf("icon/three_coin_icon.png", engine::Size(h(60), h(60)));
    // Wins and losses form the upper row, with draws and quits under them at the same x. The
    // biggest win sits at 65, halfway between the rows.
    wins_ = addStat(63, 460, 100);
    losses_ = addStat(63, 610, 100);
    draws_ = addStat(63, 460, 30);
    quits_ = addStat(63, 610, 30);
    biggestWin_ = addStat(90, 860, 65);
    // addStat returns null on failure, so a missing stat fails the whole cell here.
    if (!titleLbl_ || !gameIcon_ || !coins_ || !wins_ || !losses_ || !draws_ || !quits_ || !biggestWin_) return false;
    gameIcon_->setContentSize(engine::Size(h(110), h(110)));
    ZQUtils::setPosition(coins_, h(795), v(60));
    addChild(titleLbl_);
    addChild(gameIcon_);
    addChild(coins_);
    return true;
}

void ZQAchievementCell::showAll(bool shown) {
    for (engine::Node* node : std::initializer_list<engine::Node*>{titleLbl_, gameIcon_, wins_, losses_, draws_, quits_,
                                                                    biggestWin_, coins_}) {
        node->setVisible(shown);
    }
}

void ZQAchievementCell::updateView(ZQAchievement* achievement) {
    // Runs before the game lookup because it makes the title and icon visible again; the two
    // setVisible calls below may then hide them. With null it also hides what an earlier record
    // left in the row.
    showAll(achievement != nullptr);
    if (!achievement) return;
    ZQGame* game = ZQGameManager::getInstance()->getGame(achievement->getGameCode().asString(), "money");
    // A record of a game the client does not know keeps its figures without a name or icon.
    titleLbl_->setVisible(game != nullptr);
    gameIcon_->setVisible(game != nullptr);
    if (game) {
        // The text goes in first, then the title is placed, then the icon under it, since each
        // step depends on the one before.
        ZQSocialLooks::showText(titleLbl_, game->getName().asString());
        ZQUtils::setX(titleLbl_, h(250));
        ZQUtils::setPaddingTop(this, titleLbl_, 0);
        ZQUtils::setImage(gameIcon_, game->getIconImageFileName().asString());
        ZQUtils::setX(gameIcon_, h(250));
        ZQUtils::setNodeUnderNode(titleLbl_, gameIcon_, 0);
    }
    wins_->updateView("Thắng", achievement->getWinCount());
    losses_->updateView("Thua", achievement->getLoseCount());
    draws_->updateView("Hoà", achievement->getDrawCount());
    quits_->updateView("Bỏ Cuộc", achievement->getQuitCount());
    // The only figure passed through formatMoney; the four counts are handed over as they are.
    biggestWin_->updateView("Big Win", ZQUtils::formatMoney(achievement->getBiggestWin()));
}
