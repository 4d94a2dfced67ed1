// Sections: factories, drops, collected, each frame, bubbles, lists and pause.

#include "game/tank/parts/TankMoney.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "game/creatures/fish/BaseFish.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/TankFacts.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// Seconds for a move at a given average speed: 70 units at 250 take 0.28.
float distanceTime(Vec2 from, Vec2 to, float speed) {
    return from.distance(to) / speed;
}

// A fish's box: a guppy's fish sprite, or the fish itself.
Rect fishBox(BaseFish* fish) {
    Sprite* body = fish->getFishSprite();
    return body ? body->getBoundingBox() : fish->getBoundingBox();
}

} // namespace

TankMoney::TankMoney(const TankFacts& facts, Needs needs) : facts_(facts), needs_(std::move(needs)) {}

// ---- Factories.

Coin* TankMoney::createCoin(CoinType type, Vec2 position, bool collected, bool sound, bool rise,
                            bool touchable, bool pop) {
    // The coin goes one of three ways: a collected one goes straight to `coinDidCollect`, one with
    // neither `rise` nor `pop` drops at once, and the rest climb first and drop when the climb is
    // done. `sound` matters only for a collected coin. Null comes back when the coin cannot be
    // made, so callers that go on to use it must check.
    bool slow = needs_.pets.isSlowingPetInTank();
    Coin* coin = Coin::create(type, slow, touchable);
    if (!coin)
        return nullptr;
    coin->setIsCollected(collected);
    coin->setIsInVirtualTank(facts_.isSandbox());
    coin->setDelegate(needs_.coinDelegate);
    facts_.layer->addChild(coin, Middle_Z_Order);
    coin->setPosition(position);
    // The coin is listed, placed and given its delegate before any animation starts, so that
    // `coinDidCollect` works on a complete coin.
    coins_.add(coin);
    if (collected) {
        coin->coinDidCollect(sound);
        return coin;
    }
    if (!rise && !pop) {
        coin->startDropAnimated();
        return coin;
    }
    float top = facts_.waterTop();
    Vec2 target{position.x, top - 40};
    float speed = 280;
    // `pop` wins when both are set: a climb of 70, cut off at the water top, instead of one to 40
    // below it. From y 300 with the top at 350 the target is 350, not 370.
    if (pop) {
        target = {position.x, std::min(position.y + 70, top)};
        speed = 250;
        coin->setLocalZOrder(Middle_Z_Order + 3);
    }
    auto* up = EaseSineOut::create(MoveTo::create(distanceTime(position, target, speed), target));
    // Speed wraps the whole climb so that the slowing factor applies to it, and the tag goes on
    // the wrapper, which is the action the coin really runs.
    Action* action =
        Speed::create(Sequence::create(up, CallFunc::create([coin] { coin->startDropAnimated(); })),
                      Coin::speedFactor(slow));
    action->setTag(Coin::kDropActionTag);
    coin->runAction(action);
    return coin;
}

Shell* TankMoney::createShell(ShellType type, Vec2 position, bool collected, bool pop, bool rise) {
    // Goes the same three ways as `createCoin`, with differences to keep in mind: here `rise` wins
    // over `pop` when both are set, a rising shell stops 10 below the water top rather than 40,
    // and both kinds of climb lift the shell's depth, while a coin's is lifted only for `pop`.
    bool slow = needs_.pets.isSlowingPetInTank();
    Shell* shell = Shell::create(type, true, slow);
    if (!shell)
        return nullptr;
    shell->setDelegate(needs_.shellDelegate);
    shell->setDidCollected(collected);
    facts_.layer->addChild(shell, Middle_Z_Order);
    shell->setPosition(position);
    shells_.add(shell);
    if (collected) {
        shell->startMoveToTopMenuShellLocationAnimatedAfterCollected(false);
        return shell;
    }
    if (!pop && !rise) {
        shell->startDropAnimation();
        return shell;
    }
    shell->setLocalZOrder(Middle_Z_Order + 3);
    float top = facts_.waterTop();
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

void TankMoney::fishDropCoinAt(CoinType type, Vec2 point) {
    createCoin(type, point, false, false, false, true, false);
}

void TankMoney::fishDropShellAt(ShellType type, Vec2 point) {
    if (GameData::getInstance()->getVTAllowFishToDropShellsConfig())
        createShell(type, point, false, false, false);
}

void TankMoney::starCatcherFishPushOutDiamondAt(Vec2 point) {
    Coin* coin = createCoin(CoinTypeDiamond, point, false, false, false, true, false);
    Audio::getInstace()->playBuySound();
    if (!coin)
        return;
    // `createCoin` has already started the normal drop; it must be stopped, or it would work
    // against this climb. The drop starts again once the climb ends.
    coin->stopAllActions();
    Vec2 target{point.x, facts_.waterTop() - 20};
    coin->runAction(Sequence::create(EaseInOut::create(MoveTo::create(0.75f, target), 1.5f),
                                     CallFunc::create([coin] { coin->startDropAnimated(); })));
}

void TankMoney::starCatcherFishPushOutBlueConchAt(Vec2 point) {
    if (!GameData::getInstance()->getVTAllowFishToDropShellsConfig())
        return;
    Shell* shell = createShell(ShellTypeBlueConch, point, false, false, false);
    if (!shell)
        return;
    // Stopping comes before the swimming starts, as the other order would stop the swimming too.
    shell->stopAllActions();
    Audio::getInstace()->playBuySound();
    shell->startSwimmingAnimation();
    Vec2 target{point.x, facts_.waterTop() - 20};
    shell->runAction(Sequence::create(EaseInOut::create(MoveTo::create(0.75f, target), 1.5f),
                                      CallFunc::create([shell] { shell->startDropAnimation(); })));
}

void TankMoney::takeCoin(Coin* coin) {
    // The coin leaves the list now, but stays in the tree until the next `sweepCoins`.
    coins_.leave(coin);
}

void TankMoney::releaseGoldenBeetleAt(Node* cruncher) {
    if (!cruncher)
        return;
    if (!facts_.isSandbox()) {
        createCoin(CoinTypeGoldenBeetle, cruncher->getPosition(), false, false, false, true, false);
        return;
    }
    // The fish may be gone within the second of waiting, so only a weak handle is kept; the beetle
    // then appears where the fish is by that time, or not at all.
    Weak<Node> later(cruncher);
    // The timer holds a plain `this`, so this object must live as long as the layer can still fire
    // it.
    facts_.layer->scheduleOnce(
        [this, later](float) {
            if (Node* fish = later.get())
                createCoin(CoinTypeGoldenBeetle, fish->getPosition(), false, false, false, true, false);
        },
        1.0f, LumoCommonTool::getRandomString());
}

void TankMoney::monsterDropCoinAt(Vec2 point, CoinType type) {
    // The sandbox is dealt with first and ignores `type`: it gives a blue conch if the setting
    // allows shells. Elsewhere a coin falls, except in the final boss tank.
    if (facts_.isSandbox()) {
        if (GameData::getInstance()->getVTAllowFishToDropShellsConfig())
            createShell(ShellTypeBlueConch, point, false, false, false);
        return;
    }
    if (facts_.isFinalBossTank)
        return;
    createCoin(type, point, false, false, false, true, false);
}

void TankMoney::vertDropGlodCoinAt(Vec2 point) {
    if (facts_.isFinalBossTank)
        return;
    // Unlike the shell a monster drops, this one does not depend on the shell setting.
    if (facts_.isSandbox())
        createShell(ShellTypeYellow, point, false, false, false);
    else
        createCoin(CoinTypeGold, point, false, false, false, true, false);
}

void TankMoney::petShrapnelDropBombAt(Vec2 point) {
    Audio::getInstace()->playMissleFireSound();
    createCoin(CoinTypeBurningBomb, point, false, false, false, true, false);
}

void TankMoney::petNostradamusReleaseRunnyNose(Vec2 point) {
    createCoin(CoinTypeRunnyNose, point, false, false, false, true, false);
}

void TankMoney::petBrinkleyReleaseTheCoin(CoinType type, Vec2 point) {
    createCoin(type, point, false, true, true, true, false);
}

void TankMoney::petBrinkleyInVirtualTankReleaseStar(Vec2 point) {
    createCoin(CoinTypeStar, point, false, true, true, true, false);
}

void TankMoney::petBrinkleyInVirtualTankReleaseShell(ShellType type, Vec2 point) {
    createShell(type, point, false, false, true);
}

// ---- Collected.

void TankMoney::coinDidCollectAnimateFinishWith(int money) {
    needs_.wallet.changeMoneyAnimatedBy(money);
}

void TankMoney::addShellsToBalance(int shellCount) {
    GameData* data = GameData::getInstance();
    // The total is saved before the callback runs, so that a listener reading it gets the new one;
    // the callback may be empty.
    data->saveTotalShelles(data->getTotalShelles() + shellCount);
    if (needs_.shellBalanceChanged)
        needs_.shellBalanceChanged();
}

// ---- Each frame.

void TankMoney::sweepCoins() {
    coins_.sweep([](Coin* c) { return c->getIsCanRemove(); });
}

void TankMoney::sweepShells() {
    shells_.sweep([](Shell* s) { return s->getIsCanRemove(); });
}

void TankMoney::checkBombAndFishesRegionAndExploseIfCan() {
    for (Coin* coin : coins_) {
        if (coin->getCoinType() != CoinTypeBurningBomb || coin->getIsCollected() || !coin->getIsBombArmed())
            continue;
        for (BaseFish* fish : needs_.fish.getAllLivedAndNotSuckByPetFishesVector()) {
            if (fish->isStoreFish() || !fishBox(fish).intersectsRect(coin->getBoundingBox()))
                continue;
            fish->setDeadAndDropAnimated();
            needs_.effects.startBombExplosionAnimateAt(coin->getPosition());
            // The bomb stays in the tree until the sweep, so it is hidden and halted here to keep
            // it from showing beside the explosion.
            coin->setVisible(false);
            coin->stopAllActions();
            coin->pause();
            // This erases from the list being walked, so the loop must not go on afterwards.
            coins_.leave(coin);
            return; // one bomb a frame
        }
    }
}

// ---- Bubbles.

void TankMoney::showBubbles() {
    Random& random = Random::instance();
    // The first burst comes after 0 to 9 whole seconds; about half the time a second follows 0,
    // 0.2 or 0.4 seconds later. Draws of 7, an odd number and 2 give bursts at 7 and 7.4.
    float delay = float(random.next() % 10);
    bool twice = random.next() & 1;
    float second = twice ? delay + 0.2f * float(random.next() % 3) : 0;
    auto burst = [this](float) {
        int count = 2 + int(Random::instance().next() % 3); // drawn before the x
        showBubblesAt({facts_.randomX(30), -20}, count, true);
    };
    // Keys of their own that draw no chance, so the bursts' numbers come in the order above.
    facts_.layer->scheduleOnce(burst, delay, "showBubblesBurst-" + std::to_string(++burstCount_));
    if (twice)
        facts_.layer->scheduleOnce(burst, second, "showBubblesBurst-" + std::to_string(++burstCount_));
}

void TankMoney::showBubblesAt(Vec2 position, int count, bool withSound) {
    if (withSound)
        Audio::getInstace()->playBubbleSound();
    // Each bubble takes many draws in a fixed order: moving or adding one shifts all later numbers
    // from the shared source.
    Random& random = Random::instance();
    float height = facts_.visibleSize.height;
    for (int i = 0; i < count; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "%s-%d.png", BUBBLE, int(random.next() % BUBBLE_COUNT));
        Sprite* bubble = Sprite::createWithSpriteFrameName(frame);
        bubble->setOpacity(0);
        facts_.layer->addChild(bubble, Middle_Z_Order);
        float dx = 1.65f * float(random.next() & 7);
        if (random.next() & 1)
            dx = -dx;
        float dy = 3.0f * float(random.next() & 7);
        bubble->setPosition(position.x + dx, position.y + dy);
        int n = 60 + int(random.next() % 35);
        std::vector<Vec2> path;
        path.reserve(size_t(n));
        // The points are offsets from the bubble's start, swaying 0 to 2 units to alternate sides
        // while climbing evenly. With a height of 720 and 75 points each step is 10 and the last
        // offset is 740, which takes a bubble started at -20 to the top edge.
        for (int k = 0; k < n; ++k) {
            float sway = float(random.next() % 3);
            path.push_back({k % 2 ? -sway : sway, float(k) * (height + 30) / float(n)});
        }
        float wait = 0.06f * float(random.next() % 7);
        auto opacity = uint8_t(180 + random.next() % 70);
        float rise = 4.0f + 0.01f * float(random.next() % 200);
        // No list holds the bubbles, so each one has to remove itself at the end of its path.
        bubble->runAction(Sequence::create(DelayTime::create(wait), FadeTo::create(0.15f, opacity),
                                           CatmullRomBy::create(rise, path), RemoveSelf::create()));
    }
}

// ---- Lists, counts, pause.

int TankMoney::getGoldenBeetleCount() const {
    // Coins flagged for removal stay listed until `sweepCoins`, so they are left out of the count.
    return int(std::count_if(coins_.begin(), coins_.end(), [](Coin* c) {
        return c->getCoinType() == CoinTypeGoldenBeetle && !c->getIsCanRemove();
    }));
}

int TankMoney::getStarTypeCoinCount() const {
    return int(std::count_if(coins_.begin(), coins_.end(), [](Coin* c) {
        return c->getCoinType() == CoinTypeStar && !c->getIsCanRemove();
    }));
}

void TankMoney::setAllCoinSlowDown(bool slow) {
    // Collected and finished coins keep their pace; only those still in play change.
    for (Coin* coin : coins_)
        if (!coin->getIsCollected() && !coin->getIsCanRemove())
            coin->setScaledActionsSpeed(Coin::speedFactor(slow));
}

void TankMoney::setAllShellAnimationSlowDown(bool slow) {
    for (Shell* shell : shells_)
        if (!shell->getDidCollected() && !shell->getIsCanRemove())
            shell->setScaledActionsSpeed(Shell::speedFactor(slow));
}

void TankMoney::pauseCoins() {
    for (Coin* coin : coins_)
        coin->pause();
}

void TankMoney::resumeCoins() {
    for (Coin* coin : coins_)
        coin->resume();
}

void TankMoney::clearCoins() {
    // Unlike `takeCoin`, this also takes the coins out of the tree at once.
    coins_.clear();
}
