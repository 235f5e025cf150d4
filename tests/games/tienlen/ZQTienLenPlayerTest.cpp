/*
 * Follows a single player's record through results, resets and its display on a seat. Records are
 * made by giving the game a session with a chosen number of players, because the words for a rank
 * depend on that number. A result fills the record and writes one log line, and only a reset lets
 * the next result be logged again. The seat tests put the skip badge and the result cards on real
 * views and check that they move or disappear with the record's state.
 */
#include "support/GameManagerFixture.h"

#include "games/common/BalanceRows.h"

#include "cards/ZQCardManager.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenPlayer.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "model/ZQLog.h"
#include "table/ZQCardSprite.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "util/ZQUtils.h"

#include "support/NodeQueries.h"

namespace {

class TienLenPlayerTest : public GameManagerTest {
protected:
    void SetUp() override {
        // The base set-up creates the manager state that the next line reads.
        GameManagerTest::SetUp();
        game = dynamic_cast<ZQTienLenGame*>(manager->getGame("tienlen", "test_money"));
        ASSERT_NE(game, nullptr);
        table = ZQRoom::create(game);
        table->updateWithData({{"id", 41}, {"game_code", "tienlen"}, {"currency_type", "test_money"}});
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(8);
        player->setUsername(engine::Value("xuan"));
        // Only player 8 gets a name and a seat; the other records that tests add just raise the
        // number of players.
        table->addPlayer(player, 0);
        manager->setCurrentRoom(table.get());
    }

    // A game with that many records; the first one has id 8.
    ZQTienLenPlayer* recordAmong(int numberOfRecords) {
        json items = json::array();
        // Ids run upwards from 8, so 3 gives 8, 9 and 10. Players missing from a new list lose
        // their records, so calling this again with a smaller number really shrinks the game.
        for (int i = 0; i < numberOfRecords; ++i) items.push_back({{"id", 8 + i}});
        game->updateSession({{"players_data", items}});
        return game->getPlayer(8);
    }

    // The difference between two calls tells whether a step in between wrote to the room's log.
    size_t logCount() const { return table->getLogs().size(); }

    ZQTienLenGame* game = nullptr;
    engine::RefPtr<ZQRoom> table;
};

}  // namespace

TEST_F(TienLenPlayerTest, ANewRecordStartsNeutral) {
    ZQTienLenPlayer* record = recordAmong(1);
    // The result is null on a new record but an empty string after a reset, as a later test shows.
    // Code that reads it has to cope with both.
    EXPECT_TRUE(record->getResult().isNull());
    EXPECT_EQ(record->getLoseType().asString(), "");
    // Zero is also the rank of a winner, so the rank alone does not tell whether a result has
    // arrived; getHasResult does.
    EXPECT_EQ(record->getRank(), 0);
    EXPECT_FALSE(record->getWillUseRank());
    EXPECT_EQ(record->getAdditionalCardsContent().asString(), "");
    ASSERT_EQ(record->getUpCardsIndex()->size(), 13u);
    // One flag for each of the 13 cards, with the last one checked as set from the start.
    EXPECT_TRUE(record->getUpCardsIndex()->at(12));
    ASSERT_NE(record->getSkipLabel(), nullptr);
    EXPECT_EQ(record->getSkipLabel()->getString(), "Bỏ Lượt");
}

TEST_F(TienLenPlayerTest, MatchReasons) {
    struct Case {
        int rank;
        int64_t change;
        json extra;
        std::string reason;
    };
    // The sign of the change decides between winning, losing and a draw, not the rank: rank 1 with
    // 300 still reads as a win. An instant win comes before the lists of cards left. An empty
    // list, or a plain string in place of a list, adds nothing. An unknown card type becomes an
    // empty word but keeps its comma.
    const Case cases[] = {
        {0, 500, {{"instant_win_type", "4_2_cards"}, {"card_types_left_by_win", {"s_2"}}}, "Tứ quý heo"},
        {0, 500, {{"card_types_left_by_win", json::array()}}, "Thắng"},
        {0, 500, json::object(), "Thắng"},
        {0, 500, {{"card_types_left_by_win", {"s_2", "double_cards_3_order"}}},
         "THƯỞNG thắng và làm thúi Heo Bích, Ba Đôi Thông"},
        {2, -500, {{"card_types_left", {"c_2", "qua_cards"}}}, "PHẠT thua và bị thúi Heo Chuồn, Tứ Quý"},
        {1, -500, {{"card_types_left", {"unknown", "d_2"}}}, "PHẠT thua và bị thúi , Heo Rô"},
        {1, 300, json::object(), "Thắng"},
        {1, -300, {{"card_types_left", "h_2"}}, "Thua"},
        {1, 0, json::object(), "Hoà"},
    };
    ZQTienLenPlayer* record = recordAmong(4);
    for (const Case& c : cases) {
        json item = c.extra;
        item["id"] = 8;
        item["rank"] = c.rank;
        item["change"] = c.change;
        // Each case starts from a cleared record, so lists and texts of the case before cannot
        // leak into this reason.
        record->resetGameData();
        record->updateWithResult(item);
        EXPECT_EQ(record->winLoseMatchReason(), c.reason) << item.dump();
    }
}

TEST_F(TienLenPlayerTest, RankWordsDependOnTheNumberOfRecords) {
    struct Case {
        int records, rank;
        const char* word;
    };
    // The last place has its own word whatever its number: rank 1 is last among 2 but second among
    // 3, and rank 2 is last among 3 but third among 4.
    const Case cases[] = {
        {2, 0, "Nhất"}, {2, 1, "Chót"}, {3, 0, "Nhất"}, {3, 1, "Nhì"}, {3, 2, "Chót"},
        {4, 0, "Nhất"}, {4, 1, "Nhì"}, {4, 2, "Ba"}, {4, 3, "Chót"},
    };
    for (const Case& c : cases) {
        ZQTienLenPlayer* record = recordAmong(c.records);
        // A record that already holds a result does not log another, so without this reset the
        // later cases would find an old line.
        record->resetGameData();
        record->updateWithResult({{"id", 8}, {"rank", c.rank}});
        ASSERT_FALSE(table->getLogs().empty());
        EXPECT_EQ(table->getLogs().back()->getLog().asString(), std::string("xuan về ") + c.word)
            << c.rank << " of " << c.records;
    }
}

TEST_F(TienLenPlayerTest, AResultIsLoggedOnceAndFillsTheRecord) {
    ZQTienLenPlayer* record = recordAmong(2);
    // Table money, a card and a running turn time are set beforehand so that the result has
    // something to clear or replace.
    record->setMoneyOnTable(700);
    record->getCards()->pushBack(ZQCard::create("s 3"));
    record->setTurnTime(9);
    // Both amounts exceed the signed 32-bit limit of 2,147,483,647. Of the three cards, "bad" is
    // dropped, so the record ends with 2 cards, and the s 3 from before is gone.
    record->updateWithResult({{"id", 8}, {"rank", 0}, {"result", "win"}, {"change", 4000000000LL},
                              {"money", 9000000000LL}, {"cards", {"d 7", "bad", "h a"}}});
    EXPECT_TRUE(record->getHasResult());
    EXPECT_EQ(record->getChange(), 4000000000LL);
    EXPECT_EQ(record->getMoneyOnTable(), 0);
    EXPECT_DOUBLE_EQ(record->getTurnTime(), 0);
    EXPECT_EQ(ZQPlayerManager::getInstance()->getPlayer(8)->getMoney("test_money"), 9000000000LL);
    ASSERT_EQ(record->getNumberOfCards(), 2);
    EXPECT_TRUE(record->getCards()->at(0)->getIsUp());
    EXPECT_EQ(record->getResultData().value("result", ""), "win");

    const size_t lines = logCount();
    // A second result updates the record but adds no log line. It has no cards, so the hand
    // becomes empty, and it has no "result", so the earlier "win" stays.
    record->updateWithResult({{"id", 8}, {"rank", 1}});
    EXPECT_EQ(logCount(), lines);
    EXPECT_TRUE(record->getCards()->empty());
    EXPECT_EQ(record->getResult().asString(), "win");

    record->resetGameData();
    EXPECT_FALSE(record->getHasResult());
    EXPECT_EQ(record->getResult().asString(), "");
    EXPECT_EQ(record->getRank(), 0);
    EXPECT_EQ(record->getPlayerId(), 8);
    // Card objects are shared through the card manager, and the result turned some of them face
    // up. They are turned back so that later tests do not inherit it.
    for (ZQCard* card : ZQCardManager::getInstance()->getCards()) card->setIsUp(false);
}

TEST_F(TienLenPlayerTest, SelectedCardsAreReplaced) {
    ZQTienLenPlayer* record = recordAmong(1);
    engine::Vector<ZQCard*> first;
    first.pushBack(ZQCard::create("s 3"));
    first.pushBack(ZQCard::create("h 3"));
    record->setSelectedCards(first);
    // Passes the record its own list. Clearing the list before copying from the argument would
    // lose both cards.
    record->setSelectedCards(*record->getSelectedCards());
    EXPECT_EQ(record->getSelectedCards()->size(), 2u);
    record->setSelectedCards(engine::Vector<ZQCard*>());
    EXPECT_TRUE(record->getSelectedCards()->empty());
}

// The record's marks on a real seat of each side.
class TienLenPlayerSeatTest : public TienLenPlayerTest {
protected:
    ZQPlayerCardsView* seat(ZQPlayerViewSide side) {
        // The bottom seat is the signed-in player's and has its own factory; the other sides share
        // the general one.
        ZQPlayerCardsView* made = side == ZQPlayerViewSideBottom
                                      ? ZQPlayerCardsView::createForCurrentPlayer(engine::Size(126, 167), side, 13, game)
                                      : ZQPlayerCardsView::create(engine::Size(126, 167), side, 13, game);
        made->setPosition(400, 200);
        // The vector keeps a reference to each seat, so the views stay alive without a parent and
        // can be looked up by the order in which they were made.
        seats_.pushBack(made);
        return made;
    }
    engine::Vector<ZQPlayerCardsView*> seats_;
};

TEST_F(TienLenPlayerSeatTest, ASkipperCarriesTheBadgeOnTheAvatarUntilAResult) {
    ZQTienLenPlayer* record = recordAmong(2);
    ZQPlayerCardsView* seatView = seat(ZQPlayerViewSideTop);
    ZQPlayerView* view = seatView->seatView;
    // The record only stores the flag; nothing appears on the seat until updateView is called.
    record->setHasSkipThisTurn(true);
    record->updateView(seatView);
    YWLabel* badge = record->getSkipLabel();
    EXPECT_EQ(badge->getParent(), view);
    EXPECT_FLOAT_EQ(badge->getPositionX(), ZQUtils::getXCenter(view->avatarView));
    EXPECT_FLOAT_EQ(badge->getPositionY(), ZQUtils::getYCenter(view->avatarView) + 14);
    // 153 is 60 percent of 255, so the avatar is dimmed behind the badge.
    EXPECT_EQ(view->avatarView->getOpacity(), 153);
    // Views are refreshed repeatedly during a game, so a second call must not add another badge.
    record->updateView(seatView);
    int badges = 0;
    for (YWLabel* label : testsupport::findAll<YWLabel>(view)) badges += label->getString() == "Bỏ Lượt" ? 1 : 0;
    EXPECT_EQ(badges, 1) << "put on once";

    // A result outranks the skip mark: the flag is still set, yet the badge leaves the seat and
    // the avatar is fully opaque again.
    record->setHasResult(true);
    record->updateView(seatView);
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(view->avatarView->getOpacity(), 255);
}

TEST_F(TienLenPlayerSeatTest, ResultCardsLieAtTheHandsPlaceAgainstTheSeatsOuterEdge) {
    ZQTienLenPlayer* record = recordAmong(2);
    record->updateWithResult({{"id", 8}, {"rank", 1}, {"cards", {"s 3", "h 9", "d k"}}});
    struct Case {
        ZQPlayerViewSide side;
        ZQHandCardsViewAlignment alignment;
    };
    const Case cases[] = {{ZQPlayerViewSideLeft, ZQHandCardsViewAlignmentLeft},
                          {ZQPlayerViewSideTop, ZQHandCardsViewAlignmentRight},
                          {ZQPlayerViewSideRight, ZQHandCardsViewAlignmentRight},
                          {ZQPlayerViewSideBottom, ZQHandCardsViewAlignmentCenter}};
    // The same record is shown on four new seats in turn, so each round also moves its result view
    // away from the seat before.
    for (const Case& c : cases) {
        ZQPlayerCardsView* seatView = seat(c.side);
        record->displayResult(seatView);
        ZQHandCardsView* shown = record->getCurrentResultCardsView();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getParent(), seatView) << c.side;
        EXPECT_EQ(shown->getAlignment(), c.alignment) << c.side;
        EXPECT_EQ(shown->getCards().size(), 3u);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->getCardSprites().at(0)->getIsUp());
        // The result cards take the place of the seat's own hand, which is hidden so that the two
        // do not overlap.
        EXPECT_FALSE(seatView->hand->isVisible());
        EXPECT_FLOAT_EQ(shown->getPositionY(), seatView->hand->getPositionY());
        if (c.side == ZQPlayerViewSideLeft) {
            EXPECT_FLOAT_EQ(shown->getPositionX(), 0);
        }
        if (c.alignment == ZQHandCardsViewAlignmentRight) {
            // Right alignment is checked by the right edge, which must meet the width of the seat.
            // Checking x would not do, because it depends on how wide the three cards are.
            EXPECT_FLOAT_EQ(ZQUtils::getMaxX(shown), seatView->getContentSize().width);
        }
        if (c.side == ZQPlayerViewSideBottom) {
            EXPECT_FLOAT_EQ(shown->getPositionX(), seatView->hand->getPositionX());
        }
    }
    // One result view at a time: the one before left its seat.
    EXPECT_EQ(testsupport::findAll<ZQHandCardsView>(seats_.at(0)).size(), 1u);
    // Cleaning up removes the result view and forgets it. The one hand view still found on the
    // seat is the seat's own.
    record->cleanupViewAfterGame(seats_.at(3));
    EXPECT_EQ(record->getCurrentResultCardsView(), nullptr);
    EXPECT_EQ(testsupport::findAll<ZQHandCardsView>(seats_.at(3)).size(), 1u);

    // A result without cards still creates a result view, but an invisible one, and the seat's
    // hand is hidden all the same.
    record->updateWithResult({{"id", 8}, {"rank", 0}});
    ZQPlayerCardsView* empty = seat(ZQPlayerViewSideRight);
    record->displayResult(empty);
    EXPECT_FALSE(record->getCurrentResultCardsView()->isVisible());
    EXPECT_FALSE(empty->hand->isVisible());
}

TEST_F(TienLenPlayerTest, OnlyAMoneyTheReaderCanReadChangesTheBalance) {
    ZQTienLenPlayer* record = recordAmong(2);
    balancerows::expectOnlyReadableMoneySetsTheBalance(ZQPlayerManager::getInstance()->getPlayer(8), "test_money",
                                                       {{"id", 8}, {"rank", 0}, {"change", 1}}, [record](const json& item) {
                                                           // The reset makes every item count as a first
                                                           // result, so one row cannot affect the next. The
                                                           // base item has no money, which leaves that field to
                                                           // the shared rows.
                                                           record->resetGameData();
                                                           record->updateWithResult(item);
                                                       });
}
