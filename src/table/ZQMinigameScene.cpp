/*
 * Builds the shared frame of a minigame screen and routes its taps. The close button leads to
 * handleBackPressed; the menu button puts the popover on the layer, and an option chosen there
 * comes back through didPressOption to handleOptionPressed. Both handlers are virtual and empty in
 * the base, so a derived screen supplies the behaviour. The minigame, the two buttons and the
 * popover are held by reference count, apart from being children.
 */
#include "table/ZQMinigameScene.h"

#include "engine/scene/Director.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQMinigame.h"
#include "screen/ZQScene.h"
#include "table/ZQGamePopoverView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

constexpr int kPopoverZOrder = 1000;

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

// The background node is not released here: it is held only as a child of the layer.
ZQMinigameScene::~ZQMinigameScene() {
    if (popoverView_) popoverView_->release();
    if (closeBtn_) closeBtn_->release();
    if (menuBtn_) menuBtn_->release();
    if (minigame_) minigame_->release();
}

bool ZQMinigameScene::init(ZQMinigame* minigame) {
    if (!ZQLayer::init()) return false;
    setGame(minigame);
    return true;
}

bool ZQMinigameScene::initWithFrame(ZQMinigame* minigame) {
    // The qualified call bypasses virtual dispatch. createBoard calls the board's own init, so if
    // that override calls initWithFrame, a plain init here would run the override again without
    // end.
    if (!ZQMinigameScene::init(minigame)) return false;
    const engine::Size screen = ZQViewUtils::getScreenSize();
    setContentSize(screen);
    backgroundNode_ = YWNode::create();
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/sicbo_bg.png", screen);
    if (!backgroundNode_ || !background) return false;
    backgroundNode_->setContentSize(screen);
    addChild(backgroundNode_);
    backgroundNode_->addChild(background);
    // Centred against the layer although its parent is backgroundNode_; the result is right
    // because both have the screen's size.
    ZQUtils::setHCenter(this, background);
    ZQUtils::setY(background, 0);
    if (!addTopButtons()) return false;
    // Comes after addTopButtons, since the popover is made with menuBtn_.
    popoverView_ = ZQGamePopoverView::createForMinigame(menuBtn_, getGame());
    if (!popoverView_) return false;
    // The popover is not a child until the menu is first opened, so without this reference the
    // autorelease pool would free it.
    popoverView_->retain();
    popoverView_->setDelegate(this);
    return true;
}

bool ZQMinigameScene::addTopButtons() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    closeBtn_ = ZQBtn::createWithSprite(engine::Size(m(60), m(60)), "", "icon/green_close_btn.png");
    menuBtn_ = ZQBtn::createWithSprite(engine::Size(m(60), m(60)), "", "icon/green_menu_btn.png");
    if (!closeBtn_ || !menuBtn_) return false;
    // Held: a screen may take either button off and put it back over its own content.
    closeBtn_->retain();
    menuBtn_->retain();
    closeBtn_->setName("close");
    menuBtn_->setName("menu");
    closeBtn_->setBtnType(ZQBtnTypeShrinkMore);
    addChild(closeBtn_);
    ZQUtils::setPaddingTop(this, closeBtn_, m(15));
    ZQUtils::setPaddingRight(this, closeBtn_, m(20));
    ZQUtils::addTapForNode(closeBtn_, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return backPressed(touch, event); });
    addChild(menuBtn_);
    ZQUtils::setPaddingTop(this, menuBtn_, m(15));
    ZQUtils::setX(menuBtn_, m(20));
    ZQUtils::addTapForNode(menuBtn_, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return menuPressed(touch, event); });
    return true;
}

void ZQMinigameScene::handleOptionPressed(std::string) {}

void ZQMinigameScene::setGame(ZQMinigame* minigame) {
    // Setting the same minigame again leaves its reference count alone. Null is accepted and just
    // drops the current one.
    if (minigame == minigame_) return;
    if (minigame) minigame->retain();
    if (minigame_) minigame_->release();
    minigame_ = minigame;
}

void ZQMinigameScene::didPressOption(ZQGamePopoverView*, std::string option) { handleOptionPressed(option); }

bool ZQMinigameScene::backPressed(engine::Touch*, engine::Event*) {
    handleBackPressed();
    return true;
}

bool ZQMinigameScene::menuPressed(engine::Touch*, engine::Event*) {
    // A node can have only one parent, so a tap while the menu is already up adds nothing. The
    // popover stays retained after it is taken off the layer, and the same object is shown next
    // time.
    if (popoverView_ && !popoverView_->getParent()) addChild(popoverView_, kPopoverZOrder);
    return true;
}

// Kept out of the header's template so that the header needs only a forward declaration of
// ZQScene.
ZQScene* ZQMinigameScene::sceneWithLayer(ZQLayer* layer) { return ZQScene::createWithMainLayer(layer); }
