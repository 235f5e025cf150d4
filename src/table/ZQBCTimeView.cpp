/*
 * Shows a round countdown by leaving its building, ticking and restarting to the ZQRoundCountdown
 * it holds.
 */
#include "table/ZQBCTimeView.h"

#include "engine/scene/Creation.h"

ZQBCTimeView* ZQBCTimeView::create() {
    return engine::createInitialised<ZQBCTimeView>();
}

bool ZQBCTimeView::init() {
    return YWNode::init() && countdown_.build(this, "ZQBCTimeView.tick");
}

void ZQBCTimeView::updateTimer(float seconds) { countdown_.restart(seconds); }
