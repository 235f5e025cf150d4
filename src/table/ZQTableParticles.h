#pragma once

#include "engine/base/Types.h"

#include <string>

namespace engine {
class ParticleSystemQuad;
}

// The particle bursts of the table views. The application package supplies the definition files; a
// missing file gives no system, and every caller goes on without one.
class ZQTableParticles {
public:
    // From the file, scaled by `nodeScale`, its start size and variance converted from design units
    // (vertical ratio), anchored at its middle.
    static engine::ParticleSystemQuad* create(const std::string& file, float nodeScale);
};
