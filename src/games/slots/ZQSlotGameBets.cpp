/*
 * Bet arithmetic, the money check and the switch between real and test play. Each change of bet,
 * lines or mode ends in updateTotalBet, so the total that the money check and the stake read stays
 * in step with them. Test play has its own balance and counters, chosen through isTestMode. A spin
 * goes through isEnoughMoneyToSpin, then spin, then fakeDecreasePlayerMoneyBeforeSpin, which books
 * the stake on the pending spin that must already exist by then.
 */
#include "games/slots/ZQSlotGame.h"

#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"

#include <algorithm>
#include <climits>

std::string ZQSlotGame::getBetLineCode() const {
    return "betline" + std::to_string(betLine);
}

void ZQSlotGame::upBetLine() {
    // Wraps at the top: 19 goes to 20, 20 goes to 1.
    betLine = betLine >= kMaxBetLines ? 1 : betLine + 1;
    updateTotalBet();
}

void ZQSlotGame::downBetLine() {
    betLine = betLine <= 1 ? kMaxBetLines : betLine - 1;
    updateTotalBet();
}

// The index of the amount in chipValues, or their number when it is none of them.
size_t ZQSlotGame::positionOfBet(int64_t amount) const {
    auto it = std::find(chipValues.begin(), chipValues.end(), amount);
    return static_cast<size_t>(it - chipValues.begin());
}

// A bet that is no chip value (a free-spin bet) steps to the first chip value.
void ZQSlotGame::upBet() {
    if (chipValues.empty()) return;
    // An amount that is not found has the position chipValues.size(), so next lies past the end
    // and falls back to entry 0, just as it does after the last chip value.
    size_t next = positionOfBet(bet) + 1;
    bet = chipValues[next < chipValues.size() ? next : 0];
    updateTotalBet();
}

void ZQSlotGame::downBet() {
    if (chipValues.empty()) return;
    size_t position = positionOfBet(bet);
    // The first chip value and an amount that is no chip value both step down to the last entry.
    bool wraps = position == 0 || position >= chipValues.size();
    bet = chipValues[wraps ? chipValues.size() - 1 : position - 1];
    updateTotalBet();
}

void ZQSlotGame::updateTotalBet() {
    // Real free spins count all 20 lines whatever betLine holds: a bet of 500 with betLine 5 gives
    // 10000 during them and 2500 otherwise.
    const int64_t lines = isTestMode || freeSpinsNum < 1 ? betLine : kMaxBetLines;
    if (__builtin_mul_overflow(bet, lines, &totalBet)) totalBet = INT64_MAX;
}

int64_t ZQSlotGame::getBigWinThreshold(int64_t amount) const {
    size_t position = positionOfBet(amount);
    // Gives 0 when the position has no threshold entry; the scene then treats any win as a big
    // one.
    return position < bigwinValues.size() ? bigwinValues[position] : 0;
}

int64_t ZQSlotGame::playerBalance() const {
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
    return player ? player->getMoney(getCurrencyType()) : 0;
}

bool ZQSlotGame::isEnoughMoneyToSpin() const {
    // A free spin costs nothing, so the balance is not looked at while any are left.
    if (isTestMode) return testFreeSpinsNum != 0 || testPlayerMoney >= totalBet;
    return freeSpinsNum != 0 || playerBalance() >= totalBet;
}

void ZQSlotGame::fakeDecreasePlayerMoneyBeforeSpin() {
    int64_t stake = 0;
    if (isTestMode) {
        if (testFreeSpinsNum == 0 && testPlayerMoney >= totalBet) {
            testPlayerMoney -= totalBet;
            stake = totalBet;
        }
    } else if (ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(); player && freeSpinsNum == 0) {
        int64_t balance = player->getMoney(getCurrencyType());
        if (balance >= totalBet) {
            player->setMoney(balance - totalBet, getCurrencyType());
            stake = totalBet;
        }
    }
    // The stake is recorded on the spin just sent, so a refusal gives back exactly what was taken.
    // During free spins it is 0.
    if (pendingSpin_ && pendingSpin_->testPlay == isTestMode) pendingSpin_->stake += stake;
}

bool ZQSlotGame::shouldAutoSpin() {
    if (!isEnoughMoneyToSpin()) {
        // Running out of money ends the automatic series of the current mode, so this query
        // changes state and notifies.
        currentAutoSpinNum() = 0;
        notifyGameChange();
        return false;
    }
    if (isTestMode) return testFreeSpinsNum > 0 || testAutoSpinNum > 0;
    return freeSpinsNum > 0 || autoSpinNum > 0;
}

// The real members stay as they are for the return to real play.
void ZQSlotGame::enterTestMode() {
    isTestMode = true;
    betLine = kMaxBetLines;
    if (!chipValues.empty()) bet = chipValues.back();
    testJackpotValue = kTestJackpotValue;
    testPlayerMoney = trialPlayerMoney;
    testFreeSpins.clear();
    testFreeSpinsBet = kTestFreeSpinsBet;
    testFreeSpinsMultiple = kTestFreeSpinsMultiple;
    testFreeSpinsTotal = 0;
    testFreeSpinsNum = 0;
    testAutoSpinNum = 0;
    updateTotalBet();
    didEnterTestMode();
}

void ZQSlotGame::enterNormalMode() {
    // Cleared first, because updateTotalBet at the end of setDefaultBetAndBetLine reads the mode.
    isTestMode = false;
    autoSpinNum = 0;
    setDefaultBetAndBetLine();
}

// The largest chip value of which 20 lines are covered by the balance; with none, the bet held,
// or the first chip value when no bet is held yet.
void ZQSlotGame::setDefaultBetAndBetLine() {
    betLine = kMaxBetLines;
    const int64_t balance = playerBalance();
    // Searches from the back, so chipValues must be in ascending order. With chips 1000, 5000 and
    // 10000 and a balance of 150000, 10000 needs 200000 and fails, while 5000 needs 100000 and is
    // chosen. A product that overflows counts as not affordable.
    auto affordable = std::find_if(chipValues.rbegin(), chipValues.rend(), [balance](int64_t chip) {
        int64_t stake = 0;
        return !__builtin_mul_overflow(chip, int64_t{kMaxBetLines}, &stake) && stake <= balance;
    });
    if (affordable != chipValues.rend()) {
        bet = *affordable;
    } else if (bet == 0 && !chipValues.empty()) {
        bet = chipValues.front();
    }
    updateTotalBet();
}
