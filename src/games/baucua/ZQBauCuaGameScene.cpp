/*
 * Lays out the Bầu Cua table and keeps it in step with its round model. init builds the seats,
 * plate, countdown, six bet cells and bottom bar; after that the model's start and change notices
 * both run updateView, and the overrides supply what differs from the shared chip table: titles,
 * countdown, cells and the repeat button. The calculation phase notes whether the player had bets,
 * and showPlayGameBtns reads that note later. The scene is the model's delegate from init until
 * its destructor.
 */
#include "games/baucua/ZQBauCuaGameScene.h"

#include "bridge/NativeHelper.h"
#include "games/baucua/ZQBCBetView.h"
#include "games/baucua/ZQBCDiscView.h"
#include "games/baucua/ZQBauCuaGame.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "table/ZQBCTimeView.h"
#include "table/ZQTotalBetView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"

#include <tuple>

namespace {

float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQBauCuaGameScene* ZQBauCuaGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQBauCuaGameScene>(game, room);
}

ZQScene* ZQBauCuaGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQBauCuaGameScene>(game, room);
}

ZQBauCuaGameScene::~ZQBauCuaGameScene() {
    NativeHelper::getInstance()->requestShowAds();
    // The model holds a bare pointer to its delegate, so it has to be cleared before the scene is
    // gone. The comparison leaves the registration alone when another table has since taken over
    // the same game.
    if (bauCuaGame_ && bauCuaGame_->getDelegate() == this) bauCuaGame_->setDelegate(nullptr);
}

bool ZQBauCuaGameScene::init(ZQGame* game, ZQRoom* room) {
    // A game of another type casts to null, and init gives up before it builds anything or
    // registers as delegate.
    bauCuaGame_ = dynamic_cast<ZQBauCuaGame*>(game);
    if (!bauCuaGame_ || !initTable(game, room, bauCuaGame_)) return false;
    bauCuaGame_->setDelegate(this);
    hadBets_ = false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    replaceTable(ZQWidgetPictures::spriteOf("icon/baucua_bg.png", visible), visible);

    addOwnSeat(engine::Vec2(-450, -250));
    // The order goes on from the own seat at x -450: y rises on that side from -70 to 139, then
    // falls on the other side from 139 to -250. The index passed to addIndexedSeat follows this
    // order.
    static const engine::Vec2 places[] = {{-450, -70}, {-450, 139}, {382, 139}, {382, -70}, {382, -250}};
    for (int index = 0; index < 5; ++index) {
        if (ZQPlayerView* seat = addIndexedSeat(index, places[index])) addToOtherSeats(seat);
    }
    addPhaseTitle(engine::Size(200, 90), engine::Vec2(-100, 20));
    ZQBCDiscView* plate = ZQBCDiscView::create();
    addDisc(plate);
    // The title was placed before the plate existed; now it moves to the plate's centre line, 10
    // units above it. This has to precede buildBetCells, which hangs the cells from the title.
    if (plate && getPhaseLbl()) {
        ZQUtils::setHCenterSameWithNode(getPhaseLbl(), plate);
        ZQUtils::setNodeAboveNode(getPhaseLbl(), plate, unit(10));
    }
    timeView_ = ZQBCTimeView::create();
    addCountdown(timeView_);
    buildBetCells();
    addTotalBetView(getChatBtn(), 10);
    // Without a room the chip values are chosen for a minimum bet of 0.
    addBottomBar(bauCuaGame_->getChipValuesForMinBet(room ? room->getRequirement() : 0), 0);
    reuseBtn_ = addBetButton("Đặt Lại", "icon/yellow_btn.png");
    if (reuseBtn_) {
        ZQUtils::setPaddingRight(bottomBar_, reuseBtn_, unit(20));
        ZQUtils::addTapForNode(reuseBtn_, engine::Director::getInstance()->getEventDispatcher(),
                               [this](engine::Touch* touch, engine::Event* event) { return reusePressed(touch, event); });
    }
    // Success hangs on these six parts only. A missing repeat button is tolerated, as
    // showPlayGameBtns tests for it.
    return phaseLbl_ && timeView_ && discView_ && totalBetView_ && bottomBar_ && roundTipLbl_;
}

// Two rows of three under the phase title: gourd, deer, rooster above; crab, fish, shrimp below.
void ZQBauCuaGameScene::buildBetCells() {
    ZQBCBetView* gourd = ZQBCBetView::create("bau");
    ZQBCBetView* deer = ZQBCBetView::create("nai");
    ZQBCBetView* rooster = ZQBCBetView::create("ga");
    ZQBCBetView* crab = ZQBCBetView::create("cua");
    ZQBCBetView* fish = ZQBCBetView::create("ca");
    ZQBCBetView* shrimp = ZQBCBetView::create("tom");
    // The cells are placed relative to each other, starting from the title, so if one is missing
    // none is added.
    if (!gourd || !deer || !rooster || !crab || !fish || !shrimp || !getPhaseLbl()) return;
    ZQUtils::setHCenter(this, gourd);
    ZQUtils::setNodeUnderNode(getPhaseLbl(), gourd, 0);
    ZQUtils::setHCenter(this, crab);
    ZQUtils::setNodeUnderNode(gourd, crab, unit(10));
    // Each tuple reads middle, left, right: deer goes left of gourd and rooster right of it, each
    // with a gap of 25 units. The middle cells must have their places by now, since the outer ones
    // copy their height.
    for (auto [middle, left, right] : {std::make_tuple(gourd, deer, rooster), std::make_tuple(crab, fish, shrimp)}) {
        ZQUtils::setVCenterSameWithNode(middle, left);
        ZQUtils::setNodeToTheLeftOfNode(middle, left, unit(25));
        ZQUtils::setVCenterSameWithNode(middle, right);
        ZQUtils::setNodeToTheRightOfNode(middle, right, unit(25));
    }
    for (ZQBCBetView* cell : {gourd, deer, rooster, crab, fish, shrimp}) addBetCell(cell);
    // The lower row reaches into the chip bar's height: drawn above the bar, its own bets stay readable.
    for (ZQBCBetView* cell : {crab, fish, shrimp}) cell->setLocalZOrder(1);
}

void ZQBauCuaGameScene::baucuaGameDidStart(ZQBauCuaGame*) { updateView(); }

void ZQBauCuaGameScene::baucuaGameDidChange(ZQBauCuaGame*) { updateView(); }

void ZQBauCuaGameScene::didPressInfo(ZQPlayerView* seat) {
    // An empty seat has no player, and pressing it does nothing.
    if (seat->getPlayer()) openProfile(seat->getPlayer());
}

// init fails without timeView_, so it is used here without a test.
void ZQBauCuaGameScene::updateCountdown(float seconds) { timeView_->updateTimer(seconds); }

// Only the start phase replaces the tip; in the other phases the caller's text stands. An unknown
// phase leaves the title as it was.
void ZQBauCuaGameScene::updatePhaseTitle(const std::string& phase, std::string& tip) {
    if (phase == "bet_phase") {
        showPhaseTitle("ĐẶT CỬA");
    } else if (phase == "start_phase") {
        tip = kWaitText;
        showPhaseTitle("CHUẨN BỊ");
    } else if (phase == "shake_phase") {
        showPhaseTitle("ĐANG XÓC");
    } else if (phase == "calculation_phase") {
        ZQXocdiaPlayer* mine = recordOf(ZQPlayerManager::getInstance()->getPlayer());
        // Set only in this phase, so the value lasts through the result and the next round's
        // betting until the next calculation. A total bet of 500 gives true; a total of 0 or no
        // record of the player gives false.
        hadBets_ = mine && mine->getChipData()->getTotalBet() > 0;
        showPhaseTitle("KẾT QUẢ");
    } else if (phase == "result_phase") {
        showPhaseTitle("KẾT QUẢ");
    }
}

void ZQBauCuaGameScene::updateRoundExtras(const std::string&) {
    if (dimSprite_) dimSprite_->setVisible(false);
}

void ZQBauCuaGameScene::showPlayGameBtns() {
    // The base class goes first, so that the visibility set below has the last word on the repeat
    // button.
    ZQChipTableGameScene::showPlayGameBtns();
    if (reuseBtn_) reuseBtn_->setVisible(hadBets_);
}

engine::Node* ZQBauCuaGameScene::aggregateSeatNode() const { return totalBetView_; }

void ZQBauCuaGameScene::updateBetCell(ZQChipTableBetView* cell, const ZQChipTableBetView::SeatPoints& points) {
    // The cast has no run-time check. It holds because buildBetCells adds only ZQBCBetView cells;
    // a cell of another type must not be added to this table.
    static_cast<ZQBCBetView*>(cell)->updateView(bauCuaGame_, getRoom(), points);
}

void ZQBauCuaGameScene::sendReuse() {
    bauCuaGame_->reuseOldBet(getRoom(), this, [this](ZQJsonResponse* response) { reuseCallback(response); });
}
