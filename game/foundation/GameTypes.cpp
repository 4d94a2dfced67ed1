#include "game/foundation/GameTypes.h"

// The shared types are plain enums; this unit checks that the values stored in records stay put.
static_assert(GameTypeVirtualTank == 3);
static_assert(MonsterTypeMonsterBoss == 8);
static_assert(CoinTypeRunnyNose == 8);
static_assert(FishGeneralTypeBallFish == 10);
static_assert(ActionStatusClosingMouth == 12);
static_assert(TopMenuItemTagUltravore == 112);
