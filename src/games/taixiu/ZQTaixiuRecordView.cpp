/*
 * Fetches the player's recent rounds and turns them into list rows on the client. The list drives
 * the work: it calls sendPage, the answer arrives in getCallback, rowsOf filters and flattens the
 * records, and the rows or the error go back to the list with the page they were asked for.
 * Refresh events reach this view first and are passed on to the list.
 */
#include "games/taixiu/ZQTaixiuRecordView.h"

#include "games/taixiu/ZQTaixiuPersonalCell.h"
#include "games/taixiu/ZQTaixiuViewParts.h"
#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

const engine::Size kSize(979, 480);
// The table's 410 units above a bottom gap of 20 reach 430 of the view's 480, which leaves 50
// units for the headings.
constexpr float kTableHeight = 410;
constexpr float kTableBottom = 20;

// The player's stakes of a round: the first item of "bet_data" that names him, side by side.
struct Stakes {
    std::vector<std::string> sides;
    int64_t tai = 0;
    int64_t xiu = 0;
};

// Item keys are player ids written as text. For player 7, [{"7": {"tai": 500, "xiu": 200}}] gives
// the sides TÀI and XỈU with stakes 500 and 200. The json type keeps object keys sorted, so TÀI
// comes before XỈU whatever order was sent.
Stakes stakesOf(const json& betData, int64_t playerId) {
    Stakes stakes;
    // Iterating an array or an object yields its values, so both shapes are read by the same loop.
    if (!betData.is_array() && !betData.is_object()) return stakes;
    for (const json& item : betData) {
        if (!item.is_object()) continue;
        for (auto member = item.begin(); member != item.end(); ++member) {
            // strtoll gives 0 for an empty key, so the empty test keeps such a key from matching a
            // player id of 0.
            if (std::strtoll(member.key().c_str(), nullptr, 10) != playerId || member.key().empty()) continue;
            const json& sides = member.value();
            // Only an object has keys to read; the test in the loop condition makes any other
            // value count as no stakes.
            for (auto side = sides.begin(); sides.is_object() && side != sides.end(); ++side) {
                const int64_t amount = ZQJson::asInt64(side.value());
                if (amount <= 0) continue;
                if (side.key() == "tai") {
                    stakes.sides.push_back("TÀI");
                    stakes.tai = amount;
                } else if (side.key() == "xiu") {
                    stakes.sides.push_back("XỈU");
                    stakes.xiu = amount;
                }
            }
            // Returning here, even with no stake found, means later items that name the same
            // player are not added.
            return stakes;
        }
    }
    return stakes;
}

int64_t changeOf(const json& results, int64_t playerId) {
    for (const json& result : results) {
        // A result without an id is passed over rather than compared by a default value. When no
        // result matches, the function gives 0, which rowsOf treats as no change.
        if (ZQJson::has(result, "id") && ZQJson::getInt64(result, "id") == playerId) return ZQJson::getInt64(result, "change");
    }
    return 0;
}

}  // namespace

ZQTaixiuRecordView* ZQTaixiuRecordView::create(ZQGame* game) { return engine::createInitialised<ZQTaixiuRecordView>(game); }

bool ZQTaixiuRecordView::init(ZQGame* game) {
    if (!YWNode::init()) return false;
    game_ = game;
    setContentSize(engine::Size(x(kSize.width), y(kSize.height)));
    addHeadings();
    list_ = ZQRefreshableList::create(engine::Size(getContentSize().width, y(kTableHeight)));
    if (!list_) return false;
    list_->setName("personalRecords");
    list_->setPageSize(kRecordCount);
    list_->setLoadsFurtherPages(false);
    list_->setEmptyText(kEmptyText);
    // The list's row height and the cell's own height come from the same function, so they agree
    // for every row.
    list_->setRowHeight([](const json& row, ssize_t) { return ZQTaixiuPersonalCell::heightOfCell(row); });
    list_->setCellMaker([this](engine::TableViewCell* recycled, const engine::Size& size, const json& row, ssize_t) {
        auto* cell = ZQRefreshableList::reuseOrCreate<ZQTaixiuPersonalCell>(recycled, size, game_);
        if (cell) cell->updateView(row);
        return cell;
    });
    list_->setPageSender([this](const ZQRefreshableList::Page& page) { sendPage(page); });
    // Refresh events are directed to this view, whose two handlers forward them; without that
    // forwarding the list would not hear of them.
    list_->reportRefreshTo(this);
    addChild(list_);
    ZQUtils::setHCenter(this, list_);
    ZQUtils::setY(list_, y(kTableBottom));
    return true;
}

ZQTaixiuRecordView::~ZQTaixiuRecordView() {
    // The list is null when init failed before making it. Otherwise its pointer to this view is
    // cleared so that it cannot report to a destroyed object.
    if (list_) list_->reportRefreshTo(nullptr);
}

void ZQTaixiuRecordView::didStartRefreshing(YWRefreshControl* control) { list_->didStartRefreshing(control); }

void ZQTaixiuRecordView::didEndRefreshing(YWRefreshControl* control) { list_->didEndRefreshing(control); }

void ZQTaixiuRecordView::addHeadings() {
    using Place = ZQTaixiuViewParts::Place;
    // The first four headings stand 10 units right of the matching positions in
    // ZQTaixiuPersonalCell, such as 52 against 42, so moving a column means changing both places.
    ZQTaixiuViewParts::addHeadings(this,
                                   {{"PHIÊN", Place::LEFT, 52, 80},
                                    {"THỜI GIAN", Place::LEFT, 138, 140},
                                    {"CỬA ĐẶT", Place::CENTRE, 397, 120},
                                    {"KẾT QUẢ", Place::CENTRE, 535, 110},
                                    {"TỔNG ĐẶT", Place::RIGHT, 250, 110},
                                    {"NHẬN", Place::RIGHT, 90, 100}},
                                   "fonts/MyriadPro-Regular.otf", engine::Color4B(255, 255, 0, 255), 0);
}

// A round is listed only when the player's money changed in it; its stake and sides come from the
// first "bet_data" item that names him.
json ZQTaixiuRecordView::rowsOf(const json& records, int64_t playerId) {
    json rows = json::array();
    if (!records.is_array()) return rows;
    for (const json& record : records) {
        const json& match = ZQJson::getObject(record, "match_data");
        const json betData = match.contains("bet_data") ? match.at("bet_data") : json();
        // Null, an empty array and an empty object all count as empty here, so a record without
        // bets is dropped early.
        if (betData.empty()) continue;
        const Stakes stakes = stakesOf(betData, playerId);
        const int64_t change = changeOf(ZQJson::getArray(match, "results"), playerId);
        // Stakes of 500 and 200 with a change of -200 make a row with "TÀI, XỈU" and a bet of 700;
        // the same stakes with a change of 0 make none. Five records can therefore give fewer than
        // five rows.
        if (change == 0) continue;
        rows.push_back({{"id", ZQJson::getInt64(record, "id")},
                        {"created_at", ZQJson::getString(record, "created_at")},
                        {"bet_code_string", ZQUtils::joinStringByString(stakes.sides, ", ")},
                        {"change", change},
                        {"binary_roll", ZQJson::getString(match, "binary_roll")},
                        {"bet", ZQJson::addSaturated(stakes.tai, stakes.xiu)}});
    }
    return rows;
}

void ZQTaixiuRecordView::sendPage(const ZQRefreshableList::Page& page) {
    // The callback holds this reference, so the view stays alive until the answer has been
    // handled, even if it leaves the screen meanwhile.
    engine::RefPtr<ZQTaixiuRecordView> self(this);
    ZQSocketClient::getInstance()->gamePersonalRecord(
        game_, kRecordCount, 0, this, [self, page](ZQJsonResponse* response) { self->getCallback(page, response); });
}

void ZQTaixiuRecordView::getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    if (!response->isSuccess()) {
        list_->takeError(page, response->getError());
        return;
    }
    // The player is looked up when the answer arrives, not when the request is sent.
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    const json rows = rowsOf(ZQJson::getArray(response->getResponse(), "results"), me ? me->getIdObject() : -1);
    list_->takeRows(page, rows, static_cast<int32_t>(rows.size()));
}
