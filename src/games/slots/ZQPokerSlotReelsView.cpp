/*
 * Lays the reel columns and the hidden bet lines over one background and takes the grid from spin
 * to win display. spin starts the columns, updateView hands them a new result and prepares its bet
 * lines, and the columns report back until the last one makes the grid tell its delegate.
 * displayWinAnimation loops through the winning lines as one repeating action, which
 * stopWinAnimation ends. The columns share one finish counter, so a spin has to start through spin
 * or spinToReels, which reset it.
 */
#include "games/slots/ZQPokerSlotReelsView.h"

#include "engine/scene/Actions.h"
#include "engine/ui/CreateWith.h"
#include "games/slots/ZQPokerSlotBetLineView.h"
#include "games/slots/ZQPokerSlotReelView.h"
#include "games/slots/ZQPokerSlotReelsViewDelegate.h"
#include "games/slots/ZQPokerSlotSquareSlotView.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotPictures.h"
#include "games/slots/ZQSlotSymbolPictures.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr float kHolderWidth = 860;
constexpr float kHolderHeight = 437;
constexpr float kColumnY = 20;
constexpr float kFirstColumnX = 68;
constexpr float kColumnGap = 13;

// A column past the end of the list, or an entry that is not a boolean, counts as not highlighted;
// get<bool>() would throw on such an entry.
bool isHighlighted(const json& slotLine, size_t column) {
    const json& highlight = ZQJson::getArray(slotLine, "reel_highlight");
    return column < highlight.size() && highlight[column].is_boolean() && highlight[column].get<bool>();
}

// A slot line without a hand type is not a win, and displayWinAnimation passes over it.
bool hasHand(const json& slotLine) {
    return !ZQJson::getString(slotLine, "hand_type").empty();
}

}  // namespace

ZQPokerSlotReelsView* ZQPokerSlotReelsView::create(const std::string& gameCode) {
    return engine::createWith<ZQPokerSlotReelsView>(
        [&](ZQPokerSlotReelsView* view) { return view->init(gameCode); });
}

ZQPokerSlotReelsView::~ZQPokerSlotReelsView() = default;

bool ZQPokerSlotReelsView::init(const std::string& gameCode) {
    if (!YWNode::init()) return false;
    gameCode_ = gameCode;
    setContentSize(engine::Size(ZQViewUtils::sizeForXSize(1138), ZQViewUtils::sizeForYSize(550)));
    const engine::Size holderSize(s(kHolderWidth), s(kHolderHeight));
    YWSprite* background = ZQSlotPictures::sprite("icon/poker_slot/poker_slot_reels_bg.png", holderSize);
    YWNode* holder = YWNode::create();
    testPlayBadge_ = ZQSlotPictures::sprite("icon/poker_slot/test_play_lbl.png", engine::Size(s(248), s(47)));
    // One set of symbol pictures serves the filler of the whole grid; each column is handed the
    // same object.
    symbolPictures_.reset(ZQSlotSymbolPictures::create(gameCode));
    if (!background || !holder || !testPlayBadge_ || !symbolPictures_) return false;
    ZQUtils::setHCenter(this, background);
    addChild(background);
    holder->setContentSize(holderSize);
    ZQUtils::setHCenter(this, holder);
    addChild(holder);
    // Each column starts 13 units after the right edge of the one before, so the positions follow
    // the columns' real width.
    float x = s(kFirstColumnX);
    for (int i = 0; i < kColumns; ++i) {
        ZQPokerSlotReelView* column = ZQPokerSlotReelView::create(i, gameCode);
        if (!column) return false;
        column->setDelegate(this);
        column->setSymbolPictures(symbolPictures_.get());
        ZQUtils::setPosition(column, x, s(kColumnY));
        holder->addChild(column);
        columns_.pushBack(column);
        x = ZQUtils::getMaxX(column) + s(kColumnGap);
    }
    ZQUtils::setHCenter(this, testPlayBadge_);
    ZQUtils::setY(testPlayBadge_, ZQUtils::getMaxY(holder) - s(10));
    addChild(testPlayBadge_);
    // The names "betline1", "betline2" and so on are what lineNamed compares with the "betline"
    // field of a result.
    for (int i = 1; i <= ZQPokerSlotBetLineView::kLineCount; ++i) {
        ZQPokerSlotBetLineView* line = ZQPokerSlotBetLineView::create("betline" + std::to_string(i));
        if (!line) return false;
        ZQUtils::setHCenter(this, line);
        ZQUtils::setPosition(line, ZQUtils::getX(line) + s(10), 0);
        line->setVisible(false);
        addChild(line);
        betLines_.pushBack(line);
    }
    return true;
}

bool ZQPokerSlotReelsView::isPokerGrid() const {
    return ZQSlotSymbolPictures::isPokerCode(gameCode_);
}

// Rows count from the top, as in the reel's content cells. Both indexes must lie within the grid.
ZQPokerSlotSquareSlotView* ZQPokerSlotReelsView::cellAt(int column, int row) const {
    ZQPokerSlotReelView* reel = columns_.at(static_cast<size_t>(column));
    return reel ? reel->getContentCells().at(static_cast<size_t>(row)) : nullptr;
}

// Null for a name that no line bears; prepareBetLine and displayWinAnimation skip such an entry.
ZQPokerSlotBetLineView* ZQPokerSlotReelsView::lineNamed(const std::string& name) const {
    for (ZQPokerSlotBetLineView* line : betLines_) {
        if (line->getLineName() == name) return line;
    }
    return nullptr;
}

void ZQPokerSlotReelsView::updateReels(const ZQSlotGrid& reels) {
    for (size_t i = 0; i < reels.size() && i < columns_.size(); ++i) columns_.at(i)->updateReel(reels[i]);
}

void ZQPokerSlotReelsView::spin() {
    finishedColumns_ = 0;
    for (ZQPokerSlotReelView* column : columns_) column->runSpin();
}

void ZQPokerSlotReelsView::spinToReels(const ZQSlotGrid& reels) {
    finishedColumns_ = 0;
    for (size_t i = 0; i < reels.size() && i < columns_.size(); ++i) columns_.at(i)->runSpinAnimation(reels[i]);
}

void ZQPokerSlotReelsView::updateView(ZQSlotGame* game) {
    if (!game) return;
    // The flag is used up here: read, then cleared, so a further notification from the model
    // doesn't hand the same result to the reels twice.
    const bool hasNewResult = game->hasNewResult;
    game->hasNewResult = false;
    updateView(game->isTestMode, hasNewResult, game->reels, game->slotLines, game->freeSpinsNum, game->betLine);
}

void ZQPokerSlotReelsView::updateView(bool isTestMode, bool hasNewResult, const ZQSlotGrid& reels,
                                      const std::vector<json>& slotLines, int64_t, int64_t) {
    // Stands before the early return, so an update without a new result also ends a running win
    // cycle.
    stopWinAnimation();
    testPlayBadge_->setVisible(isTestMode);
    if (!hasNewResult) return;
    if (reels.size() == static_cast<size_t>(kColumns)) {
        receiveReels(reels);
        prepareBetLine(slotLines);
        return;
    }
    // A result without a full grid can't be played out, so the columns come to rest at once.
    // stopSpin makes no column report, which is why the delegate is told directly.
    stopSpin();
    if (delegate_) delegate_->didFinishSpinning(this);
}

void ZQPokerSlotReelsView::receiveReels(const ZQSlotGrid& reels) {
    for (size_t i = 0; i < reels.size() && i < columns_.size(); ++i) columns_.at(i)->receiveResult(reels[i]);
}

void ZQPokerSlotReelsView::stopSpin() {
    for (ZQPokerSlotReelView* column : columns_) column->stopSpin();
}

void ZQPokerSlotReelsView::didFinishSpinning(ZQPokerSlotReelView*) {
    // The test sees the count before this report: with five columns the fifth report finds 4 and
    // tells the delegate. Reports are only counted, so the columns may finish in any order.
    if (finishedColumns_++ == kColumns - 1 && delegate_) delegate_->didFinishSpinning(this);
}

void ZQPokerSlotReelsView::prepareBetLine(const std::vector<json>& slotLines) {
    for (const json& slotLine : slotLines) {
        ZQPokerSlotBetLineView* line = lineNamed(ZQJson::getString(slotLine, "betline"));
        if (!line) continue;
        line->prepareLine(ZQJson::getString(slotLine, "hand_type"), ZQJson::getBool(slotLine, "has_joker"));
        // Comes after prepareLine, so that for a grid other than poker the box view is switched
        // off last.
        if (!isPokerGrid()) line->setBoxViewActive(false);
    }
}

void ZQPokerSlotReelsView::showAllPrepareBetLine() {
    for (ZQPokerSlotBetLineView* line : betLines_) line->showPreparedLine();
}

void ZQPokerSlotReelsView::hideAllPrepareBetLine() {
    for (ZQPokerSlotBetLineView* line : betLines_) line->hideLine();
}

// Dims every cell, then lights the highlighted cells of each winning line, so a cell on two lines
// stays lit if either highlights it. The result is the length in seconds of one pass through the
// cycle, or 0 without a winning line; the cycle itself repeats until it is stopped.
float ZQPokerSlotReelsView::displayWinAnimation(const std::vector<json>& slotLines) {
    for (ZQPokerSlotReelView* column : columns_) {
        for (ZQPokerSlotSquareSlotView* cell : column->getContentCells()) cell->setOpacity(kDimmedOpacity);
    }
    std::vector<engine::FiniteTimeAction*> steps;
    for (const json& slotLine : slotLines) {
        ZQPokerSlotBetLineView* line = lineNamed(ZQJson::getString(slotLine, "betline"));
        if (!line || !hasHand(slotLine)) continue;
        const std::vector<int> rows = line->getReelIndexes();
        for (size_t column = 0; column < rows.size(); ++column) {
            if (!isHighlighted(slotLine, column)) continue;
            cellAt(static_cast<int>(column), rows[column])->setOpacity(255);
        }
        // The slot line is captured by value, because the step runs later, when the caller's
        // vector may be gone.
        steps.push_back(engine::CallFunc::create([this, line, slotLine] { runWinAnimationForBetLine(line, slotLine); }));
        steps.push_back(engine::DelayTime::create(kLineShowSeconds));
        steps.push_back(engine::CallFunc::create([this, line] { stopWinAnimationForBetLine(line); }));
    }
    // Keeps an empty sequence from being repeated; the 0 says that there is no pass to wait for.
    if (steps.empty()) return 0;
    // Each winning line has added three steps, so size / 3 is the number of lines, and the extra 1
    // is the opening view of all of them. Two lines give 6 / 3 + 1 = 3 times kLineShowSeconds.
    // This has to be worked out before the insert below adds three more steps.
    const float pass = kLineShowSeconds * static_cast<float>(steps.size() / 3 + 1);
    // Each pass opens with the prepared lines shown together, then hides them before the first one
    // is shown alone.
    steps.insert(steps.begin(), {engine::CallFunc::create([this] { showAllPrepareBetLine(); }),
                                 engine::DelayTime::create(kLineShowSeconds),
                                 engine::CallFunc::create([this] { hideAllPrepareBetLine(); })});
    engine::Action* cycle = engine::RepeatForever::create(engine::Sequence::createWithActions(steps));
    cycle->setTag(kWinCycleTag);
    runAction(cycle);
    return pass;
}

void ZQPokerSlotReelsView::runWinAnimationForBetLine(ZQPokerSlotBetLineView* line, const json& slotLine) {
    line->showPreparedLine();
    const std::vector<int> rows = line->getReelIndexes();
    for (size_t column = 0; column < rows.size(); ++column) {
        ZQPokerSlotSquareSlotView* cell = cellAt(static_cast<int>(column), rows[column]);
        if (isHighlighted(slotLine, column)) {
            cell->displayWinAnimation();
        } else {
            // A cell on this line but outside its hand is dimmed even if another line has lit it,
            // so the hand stands out along the line.
            cell->setOpacity(kDimmedOpacity);
        }
    }
}

void ZQPokerSlotReelsView::stopWinAnimationForBetLine(ZQPokerSlotBetLineView* line) {
    line->hideLine();
    const std::vector<int> rows = line->getReelIndexes();
    // Stops each cell on the line, highlighted or not, so the slot line's data is not needed here.
    for (size_t column = 0; column < rows.size(); ++column) {
        cellAt(static_cast<int>(column), rows[column])->stopWinAnimation();
    }
}

void ZQPokerSlotReelsView::stopWinAnimation() {
    // The cycle goes first, since its next step would show a line again. This ends every action on
    // this node, not only the tagged cycle.
    stopAllActions();
    hideAllPrepareBetLine();
    for (ZQPokerSlotReelView* column : columns_) column->stopWinAnimation();
}
