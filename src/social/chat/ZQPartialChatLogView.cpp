/*
 * Puts the chat window at the left of the panel, makes the area beside it a place to tap for
 * closing, and keeps two lists on one held room. The lists share the same spot in the container,
 * and the selected tab decides which is visible. Text from the dialog and quick phrases both leave
 * through send, after which the panel takes itself off its parent. While the panel is on screen it
 * observes the game manager, and each notice about its own room replaces the held room object and
 * reloads the one list concerned.
 */
#include "social/chat/ZQPartialChatLogView.h"

#include "social/ZQSocialLooks.h"
#include "social/chat/ZQLogView.h"
#include "social/chat/ZQMessageView.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQRoom.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kFieldFont = "fonts/MyriadPro-Regular.otf";

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The same room can arrive as a different object, so the id, the game code and the currency are
// compared when the pointers differ. The id alone is not enough here: room 7 of one game and room
// 7 of another stay apart. Two nulls match, one null never does, and a room without a game matches
// only itself.
bool sameRoom(const ZQRoom* a, const ZQRoom* b) {
    if (a == b) return true;
    return a && b && a->getId() == b->getId() && a->getGame() && b->getGame() &&
           a->getGame()->getGameCode() == b->getGame()->getGameCode() &&
           a->getGame()->getCurrencyType() == b->getGame()->getCurrencyType();
}

}  // namespace

ZQPartialChatLogView* ZQPartialChatLogView::create(const engine::Size& size, ZQRoom* room) {
    return engine::createWith<ZQPartialChatLogView>(
        [&](ZQPartialChatLogView* panel) { return panel->initWithRoom(size, room); });
}

// The dialog and the chat list hold this panel as their delegate and may be retained elsewhere, so
// both are told to forget it before it goes.
ZQPartialChatLogView::~ZQPartialChatLogView() {
    if (textDialog_) textDialog_->setDelegate(nullptr);
    if (chatList_) chatList_->setDelegate(nullptr);
}

bool ZQPartialChatLogView::initWithRoom(const engine::Size& size, ZQRoom* room) {
    if (!room || !ZQPartialView::init()) return false;
    setContentSize(size);
    selectedTab_ = ChatTab;
    // The room has to be held before the build steps run, because buildLists fills both lists from
    // it.
    setRoom(room);
    // The order matters: buildWindow makes the container that the tabs, the lists and the entry
    // field are placed in, and the background whose width places the outside area. The first step
    // that fails ends the chain and the panel is not initialised.
    return buildWindow() && buildTabs() && buildLists() && buildEntryField() && buildTextDialog() &&
           buildOutsideArea();
}

void ZQPartialChatLogView::setRoom(ZQRoom* room) {
    // Null is accepted and lets go of the room. Setting the room already held leaves the reference
    // as it is.
    if (room_.get() != room) room_.reset(room);
}

bool ZQPartialChatLogView::buildWindow() {
    container_ = YWNode::create();
    const engine::Size window(h(524), v(617));
    background_ = ZQWidgetPictures::spriteOf("icon/chat_bg.png", window);
    closeBtn_ = ZQBtn::createWithSprite(engine::Size(h(66), h(66)), "", "icon/modal_close_btn.png");
    if (!container_ || !background_ || !closeBtn_) return false;
    container_->setContentSize(window);
    ZQUtils::setX(container_, h(12));
    ZQUtils::setVCenter(this, container_);
    addChild(container_);
    background_->setPosition(engine::Vec2::ZERO);
    container_->addChild(background_);
    ZQUtils::setPosition(closeBtn_, ZQUtils::getMaxX(background_) - h(60), ZQUtils::getMaxY(background_) - h(60));
    closeBtn_->setName("chat close");
    container_->addChild(closeBtn_);
    ZQUtils::addTapForNode(closeBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    return true;
}

// Needs the container from buildWindow. Returns null when the button can't be made, and the caller
// then gives up the build.
ZQBtn* ZQPartialChatLogView::addTab(const char* text, float x) {
    ZQBtn* tab = ZQSocialLooks::tab(text);
    if (!tab) return nullptr;
    ZQUtils::setX(tab, x);
    ZQUtils::setPaddingTop(container_, tab, v(25));
    container_->addChild(tab);
    return tab;
}

bool ZQPartialChatLogView::buildTabs() {
    chatTabBtn_ = addTab("Trò chuyện", h(25));
    if (!chatTabBtn_) return false;
    // Placed 12 units after the right edge of the chat tab, so that tab must exist and have its
    // position first.
    logTabBtn_ = addTab("Lịch sử", ZQUtils::getMaxX(chatTabBtn_) + h(12));
    if (!logTabBtn_) return false;
    // Agrees with the initial selectedTab_ and with buildLists, which hides the log list. The
    // three have to change together if the panel should open on another tab.
    ZQSocialLooks::showTabSelected(chatTabBtn_, true);
    ZQUtils::addTapForNode(chatTabBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return chatPressed(touch, event); });
    ZQUtils::addTapForNode(logTabBtn_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return logPressed(touch, event); });
    return true;
}

bool ZQPartialChatLogView::buildLists() {
    const engine::Size size(container_->getContentSize().width, v(450));
    chatList_ = ZQMessageView::create(size);
    logList_ = ZQLogView::create(size);
    if (!chatList_ || !logList_) return false;
    // Both lists start at 77, where the entry field ends (17 + 60), and reach up to 527 of the
    // window's 617 units. The casts give the braced list a single element type.
    for (ZQRoomLinesView* list : {static_cast<ZQRoomLinesView*>(chatList_), static_cast<ZQRoomLinesView*>(logList_)}) {
        ZQUtils::setY(list, v(77));
        container_->addChild(list);
    }
    chatList_->setName("chat list");
    logList_->setName("log list");
    chatList_->setDelegate(this);
    chatList_->updateData(room_.get());
    logList_->setVisible(false);
    // The hidden list is filled as well, so changing tabs only has to switch visibility.
    logList_->updateData(room_.get());
    return true;
}

bool ZQPartialChatLogView::buildEntryField() {
    // A button that looks like an input field: it takes no typing itself, and a tap on it opens
    // the text dialog.
    entryField_ = ZQBtn::create(engine::Size(h(478), v(60)), "", "icon/password_field_bg.png");
    if (!entryField_) return false;
    entryField_->setBtnType(ZQBtnTypeNoFeedback);
    entryField_->getLabel()->setTextColor(engine::Color4B(255, 255, 255, 255));
    entryField_->setFont(kFieldFont, ZQViewUtils::fontSizeForSize(26));
    entryField_->setText("Gõ nội dung trò chuyện", 5, 0);
    entryField_->setName("chat entry");
    ZQUtils::setHCenter(container_, entryField_);
    ZQUtils::setY(entryField_, v(17));
    container_->addChild(entryField_);
    ZQUtils::addTapForNode(entryField_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return typePressed(touch, event); });
    return true;
}

bool ZQPartialChatLogView::buildTextDialog() {
    ZQDialogView* dialog = ZQDialogView::createAsTextField(getContentSize(), engine::Value("Nhập nội dung"),
                                                           engine::Value(""), engine::Value("Huỷ"),
                                                           engine::Value("Xong"));
    if (!dialog) return false;
    dialog->setDelegate(this);
    // didPressOk compares this purpose, and the dialog itself, before it sends anything.
    dialog->setPurpose(kTextDialogPurpose);
    // The dialog is not added to the panel here, so this reference keeps it, and the text typed in
    // it, from one opening to the next.
    textDialog_.reset(dialog);
    return true;
}

bool ZQPartialChatLogView::buildOutsideArea() {
    outsideArea_ = YWNode::create();
    if (!outsideArea_) return false;
    const float windowWidth = background_->getContentSize().width;
    // With a panel 1136 wide and a background 524 wide, the area starts at 524 and is 612 wide. A
    // panel narrower than the background gives a width of 0.
    outsideArea_->setContentSize(
        engine::Size(std::max(getContentSize().width - windowWidth, 0.f), getContentSize().height));
    ZQUtils::setPosition(outsideArea_, windowWidth, 0);
    outsideArea_->setName("chat outside");
    addChild(outsideArea_);
    ZQUtils::addTapForNode(outsideArea_, dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    return true;
}

// --- Showing ---

// Without a room the lists keep the lines they show (they hold the room those lines belong to).
void ZQPartialChatLogView::updateData(ZQRoom* room) {
    // Null is stored too: from then on send only writes a log line, and notices about a real room
    // are ignored until a room is set again.
    setRoom(room);
    if (!room) return;
    logList_->updateData(room);
    chatList_->updateData(room);
}

void ZQPartialChatLogView::onEnter() {
    ZQPartialView::onEnter();
    // Observing lasts from onEnter to onExit, so a room object announced while the panel is closed
    // is not picked up here. updateData is the way to hand it over.
    ZQGameManager::getInstance()->addObserver(this);
}

void ZQPartialChatLogView::onExit() {
    ZQGameManager::forgetObserver(this);
    ZQPartialView::onExit();
}

// The table keeps the panel for its next opening: leaving the screen must not stop what it runs.
bool ZQPartialChatLogView::closePressed(engine::Touch*, engine::Event*) {
    removeFromParentAndCleanup(false);
    return true;
}

// May be called at any time: each parent check skips a part that is not on screen. The panel goes
// without cleanup, as in closePressed, so it can be shown again.
void ZQPartialChatLogView::closeBecauseYourTurn() {
    if (textDialog_ && textDialog_->getParent()) textDialog_->removeFromParent();
    if (getParent()) removeFromParentAndCleanup(false);
}

// --- Tabs ---

bool ZQPartialChatLogView::chatPressed(engine::Touch*, engine::Event*) {
    // A tap on the tab already selected jumps to its newest line; only a tap on the other tab
    // switches.
    if (selectedTab_ == ChatTab) {
        chatList_->scrollToBottom();
    } else {
        selectTab(ChatTab);
    }
    return true;
}

bool ZQPartialChatLogView::logPressed(engine::Touch*, engine::Event*) {
    if (selectedTab_ == LogTab) {
        logList_->scrollToBottom();
    } else {
        selectTab(LogTab);
    }
    return true;
}

// Keeps the button looks, the visible list and selectedTab_ in step. It neither reloads nor
// scrolls, so a list comes back where it was left.
void ZQPartialChatLogView::selectTab(Tab tab) {
    const bool chat = tab == ChatTab;
    ZQSocialLooks::showTabSelected(chatTabBtn_, chat);
    ZQSocialLooks::showTabSelected(logTabBtn_, !chat);
    chatList_->setVisible(chat);
    logList_->setVisible(!chat);
    selectedTab_ = tab;
}

// --- Sending ---

bool ZQPartialChatLogView::typePressed(engine::Touch*, engine::Event*) {
    if (textDialog_) textDialog_->display();
    return true;
}

void ZQPartialChatLogView::didPressOk(ZQDialogView* dialog) {
    if (!dialog || dialog != textDialog_.get() || dialog->getPurpose() != kTextDialogPurpose) return;
    if (ZQBtn* ok = dialog->getOkBtn()) ok->endLoadingAnimation();
    // Copied before the box is emptied, so the next opening starts blank while this text is still
    // sent.
    const std::string text = dialog->getText();
    dialog->setTextForTextBox("");
    send(text);
    // Done last, so no member is used after the parent has let go of the panel.
    removeFromParentAndCleanup(false);
}

// Closes the whole panel, not just the dialog. The box is not emptied here, unlike in didPressOk,
// so the text is there again next time.
void ZQPartialChatLogView::didPressCancel(ZQDialogView* dialog) {
    if (!dialog || dialog != textDialog_.get()) return;
    if (ZQBtn* cancel = dialog->getCancelBtn()) cancel->endLoadingAnimation();
    removeFromParentAndCleanup(false);
}

void ZQPartialChatLogView::didPressShortcut(ZQMessageView*, const std::string& phrase) {
    send(phrase);
    removeFromParentAndCleanup(false);
}

// The game is taken from the held room. With no room, or a room without a game, the text is
// dropped with a log line, and the callers close the panel all the same.
void ZQPartialChatLogView::send(const std::string& text) {
    ZQGame* game = room_ ? room_->getGame() : nullptr;
    if (!game) {
        engine::log("chat: no room to send to");
        return;
    }
    // No callback: the message reaches the list only when the server pushes it back.
    ZQGameManager::getInstance()->sendMessageInRoom(game, room_.get(), engine::Value(text), nullptr, nullptr);
}

// --- Room lines ---

void ZQPartialChatLogView::gameManagerRoomDidReceiveMessage(ZQGame*, ZQRoom* room) {
    if (!sameRoom(room, room_.get())) return;
    // The notice may carry a newer object for the same room. Holding it makes later sends use it,
    // while the log list stays on its own object until a log notice comes.
    setRoom(room);
    chatList_->updateData(room);
}

void ZQPartialChatLogView::gameManagerRoomDidUpdateLogs(ZQGame*, ZQRoom* room) {
    // The counterpart for the log: only the log list reloads, whether or not its tab is visible.
    if (!sameRoom(room, room_.get())) return;
    setRoom(room);
    logList_->updateData(room);
}
