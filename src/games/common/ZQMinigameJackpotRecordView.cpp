/*
 * Lists the jackpot winners of a minigame on top of the base class's paging. A page request goes
 * out through the socket client, its answer returns to the base class through the callback, and
 * rowForRecord then fills a new or recycled row with a record.
 */
#include "games/common/ZQMinigameJackpotRecordView.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQMinigameJackpotCell.h"
#include "model/ZQMinigame.h"
#include "net/ZQSocketClient.h"

ZQMinigameJackpotRecordView* ZQMinigameJackpotRecordView::create(ZQMinigame* minigame) {
    return engine::createInitialised<ZQMinigameJackpotRecordView>(minigame);
}

bool ZQMinigameJackpotRecordView::init(ZQMinigame* minigame) {
    const bool sicbo = minigame && minigame->getGameCode().asString() == "sicbo";
    // The positions 48, 260, 507 and 71 are those at which ZQMinigameJackpotCell::updateView
    // places its labels. Change them in both places, or the headings no longer stand over their
    // columns.
    return initRecordList(minigame,
                          {{"THỜI GIAN", Place::LEFT, 48},
                           {"NGƯỜI CHƠI", Place::LEFT, 260},
                           {sicbo ? "HŨ" : "LOẠI JACKPOT", Place::LEFT, 507},
                           {"THẮNG", Place::RIGHT, 71}},
                          "fonts/MyriadPro-Regular.otf", 400, 0, kEmptyText);
}

void ZQMinigameJackpotRecordView::requestPage(const ZQRefreshableList::Page& page,
                                              const std::function<void(ZQJsonResponse*)>& callback) {
    ZQSocketClient::getInstance()->minigameJackpotRecord(
        getMinigame(), page.limit, page.offset, this, callback);
}

float ZQMinigameJackpotRecordView::heightOfRow(const json& record) const {
    return ZQMinigameJackpotCell::heightOfCell(record);
}

engine::TableViewCell* ZQMinigameJackpotRecordView::rowForRecord(engine::TableViewCell* recycled, const engine::Size& size,
                                                                 const json& record, ssize_t) {
    auto* row = ZQRefreshableList::reuseOrCreate<ZQMinigameJackpotCell>(recycled, size, getMinigame());
    if (row) row->updateView(record);
    return row;
}
