#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQRefreshableList.h"

class ZQBaCayGame;
class ZQJsonResponse;

// The jackpot winners of a Ba Cây or Bài Cào pool under their column headings: pages of 20 records
// of "bacay_jackpot_record", asked again each time the list comes on screen, further pages while the
// server holds more. A failed page keeps the rows shown.
class ZQBaCayJackpotListView : public YWNode {
public:
    static constexpr int32_t kPageSize = 20;
    static constexpr const char* kEmptyText = "Chưa ai trúng jackpot.";

    // `height` in screen points: the headings stand at its top, the rows fill the rest.
    static ZQBaCayJackpotListView* create(ZQBaCayGame* game, float height);
    bool init(ZQBaCayGame* game, float height);
    using YWNode::init;

    // Nothing: the rows follow the answers.
    void updateView() {}

    // The answers to a first page and to a further page.
    void getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* answer);
    void getLoadMoreCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* answer);

    ZQBaCayGame* getGame() const { return game_; }
    ZQRefreshableList* getList() const { return list_; }

private:
    void addHeading(const char* text, float x, float width, bool fromRight);
    void sendPage(const ZQRefreshableList::Page& page);

    ZQBaCayGame* game_ = nullptr;
    ZQRefreshableList* list_ = nullptr;
};
