#pragma once
// The progress of one running tank that its base record saves: the level's reveal markers and purchases,
// the monster pacing and the mode clocks. Level classes, the mode ends and the monster watch read and
// write it; the hub owns it.

struct TankProgress {
    // Monster pacing.
    bool isMonsterAllowed = false;
    bool isMonsterComing = false;
    bool isBossMonsterDead = false;
    int minShowMonsterInterval = 30;
    long secondsWithoutMonster = 0;
    // The level's markers.
    bool levelMarker1 = false;
    bool levelMarker2 = false;
    bool isCarnivoreBought = false;
    bool levelMarker4 = false;
    bool isGuppyCruncherBought = false;
    bool isBeetleMuncherBought = false;
    // Mode clocks.
    long adventureUsedSeconds = 0;
    long challengeUsedSeconds = 0;
    int timeTrialPassedSeconds = 0;
    int challengePriceRiseSeconds = 0;
    bool isChallengePriceRiseFrozen = false;
};
