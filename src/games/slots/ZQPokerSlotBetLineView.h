#pragma once

#include "kit/YWNode.h"

#include <string>
#include <vector>

class YWLabel;
class YWSprite;

// One of the twenty bet lines drawn over the reels: which row of each column lies on it, the line
// picture, and the box beside the reels naming the winning poker hand. It serves only to show wins.
class ZQPokerSlotBetLineView : public YWNode {
public:
    static constexpr int kLineCount = 20;
    static constexpr float kWidth = 771;
    static constexpr float kHeight = 437;

    // "betline1" … "betline20"; null for any other name.
    static ZQPokerSlotBetLineView* create(const std::string& name);
    bool init(const std::string& name);

    // The row (0 top, 1 middle, 2 bottom) of each column from the left.
    std::vector<int> getReelIndexes() const { return rows_; }
    const std::string& getLineName() const { return lineName_; }

    // Marks the line prepared; a won hand readies the picture and names the hand in the box, an empty
    // one hides both. The view's own visibility does not change.
    void prepareLine(const std::string& handType, bool hasJoker);
    void showPreparedLine();
    void hideLine();
    void setBoxViewActive(bool active);
    void showLineOnly();

    bool getIsPrepared() const { return isPrepared_; }
    YWSprite* getLinePicture() const { return linePicture_; }
    YWNode* getBox() const { return box_; }
    YWLabel* getHandTypeLbl() const { return handTypeLbl_; }

private:
    std::vector<int> rows_;
    std::string lineName_;
    bool isPrepared_ = false;
    YWSprite* linePicture_ = nullptr;
    YWNode* box_ = nullptr;
    YWLabel* handTypeLbl_ = nullptr;
};
