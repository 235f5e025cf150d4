#pragma once

#include "widgets/ZQModalView.h"

class YWLabel;
class ZQBtn;
class ZQTaixiuWinStreakView;

// "SỰ KIỆN": the winning and losing streak leaderboards of the Tài Xỉu event, one tab each. The
// panel opens on the winning streaks; each tab reloads its first page when it is chosen.
class ZQTaixiuEventView : public ZQModalView {
public:
    static ZQTaixiuEventView* create();
    bool init() override;
    ~ZQTaixiuEventView() override;

    void onEnter() override;

    bool winStreakPressed();
    bool loseStreakPressed();
    static void setBtnSelected(ZQBtn* button);
    static void setBtnNotSelected(ZQBtn* button);

    int32_t getShownTab() const { return shownTab_; }
    ZQBtn* getWinBtn() const { return winBtn_; }
    ZQBtn* getLoseBtn() const { return loseBtn_; }
    YWLabel* getTitleLbl() const { return titleLbl_; }
    ZQTaixiuWinStreakView* getWinList() const { return winList_; }
    ZQTaixiuWinStreakView* getLoseList() const { return loseList_; }

private:
    ZQBtn* addTab(const std::string& text, const std::string& picture);
    void showList(ZQTaixiuWinStreakView* shown, ZQTaixiuWinStreakView* hidden);

    int32_t shownTab_ = 0;
    ZQBtn* winBtn_ = nullptr;
    ZQBtn* loseBtn_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    ZQTaixiuWinStreakView* winList_ = nullptr;
    ZQTaixiuWinStreakView* loseList_ = nullptr;
};
