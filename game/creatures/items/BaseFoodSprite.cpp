/*
 * Shared first step of food set-up; isExploding and isSpitOutByPet are left as they are.
 */
#include "game/creatures/items/BaseFoodSprite.h"

bool BaseFoodSprite::init() {
    if (!engine::Sprite::init())
        return false;
    isCanRemove = false;
    isThrownUpByNimbus = false;
    return true;
}
