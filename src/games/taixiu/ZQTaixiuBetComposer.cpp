/*
 * Keeps the state of a bet while it is composed, without touching the screen. chooseSide starts
 * it, addChip and pressKey change the amount and write it to the chosen side's text, and accept or
 * cancel ends it. Chips add to the amount, while a key replaces it with the number typed so far.
 */
#include "games/taixiu/ZQTaixiuBetComposer.h"

#include "util/ZQUtils.h"

namespace {

bool isKey(const std::string& key) { return key == "000" || (key.size() == 1 && key[0] >= '0' && key[0] <= '9'); }

}  // namespace

void ZQTaixiuBetComposer::chooseSide(bool tai) {
    if (panel_ == Panel::NONE) panel_ = Panel::CHIPS;
    open_ = true;
    onTai_ = tai;
    amount_ = 0;
    entry_.clear();
}

void ZQTaixiuBetComposer::addChip(int64_t amount) {
    if (amount <= 0) return;
    // Comparing with the room left keeps amount_ within kMaxAmount: at 2147483000 the room is 647,
    // so a chip of 1000 gives 2147483647.
    amount_ = amount > kMaxAmount - amount_ ? kMaxAmount : amount_ + amount;
    currentText() = ZQUtils::formatWithComma(amount_);
}

void ZQTaixiuBetComposer::showKeypad() { panel_ = Panel::KEYPAD; }

void ZQTaixiuBetComposer::showChips() { panel_ = Panel::CHIPS; }

void ZQTaixiuBetComposer::pressKey(const std::string& key) {
    if (entry_.empty() && (key == "0" || key == "000" || key == "<")) return;
    if (key == "<") {
        entry_.pop_back();
    } else if (isKey(key)) {
        entry_ += key;
    } else {
        return;
    }
    if (entry_.empty()) {
        amount_ = 0;
        currentText().clear();
        return;
    }
    const int64_t value = parseEntry(entry_);
    if (value <= 0) return;
    amount_ = value;
    currentText() = ZQUtils::formatWithComma(amount_);
}

ZQTaixiuBetComposer::Stake ZQTaixiuBetComposer::accept() {
    if (amount_ <= 0) return Stake{onTai_, 0};
    const Stake stake{onTai_, amount_};
    amount_ = 0;
    taiText_ = kResetText;
    xiuText_ = kResetText;
    open_ = false;
    return stake;
}

void ZQTaixiuBetComposer::cancel() {
    amount_ = 0;
    currentText() = kResetText;
    open_ = false;
}

int64_t ZQTaixiuBetComposer::parseEntry(const std::string& digits) {
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
        // Stopping here keeps value from overflowing however many digits are typed; 9999999999
        // stays whole in entry_ while the amount becomes 2147483647.
        if (value >= kMaxAmount) return kMaxAmount;
    }
    return value;
}
