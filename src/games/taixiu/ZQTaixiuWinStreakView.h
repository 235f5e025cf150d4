#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQRefreshableList.h"

class ZQJsonResponse;

// One streak leaderboard of the Tài Xỉu event, winning or losing: headings over a refreshable list
// of 20 rows a page, asked while fewer rows than the server's total are shown. The event runs on
// real money, whatever currency the player plays in.
class ZQTaixiuWinStreakView : public YWNode {
public:
    static constexpr int32_t kPageSize = 20;
    static constexpr const char* kEmptyText = "Chưa có xếp hạng.";

    static ZQTaixiuWinStreakView* create(bool isWin);
    bool init(bool isWin);

    void updateView() {}
    bool getIsWin() const { return isWin_; }
    ZQRefreshableList* getList() const { return list_; }

private:
    void addHeadings();
    void sendPage(const ZQRefreshableList::Page& page);

    bool isWin_ = true;
    ZQRefreshableList* list_ = nullptr;
};
