#pragma once

#include <string>

class ZQCurrencySwitchView;

// Told when the player has flipped the currency of a Sic Bo screen.
class ZQCurrencySwitchViewDelegate {
public:
    virtual ~ZQCurrencySwitchViewDelegate() = default;
    virtual void didSwitchCurrency(ZQCurrencySwitchView* /*switchView*/, std::string /*currencyType*/) {}
};
