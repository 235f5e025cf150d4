#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWLabel;

// What one player won or lost on a row (or with the aces) at the results: the chi count above the
// money, both on the background of the outcome (yellow for a win, pink for a loss, grey for a draw).
class ZQMauBinhRowFigures : public YWNode {
public:
    static ZQMauBinhRowFigures* create(float multiplier, int64_t change);

    // "+2 Chi", "-1 Chi" (whole chi) or "Hoà".
    static std::string chiText(float multiplier);
    // "+1.000", "-2.000" or "0".
    static std::string moneyText(int64_t change);

    YWLabel* getChiLbl() const { return chiLbl_; }
    YWLabel* getMoneyLbl() const { return moneyLbl_; }
    // The picture under both labels.
    const std::string& getBackgroundFile() const { return backgroundFile_; }

private:
    bool initFigures(float multiplier, int64_t change);
    YWLabel* makeLabel(const std::string& text, const engine::Color4B& colour, const char* name);

    YWLabel* chiLbl_ = nullptr;
    YWLabel* moneyLbl_ = nullptr;
    std::string backgroundFile_;
};
