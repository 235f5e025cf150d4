/*
 * Passes label writes and count restarts to countdown_, which init builds on this node once the
 * base node has initialised.
 */
#include "table/ZQXDTimeView.h"

#include "engine/scene/Creation.h"

ZQXDTimeView* ZQXDTimeView::create() {
    return engine::createInitialised<ZQXDTimeView>();
}

bool ZQXDTimeView::init() {
    return YWNode::init() && countdown_.build(this, "ZQXDTimeView.tick");
}

void ZQXDTimeView::initTimerLbl(float seconds) { countdown_.writeSeconds(seconds); }

void ZQXDTimeView::updateTimer(float seconds) { countdown_.restart(seconds); }
