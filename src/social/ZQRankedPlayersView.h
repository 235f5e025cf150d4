#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

class ZQGame;
class ZQJsonResponse;
class ZQRankedPlayer;

// The kinds of leaderboard: by total gain ("total_gain") or by the biggest single win ("biggest_win").
enum ZQLeaderboardViewState {
    ZQLeaderboardViewStateTotalGain = 0,
    ZQLeaderboardViewStateBiggestWin = 1,
};

// One game's leaderboard as a paged table with pull-to-refresh: the server sorts and counts, the
// client numbers the rows (tied values share a rank, also across pages). It loads its first page
// when it comes on screen and whenever the kind or the period changes; a tap on a row opens that
// player's profile.
class ZQRankedPlayersView : public YWNode {
public:
    static constexpr int32_t kPageSize = 20;

    static ZQRankedPlayersView* create(const engine::Size& size, ZQGame* game);

    virtual ZQGame* getGame() const { return game_.get(); }
    // Retained until replaced or the view goes.
    virtual void setGame(ZQGame* game);

    // Stores both and loads the first page again when either changed.
    void setState(ZQLeaderboardViewState state, bool daily);
    ZQLeaderboardViewState getState() const { return state_; }
    // Written by the owner before its first setState.
    void setDaily(bool daily) { daily_ = daily; }
    bool getDaily() const { return daily_; }

    // The answers to a first page and to a further page.
    void requestCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);
    void requestMoreCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);

    ZQRefreshableList* getList() const { return list_; }
    // The ranked player of a shown row.
    static ZQRankedPlayer* rankedPlayerOf(const nlohmann::json& row);

private:
    bool initWithGame(const engine::Size& size, ZQGame* game);
    void sendPage(const ZQRefreshableList::Page& page);
    // The answer's rows numbered after the rows shown (for a further page) or from 1.
    nlohmann::json rankedRows(const nlohmann::json& answer, bool further) const;
    engine::TableViewCell* cellFor(engine::TableViewCell* recycled, const engine::Size& size, const nlohmann::json& row);

    engine::RefPtr<ZQGame> game_;
    ZQLeaderboardViewState state_ = ZQLeaderboardViewStateTotalGain;
    bool daily_ = false;
    ZQRefreshableList* list_ = nullptr;
};
