#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class YWLabel;
class ZQBtn;

// A choice among a few numbers: "-" and "+" buttons around the chosen one, shown by a formatter.
class ZQLobbyStepper : public YWNode {
public:
    using Formatter = std::function<std::string(int32_t value)>;

    static ZQLobbyStepper* create(const std::vector<int32_t>& values, Formatter formatter);
    bool initWithValues(const std::vector<int32_t>& values, Formatter formatter);

    // 0 when there is nothing to choose.
    int32_t getValue() const;
    // Chooses the value when it is one of the choices.
    void setValue(int32_t value);
    void step(int delta);

    YWLabel* getValueLabel() const { return valueLabel_; }
    ZQBtn* getMinusBtn() const { return minusBtn_; }
    ZQBtn* getPlusBtn() const { return plusBtn_; }

private:
    void updateLabel();

    std::vector<int32_t> values_;
    size_t index_ = 0;
    Formatter formatter_;
    YWLabel* valueLabel_ = nullptr;
    ZQBtn* minusBtn_ = nullptr;
    ZQBtn* plusBtn_ = nullptr;
};
