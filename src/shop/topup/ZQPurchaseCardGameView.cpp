/*
 * Describes the two game-card vendors to the shared top-up form and passes a finished top-up on to
 * the delegate.
 */
#include "shop/topup/ZQPurchaseCardGameView.h"

#include "shop/topup/ZQPurchaseCardGameDelegate.h"

#include "engine/scene/Creation.h"

ZQPurchaseCardGameView* ZQPurchaseCardGameView::create() {
    return engine::createInitialised<ZQPurchaseCardGameView>();
}

bool ZQPurchaseCardGameView::init() {
    // The order matters: showFormForZing and showFormForGate use indexes 0 and 1. Zing ends at
    // 118.5 + 273 = 391.5, and 40 more gives Gate's 431.5.
    Look look;
    // Gate in the middle of the form and Zing 40 to its left.
    look.vendors = {
        {"icon/zing_icon.png", "THẺ ZING", "zing", "icon/zing_icon.png", 118.5f, true},
        {"icon/gate_icon.png", "THẺ GATE", "gate", "icon/gate_icon.png", 431.5f, true},
    };
    look.iconDesignSize = engine::Size(273, 145);
    look.iconTop = 50;
    look.logoDesignSize = engine::Size(273, 145);
    look.inputMode = engine::EditBox::InputMode::SINGLE_LINE;
    return initWithLook(look);
}

void ZQPurchaseCardGameView::didFinishTopUp() {
    if (delegate_) delegate_->didFinishPurchaseCardGame();
}
