/*
 * Fills a particle effect's settings from a plist dictionary and times its emission. Both
 * factories end in initWithDictionary(), where a missing key becomes a default instead of an
 * error. Once the node has entered, update() adds up frame time until the duration is over, then
 * stops the system and, if asked, takes it off its parent. resetSystem() restores the clock for
 * another run.
 */
#include "engine/ui/ParticleSystemQuad.h"

#include "engine/platform/FileUtils.h"
#include "engine/ui/CreateWith.h"

namespace engine {

namespace {

float numberOf(const ValueMap& dictionary, const std::string& key, float fallback = 0) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? fallback : found->second.asFloat();
}

std::string textOf(const ValueMap& dictionary, const std::string& key) {
    auto found = dictionary.find(key);
    return found == dictionary.end() ? std::string() : found->second.asString();
}

// Joins the prefix with a channel name, so "startColor" reads startColorRed, startColorGreen and
// so on. A missing channel is 0, alpha included.
Color4F colorOf(const ValueMap& dictionary, const std::string& prefix) {
    return Color4F(numberOf(dictionary, prefix + "Red"), numberOf(dictionary, prefix + "Green"),
                   numberOf(dictionary, prefix + "Blue"), numberOf(dictionary, prefix + "Alpha"));
}

}  // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return createWith<ParticleSystemQuad>([&](ParticleSystemQuad* system) { return system->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithDictionary(const ValueMap& dictionary) {
    return createWith<ParticleSystemQuad>(
        [&](ParticleSystemQuad* system) { return system->initWithDictionary(dictionary); });
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    const ValueMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    if (!initWithDictionary(dictionary)) return false;
    // Set only after success, so a failed load leaves no file name behind.
    plistFile_ = plistFile;
    return true;
}

bool ParticleSystemQuad::initWithDictionary(const ValueMap& d) {
    // An empty dictionary is refused before init() runs; initWithFile() relies on this to report a
    // plist that gave no data.
    if (d.empty() || !init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    duration_ = numberOf(d, "duration", DURATION_INFINITY);
    totalParticles_ = static_cast<int>(numberOf(d, "maxParticles"));
    life_ = numberOf(d, "particleLifespan");
    lifeVar_ = numberOf(d, "particleLifespanVariance");
    // Without an explicit rate, use the one that keeps the maximum alive: 100 particles living 4
    // seconds need 25 per second. This needs totalParticles_ and life_ read first; a lifespan of 0
    // gives 0 and avoids the division.
    emissionRate_ = numberOf(d, "emissionRate", life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0);
    startSize_ = numberOf(d, "startParticleSize");
    startSizeVar_ = numberOf(d, "startParticleSizeVariance");
    endSize_ = numberOf(d, "finishParticleSize");
    endSizeVar_ = numberOf(d, "finishParticleSizeVariance");
    angle_ = numberOf(d, "angle");
    angleVar_ = numberOf(d, "angleVariance");
    speed_ = numberOf(d, "speed");
    speedVar_ = numberOf(d, "speedVariance");
    gravity_ = Vec2(numberOf(d, "gravityx"), numberOf(d, "gravityy"));
    sourcePosition_ = Vec2(numberOf(d, "sourcePositionx"), numberOf(d, "sourcePositiony"));
    posVar_ = Vec2(numberOf(d, "sourcePositionVariancex"), numberOf(d, "sourcePositionVariancey"));
    readColors(d);
    textureFileName_ = textOf(d, "textureFileName");
    return true;
}

void ParticleSystemQuad::readColors(const ValueMap& dictionary) {
    startColor_ = colorOf(dictionary, "startColor");
    endColor_ = colorOf(dictionary, "finishColor");
}

void ParticleSystemQuad::resetSystem() {
    active_ = true;
    elapsed_ = 0;
}

void ParticleSystemQuad::stopSystem() { active_ = false; }

void ParticleSystemQuad::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystemQuad::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystemQuad::update(float dt) {
    if (!active_) return;
    elapsed_ += dt;
    // Negative means endless. With a duration of 2, frames adding up to 1.9 return here and the
    // one that reaches 2 goes on.
    if (duration_ < 0 || elapsed_ < duration_) return;
    stopSystem();
    if (autoRemoveOnFinish_ && getParent()) {
        // The parent may hold the last reference; keep this object until the frame ends.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

}  // namespace engine
