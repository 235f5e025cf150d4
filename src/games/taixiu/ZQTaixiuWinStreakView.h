#pragma once

#include "kit/YWNode.h"
#include "widgets/YWRefreshControlDelegate.h"
#include "widgets/ZQRefreshableList.h"

class ZQJsonResponse;

// One streak leaderboard of the Tài Xỉu event, winning or losing: headings over a refreshable list
// of 20 rows a page, asked while fewer rows than the server's total are shown. The event runs on
// real money, whatever currency the player plays in.
class ZQTaixiuWinStreakView : public YWNode, public YWRefreshControlDelegate {
public:
    static constexpr int32_t kPageSize = 20;
    static constexpr const char* kEmptyText = "Chưa có xếp hạng.";

    static ZQTaixiuWinStreakView* create(bool isWin);
    bool init(bool isWin);
    ~ZQTaixiuWinStreakView() override;

    // The list's refresh control reports here: a refresh asks for the first page, its end shows it,
    // a pull past the end asks for the next page.
    void didStartRefreshing(YWRefreshControl* control) override;
    void didEndRefreshing(YWRefreshControl* control) override;
    void didReachBottom(YWRefreshControl* control) override;
    // The answers to a first page and to a further page.
    void getCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);
    void getLoadMoreCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);

    void updateView() {}
    bool getIsWin() const { return isWin_; }
    ZQRefreshableList* getList() const { return list_; }

private:
    void addHeadings();
    void sendPage(const ZQRefreshableList::Page& page);

    bool isWin_ = true;
    ZQRefreshableList* list_ = nullptr;
};
