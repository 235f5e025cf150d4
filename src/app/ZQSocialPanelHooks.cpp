#include "app/ZQSocialPanelHooks.h"

#include "social/chat/ZQMessageBubbleView.h"
#include "social/chat/ZQPartialChatLogView.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerView.h"

namespace {

// The Tài Xỉu overlay brings a chat of its own.
engine::Node* createChatPanel(const engine::Size& size, ZQRoom* room, bool taixiu) {
    return taixiu ? nullptr : ZQPartialChatLogView::create(size, room);
}

void updateChatPanel(engine::Node* panel, ZQRoom* room, bool) {
    if (auto* chat = dynamic_cast<ZQPartialChatLogView*>(panel)) chat->updateData(room);
}

void closeChatPanelForTurn(engine::Node* panel) {
    if (auto* chat = dynamic_cast<ZQPartialChatLogView*>(panel)) chat->closeBecauseYourTurn();
}

engine::Node* createBubble(const engine::Size& size) { return ZQMessageBubbleView::create(size); }

void showInBubble(engine::Node* bubble, ZQMessage* message) {
    if (auto* view = dynamic_cast<ZQMessageBubbleView*>(bubble)) view->updateData(message);
}

}  // namespace

void ZQSocialPanelHooks::install() {
    ZQGameScene::setChatPanelHooks({createChatPanel, updateChatPanel, closeChatPanelForTurn});
    ZQPlayerView::setMessageBubbleFactory(createBubble, showInBubble);
}
