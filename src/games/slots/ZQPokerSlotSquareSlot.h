#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <string>
#include <vector>

// One cell of a slot grid: the symbol code and whether it is a scatter. Poker codes are card names
// ("h a") or "joker"; the fruit and My Nhan codes are a symbol name, a hyphen and a number.
class ZQPokerSlotSquareSlot : public engine::Ref {
public:
    static ZQPokerSlotSquareSlot* create();
    ~ZQPokerSlotSquareSlot() override;

    virtual const std::string& getCard() const { return card_; }
    virtual void setCard(const std::string& card) { card_ = card; }
    virtual bool getIsScatter() const { return isScatter_; }
    virtual void setIsScatter(bool isScatter) { isScatter_ = isScatter; }

    void updateData(const std::string& card, bool isScatter);

protected:
    ZQPokerSlotSquareSlot() = default;

private:
    std::string card_;
    bool isScatter_ = false;
};

// A slot grid: five reels from the left, each with its three cells from the top.
using ZQSlotGrid = std::vector<engine::Vector<ZQPokerSlotSquareSlot*>>;
