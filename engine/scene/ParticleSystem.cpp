/*
 * Runs a particle emitter described by a dictionary of settings. Loading stores base values with
 * their variances and schedules the per-frame update, which emits from an accumulating counter and
 * then ages, moves and compacts the live particles. A particle's random choices are made at birth
 * and kept as rates per second for update to apply. Drawing turns each particle into a sprite or,
 * without a usable texture, a solid square. Stopping ends emission but lets live particles run
 * out, after which a system set to remove itself leaves the tree.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// Emission counts whole particles; this slack keeps float sums of frame steps from losing one.
constexpr float kCountSlack = 1e-4f;
constexpr int kMaxParticles = 10000;

// A missing key and a null value both give the fallback, so a partial dictionary still loads.
float num(const ValueMap& d, const char* key, float fallback = 0) {
    auto it = d.find(key);
    return it == d.end() || it->second.isNull() ? fallback : it->second.asFloat();
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Clamping first keeps the cast in range, since update lets colours drift past 0 or 1. Rounding is
// to nearest: 0.5 becomes 128.
uint8_t to8(float v) {
    return uint8_t(std::lround(clamp01(v) * 255));
}

AffineTransform translate(Vec2 t) {
    return {1, 0, 0, 1, t.x, t.y};
}
} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    // A missing or malformed file is logged by FileUtils and reads as empty: a system that emits nothing.
    return createWithDictionary(FileUtils::instance().getValueMapFromFile(plistFile));
}

ParticleSystem* ParticleSystem::createWithDictionary(const ValueMap& dictionary) {
    auto* ps = new (std::nothrow) ParticleSystem();
    if (ps && ps->initWithDictionary(dictionary)) {
        ps->autorelease();
        return ps;
    }
    // Deleted directly, because autorelease has not been called on this path. If the allocation
    // itself failed, ps is null and the delete does nothing.
    delete ps;
    return nullptr;
}

bool ParticleSystem::init() {
    return initWithDictionary({});
}

bool ParticleSystem::initWithDictionary(const ValueMap& d) {
    if (!Node::init())
        return false;
    // Each system draws from its own stream: the game's seed mixed with the order of creation.
    static uint64_t created = 0;
    // The counter gives systems sharing one game seed different streams, and the same seed with
    // the same order of creation repeats the same effect.
    random_.seed(Random::instance().getSeed() * 0x9E3779B97F4A7C15ull + ++created);
    setTotalParticles(int(num(d, "maxParticles")));
    // A negative duration, the default, means that emission goes on until it is stopped.
    duration_ = num(d, "duration", -1);
    life_ = std::max(0.0f, num(d, "particleLifespan", 1));
    lifeVar_ = num(d, "particleLifespanVariance");
    // Without an explicit rate, emission is set to keep the pool about full: 100 particles living
    // 2 seconds give 50 per second. A zero lifespan gives rate 0, so nothing is emitted.
    emissionRate_ =
        d.count("emissionRate") ? num(d, "emissionRate") : (life_ > 0 ? float(total_) / life_ : 0);
    angle_ = num(d, "angle");
    angleVar_ = num(d, "angleVariance");
    speed_ = num(d, "speed");
    speedVar_ = num(d, "speedVariance");
    gravity_ = {num(d, "gravityx"), num(d, "gravityy")};
    posVar_ = {num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey")};
    radialAccel_ = num(d, "radialAcceleration");
    radialAccelVar_ = num(d, "radialAccelVariance");
    tangentialAccel_ = num(d, "tangentialAcceleration");
    tangentialAccelVar_ = num(d, "tangentialAccelVariance");
    startColor_ = {num(d, "startColorRed", 1), num(d, "startColorGreen", 1), num(d, "startColorBlue", 1),
                   num(d, "startColorAlpha", 1)};
    startColorVar_ = {num(d, "startColorVarianceRed"), num(d, "startColorVarianceGreen"),
                      num(d, "startColorVarianceBlue"), num(d, "startColorVarianceAlpha")};
    endColor_ = {num(d, "finishColorRed", 1), num(d, "finishColorGreen", 1), num(d, "finishColorBlue", 1),
                 num(d, "finishColorAlpha", 1)};
    endColorVar_ = {num(d, "finishColorVarianceRed"), num(d, "finishColorVarianceGreen"),
                    num(d, "finishColorVarianceBlue"), num(d, "finishColorVarianceAlpha")};
    startSize_ = num(d, "startParticleSize");
    startSizeVar_ = num(d, "startParticleSizeVariance");
    // The fallback of -1 marks "no end size"; addParticle checks for it.
    endSize_ = num(d, "finishParticleSize", -1);
    endSizeVar_ = num(d, "finishParticleSizeVariance");
    startSpin_ = num(d, "rotationStart");
    startSpinVar_ = num(d, "rotationStartVariance");
    endSpin_ = num(d, "rotationEnd");
    endSpinVar_ = num(d, "rotationEndVariance");
    int positionType = int(num(d, "positionType"));
    positionType_ = positionType == 1   ? PositionType::Relative
                    : positionType == 2 ? PositionType::Grouped
                                        : PositionType::Free;
    blend_ = int(num(d, "blendFuncDestination")) == 1 ? BlendMode::Additive : BlendMode::Normal;
    auto tex = d.find("textureFileName");
    if (tex != d.end())
        setTextureFileName(tex->second.asString());
    active_ = total_ > 0;
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTotalParticles(int n) {
    total_ = std::clamp(n, 0, kMaxParticles);
    // Lowering the limit drops particles from the end of the list, which are the newest.
    if (particles_.size() > size_t(total_))
        particles_.resize(size_t(total_));
}

void ParticleSystem::setTextureFileName(const std::string& name) {
    textureFile_ = name;
    // Both are dropped first, so an empty name leaves the system untextured and draw falls back to
    // squares. A sprite frame of that name takes precedence over an image file.
    frame_.reset();
    texture_.reset();
    if (name.empty())
        return;
    if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name)) {
        frame_.reset(frame);
        texture_.reset(frame->getTexture());
    } else {
        texture_.reset(TextureCache::instance().addImage(name));
    }
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    // Clearing the counter keeps a leftover fraction from counting towards a later run.
    emitCounter_ = 0;
}

// Unlike stopSystem, this also discards live particles. A system with a limit of 0 stays inactive.
void ParticleSystem::resetSystem() {
    active_ = total_ > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::addParticle() {
    Particle p;
    // The variance can pull the lifespan down to 0; such a particle is removed later in the same
    // update.
    p.timeToLive = std::max(0.0f, life_ + var(lifeVar_));
    float px = var(posVar_.x);
    float py = var(posVar_.y);
    p.pos = {px, py};
    // Remembers where the emitter was in the world at birth, so a free particle stays behind when
    // the emitter moves.
    if (positionType_ == PositionType::Free)
        p.start = convertToWorldSpace({0, 0});

    auto channel = [&](float base, float variance) { return clamp01(base + var(variance)); };
    Color4F start, end;
    start.r = channel(startColor_.r, startColorVar_.r);
    start.g = channel(startColor_.g, startColorVar_.g);
    start.b = channel(startColor_.b, startColorVar_.b);
    start.a = channel(startColor_.a, startColorVar_.a);
    end.r = channel(endColor_.r, endColorVar_.r);
    end.g = channel(endColor_.g, endColorVar_.g);
    end.b = channel(endColor_.b, endColorVar_.b);
    end.a = channel(endColor_.a, endColorVar_.a);
    // Turns differences into rates per second: fading from 1 to 0 over 2 seconds gives -0.5. A
    // zero lifespan gets zero rates instead of a division by zero.
    float inv = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
    p.color = start;
    p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv,
                    (end.a - start.a) * inv};

    float startSize = std::max(0.0f, startSize_ + var(startSizeVar_));
    p.size = startSize;
    if (endSize_ >= 0) {
        float endSize = std::max(0.0f, endSize_ + var(endSizeVar_));
        p.deltaSize = (endSize - startSize) * inv;
    }
    float startSpin = startSpin_ + var(startSpinVar_);
    float endSpin = endSpin_ + var(endSpinVar_);
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) * inv;

    float angle = (angle_ + var(angleVar_)) * kPi / 180;
    float speed = speed_ + var(speedVar_);
    // Despite its name, dir holds a velocity, direction times speed, so that update can add
    // accelerations to it.
    p.dir = Vec2::forAngle(angle) * speed;
    p.radialAccel = radialAccel_ + var(radialAccelVar_);
    p.tangentialAccel = tangentialAccel_ + var(tangentialAccelVar_);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        // Time spent with a full pool is not counted, so room opening up later does not set off a
        // burst.
        if (particles_.size() < size_t(total_))
            emitCounter_ += dt * emissionRate_;
        // The fraction left over carries to the next frame: 90 per second at 1/60 s adds 1.5, so
        // one particle is emitted, then two. Taking a sum just under 1 as whole leaves the counter
        // slightly negative, which balances out.
        while (particles_.size() < size_t(total_) && emitCounter_ >= 1 - kCountSlack) {
            addParticle();
            emitCounter_ -= 1;
        }
        elapsed_ += dt;
        // The slack is scaled down to seconds here, so that rounding in the summed steps does not
        // add an extra frame.
        if (duration_ >= 0 && elapsed_ >= duration_ - kCountSlack / 60)
            stopSystem();
    }

    // Survivors are packed to the front in their old order. The write position never passes the
    // read position, so no unread particle is overwritten.
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0)
            continue;
        // Radial points from the emission centre to the particle, and tangential is that turned a
        // quarter counter-clockwise: (1, 0) gives (0, 1).
        Vec2 radial = p.pos.normalized();
        Vec2 tangential{-radial.y, radial.x};
        // Velocity changes before position, so this frame's acceleration already affects this
        // frame's move.
        p.dir += (radial * p.radialAccel + tangential * p.tangentialAccel + gravity_) * dt;
        p.pos += p.dir * dt;
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // Removal may release the last outside reference, so this one keeps the object alive until
        // the function is done.
        RefPtr<ParticleSystem> hold(this);
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (particles_.empty())
        return;
    Size texSize;
    Rect rect;
    if (texture_) {
        rect = frame_ ? frame_->getRect()
                      : Rect{0, 0, float(texture_->getPixelsWide()), float(texture_->getPixelsHigh())};
        // A rotated frame lies on its side in the sheet, so its sides are swapped for display: a
        // 20x40 rect is drawn as 40x20.
        texSize = frame_ && frame_->isRotated() ? Size{rect.size.height, rect.size.width} : rect.size;
    }
    uint8_t nodeOpacity = getDisplayedOpacity();
    for (const Particle& p : particles_) {
        if (p.size <= 0)
            continue;
        // Free particles are placed in world space and ignore the node's present transform,
        // including its scale and rotation. The other two types follow the node.
        AffineTransform place = positionType_ == PositionType::Free ? translate(p.start + p.pos)
                                                                    : nodeToWorld.concat(translate(p.pos));
        float rad = -p.rotation * kPi / 180; // rotation is clockwise
        float c = std::cos(rad), s = std::sin(rad);
        AffineTransform spin{c, s, -s, c, 0, 0};
        place = place.concat(spin);
        Color3B color{to8(p.color.r), to8(p.color.g), to8(p.color.b)};
        // Adding 127 rounds to nearest: 200 times 200 gives 40127 / 255 = 157, where plain
        // truncation would give 156.
        auto opacity = uint8_t((unsigned(to8(p.color.a)) * nodeOpacity + 127) / 255);
        if (texture_ && texSize.width > 0 && texSize.height > 0) {
            // The particle size sets the width, and one factor for both axes keeps the
            // proportions: size 32 on a 64x128 image gives k = 0.5 and draws 32x64.
            float k = p.size / texSize.width;
            SpriteDraw d;
            d.texture = texture_.get();
            d.frame = frame_.get();
            d.rect = rect;
            d.rotated = frame_ && frame_->isRotated();
            // Centres the quad on the origin, so that spin and scale act about the particle's
            // middle.
            d.quadOffset = {-texSize.width / 2, -texSize.height / 2};
            d.quadSize = texSize;
            d.transform = place.concat({k, 0, 0, k, 0, 0});
            d.color = color;
            d.opacity = opacity;
            d.blend = blend_;
            renderer.drawSprite(d);
        } else {
            renderer.drawSolidRect({p.size, p.size}, place.concat(translate({-p.size / 2, -p.size / 2})),
                                   color, opacity);
        }
    }
}

} // namespace engine
