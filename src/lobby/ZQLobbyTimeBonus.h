#pragma once

#include "kit/YWNode.h"
#include "model/ZQPlayerManagerObserver.h"
#include "widgets/ZQModalViewDelegate.h"

#include "engine/base/Ref.h"

#include <functional>

class ZQModalView;

// The lobby's side of the free bonus: it holds the shop's countdown button and claims the bonus when
// the button is tapped while the bonus can be claimed, behind the progress overlay. When the claim
// has been answered with a new countdown it shows an advertisement and the popup with the amount;
// a claim the server refused leaves the bonus claimable and shows no popup.
class ZQLobbyTimeBonus : public YWNode, public ZQPlayerManagerObserver, public ZQModalViewDelegate {
public:
    // Null when the shop gives no button or the time bonus is switched off.
    static ZQLobbyTimeBonus* create();
    bool init() override;
    ~ZQLobbyTimeBonus() override;

    // Runs after the popup has closed (the lobby redraws its balances).
    void setPopupClosedHandler(std::function<void()> handler) { popupClosed_ = std::move(handler); }

    void timeBonusPressed();
    bool isClaiming() const { return claiming_; }
    engine::Node* getButton() const { return button_; }
    ZQModalView* getPopup() const { return popup_.get(); }

    void onEnter() override;
    void onExit() override;
    void playerManagerTimeBonusDidChange(ZQTimeBonus* timeBonus) override;
    void didDismiss(ZQModalView* modal) override;

private:
    engine::Node* button_ = nullptr;
    bool claiming_ = false;
    engine::RefPtr<ZQModalView> popup_;
    std::function<void()> popupClosed_;
};
