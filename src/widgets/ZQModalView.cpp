/*
 * Builds the layers of a modal panel and manages its time on the running scene. display marks the
 * panel as showing and adds it; however it is removed later, onExit clears the mark and tells the
 * delegate, so callers needn't do either.
 */
#include "widgets/ZQModalView.h"

#include "widgets/ZQBtn.h"
#include "widgets/ZQModalViewDelegate.h"
#include "widgets/ZQWidgetPictures.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>
#include <vector>

using engine::Size;

ZQModalView* ZQModalView::create(const Size& size) {
    return engine::createWith<ZQModalView>([&](ZQModalView* modal) { return modal->initWithSize(size); });
}

bool ZQModalView::initWithSize(const Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    isShowing_ = false;
    modalDelegate_ = nullptr;
    setContentSize(size);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    dimBackground_ = ZQWidgetPictures::spriteOf(ZQWidgetPictures::kDimBackground, size);
    Size panelSize(ZQViewUtils::sizeForXSize(979), ZQViewUtils::sizeForYSize(614));
    panelBackground_ = ZQWidgetPictures::spriteOf(kPanelFile, panelSize);
    contentNode_ = YWNode::create();
    // Both sides use the horizontal ratio, so the button keeps its 80 to 82 shape on every screen.
    closeBtn_ = ZQBtn::createWithSprite(Size(ZQViewUtils::sizeForXSize(80), ZQViewUtils::sizeForXSize(82)), "",
                                        kCloseFile);
    if (!dimBackground_ || !panelBackground_ || !contentNode_ || !closeBtn_) {
        return false;
    }
    // Named after its picture, which tools draw in its place when the package lacks it.
    dimBackground_->setName(ZQWidgetPictures::kDimBackground);
    addChild(dimBackground_);
    ZQUtils::enableSwallowTouches(this, dispatcher);

    ZQUtils::setHCenter(this, panelBackground_);
    ZQUtils::setVCenter(this, panelBackground_);
    // Has the same z-order as the dim picture and is drawn above it because it is added later; the
    // content (1) and close button (2) lie over both.
    addChild(panelBackground_);

    contentNode_->setContentSize(panelSize);
    ZQUtils::setHCenter(this, contentNode_);
    ZQUtils::setVCenter(this, contentNode_);
    addChild(contentNode_, 1);

    closeBtn_->setName("close");
    closeBtn_->setBtnType(ZQBtnTypeShrinkMore);
    closeBtn_->setName("close");
    ZQUtils::setX(closeBtn_, ZQUtils::getMaxX(panelBackground_) - ZQViewUtils::sizeForXSize(60));
    // The button's height follows the horizontal ratio and its offset the vertical one: on a screen wider than
    // the design it would stand above the top edge, so it is held inside the modal.
    const float closeY = ZQUtils::getMaxY(panelBackground_) - ZQViewUtils::sizeForYSize(70);
    ZQUtils::setY(closeBtn_, std::min(closeY, size.height - ZQUtils::getHeight(closeBtn_)));
    addChild(closeBtn_, 2);
    ZQUtils::addTapForNode(closeBtn_, dispatcher, [this](engine::Touch*, engine::Event*) {
        // closePressed may remove the panel and release its last reference, so this one keeps it
        // alive until the callback returns.
        engine::RefPtr<ZQModalView> self(this);
        return closePressed();
    });
    return true;
}

void ZQModalView::removePanelBackground() {
    if (panelBackground_) {
        panelBackground_->removeFromParent();
        // Cleared so that a second call does nothing and the getter doesn't return a removed
        // sprite.
        panelBackground_ = nullptr;
    }
}

void ZQModalView::removeCloseBtn() {
    if (closeBtn_) {
        closeBtn_->removeFromParent();
        closeBtn_ = nullptr;
    }
}

void ZQModalView::display() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (isShowing_ || !scene) {
        return;
    }
    // Leaving the old parent could release the last reference before the scene takes its own.
    engine::RefPtr<ZQModalView> self(this);
    if (getParent()) {
        removeFromParent();
    }
    // Set after the removal above, whose onExit would clear it, and before addChild, so the mark
    // already holds when onEnter runs.
    isShowing_ = true;
    scene->addChild(this, kModalZOrder);
}

void ZQModalView::dismissAllModalViews() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return;
    }
    // A panel's delegate may remove or show panels while the others are being removed.
    std::vector<engine::RefPtr<ZQModalView>> modals;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* modal = dynamic_cast<ZQModalView*>(child)) {
            modals.emplace_back(modal);
        }
    }
    for (auto& modal : modals) {
        // An earlier removal may have led a delegate to take this panel out already. Panels added
        // during the loop aren't in the list and stay.
        if (modal->getParent() == scene) {
            modal->removeFromParent();
        }
    }
}

bool ZQModalView::closePressed() {
    removeFromParent();
    return true;
}

// Also runs when the whole scene exits. The panel then still has its old parent but no longer
// counts as showing, which is why display detaches it first.
void ZQModalView::onExit() {
    YWNode::onExit();
    isShowing_ = false;
    if (modalDelegate_) {
        modalDelegate_->didDismiss(this);
    }
}
