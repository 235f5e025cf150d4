/*
 * Lists the player's own rounds of a minigame and prepares their bets text. When a page arrives,
 * the base class sends each record through convertRecord, which adds the text made by
 * betCodeStringOf. The list keeps that converted record, so heightOfRow and rowForRecord later
 * read the same string, and measuring agrees with drawing.
 */
#include "games/common/ZQMinigamePersonalRecordView.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQMinigamePersonalCell.h"
#include "model/ZQMinigame.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {

bool isSlot(const std::string& gameCode) {
    return gameCode == "poker_slot" || gameCode == "queen_slot" || gameCode == "mntq_slot";
}

}  // namespace

ZQMinigamePersonalRecordView* ZQMinigamePersonalRecordView::create(ZQMinigame* minigame) {
    return engine::createInitialised<ZQMinigamePersonalRecordView>(minigame);
}

bool ZQMinigamePersonalRecordView::init(ZQMinigame* minigame) {
    const bool sicbo = minigame && minigame->getGameCode().asString() == "sicbo";
    // The fourth number is the heading's width limit. Positions and limits repeat those of the
    // columns in ZQMinigamePersonalCell, such as 128 and 180 for the time, so change both
    // together. The table starts 20 above the bottom and is 380 high, so it ends at 400 of 450 and
    // leaves 50 for the headings.
    return initRecordList(minigame,
                          {{"PHIÊN", Place::LEFT, 42, 80},
                           {"THỜI GIAN", Place::LEFT, 128, 180},
                           {sicbo ? "ĐẶT" : "MỨC ĐẶT", Place::CENTRE, 387, 150},
                           {sicbo ? "KẾT QUẢ" : "DÒNG", Place::CENTRE, 525, 120},
                           {"TỔNG ĐẶT", Place::RIGHT, 245, 130},
                           {"THẮNG", Place::RIGHT, 34, 150}},
                          "fonts/MyriadPro-Regular.otf", 380, 20, kEmptyText);
}

// Sic Bo: the display texts of the codes bet on, in code order, the amounts left out; the game gives
// the texts, so that the shared list knows no game's bet codes. Slots: the bet per line, 100 when the
// round does not say.
std::string ZQMinigamePersonalRecordView::betCodeStringOf(const ZQMinigame& minigame, const json& record) {
    const json& match = ZQJson::getObject(record, "match_data");
    if (minigame.getGameCode().asString() == "sicbo") {
        std::vector<std::string> texts;
        const json& bets = ZQJson::getObject(match, "bet_data");
        // Only the keys are read. Their order comes from nlohmann's default object type, which
        // keeps keys sorted.
        for (auto bet = bets.begin(); bet != bets.end(); ++bet) texts.push_back(minigame.translatedBetCode(bet.key()));
        return ZQUtils::joinStringByString(texts, ", ");
    }
    // A "bet" of 500 in the match data gives "500".
    if (ZQJson::has(match, "bet")) return std::to_string(ZQJson::getInt64(match, "bet", 100));
    return "100";
}

ZQMinigamePersonalRecordView::json ZQMinigamePersonalRecordView::convertRecord(const json& record) const {
    const std::string code = gameCode();
    // Adding a member to a record that is not an object, such as a number or an array, would
    // throw, so such a record is returned as it is. Games other than Sic Bo and the three slots
    // also keep theirs unchanged. A null minigame has an empty code and leaves here too, before
    // the pointer is dereferenced below.
    if (!record.is_object() || (code != "sicbo" && !isSlot(code))) return record;
    // The record passed in is const, so the new member goes into a copy.
    json kept = record;
    kept["bet_code_string"] = betCodeStringOf(*getMinigame(), record);
    return kept;
}

void ZQMinigamePersonalRecordView::requestPage(const ZQRefreshableList::Page& page,
                                               const std::function<void(ZQJsonResponse*)>& callback) {
    ZQSocketClient::getInstance()->minigamePersonalRecord(
        getMinigame(), page.limit, page.offset, this, callback);
}

float ZQMinigamePersonalRecordView::heightOfRow(const json& record) const {
    return ZQMinigamePersonalCell::heightOfCell(record);
}

engine::TableViewCell* ZQMinigamePersonalRecordView::rowForRecord(engine::TableViewCell* recycled, const engine::Size& size,
                                                                  const json& record, ssize_t) {
    auto* row = ZQRefreshableList::reuseOrCreate<ZQMinigamePersonalCell>(recycled, size, getMinigame());
    if (row) row->updateView(record);
    return row;
}
