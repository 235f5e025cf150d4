/*
 * Shows an amount as text and counts from the stored amount to a new one on a repeating timer.
 * Both setMoney and runAnimation stop a running count first, so one timer at most is active under
 * kCountKey. show is the single place where money_ and the text change, which keeps them in step.
 */
#include "widgets/ZQMoneyLabel.h"

#include "widgets/ZQMoneyLabelDelegate.h"

#include "util/ZQUtils.h"

#include "engine/base/Ref.h"
#include "engine/ui/CreateWith.h"

ZQMoneyLabel* ZQMoneyLabel::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return engine::createWith<ZQMoneyLabel>(
        [&](ZQMoneyLabel* label) { return label->initWithTTF(text, fontFile, fontSize, false); });
}

ZQMoneyLabel* ZQMoneyLabel::createWithBMFont(const std::string& text, const std::string& fontFile) {
    return engine::createWith<ZQMoneyLabel>([&](ZQMoneyLabel* label) { return label->initWithBMFont(text, fontFile); });
}

void ZQMoneyLabel::setNeedDollarSign(bool needDollarSign) {
    needDollarSign_ = needDollarSign;
}

// With prefix "Win", the dollar sign on and amount 500 the text is "Win:$500"; without a prefix
// the colon goes too.
std::string ZQMoneyLabel::textFor(int64_t amount) const {
    std::string text = (needDollarSign_ ? "$" : "") + ZQUtils::formatWithComma(amount);
    return prefix_.empty() ? text : prefix_ + ":" + text;
}

void ZQMoneyLabel::show(int64_t amount) {
    money_ = amount;
    setString(textFor(amount));
}

void ZQMoneyLabel::stopCount() {
    unschedule(kCountKey);
    isAnimating_ = false;
}

void ZQMoneyLabel::setMoney(int64_t amount) {
    stopCount();
    prefix_.clear();
    show(amount);
}

void ZQMoneyLabel::setMoneyAndFixPosition(int64_t amount) {
    setMoney(amount);
    sizeToFit();
    if (delegate_) {
        delegate_->didChangePosition(this);
    }
}

void ZQMoneyLabel::runAnimation(int64_t amount) {
    runAnimation(amount, "");
}

void ZQMoneyLabel::runAnimation(int64_t amount, const std::string& prefix) {
    stopCount();
    prefix_ = prefix;
    int64_t from = money_;
    if (amount == from) {
        show(amount);
        return;
    }
    // The delegate may drop the last other reference to the label during its callback; this one
    // keeps the members valid for the lines after it.
    engine::RefPtr<ZQMoneyLabel> self(this);
    // The owner places the label at its final size before the count starts.
    show(amount);
    sizeToFit();
    if (delegate_) {
        delegate_->didChangePosition(this);
    }
    // Puts the old amount back in money_ and the text, while the size stays fitted to the final
    // amount.
    show(from);
    countFrom_ = from;
    countTo_ = amount;
    stepsDone_ = 0;
    isAnimating_ = true;
    schedule([this](float) { step(); }, kStepInterval, kCountKey);
}

void ZQMoneyLabel::step() {
    ++stepsDone_;
    if (stepsDone_ >= kSteps) {
        engine::RefPtr<ZQMoneyLabel> self(this);
        // The count is fully ended before the delegate hears of it, so the callback can start
        // another one.
        stopCount();
        show(countTo_);
        if (delegate_) {
            delegate_->didFinishAnimation(this);
        }
        return;
    }
    // k/30 of the whole difference, computed wide: it never passes the target and no step overflows.
    __int128 difference = static_cast<__int128>(countTo_) - countFrom_;
    // From 100 to 160, step 10 shows 100 + 60 * 10 / 30 = 120.
    show(static_cast<int64_t>(countFrom_ + difference * stepsDone_ / kSteps));
}
