#pragma once

#include "kit/YWNode.h"
#include "model/ZQReward.h"

#include "engine/base/Ref.h"

class YWLabel;
class YWSprite;

// One weekly prize band: its rank or rank range, its picture and its prize.
class ZQRewardView : public YWNode {
public:
    static ZQRewardView* create(const engine::Size& size, ZQReward* reward);
    bool init(const engine::Size& size, ZQReward* reward);
    using YWNode::init;
    ~ZQRewardView() override;

    ZQReward* getReward() const { return reward_.get(); }
    // Holds the new band and drops the old one.
    void setReward(ZQReward* reward) { reward_ = reward; }
    // "HẠNG 1" for a band of one rank, "HẠNG 4-10" for a range.
    static std::string rankText(int32_t fromRank, int32_t toRank);

    YWLabel* getRankLabel() const { return rankLabel_; }
    YWSprite* getPicture() const { return picture_; }
    YWLabel* getPrizeLabel() const { return prizeLabel_; }

private:
    engine::RefPtr<ZQReward> reward_;
    YWLabel* rankLabel_ = nullptr;
    YWSprite* picture_ = nullptr;
    YWLabel* prizeLabel_ = nullptr;
};
