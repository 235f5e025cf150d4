#pragma once

#include "engine/base/Vector.h"

#include <vector>

class YWNode;
class ZQCard;
class ZQPlayerCardsView;

// The card scene's side of a card seat.
class ZQPlayerCardsViewDelegate {
public:
    virtual ~ZQPlayerCardsViewDelegate() = default;
    virtual void didPressInfo(ZQPlayerCardsView* /*seat*/) {}
    virtual void didPressKick(ZQPlayerCardsView* /*seat*/) {}
    virtual void didUpCards(ZQPlayerCardsView* /*seat*/, const std::vector<int>& /*indexes*/) {}
    virtual void didSelectCards(ZQPlayerCardsView* /*seat*/, engine::Vector<ZQCard*>* /*cards*/) {}
    virtual void didUpdateTime(ZQPlayerCardsView* /*seat*/, double /*seconds*/) {}
    // The tapped hit-edge button (hitEdgeBtn or topHitEdgeBtn).
    virtual void didPressHitEdge(ZQPlayerCardsView* /*seat*/, YWNode* /*button*/) {}
    virtual void didPressCoHit(ZQPlayerCardsView* /*seat*/, YWNode* /*button*/) {}
};
