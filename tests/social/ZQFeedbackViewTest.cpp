/*
 * Exercises the feedback panel, where a player picks hearts and one of the prepared texts and
 * sends both with the app version. The fixture loads the texts from the asset folder and opens a
 * fresh panel, and the helpers tap rows and read heart pictures. Sending stays disabled until a
 * heart and a row have both been tapped. A refused send leaves the panel open for another try,
 * while a success closes it and records the version on the signed-in player.
 */
#include "SocialFixture.h"

#include "social/ZQFeedbackCell.h"
#include "social/ZQFeedbackView.h"

#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQPlistData.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TableView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using nlohmann::json;

class FeedbackTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        me = signIn(1, "lan");
        peer.flush();  // the platform's own answers (its version among them) first
        // Set after the flush, because the platform's own version answer would otherwise arrive
        // later and replace 2.4.0.
        ZQPlayerManager::getInstance()->setAppVersion(engine::Value("2.4.0"));
        providePictures({"icon/heart_feedback_icon.png", "icon/selected_heart_feedback_icon.png",
                         "icon/dark_blue_btn.png", "icon/blue_btn.png"});
        engine::FileUtils::getInstance()->addSearchPath(std::string(ZQ_SOURCE_DIR) + "/assets");
        // Drops any instance made before the search path was added, so the next `getInstance()`
        // reads the texts from the assets.
        ZQPlistData::destroyInstance();
        texts = ZQPlistData::getInstance()->getFeedbackTexts();
        // The tests choose rows 0 to 2 and compare with `texts[2]`, so fewer than three texts
        // would index past the end.
        ASSERT_GE(texts.size(), 3u);
        view = ZQFeedbackView::create(engine::Size(1136, 640));
        ASSERT_NE(view, nullptr);
        view->display();
        testsupport::nextFrame();
    }
    // Finds a row among the cells in use. A row that the table has not laid out gives null.
    ZQFeedbackCell* row(std::size_t index) {
        for (engine::TableViewCell* cell : view->getTableView()->getCellsInUse()) {
            if (cell->getIdx() == static_cast<ssize_t>(index)) return static_cast<ZQFeedbackCell*>(cell);
        }
        return nullptr;
    }
    // Opens the list and taps a row. The drop-down must be closed beforehand: tapping its row
    // while it is open closes it, and the assertion fails.
    void chooseRow(std::size_t index) {
        tapNode(view->getDropDownRow());
        ASSERT_TRUE(view->getDropDownLayer()->isVisible());
        tapNode(row(index));
    }
    std::vector<std::string> heartPictures() {
        std::vector<std::string> pictures;
        for (ZQBtn* heart : view->getHearts()) pictures.push_back(pictureOf(heart->getBackground()));
        return pictures;
    }

    void TearDown() override {
        // The instance is shared by the whole process, so it is dropped here and the next test
        // loads its own.
        ZQPlistData::destroyInstance();
        SocialFixture::TearDown();
    }

    ZQPlayer* me = nullptr;
    ZQFeedbackView* view = nullptr;
    std::vector<std::string> texts;
};

TEST_F(FeedbackTest, TheFirstTextIsChosenButSendingWaitsForAHeartAndARow) {
    EXPECT_EQ(view->getChosenLbl()->getString(), texts[0]);
    tapNode(view->getDropDownRow());
    ASSERT_NE(row(0), nullptr);
    EXPECT_TRUE(row(0)->getHighlight()->isVisible());
    EXPECT_FALSE(row(1)->getHighlight()->isVisible());
    tapNode(view->getDropDownRow());
    EXPECT_FALSE(view->getDropDownLayer()->isVisible());

    // Two sends are tried, one with nothing chosen and one with a heart but no row. Neither
    // reaches the server, although the first text is already shown and highlighted.
    tapNode(view->getSendBtn());
    tapNode(view->getHearts()[2]);
    tapNode(view->getSendBtn());
    EXPECT_FALSE(view->getSendEnabled());
    EXPECT_TRUE(sent("send_feedback").empty());
    EXPECT_EQ(pictureOf(view->getSendBtn()->getBackground()), "icon/dark_blue_btn.png");

    // Tapping the row that was highlighted from the start counts as a choice, and it completes the
    // pair with the heart tapped above.
    chooseRow(0);
    EXPECT_FALSE(view->getDropDownLayer()->isVisible());
    EXPECT_TRUE(view->getSendEnabled());
    EXPECT_EQ(pictureOf(view->getSendBtn()->getBackground()), "icon/blue_btn.png");
}

TEST_F(FeedbackTest, HeartsFillUpToTheOneTappedAndTheValuesAtTheTapAreSent) {
    // The fifth heart, then the third: the rating is the index plus one, so it falls from 5 to 3
    // and the last two hearts go dark again.
    tapNode(view->getHearts()[4]);
    tapNode(view->getHearts()[2]);
    EXPECT_EQ(view->getRating(), 3);
    const std::string on = "icon/selected_heart_feedback_icon.png";
    const std::string off = "icon/heart_feedback_icon.png";
    EXPECT_EQ(heartPictures(), (std::vector<std::string>{on, on, on, off, off}));
    // Row 2 replaces row 1, and the tap on `getHearts()[3]` raises the rating to 4. The request
    // must carry these latest values and not the earlier ones.
    chooseRow(1);
    chooseRow(2);
    tapNode(view->getHearts()[3]);
    EXPECT_EQ(view->getChosenLbl()->getString(), texts[2]);

    tapNode(view->getSendBtn());
    ASSERT_EQ(sent("send_feedback").size(), 1u);
    const json params = sent("send_feedback").back();
    EXPECT_EQ(params.value("star", 0), 4);
    EXPECT_EQ(params.value("feedback", ""), texts[2]);
    EXPECT_EQ(params.value("version", ""), "2.4.0");
    // The request is still unanswered, so the button keeps its loading state.
    EXPECT_TRUE(view->getSendBtn()->getIsLoading());
}

TEST_F(FeedbackTest, ARefusedSendKeepsThePanelAndASuccessThanksAndCloses) {
    // A successful send takes the panel off its parent. This reference keeps it alive so that
    // `getParent()` can still be read afterwards.
    engine::RefPtr<ZQFeedbackView> held(view);
    tapNode(view->getHearts()[4]);
    chooseRow(1);
    tapNode(view->getSendBtn());
    answerLast("send_feedback", nullptr, {{"message", "err:feedback_closed"}});
    EXPECT_EQ(errors, (std::vector<std::string>{"err:feedback_closed"}));
    EXPECT_FALSE(view->getSendBtn()->getIsLoading());
    EXPECT_NE(view->getParent(), nullptr);
    EXPECT_TRUE(me->getLastFeedbackVersion().asString().empty());

    // The refused send left the heart and the row chosen, so a second tap sends again without
    // another choice.
    tapNode(view->getSendBtn());
    EXPECT_EQ(sent("send_feedback").size(), 2u);
    answerLast("send_feedback", {{"ok", true}});
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(me->getLastFeedbackVersion().asString(), "2.4.0");
    testsupport::nextFrame();
    EXPECT_NE(testsupport::findContainingText(scene, "CẢM ƠN BẠN VÌ ĐÃ GỬI GÓP Ý"), nullptr);
}

TEST_F(FeedbackTest, ATapOnTheOpenLayerOutsideTheListClosesIt) {
    tapNode(view->getDropDownRow());
    ASSERT_TRUE(view->getDropDownLayer()->isVisible());
    // The point lies in a corner of the screen, outside the list. The layer closes and the chosen
    // text stays as it was.
    testsupport::tap(40, 40);
    testsupport::nextFrame();
    EXPECT_FALSE(view->getDropDownLayer()->isVisible());
    EXPECT_EQ(view->getChosenLbl()->getString(), texts[0]);
}

}  // namespace
