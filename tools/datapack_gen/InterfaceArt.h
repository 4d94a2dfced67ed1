#pragma once
// Backdrops (a scene per tank), buttons with their captions or icons, panels, bars and tiles.

#include "Canvas.h"
#include "Subjects.h"

namespace datapack {

Canvas drawInterface(const Drawing& drawing);

} // namespace datapack
