#pragma once

#include "kit/YWNode.h"
#include "widgets/YWRefreshControlDelegate.h"
#include "widgets/ZQRefreshableList.h"

#include <nlohmann/json_fwd.hpp>

class ZQGame;
class ZQJsonResponse;

// The player's latest Tài Xỉu rounds in which his money changed: column headings over a refreshable
// list of the first five records of "get_personal_record", each turned into a row on the client.
// Pulling the list down asks again; it never asks for more.
class ZQTaixiuRecordView : public YWNode, public YWRefreshControlDelegate {
public:
    static constexpr int32_t kRecordCount = 5;
    static constexpr const char* kEmptyText = "Chưa chơi trận nào.";

    static ZQTaixiuRecordView* create(ZQGame* game);
    bool init(ZQGame* game);
    ~ZQTaixiuRecordView() override;

    // The list's refresh control reports here: a refresh asks for the records, its end shows them.
    void didStartRefreshing(YWRefreshControl* control) override;
    void didEndRefreshing(YWRefreshControl* control) override;
    // The list has no further pages.
    void didReachBottom(YWRefreshControl* /*control*/) override {}

    // Nothing: the rows follow the answers.
    void updateView() {}
    // The rows the records give for the player of that id (-1: nobody signed in, no row).
    static nlohmann::json rowsOf(const nlohmann::json& records, int64_t playerId);

    ZQRefreshableList* getList() const { return list_; }

private:
    void addHeadings();
    void sendPage(const ZQRefreshableList::Page& page);
    void getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);

    ZQGame* game_ = nullptr;
    ZQRefreshableList* list_ = nullptr;
};
