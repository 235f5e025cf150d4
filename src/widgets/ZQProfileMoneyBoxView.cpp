/*
 * Passes the shared money box layout its own numbers, with the background visible and the icon at
 * x 0.
 */
#include "widgets/ZQProfileMoneyBoxView.h"

#include "engine/scene/Creation.h"

ZQProfileMoneyBoxView* ZQProfileMoneyBoxView::create() {
    return engine::createInitialised<ZQProfileMoneyBoxView>();
}

bool ZQProfileMoneyBoxView::init() {
    return initWithLayout({285, 60, 284, 54, true, 60, 0, 38});
}
