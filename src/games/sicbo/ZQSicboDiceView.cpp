/*
 * Shows a die by swapping the picture of a single sprite. init turns the side into a size and a
 * file name part kept in sideName_, from which changeAnimation and endSpin build their picture
 * paths. The repeating action started by spin lasts until the actions are stopped.
 */
#include "games/sicbo/ZQSicboDiceView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "kit/YWSprite.h"
#include "util/ZQViewUtils.h"

#include <cstdlib>

namespace {

// Width and height are design units, scaled in init; name becomes part of the picture path.
struct SideLook {
    float width;
    float height;
    const char* name;
};

SideLook lookOf(ZQSicboDiceSide side) {
    switch (side) {
        case ZQSicboDiceSideLeft: return {122, 122, "left"};
        case ZQSicboDiceSideRight: return {120, 120, "right"};
        case ZQSicboDiceSideMiddle: break;
    }
    // Placed after the switch so that a value outside the enum also gets a look.
    return {108, 120, "mid"};
}

}  // namespace

ZQSicboDiceView* ZQSicboDiceView::create(ZQSicboDiceSide side) { return engine::createInitialised<ZQSicboDiceView>(side); }

std::string ZQSicboDiceView::picturePathOf(int face, const std::string& sideName) {
    // Face 3 on the left side gives "icon/game/dice_3_left.png".
    return "icon/game/dice_" + std::to_string(face) + "_" + sideName + ".png";
}

bool ZQSicboDiceView::init(ZQSicboDiceSide side) {
    if (!YWNode::init()) return false;
    const SideLook look = lookOf(side);
    sideName_ = look.name;
    const engine::Size size(ZQViewUtils::sizeForMinScale(look.width), ZQViewUtils::sizeForMinScale(look.height));
    setContentSize(size);
    diceSprite_ = YWSprite::createWithUrl(picturePathOf(1, sideName_));
    if (!diceSprite_) return false;
    diceSprite_->setContentSize(size);
    addChild(diceSprite_);
    return true;
}

void ZQSicboDiceView::spin() {
    setVisible(true);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([this] { changeAnimation(); }), engine::DelayTime::create(kChangeInterval), nullptr)));
}

void ZQSicboDiceView::changeAnimation() {
    // Two draws in a row can give the same face, so a tick may leave the picture as it was.
    diceSprite_->setImageUrlWithPath(picturePathOf(std::rand() % 6 + 1, sideName_));
}

void ZQSicboDiceView::endSpin(int face) {
    // Comes first so that no later tick replaces the final picture.
    stopAllActions();
    setVisible(isFace(face));
    if (isFace(face)) diceSprite_->setImageUrlWithPath(picturePathOf(face, sideName_));
}
