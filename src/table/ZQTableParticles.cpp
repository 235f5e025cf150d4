/*
 * Loads a particle system and fits it to the screen.
 */
#include "table/ZQTableParticles.h"

#include "util/ZQViewUtils.h"

#include "engine/ui/ParticleSystemQuad.h"

engine::ParticleSystemQuad* ZQTableParticles::create(const std::string& file, float nodeScale) {
    auto* system = engine::ParticleSystemQuad::create(file);
    // Nothing below may touch a system that failed to load; callers get null instead.
    if (!system) {
        return nullptr;
    }
    system->setScale(nodeScale);
    system->setStartSize(ZQViewUtils::sizeForYSize(system->getStartSize()));
    system->setStartSizeVar(ZQViewUtils::sizeForYSize(system->getStartSizeVar()));
    system->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return system;
}
