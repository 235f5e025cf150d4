#pragma once

#include "shop/topup/ZQCardTopUpForm.h"

class ZQPurchaseCardGameDelegate;

// The "THẺ GAME" tab of the top-up modal: a Zing or Gate game card, both always offered. The boxes
// take letters as well as digits.
class ZQPurchaseCardGameView : public ZQCardTopUpForm {
public:
    static ZQPurchaseCardGameView* create();
    bool init() override;

    // Not owned; null removes it.
    void setDelegate(ZQPurchaseCardGameDelegate* delegate) { delegate_ = delegate; }
    ZQPurchaseCardGameDelegate* getDelegate() const { return delegate_; }

    void showFormForZing() { showFormForVendor(0); }
    void showFormForGate() { showFormForVendor(1); }

protected:
    void didFinishTopUp() override;

private:
    ZQPurchaseCardGameDelegate* delegate_ = nullptr;
};
