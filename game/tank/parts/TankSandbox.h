#pragma once
// The sandbox tank's feeding and music: how many fish need each food (rebuilt every 0.35 s), the feed
// button's free food (a fish, a golden beetle, a star or an exotic food, only while in short supply) or
// the food strip when several foods are needed, the musical fish's tunes with their rising notes, the
// cookie fish's food drops and the pizza fish's text. It keeps every tune it started, so leaving the
// tank stops them all.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "game/foundation/GameTypes.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
}
class BaseFish;
class CoinMint;
class MonsterPresence;
class SandboxFishes;
class SandboxHost;
class SandboxLarder;
struct TankFacts;

class TankSandbox {
  public:
    static constexpr const char* kNeedMapTimerKey = "InitVirtualTankEatEachFoodTypeFishCountMapTimer";
    static constexpr float kNeedMapInterval = 0.35f;
    static constexpr float kNeedMapFirstDelay = 1.0f;
    static constexpr const char* kTuneTimerKey = "VTMusicGeniusFishesPlayMidMusic";
    static constexpr const char* kCookieTimerKey = "CookieFishDropFoodScheduleKey";
    static constexpr float kCookieDropDelay = 1.3f;
    static constexpr float kCookieHue = 2.94186f;
    static constexpr int kPickerZ = 80;
    static constexpr int kEffectZ = 110;
    static constexpr const char* kMusicNoteFrame = "music-note.png";
    static constexpr int kFoodKinds = 9; // VTFishNeedFoodType 0 to 8

    struct Tune {
        const char* file; // under "music/mid/"
        int seconds;
    };
    // Sorted by name.
    static const std::array<Tune, 53>& tunes();
    // How many notes a tune of `seconds` shows, one a second.
    static int notesOf(int seconds);

    struct Needs {
        SandboxFishes& fishes;
        MonsterPresence& monsters;
        CoinMint& mint;
        SandboxLarder& larder;
        SandboxHost& host;
    };
    TankSandbox(const TankFacts& facts, Needs needs);
    TankSandbox(const TankSandbox&) = delete;
    TankSandbox& operator=(const TankSandbox&) = delete;

    // Counts the needs now and every 0.35 s from 1 s on (the tank's timer).
    void startNeedMapTimer();

    // ---- Food needs.
    void initVirtualTankEatEachFoodTypeFishCountMap();
    // How many fish need the food (0 for a kind outside 1 to 8).
    int needCountOf(VTFishNeedFoodType type) const;
    // The kinds some fish needs, in ascending order.
    std::vector<VTFishNeedFoodType> getVTValidFoodTypeVec() const;

    // ---- Feeding.
    // The feed button: the strip for two kinds or more, the one kind's food, or nothing.
    void feedPressed();
    // One more of the food while its supply is below the need, with the grow sound.
    void addVTFishFoodByType(VTFishNeedFoodType type);
    // The supply of a food that the feed button compares with the need.
    int supplyOf(VTFishNeedFoodType type) const;

    // ---- The food strip.
    // Nothing while one is shown or none can be made.
    void showVTMultiFoodPickerPanelAnimated(const std::vector<VTFishNeedFoodType>& types);
    // Slides it back under the bar and removes it; the pointer is cleared at once.
    void hideVTMultiFoodPickerPanelAnimated();
    engine::Node* getFoodPicker() const { return picker_; }

    // ---- Music.
    // A random tune of the table; false (nothing set) when the table gives none.
    bool getRandomMidFileInfo(std::string& name, int& seconds) const;
    // The fish plays a random tune, and a note rises from it each second of the tune.
    void startPlayMidMusciForVirtualTankHasMusicGeniusFish(engine::Node* fishSprite);
    void showMusicNoteAnimated(engine::Vec2 point);
    // Every tune started and not yet stopped.
    const std::vector<unsigned>& playingTunes() const { return tunes_; }
    // Leaving the tank.
    void stopAllTunes();

    // ---- The named fish.
    // The cookie fish flashes and, 1.3 s later, adds one of the needed foods it was drawn.
    void cookieFishCanDropFishFood(BaseFish* fish);
    // The pizza fish's "last pizza" text rising from the point.
    void showNotEatPizzaTextAnimated(engine::Vec2 point);

  private:
    const TankFacts& facts_;
    Needs needs_;
    std::array<int, kFoodKinds> counts_{};
    engine::Node* picker_ = nullptr;
    std::vector<unsigned> tunes_;
};
