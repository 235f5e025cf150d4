/*
 * Supplies the table, its seats, the lobby and the settings panel with callables for chat,
 * bubbles, friends, inbox and password change. The chat and bubble helpers pass views around as
 * plain nodes and cast them back to act on them.
 */
#include "app/ZQSocialPanelHooks.h"

#include "games/taixiu/ZQPartialTaixiuChatView.h"
#include "lobby/ZQChangePasswordView.h"
#include "lobby/ZQLobbySocialEntries.h"
#include "social/chat/ZQMessageBubbleView.h"
#include "social/chat/ZQPartialChatLogView.h"
#include "social/friends/ZQPartialFriendListView.h"
#include "social/inbox/ZQPartialMessageView.h"
#include "social/settings/ZQPartialSettingsView.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerView.h"

namespace {

// The Tài Xỉu overlay has a chat of its own.
engine::Node* createChatPanel(const engine::Size& size, ZQRoom* room, bool taixiu) {
    if (taixiu) return ZQPartialTaixiuChatView::create(size, room);
    return ZQPartialChatLogView::create(size, room);
}

// The flag is unused because the casts find out which chat the node is; null or a foreign node is
// left alone.
void updateChatPanel(engine::Node* panel, ZQRoom* room, bool) {
    if (auto* chat = dynamic_cast<ZQPartialChatLogView*>(panel)) chat->updateData(room);
    if (auto* chat = dynamic_cast<ZQPartialTaixiuChatView*>(panel)) chat->updateData(room);
}

// A panel that does not cast to the ordinary chat log stays as it is.
void closeChatPanelForTurn(engine::Node* panel) {
    if (auto* chat = dynamic_cast<ZQPartialChatLogView*>(panel)) chat->closeBecauseYourTurn();
}

engine::Node* createBubble(const engine::Size& size) { return ZQMessageBubbleView::create(size); }

void showInBubble(engine::Node* bubble, ZQMessage* message) {
    if (auto* view = dynamic_cast<ZQMessageBubbleView*>(bubble)) view->updateData(message);
}

void openFriendList(engine::Node* layer, const engine::Size& size) {
    ZQPartialFriendListView::displayOnView(layer, size);
}

// Each opening builds a new panel over the whole layer.
void openSettings(engine::Node* layer) {
    // Sized to the whole layer; nothing is added when the panel cannot be made.
    if (ZQPartialSettingsView* panel = ZQPartialSettingsView::create(layer->getContentSize())) layer->addChild(panel, ZQPartialView::kSidePanelZOrder);
}

void openInbox(engine::Node* layer) {
    if (ZQPartialMessageView* panel = ZQPartialMessageView::create(layer->getContentSize())) layer->addChild(panel, ZQPartialView::kSidePanelZOrder);
}

void openChangePassword() {
    if (ZQChangePasswordView* form = ZQChangePasswordView::create()) form->display();
}

}  // namespace

void ZQSocialPanelHooks::install() {
    ZQGameScene::setChatPanelHooks({createChatPanel, updateChatPanel, closeChatPanelForTurn});
    ZQPlayerView::setMessageBubbleFactory(createBubble, showInBubble);
    // Reads the stored set, changes one field and writes it back, so a profile opener set earlier
    // is kept. Starting from an empty set here would drop it.
    ZQGameScene::SeatPanelHooks seats = ZQGameScene::getSeatPanelHooks();
    seats.openFriendList = openFriendList;
    ZQGameScene::setSeatPanelHooks(seats);
    ZQLobbySocialEntries& lobby = ZQLobbySocialEntries::get();
    lobby.openSettings = openSettings;
    lobby.openInbox = openInbox;
    ZQPartialSettingsView::setChangePasswordOpener(openChangePassword);
}
