#pragma once

#include "social/ZQRankedPlayersView.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Ref.h"

class YWLabel;
class ZQBtn;
class ZQGame;

// The leaderboard of one room game: four tabs, total gain and biggest win by day and by week, over
// the paged table of ranked players. The view retains its game.
class ZQLeaderboardView : public ZQModalView {
public:
    // Creates the view and adds it to the node (not through display()).
    static ZQLeaderboardView* displayView(engine::Node* node, const engine::Size& size, ZQGame* game);
    static ZQLeaderboardView* create(const engine::Size& size, ZQGame* game);

    virtual ZQGame* getGame() const { return game_.get(); }
    // Retained until replaced or the view goes.
    virtual void setGame(ZQGame* game);

    bool totalGainDailyPressed();
    bool totalGainWeeklyPressed();
    bool biggestWinDailyPressed();
    bool biggestWinWeeklyPressed();
    void setBtnSelected(ZQBtn* button);

    ZQLeaderboardViewState getState() const { return state_; }
    bool getDaily() const { return daily_; }
    ZQRankedPlayersView* getTable() const { return table_; }
    ZQBtn* getTotalGainDailyBtn() const { return totalGainDailyBtn_; }
    ZQBtn* getTotalGainWeeklyBtn() const { return totalGainWeeklyBtn_; }
    ZQBtn* getBiggestWinDailyBtn() const { return biggestWinDailyBtn_; }
    ZQBtn* getBiggestWinWeeklyBtn() const { return biggestWinWeeklyBtn_; }

private:
    bool initWithGame(const engine::Size& size, ZQGame* game);
    ZQBtn* addTab(const char* caption, ZQLeaderboardViewState state, bool daily);
    bool choose(ZQBtn* button, ZQLeaderboardViewState state, bool daily);

    engine::RefPtr<ZQGame> game_;
    ZQLeaderboardViewState state_ = ZQLeaderboardViewStateTotalGain;
    bool daily_ = true;
    YWLabel* titleLbl_ = nullptr;
    ZQBtn* totalGainDailyBtn_ = nullptr;
    ZQBtn* biggestWinDailyBtn_ = nullptr;
    ZQBtn* totalGainWeeklyBtn_ = nullptr;
    ZQBtn* biggestWinWeeklyBtn_ = nullptr;
    ZQRankedPlayersView* table_ = nullptr;
};
