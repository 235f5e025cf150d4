#pragma once

#include "widgets/ZQModalView.h"

#include "engine/base/Vector.h"

#include <string>

class ZQGame;
class ZQPlayer;
class ZQPlayerView;

namespace engine {
class ScrollView;
}  // namespace engine

// A full-screen panel with a scrollable grid of seat views, seven to a row: the standing players
// of a table. A tap on a seat opens that player's profile.
class ZQPlayerGridView : public ZQModalView {
public:
    static ZQPlayerGridView* create(const std::string& title, ZQGame* game, const engine::Vector<ZQPlayer*>& players);
    ~ZQPlayerGridView() override;

    engine::ScrollView* getScrollView() const { return scrollView_; }
    const std::vector<ZQPlayerView*>& getSeats() const { return seats_; }

private:
    bool initWithPlayers(const std::string& title, ZQGame* game, const engine::Vector<ZQPlayer*>& players);
    bool buildGrid();

    ZQGame* game_ = nullptr;
    engine::Vector<ZQPlayer*>* players_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    std::vector<ZQPlayerView*> seats_;
};
