#pragma once

#include "model/ZQGame.h"
#include "model/ZQPlayerManagerObserver.h"
#include "model/ZQTotalRewards.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class ScrollView;
class Touch;
}  // namespace engine

class YWLabel;
class ZQRewardView;

// The weekly prizes of one game's two leaderboards, total winnings ("TOP tiền thắng") and biggest
// win ("TOP Big Win"), side by side in a horizontal strip. The list is asked for each time the panel
// comes on screen; one that arrives for another game (code and currency) is ignored.
class ZQRewardsView : public ZQModalView, public ZQPlayerManagerObserver {
public:
    static constexpr const char* kTabFile = "icon/pink_round_border_btn_176.png";
    static constexpr const char* kSelectedTabFile = "icon/selected_pink_round_border_btn_176.png";

    static ZQRewardsView* create(const engine::Size& size, ZQGame* game);
    bool init(const engine::Size& size, ZQGame* game);
    using ZQModalView::init;
    ~ZQRewardsView() override;

    ZQGame* getGame() const { return game_.get(); }
    // Holds the new object and drops the old one.
    void setGame(ZQGame* game) { game_ = game; }
    ZQTotalRewards* getTotalRewards() const { return totalRewards_.get(); }
    // Holds the new object and drops the old one.
    void setTotalRewards(ZQTotalRewards* totalRewards) { totalRewards_ = totalRewards; }

    bool totalGainPressed(engine::Touch* touch, engine::Event* event);
    bool biggestWinPressed(engine::Touch* touch, engine::Event* event);
    std::string titleFromState() const;
    std::string subtitleFromState() const;
    static std::string tipFromState();
    void reloadData();

    void onEnter() override;
    void onExit() override;
    void playerManagerRewardListDidChange(ZQGame* game, ZQTotalRewards* totalRewards) override;

    int getSelectedTab() const { return selectedTab_; }
    YWLabel* getTitleLabel() const { return titleLabel_; }
    YWLabel* getSubtitleLabel() const { return subtitleLabel_; }
    ZQBtn* getTotalGainBtn() const { return totalGainBtn_; }
    ZQBtn* getBiggestWinBtn() const { return biggestWinBtn_; }
    engine::ScrollView* getPrizeStrip() const { return prizeStrip_; }
    const std::vector<ZQRewardView*>& getRewardViews() const { return rewardViews_; }

private:
    void selectTab(int tab);
    void placeTexts();
    void clearRewardViews();

    engine::RefPtr<ZQGame> game_;
    engine::RefPtr<ZQTotalRewards> totalRewards_;
    int selectedTab_ = 0;
    YWLabel* titleLabel_ = nullptr;
    YWLabel* subtitleLabel_ = nullptr;
    ZQBtn* totalGainBtn_ = nullptr;
    ZQBtn* biggestWinBtn_ = nullptr;
    engine::ScrollView* prizeStrip_ = nullptr;
    std::vector<ZQRewardView*> rewardViews_;  // retained
};
