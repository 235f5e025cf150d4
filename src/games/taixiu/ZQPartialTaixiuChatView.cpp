/*
 * Builds the chat panel and carries lines both ways between the room and the screen. A tap on the
 * text button opens the dialog, whose confirmed text goes to the game manager; nothing is added to
 * the table at that point. The line appears when the manager reports a message for the held room
 * and the table is filled again. The panel hears the manager only between onEnter and onExit, and
 * both the close button and the area beside the panel lead to the same close().
 */
#include "games/taixiu/ZQPartialTaixiuChatView.h"

#include "games/taixiu/ZQMessageTaixiuView.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQRoom.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"
#include "engine/scene/Creation.h"

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQPartialTaixiuChatView* ZQPartialTaixiuChatView::create(const engine::Size& size, ZQRoom* room) {
    return engine::createInitialised<ZQPartialTaixiuChatView>(size, room);
}

ZQPartialTaixiuChatView::~ZQPartialTaixiuChatView() {
    if (textDialog_) {
        // Something else may still hold the dialog, so it must not keep a pointer to a panel that
        // is going away.
        textDialog_->setDelegate(nullptr);
        textDialog_->release();
    }
}

bool ZQPartialTaixiuChatView::init(const engine::Size& size, ZQRoom* room) {
    if (!ZQPartialView::init()) return false;
    // Size and room come before setupView, which sizes the dialog and the side area from the one
    // and fills the table from the other.
    setContentSize(size);
    setRoom(room);
    return setupView();
}

bool ZQPartialTaixiuChatView::setupView() {
    YWNode* content = YWNode::create();
    backgroundSprite_ = ZQWidgetPictures::namedSpriteOf("icon/chat_bg.png", engine::Size(x(524), y(617)));
    closeBtn_ = ZQBtn::createWithSprite(engine::Size(x(66), x(66)), "", "icon/modal_close_btn.png");
    messageView_ = ZQMessageTaixiuView::create(engine::Size(x(524), y(600)));
    typeBtn_ = ZQBtn::create(engine::Size(x(478), x(60)), "Gõ nội dung trò chuyện", "icon/password_field_bg.png");
    textDialog_ = ZQDialogView::createAsTextField(getContentSize(), engine::Value("Nhập nội dung"), engine::Value(""),
                                                  engine::Value("Huỷ"), engine::Value("Xong"));
    YWNode* beside = YWNode::create();
    // Everything is created before anything is attached, so one check covers all the parts and a
    // failure leaves no half-built tree.
    if (!content || !backgroundSprite_ || !closeBtn_ || !messageView_ || !typeBtn_ || !textDialog_ || !beside) {
        return false;
    }
    // The container needs its size before it is centred, as a plain node has none of its own.
    content->setContentSize(backgroundSprite_->getContentSize());
    ZQUtils::setX(content, x(12));
    ZQUtils::setVCenter(this, content);
    addChild(content);
    content->addChild(backgroundSprite_);

    closeBtn_->setName("taixiuChatClose");
    content->addChild(closeBtn_);
    ZQUtils::setX(closeBtn_, ZQUtils::getMaxX(backgroundSprite_) - x(60));
    ZQUtils::setY(closeBtn_, ZQUtils::getMaxY(backgroundSprite_) - x(60));
    ZQUtils::addTapForNode(closeBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });

    content->addChild(messageView_);
    messageView_->updateData(room_.get());

    typeBtn_->setBtnType(ZQBtnTypeNoFeedback);
    typeBtn_->getLabel()->setTextColor(engine::Color4B(255, 255, 255, 255));
    typeBtn_->setFont("fonts/MyriadPro-Regular.otf", ZQViewUtils::sizeForMinScale(26));
    typeBtn_->setText("Gõ nội dung trò chuyện", ZQViewUtils::sizeForYSize(5) / ZQViewUtils::getScaleX(), 0);
    content->addChild(typeBtn_);
    // Measured with x(), like the band the message view leaves free, so button and band scale
    // together whatever the screen's proportions.
    ZQUtils::setY(typeBtn_, x(17));
    ZQUtils::setHCenter(content, typeBtn_);
    ZQUtils::addTapForNode(typeBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return typePressed(touch, event); });

    // The dialog is not a child of the panel, so this reference is what keeps it alive between one
    // display and the next.
    textDialog_->retain();
    textDialog_->setDelegate(this);
    textDialog_->setPurpose(kDialogPurpose);

    // A tap beside the panel closes it.
    beside->setContentSize(engine::Size(getContentSize().width - backgroundSprite_->getContentSize().width, getContentSize().height));
    beside->setPosition(backgroundSprite_->getContentSize().width, 0);
    addChild(beside);
    ZQUtils::addTapForNode(beside, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    return true;
}

ZQRoom* ZQPartialTaixiuChatView::getRoom() const { return room_.get(); }

void ZQPartialTaixiuChatView::setRoom(ZQRoom* room) { room_ = room; }

// With null the table keeps its present lines, but sending stops and incoming messages are ignored
// until a room is set again.
void ZQPartialTaixiuChatView::updateData(ZQRoom* room) {
    setRoom(room);
    if (room) messageView_->updateData(room);
}

void ZQPartialTaixiuChatView::onEnter() {
    ZQPartialView::onEnter();
    // Paired with onExit: a panel off screen gets no messages and leaves no pointer behind in the
    // manager.
    ZQGameManager::getInstance()->addObserver(this);
}

void ZQPartialTaixiuChatView::onExit() {
    ZQPartialView::onExit();
    ZQGameManager::forgetObserver(this);
}

// Removal from the parent may drop the last reference; `keep` holds the panel until this method
// ends. Callers must not touch members afterwards.
void ZQPartialTaixiuChatView::close() {
    engine::RefPtr<ZQPartialTaixiuChatView> keep(this);
    removeFromParent();
}

bool ZQPartialTaixiuChatView::closePressed(engine::Touch*, engine::Event*) {
    close();
    return true;
}

bool ZQPartialTaixiuChatView::typePressed(engine::Touch*, engine::Event*) {
    // The same dialog serves every tap, which is why didPressOk empties its text box.
    textDialog_->display();
    return true;
}

// The text goes as typed, an empty one too; the line shows when the server pushes it back.
void ZQPartialTaixiuChatView::didPressOk(ZQDialogView* dialog) {
    // Ended before the room is checked, so the button is usable again even when nothing is sent.
    if (dialog->getOkBtn()) dialog->getOkBtn()->endLoadingAnimation();
    // A copy, taken before the box is cleared on the next line.
    const std::string text = dialog->getText();
    dialog->setTextForTextBox("");
    if (!room_) return;
    ZQGameManager::getInstance()->sendMessageInRoom(room_->getGame(), room_.get(), engine::Value(text), nullptr, nullptr);
}

// Cancelling closes the whole panel, not just the dialog. close() comes last because the panel may
// be gone when it returns.
void ZQPartialTaixiuChatView::didPressCancel(ZQDialogView* dialog) {
    if (dialog->getCancelBtn()) dialog->getCancelBtn()->endLoadingAnimation();
    close();
}

// The game manager tells of every room's messages; only this panel's room reaches its table.
// A new object for the same room (a join again) takes the old one's place.
void ZQPartialTaixiuChatView::gameManagerRoomDidReceiveMessage(ZQGame*, ZQRoom* room) {
    if (!room || !room_) return;
    // The same object passes at once; another one must match in both id and game. A room with id 7
    // in a different game is therefore ignored, though this panel's room also has id 7.
    if (room != room_.get() && (room->getId() != room_->getId() || room->getGame() != room_->getGame())) return;
    // Also replaces the held room, so the next line typed is sent through the new object.
    updateData(room);
}

// The panel shows no logs, so this notification changes nothing.
void ZQPartialTaixiuChatView::gameManagerRoomDidUpdateLogs(ZQGame*, ZQRoom*) {}
