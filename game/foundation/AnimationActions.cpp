/*
 * Turns animation names into tagged actions that a caller can run on a node. Each builder fetches
 * the cached animation or a placeholder, looks for an action with the tag on the node, and creates
 * a new one only if there is none. Callers rely on the tag to find or stop the action later.
 */
#include "game/foundation/AnimationActions.h"

#include "engine/actions/ActionInterval.h"
#include "engine/platform/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrameCache.h"

#include <set>

namespace foundation {

namespace {

// One frame standing in for an animation the cache lacks; one log line per name.
engine::Animation* placeholderAnimation(const std::string& name, float delay) {
    // Lives as long as the program, so a name asked for again stays silent.
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        engine::log(engine::LogLevel::Warning, "animation",
                    "no frames for animation \"" + name + "\": a placeholder plays instead");
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(name + "-1.png");
    // A delay of zero or less becomes 0.07 s, so the single frame has a real length.
    return engine::Animation::createWithSpriteFrames({frame}, delay > 0 ? delay : 0.07f);
}

} // namespace

engine::Animation* animationForPlay(const std::string& name, float delay) {
    engine::Animation* animation = engine::AnimationCache::instance().getAnimation(name);
    if (animation && animation->getFrameCount() > 0) {
        // Written to the cached animation, not to a copy made here, so callers sharing a name also
        // share its latest delay.
        animation->setDelayPerUnit(delay);
        return animation;
    }
    return placeholderAnimation(name, delay);
}

engine::Animation* animationAsRegistered(const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::instance().getAnimation(name);
    if (animation && animation->getFrameCount() > 0)
        return animation;
    // The zero asks for the placeholder's default frame time.
    return placeholderAnimation(name, 0);
}

namespace {

// With a null node nothing counts as running, so the builders create a new action.
engine::Action* running(engine::Node* node, int tag) {
    return node ? node->getActionByTag(tag) : nullptr;
}

engine::Action* tagged(engine::Action* action, int tag) {
    action->setTag(tag);
    return action;
}

} // namespace

engine::Action* repeatForeverAnimate(engine::Node* node, int tag, const std::string& name, float delay,
                                     bool reverseToo) {
    engine::Animation* animation = animationForPlay(name, delay);
    // Only the tag is compared, not the name or direction. Different animations on one node
    // therefore need different tags, as Walter's punch and its reverse have.
    if (engine::Action* action = running(node, tag))
        return action;
    engine::Animate* play = engine::Animate::create(animation);
    engine::ActionInterval* once = play;
    // Plays there and back as one cycle, so ten frames at 0.06 s repeat every 1.2 s.
    if (reverseToo)
        once = engine::Sequence::create(play, play->reverse());
    return tagged(engine::RepeatForever::create(once), tag);
}

engine::Action* reverseAnimate(engine::Node* node, int tag, const std::string& name, float delay) {
    engine::Animation* animation = animationForPlay(name, delay);
    if (engine::Action* action = running(node, tag))
        return action;
    // The tag goes on the reversed action, the one the caller runs.
    return tagged(engine::Animate::create(animation)->reverse(), tag);
}

engine::Action* forwardAnimate(engine::Node* node, int tag, const std::string& name, float delay) {
    engine::Animation* animation = animationForPlay(name, delay);
    if (engine::Action* action = running(node, tag))
        return action;
    return tagged(engine::Animate::create(animation), tag);
}

} // namespace foundation
