#pragma once

#include "kit/YWNode.h"

#include <string>

// One reel of the jackpot table: one of the four tier labels seen through a 70 x 20 window (lengths
// by the screen's height ratio). A spin rolls the labels down through the window for 3 s and stops on
// the tier it was given.
class ZQSicboJackpotSpinView : public YWNode {
public:
    static constexpr int kRolls = 30;
    static constexpr float kRollSeconds = 0.1f;

    static ZQSicboJackpotSpinView* create();
    bool init() override;

    void runSpinAnimation(std::string tier);
    // The "mini" row.
    void resetHolderPosition();
    // The row of the tier at once; any text but the four tier names shows "grand".
    void setHolderPosition(const std::string& tier);
    // The tier the window shows now ("grand", "major", "minor" or "mini").
    std::string shownTier() const;

    YWNode* getHolderNode() const { return holderNode_; }

private:
    float yForRow(int row) const;

    YWNode* holderNode_ = nullptr;
};
