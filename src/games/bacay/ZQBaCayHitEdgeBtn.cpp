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
    // shown, enabled, black text, yellow disc, its opacity, white disc tint
    static const std::array<Look, 7> looks = {{
        {true, true, false, true, 255, 255, 255, 255},
        {true, false, false, true, 100, 255, 255, 255},
        {true, true, false, true, 255, 255, 255, 255},
        {true, false, true, false, 255, 0, 253, 255},
        {false, false, false, false, 0, 0, 0, 0},
        {true, false, true, false, 255, 255, 254, 0},
        {true, false, false, false, 255, 119, 16, 62},
    }};
    if (state < 0 || state >= static_cast<int>(looks.size())) return;
    applyLook(looks[state]);
    if (state == ZQBaCayHitEdgeBtnStateHidden) return;
    if (state == ZQBaCayHitEdgeBtnStateOfferedToMe) {
        particles_->setVisible(true);
        particles_->runAnimation();
    } else {
        particles_->stopAndHideAnimation();
        particles_->setVisible(false);
    }
}
