/*
 * Builds a plate with three dice and a bowl over them, and changes a die's picture to match a
 * rolled value. init lays out the pieces and hands them to the shared disc class, which owns the
 * rest of the behaviour; showFace is the hook that turns a value into a picture.
 */
#include "games/baucua/ZQBCDiscView.h"

#include "games/baucua/ZQBCBetView.h"
#include "games/baucua/ZQBauCuaLogic.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

namespace {

float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

// Gives null when the sprite cannot be made, which init checks for the dice and the bowl.
YWSprite* remote(const char* path, float side) {
    YWSprite* sprite = YWSprite::createWithUrl(path);
    if (sprite) sprite->setContentSize(engine::Size(side, side));
    return sprite;
}

// The dice stand at distances of whole screen points from the plate's edges, whatever the screen.
constexpr float kTopPoints = 28;
constexpr float kSidePoints = 35;

}  // namespace

ZQBCDiscView* ZQBCDiscView::create() { return engine::createInitialised<ZQBCDiscView>(); }

bool ZQBCDiscView::init() {
    if (!YWNode::init()) return false;
    if (!initDisc(engine::Size(unit(200), unit(200)), remote("icon/game/baucua_disc.png", unit(200)))) return false;
    YWNode* content = getContentNode();
    // These three faces are only the starting pictures; showFace replaces them.
    YWSprite* first = remote(ZQBCBetView::picturePathForBetCode("bau"), unit(64));
    YWSprite* second = remote(ZQBCBetView::picturePathForBetCode("cua"), unit(64));
    YWSprite* third = remote(ZQBCBetView::picturePathForBetCode("tom"), unit(64));
    YWSprite* bowl = remote("icon/game/baucua_upper_bowl.png", unit(170));
    if (!first || !second || !third || !bowl) return false;
    // The first die is placed at the top centre before the others, because both are set 3 units
    // under it, one to the left and one to the right.
    ZQUtils::setHCenter(content, first);
    ZQUtils::setPaddingTop(content, first, kTopPoints);
    ZQUtils::setNodeUnderNode(first, second, unit(3));
    ZQUtils::setX(second, kSidePoints);
    ZQUtils::setNodeUnderNode(first, third, unit(3));
    ZQUtils::setPaddingRight(content, third, kSidePoints);
    for (YWSprite* die : {first, second, third}) addPiece(die);
    addBowl(bowl, unit(170), 0.75f);
    return true;
}

// Faces "0" to "5" are the animals in the game's order; anything else leaves the die as it was.
void ZQBCDiscView::showFace(YWSprite* die, const std::string& value) {
    const std::vector<std::string>& codes = ZQBauCuaLogic::betCodes();
    for (size_t face = 0; face < codes.size(); ++face) {
        // The text must match exactly: "3" picks the fourth code, while "03" or an empty text
        // matches none.
        if (value == std::to_string(face)) {
            die->setImageUrlWithPath(ZQBCBetView::picturePathForBetCode(codes[face]));
            return;
        }
    }
}
