/*
 * Builds a game's tile in layers: particles at the back, the icon in a holder above them and a
 * selection frame on top. setData swaps the placeholder icon for the game's own picture. A press
 * animates only the holder, so the glow and the frame keep their size.
 */
#include "table/ZQGameOptionView.h"

#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/ParticleSystemQuad.h"

using engine::Size;

ZQGameOptionView* ZQGameOptionView::create(const Size& size) {
    return engine::createWith<ZQGameOptionView>([&](ZQGameOptionView* tile) { return tile->initWithSize(size); });
}

bool ZQGameOptionView::initWithSize(const Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);

    glowContainer_ = YWNode::create();
    iconHolder_ = YWNode::create();
    if (!glowContainer_ || !iconHolder_) return false;
    glowContainer_->setContentSize(size);
    ZQUtils::setHCenter(this, glowContainer_);
    ZQUtils::setVCenter(this, glowContainer_);
    addChild(glowContainer_);
    // May be null, as may twinkle_ below; neither stops the creation.
    glow_ = addParticles("particle/glow.plist");

    iconHolder_->setContentSize(size);
    // Scaling works about the anchor, so a press shrinks the icon towards its middle.
    iconHolder_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    iconHolder_->setPosition(glowContainer_->getPosition());
    addChild(iconHolder_);
    // The gray picture stays until updateView runs with a game set.
    icon_ = ZQWidgetPictures::spriteOf("icon/gray_default.png", size);
    if (!icon_) return false;
    iconHolder_->addChild(icon_);

    // Goes into glowContainer_ too, so it is drawn beneath the icon although it is made after it.
    twinkle_ = addParticles("particle/twinkle.plist");

    float frame = ZQViewUtils::sizeForXSize(309);
    selectionFrame_ = ZQWidgetPictures::spriteOf("icon/game_option_selected.png", Size(frame, frame));
    if (!selectionFrame_) return false;
    ZQUtils::setHCenter(this, selectionFrame_);
    ZQUtils::setVCenter(this, selectionFrame_);
    // Starts hidden, and the methods of this class only ever hide it; code that wants it visible
    // goes through getSelectionFrame.
    selectionFrame_->setVisible(false);
    addChild(selectionFrame_);
    return true;
}

engine::ParticleSystemQuad* ZQGameOptionView::addParticles(const char* plist) {
    // The particle definitions come with the application package; a tile without them still works.
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(plist);
    if (!particles) return nullptr;
    const Size& size = getContentSize();
    particles->setScale(ZQViewUtils::scaleForParticle(1.0f));
    particles->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    particles->setIgnoreAnchorPointForPosition(true);
    particles->setPosition(size.width / 2, size.height / 2);
    glowContainer_->addChild(particles);
    return particles;
}

void ZQGameOptionView::setData(ZQGame* game) {
    // Only the pointer is kept, so the game has to outlive the tile.
    game_ = game;
    updateView();
}

void ZQGameOptionView::updateView() {
    if (game_ && icon_) icon_->setImageUrlWithPath(game_->getIconImageFileName().asString());
}

void ZQGameOptionView::runTapAnimation() {
    selectionFrame_->setVisible(false);
    // A quick second tap can interrupt the first animation. ScaleBy multiplies the current scale,
    // so without the reset a tap at 0.9 would shrink the icon to 0.9 x 0.85 = 0.765 instead of
    // 0.85.
    iconHolder_->stopAllActions();
    iconHolder_->setScale(1.0f);
    // Down to 0.85 in 0.05 s and back to exactly 1.0 in 0.15 s, so the closing callback comes
    // after 0.2 s.
    iconHolder_->runAction(engine::Sequence::create(engine::ScaleBy::create(0.05f, 0.85f),
                                                    engine::ScaleTo::create(0.15f, 1.0f),
                                                    engine::CallFunc::create([this] { endTapAnimation(); }), nullptr));
}

void ZQGameOptionView::endTapAnimation() {
    if (selectionFrame_) selectionFrame_->setVisible(false);
}

// The closing callback may not come once the tile has left the scene, so the frame is hidden here
// as well.
void ZQGameOptionView::onExit() {
    YWNode::onExit();
    endTapAnimation();
}
