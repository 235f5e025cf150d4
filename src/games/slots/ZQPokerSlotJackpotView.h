#pragma once

#include "games/slots/ZQSlotJackpotView.h"

class YWSprite;

// The poker slot's jackpot counter on its tier's picture and colour. The bar form in the top bar picks
// the tier from the model; the tile form of the lobby tile shows one given tier.
class ZQPokerSlotJackpotView : public ZQSlotJackpotView {
public:
    static ZQPokerSlotJackpotView* create();
    static ZQPokerSlotJackpotView* createToDisplay(const std::string& tier);
    bool init() override;
    bool initToDisplay(const std::string& tier);

    void updateData(ZQSlotGame* game) override;
    // A tier other than "rapid" and "major" has the "mega" look.
    void updateToDisplay(const std::string& tier, int64_t amount, const std::string& currencyType);
    void didChangePosition(ZQMoneyLabel* label) override;

    YWSprite* getBackground() const { return background_; }
    ZQMoneyLabel* getMoneyLbl() const { return moneyLbl_; }
    YWSprite* getCurrencyIcon() const { return currencyIcon_; }
    bool getIsTileForm() const { return isTileForm_; }
    const std::string& getTierShown() const { return tierShown_; }

private:
    bool initWithForm(bool tileForm);
    void showTier(const std::string& tier);
    void showCurrency(const std::string& currencyType);
    float length(float value) const;

    YWSprite* background_ = nullptr;
    ZQMoneyLabel* moneyLbl_ = nullptr;
    YWSprite* currencyIcon_ = nullptr;
    bool isTileForm_ = false;
    std::string tierShown_;
};
