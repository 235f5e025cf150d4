/*
 * Builds a disc with four coins under a bowl and maps a roll's values to coin pictures. init sets
 * up the disc first, since the coins are placed in its content node, and adds the bowl last.
 * packaged and showFace set picture and name together, which is what lets faceOf read the face
 * from the name.
 */
#include "games/xocdia/ZQXDDiscView.h"

#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

namespace {

float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

// The sprite keeps the file's name, so that a picture missing from the package still tells which
// face it stands for.
YWSprite* packaged(const char* file, float side) {
    YWSprite* sprite = ZQWidgetPictures::spriteOf(file, engine::Size(side, side));
    if (sprite) sprite->setName(file);
    return sprite;
}

}  // namespace

ZQXDDiscView* ZQXDDiscView::create() { return engine::createInitialised<ZQXDDiscView>(); }

bool ZQXDDiscView::init() {
    if (!YWNode::init()) return false;
    if (!initDisc(engine::Size(unit(100), unit(100)), packaged("icon/disc.png", unit(100)))) return false;
    YWNode* content = getContentNode();
    const float gap = unit(20);
    // Places run top, left, bottom, right, each coin 20 in from its side and centred on the other
    // axis. The coins start red and stay so until showFace is called.
    for (int place = 0; place < 4; ++place) {
        YWSprite* coin = packaged(kRedCoin, unit(26));
        if (!coin) return false;
        switch (place) {
            case 0: ZQUtils::setHCenter(content, coin); ZQUtils::setPaddingTop(content, coin, gap); break;
            case 1: ZQUtils::setVCenter(content, coin); ZQUtils::setX(coin, gap); break;
            case 2: ZQUtils::setHCenter(content, coin); ZQUtils::setY(coin, gap); break;
            default: ZQUtils::setVCenter(content, coin); ZQUtils::setPaddingRight(content, coin, gap); break;
        }
        addPiece(coin);
    }
    YWSprite* bowl = packaged("icon/upper_bowl.png", unit(70));
    if (!bowl) return false;
    addBowl(bowl, unit(60), 0.5f);
    return true;
}

const std::string& ZQXDDiscView::faceOf(YWSprite* coin) { return coin->getName(); }

void ZQXDDiscView::showFace(YWSprite* coin, const std::string& value) {
    // Only "0" is white; any other value, an empty one included, shows red.
    const char* face = value == "0" ? kWhiteCoin : kRedCoin;
    coin->setImage(face);
    coin->setName(face);
}
