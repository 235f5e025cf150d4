#pragma once

#include "games/common/ZQRouletteChipColor.h"
#include "games/roulette/ZQRouletteChipData.h"
#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteNumberMask.h"
#include "kit/YWNode.h"

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class ZQRouletteCellView;
class ZQRouletteNumberView;
class ZQRouletteScaleImageView;
class ZQRouletteGame;

// What the betting table and its enlarged twin, the zoom table, share: the single-zero grid of the 36
// numbers, the zero and the twelve outside fields; the hit test that turns the area of a dragged
// chip into the numbers of a bet; the lighting of those numbers; where the chip of a bet lies; the
// players' chips brought in line with their chip data (flying in, merging, flying home); and the
// end of a round (winning number lit, losing chips taken away, winning chips paid and sent home).
//
// Rectangles are closed: rectangles that only touch overlap, and a point on an edge lies inside.
class ZQRouletteBettingTable : public YWNode {
public:
    using NumberSet = std::set<std::string>;

    // The outside fields, in the order in which they are made (also their drawing order).
    enum class Field {
        Low,
        High,
        FirstDozen,
        SecondDozen,
        ThirdDozen,
        Even,
        Red,
        Black,
        Odd,
        FirstColumn,
        SecondColumn,
        ThirdColumn,
    };
    static constexpr int kFieldCount = 12;
    static constexpr int kColorCount = 9;

    ~ZQRouletteBettingTable() override;

    // For each colour, the point (in grid coordinates) from which its chips fly in and to which they
    // fly home: the seat of the player who owns the colour. An unwritten colour reads as (0, 0).
    std::map<ZQRouletteChipColor, engine::Vec2> chipHomePositions;
    // Set by the scene before a repeat of the last bets: the next change of the signed-in player's
    // chips is animated once.
    bool animateOwnChipsOnce = false;
    // The add type of the bet the highlighted numbers would make; the hit test leaves it empty.
    std::string addType;

    // --- Hit test and highlight ---
    // The numbers a rectangle in grid coordinates selects.
    NumberSet getHighlightNumbersFromRect(const engine::Rect& rect) const;
    ZQRouletteNumberMask hitTest(const engine::Rect& rect) const;
    // Takes a rectangle in the coordinates of the view's parent, lights what it selects and keeps
    // the numbers until the next highlight or handleChipEndMoving.
    void highlightByRect(const engine::Rect& rect);
    // The numbers of the last highlightByRect.
    NumberSet getHighlightNumbers() const { return highlightMask_.toSet(); }
    ZQRouletteNumberMask getHighlightMask() const { return highlightMask_; }
    void handleChipEndMoving();
    // Switches every highlight off; the kept numbers stay.
    void resetAllHighlight();

    // --- Chips ---
    // The point of the grid at which the chip of a bet on those numbers lies; (0, 0) for a set that
    // is no bet of this table.
    engine::Vec2 getCenterForChip(const NumberSet& numbers) const;
    // Brings the chips on the table in line with the players' chip data, one record per colour.
    void setData(const engine::Vector<ZQRouletteChipData*>& chipData);
    void runMoveChipInAnimation(ZQRouletteChipView* chip, const engine::Vec2& target);
    void cleanupMoveChipInAnimation(ZQRouletteChipView* chip);
    void runMoveChipOutAnimation(ZQRouletteChipView* chip, const engine::Vec2& target);
    void cleanupMoveChipOutAnimation(ZQRouletteChipView* chip);
    void runCombineChipAnimation(ZQRouletteChipView* newChip, ZQRouletteChipView* oldChip,
                                 const engine::Vec2& target);
    void cleanupCombineChipAnimation(ZQRouletteChipView* newChip, ZQRouletteChipView* oldChip);

    // --- Result ---
    // Lights the winning field with its win blink; a text that names no field lights nothing.
    void highlightNumberForDisplayResult(const std::string& number);
    // Pays the winning chips (stake and win shown, home after 2 s) and takes the others away at once.
    void moveChipOutForDisplayResult(const std::string& number);
    // Forgets the chip data last shown; the next setData adds every chip anew.
    void cleanupAfterGame();

    // --- Parts ---
    // The field of a number 1 to 36, or null.
    ZQRouletteNumberView* getNumberCell(int number) const;
    ZQRouletteScaleImageView* getZeroCell() const { return zeroCell_; }
    ZQRouletteCellView* getField(Field field) const { return fields_[static_cast<size_t>(field)]; }
    // The chips of a colour 0 to 8 lying on the table (those flying away are no longer listed).
    const engine::Vector<ZQRouletteChipView*>& getChips(ZQRouletteChipColor color) const;
    ZQRouletteChipData* getShownChipData(ZQRouletteChipColor color) const;
    // The node that holds the fields and the chips.
    engine::Node* getGridNode() const { return gridNode_; }
    ZQRouletteGame* getGame() const { return game_; }
    int64_t getRequirement() const { return requirement_; }

protected:
    enum class FontKind { Number, Zero, Wide, Narrow, Column };
    struct Metrics {
        float cellSide;
        std::array<float, 5> fontSizes;  // by FontKind
        float chipSide;
        // The table stacks the nine colours diagonally on a bet; the zoom table shows blue only.
        bool showsEveryColor;
        // The zoom table also lights the outside field under the centre of a highlight.
        bool lightsFields;
    };

    ZQRouletteBettingTable() = default;
    bool initTable(const engine::Size& size, int64_t requirement, ZQRouletteGame* game, const Metrics& metrics);
    // Builds the grid into `gridNode` (this view or a node inside it); lengths in design units.
    bool buildGrid(engine::Node* gridNode);
    // Where the grid's coordinates begin, in the coordinates of highlightByRect's rectangles.
    virtual engine::Vec2 gridOrigin() const = 0;

private:
    struct ChipUpdate;

    bool addNumberCells(float left);
    bool addZeroCell(float left);
    bool addFields(float left);
    engine::Rect frameOfCell(float left, int column, int row, int columns, int rows) const;
    float fontSize(FontKind kind) const { return metrics_.fontSizes[static_cast<size_t>(kind)]; }

    const engine::Rect* numberFrame(int number) const;
    const engine::Rect& fieldFrame(Field field) const { return fieldFrames_[static_cast<size_t>(field)]; }
    ZQRouletteNumberMask fieldAt(const engine::Vec2& point) const;
    ZQRouletteNumberMask dozenLineHit(const engine::Rect& rect, bool* decided) const;
    ZQRouletteNumberMask coveredNumbers(const engine::Rect& rect) const;
    // Bits 0 to 36 the number fields (0 the zero), then one bit per outside field.
    uint64_t litFieldsFor(ZQRouletteNumberMask numbers, const engine::Vec2& centre) const;
    void applyLit(uint64_t lit);
    ZQRouletteCellView* cellOfBit(int bit) const;

    void updateColor(ZQRouletteChipColor color, int stackIndex, ZQRouletteChipData* data);
    void removeChips(ChipUpdate& update);
    void changeChips(ChipUpdate& update);
    void addChips(ChipUpdate& update);
    // A chip that has done its flight and rests for the next one, or a new chip.
    ZQRouletteChipView* newChip(ZQRouletteChipColor color, bool forCurrentPlayer);
    // Takes the chip off the table and keeps it for newChip.
    void recycleChip(ZQRouletteChipView* chip);
    static std::size_t idleSlot(ZQRouletteChipColor color, bool forCurrentPlayer);
    ZQRouletteChipView* takeChip(ZQRouletteChipColor color, const NumberSet& numbers, bool remove);
    engine::Vec2 homeOf(ZQRouletteChipColor color) const;
    engine::Vec2 chipTarget(const NumberSet& numbers, int stackIndex) const;
    void flyChip(ZQRouletteChipView* chip, const engine::Vec2& target, bool fadeIn, std::function<void()> done);
    static int colorIndex(ZQRouletteChipColor color) { return static_cast<int>(color); }

    Metrics metrics_{};
    ZQRouletteGame* game_ = nullptr;
    int64_t requirement_ = 0;
    engine::Node* gridNode_ = nullptr;
    std::array<ZQRouletteNumberView*, 37> numberCells_{};  // 0 unused: the zero is its own field
    ZQRouletteScaleImageView* zeroCell_ = nullptr;
    std::array<ZQRouletteCellView*, kFieldCount> fields_{};
    std::array<engine::Rect, 37> numberFrames_{};  // 0 is the zero's
    std::array<engine::Rect, kFieldCount> fieldFrames_{};
    std::array<engine::Vector<ZQRouletteChipView*>, kColorCount> chips_;
    std::array<engine::RefPtr<ZQRouletteChipData>, kColorCount> shownData_;
    // Chips off the table, by colour and by whether they are the signed-in player's: a round makes
    // and takes away as many chips as there are bets, and a raise makes one more for every bet.
    static constexpr std::size_t kMaxIdleChips = 512;
    std::array<std::vector<engine::RefPtr<ZQRouletteChipView>>, 2 * kColorCount> idleChips_;
    // Where the chip of a set of numbers lies, by the numbers' bits; the place is worked out once
    // per set (a set with a text that names no number is worked out each time).
    mutable std::unordered_map<uint64_t, engine::Vec2> centres_;
    ZQRouletteNumberMask highlightMask_;
    uint64_t litFields_ = 0;
};
