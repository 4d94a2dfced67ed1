// The hub's side of monster visits:
//   arrival    the warning, crosshairs, permission, creation at the arrival points, the door
//   hunting    nearest prey and the step-by-step steering by heading, the bites of each frame
//   hits       taps with the current weapon (or food for a lone Gus), the resting squid's tip
//   death      bubbles, the end of a visit (peace), the boss's small monsters

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>

using namespace engine;

namespace {

// Stands for "no target" in the searches below, which compare it exactly with ==. It has to lie
// where no fish, food or pet can be, since a real target at this very point would be ignored.
const Vec2 kNone(-1000, -1000);
constexpr int kDoorZ = Middle_Z_Order * 5;
constexpr int kWarningZ = 59;
constexpr int kHitZ = 60;
constexpr int kBloodZ = Middle_Z_Order * 3;
constexpr const char* kSandboxArrivalKey = "delayToshowmonsterInVirtualTanktimerkey";

// Callers reduce the raw value with % or & 1. For example, roll() % 3 gives 0, 1 or 2, and roll()
// & 1 picks one of two directions.
uint32_t roll() {
    return Random::instance().next();
}

// Builds a still sprite from frame 1 of a named animation, so there is a picture before the
// animation starts. The placeholder lookup covers a frame that is not loaded.
Sprite* frameSprite(const std::string& animation) {
    return Sprite::createWithSpriteFrame(
        SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(animation + "-1.png"));
}

// The result is an Animate underneath, which is why showMonsterComingCrossHaires may cast it down
// to ActionInterval.
FiniteTimeAction* playOnce(const std::string& animation, float delay) {
    return Animate::create(foundation::animationForPlay(animation, delay));
}

// A plain fish the monsters may hunt and eat.
bool isHuntable(GubiFish* fish) {
    return fish->getFishStatus() != FishStatusDead && !fish->isStoreFish() && fish->getIsInTank() &&
           !fish->getIsSuckByPetWadsworth();
}

// An area with no width or no height means "no limit" and accepts every point. For example, a
// default Rect lets the whole tank be searched.
bool inArea(const Rect& area, Vec2 p) {
    return area.size.width <= 0 || area.size.height <= 0 || area.containsPoint(p);
}

// Translates the guppy's growth stage into the fish type that eatFish takes. A stage without its
// own case counts as a small guppy.
FishType fishTypeOfStage(GubiFishType stage) {
    switch (stage) {
    case GubiFishTypeMedium:
        return FishTypeMediumGubi;
    case GubiFishTypeLarge:
        return FishTypeLargeGubi;
    case GubiFishTypeKing:
        return FishTypeKingGubi;
    default:
        return FishTypeSmallGubi;
    }
}

} // namespace

// ---- Arrival and pacing

void BaseGameLayer::addMonsterTypeToWillComeOutMap(MonsterType type) {
    // The map holds one entry per type, and the first point chosen stays. Crosshairs and door both
    // read this point, so drawing a new one for a type already announced would part the monster
    // from its mark.
    if (!monstersWillComeOut.count(type))
        monstersWillComeOut[type] = initMonsterWillComeOutPosition(type);
}

Vec2 BaseGameLayer::initMonsterWillComeOutPosition(MonsterType /*type*/) {
    return getRandomPosition(150, 180);
}

MonsterType BaseGameLayer::getOneRandomMonsterForVirtualTank() {
    static const MonsterType kTypes[] = {MonsterTypeSylvester,  MonsterTypeBalrog,      MonsterTypeGus,
                                         MonsterTypeDestructor, MonsterTypePsychoSquid, MonsterTypeUlysses};
    // The divisor must match the length of kTypes: a larger one reads past the table, a smaller
    // one leaves the last types out.
    return kTypes[roll() % 6];
}

Vec2 BaseGameLayer::getVirtulaTankMonsterComeOutPosition() {
    return {visibleSize.width / 2 + 66, visibleSize.height / 2};
}

void BaseGameLayer::showMonsterWillComingWarnning() {
    // Raised for the whole warning and cleared in showMonster when the monster really enters. A
    // refused visit leaves it raised, because the warning is going to be repeated.
    isMonsterComing = true;
    // The label is built on the first warning and kept in monsterWarningLabel. Later warnings run
    // new fades on the same label.
    if (!monsterWarningLabel) {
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
        label->setPosition(visibleSize.width / 2, label->getContentSize().height);
        addChild(label, kWarningZ);
        monsterWarningLabel = label;
    }
    // The outline call exists on Label, while the member is held under a more general type, hence
    // the cast.
    if (auto* label = dynamic_cast<Label*>(monsterWarningLabel))
        label->enableOutline({0, 0, 0, 255}, 1);
    // Three rounds of 0.45 s in and 0.45 s out take 2.7 s, so the text has faded out 1.8 s before
    // the monster is due at 4.5 s. Each round ends on a fade-out, which leaves the label invisible
    // without removing it.
    monsterWarningLabel->runAction(
        Repeat::create(Sequence::create(FadeIn::create(0.45f), FadeOut::create(0.45f)), 3));
    // Runs on the layer, not on the label, so the arrival does not depend on the label's own
    // actions.
    runAction(Sequence::create(DelayTime::create(4.5f), CallFunc::create([this] { showMonster(); })));
    bool sandbox = gameType == GameTypeVirtualTank;
    if (sandbox)
        showAlienAttactorTopTriangleFlashAnimate();
    // A visit that announces nobody keeps the tank's tune.
    if (sandbox || !monstersWillComeOut.empty()) {
        // The tank's tune stops at once and the battle tune follows a second later, which leaves a
        // gap for the warning sound played below.
        Audio::getInstace()->pauseBgMusic();
        runAction(
            Sequence::create(DelayTime::create(1), CallFunc::create([this] { playMonsterBattleBgMusic(); })));
    }
    Audio::getInstace()->playMonsterComingWarning();
    if (!sandbox) {
        if (isPetBlipPresent() && !isFinalBossTank)
            Audio::getInstace()->playSonarSound();
        showMonsterComingCrossHaires();
    }
}

void BaseGameLayer::showMonsterCrosshairs() {
    showMonsterComingCrossHaires();
}

void BaseGameLayer::showMonsterComingCrossHaires() {
    if (isFinalBossTank)
        return;
    // Clears the marks of an earlier call first. Without this, a second call during the same
    // warning would stack new crosshairs on the old ones. It also runs when Blip is absent, so old
    // marks go even if no new ones are drawn.
    hideMonsterComingCrossHaires();
    if (!isPetBlipPresent())
        return;
    // One mark per announced type, at the point where addMonster later opens the door.
    for (const auto& [type, point] : monstersWillComeOut) {
        Sprite* crosshair = frameSprite(CROSSHAIR);
        crosshair->setPosition(point);
        addChild(crosshair, kDoorZ);
        crosshair->setVisible(true);
        crosshair->runAction(
            RepeatForever::create(static_cast<ActionInterval*>(playOnce(CROSSHAIR, 0.055f))));
        monsterComingCrossHairs.push_back(crosshair);
    }
}

void BaseGameLayer::hideMonsterComingCrossHaires() {
    // The layer's children are untouched here. The marks are stopped and hidden, then forgotten by
    // the list.
    for (Sprite* crosshair : monsterComingCrossHairs) {
        crosshair->stopAllActions();
        crosshair->setVisible(false);
    }
    monsterComingCrossHairs.clear();
}

bool BaseGameLayer::checkIfAllowMonsterComeOut() {
    if (isFinalBossTank)
        return true;
    // With Nostradamus in the tank one roll in three lets the visit through, so on average two of
    // three warnings end in a sneeze. The final boss tank is tested first and is not affected by
    // the pet.
    if (isPetNostradamusPresent())
        return roll() % 3 == 0;
    return true;
}

// Called at the end of the warning, and decides between arrival and postponement. Monsters are
// created in addMonster. This method settles when that happens and what the pets and the music do
// meanwhile.
void BaseGameLayer::showMonster() {
    if (checkIfAllowMonsterComeOut()) {
        ++secondsWithoutMonster;
        if (gameType == GameTypeVirtualTank) {
            showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(0.25f);
            // The sandbox waits 0.25 s, the same time that is handed to the yellow light, so the
            // monster appears as the light finishes. The key names this schedule entry.
            scheduleOnce(
                [this](float) {
                    isMonsterComing = false;
                    addMonster();
                },
                0.25f, kSandboxArrivalKey);
        } else {
            isMonsterComing = false;
            addMonster();
        }
        putPetWadsworthAtMiddleZOrder();
        return;
    }
    // Refused: the tank's tune returns after a second and the whole warning starts again after
    // eight. monstersWillComeOut is left as it is, so the same types come back at the same points,
    // and a new roll decides.
    startPetNostradamusSneezeAnimation();
    if (gameType != GameTypeVirtualTank)
        runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this] { startPlayBGMusic(); })));
    runAction(Sequence::create(DelayTime::create(8),
                               CallFunc::create([this] { showMonsterWillComingWarnning(); })));
}

void BaseGameLayer::addMonster() {
    // Once the boss is dead nobody else may enter, even if a warning was already running when it
    // died.
    if (isBossMonsterDead)
        return;
    hideMonsterComingCrossHaires();
    // Creates one monster and makes it known to the layer. It needs its parent, delegate and
    // position before the door animation starts, because that animation moves it relative to where
    // it stands. If creation fails, this type is skipped and the others still come.
    auto bring = [this](MonsterType type, Vec2 point, int weapon, bool withBar) {
        MonsterBaseSprite* monster =
            MonsterCreater::create(type, Direction(roll() & 1), 0, 0, 0, 0, MonsterStateNormal, false);
        if (!monster)
            return;
        addChild(monster, Middle_Z_Order);
        monster->setDelegate(this);
        monster->setPosition(point);
        monsters.push_back(monster);
        monster->setWeaponType(weapon);
        showMonsterPassThroughDoorAnimated(point, monster);
        // Drawn a little behind the other monsters, which stand at Middle_Z_Order.
        if (type == MonsterTypeDestructor)
            monster->setLocalZOrder(Middle_Z_Order - 5);
        // The blood bar is a service of Blip: without the pet both the flag and the bar are
        // switched off. Monsters brought without a bar keep whatever state they were created with.
        if (withBar) {
            bool blip = isPetBlipPresent();
            monster->setIsBloodBarShown(blip);
            monster->setBloodProgressBarVisible(blip);
        }
    };
    if (gameType == GameTypeVirtualTank) {
        // The sandbox picks its own type and a fixed point near the centre. It does not read the
        // announced map, and uses weapon level 6 in place of the menu's level.
        bring(getOneRandomMonsterForVirtualTank(), getVirtulaTankMonsterComeOutPosition(), 6, true);
        return;
    }
    // An entry of type None can be announced but brings nobody. In the final boss tank the boss
    // alone gets the bar treatment.
    for (const auto& [type, point] : monstersWillComeOut)
        if (type != MonsterTypeNone)
            bring(type, point, getTopMenuWeaponLevel(), !isFinalBossTank || type == MonsterTypeMonsterBoss);
    // Must be emptied after the loop, or the next visit would bring these types again and
    // addMonsterTypeToWillComeOutMap would keep their old points.
    monstersWillComeOut.clear();
}

void BaseGameLayer::showMonsterPassThroughDoorAnimated(Vec2 point, MonsterBaseSprite* monster) {
    // A monster that has already passed is left alone. Replaying the entrance would shrink it and
    // make it invisible in the middle of the tank.
    if (!monster || monster->getDidMonsterHavePassThrough())
        return;
    Sprite* door = frameSprite(MONSTER_PASSTHROUGH_DOOR);
    door->setPosition(point);
    addChild(door, kDoorZ);
    door->runAction(Sequence::create(playOnce(MONSTER_PASSTHROUGH_DOOR, 0.08f), FadeOut::create(0.01f),
                                     RemoveSelf::create(true)));

    // Starts tiny and fully transparent. The entrance below grows it to full size and fades it in,
    // so both must be undone there or the monster stays unseen.
    monster->setScale(0.0001f);
    monster->setOpacity(0);
    // Offsets from the door, not tank positions, because the spline is a "By" action. A monster
    // facing right that enters at (200, 180) ends at (280, 90).
    std::vector<Vec2> path = monster->getDirection() == DirectionRight
                                 ? std::vector<Vec2>{{0, 0}, {50, -32}, {80, -90}}
                                 : std::vector<Vec2>{{0, 0}, {-50, -32}, {-80, -80}};
    // The three parts run side by side, so the group lasts as long as the spline, 0.55 s. With the
    // 0.24 s wait the monster is through after about 0.79 s.
    auto* arrive = Spawn::create(ScaleTo::create(0.25f, 1), FadeIn::create(0.01f),
                                 EaseOut::create(CardinalSplineBy::create(0.55f, path, 0), 1.5f));
    // The flag set at the end opens the monster to the rest of this code: hunting, biting and taps
    // all skip a monster that has not passed. The fish timers stop at that moment too, not when
    // the door opens.
    monster->runAction(Sequence::create(DelayTime::create(0.24f), arrive, CallFunc::create([this, monster] {
                                            monster->setDidMonsterHavePassThrough(true);
                                            stopAllFishesChangeStateAndDropCoinTimer();
                                            if (!isFinalBossTank) {
                                                setPetGumboState(1);
                                                adjustPetsThatHaveAttackingProperyLocalZOrder(kDoorZ);
                                            }
                                        })));
    monster->playMonsterPassThroughDoorSound();
    // The pets learn of the monster at once, before it is through the door. monsterDidDead
    // withdraws this when the last monster has gone.
    setMonsterExistingForAllPet(true);
}

int BaseGameLayer::countMonstersOtherThanBossAndSmallSylv() const {
    int count = 0;
    for (MonsterBaseSprite* monster : monsters)
        if (monster->getMonsterType() != MonsterTypeMonsterBoss &&
            monster->getMonsterType() != MonsterTypeSmallSylv)
            ++count;
    return count;
}

// For monsters that are in the tank without coming through a door: flips the two switches that the
// door animation would otherwise flip.
void BaseGameLayer::onMonstersPresentAtEntry() {
    stopAllFishesChangeStateAndDropCoinTimer();
    setMonsterExistingForAllPet(true);
}

void BaseGameLayer::setWeaponTypeForAllMonsters(int weaponLevel) {
    for (MonsterBaseSprite* monster : monsters)
        monster->setWeaponType(weaponLevel);
}

void BaseGameLayer::clearMonster() {
    std::vector<MonsterBaseSprite*> leaving;
    // The list is emptied before the first node is removed, so code that runs during removal
    // already sees a tank without monsters. Unlike monsterDidDead, nothing here restarts the
    // music, the fish timers or the pets.
    leaving.swap(monsters);
    for (MonsterBaseSprite* monster : leaving)
        monster->removeFromParent();
}

// ---- Hunting

Vec2 BaseGameLayer::getNearestPoint(Vec2 from, Vec2 best, Vec2 candidate) {
    if (best == kNone)
        return candidate;
    if (candidate == kNone)
        return best;
    return candidate.distance(from) > best.distance(from) ? best : candidate;
}

Vec2 BaseGameLayer::getNearestGubiFishPointFromMonster(Vec2 from, Rect area) const {
    Vec2 best = kNone;
    float bestDistance = 0;
    for (GubiFish* fish : gubiFishes) {
        // A guppy is located by its inner fish sprite, so one without that sprite cannot be
        // hunted.
        if (!isHuntable(fish) || !fish->getFishSprite())
            continue;
        Vec2 p = fish->getFishSprite()->getPosition();
        if (!inArea(area, p))
            continue;
        // bestDistance means nothing until best is set, which is why the kNone test comes first.
        // At equal distance the earlier fish stays.
        float d = p.distance(from);
        if (best == kNone || d < bestDistance)
            best = p, bestDistance = d;
    }
    return best;
}

Vec2 BaseGameLayer::getNearestFishFoodPointFromMonster(Vec2 from, Rect area) const {
    Vec2 best = kNone;
    float bestDistance = 0;
    for (BaseFoodSprite* food : foodManager->getFoodSpriteVec()) {
        Vec2 p = food->getPosition();
        if (!inArea(area, p))
            continue;
        float d = p.distance(from);
        if (best == kNone || d < bestDistance)
            best = p, bestDistance = d;
    }
    return best;
}

// Takes no area, unlike the two searches above: exotic food draws a monster from anywhere in the
// tank. Pieces already eaten or exploding are passed over.
Vec2 BaseGameLayer::getNearestExoticFoodPointFromMonster(Vec2 from) const {
    Vec2 best = kNone;
    float bestDistance = 0;
    for (const auto& food : exoticFoods) {
        if (food->isCanRemove || food->isExploding)
            continue;
        Vec2 p = food->getPosition();
        float d = p.distance(from);
        if (best == kNone || d < bestDistance)
            best = p, bestDistance = d;
    }
    return best;
}

// Gives each monster that is through the door one move per call. Bottom walkers pick a random x on
// their line, hunters with a target take one steering step, and everyone else wanders to a random
// point.
void BaseGameLayer::huntEatableThingForMonster(Rect area, float dt) {
    for (MonsterBaseSprite* monster : std::vector<MonsterBaseSprite*>(monsters)) {
        if (!monster->getDidMonsterHavePassThrough() || monster->getIsDead())
            continue;
        MonsterType type = monster->getMonsterType();
        if (monster->isOnlyMoveInBottom()) {
            float margin = type == MonsterTypeUlysses ? 120 : 90;
            monster->moveTo({monster->getRandomX(margin), monster->getBottomMoveMonsterPositionY()}, false);
            continue;
        }
        Vec2 here = monster->getPosition();
        // The target stays kNone for a squid in recovery and for the boss in the final tank, and
        // both then fall through to wandering below.
        Vec2 target = kNone;
        if (!isFinalBossTank) {
            if (!(type == MonsterTypePsychoSquid && monster->isMonsterInRecoveryState())) {
                target = getNearestGubiFishPointFromMonster(here, area);
                // Monsters that can be hit by food weigh it against fish by distance alone. With a
                // fish 90 away and food 60 away, the food is chosen.
                if (monster->isCanHitByFood()) {
                    target = getNearestPoint(here, target, getNearestFishFoodPointFromMonster(here, area));
                    target = getNearestPoint(here, target, getNearestExoticFoodPointFromMonster(here));
                }
            }
        } else if (type != MonsterTypeMonsterBoss) {
            // The final tank's prey are the pets, and area is not applied to them.
            target = getNearestPetPositionForMonster(here);
        }
        // The order of the two tests matters: a running free move is stopped only if there is
        // something to hunt. If the monster declines to stop, it is treated like one without a
        // target.
        if (target == kNone || !monster->stopCurrentMoveFreedomAction()) {
            monster->setIsSteeredByHub(false);
            monster->moveTo(getRandomPosition(90, 90), false);
            continue;
        }
        // The bearing is in radians and counts anticlockwise, while the stored heading is in
        // degrees and counts clockwise. adjustEachStepDegree takes both and returns the change to
        // add.
        float bearing = std::atan2(target.y - here.y, target.x - here.x);
        float heading =
            monster->getSteerHeading() + adjustEachStepDegree(bearing, monster->getSteerHeading(), 5);
        monster->setSteerHeading(heading);
        // Degrees to radians. The minus before the sine below turns the clockwise heading into
        // upward y: at heading 90, speed 60 and dt 0.05 the monster moves 3 points straight down.
        float r = heading * 0.017453292f;
        float v = monster->getMonsterMoveStepByStepSpeed();
        // Steps along the heading, not straight at the prey, so a monster that has to turn swims a
        // curve.
        monster->moveTo(here + Vec2(std::cos(r) * v * dt, -std::sin(r) * v * dt), false);
    }
}

// ---- Bites

void BaseGameLayer::checkMonsterEatRegionAndEatFishIfCan() {
    // A bite may kill a Gus, which leaves `monsters` at once: walk a copy.
    for (MonsterBaseSprite* monster : std::vector<MonsterBaseSprite*>(monsters)) {
        // Each condition alone rules out a bite. getCanEatNow belongs with delayNextEat below,
        // which is called after each successful bite.
        if (monster->getMonsterType() == MonsterTypeMonsterBoss || monster->getIsDead() ||
            !monster->getCanEatNow() || !monster->getDidMonsterHavePassThrough() || !monster->canEatFish() ||
            monster->isMonsterInRecoveryState())
            continue;
        for (const Rect& local : monster->getMonsterEatableRegionVec()) {
            // The regions are given in the monster's own space. Their origin goes through world
            // space into the layer's, where fish and food are placed. The size is taken over
            // unchanged, so scaling the monster shifts the region but does not resize it.
            Rect region(convertToNodeSpace(monster->convertToWorldSpace(local.origin)), local.size);
            if (isFinalBossTank) {
                petsKilledByMonsterAtRegion(region, monster);
                // In the final tank all regions are tried, without the one-bite limit that ends
                // the loop below.
                continue;
            }
            bool bit = gubiFishEatedByMonsterAtRegion(region, monster);
            // Fish come first, then plain food, then exotic food. The || stops at the first hit,
            // so one region yields at most one bite.
            if (!bit && monster->isCanHitByFood())
                bit = foodEatedByMonsterAtRegion(region, monster) ||
                      ExoticFoodEatedByMonsterAtRegion(region, monster);
            if (bit) {
                // Leaving the loop keeps a monster with several mouth regions to one bite per
                // call.
                monster->delayNextEat();
                break;
            }
        }
    }
}

bool BaseGameLayer::gubiFishEatedByMonsterAtRegion(Rect region, MonsterBaseSprite* monster) {
    for (GubiFish* fish : gubiFishes) {
        if (!isHuntable(fish) || !fish->getFishSprite() ||
            !fish->getFishSprite()->getBoundingBox().intersectsRect(region))
            continue;
        // The fish is marked, not erased, so the list being walked stays valid. Its dead status
        // makes isHuntable refuse it from now on, which keeps a second mouth from eating the same
        // fish.
        fish->setFishState(FishStatusDead);
        fish->myPause();
        fish->setIsFishDeadAndCanRemove(true);
        showBlood(fish->getFishSprite()->getPosition());
        Audio::getInstace()->playMiddleEatSound();
        if (monster->isNeedAnimateEatFish())
            monster->eatFish(fishTypeOfStage(fish->getFishType()));
        return true;
    }
    return false;
}

bool BaseGameLayer::foodEatedByMonsterAtRegion(Rect region, MonsterBaseSprite* monster) {
    for (BaseFoodSprite* food : foodManager->getFoodSpriteVec()) {
        if ((food->isCanRemove && food->isExploding) || !food->getBoundingBox().intersectsRect(region))
            continue;
        // Food that the monster refuses still ends the search with true, so the caller starts the
        // eating delay either way.
        if (monster->eatFood(food->getFoodType())) {
            Audio::getInstace()->playMiddleEatSound();
            // The mark must be set before the purge, which removes marked food. The purge changes
            // the food list, so the loop may not go on afterwards, and the return below sees to
            // that.
            food->isCanRemove = true;
            foodManager->earseTheRemoveableFoodFromVector();
        }
        return true;
    }
    return false;
}

bool BaseGameLayer::ExoticFoodEatedByMonsterAtRegion(Rect region, MonsterBaseSprite* monster) {
    for (const auto& food : exoticFoods) {
        if ((food->isCanRemove && food->isExploding) || !food->getBoundingBox().intersectsRect(region))
            continue;
        if (monster->eatFood(food->getFoodType())) {
            Audio::getInstace()->playMiddleEatSound();
            // Both flags are needed: the test at the top of the loop skips a piece only when both
            // are set. The piece itself stays in exoticFoods here.
            food->isCanRemove = true;
            food->isExploding = true;
        }
        return true;
    }
    return false;
}

void BaseGameLayer::showBlood(Vec2 point) {
    // Three overlapping splashes along a diagonal, five points apart on each axis. Each removes
    // itself when it has faded.
    for (Vec2 p : {point, point + Vec2(5, 5), point - Vec2(5, 5)}) {
        Sprite* blood = frameSprite(FISH_EATED_BY_MONSTER);
        blood->setPosition(p);
        addChild(blood, kBloodZ);
        blood->runAction(Sequence::create(playOnce(FISH_EATED_BY_MONSTER, 0.07f), FadeOut::create(0.2f),
                                          RemoveSelf::create(true)));
    }
}

// ---- Hits

HitType BaseGameLayer::getHitTypeAccordToWeaponType(int weaponLevel) {
    if (weaponLevel < 3)
        return HitTypeLevel0;
    if (weaponLevel <= 5)
        return HitTypeLevel1;
    if (weaponLevel <= 8)
        return HitTypeLevel2;
    return HitTypeLevel3;
}

void BaseGameLayer::showHitAnimate(HitType type, Vec2 point, float secondsPerFrame) {
    Audio::getInstace()->playHitMonster();
    static const char* const kHits[] = {LEVEL0_HIT, LEVEL1_HIT, LEVEL2_HIT, LEVEL3_HIT};
    // The type is used as an index into kHits, so the table and the enum must keep the same order.
    // An unknown type makes the sound but shows nothing.
    if (type < HitTypeLevel0 || type > HitTypeLevel3)
        return;
    Sprite* hit = frameSprite(kHits[type]);
    hit->setPosition(point);
    addChild(hit, kHitZ);
    hit->runAction(Sequence::create(playOnce(kHits[type], secondsPerFrame), RemoveSelf::create(true)));
}

// Handles one tap. A lone Gus turns it into a food drop; otherwise each valid monster under the
// point is hit, and a tap that hits nobody still shows the weapon's effect.
void BaseGameLayer::touchMonstersAt(Vec2 point, int weaponLevel) {
    if (!isFinalBossTank && monsters.size() == 1 && monsters[0]->getMonsterType() == MonsterTypeGus) {
        // A lone Gus is fed, not shot.
        if (gameType == GameTypeVirtualTank)
            dropFoodWhenTouchForVirtualTank(point);
        else
            dropFoodWhenTouch(point);
        return;
    }
    HitType look = getHitTypeAccordToWeaponType(weaponLevel);
    bool hitAny = false;
    // A hit may kill, and the dead leave `monsters` at once: collect first, then hit.
    std::vector<MonsterBaseSprite*> struck;
    for (MonsterBaseSprite* monster : monsters) {
        // Monsters still in the door cannot be hit. The final tank skips the monster's own say on
        // whether weapons count.
        if (!monster->getDidMonsterHavePassThrough() || !(isFinalBossTank || monster->isWeaponHitValid()))
            continue;
        // Set for each valid monster, even one that the tap misses, and before hit() is called.
        monster->setWeaponType(weaponLevel);
        if (monster->getBoundingBox().containsPoint(point))
            struck.push_back(monster);
    }
    for (MonsterBaseSprite* monster : struck) {
        bool gus = monster->getMonsterType() == MonsterTypeGus;
        // A Gus gets here when it has company or is in the final tank, and then takes other
        // arguments than the rest: true and 10 instead of false and 1.
        monster->hit(gus, gus ? 10 : 1);
        showHitAnimate(look, point, 0.02f);
        hitAny = true;
    }
    if (!hitAny)
        showHitAnimate(look, point, 0.02f);
}

void BaseGameLayer::monsterRecoveryStateBegin(MonsterBaseSprite* /*monster*/) {
    showTipBottomLabelWithText(LumoLocalizedStringGetter::getStringByKey("stopShootingTip"));
}

void BaseGameLayer::monsterRecoveryStateEnd(MonsterBaseSprite* /*monster*/) {
    hideTipLabel();
}

void BaseGameLayer::monsterWasHitWhenInRecoveryState(MonsterBaseSprite* /*monster*/) {
    if (!tipLabel)
        return;
    // Stops the last blink first, so quick taps do not pile up blinks on one label. Show ends the
    // sequence because a blink cut short could leave the label hidden.
    tipLabel->stopAllActions();
    tipLabel->runAction(Sequence::create(Blink::create(1.2f, 3), Show::create()));
}

// ---- Death and the boss's release

void BaseGameLayer::monsterDidDead(MonsterBaseSprite* monster) {
    Vec2 at = monster->getPosition();
    // The node may be gone when the timer fires a second later. The weak handle tells, and the
    // place of death then serves for the bubbles.
    Weak<MonsterBaseSprite> sinking(monster);
    scheduleOnce(
        [this, sinking, at](float) {
            showBubblesAt(sinking ? sinking->getPosition() : at, 4 + int(roll() % 3), false);
        },
        1, LumoCommonTool::getRandomString());
    // Balls still chasing this monster must let go of it before it leaves the tank.
    setBallCanRemoveStateAndHidden(monster);
    if (monster->getMonsterType() == MonsterTypeMonsterBoss) {
        // From here on addMonster lets nobody in, and the adventure clock stops with it.
        isBossMonsterDead = true;
        unscheduleAdventureGameCountingTimeTimer();
    }
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this, at] {
                                   showBubblesAt(at + Vec2(-10, -60), 3 + int(roll() % 5), true);
                               })));
    runAction(Sequence::create(DelayTime::create(1), CallFunc::create([this, at] {
                                   showBubblesAt(at + Vec2(10, -80), 3 + int(roll() % 3), true);
                               })));
    hideTipLabel();
    auto it = std::find(monsters.begin(), monsters.end(), monster);
    // A monster that is not in the list has nothing more to end, so a repeated report cannot start
    // the peace steps twice.
    if (it == monsters.end())
        return;
    monsters.erase(it);
    // The others fight on, so battle music and stopped fish timers remain until the last one
    // falls.
    if (!monsters.empty())
        return;
    if (isFinalBossTank) {
        // The egg waits for the small monsters too, since they stand in the same list as the boss.
        if (topMenuPanel)
            topMenuPanel->showAdventureModuleBossTankEgg();
        return;
    }
    startPlayBGMusic();
    // From here the steps undo the arrival one by one: fish timers, Gumbo's state, the pets'
    // knowledge of monsters and their drawing order. A switch added to the arrival needs its
    // counterpart here.
    resumeAllFishesChangeStateAndDropCoinTimer();
    setPetGumboState(0);
    for (GubiFish* fish : gubiFishes)
        if (!fish->getIsSuckByPetWadsworth())
            fish->setIsPetGumboLightingOn(false);
    setMonsterExistingForAllPet(false);
    adjustPetsThatHaveAttackingProperyLocalZOrder(Middle_Z_Order);
}

// Small monsters skip the door. They spring from the boss's position and join the same list, so
// taps, hunting, bites and the end of the visit treat them like the others.
void BaseGameLayer::monsterBossReleaseSmallSylvMonster(MonsterBaseSprite* boss) {
    MonsterBaseSprite* small = MonsterCreater::create(MonsterTypeSmallSylv, Direction(roll() & 1), 0, 0, 0, 0,
                                                      MonsterStateNormal, false);
    if (!small || !boss)
        return;
    addChild(small, Middle_Z_Order);
    small->setDelegate(this);
    Vec2 from = boss->getPosition();
    small->setPosition(from);
    monsters.push_back(small);
    small->setScale(0.2f);
    float sign = (roll() & 1) ? 1.0f : -1.0f;
    // Thrown sideways in the direction it faces, randomly up or down. From (300, 200), facing left
    // with sign 1, it lands at (220, 232).
    Vec2 to =
        small->getDirection() == DirectionLeft ? from + Vec2(-80, 32 * sign) : from + Vec2(80, 25 * sign);
    // It counts as having passed only after the 0.2 s leap, so until then it neither hunts nor
    // bites and cannot be tapped.
    small->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.2f, to), ScaleTo::create(0.2f, 1)),
                         CallFunc::create([small] { small->setDidMonsterHavePassThrough(true); })));
}
