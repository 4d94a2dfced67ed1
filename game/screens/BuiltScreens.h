#pragma once
// The table of built screens: every screen and level that can be opened by name. It sits above the
// screens and the levels it names, so neither needs the other's headers to open one.

#include "game/foundation/SceneRegistry.h"

namespace scenes {

// Adds the built screens' entries (replacing earlier ones of the same names).
void registerBuiltScreens(SceneRegistry& registry);

} // namespace scenes
