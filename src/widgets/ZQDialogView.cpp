/*
 * Lays out a dialog on the content node of its modal base and turns button taps, the return key
 * and the close button into one answer for the delegate. The factories differ in the type they
 * pass, which decides whether a text box and a cancel button are built. okPressed, cancelPressed
 * and closePressed all end in answer, which is guarded by answered_. That guard stays set after
 * the dialog is removed and is cleared by onEnter, so the same object can be shown and answered
 * again.
 */
#include "widgets/ZQDialogView.h"

#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogViewDelegate.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWLabel.h"
#include "util/ZQErrorMessage.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"

using engine::Size;
using engine::Value;

namespace {

constexpr const char* kOkFile = "icon/green_btn.png";
constexpr const char* kCancelFile = "icon/blue_btn.png";
constexpr const char* kTextBoxFile = "icon/text_field_bg.png";

ZQDialogView* createDialog(ZQDialogViewType type, const Size& size, const Value& title, const Value& message,
                           const Value& cancelText, const Value& okText) {
    return engine::createWith<ZQDialogView>([&](ZQDialogView* dialog) {
        return dialog->initWithType(type, size, title.asString(), message.asString(), cancelText.asString(),
                                    okText.asString());
    });
}

}  // namespace

ZQDialogView* ZQDialogView::createAsAlert(const Size& size, const Value& title, const Value& message,
                                          const Value& okText) {
    // The empty cancel text is not used: buildButtons returns for an alert before it reads it.
    return createDialog(ZQDialogViewType::Alert, size, title, message, Value(), okText);
}

ZQDialogView* ZQDialogView::createAsConfirmation(const Size& size, const Value& title, const Value& message,
                                                 const Value& cancelText, const Value& okText) {
    return createDialog(ZQDialogViewType::Confirmation, size, title, message, cancelText, okText);
}

ZQDialogView* ZQDialogView::createAsTextField(const Size& size, const Value& title, const Value& message,
                                              const Value& cancelText, const Value& okText) {
    return createDialog(ZQDialogViewType::TextField, size, title, message, cancelText, okText);
}

ZQDialogView* ZQDialogView::createAsPassword(const Size& size, const Value& title, const Value& message,
                                             const Value& cancelText, const Value& okText) {
    return createDialog(ZQDialogViewType::Password, size, title, message, cancelText, okText);
}

// The title and subtitle are joined by a line break into the message, under a fixed dialog title.
// No delegate is set, so OK just removes the alert.
void ZQDialogView::displayErrorMessage(const ZQErrorMessage& message) {
    std::string text = message.subtitle.empty() ? message.title : message.title + "\n" + message.subtitle;
    ZQDialogView* dialog = createAsAlert(engine::Director::getInstance()->getVisibleSize(), Value("Thông báo"),
                                         Value(text), Value("Ok"));
    if (dialog) {
        dialog->setPurpose("error");
        dialog->display();
    }
}

bool ZQDialogView::initWithType(ZQDialogViewType type, const Size& size, const std::string& title,
                                const std::string& message, const std::string& cancelText,
                                const std::string& okText) {
    // The type must be set before the build steps, because hasTextBox, buildTextBox and
    // buildButtons read it. The texts come first since the box is placed under messageLabel_; the
    // first step that fails ends the chain.
    type_ = type;
    if (!initWithSize(size)) {
        return false;
    }
    return buildTexts(title, message) && (!hasTextBox() || buildTextBox()) && buildButtons(cancelText, okText);
}

bool ZQDialogView::buildTexts(const std::string& title, const std::string& message) {
    YWNode* content = getContentNode();
    titleLabel_ = YWLabel::createWithTTF(title, ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(40));
    messageLabel_ = YWLabel::createWithTTF(message, ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(30));
    if (!titleLabel_ || !messageLabel_) {
        return false;
    }
    // Each label gets its final size before it is positioned, and the title is placed before the
    // message that hangs under it.
    titleLabel_->sizeToFit();
    ZQUtils::setHCenter(content, titleLabel_);
    ZQUtils::setPaddingTop(content, titleLabel_, ZQViewUtils::sizeForYSize(40));
    content->addChild(titleLabel_);

    // Long messages wrap at 800 of the content node's 979 design units, which leaves about 89
    // units on either side.
    messageLabel_->setMaxLineWidth(ZQViewUtils::sizeForXSize(800));
    messageLabel_->setHAlignment(engine::TextHAlignment::CENTER);
    messageLabel_->sizeToFitForMultilineText();
    ZQUtils::setHCenter(content, messageLabel_);
    ZQUtils::setNodeUnderNode(titleLabel_, messageLabel_, ZQViewUtils::sizeForYSize(40));
    content->addChild(messageLabel_);
    return true;
}

bool ZQDialogView::buildTextBox() {
    Size boxSize(ZQViewUtils::sizeForXSize(700), ZQViewUtils::sizeForYSize(70));
    textBox_ = engine::EditBox::create(boxSize, engine::Scale9Sprite::create(kTextBoxFile));
    if (!textBox_) {
        return false;
    }
    textBox_->setIgnoreAnchorPointForPosition(true);
    textBox_->setFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(30));
    textBox_->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    if (type_ == ZQDialogViewType::Password) {
        textBox_->setInputFlag(engine::EditBox::InputFlag::PASSWORD);
    }
    // From here typed text reaches editBoxTextChanged and the return key reaches editBoxReturn.
    textBox_->setDelegate(this);
    YWNode* content = getContentNode();
    ZQUtils::setHCenter(content, textBox_);
    ZQUtils::setNodeUnderNode(messageLabel_, textBox_, ZQViewUtils::sizeForYSize(30));
    content->addChild(textBox_);
    return true;
}

// Sets only the vertical position; buildButtons sets x afterwards, because that depends on whether
// there are one or two buttons. Returns null when the button can't be created.
ZQBtn* ZQDialogView::addButton(const std::string& text, const std::string& file, void (ZQDialogView::*pressed)()) {
    ZQBtn* button = ZQBtn::createWithSprite(Size(ZQViewUtils::sizeForXSize(220), ZQViewUtils::sizeForYSize(80)),
                                            text, file);
    if (!button) {
        return nullptr;
    }
    ZQUtils::setY(button, ZQViewUtils::sizeForYSize(50));
    getContentNode()->addChild(button);
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                           [this, pressed](engine::Touch*, engine::Event*) {
                               (this->*pressed)();
                               return true;
                           });
    return button;
}

bool ZQDialogView::buildButtons(const std::string& cancelText, const std::string& okText) {
    okBtn_ = addButton(okText, kOkFile, &ZQDialogView::okPressed);
    if (!okBtn_) {
        return false;
    }
    YWNode* content = getContentNode();
    // For an alert cancelBtn_ stays null, so code that uses it must allow for that, as onEnter and
    // answer do.
    if (type_ == ZQDialogViewType::Alert) {
        ZQUtils::setHCenter(content, okBtn_);
        return true;
    }
    cancelBtn_ = addButton(cancelText, kCancelFile, &ZQDialogView::cancelPressed);
    if (!cancelBtn_) {
        return false;
    }
    // The two buttons and the gap are centred as one block. In design units: 220 + 40 + 220 = 480,
    // so cancel starts at (979 - 480) / 2 = 249.5 and OK at 509.5.
    float gap = ZQViewUtils::sizeForXSize(40);
    float pairWidth = ZQUtils::getWidth(cancelBtn_) + gap + ZQUtils::getWidth(okBtn_);
    ZQUtils::setX(cancelBtn_, (ZQUtils::getWidth(content) - pairWidth) / 2);
    ZQUtils::setNodeToTheRightOfNode(cancelBtn_, okBtn_, gap);
    return true;
}

void ZQDialogView::setTextForTextBox(const std::string& text) {
    // Kept even when the dialog has no text box, so getText returns it for every type.
    text_ = text;
    if (textBox_) {
        textBox_->setText(text);
    }
}

void ZQDialogView::okPressed() {
    answer(Answer::Ok, okBtn_);
}

void ZQDialogView::cancelPressed() {
    answer(Answer::Cancel, cancelBtn_);
}

bool ZQDialogView::closePressed() {
    // No button was pressed here, so no loading animation runs. The base version isn't called, as
    // answer removes the dialog itself.
    answer(Answer::Cancel, nullptr);
    return true;
}

void ZQDialogView::answer(Answer answer, ZQBtn* pressed) {
    // Two buttons (or a button and the return key) in one frame must not answer twice.
    if (answered_) {
        return;
    }
    // Set before the delegate is called, so a press triggered from inside the delegate's own code
    // is ignored too.
    answered_ = true;
    // The delegate may drop the last other reference to the dialog; this one keeps it alive until
    // removeFromParent below has finished.
    engine::RefPtr<ZQDialogView> self(this);
    if (pressed) {
        pressed->runLoadingAnimation();
    }
    // The delegate is told while the dialog is still in the scene. Calling display on the same
    // dialog from there does nothing while it is marked as showing.
    if (delegate_) {
        if (answer == Answer::Ok) {
            delegate_->didPressOk(this);
        } else {
            delegate_->didPressCancel(this);
        }
    }
    removeFromParent();
}

// Undoes what the last answer left behind: without this a dialog shown again would ignore every
// press and its button would still be loading.
void ZQDialogView::onEnter() {
    ZQModalView::onEnter();
    answered_ = false;
    for (ZQBtn* button : {okBtn_, cancelBtn_}) {
        if (button && button->getIsLoading()) {
            button->endLoadingAnimation();
        }
    }
}

// Waits until the entering is complete, then opens the keyboard, so the player can type without
// tapping the box first.
void ZQDialogView::onEnterTransitionDidFinish() {
    ZQModalView::onEnterTransitionDidFinish();
    if (textBox_) {
        textBox_->openKeyboard();
    }
}

void ZQDialogView::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    // Copied on each change, so the text can still be read after the dialog is gone from the
    // screen.
    text_ = text;
}

void ZQDialogView::editBoxReturn(engine::EditBox*) {
    // A return event can arrive after the dialog has left the scene. If dismissAllModalViews
    // removed it, answered_ is still false, and only this test stops a late OK.
    if (isRunning()) {
        okPressed();
    }
}
