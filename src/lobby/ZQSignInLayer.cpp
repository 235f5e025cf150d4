/*
 * Gives the sign-in screens their shared behaviour: background, rows, hint line and the change
 * from one screen to the next. The layer observes the socket client only between onEnter and
 * onExit, and refusals that arrive then go to the common error display.
 */
#include "lobby/ZQSignInLayer.h"

#include "engine/scene/Director.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "lobby/ZQLoginScene.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQScene.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include <nlohmann/json.hpp>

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
    // Pairs with addObserver in onEnter, so the client does not keep a pointer to a layer that has
    // left the stage.
    ZQSocketClient::forgetObserver(this);
    ZQLayer::onExit();
}

void ZQSignInLayer::socketClientDidAuthError(const nlohmann::json& error) {
    ZQUtils::displayError(error);
}

// With firstTop 200 and step 70, three rows are placed at 200, 270 and 340.
void ZQSignInLayer::addFormRows(const std::vector<engine::Node*>& rows, float firstTop, float step) {
    float top = firstTop;
    for (engine::Node* row : rows) {
        placeRow(this, row, top);
        top += step;
    }
}

void ZQSignInLayer::addHintAndBackButton(float hintTop) {
    hintLabel_ = createLabel("", 20);
    placeRow(this, hintLabel_, hintTop);
    ZQBtn* back = createButton("QUAY LẠI", kSecondButtonFile, engine::Size(160, 56),
                               [] { openScreen(ZQLoginScene::create(false)); });
    if (!back) return;
    addChild(back);
    ZQUtils::setPosition(back, ZQViewUtils::sizeForXSize(20), ZQViewUtils::sizeForYSize(20));
}

void ZQSignInLayer::showHint(const std::string& text) {
    // The label is null until addHintAndBackButton has run.
    if (!hintLabel_) return;
    hintLabel_->setString(text);
    hintLabel_->sizeToFit();
    // The new text changes the label's width, so it has to be centred again.
    ZQUtils::setHCenter(this, hintLabel_);
}

void ZQSignInLayer::openScreen(ZQLayer* screen) {
    if (ZQScene* scene = ZQScene::createWithMainLayer(screen)) {
        engine::Director::getInstance()->replaceScene(scene);
    }
}
