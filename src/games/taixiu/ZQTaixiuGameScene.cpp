/*
 * Draws one Tài Xỉu table and keeps it in step with the model. The nodes are built once during
 * init, nearly all of them as children of the table picture; after that updateView repaints the
 * figures from the model whenever the model, the game manager or the player manager reports a
 * change. The phase string then decides which timer, banner and dice are visible, and flags kept
 * between redraws stop a repeated push from replaying a step. A redraw may also take the layer off
 * its parent when the manager holds no Tài Xỉu room, so code that redraws holds a reference to the
 * layer first.
 */
#include "games/taixiu/ZQTaixiuGameScene.h"

#include "games/taixiu/ZQTXTimerView.h"
#include "games/taixiu/ZQTaixiuDragButton.h"
#include "games/taixiu/ZQTaixiuEventView.h"
#include "games/taixiu/ZQTaixiuFrameAnimation.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuHistoryView.h"
#include "games/taixiu/ZQTaixiuLeaderboardView.h"
#include "games/taixiu/ZQTaixiuPersonalRecordView.h"
#include "games/taixiu/ZQTaixiuViewParts.h"
#include "games/taixiu/ZQTaixiuPlayer.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQXDTimeView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQProgressHUDView.h"
#include "widgets/ZQSwitchView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr const char* kTaixiuCode = "taixiu";
constexpr const char* kMoney = "money";
// The four phase names are compared with the model's getPhase as plain strings. A phase outside
// this set changes nothing in drawPhase, though the outcome strip is still redrawn for it.
constexpr const char* kStartPhase = "start_phase";
constexpr const char* kCalculationPhase = "calculation_phase";
constexpr const char* kRefundPhase = "return_money_phase";
constexpr const char* kResultPhase = "result_phase";
constexpr const char* kSemibold = "fonts/MyriadPro-Semibold.otf";
constexpr const char* kCondensed = "fonts/MyriadPro-Cond.otf";
constexpr int kBackOpacityDim = 200;
// The picture files count from 1, so 39 yields taixiu/1.png up to taixiu/39.png.
constexpr int kShakeFrameCount = 39;
constexpr float kDishLightFrameSeconds = 0.5f;
// Rest height of the strip's icons. addRollStrip places them here and drawOutcomeStrip puts them
// back here before it starts a new bounce, so both must use the same value.
constexpr float kOutcomeY = 15;
constexpr float kOutcomeBounce = 10;
// Time for one half of the bounce; up and down together take 0.5 seconds.
constexpr float kOutcomeBounceSeconds = 0.25f;
// Unscaled size of the table picture. It is multiplied by m() for the screen, while children of
// the picture are placed in these units directly.
const engine::Size kBackSize(653, 391);

// Factor for nodes added straight to the layer. Children of backSprite_ already get the scale from
// their parent, so applying it to them as well would scale them twice.
float m() { return ZQViewUtils::getMinScale(); }



// Starts the label at 0 and fits its size to that text before it is placed. Returns null when the
// label cannot be created, so callers test the result.
ZQMoneyLabel* moneyLabelOf(const engine::Color4B& colour) {
    ZQMoneyLabel* label = ZQMoneyLabel::createWithTTF("0", kCondensed, 24);
    if (!label) return nullptr;
    label->setNeedDollarSign(false);
    label->setTextColor(colour);
    label->setMoney(0);
    label->sizeToFit();
    return label;
}

// Guards the picture name built in drawOutcomeStrip: "tai" becomes "taixiu/tai_roll.png", while
// any other string leaves the icon's picture as it was.
bool isSide(const std::string& roll) { return roll == "tai" || roll == "xiu"; }

}  // namespace

ZQTaixiuGameScene* ZQTaixiuGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQTaixiuGameScene>(game, room);
}

ZQScene* ZQTaixiuGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQTaixiuGameScene>(game, room);
}

ZQTaixiuGameScene::~ZQTaixiuGameScene() {
    engine::log("dealloc room");
    // Another layer may have made itself the delegate in the meantime. Clearing without this test
    // would cut that layer off from the rounds.
    if (taixiuGame_ && taixiuGame_->getDelegate() == this) {
        engine::log("remove delegate");
        taixiuGame_->setDelegate(nullptr);
    }
}

// Builds the table in a fixed order: the frame lists first, then the table picture, then
// everything that hangs on it. Returns false when the base class refuses, when the game is of
// another type, or when the table picture cannot be made.
bool ZQTaixiuGameScene::init(ZQGame* game, ZQRoom* room) {
    if (!ZQGameScene::init(game, room)) return false;
    // The cast gives null both for a null game and for a game of another class, so one test covers
    // both.
    taixiuGame_ = dynamic_cast<ZQTaixiuGame*>(game);
    if (!taixiuGame_) return false;
    taixiuGame_->setDelegate(this);
    // Both frame lists must be filled before addDish, which takes front() of each; front() on an
    // empty vector is undefined.
    for (int frame = 1; frame <= kShakeFrameCount; ++frame) shakeFrames_.push_back("taixiu/" + std::to_string(frame) + ".png");
    dishLightFrames_ = {"taixiu/dish_light_1.png", "taixiu/dish_light_2.png"};

    addDimBackground();
    addSeatView();
    addBackSprite();
    // The builders below add their nodes to backSprite_ without testing it, so init has to stop
    // here when it is null.
    if (!backSprite_) return false;
    createBetViewPhase1();
    createBetViewPhase2();
    setBetViewPhaseStatus();
    addDish();
    addRollStrip();
    addSides();
    addBalance();
    addOwnBetLabels();
    addRefundBanner();
    addMenuButtons();
    return true;
}

// --- Construction ---

void ZQTaixiuGameScene::addDimBackground() {
    YWSprite* dim = ZQWidgetPictures::namedSpriteOf(ZQWidgetPictures::kDimBackground, getContentSize());
    if (!dim) return;
    dim->setOpacity(kBackOpacityDim);
    addChild(dim);
}

void ZQTaixiuGameScene::addSeatView() {
    seatView_ = ZQPlayerView::createWithScale(ZQPlayerViewSideBottom, engine::Size(101 * m(), 134 * m()), taixiuGame_, 0.8f);
    if (!seatView_) return;
    seatView_->setName("taixiuSeat");
    // updateView repeats this call after each setData, so the seat's components stay hidden
    // through later redraws too.
    seatView_->hideComponents();
    if (seatView_->readyBetView) seatView_->readyBetView->forceInvisibleReadyBet();
    ZQUtils::setHCenter(this, seatView_);
    ZQUtils::setY(seatView_, 0);
    addChild(seatView_);
}

// The table picture carries most of the layout; its children stand in its own pixels.
void ZQTaixiuGameScene::addBackSprite() {
    backSprite_ = ZQTaixiuViewParts::scaledSprite("taixiu/tai_xiu_back.png", kBackSize * m());
    if (!backSprite_) return;
    // x is half of the width left over and y is the height left under the picture. On a layer of
    // 1000 by 600 with m() at 1 that gives 173.5 and 209.
    backSprite_->setPosition((getContentSize().width - kBackSize.width * m()) / 2,
                             getContentSize().height - kBackSize.height * m());
    addChild(backSprite_);
}

void ZQTaixiuGameScene::addDish() {
    dishBorderSprite_ = ZQTaixiuViewParts::sprite("taixiu/dish_border.png");
    taiTextSprite_ = ZQTaixiuViewParts::sprite("taixiu/tai_text.png");
    xiuTextSprite_ = ZQTaixiuViewParts::sprite("taixiu/xiu_text.png");
    dishLightSprite_ = ZQTaixiuViewParts::sprite(dishLightFrames_.front());
    dishSprite_ = ZQTaixiuViewParts::sprite("taixiu/dia.png");
    if (!dishBorderSprite_ || !taiTextSprite_ || !xiuTextSprite_ || !dishLightSprite_ || !dishSprite_) return;
    dishBorderSprite_->setPosition(247, 80);
    taiTextSprite_->setPosition(90, 230);
    xiuTextSprite_->setPosition(474, 230);
    dishLightSprite_->setPosition(248, 80);
    dishSprite_->setPosition(282, 120);
    for (engine::Node* node : {static_cast<engine::Node*>(dishBorderSprite_), static_cast<engine::Node*>(taiTextSprite_),
                               static_cast<engine::Node*>(xiuTextSprite_), static_cast<engine::Node*>(dishLightSprite_)}) {
        backSprite_->addChild(node);
    }
    if (auto* light = ZQTaixiuFrameAnimation::create(dishLightFrames_, kDishLightFrameSeconds)) {
        // The light starts with the table and runs in every phase; drawPhase never stops it.
        dishLightSprite_->runAction(engine::RepeatForever::create(light));
    }

    // The assignment inside the condition leaves peekSwitch_ null when creation fails. The switch
    // starts in the off state, is a child of the light picture and reports to this layer.
    if ((peekSwitch_ = ZQSwitchView::create(engine::Size(81, 31)))) {
        peekSwitch_->setName("peekSwitch");
        peekSwitch_->setImageSelected("taixiu/nan_selected_button.png", "taixiu/nan_button.png");
        peekSwitch_->setDelegate(this);
        peekSwitch_->setState(false);
        peekSwitch_->setPosition(38, 0);
        dishLightSprite_->addChild(peekSwitch_);
    }
    backSprite_->addChild(dishSprite_);

    if ((phaseTimerView_ = ZQXDTimeView::create())) {
        // 60 is only the opening figure; updateView replaces it with the model's seconds on the
        // first redraw.
        phaseTimerView_->initTimerLbl(60);
        // The badge is sized for the screen; on the table picture it must not grow with the table.
        phaseTimerView_->setScale(1 / m());
        ZQTaixiuViewParts::placeAt(phaseTimerView_, engine::Vec2(0.5f, 0.5f), engine::Vec2(44, 44));
        dishSprite_->addChild(phaseTimerView_);
    }
    // Shares the plate's centre with the phase timer, so it starts hidden. The dice are its
    // children and therefore stay out of sight until it is shown.
    if ((shakeSprite_ = ZQTaixiuViewParts::sprite(shakeFrames_.front()))) {
        ZQTaixiuViewParts::placeAt(shakeSprite_, engine::Vec2(0.5f, 0.5f), engine::Vec2(44, 44));
        shakeSprite_->setVisible(false);
        dishSprite_->addChild(shakeSprite_);
        addDiceOnPlate();
    }
    // This timer hangs on the border instead of the plate and is hidden until the result phase,
    // when drawPhase shows it in place of the phase timer.
    if ((resultTimerView_ = ZQTXTimerView::create())) {
        resultTimerView_->setPosition(94, 128);
        resultTimerView_->setVisible(false);
        dishBorderSprite_->addChild(resultTimerView_);
    }
}

// Needs shakeSprite_, since the dice become its children. Each row holds the address of a member,
// which lets one loop create, place and store all three dice; a die whose picture fails is skipped
// without stopping the others.
void ZQTaixiuGameScene::addDiceOnPlate() {
    struct Die {
        YWSprite** sprite;
        engine::Vec2 anchor;
        float rotation;
        engine::Vec2 at;
    };
    for (const Die& die : {Die{&diceSprite1_, {0.5f, 1}, 0, {65, 98}}, Die{&diceSprite2_, {0, 0}, 45, {20, 49}},
                           Die{&diceSprite3_, {1, 0}, -80, {105, 64}}}) {
        // All three dice start on face 1. getDiceSprite later hands them out by index 0 to 2.
        YWSprite* sprite = ZQTaixiuViewParts::sprite(ZQTaixiuViewParts::diceFile(1));
        if (!sprite) continue;
        ZQTaixiuViewParts::placeAt(sprite, die.anchor, die.at);
        sprite->setRotation(die.rotation);
        shakeSprite_->addChild(sprite);
        *die.sprite = sprite;
    }
}

void ZQTaixiuGameScene::addRollStrip() {
    rollStripSprite_ = ZQTaixiuViewParts::sprite("taixiu/list_roll_back.png");
    if (!rollStripSprite_) return;
    ZQTaixiuViewParts::placeAt(rollStripSprite_, engine::Vec2(0.5f, 1), engine::Vec2(326, 70));
    backSprite_->addChild(rollStripSprite_);
    // Slots are 37 pixels apart starting at 11, so with twelve icons slot 0 stands at x 11 and
    // slot 11 at 418. An icon that cannot be made leaves its slot empty and does not shift the
    // rest.
    for (int i = 0; i < kOutcomeIcons; ++i) {
        YWSprite* icon = ZQTaixiuViewParts::sprite("taixiu/tai_roll.png");
        if (!icon) continue;
        // The tag is the slot number, by which drawOutcomeStrip finds the icon again.
        icon->setTag(i);
        ZQTaixiuViewParts::placeAt(icon, engine::Vec2(0, 0.5f), engine::Vec2(37.f * i + 11, kOutcomeY));
        icon->setVisible(false);
        rollStripSprite_->addChild(icon);
    }
}

void ZQTaixiuGameScene::addSides() {
    const engine::Color4B white(255, 255, 255, 255);
    taiCountLbl_ = ZQTaixiuViewParts::label("(0)", kSemibold, 30, white);
    taiTotalLbl_ = moneyLabelOf(white);
    xiuCountLbl_ = ZQTaixiuViewParts::label("(0)", kSemibold, 30, white);
    xiuTotalLbl_ = moneyLabelOf(white);
    if (!taiCountLbl_ || !taiTotalLbl_ || !xiuCountLbl_ || !xiuTotalLbl_) return;
    taiCountLbl_->setName("taiCount");
    taiTotalLbl_->setName("taiTotal");
    xiuCountLbl_->setName("xiuCount");
    xiuTotalLbl_->setName("xiuTotal");
    // Count and total meet at y 195: the count stands on that line and the total hangs from it.
    // The Tài count is anchored on its left and grows to the right, the Xỉu count on its right and
    // grows to the left, while each total stays centred as its digits change.
    ZQTaixiuViewParts::placeAt(taiCountLbl_, engine::Vec2(0, 0), engine::Vec2(110, 195));
    ZQTaixiuViewParts::placeAt(taiTotalLbl_, engine::Vec2(0.5f, 1), engine::Vec2(130, 195));
    ZQTaixiuViewParts::placeAt(xiuCountLbl_, engine::Vec2(1, 0), engine::Vec2(493, 195));
    ZQTaixiuViewParts::placeAt(xiuTotalLbl_, engine::Vec2(0.5f, 1), engine::Vec2(513, 195));
    backSprite_->addChild(taiCountLbl_);
    backSprite_->addChild(taiTotalLbl_);
    taiAmountBtn_ = addAmountButton("input_tai", engine::Vec2(130, 140));
    backSprite_->addChild(xiuCountLbl_);
    backSprite_->addChild(xiuTotalLbl_);
    xiuAmountBtn_ = addAmountButton("input_xiu", engine::Vec2(523, 140));
    if (taiAmountBtn_) taiAmountBtn_->setName("taiAmountBtn");
    if (xiuAmountBtn_) xiuAmountBtn_->setName("xiuAmountBtn");
}

// side is the string handed to menuInputMoneyBoxCallback on a tap, which is how one handler tells
// the two buttons apart. Requires backSprite_; returns null when the button cannot be created.
ZQBtn* ZQTaixiuGameScene::addAmountButton(const std::string& side, const engine::Vec2& centre) {
    ZQBtn* button = ZQBtn::create(engine::Size(200, 43), ZQTaixiuBetComposer::kResetText, "taixiu/gem_back.png");
    if (!button) return nullptr;
    button->getLabel()->setTextColor(engine::Color4B(0, 0, 0, 255));
    showAmountText(button, ZQTaixiuBetComposer::kResetText);
    button->setBtnType(ZQBtnTypeShrink);
    ZQTaixiuViewParts::placeAt(button, engine::Vec2(0.5f, 0.5f), centre);
    backSprite_->addChild(button);
    // side is captured by value because the tap handler outlives this call and the caller's
    // string.
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                           [this, side](engine::Touch*, engine::Event*) { return menuInputMoneyBoxCallback(side); });
    return button;
}

void ZQTaixiuGameScene::addBalance() {
    YWSprite* box = ZQTaixiuViewParts::sprite("taixiu/gem_back.png");
    if (!box) return;
    box->setPosition(226, 255);
    backSprite_->addChild(box);
    if (YWSprite* icon = ZQTaixiuViewParts::sprite("icon/money_icon.png")) {
        icon->setScale(0.5f);
        ZQTaixiuViewParts::placeAt(icon, engine::Vec2(0, 0.5f), engine::Vec2(10, 21));
        box->addChild(icon);
    }
    if ((balanceLbl_ = moneyLabelOf(engine::Color4B(0, 0, 0, 255)))) {
        balanceLbl_->setName("taixiuBalance");
        // Anchored at its centre, so the amount stays in the middle of the box however many digits
        // it has.
        ZQTaixiuViewParts::placeAt(balanceLbl_, engine::Vec2(0.5f, 0.5f), engine::Vec2(100, 21));
        box->addChild(balanceLbl_);
    }
}

// Builds a caption and an amount for each side from one table; the row's pointer says which member
// receives the amount label. The text is empty until updateView fills in the model's own stakes.
void ZQTaixiuGameScene::addOwnBetLabels() {
    const engine::Color4B white(255, 255, 255, 255);
    const engine::Color4B yellow(255, 255, 0, 255);
    struct Line {
        float captionX;
        float amountX;
        YWLabel** amount;
        const char* name;
    };
    for (const Line& line : {Line{30, 110, &taiOwnBetLbl_, "taiOwnBet"}, Line{423, 503, &xiuOwnBetLbl_, "xiuOwnBet"}}) {
        YWLabel* caption = ZQTaixiuViewParts::label("Đã cược:", kSemibold, 20, white);
        YWLabel* amount = ZQTaixiuViewParts::label("", kSemibold, 20, yellow);
        // Caption and amount go in as a pair: if either cannot be made, neither is added for that
        // side.
        if (!caption || !amount) continue;
        ZQTaixiuViewParts::placeAt(caption, engine::Vec2(0, 1), engine::Vec2(line.captionX, 85));
        // A wider face than the table's own keeps the amount clear of its caption.
        const float amountX = std::max(line.amountX, line.captionX + caption->getContentSize().width + 6);
        // For a caption at 30 that is 90 wide, the amount moves from 110 to 30 + 90 + 6 = 126. For
        // one 60 wide the sum is 96, so the amount keeps its place at 110.
        ZQTaixiuViewParts::placeAt(amount, engine::Vec2(0, 1), engine::Vec2(amountX, 85));
        amount->setName(line.name);
        backSprite_->addChild(caption);
        backSprite_->addChild(amount);
        *line.amount = amount;
    }
}

// The banner is a child of the layer and not of the table picture, so its font, size and offset
// are each multiplied by m(). It stays hidden until the refund phase.
void ZQTaixiuGameScene::addRefundBanner() {
    refundBannerLbl_ = YWLabel::createWithTTF("TRẢ TIỀN CÂN KÈO", kSemibold, 28 * m());
    if (!refundBannerLbl_) return;
    refundBannerLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    refundBannerLbl_->setBackgroundImage("icon/xd_phase_bg.png");
    refundBannerLbl_->setContentSize(engine::Size(300 * m(), 70 * m()));
    refundBannerLbl_->setCenterAlignment();
    refundBannerLbl_->setVisible(false);
    ZQUtils::setHCenter(this, refundBannerLbl_);
    // On a layer 600 high with m() at 1 this is 300 - 195.5 - 50 = 54.5.
    ZQUtils::setY(refundBannerLbl_, getContentSize().height / 2 - kBackSize.height * m() / 2 - 50 * m());
    addChild(refundBannerLbl_);
}

ZQBtn* ZQTaixiuGameScene::addMenuButton(const std::string& name, const std::string& file, const engine::Vec2& at,
                                        bool stretched, const std::function<bool()>& handler) {
    // stretched chooses which of the two factories makes the button; both ask for the same 60 by
    // 60 size and an empty caption.
    ZQBtn* button = stretched ? ZQBtn::createWithSprite(engine::Size(60, 60), "", file)
                              : ZQBtn::create(engine::Size(60, 60), "", file);
    if (!button) return nullptr;
    button->setName(name);
    if (button->getBackground()) button->getBackground()->setName(file);
    button->setBtnType(ZQBtnTypeShrinkMore);
    button->setPosition(at);
    backSprite_->addChild(button);
    // The handler is copied into the tap closure, because the reference passed in ends with this
    // call.
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(), [handler](engine::Touch*, engine::Event*) { return handler(); });
    return button;
}

void ZQTaixiuGameScene::addMenuButtons() {
    // Positions are in the table picture's pixels; a negative x puts a button beyond the picture's
    // left edge.
    historyBtn_ = addMenuButton("taixiuRecord", "taixiu/history_icon.png", {30, 291}, false, [this] { return menuHistoryButtonCallback(); });
    leaderboardBtn_ =
        addMenuButton("taixiuLeaderboard", "taixiu/leaderboard_icon.png", {-30, 191}, false, [this] { return menuLeaderboardButtonCallback(); });
    chartBtn_ = addMenuButton("taixiuHistory", "taixiu/chart_icon.png", {-30, 91}, false, [this] { return menuChartButtonCallback(); });
    taixiuChatBtn_ = addMenuButton("taixiuChat", "taixiu/chat_icon.png", {20, 11}, false, [this] { return chatPressed(nullptr, nullptr); });
    // Nothing shows the chat button: the layer's chat stays closed.
    if (taixiuChatBtn_) taixiuChatBtn_->setVisible(false);
    eventBtn_ = addMenuButton("taixiuEvents", "icon/graph_btn.png", {593, 51}, true, [this] { return menuEventButtonCallback(); });
    closeBtn_ = addMenuButton("taixiuClose", "icon/modal_close_btn.png", {563, 291}, true, [this] { return menuCloseGameButtonCallback(); });
}

// --- Life cycle ---

void ZQTaixiuGameScene::onEnter() {
    // The observers are registered before updateView because that call can remove the layer at
    // once when no Tài Xỉu room is held. onExit then finds them in place to forget.
    ZQGameScene::onEnter();
    // The layer on screen follows the rounds, whichever layer did before it.
    if (taixiuGame_) taixiuGame_->setDelegate(this);
    ZQGameManager::getInstance()->addObserver(this);
    ZQPlayerManager::getInstance()->addObserver(this);
    ZQTaixiuDragButton::hideIfMade();
    updateView();
}

// Undoes the observer registration of onEnter. The model's delegate is left alone here: it changes
// when another layer enters, or is cleared by the destructor.
void ZQTaixiuGameScene::onExit() {
    ZQGameScene::onExit();
    ZQGameManager::forgetObserver(this);
    ZQPlayerManager::forgetObserver(this);
    ZQTaixiuDragButton::hideIfMade();
}

// Observer and delegate calls may remove the layer; it stays alive until the call returns.
void ZQTaixiuGameScene::leaveParent() {
    engine::RefPtr<ZQTaixiuGameScene> keep(this);
    removeFromParent();
}

// --- Model, managers ---

void ZQTaixiuGameScene::gameDidStart(ZQTaixiuGame*) { updateView(); }

// Start and change are drawn alike, since the phase already applied to the model decides what is
// shown.
void ZQTaixiuGameScene::gameDidChange(ZQTaixiuGame*) { updateView(); }

// Nothing is redrawn at the finish, so the round's figures stay on screen after the model clears
// its data, until the next update.
void ZQTaixiuGameScene::gameDidFinish(ZQTaixiuGame*) {}

// Takes over the room only when its code is Tài Xỉu's, and accepts a null room. During the result
// phase it stores the room without a redraw, so a room change does not disturb the result on show.
void ZQTaixiuGameScene::gameManagerRoomStateChange(ZQGame*, ZQRoom* room) {
    engine::RefPtr<ZQTaixiuGameScene> keep(this);
    if (room && room->getGameCode().asString() == kTaixiuCode) setTaixiuRoom(room);
    if (!taixiuGame_ || taixiuGame_->getPhase() != kResultPhase) updateView();
}

// Handles the room as gameManagerRoomStateChange does, but redraws in the result phase as well.
void ZQTaixiuGameScene::gameManagerDidMarkReady(ZQGame*, ZQRoom* room, bool) {
    engine::RefPtr<ZQTaixiuGameScene> keep(this);
    if (room && room->getGameCode().asString() == kTaixiuCode) setTaixiuRoom(room);
    updateView();
}

void ZQTaixiuGameScene::gameManagerDidLeaveRoom(ZQGame*, ZQRoom*) { leaveParent(); }

void ZQTaixiuGameScene::gameManagerDidUpdateBet(ZQGame*, ZQRoom*) {}

// Animates a money change over the seat only in the start phase and only for the player seated
// there. Changes in other phases reach the screen through the balance label alone.
void ZQTaixiuGameScene::gameManagerRoomMoneyDidChange(ZQGame*, ZQRoom*, int32_t playerId, int64_t change,
                                                      std::string reason, nlohmann::json) {
    if (!taixiuGame_ || taixiuGame_->getPhase() != kStartPhase || !seatView_) return;
    ZQPlayer* seated = seatView_->getPlayer();
    // Money returned from the table under this reason gets no animation, even when it belongs to
    // the seated player.
    if (!seated || reason == "get_money_on_table_back" || seated->getIdObject() != playerId) return;
    seatView_->runChangeMoneyAnimation(change, reason, this);
}

void ZQTaixiuGameScene::playerManagerPlayerDidChange(ZQPlayer* player) {
    engine::RefPtr<ZQTaixiuGameScene> keep(this);
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // Players are compared by id, so a different object for the same player still matches. The
    // seat is refreshed only for the signed-in player, whereas the table is redrawn for whichever
    // player changed.
    if (player && me && player->getIdObject() == me->getIdObject() && seatView_ && seatView_->getPlayer() &&
        seatView_->getPlayer()->getIdObject() == me->getIdObject()) {
        seatView_->updateView();
    }
    updateView();
}

// --- Drawing ---

int64_t ZQTaixiuGameScene::ownMoney() const {
    // With nobody signed in the balance is shown as 0.
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me ? me->getMoney(kMoney) : 0;
}

// Repaints the whole table from the model and can be called at any time, as often as needed. The
// figures come first, then the room check, and the phase drawing last.
void ZQTaixiuGameScene::updateView() {
    if (!taixiuGame_ || !backSprite_) return;
    // leaveParent may drop the last outside reference to the layer; this one keeps the members
    // valid until the function returns.
    engine::RefPtr<ZQTaixiuGameScene> keep(this);
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // A copy, so that the phase and the strip are drawn for one and the same phase even if the
    // model moves on during the redraw.
    const std::string phase = taixiuGame_->getPhase();
    if (phaseTimerView_) phaseTimerView_->updateTimer(static_cast<float>(taixiuGame_->getSecondsToDisplay()));
    if (balanceLbl_) {
        // In the calculation phase with peek mode off the balance is set outright. With peek mode
        // on, or in any other phase, it runs to the new amount.
        if (phase == kCalculationPhase && !peekMode_) {
            balanceLbl_->setMoneyAndFixPosition(ownMoney());
        } else {
            balanceLbl_->runAnimation(ownMoney());
        }
    }
    if (seatView_) {
        // setData must come before hideComponents, which hides again what the new data may have
        // brought up.
        seatView_->setData(me, taixiuGame_, getTaixiuRoom(), false, 0);
        seatView_->hideComponents();
    }
    if (taiTotalLbl_) taiTotalLbl_->runAnimation(taixiuGame_->getTotalBetTai());
    if (xiuTotalLbl_) xiuTotalLbl_->runAnimation(taixiuGame_->getTotalBetXiu());
    if (taiOwnBetLbl_) taiOwnBetLbl_->setString(ZQUtils::formatWithComma(taixiuGame_->getOwnBetTai()));
    if (xiuOwnBetLbl_) xiuOwnBetLbl_->setString(ZQUtils::formatWithComma(taixiuGame_->getOwnBetXiu()));
    // The new text can be wider or narrower than the old one, so each label is fitted again after
    // its string is set.
    for (YWLabel* label : {taiOwnBetLbl_, xiuOwnBetLbl_}) {
        if (label) label->sizeToFit();
    }
    if (taiCountLbl_) taiCountLbl_->setString("(" + std::to_string(taixiuGame_->getBetCountTai()) + ")");
    if (xiuCountLbl_) xiuCountLbl_->setString("(" + std::to_string(taixiuGame_->getBetCountXiu()) + ")");
    for (YWLabel* label : {taiCountLbl_, xiuCountLbl_}) {
        if (label) label->sizeToFit();
    }
    // Without a Tài Xỉu room there is no round to follow: the layer goes, and the return keeps the
    // phase drawing from starting on a removed layer.
    if (!ZQGameManager::getInstance()->getTaixiuRoom()) {
        leaveParent();
        return;
    }
    drawPhase(phase);
    drawOutcomeStrip(phase);
}

// Each branch must bear being repeated, because several redraws can arrive within one phase. The
// refund, calculation and start phases all clear resultShown_ and diceShown_, so whichever of them
// comes before the result leaves the flags ready for it.
void ZQTaixiuGameScene::drawPhase(const std::string& phase) {
    if (phase == kRefundPhase) {
        if (refundBannerLbl_) {
            refundBannerLbl_->setVisible(true);
            refundBannerLbl_->stopAllActions();
        }
        resultShown_ = false;
        diceShown_ = false;
    }
    if (phase == kCalculationPhase) {
        // The three members have different types; the casts give the list the single element type
        // that the loop needs.
        for (engine::Node* node : {static_cast<engine::Node*>(phaseTimerView_), static_cast<engine::Node*>(resultTimerView_),
                                   static_cast<engine::Node*>(refundBannerLbl_)}) {
            if (node) node->setVisible(false);
        }
        updateDiceAnim(true);
        resultShown_ = false;
        diceShown_ = false;
    }
    if (phase == kStartPhase) {
        resultShown_ = false;
        if (seatView_) seatView_->cleanupViewAfterGame();
        diceShown_ = false;
        updateDiceAnim(false);
        if (phaseTimerView_) phaseTimerView_->setVisible(true);
        if (resultTimerView_) resultTimerView_->setVisible(false);
        if (refundBannerLbl_) refundBannerLbl_->setVisible(false);
        for (YWSprite* title : {taiTextSprite_, xiuTextSprite_}) {
            if (!title) continue;
            // The actions are stopped before the opacity is restored, otherwise a running fade
            // could overwrite the 255 on its next step.
            title->stopAllActions();
            title->setOpacity(255);
        }
    }
    if (phase == kResultPhase) {
        if (phaseTimerView_) phaseTimerView_->setVisible(false);
        if (refundBannerLbl_) refundBannerLbl_->setVisible(false);
        if (resultTimerView_) {
            resultTimerView_->setVisible(true);
            // Both timers take the same countdown from the model; this one is updated only while
            // it is on show.
            resultTimerView_->updateTimer(static_cast<float>(taixiuGame_->getSecondsToDisplay()));
        }
        // Later redraws in the same phase skip the dice once diceShown_ is set.
        if (!diceShown_) updateDiceResult();
        showOwnResult();
    }
}

// The strip shows the newest twelve outcomes, the newest bouncing; while the dice are being judged
// the newest roll waits for the result.
void ZQTaixiuGameScene::drawOutcomeStrip(const std::string& phase) {
    // The strip is redrawn only when the phase changes, so redraws within a phase do not restart
    // the bounce. A roll that arrives in the middle of a phase therefore appears at the next phase
    // change.
    if (phase == lastPhase_ || !rollStripSprite_) return;
    const std::vector<std::string>& rolls = taixiuGame_->getLastRolls();
    size_t n = rolls.size();
    // The test for n > 0 matters because n is unsigned: taking 1 from 0 would wrap to a huge count
    // and the loop would read past the list.
    if (phase == kCalculationPhase && n > 0) --n;
    const size_t shown = std::min<size_t>(n, kOutcomeIcons);
    for (int k = 0; k < kOutcomeIcons; ++k) {
        engine::Node* icon = rollStripSprite_->getChildByTag(k);
        if (!icon) continue;
        // A bounce cut off halfway leaves the icon above its rest height. MoveBy is relative, so
        // without the reset below each new bounce would start from there and the icon would drift.
        icon->stopAllActions();
        icon->setPositionY(kOutcomeY);
        // Slots fill from the left: with 5 rolls, slots 0 to 4 are shown and the rest are hidden.
        if (static_cast<size_t>(k) >= shown) {
            icon->setVisible(false);
            continue;
        }
        // With 15 rolls in the calculation phase n is 14 and shown is 12, so slot 0 takes roll 2
        // and slot 11 takes roll 13, while roll 14 is held back.
        const size_t roll = n - shown + static_cast<size_t>(k);
        icon->setVisible(true);
        if (isSide(rolls[roll])) ZQWidgetPictures::setNamedPicture(static_cast<YWSprite*>(icon), "taixiu/" + rolls[roll] + "_roll.png");
        // True only for the last roll shown, which in the calculation phase is the one before the
        // newest.
        if (roll + 1 == n) {
            icon->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::MoveBy::create(kOutcomeBounceSeconds, engine::Vec2(0, kOutcomeBounce)),
                                         engine::MoveBy::create(kOutcomeBounceSeconds, engine::Vec2(0, -kOutcomeBounce)))));
        }
    }
    // Recorded only after the icons are drawn; when there is no strip the early return leaves it
    // unchanged.
    lastPhase_ = phase;
}

// Returns null for an index outside 0 to 2, so callers must test the result.
YWSprite* ZQTaixiuGameScene::getDiceSprite(int index) const {
    switch (index) {
        case 0: return diceSprite1_;
        case 1: return diceSprite2_;
        case 2: return diceSprite3_;
        default: return nullptr;
    }
}

// --- Menu ---

bool ZQTaixiuGameScene::menuHistoryButtonCallback() {
    if (ZQTaixiuPersonalRecordView* record = ZQTaixiuPersonalRecordView::create(taixiuGame_)) record->display();
    return true;
}

bool ZQTaixiuGameScene::menuLeaderboardButtonCallback() {
    ZQTaixiuLeaderboardView::displayView(this, getContentSize(), taixiuGame_);
    return true;
}

bool ZQTaixiuGameScene::menuChartButtonCallback() {
    // The progress view goes up before the request is sent, so that even a reply that comes at
    // once finds it there to hide.
    ZQProgressHUDView::show();
    taixiuGame_->getHistory(this, [this](ZQJsonResponse* response) { getHistoryCallback(response); });
    return true;
}

void ZQTaixiuGameScene::getHistoryCallback(ZQJsonResponse* response) {
    // Hidden before the outcome is looked at, so neither a failure nor a success leaves the
    // progress view up.
    ZQProgressHUDView::hide();
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    // The reply's content is used only after the success test; the model goes along with it to the
    // history view.
    if (ZQTaixiuHistoryView* history = ZQTaixiuHistoryView::create(taixiuGame_, response->getResponse())) history->display();
}

bool ZQTaixiuGameScene::menuEventButtonCallback() {
    if (ZQTaixiuEventView* events = ZQTaixiuEventView::create()) events->display();
    return true;
}

// Closing takes only the layer away. The room is not left here, so the model goes on following the
// rounds while the player holds it.
bool ZQTaixiuGameScene::menuCloseGameButtonCallback() {
    leaveParent();
    return true;
}
