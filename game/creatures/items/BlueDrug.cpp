/*
 * Runs the drug's whole course with actions on its own node: swing and fall, then explosion, smoke
 * and a delayed report to the delegate. dropAt starts the chain and its last step calls
 * explodingAt, so stopping the drug's actions during the fall also cancels the explosion. The drug
 * never removes itself; it only reports.
 */
#include "game/creatures/items/BlueDrug.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Animation.h"
#include "game/creatures/delegates/BlueDrugDelegate.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

using namespace engine;

namespace {

// A copy of a cached animation at its own frame delay, so the cached one keeps its own; null when absent.
Animation* animationAt(const char* name, float delay) {
    Animation* cached = AnimationCache::instance().getAnimation(name);
    if (!cached)
        return nullptr;
    std::vector<SpriteFrame*> frames;
    for (const auto& f : cached->getFrames())
        frames.push_back(f.get());
    return Animation::createWithSpriteFrames(frames, delay);
}

} // namespace

bool BlueDrug::init() {
    if (!BaseFoodSprite::init())
        return false;
    isCanRemove = false;
    setSpriteFrame(std::string(BLUE_DRUG) + "-1.png");
    setFoodType(FoodTypeBlueDrug);
    setIsSpitOutByPet(false);
    return true;
}

void BlueDrug::swing() {
    // The tag is the only record that the swing is running, so it must stay on the action for this
    // check to work.
    if (getActionByTag(kSwingActionTag))
        return;
    Animation* animation = animationAt(BLUE_DRUG, 0.1f);
    // Without the animation the drug simply does not swing; dropAt still moves it.
    if (!animation)
        return;
    Action* forever = RepeatForever::create(Animate::create(animation));
    forever->setTag(kSwingActionTag);
    runAction(forever);
}

// The point sets only the column and the fall time. The move starts from the node's current
// position, so the drug must already stand at this point for the speed to hold. From a height of
// 295 the way is 275 points, which at 55 a second takes 5 s.
void BlueDrug::dropAt(Vec2 point) {
    Vec2 landing{point.x, kLandingY};
    if (point.y > kLandingY) {
        swing();
        float duration = point.distance(landing) / kDropSpeed;
        runAction(Sequence::create(MoveTo::create(duration, landing),
                                   CallFunc::create([this] { explodingAt(getPosition()); })));
    } else {
        explodingAt(getPosition());
    }
}

void BlueDrug::explodingAt(Vec2 /*point*/) {
    isExploding = true;
    Audio::getInstace()->playExplodeSound();
    // The delegate is looked up when the second is over, not now, so one set or cleared in between
    // counts. This wait runs beside the 0.3 s fade, and the drug has to stay in the tank,
    // invisible, until it ends.
    runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                   if (delegate)
                                       delegate->blueDrugBeginExploding(this);
                               })));
    runAction(FadeOut::create(0.3f));

    const Vec2 centre{getContentSize().width / 2, getContentSize().height / 2};
    const Vec2 offsets[3] = {{0, 0}, {-12, 15}, {0, -6}};
    const uint8_t opacities[3] = {255, 200, 155};
    // The puffs start 0, 0.075 and 0.15 s after the explosion, each fainter than the one before.
    // They stay as faded children of the drug and go when it goes.
    for (int i = 0; i < 3; ++i) {
        Sprite* puff = Sprite::createWithSpriteFrameName(std::string(SMOKE) + "-1.png");
        if (!puff)
            continue;
        puff->setPosition(centre + offsets[i]);
        puff->setOpacity(opacities[i]);
        addChild(puff);
        std::vector<FiniteTimeAction*> steps{DelayTime::create(i * 0.075f)};
        // If the smoke animation is absent, the puff just waits its turn and fades.
        if (Animation* smoke = animationAt(SMOKE, 0.03f))
            steps.push_back(Animate::create(smoke));
        steps.push_back(FadeOut::create(0.2f));
        puff->runAction(Sequence::create(steps));
    }
}
