#pragma once

#include "widgets/ZQModalView.h"

#include <array>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWLabel;
class ZQBtn;
class ZQMinigame;
class ZQMinigameRecordListView;

// The leaderboards of one minigame (one game code and currency): the day's top, the jackpot winners
// and the player's own rounds, one tab each. Only the list of the selected tab is on the panel; the
// other two stay aside with their rows. Opened by both Sic Bo screens and the slot machines.
class ZQMinigameLeaderboardView : public ZQModalView {
public:
    enum Tab { TOP = 0, JACKPOT = 1, PERSONAL = 2 };

    static ZQMinigameLeaderboardView* create(ZQMinigame* minigame);
    // Creates the panel for the minigame and shows it on the running scene; null when it cannot be made.
    static ZQMinigameLeaderboardView* open(ZQMinigame* minigame);
    ~ZQMinigameLeaderboardView() override;
    bool init(ZQMinigame* minigame);

    void onEnter() override;

    bool topPressed(engine::Touch* touch, engine::Event* event);
    bool jackpotPressed(engine::Touch* touch, engine::Event* event);
    bool personalPressed(engine::Touch* touch, engine::Event* event);
    static void setBtnSelected(ZQBtn* button);
    static void setBtnNotSelected(ZQBtn* button);

    int getSelectedTab() const { return selectedTab_; }
    ZQBtn* getTabBtn(Tab tab) const { return tabBtns_[tab]; }
    ZQMinigameRecordListView* getListView(Tab tab) const { return lists_[tab]; }
    YWLabel* getTitleLbl() const { return titleLbl_; }

private:
    bool addTabs();
    void select(Tab tab);

    ZQMinigame* minigame_ = nullptr;
    int selectedTab_ = TOP;
    std::array<ZQBtn*, 3> tabBtns_{};
    YWLabel* titleLbl_ = nullptr;
    // Retained: a list keeps its rows while another tab is shown.
    std::array<ZQMinigameRecordListView*, 3> lists_{};
};
