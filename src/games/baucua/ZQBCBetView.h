#pragma once

#include "games/common/ZQChipTableBetView.h"

class ZQBauCuaGame;

// One animal field of the Bầu Cua table: the shared bet cell with the animal's picture at the bottom
// and no banker's sale.
class ZQBCBetView : public ZQChipTableBetView {
public:
    static ZQBCBetView* create(const std::string& betCode);

    virtual ZQBauCuaGame* getGame() const;
    virtual void setGame(ZQBauCuaGame* game);

    void updateView(ZQBauCuaGame* game, ZQRoom* room, const SeatPoints& seatPoints);

    // The animal's picture, or null for a code without one.
    static const char* picturePathForBetCode(const std::string& betCode);

private:
    ZQBCBetView() = default;
    bool initWithBetCode(const std::string& betCode);

    int64_t totalAtBetCode() const override;
    bool rollWinsBetCode() const override;
    ZQXDChipView* createChipView(const engine::Size& size, ZQRouletteChipColor color) const override;
    void sendBet(int64_t amount) override;
};
