#pragma once

class ZQPaymentCardsView;

// Told by the card redemption tab that a redemption has finished (its success alert was closed).
class ZQPaymentCardsViewDelegate {
public:
    virtual ~ZQPaymentCardsViewDelegate() = default;
    virtual void finishPayment(ZQPaymentCardsView* /*view*/) {}
};
