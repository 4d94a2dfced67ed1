#pragma once
// AdventureLevelGameLayer: an adventure level, the hub configured by its row of the level table
// (AdventureLevels.h). At creation it saves its stage (before the hub is built, which reads it back),
// names the tank, writes the resume record, allows monsters at its interval and shows its pets; through
// the hub's hooks it reveals purchase-bar items, chooses the announced monsters and, when the egg is
// complete, hands over to the hatch screen (or the bonus round in the bonus module).

#include "game/modes/AdventureLevels.h"
#include "game/tank/AdventureBaseGameLayer.h"

namespace engine {
class Scene;
}

class AdventureLevelGameLayer : public AdventureBaseGameLayer {
  public:
    // The scene of the row's level class.
    static engine::Scene* createSceneFor(const AdventureLevelConfig& level);

    bool init() override;
    const AdventureLevelConfig& getLevel() const { return level_; }

    // ---- The hub's hooks, answered by the row.
    void eggDidUpdateToWholeStatus(engine::Ref* sender) override;
    void addCarnivoreFishBtnDidPress(engine::Ref* sender) override;
    void buyBlueDrugItemDidPress(engine::Ref* sender) override;
    void addStarCatcherBtnDidPress(engine::Ref* sender) override;
    void buyGuppyCruncherItemDidPress(engine::Ref* sender) override;
    void addBeetleMuncherFishItemDidPress(engine::Ref* sender) override;
    void smallGubiFishGrowUpToMiddleStatus() override;
    void smallGubiFishGrowUpToLargeStatus() override;
    void smallBreederFishGrowUpToMiddleStatus() override;
    void showMonsterWillComingWarnning() override;
    void showMonster() override;
    void petBlipSendSonarInfoToTopMenuPanel() override;
    void submitAdventureUsedTimeToGameCenter() override;

    // Shows one item on the purchase bar with the level's arguments.
    static void reveal(TopMenuPanel* bar, const Reveal& item);

  protected:
    explicit AdventureLevelGameLayer(const char* stage);
    template <class T> static engine::Scene* sceneHolding(T* layer) { return sceneWith(layer); }

  private:
    static engine::Scene* sceneWith(engine::Layer* layer);
    void revealAll(const RevealList& items);
    // The reveal flag that guards a once-rule of the event; null for events without one.
    bool* flagOf(LevelEvent event);
    // Once-rules run before the hub's operation, the others after it.
    template <class HubOp> void purchase(LevelEvent event, HubOp hubOp);
    void showPets();
    void scheduleFirstGusDialog();

    const AdventureLevelConfig& level_;
};

// The level's new scene; null for an unknown stage.
engine::Scene* createAdventureLevelScene(const std::string& stage);

#define AQUARIUM_ADVENTURE_LEVEL(ClassName, StageKey)                                                        \
    class ClassName : public AdventureLevelGameLayer {                                                       \
      public:                                                                                                \
        ClassName() : AdventureLevelGameLayer(StageKey) {}                                                   \
        static ClassName* create() { return engine::create<ClassName>(); }                                   \
        static engine::Scene* createScene() { return sceneHolding(create()); }                               \
    };

AQUARIUM_ADVENTURE_LEVEL(Tank11GameLayer, "TANK1-1")
AQUARIUM_ADVENTURE_LEVEL(Tank12GameLayer, "TANK1-2")
AQUARIUM_ADVENTURE_LEVEL(Tank13GameLayer, "TANK1-3")
AQUARIUM_ADVENTURE_LEVEL(Tank14GameLayer, "TANK1-4")
AQUARIUM_ADVENTURE_LEVEL(Tank15GameLayer, "TANK1-5")
AQUARIUM_ADVENTURE_LEVEL(Tank21GameLayer, "TANK2-1")
AQUARIUM_ADVENTURE_LEVEL(Tank22GameLayer, "TANK2-2")
AQUARIUM_ADVENTURE_LEVEL(Tank23GameLayer, "TANK2-3")
AQUARIUM_ADVENTURE_LEVEL(Tank24GameLayer, "TANK2-4")
AQUARIUM_ADVENTURE_LEVEL(Tank25GameLayer, "TANK2-5")
AQUARIUM_ADVENTURE_LEVEL(Tank31GameLayer, "TANK3-1")
AQUARIUM_ADVENTURE_LEVEL(Tank32GameLayer, "TANK3-2")
AQUARIUM_ADVENTURE_LEVEL(Tank33GameLayer, "TANK3-3")
AQUARIUM_ADVENTURE_LEVEL(Tank34GameLayer, "TANK3-4")
AQUARIUM_ADVENTURE_LEVEL(Tank35GameLayer, "TANK3-5")
AQUARIUM_ADVENTURE_LEVEL(Tank41GameLayer, "TANK4-1")
AQUARIUM_ADVENTURE_LEVEL(Tank42GameLayer, "TANK4-2")
AQUARIUM_ADVENTURE_LEVEL(Tank43GameLayer, "TANK4-3")
AQUARIUM_ADVENTURE_LEVEL(Tank44GameLayer, "TANK4-4")
AQUARIUM_ADVENTURE_LEVEL(Tank45GameLayer, "TANK4-5")

#undef AQUARIUM_ADVENTURE_LEVEL
