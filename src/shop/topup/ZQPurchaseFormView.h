#pragma once

#include "shop/topup/ZQCardTopUpForm.h"

class ZQPurchaseFormViewDelegate;

// The "THẺ" tab of the top-up modal: a telco scratch card of Viettel, Vinaphone or Mobifone, each
// offered while its payment flag is on. The boxes take digits only.
class ZQPurchaseFormView : public ZQCardTopUpForm {
public:
    static ZQPurchaseFormView* create();
    bool init() override;

    // Not owned; null removes it.
    void setDelegate(ZQPurchaseFormViewDelegate* delegate) { delegate_ = delegate; }
    ZQPurchaseFormViewDelegate* getDelegate() const { return delegate_; }

    void showFormForViettel() { showFormForVendor(0); }
    void showFormForVina() { showFormForVendor(1); }
    void showFormForMobi() { showFormForVendor(2); }

protected:
    void didFinishTopUp() override;

private:
    ZQPurchaseFormViewDelegate* delegate_ = nullptr;
};
