#pragma once

#include "kit/YWNode.h"

#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWLabel;
class YWSprite;
class ZQCurrencySwitchViewDelegate;

// The currency switch of the Sic Bo screens: the icon of the currency in play ("money" as GEM,
// "test_money" as Xu); a tap flips it and tells the delegate. A bubble beside the icon says which
// currency is in play for 2 s after the switch is made and after each tap. While the switch is
// disabled a tap changes nothing.
class ZQCurrencySwitchView : public YWNode {
public:
    static constexpr float kTipSeconds = 2;

    static ZQCurrencySwitchView* create(const engine::Size& size, const std::string& currencyType);
    ~ZQCurrencySwitchView() override;
    bool init(const engine::Size& size, const std::string& currencyType);

    virtual ZQCurrencySwitchViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table that holds the switch as a child.
    virtual void setDelegate(ZQCurrencySwitchViewDelegate* delegate) { delegate_ = delegate; }

    bool iconPressed(engine::Touch* touch, engine::Event* event);
    // Shows that currency, without telling the delegate.
    void setCurrencyType(const std::string& currencyType);
    void updateView();
    void showTip();
    void hideTip();

    const std::string& getCurrencyType() const { return currencyType_; }
    YWSprite* getIcon() const { return icon_; }
    YWNode* getTip() const { return tip_; }
    YWLabel* getTitleLbl() const { return titleLbl_; }
    const std::string& getIconFile() const { return iconFile_; }

private:
    std::string currencyType_;
    ZQCurrencySwitchViewDelegate* delegate_ = nullptr;
    YWSprite* icon_ = nullptr;
    // Retained: the bubble lives on while it is off the switch.
    YWNode* tip_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    std::string iconFile_;
};
