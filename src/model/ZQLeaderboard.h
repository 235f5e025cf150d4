#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "model/ZQRankedPlayer.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// A game's leaderboard as loaded page by page by its screen. The client numbers the rows itself,
// densely: tied values share a rank, also across pages.
class ZQLeaderboard : public engine::Ref {
public:
    static ZQLeaderboard* create();
    ~ZQLeaderboard() override = default;

    // The server's number of rows in the whole leaderboard.
    virtual int32_t getTotal() const { return total_; }
    virtual void setTotal(int32_t value) { total_ = value; }

    // Appends one page. A row without an integer "id" and "value" is skipped and takes no rank.
    void updateData(const nlohmann::json& page);
    // The offset of the next page to request.
    int32_t currentOffset() const { return static_cast<int32_t>(rankedPlayers.size()); }
    bool shouldRunInfiniteLoading() const { return currentOffset() < total_; }

    engine::Vector<ZQRankedPlayer*> rankedPlayers;

protected:
    ZQLeaderboard() = default;

private:
    int32_t total_ = 0;
};
