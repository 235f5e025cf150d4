/*
 * Draws the history board and fills it from the game's list of past rolls. init builds the 32
 * badges once, hidden, and fits the titles into the space left of the grid; updateView then only
 * shows, hides and rewrites these badges. badgeOf turns a roll code into a number and a picture,
 * and cellPictures_ records the picture last given to each cell.
 */
#include "games/xocdia/ZQXDResultView.h"

#include "games/xocdia/ZQXocdiaGame.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <cmath>

namespace {

constexpr const char* kRedBadge = "icon/xocdia_red_coin_result.png";
constexpr const char* kWhiteBadge = "icon/xocdia_white_coin_result.png";

float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

// A title wider than the room left of the grid (a wider fallback font) is set smaller to fit it.
YWLabel* title(const char* text, const engine::Color4B& color, float room) {
    const float fontSize = ZQViewUtils::fontSizeForSize(26);
    YWLabel* label = YWLabel::createWithTTF(text, "fonts/MyriadPro-BoldCond.otf", fontSize);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->sizeToFit();
    // A title 88 wide with a room of 66 goes from size 26 to 19.5. The second sizeToFit is needed
    // because the first one measured the old size.
    if (label->getContentSize().width > room) {
        label->setFontSize(fontSize * room / label->getContentSize().width);
        label->sizeToFit();
    }
    return label;
}

struct Badge {
    const char* roll;
    const char* text;
    const char* picture;
};

// The red picture for an odd number of red coins; four red coins show an empty white badge.
const Badge* badgeOf(const std::string& roll) {
    // Codes must match exactly; the null for an unknown one tells showRoll to leave the cell
    // alone.
    static const Badge badges[] = {
        {"1h3t", "1", kRedBadge},  {"1t3h", "3", kRedBadge}, {"2h2t", "2", kWhiteBadge},
        {"4h", "", kWhiteBadge}, {"4t", "4", kWhiteBadge},
    };
    for (const Badge& badge : badges) {
        if (roll == badge.roll) return &badge;
    }
    return nullptr;
}

}  // namespace

ZQXDResultView* ZQXDResultView::create() { return engine::createInitialised<ZQXDResultView>(); }

bool ZQXDResultView::init() {
    if (!YWNode::init()) return false;
    const engine::Size boardSize(unit(337), unit(126));
    setContentSize(boardSize);
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/xocdia_result_table.png", boardSize);
    // At a ratio of 1 this is 80 - 10 - 4 = 66: the title starts at 10, and 4 stay free before the
    // first column at 80.
    const float titleRoom = std::trunc(unit(80)) - unit(10) - unit(4);
    evenTitle_ = title("CHẴN", engine::Color4B(0, 0, 0, 255), titleRoom);
    oddTitle_ = title("LẺ", engine::Color4B(255, 255, 255, 255), titleRoom);
    if (!background || !evenTitle_ || !oddTitle_) return false;
    addChild(background);
    ZQUtils::setX(evenTitle_, unit(10));
    ZQUtils::setYCenter(evenTitle_, boardSize.height * 3 / 4);
    addChild(evenTitle_);
    ZQUtils::setHCenterSameWithNode(evenTitle_, oddTitle_);
    ZQUtils::setYCenter(oddTitle_, boardSize.height / 4);
    addChild(oddTitle_);

    // Whole screen points, each step added to the truncated place of the one before.
    float x = std::trunc(unit(80));
    // At a ratio of 1 the columns start at 80, 113, 146 and so on to 311, so the last badge ends
    // at 336 on a board 337 wide; the untruncated sum, 313.1, would end past the edge. The rows
    // start at 2, 35, 68 and 101, the last ending at 126, the board's height.
    for (int column = 0; column < kColumns; ++column, x = std::trunc(x + unit(33.3f))) {
        float top = std::trunc(unit(2));
        for (int row = 0; row < kRows; ++row, top = std::trunc(top + unit(33))) {
            YWLabel* cell = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(20));
            if (!cell) return false;
            cell->setTextColor(engine::Color4B(0, 0, 0, 255));
            cell->setContentSize(engine::Size(unit(25), unit(25)));
            cell->setBackgroundImage(kRedBadge);
            cellPictures_[column][row] = kRedBadge;
            ZQUtils::setX(cell, x);
            ZQUtils::setPaddingTop(this, cell, top);
            addChild(cell);
            cell->setVisible(false);
            cells_[column][row] = cell;
        }
    }
    return true;
}

void ZQXDResultView::updateView(ZQXocdiaGame* game) {
    const std::vector<std::string> none;
    const std::vector<std::string>& rolls = game ? game->lastRolls : none;
    const size_t shown = std::min<size_t>(rolls.size(), kColumns * kRows);
    // Skips the oldest rolls: with 40 rolls, shown is 32 and first is 8, and k = 5 puts rolls[13]
    // in column 1, row 1. With 3 rolls first is 0 and the other 29 cells are hidden.
    const size_t first = rolls.size() - shown;
    for (size_t k = 0; k < static_cast<size_t>(kColumns * kRows); ++k) {
        const int column = static_cast<int>(k / kRows);
        const int row = static_cast<int>(k % kRows);
        cells_[column][row]->setVisible(k < shown);
        if (k < shown) showRoll(column, row, rolls[first + k]);
    }
}

// A code the board does not know shows the badge as it was.
void ZQXDResultView::showRoll(int column, int row, const std::string& roll) {
    const Badge* badge = badgeOf(roll);
    if (!badge) return;
    YWLabel* cell = cells_[column][row];
    cell->setString(badge->text);
    cell->setCenterAlignment();
    cell->setBackgroundImage(badge->picture);
    cellPictures_[column][row] = badge->picture;
}
