#pragma once
// ModeLevelGameLayer: a time-trial or challenge tank, the hub over its mode base configured by its row of
// the mode table (ModeLevels.h). At creation it saves its tank as the mode's playing tank (before the hub
// is built, which reads it back), allows monsters at its interval and shows the run's picked pets;
// through the hub's hooks it reveals purchase-bar items, chooses the announced monsters and, in the time
// trial, gives the run its length. The mode's clock, price rises and ends are the hub's.

#include "game/modes/ChallengeGameBaseLayer.h"
#include "game/modes/ModeLevels.h"
#include "game/modes/TimeTrialBaseGameLayer.h"

namespace engine {
class Scene;
}

template <class ModeBase> class ModeLevelGameLayer : public ModeBase {
  public:
    bool init() override;
    const ModeLevelConfig& getLevel() const { return level_; }

    // ---- The hub's hooks, answered by the row.
    void addCarnivoreFishBtnDidPress(engine::Ref* sender) override;
    void addStarCatcherBtnDidPress(engine::Ref* sender) override;
    void buyGuppyCruncherItemDidPress(engine::Ref* sender) override;
    void addBeetleMuncherFishItemDidPress(engine::Ref* sender) override;
    void buyUltravoreFishItemDidPress(engine::Ref* sender) override;
    void smallGubiFishGrowUpToMiddleStatus() override;
    void smallGubiFishGrowUpToLargeStatus() override;
    void smallBreederFishGrowUpToMiddleStatus() override;
    void showMonsterWillComingWarnning() override;
    void petBlipSendSonarInfoToTopMenuPanel() override;
    int getTimeTrialMaxTimeInSecond() override;

  protected:
    explicit ModeLevelGameLayer(const ModeLevelConfig& level) : level_(level) {}
    static engine::Scene* sceneWith(engine::Layer* layer);

  private:
    // Shows each item; a challenge tank shows only what is not shown yet, so no risen price goes back.
    void revealAll(const RevealList& items);
    bool* flagOf(LevelEvent event);
    bool* flagOf(RevealFlag flag);
    template <class HubOp> void purchase(LevelEvent event, HubOp hubOp);

    const ModeLevelConfig& level_;
};

using TimeTrialLevelGameLayer = ModeLevelGameLayer<TimeTrialBaseGameLayer>;
using ChallengeLevelGameLayer = ModeLevelGameLayer<ChallengeGameBaseLayer>;
extern template class ModeLevelGameLayer<TimeTrialBaseGameLayer>;
extern template class ModeLevelGameLayer<ChallengeGameBaseLayer>;

// The tank's new scene; null for a tank the mode does not have.
engine::Scene* createModeLevelScene(GameType mode, const std::string& stage);

#define AQUARIUM_MODE_LEVEL(ClassName, Base, Mode, StageKey)                                                 \
    class ClassName : public Base {                                                                          \
      public:                                                                                                \
        ClassName() : Base(*findModeLevel(Mode, StageKey)) {}                                                \
        static ClassName* create() { return engine::create<ClassName>(); }                                   \
        static engine::Scene* createScene() { return sceneWith(create()); }                                  \
    };

AQUARIUM_MODE_LEVEL(TimeTrialTank1GameLayer, TimeTrialLevelGameLayer, GameTypeTimeTrial, "TANK1")
AQUARIUM_MODE_LEVEL(TimeTrialTank2GameLayer, TimeTrialLevelGameLayer, GameTypeTimeTrial, "TANK2")
AQUARIUM_MODE_LEVEL(TimeTrialTank3GameLayer, TimeTrialLevelGameLayer, GameTypeTimeTrial, "TANK3")
AQUARIUM_MODE_LEVEL(TimeTrialTank4GameLayer, TimeTrialLevelGameLayer, GameTypeTimeTrial, "TANK4")
AQUARIUM_MODE_LEVEL(ChallengeTank1GameLayer, ChallengeLevelGameLayer, GameTypeChallenge, "TANK1")
AQUARIUM_MODE_LEVEL(ChallengeTank2GameLayer, ChallengeLevelGameLayer, GameTypeChallenge, "TANK2")
AQUARIUM_MODE_LEVEL(ChallengeTank3GameLayer, ChallengeLevelGameLayer, GameTypeChallenge, "TANK3")
AQUARIUM_MODE_LEVEL(ChallengeTank4GameLayer, ChallengeLevelGameLayer, GameTypeChallenge, "TANK4")

#undef AQUARIUM_MODE_LEVEL
