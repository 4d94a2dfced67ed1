/*
 * Builds frame lists with their timing and keeps a program-wide map of them by name. Ownership
 * runs through RefPtr: an animation holds its frames, and the cache holds an animation until it is
 * removed or replaced.
 */
#include "engine/scene/Animation.h"

namespace engine {

Animation* Animation::create() {
    return engine::create<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    auto* a = new Animation();
    a->initWithSpriteFrames(frames, delayPerUnit, loops);
    // The caller gets no reference of its own and must retain the animation, or cache it, to keep
    // it.
    a->autorelease();
    return a;
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                     unsigned loops) {
    // Null frames are skipped and do not count in the duration: three entries with one null at 0.1
    // s last 0.2 s.
    for (SpriteFrame* f : frames)
        if (f)
            frames_.emplace_back(f);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation)
        animations_[name] = RefPtr<Animation>(animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

void AnimationCache::removeAll() {
    animations_.clear();
}

} // namespace engine
