/*
 * Covers the inbox panel: loading messages page by page, marking them read on opening, and closing
 * by a tap beside the list. `open()` puts a panel in the scene, which sends both the first page
 * request and the mark-read request. Tests answer with `answerPage` and scroll with `pullPastEnd`,
 * and `offsetsAsked` shows which pages were requested. A page advances the offset only when it
 * succeeds, and paging stops once the shown rows reach the total.
 */
#include "SocialFixture.h"

#include "social/ZQInboxMessageCell.h"
#include "social/inbox/ZQPartialMessageView.h"

#include "kit/YWLabel.h"
#include "model/ZQPlayerManager.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Builds `count` messages numbered from `from`, so each page has titles of its own. A count of
// zero gives an empty array.
json messages(int from, int count) {
    json page = json::array();
    for (int i = from; i < from + count; ++i) {
        page.push_back({{"message_type", "text"}, {"created_at", "2023-11-14T22:08:20Z"},
                        {"data", {{"title", "Thư " + std::to_string(i)}, {"description", "Nội dung"}}}});
    }
    return page;
}

class InboxViewTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        signIn(1001, "lan_nguyen");
    }
    ZQPartialMessageView* open() {
        panel_ = ZQPartialMessageView::create(scene->getContentSize());
        scene->addChild(panel_);
        testsupport::nextFrame();
        return panel_;
    }
    ZQRefreshableList* list() const { return panel_->getList(); }
    void answerPage(int from, int count, int total, bool further) {
        answerLast("get_inbox_messages", {{"results", messages(from, count)}, {"total", total}});
        // The first page belongs to the refresh, which needs time to end before its rows show. A
        // further page is added at once, so no time is advanced for it.
        if (!further) testsupport::advance(1.5);
    }
    void pullPastEnd() {
        engine::TableView* table = list()->getTableView();
        // Puts the scroll position at the bottom inset, beyond the last row; the frame after it
        // lets the list notice and ask for more.
        table->setContentOffset(engine::Vec2(0, table->getContentInsets().bottom));
        testsupport::nextFrame();
    }
    // The offsets asked since the request that number `from` of the run.
    std::vector<int> offsetsAsked(std::size_t from = 0) const {
        std::vector<int> offsets;
        const std::vector<json> all = sent("get_inbox_messages");
        // A request without an offset shows up as -1, which matches no expected value.
        for (std::size_t i = from; i < all.size(); ++i) offsets.push_back(all[i].value("offset", -1));
        return offsets;
    }

    ZQPartialMessageView* panel_ = nullptr;
};

TEST_F(InboxViewTest, PagesOfAHundredAreAskedWhileFewerThanTheTotalAreShown) {
    const struct {
        int total;
        std::vector<int> offsets;
    } cases[] = {
        {0, {0}},
        {100, {0}},
        {250, {0, 100, 200}},
    };
    // With a total of 250 the loop runs for 100 and 200: the pages hold 100, 100 and 50 messages
    // and the offsets are 0, 100 and 200. With 0 or 100 it doesn't run at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // The record of sent requests grows over all cases, so each case looks just at those after
        // this count.
        const std::size_t before = sent("get_inbox_messages").size();
        open();
        answerPage(0, std::min(c.total, 100), c.total, false);
        for (int shown = 100; shown < c.total; shown += 100) {
            pullPastEnd();
            answerPage(shown, std::min(c.total - shown, 100), c.total, true);
        }
        // One more pull when everything is shown. It must add no offset to the list.
        pullPastEnd();
        EXPECT_EQ(offsetsAsked(before), c.offsets);
        EXPECT_EQ(static_cast<int>(list()->getShownRows().size()), c.total);
        EXPECT_FALSE(list()->getRefreshControl()->getShouldRunInfiniteLoading());
        // A total of zero still has one table row, the empty message, though no message is shown.
        EXPECT_EQ(list()->getTableView()->getNumberOfCells(), std::max(c.total, 1));
        panel_->removeFromParent();
    }
}

TEST_F(InboxViewTest, AFailedFurtherPageKeepsTheRowsAndTheNextPullAsksTheSameOffset) {
    open();
    answerPage(0, 100, 150, false);
    pullPastEnd();
    answerLast("get_inbox_messages", nullptr, {{"message", "err:unknown"}});
    EXPECT_EQ(list()->getShownRows().size(), 100u);
    // The failed page added no rows, so the next offset is again 100, the number of rows shown.
    pullPastEnd();
    EXPECT_EQ(offsetsAsked(), (std::vector<int>{0, 100, 100}));
    EXPECT_EQ(errors, (std::vector<std::string>{"err:unknown"}));
}

TEST_F(InboxViewTest, OpeningMarksEverythingReadAndTheCounterDropsOnlyOnSuccess) {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->setNumberOfInboxMessages(4);
    open();
    ASSERT_EQ(peer.getSentRequests("mark_read_inbox_messages").size(), 1u);
    EXPECT_EQ(list()->getTableView()->getNumberOfCells(), 1) << "the empty row under the spinner";
    answerLast("get_inbox_messages", nullptr, {{"message", "err:unknown"}});
    answerLast("mark_read_inbox_messages", nullptr, {{"message", "err:unknown"}});
    // Opening alone does not touch the counter: after the refused request it still has its 4.
    EXPECT_EQ(players->getNumberOfInboxMessages(), 4);

    panel_->removeFromParent();
    open();
    answerLast("mark_read_inbox_messages", json::object());
    EXPECT_EQ(players->getNumberOfInboxMessages(), 0);
    // The platform's badge is cleared together with the counter; the number travels as the quoted
    // string "0".
    EXPECT_EQ(peer.lastOutgoing("setBadgeNumber").dump().find("\"0\"") != std::string::npos, true);
}

TEST_F(InboxViewTest, TheAndroidHintAndTapsBesideTheListClose) {
    open();
    EXPECT_EQ(panel_->getHintLabel(), nullptr);
    // The list lies above the tap catcher and keeps its touches, while a tap on the catcher closes
    // the panel.
    tapNode(list());
    EXPECT_EQ(panel_->getParent(), scene) << "a tap on the list keeps the panel";
    tapNode(panel_->getTapCatcher());
    EXPECT_EQ(panel_->getParent(), nullptr);

    // The device type is set before the second panel is created. The first one, opened without it,
    // had no hint label.
    ZQPlayerManager::getInstance()->setDeviceType(engine::Value("android"));
    open();
    ASSERT_NE(panel_->getHintLabel(), nullptr);
    EXPECT_EQ(panel_->getHintLabel()->getString(), ZQPartialMessageView::kAndroidHint);
}

}  // namespace
