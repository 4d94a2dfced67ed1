#pragma once
// Coins and treasure, shells, food by level, bubbles, eggs and the small effects.

#include "Canvas.h"
#include "Subjects.h"

namespace datapack {

Canvas drawItem(const Drawing& drawing);

} // namespace datapack
