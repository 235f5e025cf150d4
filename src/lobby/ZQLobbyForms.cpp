/*
 * Builds the forms' widgets from design units, converting them to screen units on the way, and
 * holds the small rules for placing rows and checking a new password. Both button makers attach
 * their tap through addPressHandler once the button is known to exist. The field and button makers
 * return null when the widget cannot be made, so a caller has to check the result before using it.
 */
#include "lobby/ZQLobbyForms.h"

#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQNotificationRunView.h"
#include "widgets/ZQWidgetPictures.h"

engine::EditBox* ZQLobbyForms::createTextField(const std::string& placeholder, bool secret) {
    // Width and height are scaled by separate ratios, so the 7 to 1 shape of the design (420 x 60)
    // may change on screen.
    const engine::Size size(ZQViewUtils::sizeForXSize(420), ZQViewUtils::sizeForYSize(60));
    engine::EditBox* field = engine::EditBox::create(size, engine::Scale9Sprite::create(kTextFieldFile));
    if (!field) return nullptr;
    field->setAnchorPoint(engine::Vec2(0, 0));
    field->setFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    field->setPlaceholderFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    field->setPlaceHolder(placeholder);
    field->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    if (secret) field->setInputFlag(engine::EditBox::InputFlag::PASSWORD);
    field->setMaxLength(32);
    return field;
}

ZQBtn* ZQLobbyForms::createButton(const std::string& text, const std::string& picture,
                                   const engine::Size& designSize, std::function<void()> onPress) {
    const engine::Size size(ZQViewUtils::sizeForXSize(designSize.width), ZQViewUtils::sizeForYSize(designSize.height));
    ZQBtn* button = ZQBtn::createWithSprite(size, text, picture);
    if (!button) return nullptr;
    button->setFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    // The font has to be set before this, as it decides how wide the caption is. A button of
    // design width 100 leaves 100 - 2 * 8 = 84 units for its caption.
    shrinkToWidth(button->getLabel(), size.width - 2 * ZQViewUtils::sizeForXSize(kCaptionPadding));
    addPressHandler(button, std::move(onPress));
    return button;
}

ZQBtn* ZQLobbyForms::createIconButton(const std::string& picture, float designSide, const std::string& name,
                                       std::function<void()> onPress) {
    // One ratio for both sides keeps the button square on screens of another shape.
    const float side = ZQViewUtils::sizeForMinScale(designSide);
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(side, side), "", picture);
    if (!button) return nullptr;
    button->setName(name);
    addPressHandler(button, std::move(onPress));
    return button;
}

void ZQLobbyForms::addPressHandler(ZQBtn* button, std::function<void()> onPress) {
    // The handler keeps its own copy of onPress, which must hold a callable because it is run
    // unchecked.
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                           [onPress](engine::Touch*, engine::Event*) {
                               onPress();
                               return true;
                           });
}

YWLabel* ZQLobbyForms::createLabel(const std::string& text, float designFontSize) {
    YWLabel* label =
        YWLabel::createWithTTF(text, ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(designFontSize));
    if (label) label->sizeToFit();
    return label;
}

void ZQLobbyForms::shrinkToWidth(YWLabel* label, float width, const engine::Vec2& pivot) {
    ZQUtils::shrinkToWidth(label, width, pivot);
}

void ZQLobbyForms::placeRow(engine::Node* parent, engine::Node* node, float designTop) {
    if (!parent || !node) return;
    // A node that is already in this parent is not added again, so the call can be repeated to
    // move a row.
    if (node->getParent() != parent) parent->addChild(node);
    ZQUtils::setHCenter(parent, node);
    ZQUtils::setPaddingTop(parent, node, ZQViewUtils::sizeForYSize(designTop));
}

float ZQLobbyForms::tickerBandBottom() {
    // The band's top is scaled by the horizontal ratio and its height by the vertical one, so each
    // is converted before they are added.
    return ZQViewUtils::sizeForXSize(ZQNotificationRunView::kDesignTop) +
           ZQViewUtils::sizeForYSize(ZQNotificationRunView::kDesignHeight);
}

std::string ZQLobbyForms::newPasswordHint(const std::string& password, const std::string& repeat) {
    // Emptiness is tested first, because two empty entries would otherwise count as a match.
    // Beyond that only equality matters: "abc1" with "abc2" gives the mismatch text.
    if (password.empty() || repeat.empty()) return "Vui lòng nhập mật khẩu mới";
    if (password != repeat) return "Mật khẩu nhập lại không khớp";
    return std::string();
}
