#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQRankedPlayer;

// One leaderboard row: the rank (a medal picture for the first three), avatar, name, amount and the
// icon of the row's currency. The row retains the ranked player it shows.
class ZQRankedPlayerCell : public engine::TableViewCell {
public:
    static constexpr float kDesignHeight = 77;

    static ZQRankedPlayerCell* create(const engine::Size& size);

    virtual ZQRankedPlayer* getPlayer() const { return player_.get(); }
    // Retained until replaced or the cell goes.
    virtual void setPlayer(ZQRankedPlayer* player);

    // Null keeps what the row shows.
    void updateView(ZQRankedPlayer* row);

    YWLabel* getRankLbl() const { return rankLbl_; }
    YWSprite* getRankSprite() const { return rankSprite_; }
    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getAmountLbl() const { return amountLbl_; }
    YWSprite* getCurrencyIcon() const { return currencyIcon_; }

private:
    bool initWithSize(const engine::Size& size);

    engine::RefPtr<ZQRankedPlayer> player_;
    YWLabel* rankLbl_ = nullptr;
    YWSprite* rankSprite_ = nullptr;
    YWCircleSprite* avatar_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* amountLbl_ = nullptr;
    YWSprite* currencyIcon_ = nullptr;
    YWSprite* separator_ = nullptr;
};
