/*
 * Puts circling particles at the centre of a yellow disc button and changes the button's look by
 * state number. The state picks one of seven looks. The particles run only while the seat player's
 * offer waits for an answer, and the other visible states stop and hide them.
 */
#include "games/bacay/ZQBaCayHitEdgeBtn.h"

#include "table/ZQCircleParticleRunView.h"
#include "util/ZQUtils.h"

#include "engine/scene/Creation.h"

#include <array>

ZQBaCayHitEdgeBtn* ZQBaCayHitEdgeBtn::create() { return engine::createInitialised<ZQBaCayHitEdgeBtn>(); }

bool ZQBaCayHitEdgeBtn::init() {
    if (!initWithColourDisc("icon/yellow_circle.png")) return false;
    particles_ = ZQCircleParticleRunView::create(getContentSize());
    if (!particles_) return false;
    ZQUtils::setHCenter(this, particles_);
    ZQUtils::setVCenter(this, particles_);
    addChild(particles_);
    return true;
}

void ZQBaCayHitEdgeBtn::updateState(int state) {
    // My offer waits: the yellow disc dimmed, no taps.
    static const Look pending = {true, false, false, true, 100, 255, 255, 255};
    // The state number is the index, so the order must follow ZQBaCayHitEdgeBtnState: 3, accepted,
    // gets the TAKEN look.
    static const std::array<Look, 7> looks = {
        sharedLook(SharedLook::OPEN), pending, sharedLook(SharedLook::OPEN), sharedLook(SharedLook::TAKEN),
        sharedLook(SharedLook::HIDDEN), sharedLook(SharedLook::WON), sharedLook(SharedLook::LOST),
    };
    if (!applyLookOfState(looks, state) || state == ZQBaCayHitEdgeBtnStateHidden) return;
    if (state == ZQBaCayHitEdgeBtnStateOfferedToMe) {
        particles_->setVisible(true);
        particles_->runAnimation();
    } else {
        particles_->stopAndHideAnimation();
        particles_->setVisible(false);
    }
}
