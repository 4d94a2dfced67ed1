#pragma once
// Tagged animation actions built from the animation cache, shared by BaseSprite and LumoCommonTool.
// Each first sets the cached animation's delay per frame, then returns the action already running with
// the tag on the node, or a new one (not yet running). A name the cache lacks, or an animation without
// frames, plays a placeholder frame instead (one log line per name), so an endless repeat never spins
// on an empty animation.

#include <string>

namespace engine {
class Action;
class Animation;
class Node;
} // namespace engine

namespace foundation {

// The cached animation with its delay set, or a one-frame placeholder animation; never null.
engine::Animation* animationForPlay(const std::string& name, float delay);
// The cached animation as it was registered (its frame times untouched), or the same placeholder.
engine::Animation* animationAsRegistered(const std::string& name);

engine::Action* repeatForeverAnimate(engine::Node* node, int tag, const std::string& name, float delay,
                                     bool reverseToo);
engine::Action* reverseAnimate(engine::Node* node, int tag, const std::string& name, float delay);
engine::Action* forwardAnimate(engine::Node* node, int tag, const std::string& name, float delay);

} // namespace foundation
