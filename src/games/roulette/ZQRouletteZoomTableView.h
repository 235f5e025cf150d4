#pragma once

#include "games/roulette/ZQRouletteBettingTable.h"

class YWSprite;
class ZQBtn;
class ZQHTurnTimeDisplayView;
class ZQRouletteZoomTableViewDelegate;

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The enlarged betting table on which the player places his bets, over the whole scene: the grid
// of the betting table with larger fields, the signed-in player's chips only, a bar with the time
// left to bet and a back button that hides it again.
class ZQRouletteZoomTableView : public ZQRouletteBettingTable {
public:
    static ZQRouletteZoomTableView* create(const engine::Size& size, int64_t requirement, ZQRouletteGame* game);

    virtual ZQRouletteZoomTableViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the Roulette table, which clears it when it goes.
    virtual void setDelegate(ZQRouletteZoomTableViewDelegate* delegate) { delegate_ = delegate; }

    // The back button follows the view, so that a hidden view takes no taps on it.
    void setVisible(bool visible) override;
    bool closePressed(engine::Touch* touch, engine::Event* event);

    // The half-transparent chip of a bet being sent, centred on a point of the view.
    ZQRouletteChipView* createTempChip(ZQRouletteChipColor color, const engine::Vec2& point);
    // The turn-time bar takes the seconds left in the round; then the signed-in player's chips.
    void setData(const engine::Vector<ZQRouletteChipData*>& chipData, double secondsUntilGameEnd);

    YWNode* getContentArea() const { return contentArea_; }
    ZQHTurnTimeDisplayView* getTurnTimeView() const { return turnTimeView_; }
    ZQBtn* getBackBtn() const { return backBtn_; }

protected:
    engine::Vec2 gridOrigin() const override;

private:
    using ZQRouletteBettingTable::setData;
    bool init(const engine::Size& size, int64_t requirement, ZQRouletteGame* game);

    ZQRouletteZoomTableViewDelegate* delegate_ = nullptr;
    YWSprite* background_ = nullptr;
    YWNode* contentArea_ = nullptr;
    ZQHTurnTimeDisplayView* turnTimeView_ = nullptr;
    ZQBtn* backBtn_ = nullptr;
};
