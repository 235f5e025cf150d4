#pragma once

#include "engine/base/Vector.h"

#include <vector>

class ZQCard;
class ZQHandCardsView;

class ZQHandCardsViewDelegate {
public:
    virtual ~ZQHandCardsViewDelegate() = default;
    // Sprite indexes turned face up by the player's touch.
    virtual void didUpCards(ZQHandCardsView* /*view*/, const std::vector<int>& /*indexes*/) {}
    // The cards of the selected sprites in selection order.
    virtual void didSelectCards(ZQHandCardsView* /*view*/, engine::Vector<ZQCard*>* /*cards*/) {}
};
