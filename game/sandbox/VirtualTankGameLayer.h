#pragma once
// The sandbox tank: the hub in GameType 3 with the sandbox's top bar in place of the purchase bar,
// the welcome dialog until the store has been opened once, the bubbulator with its bursts of bubbles
// and the alien attractor with the flash and the light that announce a monster (each when bought and
// switched on). The top bar's items save the tank and open their screens by name.

#include "game/creatures/delegates/VirtualTankWelcomeDialogLayerDelegate.h"
#include "game/tank/BaseGameLayer.h"

class SpriteWithHue;
class VirtualTankWelcomeDialogLayer;

class VirtualTankGameLayer : public BaseGameLayer, private VirtualTankWelcomeDialogLayerDelegate {
  public:
    static constexpr const char* kBubbulatorTimerKey = "BubbulatorAnimateScheduleKey";
    static constexpr int kBubbulatorAnimateTag = 1000;
    static constexpr int kWelcomeDialogZ = 200;

    static engine::Scene* createScene();
    static VirtualTankGameLayer* create();
    bool init() override;

    // The hub's sandbox hooks.
    void showBubbulator() override;
    void showAlienAttactor() override;
    void showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(float seconds) override;
    void showAlienAttactorTopTriangleFlashAnimate() override;
    void hideAlienAttractorYellowLightAfterDoor() override;
    // Above the attractor when there is one.
    engine::Vec2 getVirtulaTankMonsterComeOutPosition() override;
    void updateVirtualTankShellCount() override;
    // The food strip (its delegate the tank) and the top bar's box the strip slides from.
    engine::Node* makeFoodPicker(const std::vector<VTFishNeedFoodType>& types) override;
    engine::Rect sandboxTopBarBox() const override;

    // The top bar's items the hub leaves to the sandbox tank.
    void virtualTankTopMenuPanelStoreItemDidPress() override;
    void virtualTankTopMenuPanelFishesConfigItemDidPress() override;
    void virtualTankTopMenuPanelPetItemDidPress() override;
    void virtualTankTopMenuPanelTankSetupItemDidPress() override;

    VTTopMenuPanel* getVTTopMenuPanel() const { return vtTopMenuPanel; }
    VirtualTankWelcomeDialogLayer* getWelcomeDialog() const { return welcome_; }
    SpriteWithHue* getBubbulator() const { return bubbulator_; }
    SpriteWithHue* getAlienAttractor() const { return attractor_; }
    engine::Sprite* getYellowLight() const { return yellowLight_; }
    engine::Sprite* getTopTriangle() const { return topTriangle_; }
    engine::Sprite* getBuyFishGuide() const { return buyFishGuide; }

  protected:
    void buildVirtualTank() override;

  private:
    void virtualTankWelcomDialogLayerDidDisapper() override;
    void burstBubbulator();
    // Saves the tank and replaces it by the named screen.
    void leaveFor(const char* scene, float fade);

    SpriteWithHue* bubbulator_ = nullptr;
    SpriteWithHue* attractor_ = nullptr;
    engine::Sprite* yellowLight_ = nullptr;
    engine::Sprite* topTriangle_ = nullptr;
    VirtualTankWelcomeDialogLayer* welcome_ = nullptr;
};
