/*
 * Keeps one selection, made of a state and a day-or-week flag, in step across the tab images, the
 * view's fields and the table. Taps and the public pressed methods alike end in choose, which
 * updates all three. Setup runs from top to bottom: the title is placed first, the tabs hang under
 * it, and the table comes last with the default selection.
 */
#include "social/ZQLeaderboardView.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/ui/CreateWith.h"

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kTabFile = "icon/purple_btn.png";
constexpr const char* kSelectedTabFile = "icon/selected_purple_btn.png";

}  // namespace

ZQLeaderboardView* ZQLeaderboardView::displayView(engine::Node* node, const engine::Size& size, ZQGame* game) {
    ZQLeaderboardView* view = create(size, game);
    // Without a node the view is still returned, belonging to no parent, and the caller has to add
    // it.
    if (view && node) node->addChild(view, kModalZOrder);
    return view;
}

ZQLeaderboardView* ZQLeaderboardView::create(const engine::Size& size, ZQGame* game) {
    return engine::createWith<ZQLeaderboardView>([&](ZQLeaderboardView* view) { return view->initWithGame(size, game); });
}

void ZQLeaderboardView::setGame(ZQGame* game) {
    // Replaces only the reference held here. The title and the table receive their game during
    // setup and do not follow a later change.
    if (game_.get() != game) game_.reset(game);
}

bool ZQLeaderboardView::initWithGame(const engine::Size& size, ZQGame* game) {
    // A null game is refused before anything is built, since the title needs its name.
    if (!game || !initWithSize(size)) return false;
    setGame(game);
    YWNode* content = getContentNode();
    titleLbl_ = ZQSocialLooks::title(game->getName().asString());
    if (!titleLbl_) return false;
    ZQUtils::setHCenter(content, titleLbl_);
    ZQUtils::setPaddingTop(content, titleLbl_, v(20));
    content->addChild(titleLbl_);

    totalGainDailyBtn_ = addTab("Top Thắng - Ngày", ZQLeaderboardViewStateTotalGain, true);
    biggestWinDailyBtn_ = addTab("Thắng To - Ngày", ZQLeaderboardViewStateBiggestWin, true);
    totalGainWeeklyBtn_ = addTab("Top Thắng - Tuần", ZQLeaderboardViewStateTotalGain, false);
    biggestWinWeeklyBtn_ = addTab("Thắng To - Tuần", ZQLeaderboardViewStateBiggestWin, false);
    // All four must exist before the first setBtnSelected, which goes through every tab without a
    // null check.
    if (!totalGainDailyBtn_ || !biggestWinDailyBtn_ || !totalGainWeeklyBtn_ || !biggestWinWeeklyBtn_) return false;
    const float centre = ZQUtils::getWidth(content) / 2;
    // The row of tabs is built outwards from the middle, 10 units to each side, so all gaps are
    // 20. From left to right it reads total gain by day, total gain by week, biggest win by day,
    // biggest win by week, and spans 4 * 212 + 3 * 20 = 908 horizontal design units.
    ZQUtils::setX(biggestWinDailyBtn_, centre + h(10));
    ZQUtils::setNodeToTheRightOfNode(biggestWinDailyBtn_, biggestWinWeeklyBtn_, h(20));
    ZQUtils::setX(totalGainWeeklyBtn_, centre - h(10) - ZQUtils::getWidth(totalGainWeeklyBtn_));
    ZQUtils::setNodeToTheLeftOfNode(totalGainWeeklyBtn_, totalGainDailyBtn_, h(20));
    // Has to name the tab that matches the initial values of state_ and daily_, because choose is
    // not used for the first selection.
    setBtnSelected(totalGainDailyBtn_);

    // The table's width follows the vertical ratio, as the rows' heights do.
    table_ = ZQRankedPlayersView::create(engine::Size(v(910), ZQUtils::getHeight(content) - v(270)), game);
    if (!table_) return false;
    table_->setDaily(daily_);
    table_->setState(state_, daily_);
    // Standing 60 above the bottom and 270 shorter than the content, the table ends 210 vertical
    // design units below the top, which leaves that band to the title and tabs.
    ZQUtils::setY(table_, v(60));
    ZQUtils::setHCenter(content, table_);
    content->addChild(table_);
    return true;
}

ZQBtn* ZQLeaderboardView::addTab(const char* caption, ZQLeaderboardViewState state, bool daily) {
    ZQBtn* tab = ZQBtn::createWithSprite(engine::Size(h(212), h(56)), caption, kTabFile);
    if (!tab) return nullptr;
    ZQSocialLooks::fitCaption(tab, ZQSocialLooks::kBoldItalicFont, 32);
    // Reads the title's position, so the title must be placed before any tab is added. Only the
    // height is settled here; initWithGame sets the horizontal place.
    ZQUtils::setNodeUnderNode(titleLbl_, tab, v(15));
    ZQUtils::addTapForNode(tab, ZQSocialLooks::dispatcher(), [this, tab, state, daily](engine::Touch*, engine::Event*) {
        return choose(tab, state, daily);
    });
    getContentNode()->addChild(tab);
    return tab;
}

bool ZQLeaderboardView::choose(ZQBtn* button, ZQLeaderboardViewState state, bool daily) {
    // Both values are compared, because going from day to week changes only the flag. Pressing the
    // selected tab again leaves the table alone.
    if (state == state_ && daily == daily_) return true;
    setBtnSelected(button);
    state_ = state;
    daily_ = daily;
    table_->setState(state, daily);
    return true;
}

bool ZQLeaderboardView::totalGainDailyPressed() {
    return choose(totalGainDailyBtn_, ZQLeaderboardViewStateTotalGain, true);
}

bool ZQLeaderboardView::totalGainWeeklyPressed() {
    return choose(totalGainWeeklyBtn_, ZQLeaderboardViewStateTotalGain, false);
}

bool ZQLeaderboardView::biggestWinDailyPressed() {
    return choose(biggestWinDailyBtn_, ZQLeaderboardViewStateBiggestWin, true);
}

bool ZQLeaderboardView::biggestWinWeeklyPressed() {
    return choose(biggestWinWeeklyBtn_, ZQLeaderboardViewStateBiggestWin, false);
}

void ZQLeaderboardView::setBtnSelected(ZQBtn* button) {
    // Each tab is set on every call, so the earlier selection is cleared without being remembered.
    // A button that is none of the four would leave them all unselected.
    for (ZQBtn* tab : {totalGainDailyBtn_, totalGainWeeklyBtn_, biggestWinDailyBtn_, biggestWinWeeklyBtn_}) {
        tab->setBackgroundSpriteImage(tab == button ? kSelectedTabFile : kTabFile);
    }
}
