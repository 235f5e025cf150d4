/*
 * Puts a Roulette room on screen and keeps it in step with the room and the game model. init
 * builds it in layers: the betting table, the seats with the zoom table above them, then the
 * buttons. From onEnter on, room changes lead to updateView, which seats the players, gives their
 * round records a chip colour, hands the coloured records to both tables and then settles the
 * banker's controls. Taps go the other way: repeated bets pass through the game, banker requests
 * through ZQGameManager, and the callbacks end the button's wait and show errors or the new queue.
 */
#include "games/roulette/ZQRouletteGameScene.h"

#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteLogic.h"
#include "games/roulette/ZQRoulettePlayer.h"
#include "games/roulette/ZQRouletteSpinView.h"
#include "games/roulette/ZQRouletteTableView.h"
#include "games/roulette/ZQRouletteZoomTableView.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQOwnerListView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQRouletteBigChipView.h"
#include "table/ZQTotalBetView.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <vector>

using engine::Size;
using engine::Vec2;

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }
float font(float size) { return ZQViewUtils::fontSizeForSize(size); }

constexpr const char* kWaitForNextRound = "XIN CHỜ VÁN MỚI";
constexpr const char* kDone = "Đã Xong";
constexpr const char* kButtonFont = "fonts/MyriadPro-BoldCondIt.otf";
constexpr int kOwnerSeat = 3;
// One past the colours 0 to 8 that have pictures of their own, so the banker never shares a colour
// with a seat.
constexpr int kOwnerColor = 9;
// A round record that got no seat in this update shows no chips.
constexpr auto kNoColor = static_cast<ZQRouletteChipColor>(-1);
const Size kSeatSize(101, 134);

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Both points are in design units and go through s() before use. fromCentre is the seat's offset
// from the scene's centre; emptySeatBtn is the place given to the seat's extra button.
struct SeatPlace {
    Vec2 fromCentre;
    Vec2 emptySeatBtn;
};

// Table positions 0 to 7; position 3 is the banker's.
const std::array<SeatPlace, 8>& seatPlaces() {
    static const std::array<SeatPlace, 8> places = {{
        {{-483, -33}, {-3, 62}},
        {{-412, 139}, {41, 32}},
        {{-231, 139}, {27, 50}},
        {{-50, 139}, {18, 85}},
        {{131, 139}, {27, 50}},
        {{312, 139}, {12, 32}},
        {{382, -33}, {59, 62}},
        {{382, -205}, {22, 62}},
    }};
    return places;
}

// The colours of the seats 0, 1, 2, 4, 5, 6, 7.
const std::array<ZQRouletteChipColor, 7>& seatColors() {
    using C = ZQRouletteChipColor;
    // Paired by index with playerViews_, which leaves out position 3: position 4 has index 3 and
    // so Purple. Blue is missing because seatPlayers gives it to the signed-in player.
    static const std::array<C, 7> colors = {C::Green, C::Yellow, C::Pink, C::Purple, C::DarkBlue, C::Brown, C::Orange};
    return colors;
}

// Rejects kNoColor, which is -1, so the value can be used as a colour of the tables.
bool isTableColor(ZQRouletteChipColor color) {
    const int value = static_cast<int>(color);
    return value >= 0 && value < ZQRouletteBettingTable::kColorCount;
}

}  // namespace

// --- Creation ---

ZQRouletteGameScene* ZQRouletteGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQRouletteGameScene>(game, room);
}

ZQScene* ZQRouletteGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQRouletteGameScene>(game, room);
}

ZQRouletteGameScene::~ZQRouletteGameScene() {
    playerViews_.clear();
    bigChipViews_.clear();
    historyLbls_.clear();
    // The child views are released after this body has run, so they must not keep a pointer to a
    // scene that is already half destroyed.
    if (zoomTableView_) zoomTableView_->setDelegate(nullptr);
    if (spinView_) spinView_->setDelegate(nullptr);
    // A newer table of the same game may have become the model's delegate meanwhile.
    if (game_ && game_->getDelegate() == this) game_->setDelegate(nullptr);
    game_ = nullptr;
}

bool ZQRouletteGameScene::init(ZQGame* game, ZQRoom* room) {
    auto* roulette = dynamic_cast<ZQRouletteGame*>(game);
    // Each later step relies on a Roulette game and a room being there, so a game of another type
    // or a null room fails before anything is built.
    if (!roulette || !room || !ZQGameScene::init(game, room)) return false;
    game_ = roulette;
    game_->setDelegate(this);
    replaceTablePicture();
    // The seats step also adds the zoom table, so raiseFrameControls must come after it to put the
    // frame's controls on top. The buttons follow last and so also lie above the zoom table.
    if (!addTables() || !addSeats()) return false;
    raiseFrameControls();
    if (!addButtons()) return false;
    setupTouchForView(this);
    return true;
}

// --- Layout ---

void ZQRouletteGameScene::replaceTablePicture() {
    // The frame's own table picture gives way to the casino one. If the new picture cannot be
    // made, the scene goes on without one.
    if (tableSprite_) tableSprite_->removeFromParent();
    tableSprite_ = YWSprite::createWithUrl("icon/game/casino_table.png");
    if (!tableSprite_) return;
    ZQUtils::setSize(tableSprite_, s(1023), s(502));
    ZQUtils::setHCenter(this, tableSprite_);
    ZQUtils::setVCenter(this, tableSprite_);
    frameContainer_->addChild(tableSprite_);
}

bool ZQRouletteGameScene::addTables() {
    const int64_t requirement = getRoom()->getRequirement();
    tableView_ = ZQRouletteTableView::create(Size(s(730), s(310)), requirement, game_);
    if (!tableView_) return false;
    tableView_->setName("bettingTable");
    ZQUtils::setPositionFromCenter(this, tableView_, Vec2(0, s(-150)));
    ZQUtils::setHCenter(this, tableView_);
    addChild(tableView_);
    return true;
}

bool ZQRouletteGameScene::addSeats() {
    const Size seatSize(s(kSeatSize.width), s(kSeatSize.height));
    currentPlayerView_ = ZQPlayerView::createWithScale(ZQPlayerViewSideBottom, seatSize, game_, 0.8f);
    if (!currentPlayerView_) return false;
    currentPlayerView_->setName("ownSeat");
    ZQUtils::setPositionFromCenter(this, currentPlayerView_, Vec2(s(-483), s(-205)));
    currentPlayerView_->setDelegate(this);
    if (currentPlayerView_->readyBetView) currentPlayerView_->readyBetView->forceInvisibleReadyBet();
    addChild(currentPlayerView_);

    // Walks the eight positions in order. The banker's goes to ownerPlayerView_ and the other
    // seven to playerViews_, and that order is what ties each view to its colour.
    for (int position = 0; position < static_cast<int>(seatPlaces().size()); ++position) {
        const SeatPlace& place = seatPlaces()[static_cast<size_t>(position)];
        ZQPlayerView* seat = ZQPlayerView::createPositionByIndexWithScale(position, seatSize, game_, 0.8f);
        if (!seat) return false;
        seat->setDelegate(this);
        if (seat->readyBetView) seat->readyBetView->forceInvisibleReadyBet();
        addChild(seat);
        ZQUtils::setPositionFromCenter(this, seat, Vec2(s(place.fromCentre.x), s(place.fromCentre.y)));
        if (position == kOwnerSeat) {
            ownerPlayerView_ = seat;
            seat->setName("bankerSeat");
            seat->setOwnerBtn();
        } else {
            playerViews_.pushBack(seat);
        }
        if (seat->extraBtn) seat->extraBtn->setPosition(s(place.emptySeatBtn.x), s(place.emptySeatBtn.y));
        // For the banker's seat this replaces the position set just above: the extra button goes
        // under the owner button, 9 units apart.
        if (position == kOwnerSeat && seat->extraBtn && seat->getOwnerBtn()) {
            ZQUtils::setHCenterSameWithNode(seat->extraBtn, seat->getOwnerBtn());
            ZQUtils::setNodeUnderNode(seat->extraBtn, seat->getOwnerBtn(), s(9));
        }
    }

    // Added after the seats so that it covers them when shown, and hidden until it is needed.
    zoomTableView_ = ZQRouletteZoomTableView::create(getContentSize(), getRoom()->getRequirement(), game_);
    if (!zoomTableView_) return false;
    zoomTableView_->setName("zoomTable");
    addChild(zoomTableView_);
    zoomTableView_->setDelegate(this);
    hideZoomTable();
    return true;
}

// The frame's chat button and rule line stay usable over the zoom table.
void ZQRouletteGameScene::raiseFrameControls() {
    engine::Node* controls[] = {chatBtn_, ruleLbl_, betLbl_, moneyIcon_};
    for (engine::Node* node : controls) {
        if (!node || !node->getParent()) continue;
        // Removing a node drops its parent's reference, which may be the last one; this one keeps
        // the node alive until it is added again. Adding it last puts it above the children
        // already there.
        const engine::RefPtr<engine::Node> keep(node);
        node->removeFromParent();
        addChild(node);
    }
}

bool ZQRouletteGameScene::addButtons() {
    retireOwnerBtn_ = ZQBtn::createWithSprite(Size(s(143), s(40)), "Ngưng Làm Cái", "icon/pink_btn.png");
    if (!retireOwnerBtn_) return false;
    retireOwnerBtn_->setFont(kButtonFont, font(22));
    if (retireOwnerBtn_->getLabel()) ZQUtils::enableLblShadow(retireOwnerBtn_->getLabel());
    ZQUtils::setHCenter(this, retireOwnerBtn_);
    ZQUtils::setY(retireOwnerBtn_, s(12));
    retireOwnerBtn_->setVisible(false);
    addChild(retireOwnerBtn_);
    ZQUtils::addTapForNode(retireOwnerBtn_, dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return retireOwnerPressed(); });

    if (!addRoundTip()) return false;
    totalBetView_ = ZQTotalBetView::create();
    if (!totalBetView_) return false;
    // Without a chat button there is nothing to line up with, and the view keeps the position it
    // was created with.
    if (chatBtn_) {
        ZQUtils::setNodeToTheRightOfNode(chatBtn_, totalBetView_, s(20));
        ZQUtils::setVCenterSameWithNode(chatBtn_, totalBetView_);
    }
    addChild(totalBetView_);
    if (!addHistory()) return false;

    auto* outline = YWNode::create();
    YWSprite* outlinePicture = ZQWidgetPictures::spriteOf("icon/xd_chip_outline.png", Size(s(95), s(95)));
    if (!outline || !outlinePicture) return false;
    outline->setContentSize(Size(s(95), s(95)));
    outline->setAnchorPoint(Vec2(0.5f, 0.5f));
    outline->addChild(outlinePicture);
    // Must be set before addChipBar runs, because that selects the first chip and moves the
    // outline onto it.
    selectedChipOutline_ = outline;
    addChild(outline);
    if (!addChipBar()) return false;

    numberOfPlayersLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Regular.otf", font(26));
    if (!numberOfPlayersLbl_) return false;
    numberOfPlayersLbl_->setVisible(false);
    addChild(numberOfPlayersLbl_);

    // Made before the other re-bet button, which is placed to the left of this one.
    doubleReuseBtn_ = addRebetBtn("Đặt x2", "icon/green_btn.png");
    if (!doubleReuseBtn_) return false;
    ZQUtils::setPaddingRight(this, doubleReuseBtn_, s(20));
    ZQUtils::addTapForNode(doubleReuseBtn_, dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return doubleReusePressed(); });
    reuseBtn_ = addRebetBtn("Đặt Lại", "icon/yellow_btn.png");
    if (!reuseBtn_) return false;
    ZQUtils::setNodeToTheLeftOfNode(doubleReuseBtn_, reuseBtn_, s(20));
    ZQUtils::addTapForNode(reuseBtn_, dispatcher(), [this](engine::Touch*, engine::Event*) { return reusePressed(); });
    return true;
}

// Sets everything the two re-bet buttons share, including y; the horizontal place is left to the
// caller.
ZQBtn* ZQRouletteGameScene::addRebetBtn(const char* text, const char* picture) {
    ZQBtn* button = ZQBtn::create(Size(s(152), s(56)), text, picture);
    if (!button) return nullptr;
    button->setBtnType(ZQBtnTypeShrink);
    button->setFont(kButtonFont, font(32));
    if (button->getLabel()) ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::setY(button, s(10));
    addChild(button);
    return button;
}

bool ZQRouletteGameScene::addRoundTip() {
    roundTipLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", font(48));
    if (!roundTipLbl_) return false;
    roundTipLbl_->setTextColor(engine::Color4B(255, 255, 255, 255));
    roundTipLbl_->setBackgroundImage("icon/black_semi_bg.png");
    roundTipLbl_->setContentSize(Size(s(457), s(51)));
    ZQUtils::setY(roundTipLbl_, s(5));
    ZQUtils::setHCenter(this, roundTipLbl_);
    roundTipLbl_->setVisible(false);
    addChild(roundTipLbl_);
    return true;
}

bool ZQRouletteGameScene::addHistory() {
    auto* bar = YWNode::create();
    historyBg_ = ZQWidgetPictures::spriteOf("icon/black_semi_bg.png", Size(s(598), s(32)));
    if (!bar || !historyBg_) return false;
    bar->setContentSize(Size(s(598), s(32)));
    // The frame's rule line is laid out by the screen's width, the bar by the smaller ratio: on a
    // wide screen the bar moves right to stay clear of the bet level.
    const float clearOfRule = betLbl_ ? ZQUtils::getMaxX(betLbl_) + s(10) : 0;
    ZQUtils::setX(bar, std::max(s(512), clearOfRule));
    ZQUtils::setPaddingTop(this, bar, 0);
    bar->addChild(historyBg_);
    // The labels are made once with a placeholder text, and updateHistory fills, moves or hides
    // them later. Twenty labels of 20 units take 400 of the bar's 598, which leaves 99 on each
    // side.
    for (size_t i = 0; i < kHistoryLength; ++i) {
        YWLabel* label = YWLabel::createWithTTF("i", "fonts/MyriadPro-Semibold.otf", font(23));
        if (!label) return false;
        label->setContentSize(Size(s(20), s(32)));
        ZQUtils::setX(label, s(20) * static_cast<float>(i) + s(598 - 400) / 2);
        bar->addChild(label);
        historyLbls_.pushBack(label);
    }
    bar->setName("lastRolls");
    historyNode_ = bar;
    addChild(bar);
    return true;
}

bool ZQRouletteGameScene::addChipBar() {
    const std::vector<int64_t> values = game_->getChipValuesForMinBet(getRoom()->getRequirement());
    const float count = static_cast<float>(values.size());
    // Centres the row: chips are 70 wide with gaps of 7, hence the step of 77 below. Five chips
    // take 350 + 28 = 378 units, so at scale 1 on a width of 1024 the first starts at 323.
    float left = (getContentSize().width - (s(70) * count + s(7) * (count - 1))) / 2;
    for (ZQRouletteBigChipView* chip : ZQRouletteBigChipView::createEach(Size(s(70), s(70)), values, game_, getRoom())) {
        if (!chip) return false;
        chip->setName("chip " + std::to_string(chip->getAmount()));
        chip->setPosition(left, s(12));
        left += s(77);
        addChild(chip);
        bigChipViews_.pushBack(chip);
    }
    // Selects the first chip so that an amount is chosen from the start. A bet level without chip
    // values leaves nothing selected.
    if (!bigChipViews_.empty()) selectChip(bigChipViews_.at(0));
    return true;
}

void ZQRouletteGameScene::selectChip(ZQRouletteBigChipView* chip) {
    selectedChipAmount_ = chip->getAmount();
    ZQUtils::setHCenterSameWithNode(chip, selectedChipOutline_);
    ZQUtils::setVCenterSameWithNode(chip, selectedChipOutline_);
}

// --- Stage ---

void ZQRouletteGameScene::onEnter() {
    ZQGameScene::onEnter();
    ZQGameManager::getInstance()->addObserver(this);
    ZQPlayerManager::getInstance()->addObserver(this);
    isObserving_ = true;
    // The room and the players may have changed while the scene was not observing, so the view is
    // rebuilt at once.
    updateView();
}

void ZQRouletteGameScene::onExit() {
    ZQGameScene::onExit();
    // Observers are removed only if onEnter registered them, so an exit without a matching enter
    // does nothing more.
    if (!isObserving_) return;
    ZQGameManager::forgetObserver(this);
    ZQPlayerManager::forgetObserver(this);
    isObserving_ = false;
}

void ZQRouletteGameScene::leaveRoom() { popOwnScene(); }

// --- updateView ---

struct ZQRouletteGameScene::SeatChoice {
    ZQPlayer* player;
    ZQPlayerView* view;
    // Blue for the signed-in player, the banker's colour for the banker, otherwise the free colour
    // that belongs to the chosen seat.
    ZQRouletteChipColor color;
};

ZQPlayer* ZQRouletteGameScene::signedInPlayer() const { return ZQPlayerManager::getInstance()->getPlayer(); }

// Null when nobody is signed in or when the signed-in player has no record in this round, so
// callers must check it.
ZQRoulettePlayer* ZQRouletteGameScene::ownRoundRecord() const {
    ZQPlayer* self = signedInPlayer();
    return self ? game_->getPlayer(self->getIdObject()) : nullptr;
}

// seatPlayers must run first: it sets the chip colours that updateTables filters by, and
// isSeated_. updateBankerControls comes after it because it hides the play buttons that showSeat
// may just have shown. When no roll is shown and the signed-in player holds no seat in the room,
// the scene leaves; while there is a roll, the result is displayed first.
void ZQRouletteGameScene::updateView() {
    if (!game_ || !getRoom()) return;
    seatPlayers();
    updateTables();
    updateBankerControls();
    if (!game_->roll.empty()) {
        displayResult();
    } else {
        updateCurrentPlayerMoney();
        updateHistory();
        if (!isSeated_) leaveRoom();
    }
    if (numberOfPlayersLbl_) {
        numberOfPlayersLbl_->setString(std::to_string(game_->players.size()) + " players");
        numberOfPlayersLbl_->sizeToFit();
        ZQUtils::setPaddingRight(this, numberOfPlayersLbl_, 0);
        if (totalBetView_) ZQUtils::setNodeAboveNode(totalBetView_, numberOfPlayersLbl_, 0);
    }
}

// Searches the seven ordinary seats only, so the banker and the signed-in player in his own view
// are not found here.
ZQPlayerView* ZQRouletteGameScene::playerViewShowing(int32_t playerId) const {
    for (ZQPlayerView* seat : playerViews_) {
        if (seat->getPlayer() && seat->getPlayer()->getIdObject() == playerId) return seat;
    }
    return nullptr;
}

// In seat order: a returning player keeps his seat and colour while they are still free, anyone
// else takes the last free seat. A newcomer at a lower seat may so take a returning player's seat,
// who then takes the next last free one.
void ZQRouletteGameScene::seatPlayers() {
    isSeated_ = false;
    // freeViews and freeColors run in parallel: index i in one belongs to index i in the other, so
    // an entry must be removed from both at the same place.
    std::vector<ZQPlayerView*> freeViews(playerViews_.begin(), playerViews_.end());
    std::vector<ZQRouletteChipColor> freeColors(seatColors().begin(), seatColors().end());
    std::vector<SeatChoice> choices;
    ZQRoom* room = getRoom();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    for (const auto& [index, player] : room->getSeats()) {
        if (!player) continue;
        const int32_t id = player->getIdObject();
        // Tested before the signed-in player, so a signed-in banker is shown on the banker's seat
        // and not in his own view.
        if (room->isOwner(id)) {
            choices.push_back({player, ownerPlayerView_, static_cast<ZQRouletteChipColor>(kOwnerColor)});
            continue;
        }
        if (players->isCurrentPlayer(player)) {
            choices.push_back({player, currentPlayerView_, ZQRouletteChipColor::Blue});
            continue;
        }
        // With all seven ordinary seats taken, a further player is not shown, and the reset below
        // leaves his chips without a colour.
        if (freeViews.empty()) continue;
        // The views still hold the players of the previous update, which is how a returning player
        // finds his old seat.
        auto place = std::find_if(freeViews.begin(), freeViews.end(), [id](ZQPlayerView* view) {
            return view->getPlayer() && view->getPlayer()->getIdObject() == id;
        });
        // On the first update no view matches, so the first ordinary player gets index 6, which is
        // position 7 and Orange, and the next one index 5, position 6 and Brown.
        if (place == freeViews.end()) place = freeViews.end() - 1;
        // The index is worked out before the erase, which invalidates the iterator, and is then
        // used for the colour list.
        const auto at = place - freeViews.begin();
        choices.push_back({player, *place, freeColors[static_cast<size_t>(at)]});
        freeViews.erase(place);
        freeColors.erase(freeColors.begin() + at);
    }

    // Marks are cleared on all records before showSeat sets them again. A record whose player has
    // left the seats so keeps kNoColor, and updateTables leaves its chips out.
    for (ZQRoulettePlayer* record : game_->players) {
        record->getChipData()->setColor(kNoColor);
        record->getChipData()->isCurrentPlayer = false;
    }
    for (const SeatChoice& choice : choices) showSeat(choice);
    // What remains in freeViews was given to nobody, so it is emptied; otherwise a player who left
    // would stay visible and be matched next time.
    for (ZQPlayerView* view : freeViews) {
        view->hideAdditionalText();
        view->setData(nullptr, game_, room, false, 0);
    }
}

void ZQRouletteGameScene::showSeat(const SeatChoice& choice) {
    ZQPlayer* player = choice.player;
    ZQPlayerView* view = choice.view;
    const bool self = ZQPlayerManager::getInstance()->isCurrentPlayer(player);
    if (self) isSeated_ = true;
    ZQRoulettePlayer* record = game_->getPlayer(player->getIdObject());
    double seconds = 0;
    bool standBy = false;
    // A record means that the player takes part in the round: he gets the countdown, or 0 seconds
    // and the done text once ready. Without a record he is on stand-by if the room is playing.
    if (record) {
        seconds = game_->getSecondsUntilGameEnd();
        if (record->getIsReady()) {
            seconds = 0;
            view->setAdditionalText(kDone);
        } else {
            view->hideAdditionalText();
        }
        ZQRouletteChipData* chips = record->getChipData();
        if (self) {
            if (record->getIsReady()) {
                roundTipLbl_->setVisible(false);
                // Negative seconds mean that betting is not open to him now, so he sees the
                // waiting text and no buttons; 0 still counts as open here.
                hidePlayGameBtns();
            } else if (seconds < 0) {
                showRoundTip(kWaitForNextRound);
                hidePlayGameBtns();
            } else {
                roundTipLbl_->setVisible(false);
                showPlayGameBtns();
            }
            chips->isCurrentPlayer = true;
            chips->setColor(ZQRouletteChipColor::Blue);
            totalBetView_->updateBet(chips->getTotalBet());
            setHomeOfColor(static_cast<int>(ZQRouletteChipColor::Blue), currentPlayerView_, 0.5f);
        } else {
            chips->isCurrentPlayer = false;
            chips->setColor(choice.color);
            setHomeOfColor(static_cast<int>(choice.color), view, 1.0f);
        }
    } else {
        view->hideAdditionalText();
        standBy = getRoom()->getIsPlaying();
        // A signed-in player without a record has no part in the round, so he gets no chips or
        // re-bet buttons.
        if (self) hidePlayGameBtns();
    }
    view->setData(player, game_, getRoom(), standBy, seconds);
}

// Chips of a colour fly from and to the seat's middle, `belowTop` seat widths below its top edge.
void ZQRouletteGameScene::setHomeOfColor(int color, ZQPlayerView* seat, float belowTop) {
    const auto chipColor = static_cast<ZQRouletteChipColor>(color);
    if (!isTableColor(chipColor)) return;
    // With a top edge at 200 and a width of 100, 0.5 gives y = 150 and 1.0 gives y = 100. The
    // point is then converted from the scene's coordinates to those of the betting table, where
    // the chips move.
    const Vec2 point(ZQUtils::getXCenter(seat), ZQUtils::getMaxY(seat) - ZQUtils::getWidth(seat) * belowTop);
    tableView_->chipHomePositions[chipColor] = ZQUtils::translatePointToPointOfSubTarget(tableView_, this, point);
}

void ZQRouletteGameScene::updateTables() {
    engine::Vector<ZQRouletteChipData*> chipData;
    for (ZQRoulettePlayer* record : game_->players) {
        // Records without a seat still have kNoColor and are skipped, so both tables get the same
        // list, holding only chips that have a valid colour.
        if (isTableColor(record->getChipData()->getColor())) chipData.pushBack(record->getChipData());
    }
    tableView_->setData(chipData);
    zoomTableView_->setData(chipData, game_->getSecondsUntilGameEnd());
}

void ZQRouletteGameScene::updateBankerControls() {
    // Starts from the state of a player who is not the banker and changes it only in the last
    // case, so giving up the bank needs no extra step.
    retireOwnerBtn_->setVisible(false);
    isOwner_ = false;
    ZQRoom* room = getRoom();
    ZQPlayer* owner = room->getOwner();
    if (!owner) {
        currentPlayerView_->setVisible(true);
        // With no banker in the room seatPlayers has not touched this seat, so it is emptied here.
        ownerPlayerView_->setData(nullptr, game_, room, false, 0);
        return;
    }
    if (!ZQPlayerManager::getInstance()->isCurrentPlayer(owner)) {
        currentPlayerView_->setVisible(true);
        return;
    }
    // The signed-in player is the banker: he places no bets and already appears on the banker's
    // seat, so his own view is hidden and emptied.
    hidePlayGameBtns();
    currentPlayerView_->setVisible(false);
    currentPlayerView_->setData(nullptr, game_, room, false, 0);
    // Once he is due to step down there is nothing left to ask for, so the waiting text takes the
    // place of the retire button.
    if (room->getWillNotBeOwnerNextRound()) {
        showRoundTip(kWaitForNextRound);
    } else {
        retireOwnerBtn_->setVisible(true);
    }
    isOwner_ = true;
}

// The first twenty results, centred as a group; a full row is narrowed to fit the bar.
void ZQRouletteGameScene::updateHistory() {
    const size_t count = std::min(game_->lastRolls.size(), kHistoryLength);
    const float width = ZQUtils::getWidth(historyBg_);
    // At scale 1 five results keep the pitch of 32 and start at (598 - 160) / 2 = 219; twenty are
    // narrowed to 598 / 20 = 29.9 and start at 0. The test for zero avoids a division by zero.
    const float pitch = count == 0 ? s(32) : std::min(s(32), width / static_cast<float>(count));
    const float start = (width - pitch * static_cast<float>(count)) / 2;
    for (size_t i = 0; i < historyLbls_.size(); ++i) {
        YWLabel* label = historyLbls_.at(i);
        if (i >= count) {
            label->setVisible(false);
            continue;
        }
        const std::string& roll = game_->lastRolls[i];
        const int number = ZQRouletteNumberMask::numberOf(roll);
        const auto& colors = ZQRouletteLogic::colorForNumberMap();
        const auto color = colors.find(number);
        // The zeros are compared as text, before the colour map is asked, and are green. Of the
        // rest, a non-zero map value gives red; zero, or a number the map lacks, gives yellow.
        if (roll == "0" || roll == "00") {
            label->setTextColor(engine::Color4B(79, 224, 145, 255));
        } else if (color != colors.end() && color->second != 0) {
            label->setTextColor(engine::Color4B(255, 0, 31, 255));
        } else {
            label->setTextColor(engine::Color4B(248, 231, 28, 255));
        }
        label->setString(roll);
        label->setCenterAlignment();
        ZQUtils::setX(label, start + pitch * static_cast<float>(i));
        label->setVisible(true);
    }
}

void ZQRouletteGameScene::showRoundTip(const std::string& text) {
    roundTipLbl_->setString(text);
    roundTipLbl_->setCenterAlignment();
    roundTipLbl_->setVisible(true);
}

void ZQRouletteGameScene::showPlayGameBtns() {
    for (ZQRouletteBigChipView* chip : bigChipViews_) chip->setVisible(true);
    selectedChipOutline_->setVisible(true);
    reuseBtn_->setVisible(true);
    doubleReuseBtn_->setVisible(true);
}

void ZQRouletteGameScene::hidePlayGameBtns() {
    for (ZQRouletteBigChipView* chip : bigChipViews_) chip->setVisible(false);
    selectedChipOutline_->setVisible(false);
    reuseBtn_->setVisible(false);
    doubleReuseBtn_->setVisible(false);
}

// False while a result is displayed, for the banker, for a player without a record in this round
// and for one who has marked himself ready.
bool ZQRouletteGameScene::getIsPlaying() const {
    if (isDisplayingResult_ || isOwner_) return false;
    ZQRoulettePlayer* record = ownRoundRecord();
    return record && !record->getIsReady();
}

void ZQRouletteGameScene::updateCurrentPlayerMoney() {
    ZQPlayer* self = signedInPlayer();
    ZQPlayer* shown = currentPlayerView_ ? currentPlayerView_->getPlayer() : nullptr;
    // Refreshes the own view only if it really shows the signed-in player; for a banker it has
    // been emptied and nothing happens.
    if (self && shown && shown->getIdObject() == self->getIdObject()) currentPlayerView_->updateView();
}

// --- Room and players ---

void ZQRouletteGameScene::gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) {
    if (game != getGame() || !room) return;
    setRoom(room);
    // During a result the new room is stored but not drawn, so the display is not disturbed.
    if (!isDisplayingResult_) updateView();
}

void ZQRouletteGameScene::gameManagerDidMarkReady(ZQGame* game, ZQRoom* room, bool) {
    if (game != getGame() || !room) return;
    setRoom(room);
    updateView();
}

void ZQRouletteGameScene::playerManagerPlayerDidChange(ZQPlayer* player) {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    if (!player || !players->isCurrentPlayer(player)) return;
    // The signed-in player is either in his own view or, as banker, on the banker's seat, so both
    // are tried.
    for (ZQPlayerView* seat : {currentPlayerView_, ownerPlayerView_}) {
        ZQPlayer* shown = seat->getPlayer();
        if (shown && shown->getIdObject() == player->getIdObject()) seat->updateView();
    }
}

void ZQRouletteGameScene::didPressInfo(ZQPlayerView* seat) {
    // On an occupied seat the press opens that player's profile; on an empty one it opens the
    // friend list.
    if (seat && seat->getPlayer()) {
        openProfile(seat->getPlayer());
    } else {
        openFriendList();
    }
}

void ZQRouletteGameScene::didPressBtn(ZQPlayerView*) { handleOwnerListPressed(); }

void ZQRouletteGameScene::zoomTableViewDidClose(ZQRouletteZoomTableView*) { enableTouchForPlayerView(); }

// --- Re-bet buttons ---

bool ZQRouletteGameScene::reusePressed() { return repeatBets(reuseBtn_, false); }

bool ZQRouletteGameScene::doubleReusePressed() { return repeatBets(doubleReuseBtn_, true); }

bool ZQRouletteGameScene::repeatBets(ZQBtn* button, bool doubled) {
    button->runLoadingAnimation();
    // Both tables are marked before the request goes out, so the marks are already there when the
    // repeated chips arrive.
    tableView_->animateOwnChipsOnce = true;
    zoomTableView_->animateOwnChipsOnce = true;
    const auto answered = [this, button](ZQJsonResponse* response) { repeatBetsCallback(response, button); };
    const engine::Value sent =
        doubled ? game_->doubleReuseOldBet(this, answered) : game_->reuseOldBet(this, answered);
    if (sent.isNull()) {
        // Nothing went out (no current room): no answer will end the wait.
        button->endLoadingAnimation();
        tableView_->animateOwnChipsOnce = false;
        zoomTableView_->animateOwnChipsOnce = false;
    }
    return true;
}

void ZQRouletteGameScene::repeatBetsCallback(ZQJsonResponse* response, ZQBtn* button) {
    button->endLoadingAnimation();
    if (!showsError(response)) {
        ZQRoulettePlayer* record = ownRoundRecord();
        // The request succeeded but the player has no chips, so there is nothing to animate. The
        // marks are taken back, or they would apply to a later, unrelated bet.
        if (record && record->getChipData()->entries.empty()) {
            tableView_->animateOwnChipsOnce = false;
            zoomTableView_->animateOwnChipsOnce = false;
        }
    }
    // Runs after success and failure alike, so the shown money matches the player's current
    // record.
    updateCurrentPlayerMoney();
}

bool ZQRouletteGameScene::showsError(ZQJsonResponse* response) {
    // A missing response counts as an error but shows no message. Callers can therefore use the
    // response freely once this has returned false.
    if (!response) return true;
    const nlohmann::json& error = response->getError();
    if (error.is_null() || error.empty()) return false;
    ZQUtils::displayError(error);
    return true;
}

// --- Banker queue ---

namespace {

// The queue in the answer's order, each entry applied to the one shared record of its player.
engine::Vector<ZQPlayer*> ownerQueueOf(const nlohmann::json& answer) {
    engine::Vector<ZQPlayer*> queue;
    for (const nlohmann::json& item : ZQJson::getArray(answer, "results")) {
        if (!item.is_object()) continue;
        const auto id = item.find("id");
        // An entry whose id is missing or not a whole number cannot be tied to a player, so it is
        // left out of the queue.
        if (id == item.end() || !id->is_number_integer()) continue;
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(ZQJson::asInt(*id));
        player->updateData(item);
        queue.pushBack(player);
    }
    return queue;
}

}  // namespace

bool ZQRouletteGameScene::handleOwnerListPressed() {
    ZQGameManager::getInstance()->getOwnerList(game_, getRoom(), this,
                                               [this](ZQJsonResponse* response) { ownerListCallback(response); });
    return true;
}

void ZQRouletteGameScene::ownerListCallback(ZQJsonResponse* response) {
    // Past this check the response is not null, and the queue can be read from it.
    if (showsError(response)) return;
    const nlohmann::json& answer = response->getResponse();
    ZQOwnerListView* list = ZQOwnerListView::create(getRoom()->getOwner(), ownerQueueOf(answer),
                                                    ZQJson::getBool(answer, "will_not_be_owner_next_round"));
    if (!list) return;
    list->setDelegate(this);
    list->display();
}

void ZQRouletteGameScene::didPressRegister(ZQOwnerListView* list) {
    // The reference is captured by the callback and keeps the list alive until the answer comes,
    // even if it is closed in the meantime.
    const engine::RefPtr<ZQOwnerListView> open(list);
    ZQGameManager::getInstance()->registerOwner(game_, getRoom(), this, [this, open](ZQJsonResponse* response) {
        ownerAnswerCallback(response, open.get());
    });
}

void ZQRouletteGameScene::didPressUnregister(ZQOwnerListView* list) {
    const engine::RefPtr<ZQOwnerListView> open(list);
    ZQGameManager::getInstance()->unregisterOwner(game_, getRoom(), this, [this, open](ZQJsonResponse* response) {
        // Leaving the queue from the list and retiring with the button send the same request, so
        // the button's wait is ended here too.
        retireOwnerBtn_->endLoadingAnimation();
        ownerAnswerCallback(response, open.get());
    });
}

bool ZQRouletteGameScene::retireOwnerPressed() {
    retireOwnerBtn_->runLoadingAnimation();
    ZQGameManager::getInstance()->unregisterOwner(game_, getRoom(), this, [this](ZQJsonResponse* response) {
        retireOwnerBtn_->endLoadingAnimation();
        // No list is open on this path, so the shared handler only reports an error and has no
        // queue to redraw.
        ownerAnswerCallback(response, nullptr);
    });
    return true;
}

void ZQRouletteGameScene::ownerAnswerCallback(ZQJsonResponse* response, ZQOwnerListView* list) {
    if (showsError(response)) {
        // The list keeps its old contents after an error, but its buttons must stop waiting so
        // that they can be pressed again.
        if (list) list->endLoadingAnimationBtns();
        return;
    }
    if (!list) return;
    const nlohmann::json& answer = response->getResponse();
    // The answer carries the whole queue, so the open list is redrawn from it without a second
    // request.
    list->updateView(getRoom()->getOwner(), ownerQueueOf(answer),
                     ZQJson::getBool(answer, "will_not_be_owner_next_round"));
}
