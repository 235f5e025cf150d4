/*
 * Describes the three telco vendors to the shared top-up form and passes a finished top-up on to
 * the delegate.
 */
#include "shop/topup/ZQPurchaseFormView.h"

#include "shop/topup/ZQPurchaseFormViewDelegate.h"

#include "model/ZQFeature.h"

#include "engine/scene/Creation.h"

ZQPurchaseFormView* ZQPurchaseFormView::create() {
    return engine::createInitialised<ZQPurchaseFormView>();
}

bool ZQPurchaseFormView::init() {
    // The availability flags are read here, while the form is being built. The vendor order must
    // match indexes 0, 1 and 2 in the showFormFor methods. Viettel ends at 154 + 256 = 410, and 30
    // more gives Vinaphone's 440.
    ZQFeature* feature = ZQFeature::getInstance();
    Look look;
    // Vinaphone in the middle of the form, Viettel 30 to its left and Mobifone 30 to its right.
    look.vendors = {
        {"icon/viettel_icon.png", "VIETTEL", "viettel", "icon/viettel_icon.png", 154, feature->getIsViettelAvailable()},
        {"icon/vina_icon.png", "VINAPHONE", "vinaphone", "icon/vina_icon.png", 440, feature->getIsVinaAvailable()},
        {"icon/mobi_icon.png", "MOBIPHONE", "mobifone", "icon/mobi_icon.png", 726, feature->getIsMobiAvailable()},
    };
    look.iconDesignSize = engine::Size(256, 256);
    look.iconTop = 4;
    look.logoDesignSize = engine::Size(256, 256);
    look.inputMode = engine::EditBox::InputMode::NUMERIC;
    return initWithLook(look);
}

void ZQPurchaseFormView::didFinishTopUp() {
    if (delegate_) delegate_->didFinishPurchase();
}
