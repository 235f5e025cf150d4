#pragma once

#include "games/sicbo/ZQSicboBetCell.h"
#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWScale9Sprite;
class ZQRouletteBigChipView;
class ZQSicboGame;

// One cell of the Sic Bo board: its texts by bet code (the payout captions among them, for show: the
// server pays), a frame that lights when the cell is touched or wins, and a chip with the stake.
class ZQSicboBetView : public YWNode, public ZQSicboBetCell {
public:
    static ZQSicboBetView* create(const std::string& code, ZQSicboGame* game);
    bool init(const std::string& code, ZQSicboGame* game);

    // The size of the code's cell in design units.
    static engine::Size designSizeOf(const std::string& code);

    void setHighlight(bool on) override;
    bool getIsHighlighted() const { return isHighlighted_; }
    // 0 hides the chip; any other stake shows it with its compact amount, its picture chosen by the
    // chips of the model the cell was made for.
    void setBet(int64_t amount);

    const std::string& getBetCode() const override { return code_; }
    engine::Node* getCellNode() override { return this; }
    ZQRouletteBigChipView* getChipView() const { return chipView_; }

private:
    bool addTexts();
    void addSmallOrBig(bool small);
    void addTwoDigits(const std::string& first, const std::string& second, float fontSize, float x, float inset);

    std::string code_;
    // The model whose chips the cell shows; kept after the screen switched currency.
    ZQSicboGame* game_ = nullptr;
    ZQRouletteBigChipView* chipView_ = nullptr;
    YWScale9Sprite* normalFrame_ = nullptr;
    YWScale9Sprite* highlightFrame_ = nullptr;
    bool isHighlighted_ = false;
};
