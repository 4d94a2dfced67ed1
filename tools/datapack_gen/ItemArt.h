#pragma once
// Coins and treasure, shells, food by level, bubbles, eggs and the small effects.

#include "Canvas.h"
#include "Subjects.h"

namespace datapack {

Canvas drawItem(const Drawing& drawing);
// False when an effect's name has no picture of its own, so that it would be drawn as the plain mark.
bool effectHasOwnPicture(const Drawing& drawing);

} // namespace datapack
