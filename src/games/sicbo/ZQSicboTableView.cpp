/*
 * Lays out the betting cells from a list of codes and design-unit positions and keeps them in a
 * map from code to cell, which the other methods work through. In init the cells come first,
 * because the captions are centred on cells looked up in that map; the touch handler is attached
 * last. A press leaves as a code through the delegate, while stakes come in from the game model
 * through updateData. Highlights and stakes are set on the cells separately.
 */
#include "games/sicbo/ZQSicboTableView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboBetView.h"
#include "games/sicbo/ZQSicboBoardTouch.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/common/ZQSicboLabels.h"
#include "games/sicbo/ZQSicboTableViewDelegate.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

constexpr float kWidth = 1010;
constexpr float kHeight = 410;

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

// Where a cell stands on the board (its lower-left corner, design units).
struct CellPlace {
    std::string code;
    float x;
    float y;
};

// The codes built here become the map keys, so stakes and winning codes must be spelled the same
// way to find their cells. A changed spelling also has to be changed in addCaptions.
std::vector<CellPlace> cellPlaces() {
    std::vector<CellPlace> places = {{"xiu", 0, 259}};
    // The pairs stand 56 apart at x 159, 215 and 271, so the next step, 327, is where the triples
    // begin. Pairs 4 to 6 likewise run from 691 to 803 and end at 859, where "tai" starts.
    for (int i = 0; i < 3; ++i) places.push_back({"pair_" + std::to_string(i + 1), 159.f + 56 * i, 259});
    // Triples are stacked downwards at y 347, 303 and 259; the lowest shares its y with the large
    // cells of the row.
    for (int i = 0; i < 3; ++i) places.push_back({"tri_" + std::to_string(i + 1), 327, 347.f - 44 * i});
    places.push_back({"any_triplet", 457, 259});
    for (int i = 0; i < 3; ++i) places.push_back({"tri_" + std::to_string(i + 4), 561, 347.f - 44 * i});
    for (int i = 0; i < 3; ++i) places.push_back({"pair_" + std::to_string(i + 4), 691.f + 56 * i, 259});
    places.push_back({"tai", 859, 259});
    // Fourteen totals stand 70 apart, from x 18 for sum_4 to 18 + 70 * 13 = 928 for sum_17.
    for (int total = 4; total <= 17; ++total) places.push_back({"sum_" + std::to_string(total), 18.f + 70 * (total - 4), 175});
    int group = 0;
    for (int a = 1; a <= 5; ++a) {
        for (int b = a + 1; b <= 6; ++b) {
            // Since b starts above a, two different faces occur once and with the smaller first.
            // The counter runs on through both loops, so group1_2 stands at 130 and the fifteenth
            // cell, group5_6, at 130 + 56 * 14 = 914.
            places.push_back({"group" + std::to_string(a) + "_" + std::to_string(b), 130.f + 56 * group++, 81});
        }
    }
    for (int f = 1; f <= 6; ++f) places.push_back({"one_" + std::to_string(f), 80.f + 138 * (f - 1), 31});
    return places;
}

}  // namespace

ZQSicboTableView* ZQSicboTableView::create(ZQSicboGame* game) { return engine::createInitialised<ZQSicboTableView>(game); }

bool ZQSicboTableView::init(ZQSicboGame* game) {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(m(kWidth), m(kHeight)));
    if (!addCells(game)) return false;
    addCaptions();
    setupTouch();
    return true;
}

// A cell that cannot be created ends the build and makes init fail, so later code can rely on a
// cell for each listed code.
bool ZQSicboTableView::addCells(ZQSicboGame* game) {
    for (const CellPlace& place : cellPlaces()) {
        ZQSicboBetView* cell = ZQSicboBetView::create(place.code, game);
        if (!cell) return false;
        addChild(cell);
        ZQUtils::setPosition(cell, m(place.x), m(place.y));
        betViews_[place.code] = cell;
    }
    YWSprite* tip = YWSprite::createWithUrl("icon/game/sicbo_2_dice_tip.png");
    if (!tip) return false;
    tip->setContentSize(engine::Size(m(100), m(90)));
    addChild(tip);
    ZQUtils::setPosition(tip, m(26), m(81));
    return true;
}

void ZQSicboTableView::addCaptions() {
    const std::pair<const char*, const char*> captions[] = {
        {"1:11", "pair_2"}, {"1:180", "tri_1"}, {"1:31", "any_triplet"}, {"1:180", "tri_4"}, {"1:11", "pair_5"}};
    for (const auto& caption : captions) {
        YWLabel* label = ZQSicboLabels::fitted(caption.first, ZQSicboLabels::kBold, 28, ZQSicboLabels::kYellow);
        addChild(label);
        // The negative padding moves the captions up past the board's top edge.
        ZQUtils::setPaddingTop(this, label, -m(10));
        // at() throws for a code that is not in the map, so addCells has to have run before this.
        ZQUtils::setHCenterSameWithNode(betViews_.at(caption.second), label);
    }
}

void ZQSicboTableView::setupTouch() {
    ZQSicboBoardTouch::attach(
        this,
        [this] {
            // The list is built from the map when the touch code asks for it, not once at setup.
            std::vector<ZQSicboBetCell*> cells;
            for (const auto& entry : betViews_) cells.push_back(entry.second);
            return cells;
        },
        [this](engine::Touch*, engine::Event*, const std::string& code) {
            // Without a delegate the press has no effect on the bets.
            if (delegate_) delegate_->didPressBetView(this, code);
        });
}

ZQSicboBetView* ZQSicboTableView::getBetView(const std::string& code) const {
    const auto cell = betViews_.find(code);
    return cell == betViews_.end() ? nullptr : cell->second;
}

// The reset comes first, so stakes that have left the model disappear, and a null game leaves an
// empty board.
void ZQSicboTableView::updateData(ZQSicboGame* game) {
    resetBet();
    if (!game) return;
    for (const auto& stake : game->getBetData()) {
        if (ZQSicboBetView* cell = getBetView(stake.first)) cell->setBet(stake.second);
    }
}

void ZQSicboTableView::setHighlight(const std::vector<std::string>& codes, bool on) {
    for (const std::string& code : codes) {
        if (ZQSicboBetView* cell = getBetView(code)) cell->setHighlight(on);
    }
}

void ZQSicboTableView::flashWin(const std::vector<std::string>& codes) { setHighlight(codes, true); }

void ZQSicboTableView::stopFlashWin(const std::vector<std::string>& codes) { setHighlight(codes, false); }

void ZQSicboTableView::highlightWin(const std::vector<std::string>& codes) {
    // The codes are captured by value because the steps run over later frames, when the caller's
    // vector may be gone.
    auto flash = [this, codes] { flashWin(codes); };
    auto stop = [this, codes] { stopFlashWin(codes); };
    // The cells go on at 0, off at 0.35, on at 0.7, off at 1.05 and on at 1.4 seconds. No stop
    // follows the last flash, so the light stays until something else turns it off.
    runAction(engine::Sequence::create(
        engine::CallFunc::create(flash), engine::DelayTime::create(kFlashInterval), engine::CallFunc::create(stop),
        engine::DelayTime::create(kFlashInterval), engine::CallFunc::create(flash),
        engine::DelayTime::create(kFlashInterval), engine::CallFunc::create(stop),
        engine::DelayTime::create(kFlashInterval), engine::CallFunc::create(flash), nullptr));
}

void ZQSicboTableView::resetHighlight() {
    for (const auto& entry : betViews_) entry.second->setHighlight(false);
}

void ZQSicboTableView::resetBet() {
    for (const auto& entry : betViews_) entry.second->setBet(0);
}
