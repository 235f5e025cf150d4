#pragma once

#include "games/sicbo/ZQSicboBetCell.h"
#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWSprite;
class ZQRouletteBigChipView;

// A cell of the Sic Bo wheel board: a bordered box with the code's short text and a chip with the
// stake. The wheel layer places the cells and hit-tests them itself.
class ZQSicboWheelBetView : public YWNode, public ZQSicboBetCell {
public:
    static ZQSicboWheelBetView* create(const engine::Size& size, const std::string& code);
    bool init(const engine::Size& size, const std::string& code);

    // The text a wheel cell shows for a bet code.
    static std::string textOf(const std::string& code);

    void setHighlight(bool on) override;
    bool getIsHighlighted() const { return isHighlighted_; }
    // The chip's picture follows the chips of the "money" Sic Bo model (the gold chip outside the
    // target country), whatever currency the wheel plays.
    void setBet(int64_t amount);

    const std::string& getBetCode() const override { return code_; }
    engine::Node* getCellNode() override { return this; }
    ZQRouletteBigChipView* getChipView() const { return chipView_; }
    YWSprite* getBorderSprite() const { return borderSprite_; }
    const std::string& getBorderFile() const { return borderFile_; }

private:
    std::string borderFileFor(bool highlighted) const;

    std::string code_;
    ZQRouletteBigChipView* chipView_ = nullptr;
    YWSprite* borderSprite_ = nullptr;
    std::string borderFile_;
    bool isHighlighted_ = false;
};
