/*
 * Draws one round as a narrow tile: a background, the faces stacked in the order given and, unless
 * the geo flag is set, the name of the round's class. Every length, vertical ones included, scales
 * by width, so the tile keeps its 97 to 215 shape.
 */
#include "games/sicbo/ZQSicboWheelResultView.h"

#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboHistoryStats.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

float w(float value) { return ZQViewUtils::sizeForXSize(value); }

// The colour follows the position in the round, not the number rolled; the third position and
// later ones share the last colour.
engine::Color4B faceColour(size_t index) {
    if (index == 0) return engine::Color4B(255, 47, 39, 255);
    if (index == 1) return engine::Color4B(40, 236, 255, 255);
    return engine::Color4B(248, 255, 0, 255);
}

}  // namespace

ZQSicboWheelResultView* ZQSicboWheelResultView::create(std::vector<int> faces) {
    return engine::createInitialised<ZQSicboWheelResultView>(std::move(faces));
}

bool ZQSicboWheelResultView::init(std::vector<int> faces) {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(w(97), w(215)));
    YWSprite* background = ZQWidgetPictures::spriteOf("icon/sicbo_result_bg.png", getContentSize());
    if (!background) return false;
    addChild(background);
    for (size_t i = 0; i < faces.size(); ++i) {
        YWLabel* face = ZQSicboLabels::fitted(std::to_string(faces[i]), ZQSicboLabels::kBold, 32, faceColour(i));
        addChild(face);
        ZQUtils::setHCenter(this, face);
        // Steps of 43 put three faces at 70, 113 and 156.
        ZQUtils::setY(face, w(70.f + 43 * i));
    }
    static const char* const names[] = {"Xỉu", "Bộ Ba", "Tài"};
    const bool abroad = ZQSoundUtils::getInstance()->isGeoTarget();
    // The class value is used as an index, so names must keep the order of the RoundClass values.
    // With the flag set, classOf is not called and an empty label is added.
    YWLabel* kind = ZQSicboLabels::fitted(abroad ? "" : names[ZQSicboHistoryStats::classOf(faces)],
                                          ZQSicboLabels::kBold, 36, engine::Color4B(252, 198, 112, 255));
    addChild(kind);
    ZQUtils::setHCenter(this, kind);
    ZQUtils::setY(kind, w(10));
    return true;
}
