/*
 * Puts a title and a ranked list of the biggest wins on a modal panel. displayView makes the panel
 * and attaches it, init builds the title and the list and sets the list's kind before adding it,
 * and closePressed takes the panel off its parent. The panel registers with ZQPlayerManager in
 * onEnter and withdraws in onExit.
 */
#include "games/taixiu/ZQTaixiuLeaderboardView.h"

#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "model/ZQPlayerManager.h"
#include "social/ZQRankedPlayersView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

ZQTaixiuLeaderboardView* ZQTaixiuLeaderboardView::displayView(engine::Node* node, const engine::Size& size, ZQGame* game) {
    ZQTaixiuLeaderboardView* panel = create(size, game);
    // With a null node the panel is still returned, just not attached.
    if (panel && node) node->addChild(panel);
    return panel;
}

ZQTaixiuLeaderboardView* ZQTaixiuLeaderboardView::create(const engine::Size& size, ZQGame* game) {
    return engine::createInitialised<ZQTaixiuLeaderboardView>(size, game);
}

bool ZQTaixiuLeaderboardView::init(const engine::Size& size, ZQGame* game) {
    if (!ZQModalView::initWithSize(size)) return false;
    setContentSize(size);
    setGame(game);
    YWNode* content = getContentNode();
    titleLbl_ = ZQSicboLabels::title("TOP THẮNG LỚN");
    // The list is 150 units shorter than the panel and starts 40 from the bottom, which leaves 110
    // above it for the title.
    rankedPlayersView_ = ZQRankedPlayersView::create(
        engine::Size(ZQViewUtils::sizeForYSize(910), size.height - ZQViewUtils::sizeForYSize(150)), game);
    if (!titleLbl_ || !rankedPlayersView_) return false;
    titleLbl_->sizeToFit();
    content->addChild(titleLbl_);
    ZQUtils::setHCenter(content, titleLbl_);
    ZQUtils::setPaddingTop(content, titleLbl_, ZQViewUtils::sizeForXSize(20));
    // The day's biggest single wins; the panel offers no other kind and no other period.
    rankedPlayersView_->setState(ZQLeaderboardViewStateBiggestWin, true);
    content->addChild(rankedPlayersView_);
    ZQUtils::setHCenter(content, rankedPlayersView_);
    ZQUtils::setY(rankedPlayersView_, ZQViewUtils::sizeForYSize(40));
    return true;
}

bool ZQTaixiuLeaderboardView::closePressed() {
    // The parent may hold the last reference, so this one keeps the panel alive until the method
    // returns.
    engine::RefPtr<ZQTaixiuLeaderboardView> keep(this);
    removeFromParent();
    return true;
}

void ZQTaixiuLeaderboardView::onEnter() {
    ZQModalView::onEnter();
    ZQPlayerManager::getInstance()->addObserver(this);
}

void ZQTaixiuLeaderboardView::onExit() {
    ZQModalView::onExit();
    ZQPlayerManager::forgetObserver(this);
}
