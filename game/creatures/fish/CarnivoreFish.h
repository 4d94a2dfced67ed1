#pragma once
// CarnivoreFish: the special fish that hunts small guppies and drops a diamond every 10 s. In the
// sandbox it wears a colour look (a prefixed art set, a hue or the rainbow) or a named fish's look.

#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/ColoredFishConfig.h"

class CarnivoreFish : public BaseSpecialFish {
  public:
    static constexpr int kRainbowTag = 10992;

    static CarnivoreFish* createFromMenuItem();
    static CarnivoreFish* createFromLocalConfig(const SpecialFishSetup& setup);
    bool initCarnivore(const SpecialFishSetup& setup);

    // ---- Looks.
    static ColoredFishConfig getColoredFishConfigByType(int type);
    static ColoredFishConfig getJohnnyVColoredFishConfig();
    static ColoredFishConfig getLudwigColoredFishConfig();
    // Shells a coloured carnivore costs in the sandbox store.
    static int getColoredCarnivoreFishPriceByType(int type);
    // The prefix the art names take now; sets the hue of a hue-only look as a side effect.
    std::string getTexturePrefixNameAndAdjustHueIfNoPrefix();
    void adjustCarnivoreFishDHDLDSValue();
    bool isRainbowRunning() const;

    // ---- BaseSpecialFish.
    void setFishStatus(FishStatus status) override;
    void adjustSpecialFishDHDLDSValue() override { adjustCarnivoreFishDHDLDSValue(); }
    void setPreNameFishDHDLDSValue(const ColoredFishConfig& config) override { setHue(config.hue); }
    int getChangeFishStateDuration() override { return isStoreFish() ? 21 : 28; }
    int getMoveFreedomSpeed() override;
    float getMoveToFoodStepByStepSpeed() override { return 155.0f; }
    float getDropDownFromTopMenuItemOffset() override { return 100.0f; }
    float getFishNameLabelPositionY() override { return -3.0f; }
    ShellType getDropShellType() override { return ShellTypeBlueConch; }
    std::string getSpriteFrameName() override;
    std::string getSwimmingAnimateKey() override;
    std::string getTurnAroundAnimateKey() override;
    std::string getReviveAnimateKey() override;
    std::string getDeadAnimateKey() override;
    std::string getOpenMouthBeforeEatAnimateKey() override;
    std::string getCloseMouthAfterEatAnimateKey() override;
    std::string getRoarSpriteFrame() override;
    void myPause() override;
    void myResume() override;

  private:
    // The look of a named or coloured sandbox carnivore.
    ColoredFishConfig look() const;
    bool hasLook() const;
    std::string keyOf(const char* normal, const char* hungry);

    engine::Node* rainbowNode_ = nullptr; // our child
};
