/*
 * Asks a yes/no question and reports one answer. The creator stores the texts before the
 * initializer turns them into a message band and two buttons. Button taps and closePressed all end
 * in answer, which tells the delegate, if there is one, and then takes the dialog off its parent.
 * Closing counts as cancel.
 */
#include "table/ZQTransDialogView.h"

#include "table/ZQTransDialogViewDelegate.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"

using engine::Size;
using engine::Value;

namespace {

constexpr const char* kButtonFont = "fonts/MyriadPro-BoldCondIt.otf";

}  // namespace

ZQTransDialogView* ZQTransDialogView::createAsConfirmation(const Size& size, const Value& title, const Value& message,
                                                           const Value& cancelText, const Value& okText) {
    return engine::createWith<ZQTransDialogView>([&](ZQTransDialogView* dialog) {
        // These fields must be set before the initializer runs, since it reads the message and
        // button texts from them.
        dialog->type_ = ZQTransDialogViewTypeConfirmation;
        dialog->title_ = title;
        dialog->message_ = message;
        dialog->cancelText_ = cancelText;
        dialog->okText_ = okText;
        return dialog->initAsConfirmation(size);
    });
}

bool ZQTransDialogView::initAsConfirmation(const Size& size) {
    if (!initWithSize(size)) {
        return false;
    }
    // The base view's panel and close button are hidden, leaving the content node, spread over the
    // full size, to darken the screen.
    if (getPanelBackground()) getPanelBackground()->setVisible(false);
    if (getCloseBtn()) getCloseBtn()->setVisible(false);
    YWNode* content = getContentNode();
    content->setBackgroundColor(engine::Color4B(0, 0, 0, 25));
    content->setContentSize(size);
    ZQUtils::setHCenter(this, content);
    ZQUtils::setVCenter(this, content);
    // The message goes in before the buttons, so they are later children of the same content node.
    if (!buildMessage()) {
        return false;
    }
    okBtn_ = addButton(okText_, "icon/green_btn.png", true);
    cancelBtn_ = addButton(cancelText_, "icon/yellow_btn.png", false);
    if (!okBtn_ || !cancelBtn_) {
        return false;
    }
    cancelBtn_->getLabel()->setTextColor(engine::Color4B(255, 255, 255, 255));
    float margin = ZQViewUtils::sizeForMinScale(20);
    float bottom = ZQViewUtils::sizeForMinScale(10);
    ZQUtils::setPaddingRight(content, okBtn_, margin);
    ZQUtils::setY(okBtn_, bottom);
    // Placed from okBtn_, so okBtn_ must already have its final horizontal position.
    ZQUtils::setNodeToTheLeftOfNode(okBtn_, cancelBtn_, margin);
    ZQUtils::setY(cancelBtn_, bottom);
    return true;
}

bool ZQTransDialogView::buildMessage() {
    messageLabel_ = YWLabel::createWithTTF(message_.asString(), "fonts/MyriadPro-BoldCond.otf",
                                           ZQViewUtils::fontSizeForSize(40));
    if (!messageLabel_) {
        return false;
    }
    messageLabel_->setBackgroundImage("icon/semi_black_bg.png");
    // Both sides use the horizontal ratio, so the band keeps its proportions on any screen. Lines
    // stop at 900 of its 1015 units, which leaves 57.5 on each side of a centred full line.
    messageLabel_->setContentSize(Size(ZQViewUtils::sizeForXSize(1015), ZQViewUtils::sizeForXSize(90)));
    messageLabel_->setMaxLineWidth(ZQViewUtils::sizeForXSize(900));
    messageLabel_->setHAlignment(engine::TextHAlignment::CENTER);
    messageLabel_->setCenterAlignment();
    YWNode* content = getContentNode();
    ZQUtils::setHCenter(content, messageLabel_);
    ZQUtils::setVCenter(content, messageLabel_);
    content->addChild(messageLabel_);
    return true;
}

ZQBtn* ZQTransDialogView::addButton(const Value& text, const char* picture, bool ok) {
    Size size(ZQViewUtils::sizeForMinScale(152), ZQViewUtils::sizeForMinScale(56));
    ZQBtn* button = ZQBtn::createWithSprite(size, text.asString(), picture);
    if (!button) {
        return nullptr;
    }
    button->setFont(kButtonFont, ZQViewUtils::fontSizeForSize(32));
    button->setBtnType(ZQBtnTypeShrink);
    ZQUtils::enableLblShadow(button->getLabel());
    getContentNode()->addChild(button);
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                           [this, ok](engine::Touch*, engine::Event*) {
                               // The members are read at the time of the tap: while addButton
                               // runs, the button it is making is not yet stored in either of
                               // them.
                               answer(ok, ok ? okBtn_ : cancelBtn_);
                               return true;
                           });
    return button;
}

bool ZQTransDialogView::closePressed() {
    // No button was pressed, so none shows the loading animation; the delegate hears a cancel.
    answer(false, nullptr);
    return true;
}

void ZQTransDialogView::answer(bool ok, ZQBtn* pressed) {
    // The delegate may drop its last reference to the dialog in the callback.
    engine::RefPtr<ZQTransDialogView> self(this);
    if (pressed) {
        pressed->runLoadingAnimation();
    }
    if (delegate_) {
        if (ok) {
            delegate_->didPressOk(this);
        } else {
            delegate_->didPressCancel(this);
        }
    }
    // Comes after the callback, so the dialog is still on its parent while the delegate handles
    // the answer.
    removeFromParent();
}
