#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQRefreshableList.h"

class ZQJsonResponse;

// The richest players: yellow column headers over a table of the first 20 entries of the server's
// list, fetched when it comes on screen and on every pull; it has no further pages and its rows are
// not tappable.
class ZQTopPlayerListview : public YWNode {
public:
    static constexpr int32_t kPageSize = 20;

    static ZQTopPlayerListview* create();
    bool init() override;

    // The answer to the list's one page.
    void getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);

    ZQRefreshableList* getList() const { return list_; }

private:
    bool addHeader(const char* text);

    ZQRefreshableList* list_ = nullptr;
};
