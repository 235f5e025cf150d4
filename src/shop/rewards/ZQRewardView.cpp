/*
 * Stacks a prize band from top to bottom: rank, picture, prize and caption, each centred on the
 * view. init takes its values from the reward once and also keeps a hold on it. A later setReward
 * replaces the held object but leaves the labels and picture as they were, so showing another band
 * takes a new view.
 */
#include "shop/rewards/ZQRewardView.h"

#include "shop/ZQShopViews.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQReward.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <string>

using engine::Size;

ZQRewardView* ZQRewardView::create(const Size& size, ZQReward* reward) {
    return engine::createInitialised<ZQRewardView>(size, reward);
}

// Equal ends give a single number: 2 and 2 read "HẠNG 2", while 2 and 3 read "HẠNG 2-3".
std::string ZQRewardView::rankText(int32_t fromRank, int32_t toRank) {
    if (fromRank == toRank) return "HẠNG " + std::to_string(fromRank);
    return "HẠNG " + std::to_string(fromRank) + "-" + std::to_string(toRank);
}

bool ZQRewardView::init(const Size& size, ZQReward* reward) {
    // A null reward fails the init here, before its getters are used below.
    if (!YWNode::init() || !reward) return false;
    setContentSize(size);
    setReward(reward);
    const engine::Color4B prizeColor(253, 115, 60, 255);
    const float side = ZQViewUtils::sizeForXSize(115);
    rankLabel_ = ZQShopViews::createLabel(rankText(reward->getFromRank(), reward->getToRank()),
                                          ZQShopViews::kBoldCondFont, 42);
    picture_ = ZQWidgetPictures::spriteOf("icon/rank_blank_icon.png", Size(side, side));
    prizeLabel_ = ZQShopViews::createLabel(ZQUtils::formatMoney(reward->getPrize()), ZQShopViews::kCondFont, 26,
                                           prizeColor);
    YWLabel* caption = ZQShopViews::createLabel("tiền thưởng", ZQShopViews::kCondFont, 26, prizeColor);
    if (!rankLabel_ || !picture_ || !prizeLabel_ || !caption) return false;
    picture_->setImageUrl(reward->getAvatarUrl());
    // A band's rank never reaches into the next band's.
    ZQShopViews::shrinkToWidth(rankLabel_, size.width - ZQViewUtils::sizeForXSize(10));
    // The rank has already been shrunk at this point, so the loop centres and stacks it by its
    // final size. above is null for the first node, which goes to the top edge; each later node
    // goes directly under the one before it.
    engine::Node* above = nullptr;
    for (engine::Node* node : {static_cast<engine::Node*>(rankLabel_), static_cast<engine::Node*>(picture_),
                               static_cast<engine::Node*>(prizeLabel_), static_cast<engine::Node*>(caption)}) {
        ZQUtils::setHCenter(this, node);
        if (above) {
            ZQUtils::setNodeUnderNode(above, node, 0);
        } else {
            ZQUtils::setPaddingTop(this, node, 0);
        }
        addChild(node);
        above = node;
    }
    return true;
}

// reward_ is a RefPtr and gives up its hold on the band by itself.
ZQRewardView::~ZQRewardView() = default;
