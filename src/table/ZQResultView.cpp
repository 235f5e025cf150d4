/*
 * Shows how a game ended for a seat as a coloured caption, with a ring and particle effects for a
 * win. setData takes the result as JSON, keeps its values and calls updateView, which looks the
 * word up in a fixed table and applies that row. The particles live in a container of their own,
 * which is thrown away at each update and built again only for a win.
 */
#include "table/ZQResultView.h"

#include "table/ZQTableParticles.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/ParticleSystemQuad.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kYellowCircle = "icon/yellow_circle_avatar.png";
constexpr const char* kGrayCircle = "icon/gray_circle_avatar.png";

// One row of the table: the word to match and the look it gives. A null circleFile leaves the
// circle's picture as it is, which suits a row that hides the circle.
struct ResultLook {
    const char* result;
    const char* caption;
    engine::Color4B textColor;
    const char* captionBackground;
    bool circleShown;
    const char* circleFile;
    bool winner;
};

const std::vector<ResultLook>& resultLooks() {
    static const std::vector<ResultLook> looks = {
        {"win", "THẮNG", engine::Color4B(0, 0, 0, 255), "icon/yellow_text_bg.png", true, kYellowCircle, true},
        {"lose", "THUA", engine::Color4B(0, 0, 0, 255), "icon/pink_text_bg.png", false, nullptr, false},
        {"draw", "HOÀ", engine::Color4B(255, 255, 255, 255), "icon/gray_text_bg.png", false, kGrayCircle, false},
    };
    return looks;
}

// The match is exact and case-sensitive; a word without a row gives null, which the caller has to
// handle.
const ResultLook* lookOf(const std::string& result) {
    for (const ResultLook& look : resultLooks()) {
        if (result == look.result) {
            return &look;
        }
    }
    return nullptr;
}

}  // namespace

ZQResultView* ZQResultView::create(const engine::Size& size) {
    return engine::createWith<ZQResultView>([&](ZQResultView* view) { return view->initWithSize(size); });
}

bool ZQResultView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    setupView();
    // setupView stops early when a part could not be made, and the check here turns that into a
    // failed creation. Later methods can therefore use both parts unchecked.
    return circle_ && caption_;
}

void ZQResultView::setupView() {
    circle_ = ZQWidgetPictures::spriteOf(
        kYellowCircle, ZQUtils::sizeBiggerThanSize(getContentSize(), ZQViewUtils::sizeForMinScale(6)));
    caption_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(20));
    if (!circle_ || !caption_) {
        return;
    }
    ZQUtils::setHCenter(this, circle_);
    ZQUtils::setVCenter(this, circle_);
    addChild(circle_);
    caption_->setTextColor(engine::Color4B(0, 0, 0, 255));
    caption_->setBackgroundImage("icon/yellow_text_bg.png");
    addChild(caption_);
}

void ZQResultView::setData(const nlohmann::json& data) {
    const ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
    // True only when the data carries an id and it equals that of the manager's player; a missing
    // id is never taken for a match.
    isCurrentPlayer_ = player && ZQJson::has(data, "id") && ZQJson::getInt(data, "id") == player->getIdObject();
    result_ = engine::Value(ZQJson::getString(data, "result"));
    change_ = ZQJson::getInt64(data, "change");
    updateView();
}

void ZQResultView::updateView() {
    // For an unknown word the caption and circle keep their previous look, but the layout below
    // still runs and the winner effect is still removed.
    const ResultLook* look = lookOf(result_.asString());
    if (look) {
        caption_->setString(look->caption);
        caption_->setTextColor(look->textColor);
        caption_->setBackgroundImage(look->captionBackground);
        circle_->setVisible(look->circleShown);
        if (look->circleFile) {
            ZQUtils::setImage(circle_, look->circleFile);
        }
    }
    caption_->sizeToFit();
    // The fixed box replaces the one measured from the text, so the three captions are equally
    // large.
    caption_->setContentSize(
        engine::Size(ZQViewUtils::sizeForMinScale(58), ZQViewUtils::sizeForMinScale(22)));
    caption_->setCenterAlignment();
    ZQUtils::setPosition(caption_, 0, ZQViewUtils::sizeForMinScale(14));
    // Done for every result, so that a badge going from a win to a loss or a draw loses its
    // particles.
    removeWinnerAnimation();
    if (look && look->winner && !winAnimationDisabled) {
        runResultAnimation();
    }
}

void ZQResultView::removeWinnerAnimation() {
    if (winnerContainer_) {
        winnerContainer_->removeFromParent();
        // The pointer is cleared with the removal, as it would otherwise point to a node that may
        // be gone.
        winnerContainer_ = nullptr;
    }
}

void ZQResultView::runResultAnimation() {
    removeWinnerAnimation();
    winnerContainer_ = YWNode::create();
    if (!winnerContainer_) {
        return;
    }
    // The container copies the circle's size and position, so the emitters can be placed in its
    // own coordinates. Half the width serves for both axes, which puts them at the centre as long
    // as the circle is as high as it is wide.
    winnerContainer_->setContentSize(circle_->getContentSize());
    winnerContainer_->setPosition(circle_->getPosition());
    addChild(winnerContainer_);
    const float w = circle_->getContentSize().width;
    for (const char* file :
         {"particle/winner_ring.plist", "particle/winner_star.plist", "particle/winner_twinkle.plist"}) {
        // An effect that cannot be created is left out and the others still play.
        if (auto* system = ZQTableParticles::create(file, ZQViewUtils::scaleForParticle(1))) {
            system->setIgnoreAnchorPointForPosition(true);
            system->setPosition(w / 2, w / 2);
            winnerContainer_->addChild(system);
        }
    }
}
