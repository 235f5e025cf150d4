/*
 * Draws the roulette betting grid, turns a dragged chip's rectangle into the numbers it bets on,
 * and keeps the chips on the grid in step with the bet records. initTable stores the metrics and
 * buildGrid then creates the cells and records their frames, on which hit testing, highlighting
 * and chip placement all depend. While a chip is dragged, highlightByRect stores the hit numbers
 * and lights their cells. setData compares the new records with the ones last shown, colour by
 * colour, and removes, changes or adds only the chips that differ. At the end of a round the
 * winning cell is highlighted, the chips leave the table, and cleanupAfterGame drops the shown
 * records.
 */
#include "games/roulette/ZQRouletteBettingTable.h"

#include "games/roulette/ZQRouletteChipData.h"
#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteLogic.h"
#include "games/roulette/ZQRouletteNumberView.h"
#include "games/roulette/ZQRouletteScaleImageView.h"
#include "games/roulette/ZQRouletteTextView.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Actions.h"

#include <vector>

using engine::Rect;
using engine::Vec2;
using Field = ZQRouletteBettingTable::Field;

namespace {

// Lengths in the metrics and in the constants below are unscaled; they pass through here before
// they become frames or chip offsets.
float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

// Space between neighbouring cells, before scaling. A point inside it lies in no cell, so fieldAt
// finds nothing there.
constexpr float kGap = 2;
// The zero cell, twelve columns of three numbers, and the column bets at the right end.
constexpr int kGridColumns = 14;
// Seconds for one chip flight; the fade runs for the same time, so both end together.
constexpr float kChipFlight = 0.5f;
// Seconds a winning chip stays in place with its payout before it flies home.
constexpr float kWinnerWait = 2.0f;
// Bit of the first outside field in the lit-field bits; bits 0 to 36 are the numbers.
constexpr int kFirstFieldBit = 37;

// An outside field: its place on the grid (in cells) and how it is drawn.
struct FieldLayout {
    Field field;
    const char* text;
    const char* picture;  // null for a framed text field
    engine::Color4B fill;  // under the picture, for a screen where it is missing
    int column;
    int columns;
    int row;
    // Raw index into fontSizes, so the constants below must keep the order of that array.
    int fontKind;  // index into the metrics' font sizes
};

// Number, Zero, Wide, Narrow, Column
constexpr int kWide = 2;
constexpr int kNarrow = 3;
constexpr int kColumnFont = 4;

// Row 0 is the lowest row. Rows 2 to 4 hold the numbers, and the dozens in row 1 touch the
// numbers' lower edge, which is what dozenLineHit relies on. Each entry names its own Field, so
// the order of this list does not decide where a cell is stored.
const std::array<FieldLayout, ZQRouletteBettingTable::kFieldCount>& fieldLayouts() {
    static const std::array<FieldLayout, ZQRouletteBettingTable::kFieldCount> layouts = {{
        {Field::Low, "1 - 18", nullptr, {}, 1, 6, 5, kWide},
        {Field::High, "19 - 36", nullptr, {}, 7, 6, 5, kNarrow},
        {Field::FirstDozen, "1 - 12", nullptr, {}, 1, 4, 1, kWide},
        {Field::SecondDozen, "13 - 24", nullptr, {}, 5, 4, 1, kWide},
        {Field::ThirdDozen, "25 - 36", nullptr, {}, 9, 4, 1, kNarrow},
        {Field::Even, "CHẴN", nullptr, {}, 1, 3, 0, kWide},
        {Field::Red, "ĐỎ", "icon/solid_red_rect.png", {215, 0, 0, 255}, 4, 3, 0, kWide},
        {Field::Black, "ĐEN", "icon/solid_black_rect.png", {0, 0, 0, 255}, 7, 3, 0, kWide},
        {Field::Odd, "LẺ", nullptr, {}, 10, 3, 0, kWide},
        {Field::FirstColumn, "1ST", nullptr, {}, 13, 1, 2, kColumnFont},
        {Field::SecondColumn, "2ND", nullptr, {}, 13, 1, 3, kColumnFont},
        {Field::ThirdColumn, "3RD", nullptr, {}, 13, 1, 4, kColumnFont},
    }};
    return layouts;
}

// Any colour value other than 0 counts as red, so the red and black fields follow the same map
// that colours the number cells.
ZQRouletteNumberMask redNumbers() {
    ZQRouletteNumberMask red;
    for (const auto& [number, color] : ZQRouletteLogic::colorForNumberMap()) {
        if (color != 0) red.add(number);
    }
    return red;
}

// The array is indexed by the Field's value, so its entries must stay in the enum's order; a
// swapped pair would make a field bet the wrong numbers without any error. It is built once, on
// first use, and the colour map is not read again afterwards.
ZQRouletteNumberMask fieldNumbers(Field field) {
    static const std::array<ZQRouletteNumberMask, ZQRouletteBettingTable::kFieldCount> numbers = [] {
        const ZQRouletteNumberMask red = redNumbers();
        return std::array<ZQRouletteNumberMask, ZQRouletteBettingTable::kFieldCount>{
            ZQRouletteNumberMask::range(1, 18),
            ZQRouletteNumberMask::range(19, 36),
            ZQRouletteNumberMask::range(1, 12),
            ZQRouletteNumberMask::range(13, 24),
            ZQRouletteNumberMask::range(25, 36),
            ZQRouletteNumberMask::range(2, 36, 2),
            red,
            ZQRouletteNumberMask(ZQRouletteNumberMask::range(1, 36).bits() & ~red.bits()),
            ZQRouletteNumberMask::range(1, 35, 2),
            ZQRouletteNumberMask::range(1, 34, 3),
            ZQRouletteNumberMask::range(2, 35, 3),
            ZQRouletteNumberMask::range(3, 36, 3),
        };
    }();
    return numbers[static_cast<size_t>(field)];
}

// The fields that a highlight's centre picks whatever else it covers, in the order they are tried.
const std::array<Field, 9>& fieldsByCentre() {
    // The dozens are left out on purpose: a chip with its centre on a dozen may still bet a street
    // or six-line if it touches the numbers above, which dozenLineHit decides.
    static const std::array<Field, 9> order = {Field::Even,        Field::Odd,          Field::Red,
                                               Field::Black,       Field::FirstColumn,  Field::SecondColumn,
                                               Field::ThirdColumn, Field::Low,          Field::High};
    return order;
}

const std::array<Field, 3>& dozens() {
    // Left to right; a chip that touches two dozens bets the first of them in this order.
    static const std::array<Field, 3> order = {Field::FirstDozen, Field::SecondDozen, Field::ThirdDozen};
    return order;
}

// The colours in the order their chips are laid out; the i-th lies 4 - 0.5 i units up and right of
// the bet's point, so that the signed-in player's blue chip, last, is centred on it.
const std::array<ZQRouletteChipColor, ZQRouletteBettingTable::kColorCount>& stackOrder() {
    using C = ZQRouletteChipColor;
    static const std::array<C, ZQRouletteBettingTable::kColorCount> order = {
        C::Red, C::Orange, C::Brown, C::DarkBlue, C::Yellow, C::Purple, C::Pink, C::Green, C::Blue};
    return order;
}

// The map holds colours as 0xRRGGBB: 0xD70000 gives red 215, green 0, blue 0. A number absent from
// the map comes out black, and the colour is always opaque.
engine::Color4B colorOfNumber(int number) {
    const auto& colors = ZQRouletteLogic::colorForNumberMap();
    const auto found = colors.find(number);
    const int value = found == colors.end() ? 0 : found->second;
    return engine::Color4B(static_cast<uint8_t>(value >> 16 & 0xFF), static_cast<uint8_t>(value >> 8 & 0xFF),
                           static_cast<uint8_t>(value & 0xFF), 255);
}

Vec2 centreOf(const Rect& frame) { return Vec2(frame.getMidX(), frame.getMidY()); }

}  // namespace

ZQRouletteBettingTable::~ZQRouletteBettingTable() = default;

// --- Layout ---

bool ZQRouletteBettingTable::initTable(const engine::Size& size, int64_t requirement, ZQRouletteGame* game,
                                       const Metrics& metrics) {
    if (!YWNode::init()) return false;
    // Must be set before buildGrid, since frameOfCell and the cell builders read sizes and fonts
    // from it.
    metrics_ = metrics;
    game_ = game;
    requirement_ = requirement;
    // Until someone sets the flag, the player's own chips appear on their point at once instead of
    // flying in.
    animateOwnChipsOnce = false;
    setContentSize(size);
    return true;
}

// A field over several cells also covers the gaps between them. With an unscaled side of 30 and a
// gap of 2, a dozen four cells wide measures 4 * 30 + 3 * 2 = 126, and the next dozen starts 4 *
// 32 = 128 further right, leaving the usual gap of 2.
Rect ZQRouletteBettingTable::frameOfCell(float left, int column, int row, int columns, int rows) const {
    const float side = s(metrics_.cellSide);
    const float pitch = s(metrics_.cellSide + kGap);
    return Rect(left + column * pitch, row * pitch, columns * side + (columns - 1) * s(kGap),
                rows * side + (rows - 1) * s(kGap));
}

// The node needs its final content size beforehand, because the grid is centred in it only here.
// Building stops at the first cell that cannot be created and returns false; cells added up to
// then stay in the node.
bool ZQRouletteBettingTable::buildGrid(engine::Node* gridNode) {
    gridNode_ = gridNode;
    const float gridWidth = kGridColumns * s(metrics_.cellSide) + (kGridColumns - 1) * s(kGap);
    const float left = (gridNode->getContentSize().width - gridWidth) / 2;
    return addNumberCells(left) && addZeroCell(left) && addFields(left);
}

bool ZQRouletteBettingTable::addNumberCells(float left) {
    for (int number = 1; number <= 36; ++number) {
        // Numbers run upwards in threes, then one column to the right: 17 goes to column 1 + 16 /
        // 3 = 6 and row 2 + 16 % 3 = 3. The bottom number of a column therefore has remainder 1
        // when divided by 3 and the top one remainder 0, which the hit test uses.
        const Rect frame = frameOfCell(left, 1 + (number - 1) / 3, 2 + (number - 1) % 3, 1, 1);
        ZQRouletteNumberView* cell =
            ZQRouletteNumberView::create(frame.size, engine::Value(std::to_string(number)), colorOfNumber(number),
                                         static_cast<int>(fontSize(FontKind::Number)));
        if (!cell) return false;
        cell->setContentSize(frame.size);
        cell->setPosition(frame.origin);
        cell->setIsHighlight(false);
        gridNode_->addChild(cell);
        numberCells_[static_cast<size_t>(number)] = cell;
        // Read back from the placed cell, so hit tests use the rectangle the cell really occupies.
        // Position and size must be set before this.
        numberFrames_[static_cast<size_t>(number)] = ZQUtils::getRect(cell);
    }
    return true;
}

bool ZQRouletteBettingTable::addZeroCell(float left) {
    // Zero spans the height of all three number rows, so it borders on 1, 2 and 3 alike.
    const Rect frame = frameOfCell(left, 0, 2, 1, 3);
    zeroCell_ =
        ZQRouletteScaleImageView::create(frame.size, "0", fontSize(FontKind::Zero), "icon/solid_green_rect.png");
    if (!zeroCell_) return false;
    zeroCell_->setBackgroundColor(engine::Color4B(0, 130, 60, 255));
    zeroCell_->setPosition(frame.origin);
    gridNode_->addChild(zeroCell_);
    // Zero shares the frame array with the numbers but has a cell pointer of its own, so
    // numberCells_[0] is not filled.
    numberFrames_[0] = ZQUtils::getRect(zeroCell_);
    return true;
}

bool ZQRouletteBettingTable::addFields(float left) {
    for (const FieldLayout& layout : fieldLayouts()) {
        const Rect frame = frameOfCell(left, layout.column, layout.row, layout.columns, 1);
        const float size = metrics_.fontSizes[static_cast<size_t>(layout.fontKind)];
        ZQRouletteCellView* cell = nullptr;
        // Fields with a picture show their colour through it; the others get a transparent
        // background and only their text.
        if (layout.picture) {
            cell = ZQRouletteScaleImageView::create(frame.size, layout.text, size, layout.picture);
            if (cell) cell->setBackgroundColor(layout.fill);
        } else {
            cell = ZQRouletteTextView::create(frame.size, engine::Value(layout.text), engine::Color4B(0, 0, 0, 0),
                                              static_cast<int>(size));
        }
        if (!cell) return false;
        cell->setPosition(frame.origin);
        gridNode_->addChild(cell);
        // Stored under the Field's value, the index that fieldNumbers and the lit-field bits use
        // as well.
        fields_[static_cast<size_t>(layout.field)] = cell;
        fieldFrames_[static_cast<size_t>(layout.field)] = ZQUtils::getRect(cell);
    }
    return true;
}

// Zero gives null here because its cell has another type; use zeroCell_ for it.
ZQRouletteNumberView* ZQRouletteBettingTable::getNumberCell(int number) const {
    return number >= 1 && number <= 36 ? numberCells_[static_cast<size_t>(number)] : nullptr;
}

// Unlike getNumberCell, this accepts 0. The pointer leads into the table's own array, so it is
// only good while the table lives.
const Rect* ZQRouletteBettingTable::numberFrame(int number) const {
    return number >= 0 && number <= 36 ? &numberFrames_[static_cast<size_t>(number)] : nullptr;
}

// --- Hit test ---

ZQRouletteBettingTable::NumberSet ZQRouletteBettingTable::getHighlightNumbersFromRect(const Rect& rect) const {
    return hitTest(rect).toSet();
}

// Expects grid coordinates. The steps go from the most specific to the most general: a field under
// the centre wins outright, then the line at the dozens is tried, and only then do the touched
// numbers themselves form the bet. Without the first step, a chip centred on a field but
// overlapping a number would bet that number.
ZQRouletteNumberMask ZQRouletteBettingTable::hitTest(const Rect& rect) const {
    const ZQRouletteNumberMask byCentre = fieldAt(centreOf(rect));
    if (!byCentre.empty()) return byCentre;
    bool decided = false;
    // An empty mask alone could mean "no bet" or "not my case"; the flag tells them apart, and
    // only the second goes on to coveredNumbers.
    const ZQRouletteNumberMask onDozenLine = dozenLineHit(rect, &decided);
    if (decided) return onDozenLine;
    return coveredNumbers(rect);
}

ZQRouletteNumberMask ZQRouletteBettingTable::fieldAt(const Vec2& point) const {
    for (Field field : fieldsByCentre()) {
        if (fieldFrame(field).containsPoint(point)) return fieldNumbers(field);
    }
    return {};
}

// A chip on the line between the numbers and the dozens bets a street or a six-line; one on the
// dozens alone bets the dozen.
ZQRouletteNumberMask ZQRouletteBettingTable::dozenLineHit(const Rect& rect, bool* decided) const {
    *decided = false;
    bool onDozens = false;
    for (Field dozen : dozens()) onDozens = onDozens || fieldFrame(dozen).intersectsRect(rect);
    if (!onDozens) return {};
    // The count goes on past three while only the first numbers are stored; nothing below reads
    // more than two of them.
    int covered[3] = {0, 0, 0};
    int count = 0;
    for (int number = 1; number <= 36; ++number) {
        if (!numberFrames_[static_cast<size_t>(number)].intersectsRect(rect)) continue;
        if (count < 3) covered[count] = number;
        ++count;
    }
    if (count == 1) {
        *decided = true;
        const int a = covered[0];
        // A number in the bottom row, touched together with the dozens, means the chip sits on the
        // street's lower edge: 16 gives 16, 17 and 18.
        if (a % 3 == 1) {
            ZQRouletteNumberMask street = ZQRouletteNumberMask::range(a, a + 2);
            // At the corner shared by zero, 1 and the first dozen, the street grows to the four
            // numbers 0, 1, 2 and 3. getCenterForChip puts a chip for this bet on the same corner.
            if (a == 1 && fieldFrame(Field::FirstDozen).intersectsRect(rect) && numberFrames_[0].intersectsRect(rect)) {
                street.add(0);
            }
            return street;
        }
        return a % 3 == 0 ? ZQRouletteNumberMask::range(a - 2, a) : ZQRouletteNumberMask();
    }
    if (count == 2) {
        const int a = covered[0];
        const int b = covered[1];
        // Two bottom-row neighbours make a six-line: 16 and 19 give 16 to 21.
        if (a % 3 == 1 && b % 3 == 1) {
            *decided = true;
            return ZQRouletteNumberMask::range(a, b + 2);
        }
        if (a % 3 == 0 && b % 3 == 0) {
            *decided = true;
            return ZQRouletteNumberMask::range(a - 2, b);
        }
        // Two numbers of different rows, such as 16 and 17, are left undecided, so hitTest returns
        // them as a split.
        return {};
    }
    *decided = true;
    // Reached when no number from 1 to 36 is touched, or more than two are: the chip then bets a
    // whole dozen.
    for (Field dozen : dozens()) {
        if (fieldFrame(dozen).intersectsRect(rect)) return fieldNumbers(dozen);
    }
    return {};
}

// The number of cells touched makes the bet: one is a single number, two a split, four around a
// corner a corner bet. Zero takes part too, so 0, 1 and 2 can come out together.
ZQRouletteNumberMask ZQRouletteBettingTable::coveredNumbers(const Rect& rect) const {
    ZQRouletteNumberMask covered;
    for (int number = 0; number <= 36; ++number) {
        if (numberFrames_[static_cast<size_t>(number)].intersectsRect(rect)) covered.add(number);
    }
    return covered;
}

// --- Highlight ---

void ZQRouletteBettingTable::highlightByRect(const Rect& rect) {
    // The frames are relative to the grid node, so the rectangle is shifted by the grid's origin
    // before any test; its size stays as it is.
    const Vec2 origin = gridOrigin();
    const Rect inGrid(rect.origin.x - origin.x, rect.origin.y - origin.y, rect.size.width, rect.size.height);
    highlightMask_ = hitTest(inGrid);
    // The centre is passed along because the mask does not say which field was hit, only which
    // numbers it stands for.
    applyLit(litFieldsFor(highlightMask_, centreOf(inGrid)));
    addType.clear();
}

// Forgets the hovered bet but leaves the cells lit; switching them off is up to resetAllHighlight
// or the next highlightByRect.
void ZQRouletteBettingTable::handleChipEndMoving() {
    highlightMask_ = {};
    addType.clear();
}

void ZQRouletteBettingTable::resetAllHighlight() {
    // Without lightsFields the outside fields are never lit by litFieldsFor, so only zero and the
    // numbers need switching off.
    const int bits = metrics_.lightsFields ? kFirstFieldBit + kFieldCount : kFirstFieldBit;
    for (int bit = 0; bit < bits; ++bit) {
        // Goes through the cells directly rather than through litFields_, so a cell is switched
        // off even if its bit is not set.
        if (ZQRouletteCellView* cell = cellOfBit(bit)) cell->setIsHighlight(false);
    }
    litFields_ = 0;
}

// Bits 0 to 36 are the numbers, followed by one bit per field: Red, with value 6, is bit 43. The
// highest is bit 48, so everything fits into 64 bits.
uint64_t ZQRouletteBettingTable::litFieldsFor(ZQRouletteNumberMask numbers, const Vec2& centre) const {
    uint64_t lit = numbers.bits();
    if (!metrics_.lightsFields) return lit;
    for (int field = 0; field < kFieldCount; ++field) {
        // Tests all fields, dozens included. A chip centred on a dozen that touches 16 thus lights
        // the street 16 to 18 and the dozen's own cell.
        if (fieldFrames_[static_cast<size_t>(field)].containsPoint(centre)) {
            lit |= uint64_t{1} << (kFirstFieldBit + field);
        }
    }
    return lit;
}

// Only the fields whose state changes are touched: a finger moving over one bet changes nothing.
void ZQRouletteBettingTable::applyLit(uint64_t lit) {
    // The exclusive or leaves just the bits that differ. Going from 2 and 3 to 1 and 2 leaves bits
    // 1 and 3: cell 1 goes on, cell 3 goes off and cell 2 is not touched.
    const uint64_t changed = lit ^ litFields_;
    for (int bit = 0; bit < kFirstFieldBit + kFieldCount; ++bit) {
        if ((changed >> bit & 1u) == 0) continue;
        if (ZQRouletteCellView* cell = cellOfBit(bit)) cell->setIsHighlight((lit >> bit & 1u) != 0);
    }
    litFields_ = lit;
}

// The counterpart of the bit layout in litFieldsFor; both must change together. The result may be
// null, which the callers check.
ZQRouletteCellView* ZQRouletteBettingTable::cellOfBit(int bit) const {
    if (bit == 0) return zeroCell_;
    if (bit < kFirstFieldBit) return numberCells_[static_cast<size_t>(bit)];
    return fields_[static_cast<size_t>(bit - kFirstFieldBit)];
}

// --- Chip places ---

Vec2 ZQRouletteBettingTable::getCenterForChip(const NumberSet& numbers) const {
    const std::vector<std::string> sorted = ZQRouletteLogic::sortedNumbersFromSet(numbers);
    const size_t count = sorted.size();
    const auto valueAt = [&sorted](size_t i) { return ZQRouletteNumberMask::numberOf(sorted[i]); };
    const auto cellAt = [&](size_t i) -> const Rect* {
        const int value = valueAt(i);
        // Zero and anything below it give null, so bets with zero must be handled through fromZero
        // before a cell is used.
        return value >= 1 ? numberFrame(value) : nullptr;
    };
    const Rect& zero = numberFrames_[0];
    const int a = count > 0 ? valueAt(0) : -1;
    const bool fromZero = count > 0 && sorted[0] == "0";
    if (count == 1) {
        if (fromZero) return centreOf(zero);
        const Rect* cell = cellAt(0);
        return cell ? centreOf(*cell) : Vec2();
    }
    if (count == 2 || count == 3) {
        const Rect* first = cellAt(0);
        const Rect* second = cellAt(1);
        if (fromZero) {
            if (!second) return Vec2();
            // Bets with zero lie on its right edge. For 0 and 2 the height is the middle of 2; for
            // 0, 1, 2 it is the top of 1, the line between 1 and 2, and for 0, 2, 3 the top of 2.
            return Vec2(zero.getMaxX(), count == 2 ? second->getMidY() : second->getMaxY());
        }
        if (!first) return Vec2();
        // A street lies on the lower edge of its bottom number, towards the dozens.
        if (count == 3) return Vec2(first->getMidX(), first->getMinY());
        // Consecutive numbers are stacked, so 16 and 17 meet at the top of 16; otherwise the pair
        // is side by side, and 16 and 19 meet at the right edge of 16.
        if (valueAt(1) == a + 1) return Vec2(first->getMidX(), first->getMaxY());
        return Vec2(first->getMaxX(), first->getMidY());
    }
    if (count == 4 || count == 6) {
        if (fromZero && count == 4) {
            const Rect& one = numberFrames_[1];
            return Vec2(one.getMinX(), one.getMinY());
        }
        const Rect* first = cellAt(0);
        if (!first) return Vec2();
        return Vec2(first->getMaxX(), count == 4 ? first->getMaxY() : first->getMinY());
    }
    const int b = count > 1 ? valueAt(1) : -1;
    // The sixth number settles the bets that begin alike: red starts 1, 3, 5, 7, 9, 12 and odd 1,
    // 3, 5, 7, 9, 11; black starts 2, 4, 6, 8, 10, 11 and even 2, 4, 6, 8, 10, 12.
    const int f = count > 5 ? valueAt(5) : -1;
    const auto centreOfField = [this](Field field) { return centreOf(fieldFrame(field)); };
    if (count == 12) {
        // The first dozen and the first column both start with 1; the second number, 2 or 4, tells
        // them apart.
        if (a == 1 && b == 2) return centreOfField(Field::FirstDozen);
        if (a == 1 && b == 4) return centreOfField(Field::FirstColumn);
        if (a == 2) return centreOfField(Field::SecondColumn);
        if (a == 3) return centreOfField(Field::ThirdColumn);
        if (a == 13) return centreOfField(Field::SecondDozen);
        if (a == 25) return centreOfField(Field::ThirdDozen);
    }
    if (count == 18) {
        if (a == 1 && b == 2) return centreOfField(Field::Low);
        if (a == 1 && b == 3 && f == 12) return centreOfField(Field::Red);
        if (a == 1 && b == 3 && f == 11) return centreOfField(Field::Odd);
        if (a == 2 && b == 4 && f == 11) return centreOfField(Field::Black);
        if (a == 2 && b == 4 && f == 12) return centreOfField(Field::Even);
        if (a == 19) return centreOfField(Field::High);
    }
    return Vec2();
}

// --- Chips ---

struct ZQRouletteBettingTable::ChipUpdate {
    // One colour's differences, valid only during updateColor: the added and changed entries
    // belong to the new record, the removed ones to the record shown before.
    ZQRouletteChipColor color;
    int stackIndex;
    ZQRouletteChipData* data;  // the new record, or null
    std::vector<const ZQRouletteChipDataEntry*> added;
    std::vector<const ZQRouletteChipDataEntry*> removed;
    std::vector<const ZQRouletteChipDataEntry*> changed;
};

void ZQRouletteBettingTable::setData(const engine::Vector<ZQRouletteChipData*>& chipData) {
    int stackIndex = 0;
    for (ZQRouletteChipColor color : stackOrder()) {
        // Counted before colours are skipped, so the index remains the colour's place in the stack
        // whichever colours are shown.
        const int index = stackIndex++;
        if (!metrics_.showsEveryColor && color != ZQRouletteChipColor::Blue) continue;
        // Stays null when the colour has no record, and its chips are then removed. If a colour
        // has several records, only the first is used.
        ZQRouletteChipData* data = nullptr;
        for (ZQRouletteChipData* candidate : chipData) {
            if (candidate->getColor() == color) {
                data = candidate;
                break;
            }
        }
        updateColor(color, index, data);
    }
}

void ZQRouletteBettingTable::updateColor(ZQRouletteChipColor color, int stackIndex, ZQRouletteChipData* data) {
    const size_t k = static_cast<size_t>(colorIndex(color));
    // Held until the chips are updated: the removed entries live in it.
    const engine::RefPtr<ZQRouletteChipData> shown = shownData_[k];
    if (!data && !shown) return;
    ChipUpdate update{color, stackIndex, data, {}, {}, {}};
    if (data && shown) {
        // A new entry answers one old entry only: two chips on the same numbers stay two chips.
        std::vector<char> matched(data->entries.size(), 0);
        for (const ZQRouletteChipDataEntry* before : shown->entries) {
            size_t found = 0;
            while (found < data->entries.size() &&
                   (matched[found] || !data->entries.at(found)->isSameNumbersWith(before->numbers()))) {
                ++found;
            }
            if (found == data->entries.size()) {
                update.removed.push_back(before);
                continue;
            }
            matched[found] = 1;
            const ZQRouletteChipDataEntry* now = data->entries.at(found);
            // Entries are paired by their numbers, not by amount. With 100 and 200 both on 5
            // before and a single 200 now, the first old entry pairs with it and counts as
            // changed, while the second counts as removed.
            if (now->getBetAmount() != before->getBetAmount()) update.changed.push_back(now);
        }
        for (size_t i = 0; i < matched.size(); ++i) {
            if (!matched[i]) update.added.push_back(data->entries.at(i));
        }
    } else if (data) {
        for (const ZQRouletteChipDataEntry* entry : data->entries) update.added.push_back(entry);
    } else {
        for (const ZQRouletteChipDataEntry* entry : shown->entries) update.removed.push_back(entry);
    }
    if (update.added.empty() && update.removed.empty() && update.changed.empty()) return;
    // The record is replaced only if something differed. The lists above still point into the
    // caller's record and the old one, not into this clone.
    shownData_[k] = data ? engine::RefPtr<ZQRouletteChipData>(data->clone()) : nullptr;
    removeChips(update);
    changeChips(update);
    addChips(update);
}

void ZQRouletteBettingTable::removeChips(ChipUpdate& update) {
    for (const ZQRouletteChipDataEntry* entry : update.removed) {
        // Leaves the colour's list at once, so a later lookup cannot find a chip that is already
        // on its way out.
        ZQRouletteChipView* chip = takeChip(update.color, entry->numbers(), true);
        if (chip) runMoveChipOutAnimation(chip, homeOf(update.color));
    }
}

void ZQRouletteBettingTable::changeChips(ChipUpdate& update) {
    if (update.changed.empty()) return;
    bool animated = true;
    // Blue is the signed-in player's colour. Its flag is good for one animated update and is used
    // up by whichever of changeChips and addChips first has work; other colours always animate.
    if (update.color == ZQRouletteChipColor::Blue) {
        animated = animateOwnChipsOnce;
        animateOwnChipsOnce = false;
    }
    // data is not null here: changed entries arise only when both the old and the new record
    // exist.
    const bool own = update.data->isCurrentPlayer;
    for (const ZQRouletteChipDataEntry* entry : update.changed) {
        ZQRouletteChipView* old = takeChip(update.color, entry->numbers(), false);
        if (!old) continue;
        // Without animation the chip on the table simply takes the new amount and no second chip
        // is made.
        if (own && !animated) {
            old->showTip(entry->getBetAmount(), entry->numbers(), requirement_);
            continue;
        }
        ZQRouletteChipView* merging = newChip(update.color, own);
        if (!merging) continue;
        merging->setBet(entry->getBetAmount());
        merging->numbers = entry->numbers();
        if (own) {
            // The incoming chip shows just the increase: with 200 on the table and 500 in the
            // record it is given 300.
            merging->showTip(ZQJson::subtractSaturated(entry->getBetAmount(), old->getBet()), entry->numbers(),
                             requirement_);
        }
        merging->setPosition(homeOf(update.color));
        merging->getPicture()->setOpacity(0);
        // The merging chip goes into the grid but not into chips_. The old chip keeps its place in
        // the list, so the bet is still represented once.
        gridNode_->addChild(merging);
        runCombineChipAnimation(merging, old, chipTarget(entry->numbers(), update.stackIndex));
    }
}

void ZQRouletteBettingTable::addChips(ChipUpdate& update) {
    if (update.added.empty()) return;
    bool animated = true;
    if (update.color == ZQRouletteChipColor::Blue) {
        animated = animateOwnChipsOnce;
        animateOwnChipsOnce = false;
    }
    const bool own = update.data->isCurrentPlayer;
    engine::Vector<ZQRouletteChipView*>& chips = chips_[static_cast<size_t>(colorIndex(update.color))];
    for (const ZQRouletteChipDataEntry* entry : update.added) {
        ZQRouletteChipView* chip = newChip(update.color, own);
        if (!chip) continue;
        chip->setBet(entry->getBetAmount());
        chip->numbers = entry->numbers();
        if (own) chip->showTip(entry->getBetAmount(), entry->numbers(), requirement_);
        // Listed before the flight ends, so an update arriving meanwhile finds the chip and can
        // change or remove it.
        chips.pushBack(chip);
        chip->setPosition(homeOf(update.color));
        chip->getPicture()->setOpacity(0);
        gridNode_->addChild(chip);
        const Vec2 target = chipTarget(entry->numbers(), update.stackIndex);
        if (animated) {
            runMoveChipInAnimation(chip, target);
        } else {
            // The chip was made invisible above and only the animated path fades it in, so the
            // direct path has to restore it.
            chip->getPicture()->setOpacity(255);
            ZQUtils::setXCenter(chip, target.x);
            ZQUtils::setYCenter(chip, target.y);
        }
    }
}

std::size_t ZQRouletteBettingTable::idleSlot(ZQRouletteChipColor color, bool forCurrentPlayer) {
    // Chips for the signed-in player come from a different creator and must not be mixed with the
    // others. Two slots per colour keep them apart: colour index 3 gives slot 6 for others and 7
    // for the own player.
    return static_cast<std::size_t>(colorIndex(color)) * 2 + (forCurrentPlayer ? 1 : 0);
}

ZQRouletteChipView* ZQRouletteBettingTable::newChip(ZQRouletteChipColor color, bool forCurrentPlayer) {
    const int index = colorIndex(color);
    if (index >= 0 && index < kColorCount) {
        std::vector<engine::RefPtr<ZQRouletteChipView>>& idle = idleChips_[idleSlot(color, forCurrentPlayer)];
        if (!idle.empty()) {
            ZQRouletteChipView* chip = idle.back().get();
            // Popping the entry drops the pool's reference. Retain and autorelease keep the chip
            // alive until the caller adds it to a parent or list, as with a newly created one.
            chip->retain();
            chip->autorelease();
            idle.pop_back();
            chip->clearForReuse();
            return chip;
        }
    }
    const engine::Size size(s(metrics_.chipSide), s(metrics_.chipSide));
    return forCurrentPlayer ? ZQRouletteChipView::createForCurrentPlayer(size, color, game_)
                            : ZQRouletteChipView::create(size, color, game_);
}

void ZQRouletteBettingTable::recycleChip(ZQRouletteChipView* chip) {
    // Held first, since removal from the parent could release the last reference while the chip is
    // still needed below.
    const engine::RefPtr<ZQRouletteChipView> held(chip);
    chip->removeFromParent();
    const int index = colorIndex(chip->getChipColor());
    if (index < 0 || index >= kColorCount) return;
    std::vector<engine::RefPtr<ZQRouletteChipView>>& idle =
        idleChips_[idleSlot(chip->getChipColor(), chip->getIsForCurrentPlayer())];
    // Beyond the limit the chip is not kept by the pool and loses this function's reference on
    // return.
    if (idle.size() < kMaxIdleChips) idle.push_back(held);
}

ZQRouletteChipView* ZQRouletteBettingTable::takeChip(ZQRouletteChipColor color, const NumberSet& numbers,
                                                     bool remove) {
    engine::Vector<ZQRouletteChipView*>& chips = chips_[static_cast<size_t>(colorIndex(color))];
    for (size_t i = 0; i < chips.size(); ++i) {
        ZQRouletteChipView* chip = chips.at(i);
        // With several chips on the same numbers, the first in the list is taken.
        if (chip->numbers != numbers) continue;
        if (!remove) return chip;
        // The chip's parent keeps it while it flies away.
        chips.erase(i);
        return chip;
    }
    return nullptr;
}

// A colour without a registered home uses the origin.
Vec2 ZQRouletteBettingTable::homeOf(ZQRouletteChipColor color) const {
    const auto found = chipHomePositions.find(color);
    return found == chipHomePositions.end() ? Vec2() : found->second;
}

Vec2 ZQRouletteBettingTable::chipTarget(const NumberSet& numbers, int stackIndex) const {
    // Stack index 0 is shifted by 4 units, index 2 by 3 and index 8 by 0, before scaling. When
    // only blue is shown there is no stack and no shift.
    const float offset = metrics_.showsEveryColor ? s(4 - 0.5f * static_cast<float>(stackIndex)) : 0;
    Vec2 point;
    const ZQRouletteNumberMask mask = ZQRouletteNumberMask::fromSet(numbers);
    // The mask can serve as a key only if every string became a number of its own. Otherwise two
    // different sets could share a key and one would get the other's centre, so such a set is
    // worked out afresh.
    if (static_cast<std::size_t>(mask.count()) == numbers.size()) {
        // Cached centres are not recomputed, so the grid must be built before the first call. The
        // colour's shift is added afterwards and stays out of the cache.
        auto centre = centres_.find(mask.bits());
        if (centre == centres_.end()) centre = centres_.emplace(mask.bits(), getCenterForChip(numbers)).first;
        point = centre->second;
    } else {
        point = getCenterForChip(numbers);
    }
    return Vec2(point.x + offset, point.y + offset);
}

const engine::Vector<ZQRouletteChipView*>& ZQRouletteBettingTable::getChips(ZQRouletteChipColor color) const {
    // Static, so the reference returned for an unknown colour stays valid after the call.
    static const engine::Vector<ZQRouletteChipView*> none;
    const int index = colorIndex(color);
    return index >= 0 && index < kColorCount ? chips_[static_cast<size_t>(index)] : none;
}

ZQRouletteChipData* ZQRouletteBettingTable::getShownChipData(ZQRouletteChipColor color) const {
    const int index = colorIndex(color);
    return index >= 0 && index < kColorCount ? shownData_[static_cast<size_t>(index)].get() : nullptr;
}

// --- Animations ---

void ZQRouletteBettingTable::flyChip(ZQRouletteChipView* chip, const Vec2& target, bool fadeIn,
                                     std::function<void()> done) {
    const engine::Size& size = chip->getContentSize();
    // A new flight replaces a running one and starts from where the chip is now. The callback of
    // the stopped flight is then not run.
    chip->stopAllActions();
    chip->getPicture()->stopAllActions();
    chip->runAction(engine::Sequence::create(
        engine::MoveTo::create(kChipFlight, Vec2(target.x - size.width / 2, target.y - size.height / 2)),
        engine::CallFunc::create(std::move(done))));
    chip->getPicture()->runAction(fadeIn ? static_cast<engine::Action*>(engine::FadeIn::create(kChipFlight))
                                         : engine::FadeOut::create(kChipFlight));
}

void ZQRouletteBettingTable::runMoveChipInAnimation(ZQRouletteChipView* chip, const Vec2& target) {
    flyChip(chip, target, true, [this, chip] { cleanupMoveChipInAnimation(chip); });
}

// Nothing is left to do on landing: the chip was listed before it took off.
void ZQRouletteBettingTable::cleanupMoveChipInAnimation(ZQRouletteChipView*) {}

void ZQRouletteBettingTable::runMoveChipOutAnimation(ZQRouletteChipView* chip, const Vec2& target) {
    flyChip(chip, target, false, [this, chip] { cleanupMoveChipOutAnimation(chip); });
}

void ZQRouletteBettingTable::cleanupMoveChipOutAnimation(ZQRouletteChipView* chip) { recycleChip(chip); }

void ZQRouletteBettingTable::runCombineChipAnimation(ZQRouletteChipView* newChip, ZQRouletteChipView* oldChip,
                                                     const Vec2& target) {
    // The old chip may be taken off the table during the flight, so the callback holds a reference
    // to it.
    const engine::RefPtr<ZQRouletteChipView> old(oldChip);
    flyChip(newChip, target, true, [this, newChip, old] { cleanupCombineChipAnimation(newChip, old.get()); });
}

void ZQRouletteBettingTable::cleanupCombineChipAnimation(ZQRouletteChipView* newChip, ZQRouletteChipView* oldChip) {
    if (newChip->getChipColor() == ZQRouletteChipColor::Blue) {
        // The old chip takes over the sum while the incoming chip still has its bet and numbers;
        // only then is the latter handed back for reuse.
        oldChip->showTip(ZQJson::addSaturated(newChip->getBet(), oldChip->getBet()), newChip->numbers, requirement_);
    }
    recycleChip(newChip);
}

// --- Result ---

void ZQRouletteBettingTable::highlightNumberForDisplayResult(const std::string& number) {
    // Clears the hovered cells and zeroes litFields_, so that only the winner is recorded below.
    resetAllHighlight();
    const int value = ZQRouletteNumberMask::numberOf(number);
    if (value == 0) {
        zeroCell_->runHighlightAnimationWhenWin();
    } else if (ZQRouletteNumberView* cell = getNumberCell(value)) {
        cell->runHighlightAnimationWhenWin();
    } else {
        // A string that names no cell leaves the table unlit.
        return;
    }
    // The animation bypasses applyLit, so the bit is recorded by hand; the next highlight then
    // sees the cell as lit and can switch it off.
    litFields_ |= uint64_t{1} << value;
}

void ZQRouletteBettingTable::moveChipOutForDisplayResult(const std::string& number) {
    const engine::Size& size = getContentSize();
    // A point above the table's upper edge, where the losing chips fly.
    const Vec2 away(size.width / 2, size.height * 1.1f);
    for (int index = 0; index < kColorCount; ++index) {
        const auto color = static_cast<ZQRouletteChipColor>(index);
        const Vec2 home = homeOf(color);
        // The list is emptied before the flights start, so chips of the finished round are not
        // matched against new bets. The local list keeps them alive through the loop.
        const engine::Vector<ZQRouletteChipView*> chips = std::move(chips_[static_cast<size_t>(index)]);
        chips_[static_cast<size_t>(index)].clear();
        for (ZQRouletteChipView* chip : chips) {
            if (chip->numbers.count(number) == 0) {
                runMoveChipOutAnimation(chip, away);
                continue;
            }
            const int64_t stake = chip->getBet();
            const int64_t multiplier = ZQRouletteLogic::multiplierForNumbers(chip->numbers);
            // The tip shows the stake plus the winnings: 100 at a multiplier of 2 gives 300. The
            // saturated operations keep very large bets from overflowing.
            chip->showTip(ZQJson::addSaturated(stake, ZQJson::multiplySaturated(stake, multiplier)), chip->numbers,
                          requirement_);
            const engine::RefPtr<ZQRouletteChipView> winner(chip);
            // The table runs the wait, and the callback's reference keeps the chip alive until
            // then.
            runAction(engine::Sequence::create(engine::DelayTime::create(kWinnerWait),
                                               engine::CallFunc::create([this, winner, home] {
                                                   // A chip that has lost its parent during the wait is
                                                   // no longer on the grid and is left alone.
                                                   if (winner->getParent()) runMoveChipOutAnimation(winner.get(), home);
                                               })));
        }
    }
}

// Makes the next setData treat its entries as new. If the records stayed, a bet equal to one of
// the last round would compare as unchanged and get no chip. The chips themselves are not touched
// here; moveChipOutForDisplayResult empties their lists.
void ZQRouletteBettingTable::cleanupAfterGame() {
    for (engine::RefPtr<ZQRouletteChipData>& data : shownData_) data.reset();
}
