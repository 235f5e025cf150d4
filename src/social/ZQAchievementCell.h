#pragma once

#include "engine/ui/TableViewCell.h"

class YWLabel;
class YWSprite;
class ZQAchievement;
class ZQStatView;

// One player's record in one game: the game's name and icon, wins, losses, draws, quits and the
// biggest win.
class ZQAchievementCell : public engine::TableViewCell {
public:
    static ZQAchievementCell* create(const engine::Size& size);

    // Null shows nothing at all.
    void updateView(ZQAchievement* achievement);

    YWLabel* getTitleLbl() const { return titleLbl_; }
    YWSprite* getGameIcon() const { return gameIcon_; }
    ZQStatView* getWinsView() const { return wins_; }
    ZQStatView* getLossesView() const { return losses_; }
    ZQStatView* getDrawsView() const { return draws_; }
    ZQStatView* getQuitsView() const { return quits_; }
    ZQStatView* getBiggestWinView() const { return biggestWin_; }

private:
    bool initWithSize(const engine::Size& size);
    ZQStatView* addStat(float width, float x, float y);
    void showAll(bool shown);

    YWLabel* titleLbl_ = nullptr;
    YWSprite* gameIcon_ = nullptr;
    ZQStatView* wins_ = nullptr;
    ZQStatView* losses_ = nullptr;
    ZQStatView* draws_ = nullptr;
    ZQStatView* quits_ = nullptr;
    ZQStatView* biggestWin_ = nullptr;
    YWSprite* coins_ = nullptr;
};
