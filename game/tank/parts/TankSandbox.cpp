/*
 * Tracks which foods the sandbox tank needs, hands them out free, and runs the tunes, notes and
 * texts that go with its special fish. A layer timer keeps rewriting counts_; the feed button, the
 * food strip and the cookie drop choose from that snapshot, while supplyOf counts the live stock
 * at the moment of adding. The limit on free food is enforced in addVTFishFoodByType, so a late or
 * repeated request is checked again there. Until the counts are first built they are all zero and
 * feeding does nothing. Timer callbacks capture this, so the object must outlive the timers it
 * puts on the layer.
 */
#include "game/tank/parts/TankSandbox.h"

#include "game/creatures/fish/BaseFish.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/parts/TankPorts.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

using namespace engine;

// The array size is part of the type, so a new tune means changing 53 here and in the header. A
// list with fewer entries would still compile, but the rest would hold null names, which
// getRandomMidFileInfo would copy into a string. The lengths run from 8 to 64 seconds, all within
// the range notesOf turns into one note a second.
const std::array<TankSandbox::Tune, 53>& TankSandbox::tunes() {
    static const std::array<Tune, 53> kTunes = {{
        {"OSusanna.txt.mid", 11},
        {"appassionata1_short.txt.mid", 13},
        {"appassionata3_short.txt.mid", 11},
        {"auldlangsyne.txt.mid", 15},
        {"bachfugue_short.txt.mid", 16},
        {"bachtocatta_long.txt.mid", 58},
        {"bachtocatta_short.txt.mid", 8},
        {"bumblebee_long.txt.mid", 34},
        {"bumblebee_short.txt.mid", 16},
        {"camptownraces.txt.mid", 10},
        {"chopinpolynaise_long.txt.mid", 48},
        {"chopinpolynaise_short.txt.mid", 11},
        {"deckthehalls.txt.mid", 12},
        {"emperor_short.txt.mid", 19},
        {"entertainer_long.txt.mid", 31},
        {"entertainer_short.txt.mid", 17},
        {"fifthsymph_long.txt.mid", 36},
        {"fifthsymph_short.txt.mid", 12},
        {"furelise.txt.mid", 15},
        {"godrestyou.txt.mid", 18},
        {"greensleeves.txt.mid", 13},
        {"greigmorning_short.txt.mid", 12},
        {"hammerklavier1_short.txt.mid", 15},
        {"harktheherald.txt.mid", 19},
        {"hungarian2_short.txt.mid", 16},
        {"jinglebells.txt.mid", 18},
        {"joytotheworld.txt.mid", 11},
        {"mapleleaf_long.txt.mid", 41},
        {"mapleleaf_short.txt.mid", 14},
        {"minutewaltz_long.txt.mid", 64},
        {"minutewaltz_short.txt.mid", 16},
        {"moonlight1_short.txt.mid", 20},
        {"moonlight3_long.txt.mid", 48},
        {"moonlight3_short.txt.mid", 16},
        {"ochristmastree.txt.mid", 10},
        {"odetojoy.txt.mid", 12},
        {"olittletown.txt.mid", 15},
        {"pathetique2_short.txt.mid", 19},
        {"pathetique3_short.txt.mid", 14},
        {"rageoverpenny_long.txt.mid", 41},
        {"rageoverpenny_short.txt.mid", 13},
        {"ridevalkery.txt.mid", 20},
        {"saberdance_short.txt.mid", 18},
        {"sugarplum.txt.mid", 23},
        {"thefirstnoel.txt.mid", 17},
        {"turkishmarch_long.txt.mid", 48},
        {"turkishmarch_short.txt.mid", 21},
        {"waldstein1_short.txt.mid", 15},
        {"waldstein3_long.txt.mid", 53},
        {"waldstein3_short.txt.mid", 17},
        {"wethreekings.txt.mid", 13},
        {"wewishyou.txt.mid", 15},
        {"williamtell_short.txt.mid", 9},
    }};
    return kTunes;
}

// A tune of 20 seconds gives 19 notes, at seconds 1 to 19, and the last one has faded when the
// tune's 20 seconds are up. A length of 1 or 123 gives 6.
int TankSandbox::notesOf(int seconds) {
    // The note timer repeats length - 2 times after its first run; long or odd lengths give six notes.
    return seconds >= 2 && seconds <= 122 ? seconds - 1 : 6;
}

TankSandbox::TankSandbox(const TankFacts& facts, Needs needs) : facts_(facts), needs_(needs) {}

void TankSandbox::startNeedMapTimer() {
    // The timer first runs after a full second, so this direct call fills the counts for a press
    // made before then.
    initVirtualTankEatEachFoodTypeFishCountMap();
    facts_.layer->schedule([this](float) { initVirtualTankEatEachFoodTypeFishCountMap(); }, kNeedMapInterval,
                           kRepeatForever, kNeedMapFirstDelay, kNeedMapTimerKey);
}

// ---- Food needs.

void TankSandbox::initVirtualTankEatEachFoodTypeFishCountMap() {
    // The counts are worked out in a local array and stored at the end, so counts_ keeps the
    // previous result until the new one is complete.
    std::array<int, kFoodKinds> counts = needs_.fishes.countFoodNeeds();
    counts[VTFishNeedFoodTypeFlakes] = 0; // flakes are never fed from the button
    // A monster raises these needs to at least 1 and adds nothing to a higher need, so three
    // monsters ask for no more feeder fish than one does.
    for (const MonsterBaseSprite* monster : needs_.monsters.monsterList()) {
        for (VTFishNeedFoodType fish :
             {VTFishNeedFoodTypeGuppies, VTFishNeedFoodTypeCarnivores, VTFishNeedFoodTypeUltravores})
            counts[fish] = std::max(counts[fish], 1);
        if (monster->getMonsterType() == MonsterTypeGus) {
            counts[VTFishNeedFoodTypePizza] = std::max(counts[VTFishNeedFoodTypePizza], 1);
            counts[VTFishNeedFoodTypeChicken] = std::max(counts[VTFishNeedFoodTypeChicken], 1);
            // Ice cream is different: Gus adds to a need the fishes already have but does not
            // create one. A need of 2 becomes 3 with one Gus, while 0 stays 0.
            if (counts[VTFishNeedFoodTypeIceCream] > 0)
                ++counts[VTFishNeedFoodTypeIceCream];
        }
    }
    // This comes after the monster loop because it adds where the loop only sets a minimum. With
    // no other need for guppies, a monster and Gash together give 1 + 1 = 2; in the other order
    // the result would be 1.
    if (needs_.host.isGashInTank())
        ++counts[VTFishNeedFoodTypeGuppies];
    counts_ = counts;
}

int TankSandbox::needCountOf(VTFishNeedFoodType type) const {
    return type > VTFishNeedFoodTypeFlakes && type < kFoodKinds ? counts_[size_t(type)] : 0;
}

std::vector<VTFishNeedFoodType> TankSandbox::getVTValidFoodTypeVec() const {
    // Goes by need alone and ignores supply, so a kind that is already fully stocked is still
    // listed. A press can therefore open the strip, or pick the single kind, and still add
    // nothing.
    std::vector<VTFishNeedFoodType> types;
    for (int type = VTFishNeedFoodTypeGuppies; type < kFoodKinds; ++type)
        if (counts_[size_t(type)] > 0)
            types.push_back(VTFishNeedFoodType(type));
    return types;
}

// ---- Feeding.

void TankSandbox::feedPressed() {
    const std::vector<VTFishNeedFoodType> types = getVTValidFoodTypeVec();
    if (types.size() >= 2)
        showVTMultiFoodPickerPanelAnimated(types);
    else if (types.size() == 1)
        addVTFishFoodByType(types.front());
}

namespace {

int countCoins(const std::vector<Coin*>& coins, CoinType type) {
    return int(std::count_if(coins.begin(), coins.end(),
                             [type](const Coin* c) { return c->getCoinType() == type; }));
}

} // namespace

int TankSandbox::supplyOf(VTFishNeedFoodType type) const {
    switch (type) {
    case VTFishNeedFoodTypeGuppies:
        return needs_.fishes.getNormalCategoryFishCount(FishGeneralTypeGubi);
    case VTFishNeedFoodTypeCarnivores:
        return needs_.fishes.getNormalCategoryFishCount(FishGeneralTypeCarnivore);
    case VTFishNeedFoodTypeUltravores:
        return needs_.fishes.getNormalCategoryFishCount(FishGeneralTypeUltravore);
    case VTFishNeedFoodTypeBeetles:
        return countCoins(needs_.mint.coinList(), CoinTypeGoldenBeetle);
    case VTFishNeedFoodTypeStars:
        return countCoins(needs_.mint.coinList(), CoinTypeStar);
    case VTFishNeedFoodTypeIceCream:
    case VTFishNeedFoodTypeChicken:
    case VTFishNeedFoodTypePizza:
        // The two enums list these three foods in the same order, one apart. addVTFishFoodByType
        // uses the same shift, and both must change together if either enum does.
        return needs_.larder.getExoticFoodCountBy(FoodType(type + 1));
    default:
        return 0;
    }
}

void TankSandbox::addVTFishFoodByType(VTFishNeedFoodType type) {
    // Need comes from the last count and supply is read live, so quick presses between two counts
    // cannot overshoot. With a need of 2 and a supply of 1 one item is added; the next press finds
    // 2 and stops here, before the sound. A need of 0 stops here too.
    if (type <= VTFishNeedFoodTypeFlakes || type >= kFoodKinds || supplyOf(type) >= needCountOf(type))
        return;
    // Stars and exotic foods start at this height, below the top menu, while beetles start near
    // the bottom at y 55. Only the x of the random position is used.
    const float high = facts_.visibleSize.height - TOP_MENU_HEIGHT - 30;
    switch (type) {
    case VTFishNeedFoodTypeGuppies:
        needs_.host.addSandboxFeederFish(FishGeneralTypeGubi);
        break;
    case VTFishNeedFoodTypeCarnivores:
        needs_.host.addSandboxFeederFish(FishGeneralTypeCarnivore);
        break;
    case VTFishNeedFoodTypeUltravores:
        needs_.host.addSandboxFeederFish(FishGeneralTypeUltravore);
        break;
    case VTFishNeedFoodTypeBeetles:
        needs_.mint.createCoin(CoinTypeGoldenBeetle, {facts_.randomPosition(120, 55).x, 55}, false, false,
                               false, true, false);
        break;
    case VTFishNeedFoodTypeStars:
        needs_.mint.createCoin(CoinTypeStar, {facts_.randomPosition(120, 55).x, high}, false, false, false,
                               true, false);
        break;
    // The range check above leaves just ice cream, chicken and pizza for this branch.
    default:
        needs_.larder.addExoticFood(FoodType(type + 1), {facts_.randomPosition(160, 55).x, high});
        break;
    }
    Audio::getInstace()->playGrowupSound();
}

// ---- The food strip.

void TankSandbox::showVTMultiFoodPickerPanelAnimated(const std::vector<VTFishNeedFoodType>& types) {
    // One strip at a time: a second request while picker_ is set is ignored, so the first strip is
    // not orphaned on the layer.
    if (picker_)
        return;
    Node* picker = needs_.host.makeFoodPicker(types);
    if (!picker)
        return;
    const Rect bar = needs_.host.sandboxTopBarBox();
    const float x = facts_.visibleSize.width / 2;
    facts_.layer->addChild(picker, kPickerZ);
    picker->setPosition(x, bar.getMidY());
    // The strip starts level with the middle of the bar and slides down. With the bar's lower edge
    // at 300 and a strip 60 high, it stops at 300 - 30 + 10 = 280.
    const float down = bar.getMinY() - picker->getContentSize().height / 2 + 10;
    picker->runAction(EaseInOut::create(MoveTo::create(0.25f, {x, down}), 2));
    picker_ = picker;
}

void TankSandbox::hideVTMultiFoodPickerPanelAnimated() {
    Node* picker = picker_;
    if (!picker)
        return;
    // Cleared before the closing slide ends, so a new strip can open meanwhile and a second hide
    // does nothing. The old node removes itself through its own action.
    picker_ = nullptr;
    const Rect bar = needs_.host.sandboxTopBarBox();
    // The opening slide may still be running, and two moves on one node would fight over its
    // position.
    picker->stopAllActions();
    picker->runAction(Sequence::create(MoveTo::create(0.1f, {facts_.visibleSize.width / 2, bar.getMidY()}),
                                       RemoveSelf::create(true)));
}

// ---- Music.

bool TankSandbox::getRandomMidFileInfo(std::string& name, int& seconds) const {
    const Tune& tune = tunes()[Random::instance().next() % tunes().size()];
    name = tune.file;
    seconds = tune.seconds;
    return !name.empty() && seconds != 0;
}

void TankSandbox::startPlayMidMusciForVirtualTankHasMusicGeniusFish(Node* fishSprite) {
    if (!fishSprite)
        return;
    std::string name;
    int seconds = 0;
    if (!getRandomMidFileInfo(name, seconds))
        return;
    // An id of 0 is not kept, as there is nothing to stop later. The notes are scheduled in either
    // case.
    if (unsigned id = Audio::getInstace()->playMidFile(name))
        tunes_.push_back(id);
    // The first note a second in, then one a second.
    Weak<Node> fish(fishSprite);
    // The timer belongs to the layer and can outlast the fish, hence the weak reference and the
    // parent check on each run; once the fish is gone the remaining runs do nothing. The repeat
    // count excludes the first run, so it is one less than the number of notes. The random suffix
    // keeps the timers of several tunes apart.
    facts_.layer->schedule(
        [this, fish](float) {
            if (Node* f = fish.get(); f && f->getParent())
                showMusicNoteAnimated(
                    {f->getPositionX(), f->getPositionY() + f->getContentSize().height / 2});
        },
        1.0f, unsigned(notesOf(seconds) - 1), 1.0f,
        std::string(kTuneTimerKey) + LumoCommonTool::getRandomString());
}

void TankSandbox::showMusicNoteAnimated(Vec2 point) {
    Sprite* note = Sprite::createWithSpriteFrameName(kMusicNoteFrame);
    if (!note)
        return;
    facts_.layer->addChild(note, kEffectZ);
    note->setPosition(point);
    note->setScale(0.9f);
    // Starts invisible so the fade-in has something to do. The fades and the pause add up to 0.1 +
    // 0.8 + 0.1 = 1 second, the length of the rise, and then the note removes itself.
    note->setOpacity(0);
    note->runAction(Sequence::create(
        Spawn::create(MoveBy::create(1, {0, 100}),
                      Sequence::create(FadeIn::create(0.1f), DelayTime::create(0.8f), FadeOut::create(0.1f))),
        RemoveSelf::create(true)));
}

void TankSandbox::stopAllTunes() {
    // Ids leave the list only here, so it may also hold tunes that have already played to their
    // end. The note timers are not touched.
    for (unsigned id : tunes_)
        Audio::getInstace()->stopPlayMid(id);
    tunes_.clear();
}

// ---- The named fish.

void TankSandbox::cookieFishCanDropFishFood(BaseFish* fish) {
    std::vector<VTFishNeedFoodType> candidates = getVTValidFoodTypeVec();
    // Guppies are left out of the draw while Prego or a visible large breeder is in the tank. If
    // they were the only need, there is neither a flash nor a drop.
    if (needs_.host.isPregoInTank() || needs_.fishes.isHasVisibleLargeBreederFishAtVirtuakTank())
        std::erase(candidates, VTFishNeedFoodTypeGuppies);
    if (candidates.empty())
        return;
    // Without a fish only the flash is skipped; the food is still dropped.
    if (fish) {
        auto* look = dynamic_cast<SpriteWithHue*>(fish->getFishSprite());
        if (!look)
            look = fish;
        auto hue = [look](float angle) { return CallFunc::create([look, angle] { look->setHue(angle); }); };
        // Three rounds of 0.3 seconds take 0.9, so the flash is over before the drop at 1.3
        // seconds. Each round ends on hue 0, which leaves the sprite without the tint.
        look->runAction(Repeat::create(
            Sequence::create(hue(kCookieHue), DelayTime::create(0.15f), hue(0), DelayTime::create(0.15f)),
            3));
    }
    // The kind is drawn now but added later, and addVTFishFoodByType checks the need again then,
    // so nothing drops if it was met in the meantime.
    const VTFishNeedFoodType drawn = candidates[Random::instance().next() % candidates.size()];
    facts_.layer->scheduleOnce([this, drawn](float) { addVTFishFoodByType(drawn); }, kCookieDropDelay,
                               std::string(kCookieTimerKey) + LumoCommonTool::getRandomString());
}

void TankSandbox::showNotEatPizzaTextAnimated(Vec2 point) {
    std::string text = LumoLocalizedStringGetter::getStringByKey("thisIsMyLastPizza");
    // Each "@#" in the localized text marks a line break. The two characters become one, so
    // searching on from at + 1 starts right after the new break and also finds a marker that
    // follows directly.
    for (size_t at = text.find("@#"); at != std::string::npos; at = text.find("@#", at + 1))
        text.replace(at, 2, "\n");
    Label* label = Label::createWithTTF(text, getTTFFontName(), 15, {}, TextHAlignment::Center);
    if (!label)
        return;
    label->enableOutline({0, 0, 0, 255}, 1);
    facts_.layer->addChild(label, kEffectZ);
    label->setPosition(point);
    label->setOpacity(0);
    label->runAction(Sequence::create(
        Spawn::create(MoveBy::create(2, {0, 110}),
                      Sequence::create(FadeIn::create(0.1f), DelayTime::create(1.8f), FadeOut::create(0.1f))),
        RemoveSelf::create(true)));
}
