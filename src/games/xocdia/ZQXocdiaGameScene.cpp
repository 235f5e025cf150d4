/*
 * Builds the table once in init and afterwards redraws it whenever the round model reports a start
 * or a change. Redraw steps called by the shared table fill in the parts special to this game:
 * phase titles, the banker's seat, the player's own area and the bet cells. Button presses send
 * requests through the game or the game manager, and their callbacks end the loading state and
 * show errors. The banker has a seat of his own outside the list of other seats, so several
 * overrides treat that seat apart.
 */
#include "games/xocdia/ZQXocdiaGameScene.h"

#include "bridge/NativeHelper.h"
#include "games/xocdia/ZQXDBetView.h"
#include "games/xocdia/ZQXDDiscView.h"
#include "games/xocdia/ZQXDResultView.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQOwnerListView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQXDTimeView.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

namespace {

float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::Vec2 offset(float x, float y) { return engine::Vec2(unit(x), unit(y)); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Both points are design units, but only emptySeatButton is scaled in buildSeats; seat is passed
// on to addIndexedSeat as it stands.
struct SeatPlace {
    engine::Vec2 seat;
    engine::Vec2 emptySeatButton;
};

// Index into the places of buildSeats: entry 3 is the seat at (-50, 139), in the middle of the
// upper row.
constexpr int kBankerSeatIndex = 3;

}  // namespace

ZQXocdiaGameScene* ZQXocdiaGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQXocdiaGameScene>(game, room);
}

ZQScene* ZQXocdiaGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQXocdiaGameScene>(game, room);
}

ZQXocdiaGameScene::~ZQXocdiaGameScene() {
    NativeHelper::getInstance()->requestShowAds();
    engine::log("dealloc room");
    // The delegate is cleared only if it is still this scene, so a newer table that has taken over
    // the same game keeps receiving its events.
    if (xocdiaGame_ && xocdiaGame_->getDelegate() == this) xocdiaGame_->setDelegate(nullptr);
}

bool ZQXocdiaGameScene::init(ZQGame* game, ZQRoom* room) {
    // The cast yields null for any other kind of game, and init then fails before the delegate is
    // set.
    xocdiaGame_ = dynamic_cast<ZQXocdiaGame*>(game);
    if (!xocdiaGame_ || !initTable(game, room, xocdiaGame_)) return false;
    xocdiaGame_->setDelegate(this);
    replaceTable(YWSprite::createWithUrl("icon/game/casino_table.png"), engine::Size(unit(1023), unit(502)));

    // Created early because addTotalBetView takes it below and aggregateSeatNode returns it during
    // redraws.
    morePlayersBtn_ = ZQBtn::createWithSprite(engine::Size(unit(60), unit(60)), "", "icon/friends_btn.png");
    if (!morePlayersBtn_) return false;
    if (getChatBtn()) {
        ZQUtils::setVCenterSameWithNode(getChatBtn(), morePlayersBtn_);
        ZQUtils::setNodeToTheRightOfNode(getChatBtn(), morePlayersBtn_, unit(10));
    }
    addChild(morePlayersBtn_);
    // It stays hidden: its centre is where the chips of the players without a seat come from.
    morePlayersBtn_->setVisible(false);

    buildSeats();
    buildBetCells();
    resultView_ = ZQXDResultView::create();
    if (!resultView_) return false;
    resultView_->setName("history");
    ZQUtils::setHCenter(this, resultView_);
    addChild(resultView_);
    addTotalBetView(morePlayersBtn_, 20);
    addPhaseTitle(engine::Size(200, 70), engine::Vec2(-100, 90));
    // The disc is placed relative to the phase label, so addPhaseTitle has to run first.
    ZQXDDiscView* disc = ZQXDDiscView::create();
    addDisc(disc);
    if (disc && getPhaseLbl()) {
        ZQUtils::setNodeToTheRightOfNode(getPhaseLbl(), disc, -unit(40));
        ZQUtils::setVCenterSameWithNode(getPhaseLbl(), disc);
    }
    timeView_ = ZQXDTimeView::create();
    addCountdown(timeView_);
    // The top edge of the history board is the base line for the controls: the bottom bar sits 10
    // units above it and the retire button 12. It can be measured only once resultView_ exists.
    const float boardTop = ZQUtils::getMaxY(resultView_);
    addBottomBar(xocdiaGame_->getChipValuesForMinBet(room ? room->getRequirement() : 0), boardTop + unit(10));
    buildButtons(boardTop);
    // updateCountdown uses timeView_, and updateOwnPart uses bottomBar_ and roundTipLbl_, without
    // a null check, so the table must not open when one of them is missing.
    return phaseLbl_ && timeView_ && discView_ && totalBetView_ && bottomBar_ && roundTipLbl_;
}

void ZQXocdiaGameScene::buildSeats() {
    addOwnSeat(engine::Vec2(-357, -225));
    static const SeatPlace places[] = {
        {{-483, -33}, {-3, 62}}, {{-412, 139}, {41, 32}}, {{-231, 139}, {27, 50}}, {{-50, 139}, {18, 85}},
        {{131, 139}, {27, 50}},  {{312, 139}, {12, 32}},  {{382, -33}, {59, 62}},  {{382, -205}, {22, 62}},
    };
    // Eight places give seven player seats and the banker's. A seat that could not be made is
    // skipped and the others keep their indices.
    for (int index = 0; index < 8; ++index) {
        ZQPlayerView* seat = addIndexedSeat(index, places[index].seat);
        if (!seat) continue;
        if (index == kBankerSeatIndex) seat->setOwnerBtn();
        if (seat->extraBtn) {
            ZQUtils::setPosition(seat->extraBtn, unit(places[index].emptySeatButton.x),
                                 unit(places[index].emptySeatButton.y));
        }
        // The banker's seat stays out of the other seats, so updateBankerPart fills it and
        // cleanupSeatsAfterGame clears it separately. Its owner button is placed 9 units under
        // extraBtn, which therefore needs its final position first.
        if (index == kBankerSeatIndex) {
            bankerSeat_ = seat;
            seat->setName("banker seat");
            if (seat->getOwnerBtn() && seat->extraBtn) ZQUtils::setNodeUnderNode(seat->extraBtn, seat->getOwnerBtn(), unit(9));
        } else {
            addToOtherSeats(seat);
        }
    }
}

// Positions are offsets from the centre of the table. The parity cells form the upper row at y 3
// and the four exact outcomes the lower row at y -108, 145 units apart: -275, -130, 15, 160. The
// codes must match the bet codes of the server and of ZQXocdiaLogic.
void ZQXocdiaGameScene::buildBetCells() {
    struct Place {
        const char* code;
        float x, y;
    };
    static const Place places[] = {{"e", -335, 3},    {"o", 166, 3},      {"4h", -275, -108},
                                   {"4t", -130, -108}, {"1h3t", 15, -108}, {"1t3h", 160, -108}};
    for (const Place& place : places) {
        ZQXDBetView* cell = ZQXDBetView::create(place.code);
        if (!cell) continue;
        ZQUtils::setPositionFromCenter(this, cell, offset(place.x, place.y));
        addBetCell(cell);
    }
}

// doubleBtn_ is placed first, because reuseBtn_ stands 20 units to its left. Without doubleBtn_
// the reuse button keeps the place that addBetButton gave it.
void ZQXocdiaGameScene::buildButtons(float boardTop) {
    doubleBtn_ = addBetButton("Đặt x2", "icon/green_btn.png");
    if (doubleBtn_) {
        ZQUtils::setPaddingRight(bottomBar_, doubleBtn_, unit(20));
        ZQUtils::addTapForNode(doubleBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
            return doubleReusePressed(touch, event);
        });
    }
    reuseBtn_ = addBetButton("Đặt Lại", "icon/yellow_btn.png");
    if (reuseBtn_) {
        if (doubleBtn_) ZQUtils::setNodeToTheLeftOfNode(doubleBtn_, reuseBtn_, unit(20));
        ZQUtils::addTapForNode(reuseBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
            return reusePressed(touch, event);
        });
    }
    retireBtn_ = ZQBtn::createWithSprite(engine::Size(unit(143), unit(40)), "Ngưng Làm Cái", "icon/pink_btn.png");
    if (!retireBtn_) return;
    retireBtn_->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(22));
    ZQUtils::enableLblShadow(retireBtn_->getLabel());
    ZQUtils::setHCenter(bottomBar_, retireBtn_);
    ZQUtils::setY(retireBtn_, boardTop + unit(12));
    // Hidden until updateOwnPart finds that the player is the banker.
    retireBtn_->setVisible(false);
    bottomBar_->addChild(retireBtn_);
    ZQUtils::addTapForNode(retireBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return retireOwnerPressed(touch, event);
    });
}

// --- Model and observers ---

void ZQXocdiaGameScene::xocdiaGameDidStart(ZQXocdiaGame*) { updateView(); }

// A start and a change both lead to a full redraw. The finish event is not overridden, so the
// delegate's empty default takes it.
void ZQXocdiaGameScene::xocdiaGameDidChange(ZQXocdiaGame*) { updateView(); }

// After the shared handling, a change of the player's own record also redraws the banker's seat if
// he is sitting there. Players are compared by id, not by pointer.
void ZQXocdiaGameScene::playerManagerPlayerDidChange(ZQPlayer* player) {
    ZQChipTableGameScene::playerManagerPlayerDidChange(player);
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    if (!player || !me || player->getIdObject() != me->getIdObject()) return;
    ZQPlayer* banker = bankerSeat_->getPlayer();
    if (banker && banker->getIdObject() == me->getIdObject()) bankerSeat_->updateView();
}

// An occupied seat opens the profile of its player, an empty one the friend list.
void ZQXocdiaGameScene::didPressInfo(ZQPlayerView* seat) {
    if (seat->getPlayer()) {
        openProfile(seat->getPlayer());
    } else {
        openFriendList();
    }
}

void ZQXocdiaGameScene::didPressBtn(ZQPlayerView*) { handleOwnerListPressed(); }

// --- Redraw steps ---

bool ZQXocdiaGameScene::isBanker(ZQPlayer* player) const {
    // False for a null player and when there is no room, so a true result also tells the caller
    // that getRoom() is not null.
    return player && getRoom() && getRoom()->isOwner(player->getIdObject());
}

void ZQXocdiaGameScene::updateCountdown(float seconds) { timeView_->updateTimer(seconds); }

// A phase without a branch leaves the current title in place. The tip is written only in
// "start_phase", where the title is emptied; in the other phases the caller's text stays.
void ZQXocdiaGameScene::updatePhaseTitle(const std::string& phase, std::string& tip) {
    const bool banker = isBanker(ZQPlayerManager::getInstance()->getPlayer());
    if (phase == "bet_phase") {
        showPhaseTitle("ĐẶT CỬA");
    } else if (phase == "owner_phase") {
        // The question goes to the side that has to decide: the banker here, the other players in
        // "buy_phase". The opposite side sees a plain statement.
        showPhaseTitle(banker ? "BÁN CỬA?" : "CÁI XỬ LÝ");
    } else if (phase == "buy_phase") {
        showPhaseTitle(banker ? "MUA CỬA" : "MUA CỬA?");
    } else if (phase == "start_phase") {
        tip = kWaitText;
        showPhaseTitle("");
    } else if (phase == "shake_phase") {
        showPhaseTitle("XÓC ĐĨA");
    } else if (phase == "return_money_phase") {
        showPhaseTitle("CÂN CỬA");
    } else if (phase == "calculation_phase" || phase == "result_phase") {
        showPhaseTitle("KẾT QUẢ");
    }
}

void ZQXocdiaGameScene::updateRoundExtras(const std::string& phase) {
    // The dimming picture is optional and shows only while cells are being bought.
    if (dimSprite_) dimSprite_->setVisible(phase == "buy_phase");
    resultView_->updateView(xocdiaGame_);
}

void ZQXocdiaGameScene::cleanupSeatsAfterGame() {
    // The shared cleanup does not reach this seat through the other seats, since buildSeats never
    // adds it to them.
    bankerSeat_->cleanupViewAfterGame();
    ZQChipTableGameScene::cleanupSeatsAfterGame();
}

void ZQXocdiaGameScene::updateBankerPart(ZQChipTableBetView::SeatPoints& points) {
    ZQPlayer* owner = getRoom() ? getRoom()->getOwner() : nullptr;
    if (!owner) {
        // Without an owner the seat is emptied, and no point is recorded for a banker.
        bankerSeat_->setData(nullptr, nullptr, nullptr, false, 0);
        return;
    }
    // The seat's centre is stored under the banker's id, and updateBetCell later hands the same
    // map to the cells. It has to be entered here because this seat is handled apart from the
    // others.
    points[owner->getIdObject()] = ZQUtils::getCenter(bankerSeat_);
    bankerSeat_->setData(owner, getGame(), getRoom(), false, 0);
    // The win is drawn after setData has put the current owner on the seat, and only in a result
    // phase.
    if (isResultPhase()) showWin(bankerSeat_, recordOf(owner));
}

void ZQXocdiaGameScene::updateOwnPart(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points) {
    // Ordinary players take the shared path. Below this block isBanker has been true, so getRoom()
    // needs no further check.
    if (!isBanker(me)) {
        retireBtn_->setVisible(false);
        ZQChipTableGameScene::updateOwnPart(me, points);
        return;
    }
    retireBtn_->setVisible(true);
    hidePlayGameBtns();
    // A banker who steps down after this round waits for the next one.
    const bool stepsDown = getRoom()->getWillNotBeOwnerNextRound();
    // The bar and the waiting tip are opposites: a banker who steps down sees only the tip, one
    // who goes on sees only the bar.
    bottomBar_->setVisible(!stepsDown);
    if (stepsDown) {
        roundTipLbl_->setString(kWaitText);
        roundTipLbl_->setCenterAlignment();
    }
    roundTipLbl_->setVisible(stepsDown);
    // The banker is already shown on bankerSeat_, so his own seat is emptied and hidden to avoid
    // showing him twice.
    ownSeat_->setData(nullptr, getGame(), getRoom(), false, 0);
    ownSeat_->setVisible(false);
}

// Being hidden does not matter here, since only the node's position is of use.
engine::Node* ZQXocdiaGameScene::aggregateSeatNode() const { return morePlayersBtn_; }

void ZQXocdiaGameScene::updateBetCell(ZQChipTableBetView* cell, const ZQChipTableBetView::SeatPoints& points) {
    // The cast is unchecked, so each cell given to addBetCell must be a ZQXDBetView; buildBetCells
    // adds no other kind.
    static_cast<ZQXDBetView*>(cell)->updateView(xocdiaGame_, getRoom(), points);
}

void ZQXocdiaGameScene::showPlayGameBtns() {
    ZQChipTableGameScene::showPlayGameBtns();
    // doubleBtn_ belongs to this table and not to the shared one, so it has to follow the shared
    // buttons here and in hidePlayGameBtns.
    if (doubleBtn_) doubleBtn_->setVisible(true);
}

void ZQXocdiaGameScene::hidePlayGameBtns() {
    ZQChipTableGameScene::hidePlayGameBtns();
    if (doubleBtn_) doubleBtn_->setVisible(false);
}

// --- Repeats ---

void ZQXocdiaGameScene::sendReuse() {
    xocdiaGame_->reuseOldBet(getRoom(), this, [this](ZQJsonResponse* response) { reuseCallback(response); });
}

bool ZQXocdiaGameScene::doubleReusePressed(engine::Touch*, engine::Event*) {
    // The animation starts before the request goes out, and doubleReuseCallback ends it whether
    // the answer is a success or an error.
    doubleBtn_->runLoadingAnimation();
    xocdiaGame_->doubleOldBet(getRoom(), this, [this](ZQJsonResponse* response) { doubleReuseCallback(response); });
    return true;
}

void ZQXocdiaGameScene::doubleReuseCallback(ZQJsonResponse* response) {
    doubleBtn_->endLoadingAnimation();
    // A null response ends the loading without a message, and a success needs nothing more here.
    if (response && !response->isSuccess()) ZQUtils::displayError(response->getError());
}

// --- Banker queue ---

bool ZQXocdiaGameScene::handleOwnerListPressed() {
    // The list view is created only in ownerListCallback, so a failed request shows an error and
    // opens no list.
    ZQGameManager::getInstance()->getOwnerList(getGame(), getRoom(), this,
                                               [this](ZQJsonResponse* response) { ownerListCallback(response); });
    return true;
}

namespace {

// The queue of an answer, each player's shared record brought up to date from his element.
engine::Vector<ZQPlayer*> queueOf(const nlohmann::json& response) {
    engine::Vector<ZQPlayer*> queue;
    for (const nlohmann::json& element : ZQJson::getArray(response, "results")) {
        // An element without an id cannot be matched to a player record and is left out; the rest
        // keep the order of the answer.
        if (!ZQJson::has(element, "id")) continue;
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(ZQJson::getInt(element, "id"));
        player->updateData(element);
        queue.pushBack(player);
    }
    return queue;
}

}  // namespace

void ZQXocdiaGameScene::ownerListCallback(ZQJsonResponse* response) {
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    const nlohmann::json& answer = response->getResponse();
    ZQOwnerListView* list = ZQOwnerListView::create(getRoom() ? getRoom()->getOwner() : nullptr, queueOf(answer),
                                                    ZQJson::getBool(answer, "will_not_be_owner_next_round"));
    if (!list) return;
    // The delegate is set before the list is displayed, so presses on it reach this table from the
    // start.
    list->setDelegate(this);
    list->display();
}

// The answers keep the list they update: the player or a dismissal of every modal view may close
// it first, and a closed list is left as it is.
void ZQXocdiaGameScene::didPressRegister(ZQOwnerListView* listView) {
    // The reference is captured by the callback and keeps the view object alive until the answer
    // has been handled, even after it has left the screen.
    engine::RefPtr<ZQOwnerListView> held(listView);
    ZQGameManager::getInstance()->registerOwner(getGame(), getRoom(), this, [this, held](ZQJsonResponse* response) {
        registerToBeOwnerCallback(response, held.get());
    });
}

void ZQXocdiaGameScene::didPressUnregister(ZQOwnerListView* listView) {
    engine::RefPtr<ZQOwnerListView> held(listView);
    ZQGameManager::getInstance()->unregisterOwner(getGame(), getRoom(), this, [this, held](ZQJsonResponse* response) {
        unregisterToBeOwnerCallback(response, held.get());
    });
}

// Stepping down uses the same request as leaving the queue. No list is involved, so null is passed
// and the answer only ends the loading and reports an error.
bool ZQXocdiaGameScene::retireOwnerPressed(engine::Touch*, engine::Event*) {
    retireBtn_->runLoadingAnimation();
    ZQGameManager::getInstance()->unregisterOwner(getGame(), getRoom(), this, [this](ZQJsonResponse* response) {
        unregisterToBeOwnerCallback(response, nullptr);
    });
    return true;
}

void ZQXocdiaGameScene::registerToBeOwnerCallback(ZQJsonResponse* response, ZQOwnerListView* listView) {
    readOwnerQueue(response, listView);
}

void ZQXocdiaGameScene::unregisterToBeOwnerCallback(ZQJsonResponse* response, ZQOwnerListView* listView) {
    // Runs for both callers, the retire button and the list, so the button stops loading whichever
    // of them sent the request.
    retireBtn_->endLoadingAnimation();
    readOwnerQueue(response, listView);
}

void ZQXocdiaGameScene::readOwnerQueue(ZQJsonResponse* response, ZQOwnerListView* listView) {
    // A list that has been closed has no parent even though the callback still holds it. It is
    // then treated like a null one.
    const bool listOpen = listView && listView->getParent();
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        // After an error the list keeps its old queue, and only its buttons are released for
        // another try.
        if (listOpen) listView->endLoadingAnimationBtns();
        return;
    }
    // An error has been shown by now even with no list open. A success without one stops here, so
    // queueOf does not run and no player record is updated from this answer.
    if (!listOpen) return;
    const nlohmann::json& answer = response->getResponse();
    listView->updateView(getRoom() ? getRoom()->getOwner() : nullptr, queueOf(answer),
                         ZQJson::getBool(answer, "will_not_be_owner_next_round"));
}
