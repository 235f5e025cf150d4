/*
 * Connects the lower areas of the client to the screens and panels above them by storing callables
 * in six shared link tables. install() runs one fill per table; the helpers in the unnamed
 * namespace are the longer or reused callables, and the rest are lambdas written in place.
 * Managers are asked for inside the callables, so filling the tables does not need one to exist
 * yet. When a link is called later, a typical panel opener creates the view, checks that it was
 * made and displays it, while the factories return theirs to the caller.
 */
#include "app/ZQAppHooks.h"

#include "app/ZQLobbyPokerPools.h"
#include "engine/base/Value.h"
#include "games/bacay/ZQBaCayCoHitBtn.h"
#include "games/bacay/ZQBaCayHitEdgeBtn.h"
#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/sicbo/ZQSicboWheelGameScene.h"
#include "games/slots/ZQMyNhanSlotBtnView.h"
#include "games/slots/ZQPokerSlotBtnView.h"
#include "games/slots/ZQQueenSlotBtnView.h"
#include "games/taixiu/ZQPartialTaixiuChatView.h"
#include "lobby/RoomListScene.h"
#include "lobby/StartMenuScene.h"
#include "lobby/ZQAuthScene.h"
#include "lobby/ZQChangePasswordView.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQQuickRoomListScene.h"
#include "model/ZQFeature.h"
#include "model/ZQGameManager.h"
#include "model/ZQScreenLinks.h"
#include "screen/ZQDragBtnLinks.h"
#include "screen/ZQDragBtnManager.h"
#include "screen/ZQLayer.h"
#include "screen/ZQMessageManager.h"
#include "screen/ZQScene.h"
#include "shop/cashout/ZQPaymentView.h"
#include "shop/history/ZQMoneyHistoryView.h"
#include "shop/rewards/ZQTimeBonusBtn.h"
#include "shop/rewards/ZQTimeBonusView.h"
#include "shop/topup/ZQPurchaseView.h"
#include "social/ZQGameHelpView.h"
#include "social/ZQLeaderboardView.h"
#include "social/ZQProfileView.h"
#include "social/ZQSocialLinks.h"
#include "social/ZQTopPlayerView.h"
#include "social/chat/ZQMessageBubbleView.h"
#include "social/chat/ZQPartialChatLogView.h"
#include "social/friends/ZQPartialFriendListView.h"
#include "social/inbox/ZQPartialMessageView.h"
#include "social/settings/ZQPartialSettingsView.h"
#include "table/ZQMinigameScene.h"
#include "table/ZQTableLinks.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtilLinks.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

namespace {

// --- The first screen ---

bool outsideTargetCountry() { return ZQSoundUtils::getInstance()->isGeoTarget(); }

// Outside the target country the Sic Bo wheel, played for "money", is the first screen, without the
// lobby.
engine::Scene* createFirstScreen() {
    if (outsideTargetCountry()) {
        // Both the model and the wheel's scene may come back null here; either way control falls
        // through to the start menu, so a missing Sic Bo game still leaves a first screen.
        ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", "money");
        if (ZQScene* wheel = sicbo ? ZQSicboWheelGameScene::createScene(sicbo) : nullptr) return wheel;
    }
    return StartMenuScene::createScene();
}

// Recognises a layer that createFirstScreen may have put on screen, so the two have to change
// together. The start menu counts in either case, because it is also the fallback when the wheel
// cannot be made. A minigame layer counts just while outsideTargetCountry() holds, and then
// whichever minigame it belongs to. A null layer gives false, as the cast of a null pointer is
// null.
bool isFirstScreen(engine::Layer* layer) {
    if (dynamic_cast<StartMenuScene*>(layer)) return true;
    return outsideTargetCountry() && dynamic_cast<ZQMinigameScene*>(layer);
}

// --- Player panels ---

void openProfileFor(const engine::Size& size, ZQPlayer* player, ZQModalViewDelegate* opener) {
    ZQProfileView* profile = ZQProfileView::create(size, player);
    if (!profile) return;
    // The delegate is set before display(), so the opener is already in place when the panel comes
    // up. A null opener means that nobody is told about the panel.
    profile->setModalViewDelegate(opener);
    profile->display();
}

void openProfile(const engine::Size& size, ZQPlayer* player) { openProfileFor(size, player, nullptr); }

// One body serves games and minigames: each instantiation picks the ZQGameHelpView::create
// overload or conversion for its own model type. Nothing opens when the view cannot be made.
template <typename Game>
void openHelp(const engine::Size& size, Game* game) {
    if (ZQGameHelpView* help = ZQGameHelpView::create(size, game)) help->display();
}

// --- Social panels ---

// The Tài Xỉu overlay has a chat of its own.
engine::Node* createChatPanel(const engine::Size& size, ZQRoom* room, bool taixiu) {
    if (taixiu) return ZQPartialTaixiuChatView::create(size, room);
    return ZQPartialChatLogView::create(size, room);
}

// The table holds its chat as a plain node, so the concrete class is found by casting and the Tài
// Xỉu flag is not needed. A null panel or one of another class is left alone.
void updateChatPanel(engine::Node* panel, ZQRoom* room, bool) {
    if (auto* chat = dynamic_cast<ZQPartialChatLogView*>(panel)) chat->updateData(room);
    if (auto* chat = dynamic_cast<ZQPartialTaixiuChatView*>(panel)) chat->updateData(room);
}

// Acts on the ordinary chat log; a panel that does not cast to it stays as it is when the turn
// comes.
void closeChatPanelForTurn(engine::Node* panel) {
    if (auto* chat = dynamic_cast<ZQPartialChatLogView*>(panel)) chat->closeBecauseYourTurn();
}

engine::Node* createBubble(const engine::Size& size) { return ZQMessageBubbleView::create(size); }

// Expects a node made by createBubble; for another node, or null, the message is dropped without
// effect.
void showInBubble(engine::Node* bubble, ZQMessage* message) {
    if (auto* view = dynamic_cast<ZQMessageBubbleView*>(bubble)) view->updateData(message);
}

void openFriendList(engine::Node* layer, const engine::Size& size) {
    ZQPartialFriendListView::displayOnView(layer, size);
}

// Each opening builds a new panel over the whole layer.
void openSettings(engine::Node* layer) {
    // The panel takes the layer's full content size, and the shared side panel z-order places it
    // among the layer's other children.
    if (ZQPartialSettingsView* panel = ZQPartialSettingsView::create(layer->getContentSize())) {
        layer->addChild(panel, ZQPartialView::kSidePanelZOrder);
    }
}

void openInbox(engine::Node* layer) {
    if (ZQPartialMessageView* panel = ZQPartialMessageView::create(layer->getContentSize())) {
        layer->addChild(panel, ZQPartialView::kSidePanelZOrder);
    }
}

// --- Slot machines ---

// The lobby's tile of a slot machine by its game code: each skin's own tile class.
engine::Node* slotTile(const std::string& gameCode) {
    if (gameCode == "poker_slot") return ZQPokerSlotBtnView::create();
    if (gameCode == "queen_slot") return ZQQueenSlotBtnView::create();
    if (gameCode == "mntq_slot") return ZQMyNhanSlotBtnView::create();
    return nullptr;
}

}  // namespace

void ZQAppHooks::install() {
    fillUtilLinks();
    fillScreenLinks();
    fillDragBtnLinks();
    fillTableLinks();
    fillSocialLinks();
    fillLobbyEntries();
}

// A server error reaches the player through the banner, which is made on first use: an error that
// comes before any banner was shown is not lost.
void ZQAppHooks::fillUtilLinks() {
    // The second argument, the JSON that comes with the error, is ignored: the text shown is taken
    // from the title and subtitle alone.
    ZQUtilLinks::shared().presentError = [](const ZQErrorMessage& message, const nlohmann::json&) {
        ZQMessageManager* manager = ZQMessageManager::getInstance();
        if (!manager) return;
        // The subtitle picks the banner: a title alone goes out as an error message, while a title
        // with a subtitle uses the two-text showMessage, so that neither text is lost.
        if (message.subtitle.empty()) {
            manager->showErrorMessage(engine::Value(message.title));
        } else {
            manager->showMessage(engine::Value(message.title), engine::Value(message.subtitle));
        }
    };
}

void ZQAppHooks::fillScreenLinks() {
    ZQScreenLinks& links = ZQScreenLinks::shared();
    // Gives null for a null scene and for an engine scene that is not a ZQScene, so callers have
    // to check the result.
    links.mainLayerOf = [](engine::Scene* scene) -> engine::Layer* {
        auto* screen = dynamic_cast<ZQScene*>(scene);
        return screen ? screen->getMainLayer() : nullptr;
    };
    links.createStandInScene = [](const std::string& layerName) -> engine::Scene* {
        ZQLayer* layer = ZQLayer::create();
        // The name goes on the main layer and not on the scene, so code that looks for it has to
        // fetch the layer first, as mainLayerOf does.
        layer->setName(layerName);
        return ZQScene::createWithMainLayer(layer);
    };
    links.showMessage = [](const std::string& text) {
        ZQMessageManager::getInstance()->showMessage(engine::Value(text));
    };
    links.showTitledMessage = [](const std::string& title, const std::string& subtitle) {
        ZQMessageManager::getInstance()->showMessage(engine::Value(title), engine::Value(subtitle));
    };
    links.showErrorMessage = [](const std::string& text) {
        ZQMessageManager::getInstance()->showErrorMessage(engine::Value(text));
    };
    links.showInviteToRoomMessage = [](ZQRoom* room, ZQPlayer* inviter, engine::Ref* target,
                                       ZQScreenLinks::BannerCallback callback) {
        ZQMessageManager::getInstance()->showInviteToRoomMessage(room, inviter, target, callback);
    };
    links.showFriendRequest = [](ZQPlayer* sender, engine::Ref* target, ZQScreenLinks::BannerCallback callback) {
        ZQMessageManager::getInstance()->showFriendRequest(sender, target, callback);
    };
    links.showFloatingButton = [](engine::EventDispatcher* dispatcher) {
        ZQDragBtnManager::getInstance()->showBtn(dispatcher);
    };
    links.hideFloatingButton = [] {
        // Asks hasInstance() first, so that a hide with no button manager yet does nothing instead
        // of calling getInstance().
        if (ZQDragBtnManager::hasInstance()) ZQDragBtnManager::getInstance()->hideBtn();
    };
    // This entry and isLobbyLayer are a pair: a new kind of first screen made by one must also be
    // recognised by the other.
    links.createLobbyScene = createFirstScreen;
    links.isLobbyLayer = isFirstScreen;
    links.createAuthScene = [] { return static_cast<engine::Scene*>(ZQAuthScene::createScene()); };
    // The flag chooses between two scene classes for the same game: true gives the quick list,
    // false the full room list.
    links.createRoomListScene = [](ZQGame* game, bool quickList) -> engine::Scene* {
        return quickList ? ZQQuickRoomListScene::createScene(game) : RoomListScene::createScene(game);
    };
}

void ZQAppHooks::fillDragBtnLinks() {
    ZQDragBtnLinks& links = ZQDragBtnLinks::shared();
    // The feature flags are read at each call and not copied here, so a flag that changes after
    // install() is seen the next time the button asks.
    links.isMinigameAvailable = [] { return ZQFeature::getInstance()->getIsMinigameAvailable(); };
    links.isMiniGameCodeAvailable = [](const std::string& code) {
        return ZQFeature::getInstance()->isMiniGameCodeAvailable(code);
    };
    // The same factory createFirstScreen uses, so the floating button and the first screen build
    // the wheel alike.
    links.createSicboWheelScene = ZQSicboWheelGameScene::createScene;
}

void ZQAppHooks::fillTableLinks() {
    ZQTableLinks& links = ZQTableLinks::shared();
    // The entries are positional: create, update, close for a turn. They must follow the order of
    // the fields in ZQTableLinks.
    links.chatPanel = {createChatPanel, updateChatPanel, closeChatPanelForTurn};
    // A seat opens the profile through the two-argument form, which passes no delegate.
    links.seats = {openProfile, openFriendList};
    links.messageBubble = {createBubble, showInBubble};
    // Both factories have the same type, so swapping them would still compile and put each button
    // in the other's place. The order is the hit-edge button, then the Co Hit button.
    links.sideBetButtons = {[]() -> YWNode* { return ZQBaCayHitEdgeBtn::create(); },
                            []() -> YWNode* { return ZQBaCayCoHitBtn::create(); }};
    links.help = {openHelp<ZQGame>, openHelp<ZQMinigame>};
    // The slot top bar redraws itself when the panel leaves the screen.
    links.openTopUp = [](ZQModalViewDelegate* opener) { ZQPurchaseView::showPurchaseView(opener); };
    links.openMinigameLeaderboard = [](ZQMinigame* minigame) { ZQMinigameLeaderboardView::open(minigame); };
}

void ZQAppHooks::fillSocialLinks() {
    ZQSocialLinks& links = ZQSocialLinks::shared();
    links.openMoneyHistory = [](const engine::Size& size) {
        if (ZQMoneyHistoryView* history = ZQMoneyHistoryView::create(size)) history->display();
    };
    links.openChangePassword = [] {
        if (ZQChangePasswordView* form = ZQChangePasswordView::create()) form->display();
    };
}

void ZQAppHooks::fillLobbyEntries() {
    ZQLobbyEntries& entries = ZQLobbyEntries::get();
    // The lobby's entry takes the opener as a third argument, unlike the table's, so a lobby
    // screen can be the profile's modal delegate.
    entries.openProfile = openProfileFor;
    entries.openTopPlayers = [](const engine::Size& size) {
        if (ZQTopPlayerView* top = ZQTopPlayerView::create(size)) top->display();
    };
    entries.openLeaderboard = [](engine::Node* node, const engine::Size& size, ZQGame* game) {
        ZQLeaderboardView::displayView(node, size, game);
    };
    entries.openHelp = openHelp<ZQGame>;
    entries.openSettings = openSettings;
    entries.openInbox = openInbox;
    // The lobby passes no delegate, so no screen is told about this purchase panel; the table's
    // openTopUp passes its opener on.
    entries.openTopUp = [] { ZQPurchaseView::showPurchaseView(nullptr); };
    entries.openCashOut = [] { ZQPaymentView::showPaymentView(); };
    entries.createTimeBonusButton = []() -> engine::Node* { return ZQTimeBonusBtn::create(); };
    // Just builds the popup; displaying it, and handling a null result, is left to the caller.
    entries.createTimeBonusPopup = [](const engine::Size& size, ZQTimeBonus* timeBonus) -> ZQModalView* {
        return ZQTimeBonusView::create(size, timeBonus);
    };
    entries.createMinigameTile = slotTile;
    // The caller owns the returned observer and has to keep it for as long as it wants updates:
    // destroying it unregisters it from the poker model. The callback is moved in and runs on game
    // and jackpot changes.
    entries.watchSlotPools = [](std::function<void()> changed) -> std::unique_ptr<ZQLobbySlotPools> {
        return std::make_unique<ZQLobbyPokerPools>(std::move(changed));
    };
}
