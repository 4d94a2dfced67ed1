// Sections: arrival and pacing, hunting, bites, hits, death and the boss's release, lists and pause.

#include "game/tank/parts/MonsterWatch.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/parts/TankProgress.h"
#include "game/tank/parts/TipLine.h"

#include <cmath>

using namespace engine;

namespace {

// Means "no target found". It is compared by equality, so no real target may sit at exactly this
// point.
const Vec2 kNone(-1000, -1000);
constexpr int kDoorZ = Middle_Z_Order * 5;
constexpr int kWarningZ = 59;
constexpr int kHitZ = 60;
constexpr int kBloodZ = Middle_Z_Order * 3;
constexpr const char* kSandboxArrivalKey = "delayToshowmonsterInVirtualTanktimerkey";

// The value is unsigned, so a remainder such as roll() % 3 is always 0, 1 or 2 and never negative.
uint32_t roll() {
    return Random::instance().next();
}

Sprite* frameSprite(const std::string& animation) {
    return Sprite::createWithSpriteFrame(
        SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(animation + "-1.png"));
}

FiniteTimeAction* playOnce(const std::string& animation, float delay) {
    return Animate::create(foundation::animationForPlay(animation, delay));
}

} // namespace

// Folds several searches into one result: either side may be kNone and the other then wins, and
// kNone comes back only when both are. At equal distances the candidate replaces the best so far.
Vec2 MonsterWatch::nearestPoint(Vec2 from, Vec2 best, Vec2 candidate) {
    if (best == kNone)
        return candidate;
    if (candidate == kNone)
        return best;
    return candidate.distance(from) > best.distance(from) ? best : candidate;
}

MonsterWatch::MonsterWatch(const TankFacts& facts, Needs needs) : facts_(facts), needs_(needs) {}

// ---- Arrival and pacing

void MonsterWatch::addMonsterTypeToWillComeOutMap(MonsterType type) {
    // The first position drawn for a type is kept when the type is announced again, so the
    // crosshair shown during the warning marks the very point where addMonster later opens the
    // door.
    if (!willComeOut_.count(type))
        willComeOut_[type] = facts_.randomPosition(150, 180);
}

MonsterType MonsterWatch::getOneRandomMonsterForVirtualTank() {
    const std::vector<MonsterType>& kinds = MonsterCreater::sandboxTypes();
    // The list must not be empty, since the remainder divides by its size.
    return kinds[roll() % kinds.size()];
}

void MonsterWatch::announceVisit() {
    needs_.progress.isMonsterComing = true;
    // The label is built on the first visit only; later visits run the blink on the same node.
    if (!warningLabel_) {
        std::string text = LumoLocalizedStringGetter::getStringByKey("monsterIsComing");
        Label* label = nullptr;
        if (Device::instance().getLanguage() == DeviceLanguage::Chinese) {
            label = Label::createWithBMFont(Tradictiona_Chs_BM_Font, text);
            label->setScale(0.82f);
            label->setColor({219, 50, 64});
        } else {
            label = Label::createWithTTF(text, getTTFFontName(), 23);
            label->setTextColor({219, 50, 64, 255});
        }
        label->setPosition(facts_.visibleSize.width / 2, label->getContentSize().height);
        facts_.layer->addChild(label, kWarningZ);
        warningLabel_ = label;
    }
    if (auto* label = dynamic_cast<Label*>(warningLabel_))
        label->enableOutline({0, 0, 0, 255}, 1);
    warningLabel_->runAction(
        Repeat::create(Sequence::create(FadeIn::create(0.45f), FadeOut::create(0.45f)), 3));
    MonsterVisitHooks& hooks = needs_.hooks;
    facts_.layer->runAction(
        Sequence::create(DelayTime::create(4.5f), CallFunc::create([&hooks] { hooks.showMonster(); })));
    bool sandbox = facts_.isSandbox();
    if (sandbox)
        hooks.showAlienAttactorTopTriangleFlashAnimate();
    // A visit that announces nobody keeps the tank's tune.
    if (sandbox || !willComeOut_.empty()) {
        Audio::getInstace()->pauseBgMusic();
        facts_.layer->runAction(Sequence::create(
            DelayTime::create(1), CallFunc::create([&hooks] { hooks.playMonsterBattleBgMusic(); })));
    }
    Audio::getInstace()->playMonsterComingWarning();
    // The sandbox picks its monster only at arrival, so there is no announced point to mark with
    // crosshairs or sonar.
    if (!sandbox) {
        if (needs_.pets.isPetBlipPresent() && !facts_.isFinalBossTank)
            Audio::getInstace()->playSonarSound();
        showMonsterComingCrossHaires();
    }
}

void MonsterWatch::showMonsterComingCrossHaires() {
    if (facts_.isFinalBossTank)
        return;
    // Old crosshairs are dropped before the pet check, so a repeated announcement does not stack
    // them and none linger if Blip is no longer present.
    hideMonsterComingCrossHaires();
    if (!needs_.pets.isPetBlipPresent())
        return;
    for (const auto& [type, point] : willComeOut_) {
        Sprite* crosshair = frameSprite(CROSSHAIR);
        crosshair->setPosition(point);
        facts_.layer->addChild(crosshair, kDoorZ);
        crosshair->setVisible(true);
        crosshair->runAction(
            RepeatForever::create(static_cast<ActionInterval*>(playOnce(CROSSHAIR, 0.055f))));
        crossHairs_.push_back(crosshair);
    }
}

void MonsterWatch::hideMonsterComingCrossHaires() {
    for (Sprite* crosshair : crossHairs_) {
        crosshair->stopAllActions();
        crosshair->setVisible(false);
    }
    crossHairs_.clear();
}

// Nostradamus lets roughly one visit in three through. The final boss tank is tested first, so the
// pet can't hold anything back there.
bool MonsterWatch::checkIfAllowMonsterComeOut() {
    if (facts_.isFinalBossTank)
        return true;
    if (needs_.pets.isPetNostradamusPresent())
        return roll() % 3 == 0;
    return true;
}

// Either lets the announced monsters in or puts the visit off. When put off, isMonsterComing stays
// true and the announced types keep their points, and the warning is requested again after 8
// seconds.
void MonsterWatch::bringAnnounced() {
    MonsterVisitHooks& hooks = needs_.hooks;
    if (checkIfAllowMonsterComeOut()) {
        ++needs_.progress.secondsWithoutMonster;
        if (facts_.isSandbox()) {
            hooks.showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(0.25f);
            // The attractor's light gets a quarter of a second before the monster appears.
            // isMonsterComing is cleared only then, so the visit still counts as coming during the
            // light.
            facts_.layer->scheduleOnce(
                [this](float) {
                    needs_.progress.isMonsterComing = false;
                    addMonster();
                },
                0.25f, kSandboxArrivalKey);
        } else {
            needs_.progress.isMonsterComing = false;
            addMonster();
        }
        needs_.pets.putPetWadsworthAtMiddleZOrder();
        return;
    }
    needs_.pets.startPetNostradamusSneezeAnimation();
    if (!facts_.isSandbox())
        facts_.layer->runAction(
            Sequence::create(DelayTime::create(1), CallFunc::create([&hooks] { hooks.startPlayBGMusic(); })));
    facts_.layer->runAction(Sequence::create(
        DelayTime::create(8), CallFunc::create([&hooks] { hooks.showMonsterWillComingWarnning(); })));
}

// Turns the announced types into live monsters, or draws one at random in the sandbox. After the
// boss's death nothing is brought in, which also covers an arrival that was already scheduled.
void MonsterWatch::addMonster() {
    if (needs_.progress.isBossMonsterDead)
        return;
    hideMonsterComingCrossHaires();
    auto bring = [this](MonsterType type, Vec2 point, int weapon, bool withBar) {
        // The lowest bit of the roll gives 0 or 1, one for each direction. It matters beyond
        // looks, because the door animation picks its path from it.
        MonsterBaseSprite* monster = MonsterCreater::createFresh(type, Direction(roll() & 1));
        if (!monster)
            return;
        facts_.layer->addChild(monster, Middle_Z_Order);
        monster->setDelegate(needs_.monsterDelegate);
        monster->setPosition(point);
        monsters_.add(monster);
        monster->setWeaponType(weapon);
        showMonsterPassThroughDoorAnimated(point, monster);
        // Overrides the layer order given by addChild, placing such kinds 5 below the usual middle
        // order.
        if (MonsterCreater::kindOf(type)->swimsBelowTheFish)
            monster->setLocalZOrder(Middle_Z_Order - 5);
        if (withBar) {
            bool blip = needs_.pets.isPetBlipPresent();
            // The bar needs the Blip pet, even for monsters that may carry one. In the final boss
            // tank only the boss may, so the others skip this block altogether.
            monster->setIsBloodBarShown(blip);
            monster->setBloodProgressBarVisible(blip);
        }
    };
    if (facts_.isSandbox()) {
        bring(getOneRandomMonsterForVirtualTank(), needs_.hooks.getVirtulaTankMonsterComeOutPosition(), 6,
              true);
        return;
    }
    for (const auto& [type, point] : willComeOut_)
        if (type != MonsterTypeNone)
            bring(type, point, needs_.bar.getTopMenuWeaponLevel(),
                  !facts_.isFinalBossTank || type == MonsterTypeMonsterBoss);
    // Emptied so that the next visit draws fresh points and doesn't bring the same types again.
    willComeOut_.clear();
}

// Takes in a monster that already has its state: it is wired to the delegate and listed, but gets
// no door, new position or weapon level. The parent check avoids adding a node to the layer twice.
void MonsterWatch::addRestoredMonster(MonsterBaseSprite* monster) {
    if (!monster->getParent())
        facts_.layer->addChild(monster, Middle_Z_Order);
    monster->setDelegate(needs_.monsterDelegate);
    monsters_.add(monster);
}

// Plays the door and slides the monster out of it. Until the final callback sets the pass-through
// flag, after 0.24 + 0.55 = 0.79 seconds, hunting, biting and touches all skip the monster.
void MonsterWatch::showMonsterPassThroughDoorAnimated(Vec2 point, MonsterBaseSprite* monster) {
    if (!monster || monster->getDidMonsterHavePassThrough())
        return;
    Sprite* door = frameSprite(MONSTER_PASSTHROUGH_DOOR);
    door->setPosition(point);
    facts_.layer->addChild(door, kDoorZ);
    door->runAction(Sequence::create(playOnce(MONSTER_PASSTHROUGH_DOOR, 0.08f), FadeOut::create(0.01f),
                                     RemoveSelf::create(true)));
    if (facts_.isSandbox())
        needs_.hooks.hideAlienAttractorYellowLightAfterDoor();

    monster->setScale(0.0001f);
    monster->setOpacity(0);
    // The points are offsets from the door, not tank positions. A monster facing right that starts
    // at (300, 400) ends at (380, 310); one facing left ends at (220, 320).
    std::vector<Vec2> path = monster->getDirection() == DirectionRight
                                 ? std::vector<Vec2>{{0, 0}, {50, -32}, {80, -90}}
                                 : std::vector<Vec2>{{0, 0}, {-50, -32}, {-80, -80}};
    auto* arrive = Spawn::create(ScaleTo::create(0.25f, 1), FadeIn::create(0.01f),
                                 EaseOut::create(CardinalSplineBy::create(0.55f, path, 0), 1.5f));
    // The fish timers stop only when the monster is fully out, whereas the pets are told at once,
    // at the end of this method. monsterDidDead undoes both when the last monster is gone.
    monster->runAction(Sequence::create(DelayTime::create(0.24f), arrive, CallFunc::create([this, monster] {
                                            monster->setDidMonsterHavePassThrough(true);
                                            needs_.fish.stopAllFishesChangeStateAndDropCoinTimer();
                                            if (!facts_.isFinalBossTank) {
                                                needs_.pets.setPetGumboState(1);
                                                needs_.pets.adjustPetsThatHaveAttackingProperyLocalZOrder(
                                                    kDoorZ);
                                            }
                                        })));
    monster->playMonsterPassThroughDoorSound();
    needs_.pets.setMonsterExistingForAllPet(true);
}

int MonsterWatch::countMonstersOtherThanBossAndSmallSylv() const {
    int count = 0;
    for (MonsterBaseSprite* monster : monsters_) {
        const MonsterKind* kind = MonsterCreater::kindOf(monster->getMonsterType());
        // A type without a table row still counts. With the boss, two SmallSylv and one Gus in the
        // list the result is 1.
        if (!kind || !kind->countsApartFromTheBoss)
            ++count;
    }
    return count;
}

int MonsterWatch::countMonstersForClock() const {
    return facts_.isFinalBossTank ? countMonstersOtherThanBossAndSmallSylv() : int(monsters_.size());
}

// Does at entry what an arrival does through the door animation, for a tank where monsters are
// already present and no door will play.
void MonsterWatch::onMonstersPresentAtEntry() {
    needs_.fish.stopAllFishesChangeStateAndDropCoinTimer();
    needs_.pets.setMonsterExistingForAllPet(true);
}

void MonsterWatch::setWeaponTypeForAllMonsters(int weaponLevel) {
    for (MonsterBaseSprite* monster : monsters_)
        monster->setWeaponType(weaponLevel);
}

bool MonsterWatch::isGusMonsterExist() const {
    for (MonsterBaseSprite* monster : monsters_)
        if (monster && monster->getMonsterType() == MonsterTypeGus)
            return true;
    return false;
}

// ---- Hunting

void MonsterWatch::huntEatableThingForMonster(Rect area, float dt) {
    for (MonsterBaseSprite* monster : std::vector<MonsterBaseSprite*>(monsters_.items())) {
        if (!monster->getDidMonsterHavePassThrough() || monster->getIsDead())
            continue;
        MonsterType type = monster->getMonsterType();
        if (monster->isOnlyMoveInBottom()) {
            float margin = type == MonsterTypeUlysses ? 120 : 90;
            monster->moveTo({monster->getRandomX(margin), monster->getBottomMoveMonsterPositionY()}, false);
            continue;
        }
        Vec2 here = monster->getPosition();
        Vec2 target = kNone;
        if (!facts_.isFinalBossTank) {
            // A PsychoSquid in recovery looks for nothing, so its target stays kNone and it
            // wanders.
            if (!(type == MonsterTypePsychoSquid && monster->isMonsterInRecoveryState())) {
                target = needs_.fish.nearestHuntablePoint(here, area);
                // Pellets and exotic food compete with fish by distance, but only for monsters
                // that food can hit.
                if (monster->isCanHitByFood()) {
                    target = nearestPoint(here, target, needs_.food.nearestPelletPointForMonster(here, area));
                    target = nearestPoint(here, target, needs_.food.nearestExoticFoodPointForMonster(here));
                }
            }
        } else if (type != MonsterTypeMonsterBoss) {
            target = needs_.pets.getNearestPetPositionForMonster(here);
        }
        // The order matters: with no target the current free movement is not asked to stop. If
        // there is a target but the movement can't be stopped, the monster also gets a random
        // destination this time.
        if (target == kNone || !monster->stopCurrentMoveFreedomAction()) {
            monster->setIsSteeredByHub(false);
            monster->moveTo(facts_.randomPosition(90, 90), false);
            continue;
        }
        float bearing = std::atan2(target.y - here.y, target.x - here.x);
        float heading = monster->getSteerHeading() +
                        TankFacts::adjustEachStepDegree(bearing, monster->getSteerHeading(), 5);
        monster->setSteerHeading(heading);
        // The heading is kept in degrees and converted here for the trigonometry. The sine is
        // negated, so headings grow clockwise: at heading 90, speed 60 and dt 0.1 the step is (0,
        // -6), straight down.
        float r = heading * 0.017453292f;
        float v = monster->getMonsterMoveStepByStepSpeed();
        monster->moveTo(here + Vec2(std::cos(r) * v * dt, -std::sin(r) * v * dt), false);
    }
}

// ---- Bites

void MonsterWatch::checkMonsterEatRegionAndEatFishIfCan() {
    // A bite may kill a Gus, which leaves the list at once: walk a copy.
    for (MonsterBaseSprite* monster : std::vector<MonsterBaseSprite*>(monsters_.items())) {
        // Every condition must hold before a bite is tried: not the boss, alive, past the eating
        // delay, out of the door, a fish eater and not recovering.
        if (monster->getMonsterType() == MonsterTypeMonsterBoss || monster->getIsDead() ||
            !monster->getCanEatNow() || !monster->getDidMonsterHavePassThrough() || !monster->canEatFish() ||
            monster->isMonsterInRecoveryState())
            continue;
        for (const Rect& local : monster->getMonsterEatableRegionVec()) {
            // Mouth regions are given in the monster's own space, while prey is tested in the
            // layer's. Only the origin is converted; the size is used as it stands.
            Rect region(facts_.layer->convertToNodeSpace(monster->convertToWorldSpace(local.origin)),
                        local.size);
            // Pets are tested against every region, with no early exit and no delay before the
            // next bite.
            if (facts_.isFinalBossTank) {
                needs_.pets.petsKilledByMonsterAtRegion(region, monster);
                continue;
            }
            // Fish come first, then pellets, then exotic food, and each later test runs only if
            // the earlier ones found nothing. A success starts the eating delay and skips the
            // remaining regions, so one pass gives at most one successful bite.
            bool bit = needs_.fish.fishEatenByMonsterAtRegion(region, monster);
            if (!bit && monster->isCanHitByFood())
                bit = needs_.food.pelletEatenByMonsterAtRegion(region, monster) ||
                      needs_.food.exoticFoodEatenByMonsterAtRegion(region, monster);
            if (bit) {
                monster->delayNextEat();
                break;
            }
        }
    }
}

void MonsterWatch::showBloodAt(Vec2 point) {
    // Three overlapping splashes along a diagonal: for (100, 100) they sit at (100, 100), (105,
    // 105) and (95, 95). Each removes itself after its fade.
    for (Vec2 p : {point, point + Vec2(5, 5), point - Vec2(5, 5)}) {
        Sprite* blood = frameSprite(FISH_EATED_BY_MONSTER);
        blood->setPosition(p);
        facts_.layer->addChild(blood, kBloodZ);
        blood->runAction(Sequence::create(playOnce(FISH_EATED_BY_MONSTER, 0.07f), FadeOut::create(0.2f),
                                          RemoveSelf::create(true)));
    }
}

// ---- Hits

HitType MonsterWatch::getHitTypeAccordToWeaponType(int weaponLevel) {
    if (weaponLevel < 3)
        return HitTypeLevel0;
    if (weaponLevel <= 5)
        return HitTypeLevel1;
    if (weaponLevel <= 8)
        return HitTypeLevel2;
    return HitTypeLevel3;
}

void MonsterWatch::showHitAnimate(HitType type, Vec2 point, float secondsPerFrame) {
    Audio::getInstace()->playHitMonster();
    // Indexed directly by the hit type, so the order must follow the enum's. The sound has already
    // played when a type outside the range returns without a sprite.
    static const char* const kHits[] = {LEVEL0_HIT, LEVEL1_HIT, LEVEL2_HIT, LEVEL3_HIT};
    if (type < HitTypeLevel0 || type > HitTypeLevel3)
        return;
    Sprite* hit = frameSprite(kHits[type]);
    hit->setPosition(point);
    facts_.layer->addChild(hit, kHitZ);
    hit->runAction(Sequence::create(playOnce(kHits[type], secondsPerFrame), RemoveSelf::create(true)));
}

// The size test comes before the index, so an empty list is never read.
bool MonsterWatch::isLoneGus() const {
    return !facts_.isFinalBossTank && monsters_.size() == 1 &&
           monsters_[0]->getMonsterType() == MonsterTypeGus;
}

// Handles one shot at a point. It can strike several overlapping monsters, each with its own
// flash, and a miss still shows a single flash at the point.
void MonsterWatch::touchMonstersAt(Vec2 point, int weaponLevel) {
    HitType look = getHitTypeAccordToWeaponType(weaponLevel);
    bool hitAny = false;
    // A hit may kill, and the dead leave the list at once: collect first, then hit.
    std::vector<MonsterBaseSprite*> struck;
    for (MonsterBaseSprite* monster : monsters_) {
        // Monsters still in the door can't be hit. Outside the final boss tank a monster may also
        // refuse weapon hits; inside it that question isn't asked.
        if (!monster->getDidMonsterHavePassThrough() ||
            !(facts_.isFinalBossTank || monster->isWeaponHitValid()))
            continue;
        // Set for every monster that can be hit, not only those under the point, and before the
        // hit is dealt.
        monster->setWeaponType(weaponLevel);
        if (monster->getBoundingBox().containsPoint(point))
            struck.push_back(monster);
    }
    for (MonsterBaseSprite* monster : struck) {
        bool gus = monster->getMonsterType() == MonsterTypeGus;
        // Gus takes a call with true and 10, every other kind one with false and 1.
        monster->hit(gus, gus ? 10 : 1);
        showHitAnimate(look, point, 0.02f);
        hitAny = true;
    }
    if (!hitAny)
        showHitAnimate(look, point, 0.02f);
}

// The tip lasts as long as the recovery state: shown at its start, blinking when the monster is
// hit meanwhile, hidden at its end or when a monster dies.
void MonsterWatch::monsterRecoveryStateBegin() {
    needs_.tip.showTipBottomLabelWithText(LumoLocalizedStringGetter::getStringByKey("stopShootingTip"));
}

void MonsterWatch::monsterRecoveryStateEnd() {
    needs_.tip.hideTipLabel();
}

void MonsterWatch::monsterWasHitWhenInRecoveryState() {
    needs_.tip.blink();
}

// ---- Death and the boss's release

void MonsterWatch::monsterDidDead(MonsterBaseSprite* monster) {
    Vec2 at = monster->getPosition();
    // A second later the body may already be gone, so the bubbles follow it through a weak
    // reference and fall back to the point of death. The random timer key keeps two deaths close
    // together from sharing one timer.
    Weak<MonsterBaseSprite> sinking(monster);
    TankEffects& effects = needs_.effects;
    facts_.layer->scheduleOnce(
        [&effects, sinking, at](float) {
            effects.showBubblesAt(sinking ? sinking->getPosition() : at, 4 + int(roll() % 3), false);
        },
        1, LumoCommonTool::getRandomString());
    needs_.weapons.setBallCanRemoveStateAndHidden(monster);
    if (monster->getMonsterType() == MonsterTypeMonsterBoss) {
        // Set before the monster leaves the list; from here on addMonster brings nobody in.
        needs_.progress.isBossMonsterDead = true;
        needs_.hooks.bossMonsterDied();
    }
    facts_.layer->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&effects, at] {
                                                 effects.showBubblesAt(at + Vec2(-10, -60),
                                                                       3 + int(roll() % 5), true);
                                             })));
    facts_.layer->runAction(Sequence::create(DelayTime::create(1), CallFunc::create([&effects, at] {
                                                 effects.showBubblesAt(at + Vec2(10, -80),
                                                                       3 + int(roll() % 3), true);
                                             })));
    needs_.tip.hideTipLabel();
    // If the list reports that nothing left, the closing steps are skipped. They also wait while
    // others remain: with two monsters, only the second death gets past the next check.
    if (!monsters_.leave(monster, TreeExit::OnItsOwn))
        return;
    if (!monsters_.empty())
        return;
    // The final boss tank ends with the egg, and the music, fish timers and pet states below are
    // left as they are.
    if (facts_.isFinalBossTank) {
        needs_.hooks.showBossTankEgg();
        return;
    }
    // Reverses the arrival: the usual tune returns, the fish timers resume and the pets go back to
    // their calm state and middle layer order.
    needs_.hooks.startPlayBGMusic();
    needs_.fish.resumeAllFishesChangeStateAndDropCoinTimer();
    needs_.pets.setPetGumboState(0);
    needs_.fish.endPetGumboLighting();
    needs_.pets.setMonsterExistingForAllPet(false);
    needs_.pets.adjustPetsThatHaveAttackingProperyLocalZOrder(Middle_Z_Order);
}

// Adds a small monster at the boss's position without a door. It joins the list at once but can be
// hit, hunt or bite only after its 0.2 second hop, when the pass-through flag is set.
void MonsterWatch::monsterBossReleaseSmallSylvMonster(MonsterBaseSprite* boss) {
    MonsterBaseSprite* small = MonsterCreater::createFresh(MonsterTypeSmallSylv, Direction(roll() & 1));
    if (!small || !boss)
        return;
    facts_.layer->addChild(small, Middle_Z_Order);
    small->setDelegate(needs_.monsterDelegate);
    Vec2 from = boss->getPosition();
    small->setPosition(from);
    monsters_.add(small);
    small->setScale(0.2f);
    float sign = (roll() & 1) ? 1.0f : -1.0f;
    // The hop goes 80 to the side it faces, and a separate coin toss picks up or down. From (400,
    // 300) facing left it lands at (320, 332) or (320, 268).
    Vec2 to =
        small->getDirection() == DirectionLeft ? from + Vec2(-80, 32 * sign) : from + Vec2(80, 25 * sign);
    small->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.2f, to), ScaleTo::create(0.2f, 1)),
                         CallFunc::create([small] { small->setDidMonsterHavePassThrough(true); })));
}

// ---- Lists, pause, restart

void MonsterWatch::pauseAll() {
    for (MonsterBaseSprite* monster : monsters_)
        monster->pause();
}

void MonsterWatch::resumeAll() {
    for (MonsterBaseSprite* monster : monsters_)
        monster->resume();
}

void MonsterWatch::clear() {
    monsters_.clear();
}
