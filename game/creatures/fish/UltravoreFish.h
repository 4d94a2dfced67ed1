/*
 * Gives the base special fish its ultravore settings, mostly as fixed numbers, types and animation
 * names returned inline. The answers that depend on the fish's name, state or store origin are
 * computed in the source file. Some still frames are named from an animation key plus a frame
 * number, so those keys and the art's file names have to change together.
 */
#pragma once
// UltravoreFish: the special fish that eats carnivores and drops a treasure box every 7 s. Hungry or
// dead it is tinted; Kilgore, the named sandbox ultravore, has a hue of its own.

#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/ColoredFishConfig.h"

class UltravoreFish : public BaseSpecialFish {
  public:
    static UltravoreFish* createFromMenuItem();
    static UltravoreFish* createFromLocalConfig(const SpecialFishSetup& setup);
    static ColoredFishConfig getKilgoreFishColoredConfig();

    FishGeneralType getFishGeneralType() override { return FishGeneralTypeUltravore; }
    int getChangeFishStateDuration() override { return 15; }
    int getDropCoinDuration() override { return 7; }
    CoinType getDropCoinType() override { return CoinTypeTreasureBox; }
    ShellType getDropShellType() override { return ShellTypeShellZone; }
    float getMoveToFoodStepByStepSpeed() override { return 200.0f; }
    int getMoveFreedomSpeed() override;
    float getDropDownFromTopMenuItemOffset() override { return 150.0f; }
    void changeToNormalDSDLSHValueIfNeed() override;
    // Only the hue of the config is used; the Kilgore branch of changeToNormalDSDLSHValueIfNeed
    // comes through here.
    void setPreNameFishDHDLDSValue(const ColoredFishConfig& config) override { setHue(config.hue); }
    std::string getSpriteFrameName() override;
    std::string getSwimmingAnimateKey() override;
    std::string getTurnAroundAnimateKey() override;
    // Reviving shares the death animation's key, so new art for one changes both.
    std::string getReviveAnimateKey() override { return "ultravorefish-dead"; }
    std::string getDeadAnimateKey() override { return "ultravorefish-dead"; }
    std::string getOpenMouthBeforeEatAnimateKey() override {
        return "ultravorefish-open-mouth-before-eating";
    }
    std::string getCloseMouthAfterEatAnimateKey() override {
        return "ultravorefish-close-mouth-after-eating";
    }
    // Gives ultravorefish-open-mouth-before-eating-4.png, so that animation needs a fourth frame.
    std::string getRoarSpriteFrame() override { return getOpenMouthBeforeEatAnimateKey() + "-4.png"; }
};
