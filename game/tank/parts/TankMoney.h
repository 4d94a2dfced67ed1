#pragma once
// The money of a tank: its coins and shells (and the bubbles that rise with them), the drops of every
// creature, what a collected coin or shell adds (money onto the bar, shells onto the lasting balance),
// the slow-down while the slowing pet is in the tank, and burning bombs landing on a fish. Coins and
// shells are children of the tank; a finished one is marked by its own flag and leaves at the sweep.

#include "game/tank/parts/TankList.h"
#include "game/tank/parts/TankPorts.h"

#include <functional>

class CoinDelegate;
class ShellDelegate;
struct TankFacts;

class TankMoney final : public CoinMint {
  public:
    struct Needs {
        Wallet& wallet;
        PetSide& pets;
        FishPrey& fish;
        TankEffects& effects;
        CoinDelegate* coinDelegate;
        ShellDelegate* shellDelegate;
        // The sandbox bar redraws its shell count.
        std::function<void()> shellBalanceChanged;
    };
    TankMoney(const TankFacts& facts, Needs needs);

    // ---- Factories. New collectables are slow while the slowing pet is in the tank; a rising or
    // popped one moves up before it drops.
    Coin* createCoin(CoinType type, engine::Vec2 position, bool collected, bool sound, bool rise,
                     bool touchable, bool pop) override;
    Shell* createShell(ShellType type, engine::Vec2 position, bool collected, bool pop, bool rise) override;

    // ---- What creatures drop.
    void fishDropCoinAt(CoinType type, engine::Vec2 point);
    // Shells only where the sandbox lets fish drop them.
    void fishDropShellAt(ShellType type, engine::Vec2 point);
    void starCatcherFishPushOutDiamondAt(engine::Vec2 point);
    // A store star catcher's blue conch, pushed up like the diamond; only where fish may drop shells.
    void starCatcherFishPushOutBlueConchAt(engine::Vec2 point);
    // A golden beetle at the cruncher (in the sandbox a second later, where the cruncher is then).
    void releaseGoldenBeetleAt(engine::Node* cruncher);
    void monsterDropCoinAt(engine::Vec2 point, CoinType type);
    void vertDropGlodCoinAt(engine::Vec2 point);
    void petShrapnelDropBombAt(engine::Vec2 point);
    void petNostradamusReleaseRunnyNose(engine::Vec2 point);
    void petBrinkleyReleaseTheCoin(CoinType type, engine::Vec2 point);
    void petBrinkleyInVirtualTankReleaseStar(engine::Vec2 point);
    void petBrinkleyInVirtualTankReleaseShell(ShellType type, engine::Vec2 point);

    // ---- Collected.
    void coinDidCollectAnimateFinishWith(int money);
    void addShellsToBalance(int shellCount);

    // ---- Each frame.
    void sweepCoins();
    void sweepShells();
    // A burning bomb that touches a free fish kills it and goes off (one bomb a frame).
    void checkBombAndFishesRegionAndExploseIfCan();

    // ---- Bubbles.
    // The bubble timer's bursts: one or two, at random delays.
    void showBubbles();
    void showBubblesAt(engine::Vec2 position, int count, bool withSound);

    // ---- Lists, counts, pause.
    const TankList<Coin>& coins() const { return coins_; }
    const std::vector<Coin*>& coinList() const override { return coins_.items(); }
    void takeCoin(Coin* coin) override;
    const TankList<Shell>& shells() const { return shells_; }
    // Coins of that kind not yet removable (one flying to the counter counts).
    int getGoldenBeetleCount() const;
    int getStarTypeCoinCount() const;
    // The slowing pet came or left: coins and shells neither collected nor finished change speed.
    void setAllCoinSlowDown(bool slow);
    void setAllShellAnimationSlowDown(bool slow);
    // Every coin's own actions, timers and touches (shells are not paused).
    void pauseCoins();
    void resumeCoins();
    // Every coin out of the tank now (a restart); shells stay.
    void clearCoins();

  private:
    const TankFacts& facts_;
    Needs needs_;
    TankList<Coin> coins_;
    TankList<Shell> shells_;
    unsigned burstCount_ = 0;
};
