#pragma once

#include "table/ZQBetSliderDelegate.h"

#include "kit/YWNode.h"

#include <cstdint>
#include <string>
#include <vector>

class YWSprite;
class ZQBetSlider;
class ZQBtn;
class ZQChangeBetViewDelegate;
class ZQGame;

// The bet chooser of the card tables: a full-screen overlay with a narrow panel at the right edge
// holding the vertical bet slider above a confirm button. A tap left of the panel cancels. Its owner
// removes it when told of the choice or the cancel.
class ZQChangeBetView : public YWNode, public ZQBetSliderDelegate {
public:
    static ZQChangeBetView* create(const std::vector<int64_t>& possibleBets, int64_t bet, const std::string& currencyType);

    virtual ZQChangeBetViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table that shows the chooser clears it when it closes the chooser or goes.
    virtual void setDelegate(ZQChangeBetViewDelegate* delegate) { delegate_ = delegate; }
    // The chooser reads the slider only when the confirm button is tapped.
    void sliderDidChange(ZQBetSlider* /*slider*/, int64_t /*bet*/) override {}

    // Passed on to the slider's requirement cap.
    void setMaxMin(int64_t moneyLimit, ZQGame* game);
    // The starting bet; the slider's bet is what the confirm button reports.
    int64_t getBet() const { return bet_; }
    void setBet(int64_t bet) { bet_ = bet; }

    ZQBtn* getConfirmBtn() const { return confirmBtn_; }
    ZQBetSlider* getSlider() const { return slider_; }
    YWNode* getPanel() const { return panel_; }

private:
    bool initWithBets(const std::vector<int64_t>& possibleBets, int64_t bet, const std::string& currencyType);
    void confirm();
    void cancel();

    ZQChangeBetViewDelegate* delegate_ = nullptr;
    ZQBtn* confirmBtn_ = nullptr;
    YWSprite* background_ = nullptr;
    ZQBetSlider* slider_ = nullptr;
    std::vector<int64_t> possibleBets_;
    std::string currencyType_;
    int64_t bet_ = 0;
    YWNode* panel_ = nullptr;
};
