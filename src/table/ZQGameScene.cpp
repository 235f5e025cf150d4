/*
 * Builds the frame that tables share and answers its taps. The code of the game decides in init
 * which of two room members is filled, and the frame is then built in a fixed order, since later
 * parts are placed against earlier ones. Menu options come back through didPressOption; "leave"
 * ends in backPressed, which sends a request to the game manager, and leaveAnswered shows the
 * result. The game, the rooms, the menu and the chat panels are retained here, while the other
 * view pointers refer to children.
 */
#include "table/ZQGameScene.h"

#include "table/ZQGamePopoverView.h"
#include "table/ZQTableLinks.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQBetEntry.h"
#include "model/ZQFeature.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "screen/ZQScene.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQPartialView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

#include <cstdio>

using engine::Size;

namespace {

constexpr const char* kRegularFont = "fonts/MyriadPro-Regular.otf";

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float minScale(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// Takes the new value before letting go of the old one, so a new object that was kept alive by the
// old one survives the exchange. Setting the same pointer again changes no count.
template <typename T>
void retainingSet(T*& member, T* value) {
    if (member == value) return;
    if (value) value->retain();
    if (member) member->release();
    member = value;
}

// The pointer comes in by reference and is null afterwards, so a second call does nothing.
template <typename T>
void releaseAndClear(T*& member) {
    if (member) member->release();
    member = nullptr;
}

// The menu and the chat panels are kept between openings and leave the screen without cleanup, so
// an animation running in one when it closed (a button's press) is only paused; the action manager
// would hold that node for good after the table lets the panel go.
template <typename T>
void releaseKeptPanel(T*& panel) {
    // Has to come before the release, which may free the panel.
    if (panel) panel->cleanup();
    releaseAndClear(panel);
}

}  // namespace

ZQGameScene* ZQGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQGameScene>(game, room);
}

ZQScene* ZQGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQGameScene>(game, room);
}

// Accepts the table itself or a scene that has one as its main layer. An overlay table gives null
// as long as room_ is unset, because init stores its room in taixiuRoom_.
ZQRoom* ZQGameScene::roomShownBy(engine::Node* node) {
    auto* table = dynamic_cast<ZQGameScene*>(node);
    if (!table) {
        auto* scene = dynamic_cast<ZQScene*>(node);
        table = scene ? dynamic_cast<ZQGameScene*>(scene->getMainLayer()) : nullptr;
    }
    return table ? table->getRoom() : nullptr;
}

ZQRoom* ZQGameScene::taixiuRoomShownBy(engine::Node* node) {
    auto* layer = dynamic_cast<ZQGameScene*>(node);
    return layer ? layer->getTaixiuRoom() : nullptr;
}

ZQScene* ZQGameScene::sceneWithLayer(ZQGameScene* layer) {
    return ZQScene::createWithMainLayer(layer);
}

// Gives back just what this table retained; views held by addChild alone are not released here.
ZQGameScene::~ZQGameScene() {
    releaseKeptPanel(popover_);
    releaseKeptPanel(chatPanel_);
    releaseKeptPanel(taixiuChatPanel_);
    releaseAndClear(room_);
    releaseAndClear(taixiuRoom_);
    releaseAndClear(game_);
}

void ZQGameScene::setGame(ZQGame* game) { retainingSet(game_, game); }
void ZQGameScene::setRoom(ZQRoom* room) { retainingSet(room_, room); }
void ZQGameScene::setTaixiuRoom(ZQRoom* room) { retainingSet(taixiuRoom_, room); }

// Rooms are compared by pointer, so another object for the same table does not count as a match.
// While room_ is null, as init leaves it for the overlay game, no join gets through.
void ZQGameScene::gameManagerDidJoinRoom(ZQGame* game, ZQRoom* room) {
    if (room && room == room_) gameManagerRoomStateChange(game, room);
}

bool ZQGameScene::isOverlayRoom(const ZQRoom* room) {
    return room && ZQGameRegistry::shared().isOverlay(room->getGameCode().asString());
}

// Asks the game and not the room, so the answer is reliable only once game_ has been set.
bool ZQGameScene::isTaixiu() const {
    return game_ && ZQGameRegistry::shared().isOverlay(game_->getGameCode().asString());
}

bool ZQGameScene::init(ZQGame* game, ZQRoom* room) {
    if (!ZQLayer::init()) return false;
    // Fills one of the two room members and leaves the other null. A null game is treated as an
    // ordinary table.
    if (game && ZQGameRegistry::shared().isOverlay(game->getGameCode().asString())) {
        setTaixiuRoom(room);
    } else {
        setRoom(room);
    }
    // Must come before the views are built: isTaixiu, betText and the rule line read game_.
    setGame(game);
    setupGameSceneView();
    return true;
}

// The settings button comes before the rule line, which is placed to its right, and hiding comes
// last because it can reach just the views that already exist.
void ZQGameScene::setupGameSceneView() {
    buildBackground();
    buildSettings();
    buildRuleLine();
    buildChatButton();
    if (isTaixiu()) hideFrameForTaixiu();
}

void ZQGameScene::buildBackground() {
    Size visible = engine::Director::getInstance()->getVisibleSize();
    frameContainer_ = YWNode::create();
    frameContainer_->setContentSize(visible);
    addChild(frameContainer_);

    YWSprite* background = ZQWidgetPictures::spriteOf("icon/game_bg.png", visible);
    if (background) {
        // Hidden here because the picture has no member, so hideFrameForTaixiu could not reach it
        // later.
        background->setVisible(!isTaixiu());
        frameContainer_->addChild(background);
    }

    tableSprite_ = YWSprite::createWithUrl("icon/game/table.png");
    if (tableSprite_) {
        // The size is set first, as the offset below is worked out from the sprite's width.
        ZQUtils::setSize(tableSprite_, minScale(935), minScale(517));
        ZQUtils::setHCenter(frameContainer_, tableSprite_);
        ZQUtils::setPositionFromCenter(frameContainer_, tableSprite_,
                                       engine::Vec2(-ZQUtils::getWidth(tableSprite_) / 2, -minScale(232)));
        frameContainer_->addChild(tableSprite_);
    }
}

void ZQGameScene::buildSettings() {
    settingsBtn_ = ZQBtn::createWithSprite(Size(x(60), x(60)), "", "icon/big_settings_btn.png");
    // Without the button there is no menu either; popover_ stays null, and its users test for
    // that.
    if (!settingsBtn_) return;
    settingsBtn_->setBtnType(ZQBtnTypeShrink);
    settingsBtn_->setName("settings");
    ZQUtils::setX(settingsBtn_, x(20));
    ZQUtils::setPaddingTop(this, settingsBtn_, x(15));
    addChild(settingsBtn_);
    ZQUtils::addTapForNode(settingsBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return settingsPressed(touch, event); });

    popover_ = ZQGamePopoverView::create(settingsBtn_, game_);
    if (popover_) {
        // The menu has no parent until settingsPressed adds it, so the table needs a reference of
        // its own to keep it.
        popover_->retain();
        popover_->setDelegate(this);
    }
}

// The bet shown after the money icon. A game with the "raise_bet" property shows the minimum and
// maximum of the entry that matches the room's requirement, joined by a slash; other games show
// the requirement itself. Overlay games and a missing room give an empty text.
std::string ZQGameScene::betText() const {
    if (isTaixiu() || !room_) return "";
    // The room's own game goes first; the table's game stands in when the room has none.
    ZQGame* roomGame = room_->getGame() ? room_->getGame() : game_;
    if (roomGame && roomGame->hasProperties("raise_bet")) {
        if (roomGame->betEntries.empty()) return "";
        ZQBetEntry* entry = roomGame->getBetEntry(room_->getRequirement());
        // With no matching entry the text stays blank and does not fall back to the plain
        // requirement.
        if (!entry) return "";
        return ZQUtils::formatNumberCompact(entry->getMinBet()) + "/" + ZQUtils::formatNumberCompact(entry->getMaxBet());
    }
    return ZQUtils::formatWithComma(room_->getRequirement());
}

// Lays out a chain from left to right: settings button, rule text, money icon, bet. Each label is
// fitted to its text before it is placed, since the next item is placed from its edge. If the rule
// label cannot be made, the icon and the bet are left out too.
void ZQGameScene::buildRuleLine() {
    std::string rule = game_ ? game_->getRuleShortText().asString() : std::string();
    ruleLbl_ = YWLabel::createWithTTF("Luật: " + rule + " | Mệnh giá:", kRegularFont, ZQViewUtils::fontSizeForSize(24));
    if (!ruleLbl_) return;
    ruleLbl_->setTextColor(engine::Color4B(255, 0, 0, 255));
    ruleLbl_->sizeToFit();
    if (settingsBtn_) ZQUtils::setNodeToTheRightOfNode(settingsBtn_, ruleLbl_, x(20));
    ZQUtils::setPaddingTop(this, ruleLbl_, x(15));
    addChild(ruleLbl_);

    // A null game gets the ordinary money icon.
    bool testMoney = game_ && game_->getCurrencyType() == "test_money";
    moneyIcon_ = ZQWidgetPictures::spriteOf(testMoney ? "icon/test_money_icon.png" : "icon/money_icon.png",
                                            Size(x(30), x(30)));
    if (moneyIcon_) {
        ZQUtils::setVCenterSameWithNode(ruleLbl_, moneyIcon_);
        ZQUtils::setNodeToTheRightOfNode(ruleLbl_, moneyIcon_, x(5));
        addChild(moneyIcon_);
    }

    // The text is worked out once, at this point; setRoom by itself does not refresh the label.
    betLbl_ = YWLabel::createWithTTF(betText(), kRegularFont, ZQViewUtils::fontSizeForSize(24));
    if (betLbl_) {
        betLbl_->sizeToFit();
        ZQUtils::setVCenterSameWithNode(ruleLbl_, betLbl_);
        // Without the icon the bet moves up next to the rule text.
        ZQUtils::setNodeToTheRightOfNode(moneyIcon_ ? static_cast<engine::Node*>(moneyIcon_) : ruleLbl_, betLbl_, x(5));
        addChild(betLbl_);
    }
}

void ZQGameScene::buildChatButton() {
    chatBtn_ = ZQBtn::createWithSprite(Size(x(60), x(60)), "", "icon/chat_icon.png");
    if (!chatBtn_) return;
    chatBtn_->setBtnType(ZQBtnTypeShrinkMore);
    chatBtn_->setName("chat");
    ZQUtils::setPosition(chatBtn_, x(20), x(15));
    addChild(chatBtn_);
    ZQUtils::addTapForNode(chatBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return chatPressed(touch, event); });
}

// The views are made and then hidden, so the members stay set for code that reads them. An entry
// is null when its view could not be made.
void ZQGameScene::hideFrameForTaixiu() {
    engine::Node* frame[] = {settingsBtn_, popover_, tableSprite_, ruleLbl_, moneyIcon_, betLbl_, chatBtn_};
    for (engine::Node* node : frame) {
        if (node) node->setVisible(false);
    }
}

bool ZQGameScene::settingsPressed(engine::Touch*, engine::Event*) {
    // The parent test keeps a second tap from adding an already open menu again.
    if (popover_ && !popover_->getParent()) addChild(popover_);
    return true;
}

bool ZQGameScene::ownerListPressed(engine::Touch*, engine::Event*) {
    handleOwnerListPressed();
    return true;
}

// Strings other than these two are ignored.
void ZQGameScene::didPressOption(ZQGamePopoverView*, std::string option) {
    if (option == "leave") {
        backPressed(nullptr, nullptr);
    } else if (option == "owner") {
        ownerListPressed(nullptr, nullptr);
    }
}

void ZQGameScene::openSeatInfo(int32_t playerId) {
    engine::log("info press");
    // openProfile answers false for an empty seat and also when no profile hook is set, so a tap
    // on a seated player can fall through to the friend list as well.
    if (openProfile(ZQGameManager::getInstance()->getPlayerInCurrentRoom(playerId))) return;
    const ZQFeature* feature = ZQFeature::getInstance();
    if (feature && feature->getIsFriendListAvailable()) openFriendList();
}

bool ZQGameScene::openProfile(ZQPlayer* player) {
    const ZQTableLinks::SeatPanels& hooks = ZQTableLinks::shared().seats;
    if (!player || !hooks.openProfile) return false;
    hooks.openProfile(getContentSize(), player);
    return true;
}

bool ZQGameScene::openFriendList() {
    const ZQTableLinks::SeatPanels& hooks = ZQTableLinks::shared().seats;
    if (!hooks.openFriendList) return false;
    hooks.openFriendList(this, getContentSize());
    return true;
}

// Toggles the registration. The derived table may take the action first; after that an overlay
// table or one without a room does nothing, yet still answers true.
bool ZQGameScene::backPressed(engine::Touch*, engine::Event*) {
    if (handleBackPressed()) return true;
    if (isTaixiu() || !room_) return true;
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
    // The direction comes from the room's record and not from the menu's text: a registered player
    // cancels, anyone else registers. A missing player counts as not registered.
    bool registered = player && room_->getIsRegisterLeave(player->getIdObject());
    ZQGameManager* manager = ZQGameManager::getInstance();
    if (registered) {
        manager->unregisterLeave(game_, room_, this,
                                 [this](ZQJsonResponse* response) { unregisterLeaveCallback(response); });
    } else {
        manager->registerLeave(game_, room_, this,
                               [this](ZQJsonResponse* response) { registerLeaveCallback(response); });
    }
    return true;
}

void ZQGameScene::registerLeaveCallback(ZQJsonResponse* response) { leaveAnswered(response, true); }

void ZQGameScene::unregisterLeaveCallback(ZQJsonResponse* response) { leaveAnswered(response, false); }

// registered is what the request asked for, not a value read back from the room.
void ZQGameScene::leaveAnswered(ZQJsonResponse* response, bool registered) {
    if (!response) return;
    const nlohmann::json& error = response->getError();
    // A null error and an empty one both mean success. On a real error the menu row stays as it
    // was.
    if (!error.is_null() && !error.empty()) {
        ZQUtils::displayError(error);
        return;
    }
    if (popover_) popover_->updateLeaveBtn(registered);
    showTip(registered ? "BẠN ĐÃ ĐĂNG KÝ RỜI BÀN. ẤN LẠI ĐỂ HUỶ ĐĂNG KÝ" : "ĐÃ BỎ ĐĂNG KÝ RỜI PHÒNG");
}

// Shows one tip at a time, so a tip still on screen is taken away before the new one is made.
void ZQGameScene::showTip(const std::string& text) {
    if (tipLbl_) {
        tipLbl_->removeFromParent();
        tipLbl_ = nullptr;
    }
    YWLabel* label = YWLabel::createWithTTF("", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(32));
    if (!label) return;
    label->setBackgroundImage("icon/semi_black_bg.png");
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    // The line width is set before the text is fitted, so a long tip wraps first. The margin is
    // added to the fitted size, and centring comes last because it needs the final size.
    label->setMaxLineWidth(x(850));
    label->setHAlignment(engine::TextHAlignment::CENTER);
    label->setVAlignment(engine::TextVAlignment::CENTER);
    label->setString(text);
    label->sizeToFit();
    label->setContentSize(ZQUtils::sizeBiggerThanSize(label->getContentSize(), x(10)));
    label->setCenterAlignment();
    ZQUtils::setHCenter(this, label);
    ZQUtils::setVCenter(this, label);
    addChild(label);
    tipLbl_ = label;
    // The label carries its own three-second timer and hands itself to hideTipLbl, which can then
    // tell it from a newer tip.
    label->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f),
                                              engine::CallFunc::create([this, label] { hideTipLbl(label); }), nullptr));
}

void ZQGameScene::hideTipLbl(YWLabel* label) {
    // Clears the member only for the tip it still points to; an older label must not wipe out a
    // newer one.
    if (tipLbl_ == label) tipLbl_ = nullptr;
    if (label) label->removeFromParent();
}

// The two kinds of table use separate panel members, each paired with its own room.
bool ZQGameScene::chatPressed(engine::Touch*, engine::Event*) {
    if (isTaixiu()) {
        openChatPanel(taixiuChatPanel_, taixiuRoom_, true);
    } else {
        openChatPanel(chatPanel_, room_, false);
    }
    return true;
}

void ZQGameScene::closeChatPanelBecauseYourTurn() {
    const ZQTableLinks::ChatPanel& hooks = ZQTableLinks::shared().chatPanel;
    // Does nothing when no panel was ever opened, and leaves the Tài Xỉu panel alone.
    if (chatPanel_ && hooks.closeForTurn) hooks.closeForTurn(chatPanel_);
}

// panel refers to one of the two chat members, so a panel made here is stored there and reused at
// the next opening. Without a create hook an unopened panel stays null and the tap has no effect.
void ZQGameScene::openChatPanel(engine::Node*& panel, ZQRoom* room, bool taixiu) {
    const ZQTableLinks::ChatPanel& hooks = ZQTableLinks::shared().chatPanel;
    if (!panel && hooks.create) {
        panel = hooks.create(getContentSize(), room, taixiu);
        if (panel) panel->retain();
    }
    if (!panel) return;
    // Runs at each opening, the first included, so a reused panel is given the current room.
    if (hooks.update) hooks.update(panel, room, taixiu);
    if (!panel->getParent()) addChild(panel, ZQPartialView::kSidePanelZOrder);
}
