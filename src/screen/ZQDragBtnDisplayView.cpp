/*
 * Shows the minigame entries around the point where the floating button was pressed and starts the
 * chosen game. A tap on an entry goes through didPressGame, which opens the Sic Bo wheel or looks
 * the game up by its code, and then closes the panel. A game that still needs its download is
 * remembered in pendingMinigame and opened from didFinishDownloading, after the panel itself has
 * left the screen. The panel therefore has to stay alive while detached, which its owner ensures
 * by retaining it.
 */
#include "screen/ZQDragBtnDisplayView.h"

#include "bridge/NativeHelper.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "net/ZQBatchDownload.h"
#include "screen/ZQDragBtnDisplayViewDelegate.h"
#include "screen/ZQDragBtnLinks.h"
#include "screen/ZQLayer.h"
#include "screen/ZQProgressView.h"
#include "screen/ZQScene.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

namespace {

// The same picture as on the floating button, so the centre button appears to be that button moved
// into the panel.
constexpr const char* kButtonPicture = "icon/sicbowheel_icon.png";
constexpr const char* kCurrency = "money";

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

// Accepts null, so callers can pass on a scene that could not be made; the player then stays on
// the present screen.
void pushScene(engine::Scene* scene) {
    if (scene) {
        engine::Director::getInstance()->pushScene(scene);
    }
}

float xSize(float designUnits) {
    return ZQViewUtils::sizeForXSize(designUnits);
}

}  // namespace

ZQDragBtnDisplayView* ZQDragBtnDisplayView::create() {
    return engine::createInitialised<ZQDragBtnDisplayView>();
}

bool ZQDragBtnDisplayView::init() {
    if (!YWNode::init()) {
        return false;
    }
    // The panel covers the whole visible area, which lets the tap handler below catch presses
    // anywhere outside the entries.
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    buildContainer();
    centerButton = ZQBtn::createWithSprite(engine::Size(xSize(75), xSize(75)), "", kButtonPicture);
    // Must come before buildEntries: addEntry adds to the container without checking it.
    if (!container || !centerButton) {
        return false;
    }
    addChild(centerButton);
    buildEntries();
    ZQUtils::addTapForNode(this, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        didPressOutside(touch, event);
        return true;
    });
    return true;
}

void ZQDragBtnDisplayView::buildContainer() {
    container = YWNode::create();
    if (!container) {
        return;
    }
    container->setContentSize(engine::Size(xSize(485), xSize(450)));
    if (YWSprite* background = YWSprite::create("icon/minigame_btn_bg.png")) {
        background->setContentSize(container->getContentSize());
        container->addChild(background);
    }
    addChild(container);
}

// Returns null both for a code the feature lists do not allow and for a button that cannot be
// created; buildEntries then leaves that place empty and the matching field null.
ZQBtn* ZQDragBtnDisplayView::addEntry(const std::string& code, const std::string& picture, const std::string& text) {
    if (!ZQDragBtnLinks::miniGameCodeAvailable(code)) {
        return nullptr;
    }
    ZQBtn* entry = ZQBtn::createWithSprite(engine::Size(xSize(82), xSize(82)), "", picture);
    if (!entry) {
        return nullptr;
    }
    if (!text.empty()) {
        entry->setFont("fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(24));
        entry->setText(text, -1, -80);
    }
    // Scenarios pick the entry by this name.
    entry->setName("minigame_" + code);
    container->addChild(entry);
    // The code is captured by value because the handler runs long after the parameter is gone.
    ZQUtils::addTapForNode(entry, dispatcher(), [this, code](engine::Touch* touch, engine::Event* event) {
        didPressGame(touch, event, code);
        return true;
    });
    return entry;
}

// Fixes the place of each entry independently: three in the top row, two in the bottom row. A
// missing entry leaves a gap and the others do not move up.
void ZQDragBtnDisplayView::buildEntries() {
    float margin = xSize(80);
    float bottomRowY = xSize(10 + 80);
    if ((sicboButton = addEntry("sicbo", "icon/sicbo_mini_icon.png", ""))) {
        ZQUtils::setX(sicboButton, margin);
        ZQUtils::setPaddingTop(container, sicboButton, margin);
    }
    if ((sicboWheelButton = addEntry("sicbo_wheel", "icon/sicbo_wheel_mini_icon.png", ""))) {
        ZQUtils::setHCenter(container, sicboWheelButton);
        ZQUtils::setPaddingTop(container, sicboWheelButton, margin);
    }
    if ((pokerSlotButton = addEntry("poker_slot", "icon/poker_slot_mini_icon.png", ""))) {
        ZQUtils::setPaddingRight(container, pokerSlotButton, margin);
        ZQUtils::setPaddingTop(container, pokerSlotButton, margin);
    }
    if (ZQBtn* queen = addEntry("queen_slot", "icon/queen_slot_mini_icon.png", "Hoa Quả")) {
        ZQUtils::setHCenter(container, queen);
        ZQUtils::setY(queen, bottomRowY);
        slotButton = queen;
    }
    if (ZQBtn* myNhan = addEntry("mntq_slot", "icon/mntq_slot_mini_icon.png", "Mỹ Nhân")) {
        ZQUtils::setPaddingRight(container, myNhan, margin);
        ZQUtils::setY(myNhan, bottomRowY);
        // Both bottom entries write slotButton, so with both allowed it refers to this one, and
        // the queen_slot entry is reachable only as a child of the container.
        slotButton = myNhan;
    }
}

// Places everything around the point first, then pulls the container back on screen, and only then
// reads its centre for the slide. With one xSize unit equal to one point, a press at x = 20 would
// put the 485 wide container at -222.5; it is moved to 32, its centre becomes 274.5, and the
// centre button slides there from 20.
void ZQDragBtnDisplayView::showAtPosition(const engine::Vec2& point) {
    openPosition = point;
    ZQUtils::setXCenter(container, point.x);
    ZQUtils::setYCenter(container, point.y);
    ZQUtils::setXCenter(centerButton, point.x);
    ZQUtils::setYCenter(centerButton, point.y);
    keepContainerOnScreen();
    if (ZQLayer* layer = ZQScene::getRunningMainLayer()) {
        // The panel is reused and may still hang on an earlier layer, so it is detached before it
        // is added again.
        removeFromParent();
        layer->addChild(this);
    }
    engine::Vec2 centre = ZQUtils::getCenter(container);
    engine::Size half = centerButton->getContentSize() * 0.5f;
    // MoveTo sets the node's position, which is its corner, so half the button's size is taken off
    // the centre.
    centerButton->runAction(engine::MoveTo::create(0.1f, centre - engine::Vec2(half.width, half.height)));
}

// Treats each side separately and touches only a side that is crossed; a container exactly at 0
// stays there. The right and top checks come last and would win if the container were larger than
// the panel.
void ZQDragBtnDisplayView::keepContainerOnScreen() {
    float edge = xSize(32);
    if (ZQUtils::getX(container) < 0) {
        ZQUtils::setX(container, edge);
    }
    if (ZQUtils::getY(container) < 0) {
        ZQUtils::setY(container, edge);
    }
    if (ZQUtils::getMaxX(container) > ZQUtils::getWidth(this)) {
        ZQUtils::setPaddingRight(this, container, edge);
    }
    if (ZQUtils::getMaxY(container) > ZQUtils::getHeight(this)) {
        ZQUtils::setPaddingTop(this, container, edge);
    }
}

void ZQDragBtnDisplayView::closeView() {
    // The delegate may release the last other reference to the panel.
    retain();
    removeFromParent();
    if (delegate) {
        delegate->didClose(this, dispatcher());
    }
    release();
}

void ZQDragBtnDisplayView::didPressOutside(engine::Touch*, engine::Event*) {
    closeView();
}

// The panel closes whichever way the opening went, even when no game was found or a download has
// only begun.
void ZQDragBtnDisplayView::didPressGame(engine::Touch*, engine::Event*, const std::string& code) {
    if (code == "sicbo_wheel") {
        openSicboWheel();
    } else {
        openMinigameOfCode(code);
    }
    closeView();
}

void ZQDragBtnDisplayView::openSicboWheel() {
    // The wheel has no minigame of its own: its board is built on the "sicbo" game.
    ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", kCurrency);
    if (sicbo) {
        pushScene(ZQDragBtnLinks::sicboWheelScene(sicbo));
    }
}

void ZQDragBtnDisplayView::openMinigameOfCode(const std::string& code) {
    ZQMinigame* minigame = ZQGameManager::getInstance()->getMinigame(code, kCurrency);
    if (!minigame) {
        return;
    }
    // The cast gives null when there is no batch download, and the game then opens at once.
    auto* download = dynamic_cast<ZQBatchDownload*>(minigame->getBatchDownload());
    if (download && !download->isDownloaded()) {
        // Set before the progress view appears, so that its completion call finds the game to
        // open.
        pendingMinigame = minigame;
        if (ZQProgressView* progress =
                ZQProgressView::create(engine::Director::getInstance()->getVisibleSize(), download)) {
            progress->setDelegate(this);
            progress->display();
        }
        return;
    }
    openMinigame(minigame);
}

void ZQDragBtnDisplayView::openMinigame(ZQMinigame* minigame) {
    NativeHelper::getInstance()->requestShowAds();
    pushScene(ZQGameManager::getInstance()->getMinigameScene(minigame));
}

void ZQDragBtnDisplayView::didFinishDownloading(ZQProgressView*) {
    ZQMinigame* minigame = pendingMinigame;
    if (!minigame) {
        return;
    }
    // Cleared before opening, so a repeated completion call does nothing.
    pendingMinigame = nullptr;
    openMinigame(minigame);
}
