/*
 * Runs the player search and turns its answers into rows. The list asks for a page, sendSearch
 * sends the current keywords_, and searchRequestCallback hands the rows or the error back with the
 * same page. On the way foundRows writes the players' details into the shared records and leaves
 * only ids in the rows, so the cells read the details from those records. Confirming a new text
 * replaces keywords_ and refreshes the list, which leads down the same path again.
 */
#include "social/friends/ZQPartialSearchPlayerView.h"

#include "social/ZQPlayerCell.h"

#include "model/ZQCurrency.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQJson.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/base/Log.h"
#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

ZQPartialSearchPlayerView* ZQPartialSearchPlayerView::create(const engine::Size& size, const engine::Value& keywords) {
    return engine::createWith<ZQPartialSearchPlayerView>(
        [&](ZQPartialSearchPlayerView* panel) { return panel->initWithKeywords(size, keywords); });
}

bool ZQPartialSearchPlayerView::initWithKeywords(const engine::Size& size, const engine::Value& keywords) {
    keywords_ = keywords;
    Frame frame;
    frame.cornerFile = "icon/back_btn.png";
    frame.searchCaptionInset = 5;
    frame.rowDesignHeight = ZQPlayerCell::kDesignHeight;
    frame.emptyText = "Không tìm thấy ai cả.";
    // list_ exists only after initFrame has succeeded, so its name, page sender and cell maker are
    // set below this check.
    if (!initFrame(size, frame)) return false;
    list_->setName("search results");
    list_->setPageSender([this](const ZQRefreshableList::Page& page) { sendSearch(page); });
    list_->setCellMaker([](engine::TableViewCell* recycled, const engine::Size& cellSize, const json& row, ssize_t) {
        ZQPlayerCell* cell = ZQRefreshableList::reuseOrCreate<ZQPlayerCell>(recycled, cellSize);
        if (cell) cell->updateView(playerOf(row), "money");
        return cell;
    });
    return true;
}

// backPressed ignores both of its arguments, so null can stand in for the touch and the event.
bool ZQPartialSearchPlayerView::cornerPressed() { return backPressed(nullptr, nullptr); }

bool ZQPartialSearchPlayerView::backPressed(engine::Touch*, engine::Event*) {
    goBackOrCloseAll();
    return true;
}

// A text confirmed while a search runs starts its own: the running search's answer is then dropped.
void ZQPartialSearchPlayerView::didPressOk(ZQDialogView* dialog) {
    if (!isSearchDialog(dialog)) return;
    // The new text is stored before the refresh, because sendSearch reads keywords_ when the list
    // asks for its page.
    keywords_ = engine::Value(dialog->getText());
    list_->refresh();
}

void ZQPartialSearchPlayerView::sendSearch(const ZQRefreshableList::Page& page) {
    ZQPlayerManager::getInstance()->searchPlayer(
        engine::Value(keywords_.asString()), this,
        [this, page](ZQJsonResponse* response) { searchRequestCallback(page, response); });
}

void ZQPartialSearchPlayerView::searchRequestCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    if (!response) return;
    if (!response->isSuccess()) {
        list_->takeError(page, response->getError());
        return;
    }
    const json rows = foundRows(response->getResponse());
    // The count covers the rows that were kept. Of 20 results with 2 lacking a usable id, 18 rows
    // and the number 18 are handed over.
    list_->takeRows(page, rows, static_cast<int32_t>(rows.size()));
}

// Works by side effect as well as by result: the shared records are updated here, before the list
// gets the rows that refer to them. The rows keep the server's order, and a player named twice
// gets two rows on one record.
json ZQPartialSearchPlayerView::foundRows(const json& answer) {
    json rows = json::array();
    for (const json& found : ZQJson::getArray(answer, "results")) {
        // A player without a numeric id cannot be told apart from another: it is left out.
        if (!found.is_object() || !ZQJson::has(found, "id") || !found.at("id").is_number_integer()) {
            engine::log("search_player: a result without an id is left out");
            continue;
        }
        const int32_t id = ZQJson::getInt(found, "id");
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(id);
        player->setIdObject(id);
        // From here on a field is written only if the answer has it, so a record keeps what it
        // already knew when the server leaves something out.
        if (ZQJson::has(found, "username")) player->setUsername(engine::Value(ZQJson::getString(found, "username")));
        if (ZQJson::has(found, "avatar")) player->setAvatarImageUrl(engine::Value(ZQJson::getString(found, "avatar")));
        if (ZQJson::has(found, "currency") && player->getCurrency()) {
            player->getCurrency()->updateData(ZQJson::getObject(found, "currency"));
        }
        if (ZQJson::has(found, "is_online")) player->setIsOnline(ZQJson::getBool(found, "is_online"));
        rows.push_back({{"id", id}});
    }
    return rows;
}
