/*
 * Chooses the pair of tile backgrounds by device kind, the plain images for a phone and the
 * 4s-ipad ones otherwise, and creates the tile with them.
 */
#include "game/sandbox/VTPFishItemPickerSprite.h"

#include "game/foundation/DeviceLayout.h"

VTPFishItemPickerSprite* VTPFishItemPickerSprite::create() {
    const bool large = foundation::deviceKind() != foundation::DeviceKind::Phone;
    const std::string normal =
        large ? "images/petPickNotSelectedItemBg-4s-ipad.png" : "images/petPickNotSelectedItemBg.png";
    const std::string selected =
        large ? "images/petPickSelectedItemBg-4s-ipad.png" : "images/petPickSelectedItemBg.png";
    return engine::create<VTPFishItemPickerSprite>(normal, selected, std::string(), false);
}
