/*
 * Builds a panel of column headings over a paged list, for either winning or losing streaks
 * according to one flag. When the list wants a page it calls the page sender, sendPage turns that
 * into a socket request, and the answer comes back through the two callbacks into the list's
 * takeAnswer. Refresh events reach this view as the registered delegate and are handed straight on
 * to the list, so the paging state stays there.
 */
#include "games/taixiu/ZQTaixiuWinStreakView.h"

#include "games/taixiu/ZQTaixiuViewParts.h"
#include "games/taixiu/ZQTaixiuWinStreakCell.h"
#include "kit/YWLabel.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

const engine::Size kSize(979, 450);
// The list takes 400 of the panel's 450 design units and sits at y 0, which leaves 50 units
// outside it.
constexpr float kTableHeight = 400;

}  // namespace

ZQTaixiuWinStreakView* ZQTaixiuWinStreakView::create(bool isWin) {
    return engine::createInitialised<ZQTaixiuWinStreakView>(isWin);
}

bool ZQTaixiuWinStreakView::init(bool isWin) {
    if (!YWNode::init()) return false;
    // Stored before anything else is built, because addHeadings picks its third heading by it and
    // sendPage picks the leaderboard by it.
    isWin_ = isWin;
    setName(isWin ? "winStreaks" : "loseStreaks");
    setContentSize(engine::Size(x(kSize.width), y(kSize.height)));
    addHeadings();
    list_ = ZQRefreshableList::create(engine::Size(getContentSize().width, y(kTableHeight)));
    if (!list_) return false;
    list_->setPageSize(kPageSize);
    list_->setLoadsFurtherPages(true);
    list_->setEmptyText(kEmptyText);
    // One height serves all rows: it is asked for with an empty JSON value, so it cannot depend on
    // a row's data.
    list_->setFixedRowHeight(ZQTaixiuWinStreakCell::heightOfCell(nlohmann::json()));
    list_->setCellMaker([](engine::TableViewCell* recycled, const engine::Size& size, const nlohmann::json& row, ssize_t idx) {
        auto* cell = ZQRefreshableList::reuseOrCreate<ZQTaixiuWinStreakCell>(recycled, size);
        if (cell) cell->updateView(static_cast<int>(idx), row);
        return cell;
    });
    list_->setPageSender([this](const ZQRefreshableList::Page& page) { sendPage(page); });
    list_->reportRefreshTo(this);
    addChild(list_);
    ZQUtils::setHCenter(this, list_);
    ZQUtils::setY(list_, 0);
    return true;
}

ZQTaixiuWinStreakView::~ZQTaixiuWinStreakView() {
    // The list is null when init failed early. Clearing the report target leaves the list without
    // a pointer to this destroyed view.
    if (list_) list_->reportRefreshTo(nullptr);
}

void ZQTaixiuWinStreakView::didStartRefreshing(YWRefreshControl* control) { list_->didStartRefreshing(control); }

void ZQTaixiuWinStreakView::didEndRefreshing(YWRefreshControl* control) { list_->didEndRefreshing(control); }

void ZQTaixiuWinStreakView::didReachBottom(YWRefreshControl* control) { list_->didReachBottom(control); }

void ZQTaixiuWinStreakView::addHeadings() {
    using Place = ZQTaixiuViewParts::Place;
    ZQTaixiuViewParts::addHeadings(this,
                                   {{"TOP", Place::CENTRE, 120, 100},
                                    {"NGƯỜI CHƠI", Place::LEFT, 300, 200},
                                    {isWin_ ? "SỐ VÁN THẮNG" : "SỐ VÁN THUA", Place::LEFT, 520, 170},
                                    {"TỔNG CƯỢC", Place::RIGHT, 120, 150}},
                                   "fonts/MyriadPro-Cond.otf", engine::Color4B(77, 222, 247, 255), y(20));
}

// The socket client keeps the view alive until the answer.
void ZQTaixiuWinStreakView::sendPage(const ZQRefreshableList::Page& page) {
    ZQSocketClient::getInstance()->taixiuEventLeaderboard(
        isWin_, page.limit, page.offset, this,
        ZQRefreshableList::answerTo(page, this, &ZQTaixiuWinStreakView::getCallback,
                                    &ZQTaixiuWinStreakView::getLoadMoreCallback));
}

void ZQTaixiuWinStreakView::getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    if (response) list_->takeAnswer(page, response->getResponse(), response->getError());
}

// The list appends a further page to the rows shown.
void ZQTaixiuWinStreakView::getLoadMoreCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    getCallback(page, response);
}
