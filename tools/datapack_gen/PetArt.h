#pragma once
// The pets, each its own creature, with the animations the game names (swim, turn, act).

#include "Canvas.h"
#include "Subjects.h"

namespace datapack {

Canvas drawPet(const Drawing& drawing);

} // namespace datapack
