/*
 * Supplies a minigame's daily ranking to the shared record list. The base class asks requestPage
 * for each page and takes the answer through the callback, then has heightOfRow and rowForRecord
 * deal with the single records.
 */
#include "games/common/ZQMinigameDailyLeaderboardView.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQMinigameTopCell.h"
#include "net/ZQSocketClient.h"

ZQMinigameDailyLeaderboardView* ZQMinigameDailyLeaderboardView::create(ZQMinigame* minigame) {
    return engine::createInitialised<ZQMinigameDailyLeaderboardView>(minigame);
}

bool ZQMinigameDailyLeaderboardView::init(ZQMinigame* minigame) {
    // The table is 400 high from the bottom of a list 450 high, which leaves 50 design units above
    // it for the headings.
    return initRecordList(minigame,
                          {{"TOP", Place::CENTRE, 224}, {"NGƯỜI CHƠI", Place::LEFT, 420}, {"THẮNG", Place::RIGHT, 190}},
                          "fonts/MyriadPro-Cond.otf", 400, 0, kEmptyText);
}

void ZQMinigameDailyLeaderboardView::requestPage(const ZQRefreshableList::Page& page,
                                                 const std::function<void(ZQJsonResponse*)>& callback) {
    ZQSocketClient::getInstance()->minigameDailyLeaderboard(
        getMinigame(), page.limit, page.offset, this, callback);
}

float ZQMinigameDailyLeaderboardView::heightOfRow(const json& record) const {
    return ZQMinigameTopCell::heightOfCell(record);
}

engine::TableViewCell* ZQMinigameDailyLeaderboardView::rowForRecord(engine::TableViewCell* recycled, const engine::Size& size,
                                                                    const json& record, ssize_t idx) {
    auto* row = ZQRefreshableList::reuseOrCreate<ZQMinigameTopCell>(recycled, size, getMinigame());
    // The row's index goes along with the record here, which the jackpot and personal lists leave
    // out.
    if (row) row->updateView(static_cast<int>(idx), record);
    return row;
}
