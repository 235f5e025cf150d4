/*
 * Follows the time bonus from the button that counts down to a claim, through the lobby slot that
 * sends the claim, to the popup that shows the amount. The button tests deliver a record either as
 * a pushed player_time_bonus_change or by writing the player manager's record and calling the
 * change handler, and then move time on by calling updateView themselves. The claim test taps the
 * slot and plays the server by answering the request. The record and the ZQLobbyEntries factories
 * are shared state, and the factories are installed before the slot is created.
 */
#include "ShopFixture.h"

#include "shop/rewards/ZQTimeBonusBtn.h"
#include "shop/rewards/ZQTimeBonusView.h"

#include "kit/YWLabel.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQLobbyTimeBonus.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQTimeBonus.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQProgressHUDView.h"

#include "engine/scene/Director.h"

#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using json = nlohmann::json;

class TimeBonusTest : public ShopTest {
protected:
    // showLobbySlot fills a global with factories, so it goes back to a default-constructed value
    // here; otherwise they would still be installed for later tests in the same process.
    void TearDown() override {
        ZQLobbyEntries::get() = ZQLobbyEntries();
        ShopTest::TearDown();
    }

    ZQTimeBonusBtn* showButton() {
        ZQTimeBonusBtn* button = ZQTimeBonusBtn::create();
        scene->addChild(button);
        return button;
    }

    static ZQTimeBonus* record() { return ZQPlayerManager::getInstance()->getTimeBonus(); }

    // The lobby's free-bonus slot with the shop's button and popup, as the app installs them.
    ZQLobbyTimeBonus* showLobbySlot() {
        ZQLobbyEntries& entries = ZQLobbyEntries::get();
        entries.createTimeBonusButton = []() -> engine::Node* { return ZQTimeBonusBtn::create(); };
        entries.createTimeBonusPopup = [](const engine::Size& size, ZQTimeBonus* bonus) -> ZQModalView* {
            return ZQTimeBonusView::create(size, bonus);
        };
        ZQLobbyTimeBonus* slot = ZQLobbyTimeBonus::create();
        scene->addChild(slot);
        peer.flush();
        return slot;
    }
};

TEST_F(TimeBonusTest, CountdownTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions are dropped, not rounded (59.97 stays at 59), and hours run on past 24 and past
    // two digits. 3725.4 is 3600 + 120 + 5 seconds, hence 01:02:05. Hour counts beyond the
    // greatest 64-bit integer stop at that integer with 59:59, and infinity reads the same.
    const Case cases[] = {
        {3725.4, "(01:02:05)"}, {59.97, "(00:00:59)"}, {0.04, "(00:00:00)"},
        {360000, "(100:00:00)"}, {3599999, "(999:59:59)"},
        {3.6e18, "(1000000000000000:00:00)"},
        {1e30, "(9223372036854775807:59:59)"},
        {std::numeric_limits<double>::infinity(), "(9223372036854775807:59:59)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZQTimeBonusBtn::countdownText(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeBonusTest, SecondsPastEveryHourCountShowTheGreatestCountdown) {
    ZQTimeBonusBtn* button = showButton();
    for (double seconds : {1e30, 1e39}) {  // the second is an infinity once a float
        push("player_time_bonus_change", {{"time_left", seconds}, {"bonus", 1500}});
        EXPECT_EQ(button->getCountdownLabel()->getString(), "(9223372036854775807:59:59)") << seconds;
        // Taking one tick from a number this large changes nothing in floating point, so the text
        // has to stay at its greatest value after a tick too.
        button->updateView(ZQTimeBonusBtn::kTickSeconds);
        EXPECT_EQ(button->getCountdownLabel()->getString(), "(9223372036854775807:59:59)") << seconds;
    }
}

TEST_F(TimeBonusTest, TheButtonCountsDownToTheClaimAndStartsAgainFromEachRecord) {
    ZQTimeBonusBtn* button = showButton();
    EXPECT_TRUE(button->getClaimGroup()->isVisible()) << "an all-zero record can be claimed";
    EXPECT_FALSE(button->getCountdownGroup()->isVisible());

    push("player_time_bonus_change", {{"time_left", 3725.4}, {"bonus", 1500}});
    EXPECT_TRUE(button->getCountdownGroup()->isVisible());
    EXPECT_EQ(button->getCountdownLabel()->getString(), "(01:02:05)");

    // 0.04 is less than one tick but still above zero: the text already reads all zeros while the
    // claim stays hidden, so the switch depends on the seconds and not on the text.
    record()->timeLeft = 0.04f;
    button->playerManagerTimeBonusDidChange(record());
    EXPECT_EQ(button->getCountdownLabel()->getString(), "(00:00:00)");
    EXPECT_FALSE(button->getClaimGroup()->isVisible());
    // One tick of 0.05 takes 0.04 to about -0.01, which crosses zero and brings up the claim.
    button->updateView(ZQTimeBonusBtn::kTickSeconds);
    EXPECT_TRUE(button->getClaimGroup()->isVisible());
    EXPECT_LE(record()->timeLeft, 0);
    // The second tick leads to about -0.06, which a count held at zero could never reach.
    button->updateView(ZQTimeBonusBtn::kTickSeconds);
    EXPECT_LT(record()->timeLeft, -0.05f) << "the seconds keep falling until the next record";
}

TEST_F(TimeBonusTest, ALongCountdownDoesNotDrift) {
    ZQTimeBonusBtn* button = showButton();
    record()->timeLeft = 7200;
    button->playerManagerTimeBonusDidChange(record());
    // Two hours of 0.05 s ticks, less one second.
    for (int tick = 0; tick < 144000 - 20; ++tick) button->updateView(ZQTimeBonusBtn::kTickSeconds);
    // 143980 ticks of 0.05 make 7199 seconds, so 1 of the 7200 is left. 0.05 has no exact binary
    // form, and the error of that many subtractions may add up to 0.01 at most.
    EXPECT_NEAR(record()->timeLeft, 1.0, 0.01);
    // A value just under 1 loses its fraction in the text, hence zero and not one second.
    EXPECT_EQ(button->getCountdownLabel()->getString(), "(00:00:00)");
}

TEST_F(TimeBonusTest, AClaimShowsThePopupWithItsAmountAndARefusedOneShowsNone) {
    ZQLobbyTimeBonus* slot = showLobbySlot();
    ASSERT_NE(slot, nullptr);
    tapNode(slot->getButton());
    ASSERT_EQ(sent("claim_time_bonus").size(), 1u);
    EXPECT_TRUE(ZQProgressHUDView::isShown());
    tapNode(slot->getButton());
    EXPECT_EQ(sent("claim_time_bonus").size(), 1u) << "one claim at a time";

    // An error in place of a response refuses the claim. It also ends the wait, so the slot can
    // send again below.
    answerLast("claim_time_bonus", json(), {{"message", "err:not_ready"}});
    EXPECT_FALSE(ZQProgressHUDView::isShown());
    EXPECT_EQ(shownErrors, std::vector<std::string>{"err:not_ready"});
    EXPECT_EQ(slot->getPopup(), nullptr) << "nothing was received";
    // The ad request belongs to a received bonus: none after the refusal, exactly one after the
    // accepted claim.
    EXPECT_TRUE(peer.getOutgoing("requestShowAds").empty());

    tapNode(slot->getButton());
    answerLast("claim_time_bonus", {{"time_left", 3600}, {"bonus", 1500}});
    auto* popup = dynamic_cast<ZQTimeBonusView*>(slot->getPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getAmountLabel()->getString(), "1,5K");
    EXPECT_EQ(peer.getOutgoing("requestShowAds").size(), 1u);
    EXPECT_EQ(shownPanel<ZQTimeBonusView>(), popup);

    bool refreshed = false;
    slot->setPopupClosedHandler([&refreshed] { refreshed = true; });
    tapNode(popup->getBody());
    EXPECT_EQ(shownPanel<ZQTimeBonusView>(), popup) << "a tap on the body keeps it";
    // This point near the screen's corner lies outside the body, so unlike the tap before it this
    // one dismisses the popup.
    testsupport::tapAtScreenPoint(engine::Vec2(20, 20));
    peer.flush();
    EXPECT_EQ(shownPanel<ZQTimeBonusView>(), nullptr);
    EXPECT_TRUE(refreshed);
    EXPECT_EQ(slot->getPopup(), nullptr);
}

TEST_F(TimeBonusTest, ThePopupShowsTheBonusInShortForm) {
    struct Case {
        int64_t bonus;
        const char* text;
    };
    // The comma is the decimal mark, a zero decimal is left out, and amounts under a thousand stay
    // whole. The record is written before each create because the popup takes its amount from it.
    for (const Case& c : {Case{1500, "1,5K"}, Case{2000, "2K"}, Case{500, "500"}}) {
        record()->bonus = c.bonus;
        ZQTimeBonusView* popup = ZQTimeBonusView::create(engine::Director::getInstance()->getVisibleSize(), record());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getAmountLabel()->getString(), c.text);
    }
    // Without a record there is no popup at all, so a caller has to be ready for null.
    EXPECT_EQ(ZQTimeBonusView::create(engine::Director::getInstance()->getVisibleSize(), nullptr), nullptr);
}

}  // namespace
