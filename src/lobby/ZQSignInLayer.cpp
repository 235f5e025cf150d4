#include "lobby/ZQSignInLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Scale9Sprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "lobby/ZQLoginScene.h"
#include "model/ZQScene.h"
#include "net/ZQSocketClient.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include <nlohmann/json.hpp>

ZQSignInLayer::~ZQSignInLayer() {
    ZQSocketClient::getInstance()->removeObserver(this);
}

bool ZQSignInLayer::init() {
    if (!ZQLayer::init()) return false;
    const engine::Size screen = ZQViewUtils::getScreenSize();
    setContentSize(screen);
    if (auto* background = ZQWidgetPictures::spriteOf(kBackgroundFile, screen)) addChild(background);
    return true;
}

void ZQSignInLayer::onEnter() {
    ZQLayer::onEnter();
    ZQSocketClient::getInstance()->addObserver(this);
}

void ZQSignInLayer::onExit() {
    ZQSocketClient::getInstance()->removeObserver(this);
    ZQLayer::onExit();
}

void ZQSignInLayer::socketClientDidAuthError(nlohmann::json error) {
    ZQUtils::displayError(error);
}

engine::EditBox* ZQSignInLayer::createTextField(const std::string& placeholder, bool secret) {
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

ZQBtn* ZQSignInLayer::createButton(const std::string& text, const std::string& picture,
                                   const engine::Size& designSize, std::function<void()> onPress) {
    const engine::Size size(ZQViewUtils::sizeForXSize(designSize.width), ZQViewUtils::sizeForYSize(designSize.height));
    ZQBtn* button = ZQBtn::createWithSprite(size, text, picture);
    if (!button) return nullptr;
    button->setFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                           [onPress](engine::Touch*, engine::Event*) {
                               onPress();
                               return true;
                           });
    return button;
}

YWLabel* ZQSignInLayer::createLabel(const std::string& text, float designFontSize) {
    YWLabel* label =
        YWLabel::createWithTTF(text, ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(designFontSize));
    if (label) label->sizeToFit();
    return label;
}

void ZQSignInLayer::placeInColumn(engine::Node* node, float designTop) {
    if (!node) return;
    if (!node->getParent()) addChild(node);
    ZQUtils::setHCenter(this, node);
    ZQUtils::setPaddingTop(this, node, ZQViewUtils::sizeForYSize(designTop));
}

void ZQSignInLayer::addFormRows(const std::vector<engine::Node*>& rows, float firstTop, float step) {
    float top = firstTop;
    for (engine::Node* row : rows) {
        placeInColumn(row, top);
        top += step;
    }
}

void ZQSignInLayer::addHintAndBackButton(float hintTop) {
    hintLabel_ = createLabel("", 20);
    placeInColumn(hintLabel_, hintTop);
    ZQBtn* back = createButton("QUAY LẠI", kSecondButtonFile, engine::Size(160, 56),
                               [] { openScreen(ZQLoginScene::create(false)); });
    if (!back) return;
    addChild(back);
    ZQUtils::setPosition(back, ZQViewUtils::sizeForXSize(20), ZQViewUtils::sizeForYSize(20));
}

void ZQSignInLayer::showHint(const std::string& text) {
    if (!hintLabel_) return;
    hintLabel_->setString(text);
    hintLabel_->sizeToFit();
    ZQUtils::setHCenter(this, hintLabel_);
}

void ZQSignInLayer::openScreen(ZQLayer* screen) {
    if (ZQScene* scene = ZQScene::createWithMainLayer(screen)) {
        engine::Director::getInstance()->replaceScene(scene);
    }
}
