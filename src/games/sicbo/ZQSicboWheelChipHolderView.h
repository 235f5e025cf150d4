#pragma once

#include "games/sicbo/ZQSicboChipHolderBase.h"

namespace engine {
class ClippingNode;
}  // namespace engine
class ZQBtn;

// The chip holder of the Sic Bo wheel screen (386 x 80): four chips a page seen through a 290 wide
// window between two arrow buttons that page the row; the ring under the selected chip turns. In the
// target country it starts on the last chip; outside it, it shows at most three chips, starts on the
// first and the money rule keeps to the third.
class ZQSicboWheelChipHolderView : public ZQSicboChipHolderBase {
public:
    static constexpr float kPageSeconds = 0.2f;

    static ZQSicboWheelChipHolderView* create(ZQSicboGame* game);
    bool init(ZQSicboGame* game);

    void refreshSelectionPosition() override;
    bool leftArrowPressed(engine::Touch* touch, engine::Event* event);
    bool rightArrowPressed(engine::Touch* touch, engine::Event* event);

    engine::ClippingNode* getWindow() const { return window_; }
    ZQBtn* getLeftArrow() const { return leftArrow_; }
    ZQBtn* getRightArrow() const { return rightArrow_; }

protected:
    int64_t firstSelection() const override;
    int64_t moneyCandidate(int64_t balance) const override;
    bool acceptsTap(engine::Touch* touch) const override;

private:
    bool keepsToThreeChips() const;
    float pageWidth() const;
    void moveRowTo(float x);

    engine::ClippingNode* window_ = nullptr;
    ZQBtn* leftArrow_ = nullptr;
    ZQBtn* rightArrow_ = nullptr;
};
