#pragma once

#include "model/ZQPlayerManagerObserver.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Ref.h"

class YWLabel;
class ZQGame;
class ZQRankedPlayersView;

// "TOP THẮNG LỚN": the day's biggest wins of the Tài Xỉu game, on the ranked players table. It opens
// on the Tài Xỉu layer itself, so it goes with that layer.
class ZQTaixiuLeaderboardView : public ZQModalView, public ZQPlayerManagerObserver {
public:
    static ZQTaixiuLeaderboardView* displayView(engine::Node* node, const engine::Size& size, ZQGame* game);
    static ZQTaixiuLeaderboardView* create(const engine::Size& size, ZQGame* game);
    bool init(const engine::Size& size, ZQGame* game);

    bool closePressed() override;
    virtual ZQGame* getGame() const { return game_.get(); }
    // Retained until replaced or the view goes.
    virtual void setGame(ZQGame* game) { game_ = game; }

    void onEnter() override;
    void onExit() override;

    YWLabel* getTitleLbl() const { return titleLbl_; }
    ZQRankedPlayersView* getRankedPlayersView() const { return rankedPlayersView_; }

private:
    engine::RefPtr<ZQGame> game_;
    YWLabel* titleLbl_ = nullptr;
    ZQRankedPlayersView* rankedPlayersView_ = nullptr;
};
