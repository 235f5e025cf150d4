#pragma once

#include "kit/YWLabel.h"

#include <cstdint>
#include <string>

class ZQMoneyLabelDelegate;

// A label of an amount with its digits grouped by "." that can count to a new amount in 1 s
// (30 steps of 1/30 s). It shows its creation text until an amount is set; the stored amount starts
// unset (-1), so the first count of a new label starts from -1.
class ZQMoneyLabel : public YWLabel {
public:
    static constexpr int kSteps = 30;
    static constexpr float kStepInterval = 1.f / 30;
    static constexpr const char* kCountKey = "money_label_count";

    static ZQMoneyLabel* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    static ZQMoneyLabel* createWithBMFont(const std::string& text, const std::string& fontFile);

    // Not owned.
    void setDelegate(ZQMoneyLabelDelegate* delegate) { delegate_ = delegate; }
    ZQMoneyLabelDelegate* getDelegate() const { return delegate_; }
    // Shows "$" before the amount.
    void setNeedDollarSign(bool needDollarSign);

    // Stores and shows the amount at once (a running count stops); the size stays.
    void setMoney(int64_t amount);
    // setMoney, fit the size, then tell the delegate didChangePosition.
    void setMoneyAndFixPosition(int64_t amount);
    // The amount shown; during a count, the step reached.
    int64_t getMoney() const { return money_; }

    void runAnimation(int64_t amount);
    // The same count, every text "<prefix>:<amount>".
    void runAnimation(int64_t amount, const std::string& prefix);
    bool getIsAnimating() const { return isAnimating_; }

private:
    std::string textFor(int64_t amount) const;
    void show(int64_t amount);
    void stopCount();
    void step();

    ZQMoneyLabelDelegate* delegate_ = nullptr;
    int64_t money_ = -1;
    std::string prefix_;
    bool needDollarSign_ = false;
    bool isAnimating_ = false;
    int64_t countFrom_ = 0;
    int64_t countTo_ = 0;
    int stepsDone_ = 0;
};
