/*
 * Checks the stake arithmetic of the slot model without a screen: the total bet is the chip bet
 * times the lines, and the choice of bet depends on the chips and on the balance of the current
 * mode. Each test first loads balance and configuration, then sets model fields directly and calls
 * one operation, so the expected number follows from the values above it. Real play and test play
 * keep separate balances and spin counts, and several tests switch modes to see which fields are
 * reset and which survive.
 */
#include "games/slots/SlotModelFixture.h"

namespace {

// The poker model configured with chips 100, 500, 1000 (big wins 5000, 25000) and a trial balance
// of 2000000, the signed-in player holding `balance`.
class SlotBetsTest : public SlotModelTest {
protected:
    void configure(int64_t balance) {
        // The balance goes in before the configuration, because the default bet depends on it:
        // 15000 gives bet 500, 1000000 gives 1000. Clearing the journal last leaves a test with
        // its own entries.
        me->setMoney(balance, "money");
        poker->updateData(configuration("poker_slot"));
        journal.clear();
    }
};

}  // namespace

TEST_F(SlotBetsTest, LinesWrapAroundAndRecomputeTheTotal) {
    configure(1000000);
    EXPECT_EQ(poker->getBetLineCode(), "betline20");
    poker->upBetLine();
    EXPECT_EQ(poker->betLine, 1);
    EXPECT_EQ(poker->getBetLineCode(), "betline1");
    EXPECT_EQ(poker->totalBet, 1000);
    poker->downBetLine();
    EXPECT_EQ(poker->betLine, 20);
    EXPECT_EQ(poker->totalBet, 20000);
}

TEST_F(SlotBetsTest, BetStepsOverTheChipValues) {
    configure(1000000);
    struct Case {
        int64_t from;
        bool up;
        int64_t to;
    };
    // The ends wrap: up from 1000 gives 100, down from 100 gives 1000. A bet of 700 is no chip
    // value, so up lands on the first chip and down on the last, not on a neighbour.
    const Case cases[] = {{1000, true, 100}, {100, true, 500}, {100, false, 1000}, {500, false, 100},
                          {700, false, 1000}, {700, true, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.up ? " up" : " down"));
        poker->bet = c.from;
        c.up ? poker->upBet() : poker->downBet();
        EXPECT_EQ(poker->bet, c.to);
        EXPECT_EQ(poker->totalBet, c.to * 20);
    }
}

TEST_F(SlotBetsTest, TheDefaultBetIsTheLargestChipThatTwentyLinesOfTheBalanceCover) {
    struct Case {
        int64_t balance;
        int64_t heldBet;
        int64_t expected;
    };
    // 15000 / 20 = 750, so 500 is the largest chip covered; 20000 / 20 = 1000 shows that an exact
    // fit counts. A balance of 500 covers no chip: with no held bet the smallest, 100, is taken,
    // while a held bet of 500 stays.
    const Case cases[] = {{15000, 0, 500}, {1000000, 0, 1000}, {500, 0, 100}, {500, 500, 500}, {20000, 0, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " / " + std::to_string(c.heldBet));
        configure(1000000);
        me->setMoney(c.balance, "money");
        poker->bet = c.heldBet;
        // Starting from 3 lines proves that the call itself restores 20.
        poker->betLine = 3;
        poker->setDefaultBetAndBetLine();
        EXPECT_EQ(poker->bet, c.expected);
        EXPECT_EQ(poker->betLine, 20);
        EXPECT_EQ(poker->totalBet, c.expected * 20);
    }
}

TEST_F(SlotBetsTest, ALaterConfigurationKeepsTheChosenBet) {
    configure(1000000);
    // Steps from 1000 to 500. The balance would still give 1000 as the default, so a fresh choice
    // of the default would show here.
    poker->downBet();
    poker->updateData(configuration("poker_slot", "2"));
    EXPECT_EQ(poker->bet, 500);
}

TEST_F(SlotBetsTest, TheTotalBetCountsTwentyLinesDuringRealFreeSpins) {
    configure(1000000);
    poker->bet = 500;
    poker->betLine = 7;
    poker->updateTotalBet();
    EXPECT_EQ(poker->totalBet, 3500);
    // With real free spins left, the 7 chosen lines are ignored: 500 x 20 = 10000. In test mode
    // the real free spins do not count, so the total is 500 x 7 again.
    poker->freeSpinsNum = 3;
    poker->updateTotalBet();
    EXPECT_EQ(poker->totalBet, 10000);
    poker->isTestMode = true;
    poker->updateTotalBet();
    EXPECT_EQ(poker->totalBet, 3500);
    // 3000000000 x 7 does not fit in 32 bits, so the product must be computed in 64.
    poker->bet = 3000000000LL;
    poker->updateTotalBet();
    EXPECT_EQ(poker->totalBet, 21000000000LL);
}

TEST_F(SlotBetsTest, TheBigWinThresholdFollowsTheBetsPosition) {
    configure(1000000);
    EXPECT_EQ(poker->getBigWinThreshold(100), 5000);
    EXPECT_EQ(poker->getBigWinThreshold(500), 25000);
    // Thresholds pair with chips by position. The third chip has no third entry and 700 is no chip
    // at all; both give 0.
    EXPECT_EQ(poker->getBigWinThreshold(1000), 0);
    EXPECT_EQ(poker->getBigWinThreshold(700), 0);
}

TEST_F(SlotBetsTest, TestPlayStartsOnTheTrialBalanceAndKeepsTheRealMembers) {
    configure(1000000);
    poker->downBet();
    poker->freeSpinsNum = 2;
    poker->autoSpinNum = 4;
    poker->jackpotData = {{"rapid", 9}};
    poker->testAutoSpinNum = 6;
    poker->testFreeSpins = {json({{"bet", 1}})};
    // Entering replaces the bet of 500 with the default for the trial balance and clears the test
    // spins left from before, while the real counts stay.
    poker->enterTestMode();
    EXPECT_TRUE(poker->isTestMode);
    EXPECT_EQ(poker->bet, 1000);
    EXPECT_EQ(poker->betLine, 20);
    EXPECT_EQ(poker->totalBet, 20000);
    EXPECT_EQ(poker->testPlayerMoney, 2000000);
    EXPECT_EQ(poker->testJackpotValue, 100000000);
    EXPECT_EQ(poker->testFreeSpinsBet, 10000);
    EXPECT_EQ(poker->testFreeSpinsMultiple, 2);
    EXPECT_EQ(poker->testAutoSpinNum, 0);
    EXPECT_TRUE(poker->testFreeSpins.empty());
    EXPECT_EQ(poker->freeSpinsNum, 2);
    EXPECT_EQ(poker->autoSpinNum, 4);
    EXPECT_EQ(poker->jackpotData.size(), 1u);
    EXPECT_TRUE(logged("test money 2000000"));

    poker->testPlayerMoney = 5;
    // Going back clears the real automatic spins and picks the default bet anew, so the earlier
    // choice of 500 is not restored. The trial balance is left as it was.
    poker->enterNormalMode();
    EXPECT_FALSE(poker->isTestMode);
    EXPECT_EQ(poker->autoSpinNum, 0);
    EXPECT_EQ(poker->bet, 1000);
    EXPECT_EQ(poker->testPlayerMoney, 5);
}

TEST_F(SlotBetsTest, TheMoneyCheckAndTheProvisionalDeductionOfEachMode) {
    configure(1000000);
    struct Case {
        const char* label;
        bool test;
        int64_t balance;
        int32_t freeSpins;
        bool enough;
        int64_t balanceAfter;
    };
    // Total bet 20000 in every case.
    const Case cases[] = {
        {"real, covered", false, 30000, 0, true, 10000},
        {"real, short", false, 10000, 0, false, 10000},
        {"real, free spin", false, 10000, 2, true, 10000},
        {"test, covered", true, 20000, 0, true, 0},
        {"test, short", true, 19999, 0, false, 19999},
        {"test, free spin", true, 0, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        poker->enterNormalMode();
        if (c.test) {
            poker->enterTestMode();
            // Set after entering test mode, which puts the trial balance back to 2000000.
            poker->testPlayerMoney = c.balance;
            poker->testFreeSpinsNum = c.freeSpins;
        } else {
            me->setMoney(c.balance, "money");
            // The bet is forced to 1000 because the mode switch above chose a default from the
            // previous case's balance, which may be too small for it.
            poker->bet = 1000;
            poker->updateTotalBet();
            poker->freeSpinsNum = c.freeSpins;
        }
        ASSERT_EQ(poker->totalBet, 20000);
        EXPECT_EQ(poker->isEnoughMoneyToSpin(), c.enough);
        // Called even when the check failed: a short balance must stay whole instead of going
        // negative.
        poker->fakeDecreasePlayerMoneyBeforeSpin();
        EXPECT_EQ(c.test ? poker->testPlayerMoney : me->getMoney("money"), c.balanceAfter);
        poker->freeSpinsNum = 0;
    }
}

TEST_F(SlotBetsTest, AutoSpinGoesOnWhileSpinsRemainAndStopsOnTooLittleMoney) {
    configure(1000000);
    EXPECT_FALSE(poker->shouldAutoSpin());
    poker->autoSpinNum = 3;
    EXPECT_TRUE(poker->shouldAutoSpin());
    EXPECT_TRUE(journal.empty());

    me->setMoney(100, "money");
    // A balance of 100 cannot pay 20000, so the question itself has side effects: it clears the
    // remaining spins and reports the lack of money once.
    EXPECT_FALSE(poker->shouldAutoSpin());
    EXPECT_EQ(poker->autoSpinNum, 0);
    EXPECT_EQ(journal, std::vector<std::string>{"poker_slot/money game"});

    poker->enterTestMode();
    // One free spin is enough to go on, although entering test mode left no automatic spins.
    poker->testFreeSpinsNum = 1;
    EXPECT_TRUE(poker->shouldAutoSpin());
}

TEST_F(SlotBetsTest, LeavingTheScreenReturnsToRealPlayAtTheDefaultBet) {
    configure(15000);
    poker->freeSpinsBet = 900;
    poker->enterTestMode();
    poker->testAutoSpinNum = 2;
    poker->testFreeSpinsNum = 4;
    poker->freeSpinsNum = 3;
    poker->freeSpinsTotal = 5;
    poker->freeSpinsMultiple = 2;
    poker->updateResultData(json({{"total_win", 5}}));
    // Leaving from test play also clears the real free-spin counts and the pending result. The bet
    // becomes 500, the default for 15000, while freeSpinsBet and testFreeSpinsNum survive.
    poker->cleanupGame();
    EXPECT_FALSE(poker->isTestMode);
    EXPECT_FALSE(poker->hasNewResult);
    EXPECT_EQ(poker->totalWin, 0);
    EXPECT_EQ(poker->bet, 500);
    EXPECT_EQ(poker->testAutoSpinNum, 0);
    EXPECT_EQ(poker->freeSpinsNum, 0);
    EXPECT_EQ(poker->freeSpinsTotal, 0);
    EXPECT_EQ(poker->freeSpinsMultiple, 0);
    EXPECT_EQ(poker->freeSpinsBet, 900);
    EXPECT_EQ(poker->testFreeSpinsNum, 4);
}

TEST_F(SlotBetsTest, TheChipPictureOfAnAmount) {
    configure(1000000);
    // The colour follows the position of the largest chip not above the amount: 600 falls to 500,
    // the second chip, and 5000 to 1000, the third. Below the first chip the picture is black.
    const std::pair<int64_t, const char*> cases[] = {{600, "icon/game/player_chip_blue.png"},
                                                     {50, "icon/game/player_chip_black.png"},
                                                     {100, "icon/game/player_chip_red.png"},
                                                     {5000, "icon/game/player_chip_yellow.png"}};
    for (const auto& [amount, picture] : cases) EXPECT_EQ(poker->getChipFileNameFromBetAmount(amount), picture);
    // Six chips reach past the coloured pictures: the fifth is purple, the sixth falls back to
    // black.
    poker->chipValues = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(poker->getChipFileNameFromBetAmount(5), "icon/game/player_chip_purple.png");
    EXPECT_EQ(poker->getChipFileNameFromBetAmount(6), "icon/game/player_chip_black.png");
}

TEST_F(SlotBetsTest, WithoutChipValuesTheBetOperationsLeaveTheBet) {
    me->setMoney(1000000, "money");
    // The queen model gets no configuration here, so there is no chip to step to or to choose as a
    // default.
    queen->bet = 0;
    queen->upBet();
    queen->downBet();
    queen->setDefaultBetAndBetLine();
    queen->enterTestMode();
    EXPECT_EQ(queen->bet, 0);
    EXPECT_EQ(queen->totalBet, 0);
    EXPECT_EQ(queen->getBigWinThreshold(0), 0);
}
