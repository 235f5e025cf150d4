#include "table/ZQBCTimeView.h"

#include "engine/scene/Creation.h"

ZQBCTimeView* ZQBCTimeView::create() {
    return engine::createInitialised<ZQBCTimeView>();
}

void ZQBCTimeView::updateTimer(float seconds) { ZQXDTimeView::updateTimer(seconds); }
