#pragma once
// Monsters, each its own silhouette and palette: swimming, turning, eating and firing frames.

#include "Canvas.h"
#include "Subjects.h"

namespace datapack {

Canvas drawMonster(const Drawing& drawing);

} // namespace datapack
