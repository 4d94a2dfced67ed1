#pragma once
// FinalBossGameLayer: the adventure's last stage, "FINAL BOSS". The hub plays it as the boss tank: no
// fish, every hatched pet, taps at the highest weapon level, and the boss egg on the purchase bar once
// the boss and every other monster are gone. The level brings the boss first (after 6 s without a
// monster), then, while the boss lives, a drawn row of other monsters every 11 s. The egg pays n x 5000
// shells for the n-th fight ("tWhichTimesPlayBossTank"): the first win opens the hatch screen for
// Presdo, later ones the result screen.

#include "game/foundation/GameTypes.h"
#include "game/tank/AdventureBaseGameLayer.h"

#include <vector>

namespace engine {
class Scene;
}

class FinalBossGameLayer : public AdventureBaseGameLayer {
  public:
    static constexpr int kFirstInterval = 6;
    static constexpr int kIntervalWithBoss = 11;
    static constexpr long kRewardPerFight = 5000;

    static FinalBossGameLayer* create();
    static engine::Scene* createScene();

    bool init() override;

    // The monsters an announcement adds while the boss lives, by the draw r mod 10.
    static const std::vector<MonsterType>& monstersOfDraw(unsigned r);

    // ---- The hub's hooks.
    void showMonsterWillComingWarnning() override;
    // Pays the fight's reward and leaves; only the first press of a tank counts.
    void adventureBossTankEggItemDidPress(engine::Ref* sender) override;

  private:
    bool eggHandled_ = false;
};
