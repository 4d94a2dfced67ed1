#pragma once
// The picture of a drawing: each family's own drawer.

#include "Canvas.h"
#include "Subjects.h"

namespace datapack {

Canvas draw(const Drawing& drawing);

} // namespace datapack
