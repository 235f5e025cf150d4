/*
 * Holds a particle effect's settings as plain values, loaded from a dictionary or changed by
 * setters, next to a small emission clock. The setters store what they are given, without range
 * checks or recalculating related settings. The clock advances in update(), which is scheduled
 * between onEnter() and onExit(), so the duration does not run while the node is outside a running
 * scene.
 */
#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

// A particle effect described by a particle-designer plist. Its properties are held for the renderer
// and the client; no particles are simulated. Time does run: a finite duration ends the emission,
// and with auto-remove the system then leaves its parent.
class ParticleSystemQuad : public Node {
public:
    // update() treats every negative duration as endless, not just this value.
    static constexpr float DURATION_INFINITY = -1;

    enum class PositionType { FREE, RELATIVE, GROUPED };

    // Null when the plist is missing or empty.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithDictionary(const ValueMap& dictionary);
    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const ValueMap& dictionary);

    // Empty when the system was built from a dictionary rather than a file.
    const std::string& getPlistFile() const { return plistFile_; }
    // Just the name read from the dictionary; loading does not open the texture.
    const std::string& getTextureFileName() const { return textureFileName_; }

    // Compared with the elapsed time on the next active update, so setting 2 after 3 seconds have
    // passed ends the emission there.
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    // The rate derived from particle count and lifespan is worked out only while loading, so later
    // calls to setTotalParticles() or setLife() leave this value unchanged.
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    float getEmissionRate() const { return emissionRate_; }
    void setTotalParticles(int count) { totalParticles_ = count; }
    int getTotalParticles() const { return totalParticles_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLife() const { return life_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float size) { startSizeVar_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float size) { endSizeVar_ = size; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngle() const { return angle_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    float getSpeedVar() const { return speedVar_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    void setSourcePosition(const Vec2& position) { sourcePosition_ = position; }
    const Vec2& getSourcePosition() const { return sourcePosition_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }
    const Vec2& getPosVar() const { return posVar_; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColor() const { return startColor_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    // Starts the emission again from the beginning of its duration.
    void resetSystem();
    // Ends the emission but keeps the elapsed time and the parent; auto-remove applies only when
    // update() sees the duration run out.
    void stopSystem();
    bool isActive() const { return active_; }
    // Time counted by update() while active; it stands still after a stop, until resetSystem()
    // sets it to 0.
    float getElapsed() const { return elapsed_; }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    void readColors(const ValueMap& dictionary);

    std::string plistFile_;
    std::string textureFileName_;
    float duration_ = DURATION_INFINITY;
    float emissionRate_ = 0;
    int totalParticles_ = 0;
    float life_ = 0, lifeVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0;
    float endSize_ = 0, endSizeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    Vec2 gravity_;
    Vec2 sourcePosition_;
    Vec2 posVar_;
    Color4F startColor_;
    Color4F endColor_;
    PositionType positionType_ = PositionType::FREE;

    // True from construction, so a new effect starts its clock on entering, without a call to
    // resetSystem().
    bool active_ = true;
    float elapsed_ = 0;
    bool autoRemoveOnFinish_ = false;
};

}  // namespace engine
