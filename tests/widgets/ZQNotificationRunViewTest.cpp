/*
 * Feeds a scrolling ticker with win messages through a fake platform peer and checks what it shows
 * and when it asks for more. The ticker requests its list by itself, scrolls the entries one after
 * another and requests again after the last one. Answers must be set on the peer before the ticker
 * is made, and the peer must be flushed before an answer can be seen. One test needs no ticker at
 * all and checks how a response is turned into lines of text.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQNotificationRunView.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"

#include "engine/base/Ref.h"

#include "support/FakePlatformPeer.h"
#include "support/FrameStepping.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class ZQNotificationRunViewTest : public WidgetsFixture {
protected:
    void TearDown() override {
        // The peer has to be done with its work before the base takes down what that work may
        // touch.
        peer_.waitIdle();
        WidgetsFixture::TearDown();
    }

    int listRequestsSent() const {
        int count = 0;
        for (const std::string& text : peer_.outgoingTexts()) {
            // The quotes are part of the search, so a longer request name that merely contains
            // this one is not counted.
            if (text.find("\"get_congrat_list\"") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    FakePlatformPeer peer_;
};

TEST_F(ZQNotificationRunViewTest, ReadsEntriesOfEveryShapeAndSkipsWhatHasNoText) {
    json response = {{"results",
                      {"plain text", {{"message", "from message"}},
                       {{"username", "an"}, {"money", 1500000}, {"game_name", "Tiến Lên"}},
                       {{"display_name", "binh"}, {"money", "bad"}}, {{"money", 5}}, 42, nullptr}}};
    // Seven entries give four lines. Money that is not a number counts as 0, and without a game
    // name the ending with the dash is left out. An entry with nothing but money, a bare number
    // and null give no line.
    EXPECT_EQ(ZQNotificationRunView::entriesFromResponse(response),
              (std::vector<std::string>{"plain text", "from message", "an thắng 1.500.000 - Tiến Lên", "binh thắng 0"}));
    // A response that is no object, or whose results are no array, gives an empty list and does
    // not throw.
    EXPECT_TRUE(ZQNotificationRunView::entriesFromResponse(json("truncated")).empty());
    EXPECT_TRUE(ZQNotificationRunView::entriesFromResponse(json{{"results", "x"}}).empty());
    // A bare array is read as the list itself, without the "results" wrapper.
    EXPECT_EQ(ZQNotificationRunView::entriesFromResponse(json::array({"a"})), std::vector<std::string>{"a"});
}

TEST_F(ZQNotificationRunViewTest, LoadsItsListScrollsEachEntryAndAsksAgainAfterTheLast) {
    peer_.setAnswer("get_congrat_list",
                    zqhost::PeerAnswer{json{{"results", {"first win", "second win"}}}, json(), {}});
    engine::RefPtr<ZQNotificationRunView> ticker(ZQNotificationRunView::create());
    scene_->addChild(ticker.get());
    peer_.flush();
    peer_.flush();
    // Nothing in the test sends this request; the ticker did so on its own, and just once over
    // both flushes.
    EXPECT_EQ(listRequestsSent(), 1);
    ASSERT_EQ(ticker->getEntries().size(), 2u);
    EXPECT_TRUE(ticker->getIsScrolling());
    EXPECT_EQ(ticker->getLabel()->getString(), "first win");
    // It enters at the right edge (the answer's frame may already have moved it one step).
    EXPECT_GE(ticker->getLabel()->getPositionX(), ZQUtils::getWidth(ticker.get()) - ZQNotificationRunView::kSpeed / 30);
    EXPECT_LE(ticker->getLabel()->getPositionX(), ZQUtils::getWidth(ticker.get()));

    // A text starts at the right edge and is gone when its own end has passed the left edge, so it
    // travels the ticker's width plus its own.
    float travel = ZQUtils::getWidth(ticker.get()) + ZQUtils::getWidth(ticker->getLabel());
    testsupport::advance(travel / ZQNotificationRunView::kSpeed + 0.1);
    EXPECT_EQ(ticker->getLabel()->getString(), "second win");
    // Moving on to the next entry must not ask for the list again.
    EXPECT_EQ(listRequestsSent(), 1);

    // The distance was measured on the first text, so the larger margin leaves room for a second
    // one of another width.
    testsupport::advance(travel / ZQNotificationRunView::kSpeed + 0.5);
    peer_.flush();
    EXPECT_EQ(listRequestsSent(), 2);
    // The new list starts from its first entry again.
    EXPECT_EQ(ticker->getCurrentIndex(), 0u);
}

TEST_F(ZQNotificationRunViewTest, StopsOffScreenAndKeepsItsListWhenTheRequestFails) {
    // Used in turn: the first request gets the list and the second one gets the error.
    peer_.setAnswers("get_congrat_list",
                     {zqhost::PeerAnswer{json{{"results", {"win"}}}, json(), {}},
                      zqhost::PeerAnswer{json(), json{{"message", "err:unknown"}}, {}}});
    engine::RefPtr<ZQNotificationRunView> ticker(ZQNotificationRunView::create());
    scene_->addChild(ticker.get());
    peer_.flush();
    peer_.flush();
    ASSERT_TRUE(ticker->getIsScrolling());

    ticker->removeFromParent();
    EXPECT_FALSE(ticker->getIsScrolling());
    // Asking is allowed while off screen, and this request gets the error.
    ticker->requestList();
    peer_.flush();
    peer_.flush();
    EXPECT_EQ(ticker->getEntries(), std::vector<std::string>{"win"});
    // The failed request must be cleared as well, or the ticker would still count as waiting for
    // an answer.
    EXPECT_TRUE(ticker->getPendingRequestId().isNull());

    scene_->addChild(ticker.get());
    // Scrolling resumes with the old list as soon as the ticker is back on the scene.
    EXPECT_TRUE(ticker->getIsScrolling());
}

}  // namespace
