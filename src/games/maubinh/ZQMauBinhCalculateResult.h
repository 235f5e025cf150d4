#pragma once

#include "engine/base/Ref.h"
#include "games/maubinh/ZQMauBinhLogic.h"

// The state of one automatic arrangement: the cards not yet placed and the parts built so far.
class ZQMauBinhCalculateResult : public engine::Ref {
public:
    static ZQMauBinhCalculateResult* create();
    // For a result that lives only in one scope; create() for one that is handed around.
    ZQMauBinhCalculateResult() = default;

    const ZQCardList& getCards() const { return cards_; }
    void setCards(ZQCardList cards) { cards_ = std::move(cards); }
    const ZQMauBinhCardsData& getCardsData() const { return cardsData_; }
    void setCardsData(ZQMauBinhCardsData cardsData) { cardsData_ = std::move(cardsData); }

private:
    ZQCardList cards_;
    ZQMauBinhCardsData cardsData_;
};
