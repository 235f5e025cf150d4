#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQRouletteBigChipView;
class ZQSicboGame;

// What the two Sic Bo chip holders share: a row of chip buttons seen through a window, a ring under
// the selected chip, and the selected amount that each bet stakes. The chips are those of the model
// the holder was made for, copied when it was made. The holder never tells the screen of a new
// selection; the screen reads it when a bet is placed.
class ZQSicboChipHolderBase : public YWNode {
public:
    int64_t getCurrentChipAmount() const { return currentChipAmount_; }
    // Lowers the selection to a chip the player's balance covers; never raises it.
    void setSelectedChipFromMoney();
    // Selects the chip (a touch or, from the holder itself, none).
    bool chipPressed(engine::Touch* touch, engine::Event* event, ZQRouletteBigChipView* chipView, int64_t amount);
    // Moves the row so that the selected chip can be seen.
    virtual void refreshSelectionPosition() = 0;

    const std::vector<int64_t>& getChipValues() const { return chipValues_; }
    const std::map<int64_t, ZQRouletteBigChipView*>& getChipViews() const { return chipViews_; }
    YWNode* getChipRow() const { return chipRow_; }
    YWNode* getMarker() const { return marker_; }
    ZQSicboGame* getGame() const { return game_; }

protected:
    struct Geometry {
        engine::Size chip;
        float margin;
        float gap;
        float markerSide;
        float rowHeight;
    };

    // Builds the row with the marker and the first `shown` chips, hands it to `attachRow` (the derived
    // holder's window takes it), selects the first chip and runs the money rule.
    bool initChips(ZQSicboGame* game, size_t shown, const Geometry& geometry,
                   const std::function<void(YWNode* row)>& attachRow);
    virtual int64_t firstSelection() const;
    // The amount the money rule settles on for a balance.
    virtual int64_t moneyCandidate(int64_t balance) const;
    virtual void didSelect() {}
    // Whether a tap at the touch may select a chip (only inside the window).
    virtual bool acceptsTap(engine::Touch* touch) const = 0;
    ZQRouletteBigChipView* chipOf(int64_t amount) const;
    ZQRouletteBigChipView* selectedChip() const { return chipOf(currentChipAmount_); }

private:
    // Not retained: the game manager keeps the models for the whole run.
    ZQSicboGame* game_ = nullptr;
    std::vector<int64_t> chipValues_;
    std::map<int64_t, ZQRouletteBigChipView*> chipViews_;
    YWNode* chipRow_ = nullptr;
    YWNode* marker_ = nullptr;
    int64_t currentChipAmount_ = 0;
};
