#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWLabel;
class YWScale9Sprite;
class YWSprite;

// The chip beside a seat with the amount a player put up for the next round and the currency's icon.
class ZQReadyBetView : public YWNode {
public:
    static ZQReadyBetView* create(const engine::Size& size);

    virtual int64_t getBet() const { return bet_; }
    virtual void setBet(int64_t bet) { bet_ = bet; }
    virtual const std::string& getcurrencyType() const { return currencyType_; }
    virtual void setcurrencyType(const std::string& currencyType) { currencyType_ = currencyType; }
    virtual bool getIsOwner() const { return isOwner_; }
    virtual void setIsOwner(bool isOwner) { isOwner_ = isOwner; }

    // Stores the three and redraws; a banker's chip shows nothing.
    void setData(int64_t bet, const std::string& currencyType, bool isOwner);
    // Hidden for good: later setVisible(true) calls are ignored.
    void forceInvisibleReadyBet();
    void setVisible(bool visible) override;
    bool getIsForceInvisible() const { return isForceInvisible_; }

    YWScale9Sprite* getBgView() const { return bgView_; }
    YWLabel* getBetLbl() const { return betLbl_; }
    YWSprite* getCurrencyIcon() const { return currencyIcon_; }

private:
    bool initWithSize(const engine::Size& size);
    void updateView();

    int64_t bet_ = 0;
    std::string currencyType_;
    bool isOwner_ = false;
    bool isForceInvisible_ = false;
    YWScale9Sprite* bgView_ = nullptr;
    YWLabel* betLbl_ = nullptr;
    YWSprite* currencyIcon_ = nullptr;
};
