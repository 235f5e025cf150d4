#pragma once

#include "games/bacay/ZQBaCaySideBetBtn.h"

class ZQCircleParticleRunView;

// The display states of a hit-edge button, as the Ba Cây table uses them.
enum ZQBaCayHitEdgeBtnState {
    ZQBaCayHitEdgeBtnStateOpen = 0,          // no side bet with this player yet: a tap offers one
    ZQBaCayHitEdgeBtnStateMyOfferPending = 1,
    ZQBaCayHitEdgeBtnStateOfferedToMe = 2,   // a tap accepts the seat player's offer
    ZQBaCayHitEdgeBtnStateAccepted = 3,
    ZQBaCayHitEdgeBtnStateHidden = 4,
    ZQBaCayHitEdgeBtnStateWon = 5,
    ZQBaCayHitEdgeBtnStateLost = 6,
};

// A hit-edge side bet between the signed-in player and a seat's player (who of the two has the
// better hand): a yellow disc, a white disc, the amount and circling particles while the seat
// player's offer waits for an answer.
class ZQBaCayHitEdgeBtn : public ZQBaCaySideBetBtn {
public:
    static ZQBaCayHitEdgeBtn* create();
    bool init() override;

    // A state outside ZQBaCayHitEdgeBtnState changes nothing.
    void updateState(int state);

    ZQCircleParticleRunView* getParticles() const { return particles_; }

private:
    ZQCircleParticleRunView* particles_ = nullptr;
};
