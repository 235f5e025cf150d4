#pragma once

#include "kit/YWNode.h"

#include <array>
#include <string>

class YWLabel;
class ZQXocdiaGame;

// The Xóc Đĩa history board: the room's last 32 rolls in 8 columns of 4 coin badges, oldest at the
// top of the leftmost column, beside the words "CHẴN" and "LẺ". A red badge is an odd roll, a white
// one an even roll; its number tells the coins. Every update redraws the whole grid from the game.
class ZQXDResultView : public YWNode {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;

    static ZQXDResultView* create();
    bool init() override;

    void updateView(ZQXocdiaGame* game);

    YWLabel* getCell(int column, int row) const { return cells_[column][row]; }
    // The badge picture the cell was last given.
    const std::string& getCellPicture(int column, int row) const { return cellPictures_[column][row]; }
    YWLabel* getEvenTitle() const { return evenTitle_; }
    YWLabel* getOddTitle() const { return oddTitle_; }

private:
    void showRoll(int column, int row, const std::string& roll);

    YWLabel* evenTitle_ = nullptr;
    YWLabel* oddTitle_ = nullptr;
    std::array<std::array<YWLabel*, kRows>, kColumns> cells_{};
    std::array<std::array<std::string, kRows>, kColumns> cellPictures_{};
};
