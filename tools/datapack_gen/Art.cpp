/*
 * Picks the drawer for a Drawing. Order matters: a label on anything but a button is settled
 * before the kind is looked at, and inside a case the special words are tested before the family's
 * own drawer. Where another family's drawer takes over, it gets a copy with the kind changed, so
 * the caller's Drawing stays as it was.
 */
#include "Art.h"

#include "FishArt.h"
#include "InterfaceArt.h"
#include "ItemArt.h"
#include "MonsterArt.h"
#include "PetArt.h"

namespace datapack {

Canvas draw(const Drawing& d) {
    if (!d.label.empty() && d.kind != Kind::Button)
        return drawInterface(d); // a picture of words
    switch (d.kind) {
    case Kind::Fish:
        if (d.count == 0) { // fish-named stills are the sandbox's menus and tiles
            Drawing tile = d;
            tile.kind = Kind::Panel;
            return drawInterface(tile);
        }
        return drawFish(d);
    case Kind::Monster:
        if (d.has("diebubble") || d.has("eatedby") || d.has("passthrough")) { // what happens around a monster
            Drawing effect = d;
            effect.kind = Kind::Effect;
            return drawItem(effect);
        }
        return drawMonster(d);
    case Kind::Pet:
        return drawPet(d);
    case Kind::Coin:
    case Kind::Shell:
    case Kind::Food:
    case Kind::Effect:
        return drawItem(d);
    case Kind::Backdrop:
        if (d.has("titlebg")) { // a banner, not a scene
            Drawing banner = d;
            banner.kind = Kind::Panel;
            return drawInterface(banner);
        }
        return drawInterface(d);
    case Kind::Button:
    case Kind::Panel:
        return drawInterface(d);
    }
    // Reached only by a kind value outside the cases above, which gives a fully transparent
    // picture.
    return Canvas(d.size.width, d.size.height);
}

} // namespace datapack
