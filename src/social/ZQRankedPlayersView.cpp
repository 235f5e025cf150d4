/*
 * Requests a game's leaderboard page by page and turns each answer into numbered JSON rows for a
 * refreshable list. The list asks for a page through sendPage, the answer comes back to one of the
 * request callbacks, and rankedRows numbers it before the list takes it. When a row is to be
 * shown, cellFor turns its JSON back into a ranked player and hands that to a new or recycled
 * cell. The kind and period held here go into each request, so changing them through setState
 * starts the list over.
 */
#include "social/ZQRankedPlayersView.h"

#include "social/ZQProfileView.h"
#include "social/ZQRankedPlayerCell.h"

#include "model/ZQGame.h"
#include "model/ZQLeaderboard.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRankedPlayer.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

ZQRankedPlayersView* ZQRankedPlayersView::create(const engine::Size& size, ZQGame* game) {
    return engine::createWith<ZQRankedPlayersView>(
        [&](ZQRankedPlayersView* view) { return view->initWithGame(size, game); });
}

void ZQRankedPlayersView::setGame(ZQGame* game) {
    if (game_.get() != game) game_.reset(game);
}

bool ZQRankedPlayersView::initWithGame(const engine::Size& size, ZQGame* game) {
    if (!game || !YWNode::init()) return false;
    setContentSize(size);
    setGame(game);
    list_ = ZQRefreshableList::create(size);
    if (!list_) return false;
    list_->setPageSize(kPageSize);
    list_->setLoadsFurtherPages(true);
    list_->setFixedRowHeight(ZQViewUtils::sizeForYSize(ZQRankedPlayerCell::kDesignHeight));
    list_->setEmptyRowHeight(ZQRankedPlayerCell::kDesignHeight);
    list_->setEmptyText("Chưa có kết quả.");
    list_->setShowsEmptyRowBeforeAnswer(false);
    list_->setPageSender([this](const ZQRefreshableList::Page& page) { sendPage(page); });
    list_->setCellMaker([this](engine::TableViewCell* recycled, const engine::Size& cellSize, const json& row,
                               ssize_t) { return cellFor(recycled, cellSize, row); });
    list_->setRowTouched([](const json& row, ssize_t) {
        // The row keeps only the player's id, so the record is looked up at the time of the tap.
        // When there is none, ZQProfileView refuses the null player and no profile opens.
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(ZQJson::getInt(row, "id"));
        ZQProfileView* profile =
            ZQProfileView::create(engine::Director::getInstance()->getVisibleSize(), player);
        if (profile) profile->display();
    });
    addChild(list_);
    return true;
}

void ZQRankedPlayersView::setState(ZQLeaderboardViewState state, bool daily) {
    // The same kind and period send no new request. setDaily changes the period without a refresh,
    // so a following setState compares against that value.
    if (state == state_ && daily == daily_) return;
    state_ = state;
    daily_ = daily;
    list_->refresh();
}

void ZQRankedPlayersView::sendPage(const ZQRefreshableList::Page& page) {
    // The daily board of biggest wins, for example, is requested as "day" and "biggest_win"; any
    // state other than total gain counts as biggest win.
    const std::string period = daily_ ? "day" : "week";
    const std::string kind = state_ == ZQLeaderboardViewStateTotalGain ? "total_gain" : "biggest_win";
    ZQSocketClient::getInstance()->getLeaderboard(
        game_.get(), period, kind, page.limit, page.offset, this,
        ZQRefreshableList::answerTo(page, this, &ZQRankedPlayersView::requestCallback,
                                    &ZQRankedPlayersView::requestMoreCallback));
}

void ZQRankedPlayersView::requestCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    if (!response) return;
    if (!response->isSuccess()) {
        list_->takeError(page, response->getError());
        return;
    }
    const json& answer = response->getResponse();
    // The rows go in together with the server's total, which counts the whole leaderboard and not
    // just this page.
    list_->takeRows(page, rankedRows(answer, page.further), ZQJson::getInt(answer, "total"));
}

// The list appends a further page to the rows shown, numbered on from the last of them.
void ZQRankedPlayersView::requestMoreCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    requestCallback(page, response);
}

json ZQRankedPlayersView::rankedRows(const json& answer, bool further) const {
    // The leaderboard record numbers the rows; a further page continues after the last row shown.
    engine::RefPtr<ZQLeaderboard> board(ZQLeaderboard::create());
    const std::vector<json>& shown = list_->getShownRows();
    // A further page that arrives while no rows are shown is numbered like a first page.
    const bool continues = further && !shown.empty();
    // The last shown row is put in front as a seed, so numbering goes on from its rank and value.
    // If that row has rank 20 and the next page starts with the same value, the new row shares
    // rank 20.
    if (continues) board->rankedPlayers.pushBack(rankedPlayerOf(shown.back()));
    board->updateData(answer);
    json rows = json::array();
    // Index 0 is the seed when continuing and is already on screen, so it is skipped: a seed plus
    // 20 new rows gives 20 rows, not 21.
    for (std::size_t i = continues ? 1 : 0; i < board->rankedPlayers.size(); ++i) {
        ZQRankedPlayer* ranked = board->rankedPlayers.at(i);
        // A missing player is stored as id 0. These four keys are the ones rankedPlayerOf reads
        // back, so the two methods must change together.
        rows.push_back({{"id", ranked->getPlayer() ? ranked->getPlayer()->getIdObject() : 0},
                        {"rank", ranked->getRank()},
                        {"value", ranked->getValue()},
                        {"currency_type", ranked->getCurrencyType()}});
    }
    return rows;
}

// The reverse of the row building in rankedRows. The rank is taken from the row as stored, not
// worked out again, so a cell can be filled without its neighbours.
ZQRankedPlayer* ZQRankedPlayersView::rankedPlayerOf(const json& row) {
    ZQRankedPlayer* ranked = ZQRankedPlayer::create();
    ranked->setPlayer(ZQPlayerManager::getInstance()->getPlayer(ZQJson::getInt(row, "id")));
    ranked->setRank(ZQJson::getInt(row, "rank"));
    ranked->setValue(ZQJson::getInt64(row, "value"));
    ranked->setCurrencyType(ZQJson::getString(row, "currency_type"));
    return ranked;
}

engine::TableViewCell* ZQRankedPlayersView::cellFor(engine::TableViewCell* recycled, const engine::Size& size,
                                                    const json& row) {
    // A recycled cell still shows its former row until updateView overwrites it. The cell retains
    // the ranked player made here.
    ZQRankedPlayerCell* cell = ZQRefreshableList::reuseOrCreate<ZQRankedPlayerCell>(recycled, size);
    if (cell) cell->updateView(rankedPlayerOf(row));
    return cell;
}
