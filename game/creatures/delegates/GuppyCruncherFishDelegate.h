#pragma once
// What a guppy cruncher reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class GuppyCruncherFish;

class GuppyCruncherFishDelegate {
  public:
    // A golden beetle appears at the fish.
    virtual void guppyCruncherFishReleaseGolderBeetleAt(GuppyCruncherFish* /*fish*/) {}
    // The fish caught its target guppy.
    virtual void guppyCruncherFishDidHuntSmallGubiFish(GuppyCruncherFish* /*fish*/) {}
    // A musical fish starts its tune.
    virtual void guppyCruncherFishThatHasMusicGeniusStartPlayMidMusic(GuppyCruncherFish* /*fish*/) {}

  protected:
    ~GuppyCruncherFishDelegate() = default;
};
