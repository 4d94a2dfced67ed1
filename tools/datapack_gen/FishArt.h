#pragma once
// Fish: guppies by stage, breeders, carnivores, ultravores, beetle munchers, guppy crunchers, star
// catchers and the two-headed serpent's heads; swimming, turning, eating, hungry and dying frames and the
// colour variants.

#include "Canvas.h"
#include "Subjects.h"

namespace datapack {

Canvas drawFish(const Drawing& drawing);

} // namespace datapack
