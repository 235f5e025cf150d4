/*
 * Plays back a finished round on the table. initView reads the aces and adds up the comparisons of
 * each row once, then hangs a block of rows beside the seats it can find; the row and ace steps
 * only read those sums. runAnimation or runAcesAnimationForWhiteWin queues the steps on this node,
 * and each step updates the banner, the blocks and, except for the aces, the seats. The blocks are
 * children of the seats' parents, not of this view, so cleanupResultAnimation must run before the
 * view is dropped or they stay on the table.
 */
#include "games/maubinh/ZQMauBinhResultsView.h"

#include "cards/ZQCard.h"
#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhLogic.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

#include <cstdlib>

namespace {

// The side numbers double as indexes into cardsDataViews_, which has four places. The range checks
// use kLeft and kOwn as the two ends, so these two must stay the lowest and the highest.
constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kOwn = 3;

float big(float value) { return ZQViewUtils::sizeForMaxScale(value); }
float small(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::Size cardsDataSize() { return engine::Size(ZQViewUtils::sizeForXSize(230), ZQViewUtils::sizeForYSize(214)); }

// These names are both the keys looked up in compareData and the keys of the row sums, so a sum
// must be read back with the same constants.
const char* const kRowsInOrder[] = {ZQMauBinhLogic::BottomPart, ZQMauBinhLogic::MiddlePart, ZQMauBinhLogic::TopPart};

}  // namespace

ZQMauBinhResultsView* ZQMauBinhResultsView::create(const engine::Size& size, ZQMauBinhGame* game, ZQRoom* room,
                                                   const std::vector<ZQPlayerView*>& seatViews) {
    return engine::createWith<ZQMauBinhResultsView>(
        [&](ZQMauBinhResultsView* view) { return view->initView(size, game, room, seatViews); });
}

ZQMauBinhResultsView::~ZQMauBinhResultsView() = default;

bool ZQMauBinhResultsView::initView(const engine::Size& size, ZQMauBinhGame* game, ZQRoom* room,
                                    const std::vector<ZQPlayerView*>& seatViews) {
    // A null game is refused because the player list is copied from it just below. A null room is
    // accepted; the sides then fall back to kOwn.
    if (!YWNode::init() || !game) return false;
    game_ = game;
    room_ = room;
    seatViews_ = seatViews;
    players_ = game->players;
    setContentSize(size);
    ZQUtils::enableSwallowTouches(this, engine::Director::getInstance()->getEventDispatcher());
    // These three calls need players_ and seatViews_ to be filled already. The sums must also
    // exist before a step runs, since the steps do not work them out again.
    readAces();
    sumRows();
    placeCardsDataViews();

    tipLbl_ = YWLabel::createWithTTF("SO CHI 1", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(40));
    if (!tipLbl_) return false;
    tipLbl_->setName("results banner");
    tipLbl_->setContentSize(engine::Size(big(364), big(72)));
    tipLbl_->setBackgroundImage("icon/black_semi_bg.png");
    tipLbl_->setCenterAlignment();
    ZQUtils::setHCenter(this, tipLbl_);
    ZQUtils::setVCenter(this, tipLbl_);
    ZQUtils::setY(tipLbl_, ZQUtils::getY(tipLbl_) + small(50));
    addChild(tipLbl_);

    // The overlay has the size of the whole view and is handed to the blocks with every row, ace
    // and total display.
    resultOverlay_ = YWNode::create();
    resultOverlay_->setContentSize(size);
    addChild(resultOverlay_);
    return true;
}

// The result items are outside input: a missing or wrong-typed figure counts as 0.
void ZQMauBinhResultsView::readAces() {
    hasAces_ = false;
    for (ZQMauBinhPlayer* player : players_) {
        const nlohmann::json result = player->getResultData();
        // A player without a result gets no entry in the ace maps. showAceResult reads them with
        // the index operator, which then supplies 0 for both figures.
        if (!result.is_object() || result.empty()) continue;
        const int32_t id = player->getPlayerId();
        aceMultipliers_[id] = ZQMauBinhLogic::boundedMultiplier(ZQJson::getNumber(result, "ace_multiplier"));
        aceChanges_[id] = ZQJson::getInt64(result, "ace_change");
        // One player with a non-zero multiplier is enough to add the aces step for the whole
        // table. A money change alone does not add it.
        if (aceMultipliers_[id] != 0) hasAces_ = true;
    }
}

void ZQMauBinhResultsView::sumRows() {
    for (const char* row : kRowsInOrder) {
        for (ZQMauBinhPlayer* player : players_) {
            // Adds up what the player won or lost on this row against each opponent. Multipliers
            // 1, -2 and 3 with changes 1000, -2000 and 3000 give the row 2 and 2000.
            float multiplier = 0;
            int64_t change = 0;
            // Without comparisons for the row both sums stay 0 and are still stored, so the player
            // shows a draw on it.
            auto found = player->compareData.find(row);
            if (found != player->compareData.end()) {
                for (const auto& entry : found->second) {
                    multiplier += ZQMauBinhLogic::boundedMultiplier(ZQJson::getNumber(entry.second, "multiplier"));
                    // The money is added with saturation because the amounts come from outside and
                    // a plain sum of large ones could overflow int64_t. Each multiplier is bounded
                    // before it is added for a similar reason.
                    change = ZQJson::addSaturated(change, ZQJson::getInt64(entry.second, "change"));
                }
            }
            rowMultipliers_[row][player->getPlayerId()] = multiplier;
            rowChanges_[row][player->getPlayerId()] = change;
        }
    }
}

void ZQMauBinhResultsView::placeCardsDataViews() {
    for (ZQMauBinhPlayer* player : players_) {
        // The side is stored for the later steps, which find the player's block through it.
        // Without a room all players land on the own side, where each new block takes the place of
        // the one before.
        sides_[player->getPlayerId()] = room_ ? room_->getSideOfPlayer(player->getPlayerId()) : kOwn;
        addCardsDataView(player, *player->getCardsData());
    }
}

// Builds the block of one player and registers it under the player's side. It returns null, and
// leaves an earlier block alone, when the player has no seat, the seat is not on the table, the
// side is outside 0 to 3 or the block cannot be made.
ZQMauBinhCardsDataView* ZQMauBinhResultsView::addCardsDataView(ZQMauBinhPlayer* player, const ZQCardRows& rows) {
    ZQPlayerView* seat = getPlayerView(player->getPlayerId());
    const int side = sides_[player->getPlayerId()];
    if (!seat || !seat->getParent() || side < kLeft || side > kOwn) return nullptr;
    ZQMauBinhCardsDataView* view =
        ZQMauBinhCardsDataView::create(cardsDataSize(), player->getPlayerId(), player->getIsValid(), rows);
    if (!view) return nullptr;
    view->setName("rows of " + std::to_string(player->getPlayerId()));
    // One side holds one block. The old one comes off the table only now that its replacement
    // exists; otherwise both would be drawn in the same place.
    if (cardsDataViews_[static_cast<size_t>(side)]) cardsDataViews_[static_cast<size_t>(side)]->removeFromParent();
    seat->getParent()->addChild(view);
    placeBesideAvatar(view, seat, side);
    view->setFiguresOnRight(labelsOnRight(side));
    cardsDataViews_[static_cast<size_t>(side)] = view;
    return view;
}

// The avatar is placed by its lower-left corner (x, y): the places hang from that corner, its
// centre and its edges. The top and right seats hold their rows left of the avatar (a step wider
// than the rows, so they stay clear of it and of the name below it); the others right of it.
void ZQMauBinhResultsView::placeBesideAvatar(ZQMauBinhCardsDataView* view, ZQPlayerView* seat, int side) const {
    engine::Node* avatar = seat->avatarView;
    if (!avatar) return;
    // The avatar's position is relative to its seat, while the block is a child of the seat's
    // parent, so the seat's own position is added. An avatar at x 20 in a seat at x 300 gives 320.
    const float avatarX = ZQUtils::getX(avatar) + ZQUtils::getX(seat);
    const float avatarY = ZQUtils::getY(avatar) + ZQUtils::getY(seat);
    const float leftOfAvatar = avatarX - big(235);
    const float rightOfAvatar = avatarX + ZQUtils::getWidth(avatar) + big(10);
    switch (side) {
        case kTop:
            // The centre lies a quarter of the avatar's height above its lower edge: an avatar at
            // y 400 that is 120 high centres the rows at 430.
            ZQUtils::setYCenter(view, avatarY + ZQUtils::getHeight(avatar) / 4);
            ZQUtils::setX(view, leftOfAvatar);
            break;
        case kLeft:
            // Here the lower edges line up, whereas the other three sides place the centre of the
            // rows.
            ZQUtils::setY(view, avatarY);
            ZQUtils::setX(view, rightOfAvatar);
            break;
        case kRight:
            ZQUtils::setYCenter(view, avatarY);
            ZQUtils::setX(view, leftOfAvatar);
            break;
        default:
            ZQUtils::setYCenter(view, avatarY + ZQUtils::getHeight(avatar) / 2);
            ZQUtils::setX(view, rightOfAvatar);
            break;
    }
}

ZQMauBinhCardsDataView* ZQMauBinhResultsView::getCardsDataView(int side) const {
    // The check has to come before the cast, since a negative side would turn into a huge index.
    if (side < kLeft || side > kOwn) return nullptr;
    return cardsDataViews_[static_cast<size_t>(side)].get();
}

float ZQMauBinhResultsView::getRowMultiplier(const std::string& row, int32_t playerId) const {
    auto found = rowMultipliers_.find(row);
    // An unknown row or player yields 0, which the steps show as a draw. Looking up with find
    // keeps the method const and adds no empty entries.
    if (found == rowMultipliers_.end()) return 0;
    auto value = found->second.find(playerId);
    return value == found->second.end() ? 0 : value->second;
}

int64_t ZQMauBinhResultsView::getRowChange(const std::string& row, int32_t playerId) const {
    auto found = rowChanges_.find(row);
    if (found == rowChanges_.end()) return 0;
    auto value = found->second.find(playerId);
    return value == found->second.end() ? 0 : value->second;
}

ZQPlayerView* ZQMauBinhResultsView::getPlayerView(int32_t playerId) const {
    for (ZQPlayerView* seat : seatViews_) {
        // A place at the table may have no view or no player, so both are tested before the ids
        // are compared. The callers in this class accept null for a player who has no seat.
        if (seat && seat->getPlayer() && seat->getPlayer()->getIdObject() == playerId) return seat;
    }
    return nullptr;
}

void ZQMauBinhResultsView::setTipText(const std::string& text) {
    tipLbl_->setString(text);
    tipLbl_->setCenterAlignment();
}

// --- Animations ---

float ZQMauBinhResultsView::runAnimation() {
    // The bottom row appears at once, the middle row after 4 s and the top row after 8 s. With
    // aces they follow at 12 s and the total at 16 s; without them the total comes at 12 s.
    showCollapseTexts();
    showBottomPart();
    // The callbacks capture a plain pointer to this view and do not keep it alive, so the view
    // must outlast the sequence it runs.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { showMiddlePart(); }),
        engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { showTopPart(); }),
    };
    if (hasAces_) {
        steps.push_back(engine::DelayTime::create(kStepSeconds));
        steps.push_back(engine::CallFunc::create([this] { showAceResult(); }));
    }
    steps.push_back(engine::DelayTime::create(kStepSeconds));
    steps.push_back(engine::CallFunc::create([this] { showFullResult(); }));
    runAction(engine::Sequence::createWithActions(steps));
    // The length includes one more step after the total appears, so that the total stays readable
    // before the caller clears the table. With aces the total comes at 16 s and the length is 20
    // s.
    return hasAces_ ? 5 * kStepSeconds : 4 * kStepSeconds;
}

float ZQMauBinhResultsView::runAcesAnimationForWhiteWin() {
    // Without aces there is nothing to show first, so the total appears immediately and no action
    // is queued.
    if (!hasAces_) {
        showFullResult();
        return kStepSeconds;
    }
    showAceResult();
    runAction(engine::Sequence::createWithActions(
        {engine::DelayTime::create(kStepSeconds), engine::CallFunc::create([this] { showFullResult(); })}));
    return 2 * kStepSeconds;
}

void ZQMauBinhResultsView::showCollapseTexts() {
    for (ZQMauBinhPlayer* player : players_) {
        ZQMauBinhCardsDataView* view = getCardsDataView(sides_[player->getPlayerId()]);
        if (!view) continue;
        // Being collapsed comes first: a player with both flags set gets only the collapse text. A
        // player with neither keeps a block without additional text.
        if (player->getIsCollapse()) {
            view->displayAdditionText("SẬP 3 CHI", "icon/pink_semi_bg.png");
        } else if (player->getWinCollapseAll()) {
            view->displayAdditionText("ĐÁNH SẬP LÀNG", "icon/yellow_semi_bg.png");
        }
    }
}

// The banner counts the rows from the bottom up, so 1 is the bottom row of five and 3 is the top
// row of three.
void ZQMauBinhResultsView::showBottomPart() { showPart(ZQMauBinhLogic::BottomPart, "SO CHI 1"); }
void ZQMauBinhResultsView::showMiddlePart() { showPart(ZQMauBinhLogic::MiddlePart, "SO CHI 2"); }
void ZQMauBinhResultsView::showTopPart() { showPart(ZQMauBinhLogic::TopPart, "SO CHI 3"); }

bool ZQMauBinhResultsView::isWhiteWin(ZQMauBinhPlayer* player) {
    const engine::Value& type = player->getWhiteWinType();
    // The type is a loosely typed value whose default is an empty string, so both the kind and the
    // content are tested. Checking the kind first keeps asString away from values that are not
    // strings.
    return type.getType() == engine::Value::Type::STRING && !type.asString().empty();
}

const char* ZQMauBinhResultsView::resultWord(float multiplier) {
    // Only the sign matters, so half a chi already counts as a win. A multiplier that is not a
    // number fails both tests and counts as a draw.
    if (multiplier > 0) return "win";
    if (multiplier < 0) return "lose";
    return "draw";
}

// The right seat alone has its figures on the left of the rows. Placement and all displays ask
// this same method, so the figures do not change sides between steps.
bool ZQMauBinhResultsView::labelsOnRight(int side) { return side != kRight; }

void ZQMauBinhResultsView::hideBetChip(ZQPlayerView* seat) const {
    if (seat->readyBetView) seat->readyBetView->setVisible(false);
}

// Shared body of the three row steps. The block and the seat are looked up separately, so a player
// who lacks one of them still gets the other updated.
void ZQMauBinhResultsView::showPart(const char* row, const char* tip) {
    for (ZQMauBinhPlayer* player : players_) {
        const int32_t id = player->getPlayerId();
        const int side = sides_[id];
        const float multiplier = getRowMultiplier(row, id);
        const int64_t change = getRowChange(row, id);
        const bool whiteWin = isWhiteWin(player);
        if (ZQMauBinhCardsDataView* view = getCardsDataView(side)) {
            // A white winner shows the kind of white win instead of the row's figures, and this
            // repeats on every row step.
            if (whiteWin) {
                view->displayWhiteWin(player->getWhiteWinType());
            } else {
                view->displayResult(row, multiplier, change, labelsOnRight(side), resultOverlay_);
            }
        }
        if (ZQPlayerView* seat = getPlayerView(id)) {
            // The seat of a white winner says "win" even if this row sums to 0, while the money
            // shown is still the row's own sum.
            seat->displayResultForce(engine::Value(whiteWin ? "win" : resultWord(multiplier)), change, 0);
            hideBetChip(seat);
        }
    }
    setTipText(tip);
}

void ZQMauBinhResultsView::showAceResult() {
    setTipText("ĐẾM ÁT");
    // This must come before the loop below, because it replaces the empty blocks of players
    // without an arrangement and the ace figures have to go onto the new ones.
    putCardsInOrderForEachPartsIfEmpty();
    for (ZQMauBinhPlayer* player : players_) {
        const int32_t id = player->getPlayerId();
        const int side = sides_[id];
        ZQMauBinhCardsDataView* view = getCardsDataView(side);
        if (view) view->displayAcesResult(aceMultipliers_[id], aceChanges_[id], labelsOnRight(side), resultOverlay_);
    }
}

// A player whose arrangement never came (a white win, a collapse) shows the dealt cards, lowest
// first, dealt 3, 5 and 5 into the rows.
void ZQMauBinhResultsView::putCardsInOrderForEachPartsIfEmpty() {
    for (ZQMauBinhPlayer* player : players_) {
        // An arrangement that did arrive is left as it is, and a player without a seat has nowhere
        // to show the cards.
        if (!player->getCardsData()->empty() || !getPlayerView(player->getPlayerId())) continue;
        sides_[player->getPlayerId()] = room_ ? room_->getSideOfPlayer(player->getPlayerId()) : kOwn;
        const engine::Vector<ZQCard*>& dealt = *player->getCards();
        // The rows are built in a local map and handed to the block. The player's own arrangement
        // stays empty, so calling this again builds the same kind of block anew.
        ZQCardRows rows = {{ZQMauBinhLogic::TopPart, {}}, {ZQMauBinhLogic::MiddlePart, {}},
                           {ZQMauBinhLogic::BottomPart, {}}};
        for (ZQCard* card : ZQMauBinhLogic::sort(ZQCardList(dealt.begin(), dealt.end()))) {
            // The rows fill in order: of thirteen sorted cards, 1 to 3 go to the top, 4 to 8 to
            // the middle and 9 to 13 to the bottom. A shorter hand leaves the later rows short,
            // and cards beyond the thirteenth are not shown.
            if (rows[ZQMauBinhLogic::TopPart].size() < 3) {
                rows[ZQMauBinhLogic::TopPart].pushBack(card);
            } else if (rows[ZQMauBinhLogic::MiddlePart].size() < 5) {
                rows[ZQMauBinhLogic::MiddlePart].pushBack(card);
            } else if (rows[ZQMauBinhLogic::BottomPart].size() < 5) {
                rows[ZQMauBinhLogic::BottomPart].pushBack(card);
            }
        }
        addCardsDataView(player, rows);
    }
}

void ZQMauBinhResultsView::showFullResult() {
    setTipText("KẾT QUẢ TỔNG");
    for (ZQMauBinhPlayer* player : players_) {
        const int32_t id = player->getPlayerId();
        const int side = sides_[id];
        // The total is the player's own figure, not the sum of the rows, so it can hold amounts
        // that no single row shows.
        const float multiplier = player->getTotalMultiplier();
        const int64_t change = player->getChange();
        if (ZQMauBinhCardsDataView* view = getCardsDataView(side)) {
            view->displayFullResult(multiplier, change, isWhiteWin(player), labelsOnRight(side), resultOverlay_);
        }
        ZQPlayerView* seat = getPlayerView(id);
        if (!seat) continue;
        // Unlike the row steps, the word follows the multiplier for a white winner too.
        seat->displayResultForce(engine::Value(resultWord(multiplier)), change, 0);
        hideBetChip(seat);
        // A draw floats no caption over the seat; the seat itself has already been updated above.
        if (multiplier == 0) continue;
        // The word in the caption gives the direction, so the count is shown without its sign: -3
        // becomes "Thua 3 chi".
        const int whole = std::abs(ZQMauBinhLogic::wholeChi(multiplier));
        const std::string caption = (multiplier > 0 ? "Thắng " : "Thua ") + std::to_string(whole) + " chi";
        seat->runChangeMoneyAnimation(change, caption, nullptr);
    }
}

void ZQMauBinhResultsView::cleanupResultAnimation() {
    engine::log("cleanup results view");
    for (int side : {kTop, kOwn, kLeft, kRight}) {
        engine::RefPtr<ZQMauBinhCardsDataView>& view = cardsDataViews_[static_cast<size_t>(side)];
        // The array still holds a reference while the block leaves its parent, so the block lives
        // until the reset below. Emptied places make a second call do nothing, and
        // getCardsDataView returns null from then on.
        if (view) view->removeFromParent();
        view.reset();
    }
}
