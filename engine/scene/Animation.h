#pragma once
// Animation: an ordered list of sprite frames shown delayPerUnit seconds each, `loops` times.
// AnimationCache: animations registered by name. An Animate action copies the delay when it is made,
// so changing an animation's delay later affects only the actions made afterwards.

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Animation : public Ref {
  public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame) { frames_.emplace_back(frame); }
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    size_t getFrameCount() const { return frames_.size(); }

    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Restore the sprite's original frame when an Animate of this finishes.
    void setRestoreOriginalFrame(bool r) { restoreOriginalFrame_ = r; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // One pass: frames × delay.
    float getDuration() const { return float(frames_.size()) * delayPerUnit_; }

  private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class AnimationCache {
  public:
    static AnimationCache& instance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when absent.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAll();
    size_t size() const { return animations_.size(); }

  private:
    std::map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
