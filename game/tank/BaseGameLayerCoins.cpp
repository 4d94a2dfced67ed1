// The hub's side of coins, shells and bubbles: the two factories, the delegate operations through which
// creatures drop them, what a collectable that reached the counter adds, the per-frame clean-up, the
// slow-down while the slowing pet is in the tank, and the bubble timer with its bursts.

#include "game/tank/BaseGameLayer.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/TopMenuPanel.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// Gives a move's duration from its length, so long and short climbs go equally fast: 70 points at
// 250 per second take 0.28 s. The speed must not be zero.
float distanceTime(Vec2 from, Vec2 to, float speed) {
    return from.distance(to) / speed;
}

} // namespace

// ---- Factories.

bool BaseGameLayer::isSlowingPetInTank() const {
    // The pet counts if its slot in pickedPets is filled, or if currentPrestoShape is the copy in
    // prestoMadePets. Without the null check, two null pointers would compare equal and slow the
    // coins with no such pet there.
    BasePet* madeByPresto = prestoMadePets[PetSlotSeymour];
    return pickedPets[PetSlotSeymour] != nullptr || (madeByPresto && currentPrestoShape == madeByPresto);
}

// Puts the new coin in the layer and in coins before starting its motion. collected wins over both
// upward moves, and pop wins over rise; with none of them set the coin just drops. sound is read
// only for a collected coin. Returns null if the coin could not be made.
Coin* BaseGameLayer::createCoin(CoinType type, Vec2 position, bool collected, bool sound, bool rise,
                                bool touchable, bool pop) {
    bool slow = isSlowingPetInTank();
    Coin* coin = Coin::create(type, slow, touchable);
    if (!coin)
        return nullptr;
    coin->setIsCollected(collected);
    coin->setIsInVirtualTank(gameType == GameTypeVirtualTank);
    coin->setDelegate(this);
    addChild(coin, Middle_Z_Order);
    coin->setPosition(position);
    coins.push_back(coin);
    if (collected) {
        coin->coinDidCollect(sound);
        return coin;
    }
    if (!rise && !pop) {
        coin->startDropAnimated();
        return coin;
    }
    float top = visibleSize.height - TOP_MENU_HEIGHT;
    Vec2 target{position.x, top - 40};
    float speed = 280;
    if (pop) {
        // A pop climbs 70 points but stops at the menu's lower edge: with top at 600, a coin at
        // 500 goes to 570 in 0.28 s, one at 560 to 600 in 0.16 s.
        target = {position.x, std::min(position.y + 70, top)};
        speed = 250;
        coin->setLocalZOrder(Middle_Z_Order + 3);
    }
    auto* up = EaseSineOut::create(MoveTo::create(distanceTime(position, target, speed), target));
    // Speed wraps the whole sequence, so a slowed coin also climbs at the slower pace. The
    // callback can hold a bare pointer because the action runs on that same coin.
    Action* action =
        Speed::create(Sequence::create(up, CallFunc::create([coin] { coin->startDropAnimated(); })),
                      Coin::speedFactor(slow));
    action->setTag(Coin::kDropActionTag);
    coin->runAction(action);
    return coin;
}

// Works in the same order as createCoin, with two differences: pop comes before rise in the
// argument list, and when both are set rise decides the target and the speed.
Shell* BaseGameLayer::createShell(ShellType type, Vec2 position, bool collected, bool pop, bool rise) {
    bool slow = isSlowingPetInTank();
    Shell* shell = Shell::create(type, true, slow);
    if (!shell)
        return nullptr;
    shell->setDelegate(this);
    shell->setDidCollected(collected);
    addChild(shell, Middle_Z_Order);
    shell->setPosition(position);
    shells.push_back(shell);
    if (collected) {
        shell->startMoveToTopMenuShellLocationAnimatedAfterCollected(false);
        return shell;
    }
    if (!pop && !rise) {
        shell->startDropAnimation();
        return shell;
    }
    shell->setLocalZOrder(Middle_Z_Order + 3);
    float top = visibleSize.height - TOP_MENU_HEIGHT;
    Vec2 target = rise ? Vec2{position.x, top - 10} : Vec2{position.x, std::min(position.y + 70, top)};
    float speed = rise ? 280.0f : 267.0f;
    auto* up = EaseSineOut::create(MoveTo::create(distanceTime(position, target, speed), target));
    Action* action =
        Speed::create(Sequence::create(up, CallFunc::create([shell] { shell->startDropAnimation(); })),
                      Shell::speedFactor(slow));
    action->setTag(Shell::kDropActionTag);
    shell->runAction(action);
    return shell;
}

// ---- What creatures drop.

void BaseGameLayer::gubiFishDropCoinAt(CoinType type, Vec2 point) {
    // The flags read: not collected, no sound, no rise, touchable, no pop. The coin therefore
    // starts falling at once from point.
    createCoin(type, point, false, false, false, true, false);
}

void BaseGameLayer::specialFishDropCoin(Vec2 point, CoinType type) {
    createCoin(type, point, false, false, false, true, false);
}

void BaseGameLayer::starCatcherFishPushOutDiamondAt(Vec2 point) {
    Coin* coin = createCoin(CoinTypeDiamond, point, false, false, false, true, false);
    Audio::getInstace()->playBuySound();
    if (!coin)
        return;
    // createCoin has already started the ordinary drop, which must be cancelled before the climb.
    // The diamond then takes 0.75 s to reach its spot under the menu, whatever the distance, and
    // falls from there. This climb is not wrapped in Speed, so the slowing pet does not stretch
    // it.
    coin->stopAllActions();
    Vec2 target{point.x, visibleSize.height - TOP_MENU_HEIGHT - 20};
    coin->runAction(Sequence::create(EaseInOut::create(MoveTo::create(0.75f, target), 1.5f),
                                     CallFunc::create([coin] { coin->startDropAnimated(); })));
}

// In the virtual tank the requested coin type is ignored: a blue conch falls instead, and only if
// the configuration allows shells. Elsewhere the final boss tank suppresses the drop.
void BaseGameLayer::monsterDropCoinAt(Vec2 point, CoinType type) {
    if (gameType == GameTypeVirtualTank) {
        if (GameData::getInstance()->getVTAllowFishToDropShellsConfig())
            createShell(ShellTypeBlueConch, point, false, false, false);
        return;
    }
    if (isFinalBossTank)
        return;
    createCoin(type, point, false, false, false, true, false);
}

void BaseGameLayer::vertDropGlodCoinAt(Vec2 point) {
    // Tested before the game type, so this flag blocks the shell as well as the coin.
    if (isFinalBossTank)
        return;
    if (gameType == GameTypeVirtualTank)
        createShell(ShellTypeYellow, point, false, false, false);
    else
        createCoin(CoinTypeGold, point, false, false, false, true, false);
}

void BaseGameLayer::petShrapnelDropBombAt(Vec2 point) {
    Audio::getInstace()->playMissleFireSound();
    createCoin(CoinTypeBurningBomb, point, false, false, false, true, false);
}

void BaseGameLayer::petNostradamusReleaseRunnyNose(Vec2 point) {
    createCoin(CoinTypeRunnyNose, point, false, false, false, true, false);
}

void BaseGameLayer::petBrinkleyReleaseTheCoin(CoinType type, Vec2 point) {
    createCoin(type, point, false, true, true, true, false);
}

void BaseGameLayer::petBrinkleyInVirtualTankReleaseStar(Vec2 point) {
    createCoin(CoinTypeStar, point, false, true, true, true, false);
}

void BaseGameLayer::petBrinkleyInVirtualTankReleaseShell(ShellType type, Vec2 point) {
    createShell(type, point, false, false, true);
}

void BaseGameLayer::gubiFishDropShellAt(ShellType type, Vec2 point) {
    if (GameData::getInstance()->getVTAllowFishToDropShellsConfig())
        createShell(type, point, false, false, false);
}

void BaseGameLayer::specailFishDidDropShell(Vec2 point, ShellType type) {
    if (GameData::getInstance()->getVTAllowFishToDropShellsConfig())
        createShell(type, point, false, false, false);
}

void BaseGameLayer::petAmpDischargeToTank() {
    // Outside the virtual tank the first eligible guppy in list order is spared. With three
    // eligible guppies two die and leave two diamonds; in the virtual tank all three die and leave
    // three blue conches. Fish rejected by the filter do not use up the spare.
    bool spare = gameType != GameTypeVirtualTank;
    std::vector<GubiFish*> list = gubiFishes; // a kill never shrinks the list, but walk a copy all the same
    for (GubiFish* fish : list) {
        if (fish->getFishStatus() == FishStatusDead || fish->getIsFishDeadAndCanRemove() ||
            fish->getIsSuckByPetWadsworth() || fish->getFishCategory() != FishCategoryNotFromStore ||
            fish->getFishGeneralType() != FishGeneralTypeGubi)
            continue;
        if (spare) {
            spare = false;
            continue;
        }
        fish->setDeadAndDropAnimated();
        // The drop pops up from where the guppy died. Mind the argument order: pop is the fourth
        // argument for a shell and the seventh for a coin.
        Vec2 at = fish->getFishSprite()->getPosition();
        if (gameType == GameTypeVirtualTank)
            createShell(ShellTypeBlueConch, at, false, true, false);
        else
            createCoin(CoinTypeDiamond, at, false, false, false, true, true);
    }
}

// ---- Collected.

void BaseGameLayer::coinDidCollectAnimateFinishWith(int money, int /*second*/) {
    changeMoneyAnimatedBy(money);
}

// Shared by collected shells and virtual tank coins, so both add to one saved total: 120 stored
// and 5 collected become 125. The total is saved before the display is refreshed.
void BaseGameLayer::addShellsToBalance(int shellCount) {
    GameData* data = GameData::getInstance();
    data->saveTotalShelles(data->getTotalShelles() + shellCount);
    updateVirtualTankShellCount();
}

void BaseGameLayer::coinInVirtulaTankCollectedAnimatedDidFinish(int shellCount) {
    addShellsToBalance(shellCount);
}

void BaseGameLayer::shellMoveToTopMenuAfterCollectedAnimatedDidFinish(int shellCount) {
    addShellsToBalance(shellCount);
}

// ---- Housekeeping.

void BaseGameLayer::cleanRemoveableCoinFromVector() {
    // Keeps the survivors in their old order: a, x, b, y with x and y removable becomes a, b. The
    // others are copied and erased from coins first, because leaving the parent may destroy a coin
    // and coins holds bare pointers.
    auto removable =
        std::stable_partition(coins.begin(), coins.end(), [](Coin* c) { return !c->getIsCanRemove(); });
    std::vector<Coin*> done(removable, coins.end());
    coins.erase(removable, coins.end());
    for (Coin* coin : done)
        coin->removeFromParentAndCleanup(true);
}

void BaseGameLayer::cleanRemoveableShellFromVector() {
    auto removable =
        std::stable_partition(shells.begin(), shells.end(), [](Shell* s) { return !s->getIsCanRemove(); });
    std::vector<Shell*> done(removable, shells.end());
    shells.erase(removable, shells.end());
    for (Shell* shell : done)
        shell->removeFromParentAndCleanup(true);
}

void BaseGameLayer::clearCoin() {
    std::vector<Coin*> all;
    // Swapping empties the member before the first coin is removed, so code that runs during the
    // removal finds no stale pointer in coins.
    all.swap(coins);
    for (Coin* coin : all)
        coin->removeFromParentAndCleanup(true);
}

void BaseGameLayer::setAllCoinSlowDown(bool slow) {
    // Coins made later get their factor in createCoin; this adjusts those already in the tank.
    // Collected coins are left out, so they keep their pace.
    for (Coin* coin : coins)
        if (!coin->getIsCollected() && !coin->getIsCanRemove())
            coin->setScaledActionsSpeed(Coin::speedFactor(slow));
}

void BaseGameLayer::setAllShellAnimationSlowDown(bool slow) {
    for (Shell* shell : shells)
        if (!shell->getDidCollected() && !shell->getIsCanRemove())
            shell->setScaledActionsSpeed(Shell::speedFactor(slow));
}

int BaseGameLayer::getGoldenBeetleCount() const {
    return int(std::count_if(coins.begin(), coins.end(), [](Coin* c) {
        return c->getCoinType() == CoinTypeGoldenBeetle && !c->getIsCanRemove();
    }));
}

int BaseGameLayer::getStarTypeCoinCount() const {
    return int(std::count_if(coins.begin(), coins.end(), [](Coin* c) {
        return c->getCoinType() == CoinTypeStar && !c->getIsCanRemove();
    }));
}

void BaseGameLayer::pauseCollectables() {
    for (Coin* coin : coins)
        coin->pause();
}

void BaseGameLayer::resumeCollectables() {
    for (Coin* coin : coins)
        coin->resume();
}

// ---- Bubbles.

void BaseGameLayer::showBubbles() {
    Random& random = Random::instance();
    // The first burst comes after 0 to 9 whole seconds. Half the time a second follows 0, 0.2 or
    // 0.4 s later, so draws of 7, 1 and 2 give bursts at 7 and 7.4 s. The third number is drawn
    // only when there is a second burst.
    float delay = float(random.next() % 10);
    bool twice = random.next() & 1;
    float second = twice ? delay + 0.2f * float(random.next() % 3) : 0;
    auto burst = [this](float) {
        int count = 2 + int(Random::instance().next() % 3); // drawn before the x
        showBubblesAt({getRandomX(30), -20}, count, true);
    };
    // Keys of their own that draw no chance, so the bursts' numbers come in the order above.
    static unsigned burstCount = 0;
    // The counter makes each key new, so the second burst gets a timer of its own beside the
    // first, as do bursts still waiting from an earlier call.
    scheduleOnce(burst, delay, "showBubblesBurst-" + std::to_string(++burstCount));
    if (twice)
        scheduleOnce(burst, second, "showBubblesBurst-" + std::to_string(++burstCount));
}

void BaseGameLayer::showBubblesAt(Vec2 position, int count, bool withSound) {
    if (withSound)
        Audio::getInstace()->playBubbleSound();
    // The order of the draws below fixes which number each property gets; moving one changes the
    // look of all that follows from the same generator state.
    Random& random = Random::instance();
    float height = visibleSize.height;
    for (int i = 0; i < count; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "%s-%d.png", BUBBLE, int(random.next() % BUBBLE_COUNT));
        Sprite* bubble = Sprite::createWithSpriteFrameName(frame);
        bubble->setOpacity(0);
        addChild(bubble, Middle_Z_Order);
        float dx = 1.65f * float(random.next() & 7);
        if (random.next() & 1)
            dx = -dx;
        float dy = 3.0f * float(random.next() & 7);
        bubble->setPosition(position.x + dx, position.y + dy);
        // The path has 60 to 94 offsets from the start, evenly spaced in height, swinging right on
        // even and left on odd points. With a height of 640 and n = 67 each step is 10 points and
        // the last offset 660, so a bubble starting at -20 ends at the top edge.
        int n = 60 + int(random.next() % 35);
        std::vector<Vec2> path;
        path.reserve(size_t(n));
        for (int k = 0; k < n; ++k) {
            float sway = float(random.next() % 3);
            path.push_back({k % 2 ? -sway : sway, float(k) * (height + 30) / float(n)});
        }
        float wait = 0.06f * float(random.next() % 7);
        auto opacity = uint8_t(180 + random.next() % 70);
        float rise = 4.0f + 0.01f * float(random.next() % 200);
        // The bubble lives at most 0.36 + 0.15 + 5.99 = 6.5 s. RemoveSelf has to come last:
        // bubbles are entered in no list here, so the clean-up above does not reach them.
        bubble->runAction(Sequence::create(DelayTime::create(wait), FadeTo::create(0.15f, opacity),
                                           CatmullRomBy::create(rise, path), RemoveSelf::create()));
    }
}
