/*
 * Checks the panel of weekly rewards for one game. Showing it sends get_weekly_reward_list with
 * the game's code and currency; the player manager passes the answer on together with the game it
 * names, and the panel takes it if that is its own game. One answer holds the bands of both tabs,
 * so switching tabs swaps the views without a new request. The tests send answers through the peer
 * or call the panel's callback directly.
 */
#include "ShopFixture.h"

#include "shop/rewards/ZQRewardView.h"
#include "shop/rewards/ZQRewardsView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQTotalRewards.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

#include "support/ScreenBoxes.h"

#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

// A band covers the ranks from first to last. With equal ends it reads "HẠNG 1", otherwise it
// shows both, as in "HẠNG 2-3".
json band(int from, int to, int64_t prize) {
    return {{"from_rank", from}, {"to_rank", to}, {"prize", prize}, {"image_url", "http://pics/prize.png"}};
}

class RewardsTest : public ShopTest {
protected:
    ZQRewardsView* open(ZQGame* game) {
        ZQRewardsView* view = ZQRewardsView::create(engine::Director::getInstance()->getVisibleSize(), game);
        view->display();
        peer.flush();
        return view;
    }

    ZQGame* game(const std::string& currency = "money") {
        // A game is found by code and currency together, so "tienlen" for "money" and for
        // "test_money" count as different games to the panel.
        return ZQGameManager::getInstance()->getGame("tienlen", currency);
    }

    static std::vector<std::string> rankTexts(ZQRewardsView* view) {
        std::vector<std::string> texts;
        // Keeps the order of the panel's views, so one comparison checks number, order and wording
        // of the bands.
        for (ZQRewardView* band : view->getRewardViews()) texts.push_back(band->getRankLabel()->getString());
        return texts;
    }
};

TEST_F(RewardsTest, TheListIsAskedForOnShowingAndEachTabShowsItsBands) {
    ZQGame* tienlen = game();
    ASSERT_NE(tienlen, nullptr);
    ZQRewardsView* view = open(tienlen);
    ASSERT_EQ(sent("get_weekly_reward_list").size(), 1u);
    EXPECT_EQ(lastParams("get_weekly_reward_list"), (json{{"game_code", "tienlen"}, {"currency_type", "money"}}));
    EXPECT_TRUE(view->getRewardViews().empty());

    tapNode(view->getBiggestWinBtn());
    EXPECT_EQ(view->getSelectedTab(), 1) << "switching before a list changes only the texts";
    // Back to the first tab before the answer, since the bands expected below belong to total_gain
    // and the biggest_win list is empty.
    tapNode(view->getTotalGainBtn());
    answerLast("get_weekly_reward_list", {{"game_code", "tienlen"},
                                          {"currency_type", "money"},
                                          {"total_gain", {band(1, 1, 5000000), band(2, 3, 2000000), band(4, 10, 500000)}},
                                          {"biggest_win", json::array()}});
    EXPECT_EQ(rankTexts(view), (std::vector<std::string>{"HẠNG 1", "HẠNG 2-3", "HẠNG 4-10"}));
    EXPECT_EQ(view->getRewardViews()[0]->getPrizeLabel()->getString(), "5.000.000");
    EXPECT_EQ(view->getRewardViews()[0]->getPicture()->getImageUrl(), "http://pics/prize.png");
    // The first band starts at 55 and the next stands 205 further on, both in design units.
    EXPECT_FLOAT_EQ(view->getRewardViews()[1]->getPositionX(), ZQViewUtils::sizeForXSize(55 + 205));
    EXPECT_NE(view->getTitleLabel()->getString().find("PHẦN THƯỞNG TOP TUẦN"), std::string::npos);

    tapNode(view->getBiggestWinBtn());
    EXPECT_TRUE(view->getRewardViews().empty());
    // Without bands the strip shrinks to its starting margin of 55, so the width of the other
    // tab's three bands is not left behind.
    EXPECT_FLOAT_EQ(view->getPrizeStrip()->getContentSize().width, ZQViewUtils::sizeForXSize(55));
    EXPECT_NE(view->getTitleLabel()->getString().find("BIG WIN"), std::string::npos);
    EXPECT_EQ(sent("get_weekly_reward_list").size(), 1u) << "both tabs came in the one answer";

    view->closePressed();
    peer.flush();
    // The same game again, so an answer kept from the first showing would have been enough to skip
    // this request.
    open(tienlen);
    EXPECT_EQ(sent("get_weekly_reward_list").size(), 2u) << "every showing asks again";
}

TEST_F(RewardsTest, AListForAnotherGameOrCurrencyOrNoGameIsIgnored) {
    ZQRewardsView* view = open(game("money"));
    // Holds the rewards for the whole test, as they are passed to the panel several times.
    engine::RefPtr<ZQTotalRewards> held(ZQTotalRewards::create());
    ZQTotalRewards* rewards = held.get();
    rewards->updateData({{"total_gain", {band(1, 1, 100)}}});
    view->playerManagerRewardListDidChange(game("test_money"), rewards);
    view->playerManagerRewardListDidChange(ZQGameManager::getInstance()->getGame("maubinh", "money"), rewards);
    view->playerManagerRewardListDidChange(nullptr, rewards);
    // Checked besides the views: a list for another game must not be stored either, or a tab
    // switch could bring it up.
    EXPECT_EQ(view->getTotalRewards(), nullptr);
    EXPECT_TRUE(view->getRewardViews().empty());
    // Through the manager: an answer naming no known game reaches the panel with none.
    answerLast("get_weekly_reward_list", {{"game_code", "nope"}, {"total_gain", {band(1, 1, 100)}}});
    EXPECT_TRUE(view->getRewardViews().empty());
    // The same rewards with the right game are shown, which proves that the calls above were
    // ignored because of the game and not the data.
    view->playerManagerRewardListDidChange(game("money"), rewards);
    EXPECT_EQ(rankTexts(view), std::vector<std::string>{"HẠNG 1"});
}

// The titles stay on the panel and clear of its close button, and neighbouring bands' ranks apart, on
// both phone sizes.
TEST_F(RewardsTest, TheTextsStayOnThePanelAndTheBandsApartAtBothPhoneSizes) {
    using testsupport::NodeBox;
    for (const engine::Size& screen : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.width)));
        engine::Director* director = engine::Director::getInstance();
        // Each size gets a new view and scene. The fixture's scene member still points to the
        // earlier scene, so shownPanel() is of no use here and the panel is taken from open().
        director->reset();
        director->setOpenGLView(engine::GLView::createWithRect("rewards", engine::Rect(0, 0, screen.width, screen.height)));
        // Has to come before open(), because the panel is laid out for the size set here.
        ZQViewUtils::setScreenSize(director->getVisibleSize());
        director->runWithScene(engine::Scene::create());
        peer.flush();
        ZQGame* xocdia = ZQGameManager::getInstance()->getGame("xocdia", "money");
        ZQRewardsView* view = open(xocdia);
        answerLast("get_weekly_reward_list", {{"game_code", "xocdia"},
                                              {"currency_type", "money"},
                                              {"total_gain", {band(1, 1, 5000000), band(2, 3, 2000000), band(40, 100, 500000)}}});
        ASSERT_EQ(view->getRewardViews().size(), 3u);
        // The check below measures from 0 to a given size, so the texts are moved into the panel's
        // coordinates first: a text at 300 on a panel starting at 250 becomes 50.
        const NodeBox panel = NodeBox::of(view->getContentNode());
        const engine::Size panelSize(panel.right - panel.left, panel.top - panel.bottom);
        std::vector<NodeBox> texts = {NodeBox::of(view->getTitleLabel(), "title"),
                                      NodeBox::of(view->getSubtitleLabel(), "subtitle")};
        for (NodeBox& text : texts) {
            text.left -= panel.left, text.right -= panel.left, text.bottom -= panel.bottom, text.top -= panel.bottom;
        }
        testsupport::expectApartAndOnScreen(texts, panelSize);
        // Compared in screen coordinates, so the label boxes are taken afresh instead of using the
        // shifted ones.
        const NodeBox close = NodeBox::of(view->getCloseBtn());
        EXPECT_FALSE(close.overlaps(NodeBox::of(view->getTitleLabel())));
        EXPECT_FALSE(close.overlaps(NodeBox::of(view->getSubtitleLabel())));
        std::vector<NodeBox> ranks;
        for (ZQRewardView* band : view->getRewardViews()) ranks.push_back(NodeBox::of(band->getRankLabel(), band->getRankLabel()->getString()));
        // The ranks were not shifted and are measured against the whole screen.
        testsupport::expectApartAndOnScreen(ranks, screen);
        // Closed before the next round resets the director.
        view->closePressed();
        peer.flush();
    }
}

}  // namespace
