#pragma once

#include "games/common/ZQChipTableBetView.h"

class ZQXocdiaGame;

// One betting field of the Xóc Đĩa table ("e", "o", "1h3t", "1t3h", "4h" or "4t"): the shared bet
// cell plus the banker's sale of the side ("Bán Cửa") in the owner phase and the players' purchase
// of a sold side, whole or half ("Mua Cửa", "Mua 1/2"), in the buy phase.
class ZQXDBetView : public ZQChipTableBetView {
public:
    static ZQXDBetView* create(const std::string& betCode);
    ~ZQXDBetView() override;

    virtual ZQXocdiaGame* getGame() const;
    virtual void setGame(ZQXocdiaGame* game);

    void updateView(ZQXocdiaGame* game, ZQRoom* room, const SeatPoints& seatPoints);

    void showSellBtns();
    void hideSellBtns();
    void showBuyBtns();
    void hideBuyBtns();
    void hideAllBtns();

    bool sellPressed(engine::Touch* touch, engine::Event* event);
    bool buyPressed(engine::Touch* touch, engine::Event* event);
    bool buyHalfPressed(engine::Touch* touch, engine::Event* event);

    ZQBtn* getSellBtn() const { return sellBtn_.get(); }
    ZQBtn* getBuyBtn() const { return buyBtn_.get(); }
    ZQBtn* getBuyHalfBtn() const { return buyHalfBtn_.get(); }
    YWLabel* getNameLbl() const { return nameLbl_; }

private:
    ZQXDBetView() = default;
    bool initWithBetCode(const std::string& betCode);
    ZQBtn* createButton(const std::string& text, bool (ZQXDBetView::*handler)(engine::Touch*, engine::Event*));
    void placeButtons();
    void buy(ZQBtn* button, float ratio);

    int64_t totalAtBetCode() const override;
    bool rollWinsBetCode() const override;
    ZQXDChipView* createChipView(const engine::Size& size, ZQRouletteChipColor color) const override;
    void sendBet(int64_t amount) override;
    void updateSaleState() override;

    YWLabel* nameLbl_ = nullptr;
    engine::RefPtr<ZQBtn> sellBtn_;
    engine::RefPtr<ZQBtn> buyBtn_;
    engine::RefPtr<ZQBtn> buyHalfBtn_;
};
