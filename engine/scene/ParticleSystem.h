#pragma once
// ParticleSystem: a gravity emitter read from a property list. Keys read (others are ignored):
//   maxParticles, duration (-1: forever), emissionRate (default maxParticles / particleLifespan),
//   particleLifespan(+Variance), angle(+Variance) (degrees, counter-clockwise from +x),
//   speed(+Variance), gravityx, gravityy, sourcePositionVariancex/y,
//   radialAcceleration(+Variance), tangentialAcceleration(+Variance),
//   startColorRed/Green/Blue/Alpha(+Variance...), finishColorRed/Green/Blue/Alpha(+Variance...) (0..1),
//   startParticleSize(+Variance), finishParticleSize(+Variance) (-1: the start size),
//   rotationStart(+Variance), rotationEnd(+Variance), positionType (0 free: particles stay where they
//   were emitted in the world; 1 relative and 2 grouped: they move with the emitter),
//   blendFuncDestination (1: additive), textureFileName (an image, or a sprite frame of that name).
// Without a texture each particle draws as a filled square of its size.
//
// The simulation steps with the node's per-frame update, so it pauses with the node. Chance comes from a
// random source of the system's own, seeded from the game's seed and the order in which systems are made
// (so a run is repeatable and particles never shift the game's own random sequence). stopSystem() stops
// emitting and lets the particles live out; with auto-remove on, the system removes itself once the last one
// is gone.

#include "engine/base/Value.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

class ParticleSystem : public Node {
  public:
    enum class PositionType { Free, Relative, Grouped };

    struct Particle {
        Vec2 pos;   // relative to the emitter (free: to the emitter's world position at birth)
        Vec2 start; // free: the emitter's world position at birth
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
    };

    // A missing or empty file gives a system that emits nothing (one log line).
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithDictionary(const ValueMap& dictionary);
    bool init() override;
    bool initWithDictionary(const ValueMap& dictionary);

    // ---- Running.
    void update(float dt) override;
    void stopSystem();
    // Starts emitting again from the beginning (particles cleared).
    void resetSystem();
    bool isActive() const { return active_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Reseeds the system's own random source.
    void setRandomSeed(uint64_t seed) { random_.seed(seed); }

    // ---- Settings (as read from the file).
    int getTotalParticles() const { return total_; }
    void setTotalParticles(int n);
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float rate) { emissionRate_ = rate; }
    float getLife() const { return life_; }
    void setLife(float life) { life_ = life; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    float getAngle() const { return angle_; }
    void setAngle(float a) { angle_ = a; }
    float getSpeed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }
    Vec2 getGravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }
    Vec2 getPosVar() const { return posVar_; }
    void setPosVar(Vec2 v) { posVar_ = v; }
    float getStartSize() const { return startSize_; }
    float getEndSize() const { return endSize_; }
    const Color4F& getStartColor() const { return startColor_; }
    const Color4F& getEndColor() const { return endColor_; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    BlendMode getBlendMode() const { return blend_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    const std::string& getTextureFileName() const { return textureFile_; }
    void setTextureFileName(const std::string& name);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* engineTypeName() const override { return "ParticleSystem"; }
    std::string displayFrameName() const override { return textureFile_; }

  private:
    void addParticle();
    float var(float v) { return v * float(random_.nextDouble() * 2 - 1); }

    std::vector<Particle> particles_;
    Random random_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0, emitCounter_ = 0;

    int total_ = 0;
    float duration_ = -1, emissionRate_ = 0;
    float life_ = 1, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    Vec2 gravity_, posVar_;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = -1, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    PositionType positionType_ = PositionType::Free;
    BlendMode blend_ = BlendMode::Normal;
    std::string textureFile_;
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
};

} // namespace engine
