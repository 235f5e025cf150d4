/*
 * Drives the Tài Xỉu overlay with taps, pushed rounds and stepped frames, then reads its labels,
 * sprites and outgoing requests. A push updates the game model, which reports to one delegate: the
 * overlay that currently follows the rounds. Stakes take the other way, from the chip and keypad
 * buttons through a ZQTaixiuBetComposer to a "taixiu_add_bet" request. Most tests start with
 * openOverLobby, because an overlay exists only after sign-in, joining and a frame. Bet totals are
 * read after 1.1 s of frames, while phase changes are mostly checked right after the push. A few
 * tests use the composer or the countdown view alone.
 */
#include "TaixiuViewFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "games/taixiu/ZQTXTimerView.h"
#include "games/taixiu/ZQTaixiuBetComposer.h"
#include "games/taixiu/ZQTaixiuDragButton.h"
#include "games/taixiu/ZQTaixiuEventView.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuGameScene.h"
#include "games/taixiu/ZQTaixiuHistoryView.h"
#include "games/taixiu/ZQTaixiuLeaderboardView.h"
#include "games/taixiu/ZQTaixiuPersonalRecordView.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerView.h"
#include "table/ZQXDTimeView.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQProgressHUDView.h"
#include "widgets/ZQSwitchView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <limits>

using nlohmann::json;

namespace {

engine::Director* director() { return engine::Director::getInstance(); }

// The faces the table's three dice show, by the pictures they were given ("" for a hidden die).
std::vector<std::string> diceShown(ZQTaixiuGameScene* layer) {
    std::vector<std::string> faces;
    for (int i = 0; i < 3; ++i) {
        YWSprite* die = layer->getDiceSprite(i);
        // A hidden die reads as "" even if it still holds the picture of an earlier roll.
        faces.push_back(die->isVisible() ? die->getName() : "");
    }
    return faces;
}

// Adds the opening steps and reads panel buttons and outcome icons by tag, so the tests do not
// depend on child order.
class TaixiuLayerTest : public TaixiuViewFixture {
protected:
    // Signed in, in the lobby, with the overlay on it.
    ZQTaixiuGameScene* openOverLobby(int64_t money = 2500000) {
        signIn(money);
        joinTaixiu();
        testsupport::nextFrame();
        ZQTaixiuGameScene* layer = overlayOf(lobby);
        // ASSERT_NE cannot be used in a function that returns a value, so a null layer is passed
        // on and each caller asserts it again.
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    // Indices used below: 0 adds 1.000, 1 adds 5.000, 8 switches to the keypad and 10 accepts.
    ZQBtn* chip(ZQTaixiuGameScene* layer, int index) {
        return layer->getPanelButton(ZQTaixiuGameScene::kChipTagFirst + index);
    }
    // Indices used below: 4 is "5", 9 is "0", 10 is "000", 12 returns to the chips, 13 cancels and
    // 14 accepts.
    ZQBtn* key(ZQTaixiuGameScene* layer, int index) { return layer->getPanelButton(ZQTaixiuGameScene::kKeyTagFirst + index); }
    // Outcome icons as "picture" for shown ones, "-" for hidden ones, "*" after a bouncing one.
    std::vector<std::string> strip(ZQTaixiuGameScene* layer) {
        std::vector<std::string> icons;
        for (int i = 0; i < ZQTaixiuGameScene::kOutcomeIcons; ++i) {
            // The tag is the place in the strip, oldest outcome first, and an unused icon stays a
            // hidden child. Each tag below kOutcomeIcons must therefore have a child.
            engine::Node* icon = layer->getRollStripSprite()->getChildByTag(i);
            std::string text = icon->isVisible() ? icon->getName() : "-";
            // Actions are counted for hidden icons too: one left bouncing would read "-*" and fail
            // the comparison with a cleared strip.
            if (icon->getNumberOfRunningActions() > 0) text += "*";
            icons.push_back(text);
        }
        return icons;
    }
};

// The pattern xiu, tai, tai repeats every three rolls, so a strip that starts one roll too early
// or too late shows different icons.
std::vector<std::string> rollsFrom(int count) {
    std::vector<std::string> rolls;
    for (int i = 0; i < count; ++i) rolls.push_back(i % 3 == 0 ? "xiu" : "tai");
    return rolls;
}

}  // namespace

// The layer holds the Tài Xỉu room alone, and the manager knows it is there by that room.
TEST_F(TaixiuLayerTest, TheOverlayHoldsNoTableRoomAndIsAddedOnce) {
    ZQTaixiuGameScene* layer = openOverLobby();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRoom(), nullptr);
    // The room already has its overlay on the running scene, so asking twice more must neither add
    // a second one nor replace the first.
    ZQGameManager::getInstance()->showGameSceneForCurrentRoom();
    ZQGameManager::getInstance()->showGameSceneForCurrentRoom();
    testsupport::nextFrame();
    int overlays = 0;
    for (engine::Node* child : lobby->getChildren()) overlays += child->getTag() == ZQGameManager::kTaixiuOverlayTag;
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(overlayOf(lobby), layer);
}

TEST_F(TaixiuLayerTest, TheOverlayOverTheLobbyFollowsTheRounds) {
    ZQTaixiuGameScene* layer = openOverLobby(2500000);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTag(), ZQGameManager::kTaixiuOverlayTag);
    EXPECT_EQ(taixiu()->getDelegate(), layer);
    EXPECT_EQ(layer->getTaixiuRoom(), ZQGameManager::getInstance()->getTaixiuRoom());

    pushRound("change", {{"phase", "start_phase"},
                         {"seconds_until_next_phase", 25},
                         {"players_id", {kMe}},
                         {"last_rolls", {"tai", "xiu"}},
                         {"bet_data",
                          {{"total", {{"tai", 9000000000LL}, {"xiu", 1500}}},
                           {"player_data", {{"0", {{"tai", "1000:2:501:bot:A:0"}}}, {"7", {{"xiu", "500:3:7:p:lan:0"}}}}}}}});
    // These frames let the totals reach their final text and also take the phase countdown from 25
    // to about 24.
    testsupport::advance(1.1);
    EXPECT_EQ(layer->getTaiTotalLbl()->getString(), "9.000.000.000");
    EXPECT_EQ(layer->getXiuTotalLbl()->getString(), "1.500");
    EXPECT_EQ(layer->getTaiCountLbl()->getString(), "(3)");
    EXPECT_EQ(layer->getXiuCountLbl()->getString(), "(4)");
    EXPECT_EQ(layer->getTaiOwnBetLbl()->getString(), "0");
    EXPECT_EQ(layer->getXiuOwnBetLbl()->getString(), "1.500");
    EXPECT_EQ(layer->getBalanceLbl()->getString(), "2.500.000");
    EXPECT_TRUE(layer->getPhaseTimerView()->isVisible());
    EXPECT_NEAR(layer->getPhaseTimerView()->getRemainingSeconds(), 24, 0.1);
    // Two outcomes fill the first two places, and only the newest one, on the right, bounces.
    EXPECT_EQ(strip(layer)[0], "taixiu/tai_roll.png");
    EXPECT_EQ(strip(layer)[1], "taixiu/xiu_roll.png*");

    // A push with a phase and no bets is enough for the banner, which is there without a frame
    // passing.
    pushRound("change", {{"phase", "return_money_phase"}});
    EXPECT_TRUE(layer->getRefundBannerLbl()->isVisible());
    EXPECT_EQ(layer->getRefundBannerLbl()->getString(), "TRẢ TIỀN CÂN KÈO");
}

// The game manager puts a new overlay on the table's scene; the one left on the lobby takes the
// rounds back when the lobby shows again, also after the table's overlay has closed.
TEST_F(TaixiuLayerTest, OverATableTheLowerOverlayFollowsTheRoundsAgainAfterTheUpperOneCloses) {
    ZQTaixiuGameScene* lower = openOverLobby();
    ASSERT_NE(lower, nullptr);
    joinXocdia();
    testsupport::nextFrame();
    testsupport::nextFrame();
    engine::Scene* table = director()->getRunningScene();
    ASSERT_NE(table, lobby);
    EXPECT_EQ(overlayOf(table), nullptr) << "the table comes first, without the overlay";

    // Joining again while in the room puts a second overlay on the table's scene. The lower one
    // stays a child of the lobby, but the model now reports to the upper one.
    joinTaixiu();
    testsupport::nextFrame();
    ZQTaixiuGameScene* upper = overlayOf(table);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(taixiu()->getDelegate(), upper);
    pushRound("change", {{"bet_data", {{"total", {{"tai", 4000}}}}}});
    testsupport::advance(1.1);
    EXPECT_EQ(upper->getTaiTotalLbl()->getString(), "4.000");

    tapNode(upper->getCloseBtn());
    EXPECT_EQ(overlayOf(table), nullptr);
    EXPECT_NE(ZQGameManager::getInstance()->getTaixiuRoom(), nullptr) << "closing does not leave the room";
    // The lobby comes back without a new join, so the lower overlay has to make itself the
    // delegate again when its scene runs.
    director()->popScene();
    testsupport::nextFrame();
    testsupport::nextFrame();
    ASSERT_EQ(director()->getRunningScene(), lobby);
    EXPECT_EQ(taixiu()->getDelegate(), lower);

    // The amount differs from the 4.000 pushed over the table, so an old value cannot pass for a
    // new one.
    pushRound("change", {{"bet_data", {{"total", {{"tai", 7000}}}}}});
    testsupport::advance(1.1);
    EXPECT_EQ(lower->getTaiTotalLbl()->getString(), "7.000");
}

// Leaving any room, or the game manager holding no Tài Xỉu room any more, takes the layer off its
// scene from inside the manager's own call; the layer lives until that call is over.
TEST_F(TaixiuLayerTest, LeavingARoomOrLosingTheTaixiuRoomRemovesTheLayer) {
    for (bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "left a room" : "no Tài Xỉu room");
        ZQTaixiuGameScene* layer = openOverLobby();
        ASSERT_NE(layer, nullptr);
        ZQGameManager* games = ZQGameManager::getInstance();
        if (leave) {
            // The game left is Xóc Đĩa and the room is null, yet the Tài Xỉu layer must go: it
            // reacts to the notice itself and not to which room it names.
            games->notifyLeaveRoom(games->getGame("xocdia", "money"), nullptr);
        } else {
            // The room is cleared first so that the player-change notice finds none; the player
            // itself stays the same.
            games->setTaixiuRoom(nullptr);
            ZQPlayerManager::getInstance()->notifyPlayerChange(ZQPlayerManager::getInstance()->getPlayer());
        }
        // The scene is checked at once, but the delegate only a frame later, when the layer kept
        // alive during the call has had time to go. A delegate still set then would point at a
        // layer that is gone.
        EXPECT_EQ(overlayOf(lobby), nullptr);
        testsupport::nextFrame();
        EXPECT_EQ(taixiu()->getDelegate(), nullptr) << "the layer that went handed the model back";
    }
}

TEST_F(TaixiuLayerTest, RoomStateChangesRedrawExceptInTheResultAndMarksAlways) {
    ZQTaixiuGameScene* layer = openOverLobby();
    ASSERT_NE(layer, nullptr);
    ZQGameManager* games = ZQGameManager::getInstance();
    ZQRoom* room = games->getTaixiuRoom();
    pushRound("change", {{"phase", "result_phase"}, {"bet_data", {{"total", {{"tai", 100}}}}}});
    // The model moves to 200 while the label still shows 100, so the label tells whether a later
    // notice caused a redraw. The room-state notice must not, because the phase is the result.
    taixiu()->updateSession(session({{"phase", "result_phase"}, {"bet_data", {{"total", {{"tai", 200}}}}}}));
    games->notifyRoomStateChange(room->getGame(), room);
    testsupport::advance(1.1);
    EXPECT_EQ(layer->getTaiTotalLbl()->getString(), "100");
    // The same model value now appears although the phase has not changed, which also shows that
    // the 200 had been there and was only held back.
    layer->gameManagerDidMarkReady(room->getGame(), room, true);
    testsupport::advance(1.1);
    EXPECT_EQ(layer->getTaiTotalLbl()->getString(), "200");
}

// The keypad's digits as a stake: nothing on an empty entry for "0", "000" and "<", a number past
// 2,147,483,647 read as that, and the button's text as the player reads it.
TEST_F(TaixiuLayerTest, KeypadEntriesReadAsStakes) {
    // The keys are pressed in this order, then the amount and the Tài button's text are compared.
    struct Case {
        std::vector<std::string> keys;
        int64_t amount;
        const char* shown;
    };
    const Case cases[] = {
        {{"0", "000", "<"}, 0, ZQTaixiuBetComposer::kResetText},
        {{"1", "000"}, 1000, "1.000"},
        {{"1", "000", "<"}, 100, "100"},
        {{"5", "<"}, 0, ""},
        {{"2", "1", "4", "7", "4", "8", "3", "6", "4", "7"}, 2147483647LL, "2.147.483.647"},
        {{"2", "1", "4", "7", "4", "8", "3", "6", "4", "8"}, 2147483647LL, "2.147.483.647"},
        {{"9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"}, 2147483647LL,
         "2.147.483.647"},
        {{"2", "1", "4", "7", "4", "8", "3", "6", "4", "8", "<"}, 214748364LL, "214.748.364"},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "000"}, 2147483647LL, "2.147.483.647"},
        {{"7", "x", "-1", "00", "5"}, 75, "75"},
    };
    for (const Case& c : cases) {
        // A new composer for each case keeps digits from carrying over. The side is chosen before
        // the keys so that the text belongs to the Tài button.
        ZQTaixiuBetComposer composer;
        composer.chooseSide(true);
        composer.showKeypad();
        std::string trace;
        for (const std::string& key : c.keys) {
            composer.pressKey(key);
            trace += key + " ";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(composer.getAmount(), c.amount);
        EXPECT_EQ(composer.getTaiText(), c.shown);
    }
    // Twenty-three digits do not fit an int64 either, so the limit must hold while the text is
    // read and not on a finished number. Reading stops at the first character that is not a digit:
    // "12ab3" is 12 and not 123.
    EXPECT_EQ(ZQTaixiuBetComposer::parseEntry("99999999999999999999999"), 2147483647LL);
    EXPECT_EQ(ZQTaixiuBetComposer::parseEntry("12ab3"), 12);
    EXPECT_EQ(ZQTaixiuBetComposer::parseEntry(""), 0);
}

// Chips stop where a typed amount stops: the server reads the stake as a 32-bit number.
TEST_F(TaixiuLayerTest, ChipsStopAtTheLargestStake) {
    ZQTaixiuBetComposer composer;
    composer.chooseSide(false);
    for (int i = 0; i < 429; ++i) composer.addChip(5000000);
    EXPECT_EQ(composer.getAmount(), 2145000000LL);
    composer.addChip(5000000);
    composer.addChip(1000);
    EXPECT_EQ(composer.getAmount(), 2147483647LL);
    EXPECT_EQ(composer.getXiuText(), "2.147.483.647");
    // Accepting hands out the limited amount, the same one the button shows.
    EXPECT_EQ(composer.accept().amount, 2147483647LL);
}

TEST_F(TaixiuLayerTest, ChipsAndKeypadComposeAStakeThatGoesOutOnAccept) {
    ZQTaixiuGameScene* layer = openOverLobby();
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->getChipPanel()->isVisible());
    tapNode(layer->getTaiAmountBtn());
    EXPECT_TRUE(layer->getChipPanel()->isVisible());
    EXPECT_FALSE(layer->getKeypadPanel()->isVisible());
    // 1.000 and twice 5.000 make the 11.000 on the button.
    for (int index : {0, 1, 1}) tapNode(chip(layer, index));
    EXPECT_EQ(layer->getTaiAmountBtn()->getText(), "11.000");

    tapNode(chip(layer, 10));  // ĐỒNG Ý
    ASSERT_EQ(sent("taixiu_add_bet").size(), 1u);
    // The whole parameter object is compared, so an extra or missing member fails as well as a
    // wrong stake.
    EXPECT_EQ(lastParams("taixiu_add_bet"), json({{"game_code", "taixiu"}, {"currency_type", "money"},
                                                  {"room_id", kTaixiuRoomId}, {"bet_code", "tai"}, {"bet", 11000}}));
    EXPECT_EQ(layer->getTaiAmountBtn()->getText(), ZQTaixiuBetComposer::kResetText);
    EXPECT_FALSE(layer->getChipPanel()->isVisible());
    // The button is checked as well as its panel: it must not stay visible by itself once the
    // panel is closed.
    EXPECT_FALSE(chip(layer, 0)->isVisible());

    // Keypad on the other side: "5", then chips, then the keypad again recomputes from its digits.
    tapNode(layer->getXiuAmountBtn());
    tapNode(chip(layer, 8));  // SỐ KHÁC
    EXPECT_TRUE(layer->getKeypadPanel()->isVisible());
    EXPECT_FALSE(chip(layer, 0)->isVisible());
    tapNode(key(layer, 4));  // "5"
    tapNode(key(layer, 12));  // CHỌN
    // The chip adds to what was typed: 5 + 1.000 = 1.005.
    tapNode(chip(layer, 0));  // 1K
    EXPECT_EQ(layer->getXiuAmountBtn()->getText(), "1.005");
    tapNode(chip(layer, 8));
    // The keypad still holds "5", so "0" makes "50" and the chip's 1.000 is dropped.
    tapNode(key(layer, 9));  // "0"
    EXPECT_EQ(layer->getXiuAmountBtn()->getText(), "50");
    for (int i = 0; i < 15; ++i) tapNode(key(layer, 10));  // "000" far past what a stake holds
    EXPECT_EQ(layer->getXiuAmountBtn()->getText(), "2.147.483.647");
    tapNode(key(layer, 14));  // ĐỒNG Ý
    ASSERT_EQ(sent("taixiu_add_bet").size(), 2u);
    EXPECT_EQ(lastParams("taixiu_add_bet")["bet_code"], "xiu");
    EXPECT_EQ(lastParams("taixiu_add_bet")["bet"], 2147483647LL);

    // The refusal is shown; the panel used last opens next.
    answerLast("taixiu_add_bet", json(), {{"message", "err:not_enough_money"}});
    EXPECT_EQ(errors.size(), 1u);
    tapNode(layer->getTaiAmountBtn());
    EXPECT_TRUE(layer->getKeypadPanel()->isVisible());
    // Accepting without an amount sends nothing and leaves the keypad open, so the player can go
    // on typing.
    tapNode(key(layer, 14));
    EXPECT_EQ(sent("taixiu_add_bet").size(), 2u) << "no amount, nothing sent";
    EXPECT_TRUE(layer->getKeypadPanel()->isVisible());
    // Cancelling throws the typed digit away and closes the panel.
    tapNode(key(layer, 0));
    tapNode(key(layer, 13));  // HUỶ
    EXPECT_EQ(layer->getTaiAmountBtn()->getText(), ZQTaixiuBetComposer::kResetText);
    EXPECT_FALSE(layer->getKeypadPanel()->isVisible());
}

TEST_F(TaixiuLayerTest, WithoutATaixiuRoomTheStakeIsNotSent) {
    // This layer has no room and is on no scene, so the callbacks are called directly. A side and
    // 5.000 are chosen first, which leaves the missing room as the reason that nothing is sent.
    ZQTaixiuGameScene* layer = ZQTaixiuGameScene::create(taixiu(), nullptr);
    ASSERT_NE(layer, nullptr);
    layer->menuInputMoneyBoxCallback("input_tai");
    layer->menuGameCallback(5000);
    layer->menuBetGameCallback("accept_bet");
    EXPECT_TRUE(sent("taixiu_add_bet").empty());
}

TEST_F(TaixiuLayerTest, TheStripShowsTheLastTwelveOutcomesOncePerPhase) {
    ZQTaixiuGameScene* layer = openOverLobby();
    ASSERT_NE(layer, nullptr);
    const std::vector<std::string> fifteen = rollsFrom(15);
    // Gives the twelve icons starting at the given roll, with the bounce mark on the last.
    auto expected = [&fifteen](size_t first) {
        std::vector<std::string> icons;
        for (size_t i = first; i < first + 12; ++i) icons.push_back("taixiu/" + fifteen[i] + "_roll.png");
        icons.back() += "*";
        return icons;
    };
    // Fifteen rolls less twelve places start the strip at roll 3. Before the result the newest
    // roll is held back, so the last twelve of fourteen start at roll 2.
    pushRound("change", {{"phase", "result_phase"}, {"last_rolls", fifteen}});
    EXPECT_EQ(strip(layer), expected(3));
    pushRound("change", {{"phase", "calculation_phase"}, {"last_rolls", fifteen}});
    EXPECT_EQ(strip(layer), expected(2)) << "the newest roll waits for the result";
    // Three rolls would draw a visibly different strip, so an unchanged one proves that the
    // repeated phase was skipped.
    pushRound("change", {{"phase", "calculation_phase"}, {"last_rolls", rollsFrom(3)}});
    EXPECT_EQ(strip(layer), expected(2)) << "the same phase draws the strip once";

    pushRound("change", {{"phase", "result_phase"}, {"last_rolls", rollsFrom(5)}});
    std::vector<std::string> five = strip(layer);
    // Roll 4 is "tai" because 4 % 3 is 1, and the other 12 - 5 = 7 places are hidden.
    EXPECT_EQ(five[4], "taixiu/tai_roll.png*");
    EXPECT_EQ(std::count(five.begin(), five.end(), "-"), 7);
    // An empty list in a new phase clears the strip, including the bounce of the last icon.
    pushRound("change", {{"phase", "start_phase"}, {"last_rolls", json::array()}});
    EXPECT_EQ(strip(layer), std::vector<std::string>(12, "-"));
}

TEST_F(TaixiuLayerTest, TheDiceShakeThenShowTheRollAndTheOwnResultShowsOnTheSeat) {
    ZQTaixiuGameScene* layer = openOverLobby(1000);
    ASSERT_NE(layer, nullptr);
    pushRound("start", {{"phase", "start_phase"}, {"players_id", {kMe}}});
    EXPECT_FALSE(layer->getShakeSprite()->isVisible());

    // The roll is already known here, but the dice must stay hidden until the shaking has ended.
    pushRound("change", {{"phase", "calculation_phase"}, {"roll", "tai"}, {"binary_roll", "2_5_6"}});
    EXPECT_TRUE(layer->getShakeSprite()->isVisible());
    EXPECT_EQ(diceShown(layer), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(layer->getPhaseTimerView()->isVisible());
    testsupport::advance(2.0);
    EXPECT_EQ(diceShown(layer), (std::vector<std::string>{"taixiu/tai_xiu_dice_2.png", "taixiu/tai_xiu_dice_5.png",
                                                           "taixiu/tai_xiu_dice_6.png"}));
    EXPECT_GT(layer->getTaiTextSprite()->getNumberOfRunningActions(), 0u) << "the winning side flashes";
    EXPECT_EQ(layer->getXiuTextSprite()->getNumberOfRunningActions(), 0u);

    // The own result is found under "7", the id of the signed-in player. The countdown rounds to
    // the nearest second: 7.6 less 0.2 is 7.4 and shows "7".
    pushRound("change", {{"phase", "result_phase"}, {"roll", "tai"}, {"binary_roll", "2_5_6"},
                         {"seconds_until_next_phase", 7.6},
                         {"result_data", {{"7", {{"result", "win"}, {"change", 1900}, {"total_gain", 1900}}}}}});
    EXPECT_TRUE(layer->getResultTimerView()->isVisible());
    EXPECT_TRUE(layer->getResultShown());
    testsupport::advance(0.2);
    EXPECT_EQ(layer->getResultTimerView()->getLabel()->getString(), "7");

    // A new round clears the seat and stops the flashing.
    pushRound("start", {{"phase", "start_phase"}});
    EXPECT_FALSE(layer->getResultShown());
    EXPECT_EQ(layer->getTaiTextSprite()->getNumberOfRunningActions(), 0u);
    // Stopping the flash midway could leave the picture half faded, so full opacity has to be put
    // back.
    EXPECT_EQ(layer->getTaiTextSprite()->getOpacity(), 255);
}

// A face the dice do not have names no picture: that die stays hidden.
TEST_F(TaixiuLayerTest, OnlyTheSixFacesOfADieNameItsPicture) {
    ZQTaixiuGameScene* layer = openOverLobby();
    ASSERT_NE(layer, nullptr);
    // Split at "_", the roll gives "3", "../../x" and "9". Only the first is a face from 1 to 6,
    // and a bad face must not hide the good one beside it.
    pushRound("change", {{"phase", "result_phase"}, {"binary_roll", "3_../../x_9"}});
    EXPECT_EQ(diceShown(layer), (std::vector<std::string>{"taixiu/tai_xiu_dice_3.png", "", ""}));
}

TEST_F(TaixiuLayerTest, InPeekModeTheBowlCoversTheDiceUntilTheReveal) {
    ZQTaixiuGameScene* layer = openOverLobby(1000);
    ASSERT_NE(layer, nullptr);
    // Peek mode is switched on before the round starts, so the bowl is in use when the roll
    // arrives.
    tapNode(layer->getPeekSwitch());
    ASSERT_TRUE(layer->getPeekMode());
    pushRound("start", {{"phase", "start_phase"}, {"players_id", {kMe}}});
    engine::EventDispatcher* dispatcher = director()->getEventDispatcher();
    // The count is taken after the layer and its buttons exist, so the difference later is the
    // bowl's own listener.
    const size_t listenersBefore = dispatcher->getListenerCount();

    for (int shown = 0; shown < 3; ++shown) {
        pushRound("change", {{"phase", "calculation_phase"}, {"roll", "xiu"}, {"binary_roll", "1_2_3"}});
    }
    ZQTaixiuDragButton* bowl = ZQTaixiuDragButton::getInstance();
    ASSERT_TRUE(bowl->isShown());
    // The bowl hangs on the scene and not on the layer, so it is looked up through its single
    // instance.
    EXPECT_EQ(bowl->getContainer()->getParent(), lobby);
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore + 1) << "one listener however often the bowl shows";
    EXPECT_EQ(diceShown(layer)[0], "taixiu/tai_xiu_dice_1.png") << "the dice are there at once, under the bowl";
    EXPECT_EQ(layer->getXiuTextSprite()->getNumberOfRunningActions(), 0u) << "nothing gives the side away";

    // The player drags the bowl aside.
    const engine::Vec2 start = bowl->getContainer()->getPosition();
    const engine::Size size = bowl->getContainer()->getContentSize();
    // The position is taken as the lower left corner, so half the size is added to touch the bowl
    // in its middle.
    const engine::Vec2 centre = start + engine::Vec2(size.width / 2, size.height / 2);
    const int touch = testsupport::touchDown(engine::Vec2(centre.x, centre.y));
    testsupport::touchMove(touch, engine::Vec2(centre.x + 200, centre.y - 100));
    testsupport::touchUp(touch, engine::Vec2(centre.x + 200, centre.y - 100));
    EXPECT_NEAR(bowl->getContainer()->getPositionX(), start.x + 200, 1);

    // The bowl was moved 200 to the right, so finding it at its start position shows that the
    // result put it back. The seat shows the result at once, even while the dice are covered.
    pushRound("change", {{"phase", "result_phase"}, {"roll", "xiu"}, {"binary_roll", "1_2_3"},
                         {"result_data", {{"7", {{"result", "lose"}, {"change", -500}, {"total_gain", -500}}}}}});
    EXPECT_NEAR(bowl->getContainer()->getPositionX(), start.x, 1) << "back over the dish for the result";
    EXPECT_TRUE(layer->getResultShown());
    // The two waits enclose the 10 s: the bowl is still shown at 9.5 s and gone at 10.5 s.
    testsupport::advance(9.5);
    EXPECT_TRUE(bowl->isShown());
    testsupport::advance(1.0);
    EXPECT_FALSE(bowl->isShown()) << "revealed 10 s after the result";
}

TEST_F(TaixiuLayerTest, TheMenuButtonsOpenThePanels) {
    ZQTaixiuGameScene* layer = openOverLobby();
    ASSERT_NE(layer, nullptr);
    tapNode(layer->getChartBtn());
    ASSERT_EQ(sent("taixiu_history").size(), 1u);
    // A refused request shows one error and opens no panel, and the next tap must be able to ask
    // again.
    answerLast("taixiu_history", json(), {{"message", "err:server_busy"}});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(testsupport::findFirst<ZQTaixiuHistoryView>(lobby), nullptr);
    tapNode(layer->getChartBtn());
    answerLast("taixiu_history", {{"binary_rolls", {"1_2_3"}}});
    testsupport::nextFrame();
    ZQTaixiuHistoryView* history = testsupport::findFirst<ZQTaixiuHistoryView>(lobby);
    ASSERT_NE(history, nullptr);
    history->closePressed();

    // The chart opened only after its answer came, while the leaderboard is there right after the
    // tap and asks for its entries itself, starting with the biggest wins of the day.
    tapNode(layer->getLeaderboardBtn());
    ZQTaixiuLeaderboardView* leaderboard = testsupport::findFirst<ZQTaixiuLeaderboardView>(lobby);
    ASSERT_NE(leaderboard, nullptr);
    EXPECT_EQ(leaderboard->getParent(), layer) << "it goes with the layer";
    EXPECT_EQ(lastParams("get_leaderboard").value("leaderboard_type", ""), "biggest_win");
    EXPECT_EQ(lastParams("get_leaderboard").value("time_type", ""), "day");
    leaderboard->closePressed();

    tapNode(layer->getHistoryBtn());
    testsupport::nextFrame();
    EXPECT_NE(testsupport::findFirst<ZQTaixiuPersonalRecordView>(lobby), nullptr);
    EXPECT_EQ(sent("get_personal_record").size(), 1u);
    testsupport::findFirst<ZQTaixiuPersonalRecordView>(lobby)->closePressed();

    tapNode(layer->getEventBtn());
    testsupport::nextFrame();
    EXPECT_NE(testsupport::findFirst<ZQTaixiuEventView>(lobby), nullptr);
    EXPECT_EQ(sent("taixiu_event_leaderboard").size(), 1u);
    // The chat button exists but stays hidden, so it cannot be tapped like the others.
    EXPECT_FALSE(layer->getTaixiuChatBtn()->isVisible());
}

TEST_F(TaixiuLayerTest, TheResultCountdownCountsToZeroAndNoFurther) {
    ZQTXTimerView* timer = ZQTXTimerView::create();
    ASSERT_NE(timer, nullptr);
    lobby->addChild(timer);
    // A time of 0 does not start the countdown, so the initial "15" is still there half a second
    // later.
    timer->updateTimer(0);
    testsupport::advance(0.5);
    EXPECT_EQ(timer->getLabel()->getString(), "15") << "0 keeps the text";
    // 7.6 less 0.05 is 7.55 and rounds up to "8".
    timer->updateTimer(7.6f);
    testsupport::advance(0.05);
    EXPECT_EQ(timer->getLabel()->getString(), "8");
    // The wait is longer than the time left, so the countdown must stop at exactly 0 and not go
    // negative.
    testsupport::advance(10);
    EXPECT_EQ(timer->getLabel()->getString(), "0");
    EXPECT_EQ(timer->getRemainingSeconds(), 0);
}

TEST_F(TaixiuLayerTest, TheResultCountdownWritesSecondsPastEveryIntegerRangeInAllTheirDigits) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The first value is already above the int64 maximum of about 9.22e18, and converting such a
    // float to an integer is undefined in C++, so the text has to come from the floating-point
    // value. The digits are those of the nearest float, hence not a plain 93 followed by zeros.
    // Floats near 9.3e18 lie about 1.1e12 apart, so taking off 0.05 s does not change them.
    for (const Case& c : {Case{9.3e18f, "9300000300729368576"}, Case{1e30f, "1000000015047466219876688855040"},
                          Case{std::numeric_limits<float>::infinity(), "inf"}}) {
        ZQTXTimerView* timer = ZQTXTimerView::create();
        ASSERT_NE(timer, nullptr);
        lobby->addChild(timer);
        timer->updateTimer(c.seconds);
        testsupport::advance(0.05);
        EXPECT_EQ(timer->getLabel()->getString(), c.text);
    }
}

// At both screen sizes the table, its panels and its buttons stay on screen and apart.
TEST_F(TaixiuLayerTest, TheLayoutFitsTheScreen) {
    for (const engine::Size& screen : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(screen.width);
        useScreen(screen);
        // The layer is made only after the screen has its size, because the layout is worked out
        // from it. It needs no room to be laid out.
        ZQTaixiuGameScene* layer = ZQTaixiuGameScene::create(taixiu(), nullptr);
        ASSERT_NE(layer, nullptr);
        lobby->addChild(layer);
        const engine::Rect visible(0, 0, screen.width, screen.height);
        // The getters return different node types, and the casts give the list one common type.
        for (engine::Node* node : {static_cast<engine::Node*>(layer->getBackSprite()), static_cast<engine::Node*>(layer->getChipPanel()),
                                   static_cast<engine::Node*>(layer->getHistoryBtn()), static_cast<engine::Node*>(layer->getCloseBtn()),
                                   static_cast<engine::Node*>(layer->getChartBtn()), static_cast<engine::Node*>(layer->getEventBtn()),
                                   static_cast<engine::Node*>(chip(layer, 10)), static_cast<engine::Node*>(key(layer, 14))}) {
            // A bounding box is in the coordinates of the node's parent, so both corners go
            // through the parent before they are compared with the screen. Half a unit is allowed
            // for rounding.
            const engine::Rect box = node->getBoundingBox();
            const engine::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
            const engine::Vec2 high = node->getParent()->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
            EXPECT_GE(low.x, -0.5f);
            EXPECT_GE(low.y, -0.5f);
            EXPECT_LE(high.x, screen.width + 0.5f);
            EXPECT_LE(high.y, screen.height + 0.5f);
        }
        // These boxes are compared without conversion, which is right as long as the table and the
        // panel have the same parent.
        const engine::Rect back = layer->getBackSprite()->getBoundingBox();
        const engine::Rect panel = layer->getChipPanel()->getBoundingBox();
        EXPECT_LE(panel.getMaxY(), back.getMinY() + 0.5f) << "the panels stand below the table";
        // Removing the layer keeps it from staying on the lobby when the next screen size is set
        // up.
        layer->removeFromParent();
    }
}
