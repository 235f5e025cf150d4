/*
 * Draws one bet cell of a chip table and keeps its chip views matched to the chips in the game's
 * records. A redraw enters through updateCell, which stores the game, room and seat points,
 * refreshes the labels, then either empties the cell or synchronises the records' chips, and ends
 * with the sale state and the frames. While a synchronisation runs, sync_ points at an index by
 * player and amount that lookups use in place of chipViews_. initCell must have succeeded first,
 * because the labels, frames and chip area are used unchecked.
 */
#include "games/common/ZQChipTableBetView.h"

#include "games/common/ZQChipTableGame.h"
#include "games/common/ZQXDChipView.h"
#include "games/common/ZQXocdiaChip.h"
#include "games/common/ZQXocdiaPlayer.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "model/ZQBetEntry.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQTablePictures.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float kChipMargin = 30;
constexpr float kBlinkSeconds = 2.0f;
constexpr int kBlinks = 3;

YWScale9Sprite* frameOf(const char* file, const engine::Size& size) {
    // The centre rectangle leaves a border of 20 on each side of the picture (20 + 97 + 20 = 137
    // and 20 + 64 + 20 = 104).
    return ZQTablePictures::scale9Of(file, engine::Rect(0, 0, 137, 104), engine::Rect(20, 20, 97, 64), size);
}

// An offset of at most half the inner extent, divided by 1, 2 or 3 so that chips gather towards the
// middle. An extent under two points has no room to draw in and gives 0.
float randomOffset(float innerExtent) {
    // labs folds a negative extent to a positive one. For an extent of 90, half is 45, the
    // remainder below runs from 0 to 44, and a divisor of 2 turns 44 into 22.
    const long half = std::labs(static_cast<long>(innerExtent / 2));
    const long spread = lrand48();
    const long divisor = 1 + lrand48() % 3;
    // The test for 0 must come before the remainder, since a modulo by zero is undefined.
    long offset = half == 0 ? 0 : (spread % half) / divisor;
    if (lrand48() % 2 == 0) offset = -offset;
    return static_cast<float>(offset);
}

}  // namespace

// The destructor sits where the game and room types are complete, since the RefPtr members release
// them and the header only forward-declares both.
ZQChipTableBetView::~ZQChipTableBetView() = default;

bool ZQChipTableBetView::initCell(const std::string& betCode, const engine::Size& cellSize,
                                  const engine::Size& chipAreaSize, const std::function<bool()>& addPicture) {
    betCode_ = betCode;
    setName("cell-" + betCode);
    highlighted_ = false;
    normalFrame_ = frameOf("icon/xd_rect.png", cellSize);
    selectedFrame_ = frameOf("icon/xd_selected_rect.png", cellSize);
    if (!normalFrame_ || !selectedFrame_) return false;
    addChild(normalFrame_);
    selectedFrame_->setVisible(false);
    addChild(selectedFrame_);
    // The size is set before the picture and the layout calls below, which place children relative
    // to this cell.
    setContentSize(cellSize);
    if (addPicture && !addPicture()) return false;

    chipArea_ = YWNode::create();
    totalLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Regular.otf", ZQViewUtils::fontSizeForSize(24));
    statusLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(26));
    if (!chipArea_ || !totalLbl_ || !statusLbl_) return false;
    chipArea_->setContentSize(chipAreaSize);
    ZQUtils::setVCenter(this, chipArea_);
    ZQUtils::setPaddingRight(this, chipArea_, 0);
    addChild(chipArea_);
    totalLbl_->setName("total");
    addChild(totalLbl_);
    statusLbl_->setTextColor(engine::Color4B(0, 240, 255, 255));
    // This height holds only until the first redraw, where setStatusText places the label again.
    ZQUtils::setY(statusLbl_, ZQViewUtils::sizeForXSize(2));
    statusLbl_->setName("status");
    addChild(statusLbl_);

    ZQUtils::addTapForNode(this, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return viewPressed(touch, event); });
    return true;
}

void ZQChipTableBetView::setChipGame(ZQChipTableGame* game) {
    // An unchanged pointer skips the reset, so the reference held is not dropped and taken again.
    if (game != game_.get()) game_.reset(game);
}

void ZQChipTableBetView::setRoom(ZQRoom* room) {
    if (room != room_.get()) room_.reset(room);
}

// Without a game the phase is an empty string, which matches none of the phase names compared in
// this cell, so a tap then bets nothing.
std::string ZQChipTableBetView::phase() const { return game_ ? game_->phase : std::string(); }

bool ZQChipTableBetView::isCurrentPlayerOwner() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me && room_ && room_->isOwner(me->getIdObject());
}

// --- Redraw ---

void ZQChipTableBetView::updateCell(ZQChipTableGame* game, ZQRoom* room, const SeatPoints& seatPoints) {
    // Emptied first, so that a redraw without a game or in the start phase leaves no old bet on
    // the line; updateOwnBet fills it again in the other phases.
    setStatusText("");
    setChipGame(game);
    setRoom(room);
    seatPoints_ = seatPoints;
    // Without a game the old total, chips and frames stay as they were, although the room and seat
    // points are already the new ones.
    if (!game) return;
    updateTotal();
    if (game->phase == "start_phase") {
        clearChipMap();
        // This re-arms the blink: updateHighlight sets the flag when it starts one and starts no
        // other while it is set.
        highlighted_ = false;
    } else {
        // All records share one index, so chipViews_ is walked once to build it rather than once
        // for each player. The aggregate record comes last and may be null, which
        // updateChipDataForPlayer ignores.
        runChipSync(indexChipViews(), [this, game] {
            for (ZQXocdiaPlayer* record : game->players) updateChipDataForPlayer(record);
            updateChipDataForPlayer(game->aggregatePlayer);
        });
        updateOwnBet();
    }
    // The sale hook runs after the own bet is written, so an override that sets the status text
    // has the last word.
    updateSaleState();
    updateHighlight();
}

void ZQChipTableBetView::updateTotal() {
    totalLbl_->setString(ZQUtils::formatWithComma(totalAtBetCode()));
    // Centring depends on the label's width, so the label is fitted between the new text and the
    // placement.
    totalLbl_->sizeToFit();
    ZQUtils::setHCenter(this, totalLbl_);
    ZQUtils::setPaddingTop(this, totalLbl_, 0);
}

int64_t ZQChipTableBetView::amountAtBetCode(const std::map<std::string, int64_t>& amounts) const {
    auto found = amounts.find(betCode_);
    return found == amounts.end() ? 0 : found->second;
}

void ZQChipTableBetView::updateOwnBet() {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // game_ is used unchecked here because updateCell has already returned when there is no game.
    // A missing player or record counts as a bet of 0, which empties the status line.
    ZQXocdiaPlayer* record = me ? game_->getPlayer(me->getIdObject()) : nullptr;
    const int64_t own = record ? record->getChipData()->getTotalBetAtBetCode(betCode_) : 0;
    setStatusText(own > 0 ? "Bạn: " + ZQUtils::formatNumberCompact(own) : "");
}

void ZQChipTableBetView::setStatusText(const std::string& text) {
    statusLbl_->setString(text);
    statusLbl_->sizeToFit();
    ZQUtils::setHCenter(this, statusLbl_);
    ZQUtils::setY(statusLbl_, ZQViewUtils::sizeForMinScale(2));
}

// The first redraw of the calculation phase that finds the code in the roll blinks the selected
// frame, once a round; the result phase shows it steadily on the winning cells.
void ZQChipTableBetView::updateHighlight() {
    const std::string current = phase();
    const bool wins = rollWinsBetCode();
    if (current == "calculation_phase") {
        if (wins && !highlighted_) {
            highlighted_ = true;
            showFrame(true);
            selectedFrame_->runAction(engine::Blink::create(kBlinkSeconds, kBlinks));
        }
    } else {
        showFrame(false);
    }
    if (current == "result_phase") {
        if (wins) showFrame(true);
    } else {
        // The calculation phase comes through here too, right after a blink starts, so the normal
        // frame stays visible while the action toggles the selected one.
        showFrame(false);
    }
}

void ZQChipTableBetView::showFrame(bool selected) {
    selectedFrame_->setVisible(selected);
    normalFrame_->setVisible(!selected);
}

// --- Chips ---

ZQRouletteChipColor ZQChipTableBetView::colorFromIndex(int index) {
    switch (index) {
        case 0: return ZQRouletteChipColor::Red;
        case 1: return ZQRouletteChipColor::Blue;
        case 2: return ZQRouletteChipColor::Yellow;
        case 3: return ZQRouletteChipColor::Green;
        // Everything outside 0 to 3 lands here, including the -1 that addChipView passes when
        // there is no bet level.
        default: return ZQRouletteChipColor::Purple;
    }
}

engine::Vec2 ZQChipTableBetView::getRandomCenter() const {
    const engine::Size area = chipArea_->getContentSize();
    // A negative enlargement shrinks the area, which keeps the chips' centres away from its edge.
    const engine::Size inner = ZQUtils::sizeBiggerThanSize(area, -ZQViewUtils::sizeForMinScale(kChipMargin));
    const float dx = randomOffset(inner.width);
    const float dy = randomOffset(inner.height);
    // In an area 120 wide, a dx of -22 puts the centre at 60 - 22 = 38.
    return engine::Vec2(area.width / 2 + dx, area.height / 2 + dy);
}

std::set<int64_t> ZQChipTableBetView::getBetAmounts() const {
    std::set<int64_t> amounts;
    for (const ZQXDChipView* chip : chipViews_) amounts.insert(chip->getBet());
    return amounts;
}

std::vector<ZQXDChipView*> ZQChipTableBetView::getChipViewsWithBetAmountFromPlayer(int64_t amount,
                                                                                   int32_t playerId) const {
    // During a synchronisation the index alone answers. One started for a single player holds only
    // that player's views, so another id gets an empty list even if it has chips on the cell.
    if (sync_) {
        const auto player = sync_->byPlayer.find(playerId);
        if (player == sync_->byPlayer.end()) return {};
        const auto group = player->second.find(amount);
        return group == player->second.end() ? std::vector<ZQXDChipView*>() : group->second;
    }
    std::vector<ZQXDChipView*> found;
    for (ZQXDChipView* chip : chipViews_) {
        if (chip->getBet() == amount && chip->getPlayerId() == playerId) found.push_back(chip);
    }
    return found;
}

engine::Vec2 ZQChipTableBetView::originOf(int32_t playerId) {
    // A player without a point of his own flies from the parent's origin, and keeps it.
    const engine::Vec2 seat = seatPoints_[playerId];
    // Seat points are in the parent's space while chip views live in the chip area, so the point
    // is converted first, and that needs the cell's parent.
    return ZQUtils::translatePointToPointOfSubTarget(chipArea_, getParent(), seat);
}

void ZQChipTableBetView::updateChipDataForPlayer(ZQXocdiaPlayer* player) {
    if (!player || !game_) return;
    // Inside a redraw the record joins the synchronisation already running. Starting a second one
    // here would set sync_ to null while the outer one is still at work.
    if (sync_) {
        syncChipsOf(player);
    } else {
        runChipSync(indexChipViews(player->getPlayerId()), [this, player] { syncChipsOf(player); });
    }
}

ZQChipTableBetView::ChipSync ZQChipTableBetView::indexChipViews(std::optional<int32_t> onlyPlayer) const {
    ChipSync sync;
    for (ZQXDChipView* view : chipViews_) {
        if (!onlyPlayer || view->getPlayerId() == *onlyPlayer) {
            // New views are appended to chipViews_, so walking it in order keeps each group oldest
            // first, which is the order in which surplus views are sent back.
            sync.byPlayer[view->getPlayerId()][view->getBet()].push_back(view);
        }
    }
    return sync;
}

void ZQChipTableBetView::runChipSync(ChipSync sync, const std::function<void()>& steps) {
    // The index is local to this call, so sync_ has to be null again before the return or later
    // lookups would follow a dangling pointer.
    sync_ = &sync;
    steps();
    sync_ = nullptr;
    finishChipSync(sync);
}

// A player's views stay in the index as this record leaves them, so that a record of the same id met
// later in the redraw finds them.
void ZQChipTableBetView::syncChipsOf(ZQXocdiaPlayer* player) {
    // Without a room the requirement is taken as 0. The level found may be null, which addChipView
    // handles.
    ZQBetEntry* level = game_->getBetEntry(room_ ? room_->getRequirement() : 0);
    const int32_t playerId = player->getPlayerId();
    const engine::Vec2 origin = originOf(playerId);
    const engine::Vector<ZQXocdiaChip*> chips = player->getChipData()->getChipsAtBetCode(betCode_);
    sendBackSurplusChips(playerId, chips, origin);
    for (ZQXocdiaChip* chip : chips) {
        // The mark lives on the data chip, not on the view, so a chip gets its view once however
        // many redraws follow.
        if (chip->isShown) continue;
        ZQXDChipView* view = addChipView(chip, level, playerId, origin);
        if (view) sync_->byPlayer[playerId][view->getBet()].push_back(view);
    }
}

void ZQChipTableBetView::sendBackSurplusChips(int32_t playerId, const engine::Vector<ZQXocdiaChip*>& chips,
                                              const engine::Vec2& origin) {
    const auto indexed = sync_->byPlayer.find(playerId);
    // A player without indexed views has nothing to send back, whatever his data holds.
    if (indexed == sync_->byPlayer.end()) return;
    // Counted in one pass: a count per amount would walk all the player's chips once for each.
    std::map<int64_t, size_t> counts;
    for (const ZQXocdiaChip* chip : chips) ++counts[chip->amount];
    for (auto& [amount, group] : indexed->second) {
        // The virtual lookup lets an override choose which views may leave. The result is a copy,
        // so erasing from the group below does not disturb it.
        const std::vector<ZQXDChipView*> views = getChipViewsWithBetAmountFromPlayer(amount, playerId);
        const auto count = counts.find(amount);
        const size_t wanted = count == counts.end() ? 0 : count->second;
        // This test also keeps the unsigned subtraction below from wrapping. With three views of
        // 500 and one chip of 500 the loop runs twice: the two oldest views fly back and the
        // newest stays.
        if (views.size() <= wanted) continue;
        for (size_t leaving = 0; leaving < views.size() - wanted; ++leaving) {
            runAnimationMoveChipOut(views[leaving], origin);
            // The view is only noted here and stays in chipViews_ until finishChipSync.
            sync_->leaving.insert(views[leaving]);
        }
        // Without this a later record of the same id would find the departed views again and send
        // them back twice. Matching against the leaving set works in whatever order the lookup
        // answered.
        group.erase(std::remove_if(group.begin(), group.end(),
                                   [this](const ZQXDChipView* view) { return sync_->leaving.count(view) > 0; }),
                    group.end());
    }
}

ZQXDChipView* ZQChipTableBetView::addChipView(ZQXocdiaChip* chip, ZQBetEntry* level, int32_t playerId,
                                              const engine::Vec2& origin) {
    const engine::Size chipSize(ZQViewUtils::sizeForMinScale(kChipSide), ZQViewUtils::sizeForMinScale(kChipSide));
    chip->position = getRandomCenter();
    const int index = level ? level->indexOfChipValue(chip->amount) : -1;
    ZQXDChipView* view = createChipView(chipSize, colorFromIndex(index));
    // The chip stays unmarked when no view could be made, so the next synchronisation tries again.
    if (!view) return nullptr;
    // Player id and amount are the keys of later lookups, so both are set before the view enters
    // chipViews_ or the index.
    view->setPlayerId(playerId);
    view->setBet(chip->amount);
    // With an index of -1 the chip appears at its resting point at once; otherwise it starts at
    // the player's origin and flies in.
    if (index == -1) {
        ZQUtils::setXCenter(view, chip->position.x);
        ZQUtils::setYCenter(view, chip->position.y);
        chipArea_->addChild(view);
    } else {
        ZQUtils::setXCenter(view, origin.x);
        ZQUtils::setYCenter(view, origin.y);
        chipArea_->addChild(view);
        runAnimationMoveChipIn(view, chip->position);
    }
    chipViews_.pushBack(view);
    chip->isShown = true;
    return view;
}

// The views sent back leave the cell's vector; they stay in the chip area until their flight ends.
void ZQChipTableBetView::finishChipSync(const ChipSync& sync) {
    if (sync.leaving.empty()) return;
    // The capacity relies on each leaving view being in chipViews_, so that the unsigned
    // difference cannot fall below zero.
    engine::Vector<ZQXDChipView*> staying(chipViews_.size() - sync.leaving.size());
    for (ZQXDChipView* view : chipViews_) {
        if (sync.leaving.count(view) == 0) staying.pushBack(view);
    }
    chipViews_ = std::move(staying);
}

void ZQChipTableBetView::runAnimationMoveChipIn(ZQXDChipView* chip, const engine::Vec2& point) {
    const engine::Size size = chip->getContentSize();
    // The point is the chip's centre, while the move aims at its corner: a 30 by 30 chip bound for
    // (60, 40) moves to (45, 25).
    const engine::Vec2 corner(point.x - size.width / 2, point.y - size.height / 2);
    chip->getPicture()->setOpacity(0);
    chip->runAction(engine::MoveTo::create(kChipFlight, corner));
    chip->getPicture()->runAction(engine::FadeIn::create(kChipFlight));
}

void ZQChipTableBetView::runAnimationMoveChipOut(ZQXDChipView* chip, const engine::Vec2& point) {
    const engine::Size size = chip->getContentSize();
    const engine::Vec2 corner(point.x - size.width / 2, point.y - size.height / 2);
    // A chip may leave while it is still flying in.
    chip->stopAllActions();
    // The fade runs on the picture and the move on the chip itself, so each has to be stopped
    // separately.
    chip->getPicture()->stopAllActions();
    // The view removes itself after the move, and the fade lasts just as long, so it has faded out
    // by then.
    chip->runAction(engine::Sequence::create(engine::MoveTo::create(kChipFlight, corner), engine::RemoveSelf::create()));
    chip->getPicture()->runAction(engine::FadeOut::create(kChipFlight));
}

void ZQChipTableBetView::clearChipMap() {
    // Views already flying back have left chipViews_, so they are not touched here and remove
    // themselves. The isShown marks stay as well: a chip still marked in the data gets no new
    // view.
    for (ZQXDChipView* chip : chipViews_) chip->removeFromParent();
    chipViews_.clear();
}

// --- Taps and answers ---

bool ZQChipTableBetView::viewPressed(engine::Touch*, engine::Event*) {
    // An empty chip bar leaves the amount at 0: there is nothing to bet then.
    if (phase() == "bet_phase" && room_ && betAmount > 0) sendBet(betAmount);
    return true;
}

void ZQChipTableBetView::responseCallback(ZQJsonResponse* response, ZQBtn* button) {
    if (button) button->endLoadingAnimation();
    // A null response ends the loading state and shows nothing.
    if (response && !response->isSuccess()) ZQUtils::displayError(response->getError());
}
