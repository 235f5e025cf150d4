/*
 * Draws one grid cell and its win highlight. The updateView overloads turn a symbol code into a
 * picture path, while showSymbolPicture takes a loaded texture directly; both end in the same
 * sprite. displayWinAnimation starts effects that run until stopWinAnimation ends them, which also
 * restores the cell's full opacity and scale.
 */
#include "games/slots/ZQPokerSlotSquareSlotView.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "games/slots/ZQPokerSlotLogic.h"
#include "games/slots/ZQQueenSlotLogic.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWSprite.h"
#include "table/ZQRectParticleRunView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr const char* kFirstCard = "icon/poker_slot/card/h_a.png";
constexpr const char* kScatterBadge = "icon/poker_slot/poker_slot_scatter.png";
constexpr const char* kWinParticles = "particle/winning_rect.plist";

}  // namespace

ZQPokerSlotSquareSlotView* ZQPokerSlotSquareSlotView::create() {
    return engine::createInitialised<ZQPokerSlotSquareSlotView>();
}

bool ZQPokerSlotSquareSlotView::init() {
    if (!YWNode::init()) return false;
    const engine::Size size(s(kSide), s(kSide));
    setContentSize(size);
    // Opacity must not spread to the children by itself: setOpacity hands it to the symbol alone.
    setCascadeOpacityEnabled(false);
    symbolHolder_ = YWNode::create();
    symbolPicture_ = ZQSlotPictures::sprite(kFirstCard, size, true);
    scatterBadge_ = ZQSlotPictures::sprite(kScatterBadge, engine::Size(s(162), s(83)), true);
    if (!symbolHolder_ || !symbolPicture_ || !scatterBadge_) return false;
    symbolHolder_->setContentSize(size);
    // The pulse scales the holder about its anchor, so a centred anchor keeps the symbol in the
    // middle of the cell.
    symbolHolder_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    symbolHolder_->addChild(symbolPicture_);
    addChild(symbolHolder_);
    ZQUtils::setHCenter(this, scatterBadge_);
    ZQUtils::setY(scatterBadge_, s(-10));
    addChild(scatterBadge_);
    // The package may ship no particles; the cell then highlights without them.
    if (engine::FileUtils::getInstance()->isFileExist(kWinParticles) &&
        (winParticles_ = engine::ParticleSystemQuad::create(kWinParticles))) {
        winParticles_->setScale(ZQViewUtils::scaleForParticle(3));
        winParticles_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        winParticles_->setPosition(size.width / 2, size.height / 2);
        winParticles_->setVisible(false);
        addChild(winParticles_);
    }
    return true;
}

// The two named skins never show the scatter badge, whatever isScatter says. It is hidden
// explicitly because the same cell may have shown it before. A code that yields no symbol gets the
// placeholder.
void ZQPokerSlotSquareSlotView::updateView(const std::string& card, bool isScatter, const std::string& gameCode) {
    if (gameCode != "queen_slot" && gameCode != "mntq_slot") {
        updateView(card, isScatter);
        return;
    }
    scatterBadge_->setVisible(false);
    const std::string symbol = ZQQueenSlotLogic::symbolOfCode(card);
    if (symbol.empty()) {
        showPicture(kPlaceholder, false);
    } else if (gameCode == "queen_slot") {
        showPicture("icon/queen_slot/" + symbol + ".png", false);
    } else {
        showPicture("icon/mntq_slot/" + symbol + ".png", true);
    }
}

// An empty path means the code is no known card; the placeholder is then shown and, unlike the
// card pictures, not requested as remote.
void ZQPokerSlotSquareSlotView::updateView(const std::string& card, bool isScatter) {
    scatterBadge_->setVisible(isScatter);
    const std::string& path = ZQPokerSlotLogic::picturePathOfCode(card);
    showPicture(path.empty() ? kPlaceholder : path, !path.empty());
}

void ZQPokerSlotSquareSlotView::showPicture(const std::string& file, bool remote) {
    ZQSlotPictures::setPicture(symbolPicture_, file, remote);
}

void ZQPokerSlotSquareSlotView::showSymbolPicture(engine::Texture2D* texture, const std::string& file,
                                                   bool isScatter) {
    scatterBadge_->setVisible(isScatter);
    // A load still under way from an earlier picture could otherwise finish later and replace this
    // texture.
    symbolPicture_->cancelImageLoading();
    const engine::Size size = getContentSize();
    symbolPicture_->setTexture(texture);
    // The size is set after the texture, since a new texture can bring its own size; the symbol
    // must keep filling the cell.
    symbolPicture_->setContentSize(size);
    symbolPicture_->setName(file);
}

// Particles and runner are both optional, and the pulse runs without them. The runner is created
// anew for each highlight and removed by stopWinAnimation.
void ZQPokerSlotSquareSlotView::displayWinAnimation() {
    if (winParticles_) winParticles_->setVisible(true);
    if ((rectRunner_ = ZQRectParticleRunView::create(getContentSize()))) {
        rectRunner_->setSpeed(s(500));
        addChild(rectRunner_);
        rectRunner_->runAnimation();
    }
    // One beat lasts 1 second: 0.2 growing, 0.5 shrinking, 0.3 at rest. ScaleBy multiplies the
    // current scale, so the second factor must be the inverse of the first (1.1 × 1/1.1 = 1);
    // otherwise the symbol would drift in size with each repeat.
    auto* beat = engine::Sequence::create(engine::ScaleBy::create(0.2f, 1.1f), engine::ScaleBy::create(0.5f, 1 / 1.1f),
                                          engine::DelayTime::create(0.3f));
    symbolHolder_->runAction(engine::RepeatForever::create(beat));
}

// Also works on a cell that is not highlighted, for example one that was only dimmed: the runner
// and particles are tested first, and the opacity returns to 255 in either case.
void ZQPokerSlotSquareSlotView::stopWinAnimation() {
    setOpacity(255);
    if (rectRunner_) {
        rectRunner_->stopAndHideAnimation();
        rectRunner_->removeFromParent();
        // Cleared because the removal may free the runner, and getRectRunner would then return a
        // dangling pointer.
        rectRunner_ = nullptr;
    }
    if (winParticles_) winParticles_->setVisible(false);
    symbolHolder_->stopAllActions();
    // Stopping the action mid-beat leaves the scale somewhere between 1 and 1.1, so it is reset by
    // hand.
    symbolHolder_->setScale(1);
}

void ZQPokerSlotSquareSlotView::setOpacity(uint8_t opacity) {
    YWNode::setOpacity(opacity);
    symbolPicture_->setOpacity(opacity);
}
