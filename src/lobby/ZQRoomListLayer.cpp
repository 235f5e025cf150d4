#include "lobby/ZQRoomListLayer.h"

#include "engine/scene/Director.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

bool ZQRoomListLayer::initWithGame(ZQGame* game) {
    if (!game || !ZQLayer::init()) return false;
    game_ = game;
    const engine::Size screen = ZQViewUtils::getScreenSize();
    setContentSize(screen);
    if (YWSprite* background = ZQWidgetPictures::spriteOf(kBackgroundFile, screen)) addChild(background);
    YWLabel* title = createLabel(game->getName().asString(), 34);
    ZQBtn* back = createButton("QUAY LẠI", kSecondButtonFile, engine::Size(160, 60), [this] { backPressed(); });
    if (!title || !back) return false;
    addChild(title);
    ZQUtils::setHCenter(this, title);
    ZQUtils::setPaddingTop(this, title, ZQViewUtils::sizeForYSize(25));
    addChild(back);
    ZQUtils::setX(back, ZQViewUtils::sizeForXSize(20));
    ZQUtils::setPaddingTop(this, back, ZQViewUtils::sizeForYSize(15));
    return true;
}

ZQBtn* ZQRoomListLayer::addHeaderButton(const std::string& text, float designRight, std::function<void()> onPress) {
    ZQBtn* button = createButton(text, kButtonFile, engine::Size(170, 60), std::move(onPress));
    if (!button) return nullptr;
    addChild(button);
    ZQUtils::setPaddingRight(this, button, ZQViewUtils::sizeForXSize(designRight));
    ZQUtils::setPaddingTop(this, button, ZQViewUtils::sizeForYSize(15));
    return button;
}

void ZQRoomListLayer::backPressed() {
    engine::Director::getInstance()->popScene();
}
