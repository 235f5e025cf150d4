#pragma once

// Told by the telco card form of a successful top-up.
class ZQPurchaseFormViewDelegate {
public:
    virtual ~ZQPurchaseFormViewDelegate() = default;
    virtual void didFinishPurchase() {}
};
