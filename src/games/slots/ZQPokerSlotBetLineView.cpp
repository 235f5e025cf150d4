/*
 * Finds a line's fixed layout by its name, builds the line picture and the hand box from it, and
 * shows them in different combinations. prepareLine sets what is visible inside the view, while
 * showPreparedLine and hideLine switch the view as a whole, so a line prepared with an empty hand
 * can be shown and still draw nothing. showLineOnly needs no preparation.
 */
#include "games/slots/ZQPokerSlotBetLineView.h"

#include "engine/ui/CreateWith.h"
#include "games/slots/ZQPokerSlotLogic.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr float kBoxWidth = 151;
constexpr float kBoxHeight = 57;

// Where a line lies over the reels: bottom edges inside the view, box pictures by the box's height.
struct LineLayout {
    int rows[5];
    // Size and lower left corner of the line picture, in design units before scaling.
    float width, height, x, y;
    float boxY;
    // Number in the box picture's file name, 1 to 5; several lines share one box picture.
    int boxPicture;
};

// The entry's place in the table is the line's number less one, so the order must not change.
// "betline4" gives index 3: rows 0, 1, 2, 1, 0, a V drawn 700 by 237 from height 100, with its box
// at 360. The match is exact, so "betline04" and "betline21" give null.
const LineLayout* layoutOf(const std::string& name) {
    static const LineLayout lines[ZQPokerSlotBetLineView::kLineCount] = {
        {{1, 1, 1, 1, 1}, 740, 23, 0, 207, 190, 1},    {{0, 0, 0, 0, 0}, 740, 20, 0, 347, 295, 2},
        {{2, 2, 2, 2, 2}, 740, 20, 0, 70, 20, 3},      {{0, 1, 2, 1, 0}, 700, 237, 0, 100, 360, 4},
        {{2, 1, 0, 1, 2}, 700, 238, 0, 99.5f, 20, 3},  {{0, 1, 1, 1, 1}, 740, 124, 0, 263, 190, 1},
        {{2, 1, 1, 1, 1}, 740, 121, 0, 50, 85, 5},     {{0, 0, 1, 2, 2}, 740, 200, 0, 117, 295, 2},
        {{2, 2, 1, 0, 0}, 740, 200, 0, 120, 360, 4},   {{1, 0, 0, 0, 1}, 740, 122, 0, 232.5f, 295, 2},
        {{1, 2, 2, 2, 1}, 740, 125, 0, 81, 85, 5},     {{1, 1, 2, 1, 1}, 700, 122, 55, 137.5f, 85, 5},
        {{1, 1, 0, 1, 1}, 700, 119, 55, 273, 85, 5},   {{1, 2, 0, 2, 1}, 700, 253, 55, 87, 295, 2},
        {{1, 0, 2, 0, 1}, 700, 251, 55, 90, 360, 4},   {{2, 2, 0, 2, 2}, 700, 233, 55, 112, 20, 3},
        {{0, 0, 2, 0, 0}, 700, 229, 55, 123, 360, 4},  {{2, 1, 1, 1, 2}, 700, 231, 55, 50, 295, 2},
        {{0, 2, 2, 2, 0}, 700, 230, 55, 137, 360, 4},  {{0, 1, 1, 1, 2}, 740, 319, 0, 88, 85, 5},
    };
    for (int i = 0; i < ZQPokerSlotBetLineView::kLineCount; ++i) {
        if (name == "betline" + std::to_string(i + 1)) return &lines[i];
    }
    return nullptr;
}

}  // namespace

ZQPokerSlotBetLineView* ZQPokerSlotBetLineView::create(const std::string& name) {
    return engine::createWith<ZQPokerSlotBetLineView>([&](ZQPokerSlotBetLineView* view) { return view->init(name); });
}

bool ZQPokerSlotBetLineView::init(const std::string& name) {
    const LineLayout* layout = layoutOf(name);
    // An unknown name fails here, before the layout is read.
    if (!layout || !YWNode::init()) return false;
    lineName_ = name;
    rows_.assign(std::begin(layout->rows), std::end(layout->rows));
    setContentSize(engine::Size(s(kWidth), s(kHeight)));
    linePicture_ = ZQSlotPictures::sprite("icon/poker_slot/" + name + "_line.png",
                                          engine::Size(s(layout->width), s(layout->height)));
    box_ = YWNode::create();
    const engine::Size boxSize(s(kBoxWidth), s(kBoxHeight));
    YWSprite* boxPicture = ZQSlotPictures::sprite(
        "icon/poker_slot/betline" + std::to_string(layout->boxPicture) + "_box.png", boxSize, true);
    handTypeLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(20));
    if (!linePicture_ || !box_ || !boxPicture || !handTypeLbl_) return false;
    ZQUtils::setPosition(linePicture_, s(layout->x), s(layout->y));
    addChild(linePicture_);
    box_->setContentSize(boxSize);
    box_->addChild(boxPicture);
    // The box lies outside the view's content size, 15 units beyond its right edge, so the view's
    // size does not cover it.
    ZQUtils::setPosition(box_, getContentSize().width + s(15), s(layout->boxY));
    addChild(box_);
    // Lets a long hand name wrap within the box when prepareLine fits the text.
    handTypeLbl_->setMaxLineWidth(boxSize.width);
    box_->addChild(handTypeLbl_);
    return true;
}

void ZQPokerSlotBetLineView::prepareLine(const std::string& handType, bool hasJoker) {
    isPrepared_ = true;
    const bool won = !handType.empty();
    linePicture_->setVisible(won);
    box_->setVisible(won);
    if (!won) return;
    // Undoes the dimming that showLineOnly may have left.
    linePicture_->setOpacity(255);
    handTypeLbl_->setString(ZQPokerSlotLogic::handTypeTextFromHandType(handType, hasJoker));
    handTypeLbl_->sizeToFitForMultilineText();
    // Centring depends on the label's size, so it follows the fitting of the new text.
    ZQUtils::setHCenter(box_, handTypeLbl_);
    ZQUtils::setVCenter(box_, handTypeLbl_);
}

void ZQPokerSlotBetLineView::showPreparedLine() {
    // A line that was never prepared is hidden by this call. Once set, the mark stays; hideLine
    // does not clear it.
    setVisible(isPrepared_);
}

void ZQPokerSlotBetLineView::hideLine() {
    setVisible(false);
}

void ZQPokerSlotBetLineView::setBoxViewActive(bool active) {
    box_->setVisible(active);
}

void ZQPokerSlotBetLineView::showLineOnly() {
    setVisible(true);
    linePicture_->setVisible(true);
    // 100 of 255, about 39 percent, until prepareLine gets a won hand.
    linePicture_->setOpacity(100);
    box_->setVisible(false);
}
