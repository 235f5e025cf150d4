/*
 * Sets up the chat table of the Tài Xỉu room on top of the shared room message view, which does
 * the rest.
 */
#include "games/taixiu/ZQMessageTaixiuView.h"

#include "model/ZQRoom.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"

#include <algorithm>

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }

// Room for the text button under the table.
float bottomBand() { return x(2 * 12 + 2 * 56 + 14); }

}  // namespace

ZQMessageTaixiuView* ZQMessageTaixiuView::create(const engine::Size& size) {
    return engine::createInitialised<ZQMessageTaixiuView>(size);
}

bool ZQMessageTaixiuView::init(const engine::Size& size) {
    if (!initLines(size, x(kRowWidth))) return false;
    const float band = bottomBand();
    // The band is 24 + 112 + 14 = 150 design units; a view lower than that gets a table of height
    // zero, not a negative one.
    return addTable(engine::Size(getTextWidth(), std::max(0.f, size.height - band)), engine::Vec2(x(20), band));
}
