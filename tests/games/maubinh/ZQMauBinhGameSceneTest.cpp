/*
 * Drives the whole table scene through session pushes and checks what the player sees: the
 * arranging panel, the finished rows, the results display and the clean-up after it. A test opens
 * the table, then usually sends a start push with deal(), perhaps a change(), and a finish(),
 * while settle() lets time pass for the timed steps. The table, the game records and the room are
 * shared by these steps, so many checks ask whether one phase has cleared its views and data
 * before the next. Taps, drags and stored request ids stand for the player and the server's
 * answers.
 */
#include "games/maubinh/MauBinhTableFixture.h"

#include "games/maubinh/ZQMauBinhCardsDataView.h"
#include "games/maubinh/ZQMauBinhPlayer.h"
#include "games/maubinh/ZQMauBinhResultsView.h"
#include "games/maubinh/ZQOrganizeCardsView.h"
#include "kit/YWLabel.h"
#include "model/ZQLog.h"
#include "table/ZQCardSprite.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQTableLinks.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "table/ZQTurnTimeDisplayView.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

namespace {

// Adds to the table fixture short forms for the three session pushes and for reading seats and the
// room's log.
class MauBinhGameSceneTest : public MauBinhTableFixture {
protected:
    // Starts a round for four players with a full hand for the signed-in one. The ids in finished
    // are marked as done arranging; listing kMe there keeps the panel closed.
    void deal(std::initializer_list<int32_t> finished = {}, double seconds = 30) {
        pushSession(game, "start", {{"players_data", playersData({kMe, kA, kB, kC}, finished, seconds)}, {"cards", hand()}});
    }
    // The default push carries no cards, so the hand and the panel's rows have to survive it. Keys
    // in extra are merged at the top level and replace those of the same name.
    void change(std::initializer_list<int32_t> finished, double seconds = 25, const json& extra = json::object()) {
        json session = {{"players_data", playersData({kMe, kA, kB, kC}, finished, seconds)}};
        session.update(extra);
        pushSession(game, "change", session);
    }
    void finish(const json& results) {
        pushSession(game, "finish", {{"players_data", playersData({kMe, kA, kB, kC}, {kMe, kA, kB, kC}, 0)},
                                     {"results", results}});
    }
    // The money adds up to zero: 3000 - 1000 - 2000 + 0. The signed-in player comes first and kA
    // second, an order that the white-win test uses when it edits entries 0 and 1.
    json fourResults() {
        return {result(kMe, 3, 3000, {1, 1, 1}), result(kA, -1, -1000, {-1, 0, -1}),
                result(kB, -2, -2000, {-1, -1, 0}), result(kC, 0, 0, {1, 0, 0})};
    }
    // A null node counts as not shown, so a test can ask about a button or label that has not been
    // created.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // Looks for the tag by its text among the labels under the seat, and skips one that is there
    // but hidden.
    static bool hasXong(ZQPlayerCardsView* seat) {
        for (YWLabel* label : testsupport::findAll<YWLabel>(seat->seatView)) {
            if (label->getString() == "Xong" && label->isVisible()) return true;
        }
        return false;
    }
    // Clearing a round adds a closing line to this log, so its length and last line tell whether
    // the round has been reset.
    std::vector<std::string> roomLog() const {
        std::vector<std::string> lines;
        for (ZQLog* line : room->getLogs()) lines.push_back(line->getLog().asString());
        return lines;
    }
};

}  // namespace

TEST_F(MauBinhGameSceneTest, ADealOpensThePanelAndXongSubmitsTheArrangement) {
    ASSERT_NE(openTable(), nullptr);
    EXPECT_EQ(table->getOrganizeCardsView(), nullptr);
    deal();
    ZQOrganizeCardsView* panel = table->getOrganizeCardsView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), table->getOverlayNode());
    // Opening the panel sends the dealt hand once, before the player has moved a card.
    EXPECT_EQ(sentCount("maubinh_upload_cards"), 1);
    EXPECT_FALSE(shown(table->getOrganizeAgainBtn()));
    EXPECT_TRUE(table->getRightSeat()->seatView->turnTimeView != nullptr);

    // A change with new seconds keeps the panel and the rows the player made.
    dragOnScreen(screenCentreOf(panel->findCardSpriteOfCard(ZQCard::create("s 2"))),
                 screenCentreOf(panel->findCardSpriteOfCard(ZQCard::create("d 4"))));
    // The rows are read only after the drop has settled; they are the reference for the change
    // push that follows.
    settle(0.3);
    const ZQCardRows arranged = panel->getParts();
    // Marks only kA as finished and sends no cards: the panel must stay the same object with the
    // same rows, while the tag appears on the right seat but not on the top one.
    change({kA}, 20);
    EXPECT_EQ(table->getOrganizeCardsView(), panel);
    EXPECT_EQ(panel->getParts(), arranged);
    EXPECT_TRUE(hasXong(table->getRightSeat()));
    EXPECT_FALSE(hasXong(table->getTopSeat()));

    testsupport::tapNode(panel->getFinishBtn());
    const json sent = lastParams("maubinh_finish_organize_cards");
    EXPECT_EQ(sent["cards_data"]["top"], json({"s 2", "h 3", "d 4"})) << "each row lowest first";
    // The button stays in its loading state until an answer to this very request arrives, an error
    // included.
    EXPECT_TRUE(panel->getFinishBtn()->getIsLoading());
    answer(lastRequestId("maubinh_finish_organize_cards"), nullptr, {{"message", "err:too_late"}});
    EXPECT_FALSE(panel->getFinishBtn()->getIsLoading());
    EXPECT_EQ(table->getOrganizeCardsView(), panel) << "a failed submission keeps the panel";

    // The server marks the player as finished: his rows beside the avatar and "Xếp Lại".
    change({kMe, kA}, 18, {{"cards_data", sent["cards_data"]}});
    // The panel closes on the server's word, not on the tap: it was still open after the button
    // was pressed.
    EXPECT_EQ(table->getOrganizeCardsView(), nullptr);
    ASSERT_NE(table->getRowView(), nullptr);
    EXPECT_EQ(table->getRowView()->getParent(), table->getBottomSeat());
    EXPECT_EQ(table->getRowView()->getTypeText("bottom"), "TỨ QUÝ");
    EXPECT_TRUE(shown(table->getOrganizeAgainBtn()));
    EXPECT_TRUE(hasXong(table->getBottomSeat()));

    // Arranging again: the request, then a session that reopens the panel on the cards.
    testsupport::tapNode(table->getOrganizeAgainBtn());
    EXPECT_EQ(sentCount("maubinh_start_organize_cards_again"), 1);
    EXPECT_TRUE(table->getOrganizeAgainBtn()->getIsLoading());
    // The answer only ends the button's loading state. What reopens the panel is the next change,
    // where kMe is no longer among the finished.
    answer(lastRequestId("maubinh_start_organize_cards_again"), json::object());
    EXPECT_FALSE(table->getOrganizeAgainBtn()->getIsLoading());
    change({kA}, 15);
    // The rows beside the avatar and the panel are two forms of the same hand, so one goes when
    // the other opens.
    EXPECT_EQ(table->getRowView(), nullptr);
    EXPECT_NE(table->getOrganizeCardsView(), nullptr);
    EXPECT_FALSE(shown(table->getOrganizeAgainBtn()));
}

TEST_F(MauBinhGameSceneTest, TheResultsRunRowByRowThenTheTableClearsItself) {
    ASSERT_NE(openTable(), nullptr);
    // With everyone finished no panel opens, and the table is ready for the results.
    deal({kMe, kA, kB, kC});
    // The reference keeps the modal alive after the finish push has taken it off the screen, so
    // that its parent can still be read.
    engine::RefPtr<ZQModalView> modal = ZQModalView::create(engine::Director::getInstance()->getVisibleSize());
    modal->display();
    finish(fourResults());
    EXPECT_EQ(modal->getParent(), nullptr);
    EXPECT_TRUE(table->getIsShowingResults());
    // Held for the same reason: the table lets go of the display when it ends.
    engine::RefPtr<ZQMauBinhResultsView> results = table->getResultsView();
    ASSERT_NE(results.get(), nullptr);
    EXPECT_EQ(results->getParent(), table->getOverlayNode());
    EXPECT_EQ(results->getTipLbl()->getString(), "SO CHI 1");
    EXPECT_FALSE(hasXong(table->getRightSeat()));
    EXPECT_EQ(table->getRowView(), nullptr);

    // Money changes and room events during the display change nothing on the table.
    table->gameManagerRoomMoneyDidChange(game, room.get(), kA, 500, "", nullptr);
    // The label stays empty although a change of 500 was reported, since the results display shows
    // the money itself.
    EXPECT_EQ(table->getRightSeat()->seatView->getChangeMoneyLbl()->getString(), "");
    table->gameManagerRoomStateChange(game, room.get());
    // A ready mark redraws, but the running display stays the only one.
    table->gameManagerDidMarkReady(game, room.get(), true);
    EXPECT_EQ(table->getResultsView(), results.get());
    EXPECT_EQ(testsupport::findAll<ZQMauBinhResultsView>(table).size(), 1u);

    // The row steps are over after 12.5 seconds and the total is shown; four more seconds end the
    // display, 16.5 in all.
    settle(12.5);
    EXPECT_EQ(results->getTipLbl()->getString(), "KẾT QUẢ TỔNG");
    settle(4);
    EXPECT_FALSE(table->getIsShowingResults());
    EXPECT_EQ(table->getResultsView(), nullptr);
    // The end of the display is also the clean-up of the round: the room stops playing, the result
    // flag and the cards are cleared and the closing line is logged.
    EXPECT_FALSE(room->getIsPlaying());
    EXPECT_FALSE(game->getHasResult());
    EXPECT_EQ(roomLog().back(), "=== kết thúc ván ===");
    EXPECT_TRUE(game->getPlayer(kA)->getCardsData()->empty());
    // The countdown label has to show only if the room has a start time to count down to.
    EXPECT_TRUE(shown(table->getTimeUntilsStartGameLbl()) || room->getTimeUntilStartGame() == 0);
}

TEST_F(MauBinhGameSceneTest, ANewSessionDuringTheResultsEndsThemAndKeepsTheNewRound) {
    ASSERT_NE(openTable(), nullptr);
    deal({kMe, kA, kB, kC});
    finish(fourResults());
    engine::RefPtr<ZQMauBinhResultsView> results = table->getResultsView();
    ASSERT_NE(results.get(), nullptr);
    // Two seconds in, the display is still far from its end, so the new deal interrupts it.
    settle(2);
    // Taken before the new deal. If the interrupted display ran its usual clean-up, the closing
    // line would make the log longer and the new hand would be wiped.
    const size_t lines = roomLog().size();
    // The next round starts (a start push does not send the table to the results again).
    deal();
    EXPECT_FALSE(table->getIsShowingResults());
    EXPECT_EQ(results->getParent(), nullptr);
    EXPECT_EQ(testsupport::findAll<ZQMauBinhResultsView>(table).size(), 0u);
    EXPECT_FALSE(table->getBottomSeat()->getIsResultDisplayed());
    EXPECT_EQ(roomLog().size(), lines) << "the round model was not reset under the new round";
    EXPECT_EQ(game->getCurrentPlayerRecord()->getCards()->size(), 13u);
    EXPECT_NE(table->getOrganizeCardsView(), nullptr);
    EXPECT_FALSE(shown(table->getWaitLbl()));
    // Where the old display would have ended, nothing resets the new round.
    settle(15);
    // By now 17 seconds have passed since the finish push, more than the 16.5 of a full display. A
    // timer left running would have emptied the hand and closed the panel.
    EXPECT_EQ(game->getCurrentPlayerRecord()->getCards()->size(), 13u);
    EXPECT_NE(table->getOrganizeCardsView(), nullptr);
}

// The same interruption by a change push instead of a start: fresh cards with nobody finished end
// the display and open the panel.
TEST_F(MauBinhGameSceneTest, AChangeDuringTheResultsEndsThemAtOnce) {
    ASSERT_NE(openTable(), nullptr);
    deal({kMe, kA, kB, kC});
    finish(fourResults());
    settle(1);
    change({}, 30, {{"cards", hand()}});
    EXPECT_FALSE(table->getIsShowingResults());
    EXPECT_EQ(table->getResultsView(), nullptr);
    EXPECT_NE(table->getOrganizeCardsView(), nullptr);
}

// The length of the display depends on how many players have no white win. Two of four leave two
// to compare and the rows run as usual; one of two leaves a single player, and only the total is
// shown.
TEST_F(MauBinhGameSceneTest, WhiteWinsChooseTheShortDisplay) {
    ASSERT_NE(openTable(), nullptr);
    deal({kMe, kA, kB, kC});
    json results = fourResults();
    results[0]["white_win_type"] = "6_pair";
    results[1]["white_win_type"] = "same_color";
    finish(results);
    EXPECT_EQ(table->getResultsView()->getTipLbl()->getString(), "SO CHI 1") << "two white wins of four: rows compared";
    settle(16.5);
    EXPECT_EQ(table->getResultsView(), nullptr);

    // The first display has ended the round and cleared this flag, so it is set again for the
    // second one.
    room->setIsPlaying(true);
    pushSession(game, "start", {{"players_data", playersData({kMe, kA}, {kMe, kA})}});
    pushSession(game, "finish", {{"players_data", playersData({kMe, kA}, {kMe, kA}, 0)},
                                 {"results", {result(kMe, 6, 6000, {}, {{"white_win_type", "6_pair"}}),
                                              result(kA, -6, -6000, {})}}});
    EXPECT_EQ(table->getResultsView()->getTipLbl()->getString(), "KẾT QUẢ TỔNG");
    // The total takes about four seconds, and with no row steps before it the display is already
    // gone.
    settle(4.2);
    EXPECT_EQ(table->getResultsView(), nullptr);
}

// The player counts as finished, which would normally offer to arrange again, but a white win
// takes that button away and puts its name on the banner.
TEST_F(MauBinhGameSceneTest, AnOwnWhiteWinShowsOnTheRowsAndIsNotArrangedAgain) {
    ASSERT_NE(openTable(), nullptr);
    deal();
    change({kMe}, 20,
           {{"white_win_type", "6_pair"},
            {"cards_data", {{"top", {"s 2", "h 3", "d 4"}},
                            {"middle", {"c 5", "s 7", "h 9", "d j", "c k"}},
                            {"bottom", {"s 10", "s a", "h a", "c a", "d a"}}}}});
    ASSERT_NE(table->getRowView(), nullptr);
    EXPECT_TRUE(shown(table->getRowView()->getWhiteWinLbl()));
    EXPECT_EQ(table->getRowView()->getWhiteWinLbl()->getString(), "Lục phế bôn");
    EXPECT_FALSE(shown(table->getOrganizeAgainBtn()));
}

TEST_F(MauBinhGameSceneTest, APlayerSeatedAfterTheDealWaits) {
    ASSERT_NE(openTable(), nullptr);
    // The session lists the other three but not kMe, so there is no hand to arrange and the wait
    // label shows instead of the countdown.
    pushSession(game, "start", {{"players_data", playersData({kA, kB, kC})}});
    EXPECT_TRUE(shown(table->getWaitLbl()));
    EXPECT_EQ(table->getOrganizeCardsView(), nullptr);
    EXPECT_FALSE(shown(table->getTimeUntilsStartGameLbl()));
    EXPECT_FALSE(shown(table->getOrganizeAgainBtn()));
}

TEST_F(MauBinhGameSceneTest, TheArrangementOpensOnlyOnAFullHand) {
    ASSERT_NE(openTable(), nullptr);
    pushSession(game, "start", {{"players_data", playersData({kMe, kA})}, {"cards", {"s 2", "h 3"}}});
    EXPECT_EQ(table->getOrganizeCardsView(), nullptr);
    // The upload belongs to the opening of the panel, so a hand that is too short sends nothing
    // either.
    EXPECT_EQ(sentCount("maubinh_upload_cards"), 0);
    // Thirteen entries again, but "s 2" is now in twice and another card is gone: the number of
    // cards alone does not make a full hand.
    json twice = hand();
    twice[12] = "s 2";
    pushSession(game, "change", {{"players_data", playersData({kMe, kA})}, {"cards", twice}});
    EXPECT_EQ(table->getOrganizeCardsView(), nullptr);
}

TEST_F(MauBinhGameSceneTest, AResultHeldWithoutAFinishIsClearedAndThePlayerWaits) {
    // The session goes straight into the game before the table exists, so the table opens on a
    // stored result without ever hearing a finish.
    game->updateSession({{"players_data", playersData({kMe, kA})}, {"results", {result(kA, 1, 1000, {1, 1, 1})}}});
    ASSERT_NE(openTable(), nullptr);
    EXPECT_TRUE(shown(table->getWaitLbl()));
    // Opening the table clears that old result; left in place it would be taken for part of the
    // next round.
    EXPECT_FALSE(game->getPlayer(kA)->getHasResult());
    EXPECT_EQ(table->getResultsView(), nullptr);
}

TEST_F(MauBinhGameSceneTest, ATwoPlaceRoomFillsTheBottomAndRightSeats) {
    // The signed-in player is second in the room's list and still gets the bottom seat; the other
    // one goes to the right. Seats left over carry the player id 0.
    ASSERT_NE(openTable({kA, kMe}), nullptr);
    EXPECT_EQ(table->getBottomSeat()->getPlayerId(), kMe);
    EXPECT_EQ(table->getRightSeat()->getPlayerId(), kA);
    EXPECT_EQ(table->getTopSeat()->getPlayerId(), 0);
    EXPECT_EQ(table->getLeftSeat()->getPlayerId(), 0);
    EXPECT_TRUE(table->getTopSeat()->seatView->extraBtn->isVisible()) << "as created: an empty seat";
}

TEST_F(MauBinhGameSceneTest, TheTableLeavesOnceAndKeepsItsRoomAgainstTheTaixiuRoom) {
    // Six places are listed, but the table has four seats: kC takes the left one, and the ids
    // after it have none of the four.
    ASSERT_NE(openTable({kMe, kA, kB, kC, 11, 12}), nullptr);
    EXPECT_EQ(table->getLeftSeat()->getPlayerId(), kC);
    auto* taixiu = manager->getGame("taixiu", "money");
    engine::RefPtr<ZQRoom> other(ZQRoom::create(taixiu));
    other->updateWithData({{"id", 99}, {"game_code", "taixiu"}});
    // An event about a room of another game reaches the same handler and must not replace the
    // table's own room.
    table->gameManagerRoomStateChange(taixiu, other.get());
    EXPECT_EQ(table->getRoom(), room.get());

    // The player's place is now empty, which means that he has left. The event comes twice, but
    // the table may leave the scene only once, and the step lets the scene change take effect.
    room->updateWithData({{"players", seats({0, kA, kB, kC})}});
    table->gameManagerRoomStateChange(game, room.get());
    table->gameManagerRoomStateChange(game, room.get());
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), lobby);
}

TEST_F(MauBinhGameSceneTest, SeatsOpenTheProfileOrForAnEmptySeatTheFriendList) {
    std::vector<std::string> opened;
    // Replaces both seat actions with recorders: the first is called with the player of a taken
    // seat, the second for an empty one.
    ZQTableLinks::shared().seats =
        {[&](const engine::Size&, ZQPlayer* player) { opened.push_back("profile " + std::to_string(player->getIdObject())); },
         [&](engine::Node*, const engine::Size&) { opened.push_back("friends"); }};
    ASSERT_NE(openTable({kMe, kA, 0, kC}), nullptr);
    table->didPressInfo(table->getRightSeat());
    table->didPressInfo(table->getTopSeat());
    EXPECT_EQ(opened, (std::vector<std::string>{"profile 8", "friends"}));
    // The top seat is empty, so there is nobody to kick and no request goes out.
    table->didPressKick(table->getTopSeat());
    EXPECT_EQ(sentCount("kick_player"), 0);
    // The links are shared between tests, and these lambdas refer to the local list, so they are
    // removed before it goes out of scope.
    ZQTableLinks::shared().seats = {};
}

// At 1136x640 and 2340x1080 the own rows and every seat's rows during the results stay on the screen,
// their views sized by the screen's width and height.
TEST_F(MauBinhGameSceneTest, OnBothScreensTheRowsStayOnTheScreen) {
  // The screen size is set before the table opens, because the views take their sizes from it when
  // they are built.
  for (const engine::Size& frame : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
    SCOPED_TRACE(std::to_string(frame.width));
    useScreen(frame.width, frame.height);
    ASSERT_NE(openTable(), nullptr);
    deal();
    change({kMe}, 20, {{"cards_data", result(kMe, 0, 0, {})["organized_cards_data"]}});
    const engine::Rect screen(engine::Vec2::ZERO, engine::Director::getInstance()->getVisibleSize());
    // Tests two opposite corners in world coordinates, which is enough for a rectangle that is not
    // rotated.
    auto onScreen = [&](engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Vec2 high =
            node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
        return screen.containsPoint(low) && screen.containsPoint(high);
    };
    // Width and height scale separately: on 2340x1080 the view is 230 * 2.06, about 473.8 wide,
    // and 214 * 1.6875, about 361.1 high.
    const engine::Size rowsSize(230 * frame.width / 1136, 214 * frame.height / 640);
    ASSERT_NE(table->getRowView(), nullptr);
    EXPECT_FLOAT_EQ(table->getRowView()->getContentSize().width, rowsSize.width);
    EXPECT_FLOAT_EQ(table->getRowView()->getContentSize().height, rowsSize.height);
    for (const char* row : {"top", "middle", "bottom"}) EXPECT_TRUE(onScreen(table->getRowView()->getRow(row))) << row;
    EXPECT_TRUE(onScreen(table->getOrganizeAgainBtn()));
    finish(fourResults());
    // The rows a seat shows, as one rectangle on the screen.
    auto rowsArea = [](ZQMauBinhCardsDataView* rows) {
        engine::Rect area;
        for (const char* row : {"top", "middle", "bottom"}) {
            engine::Node* node = rows->getRow(row);
            const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
            const engine::Rect own(low, node->getContentSize());
            // The first row replaces the empty rectangle instead of being joined to it; a union
            // with the zero rectangle would stretch the area to the screen's origin.
            area = area.size.width == 0 ? own : area.unionWithRect(own);
        }
        return area;
    };
    std::vector<engine::Rect> areas;
    for (int side = 0; side < 4; ++side) {
        ZQMauBinhCardsDataView* rows = table->getResultsView()->getCardsDataView(side);
        ASSERT_NE(rows, nullptr);
        EXPECT_FLOAT_EQ(rows->getContentSize().width, rowsSize.width) << side;
        EXPECT_FLOAT_EQ(rows->getContentSize().height, rowsSize.height) << side;
        for (const char* row : {"top", "middle", "bottom"}) EXPECT_TRUE(onScreen(rows->getRow(row))) << side << row;
        areas.push_back(rowsArea(rows));
    }
    // On the wide screen the rows sized by the width reach from the left seat's into the top seat's.
    const bool wide = frame.width > 1136;
    for (size_t a = 0; a < areas.size(); ++a) {
        // Starting at a + 1 compares each pair of sides once and never a side with itself.
        for (size_t b = a + 1; b < areas.size(); ++b) {
            // Sides 0 and 1 are the left and the top seat, the one pair allowed to overlap, and
            // only on the wide screen.
            if (wide && a == 0 && b == 1) continue;
            EXPECT_FALSE(areas[a].intersectsRect(areas[b])) << "the rows of sides " << a << " and " << b << " meet";
        }
    }
    // Closes this table so that the next screen size opens a new one instead of stacking it on
    // top.
    engine::Director::getInstance()->popScene();
    step();
  }
}
