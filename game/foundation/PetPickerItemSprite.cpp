/*
 * Stacks two hue-capable backgrounds in one cell and keeps exactly one of them visible, so a
 * change of state is only a swap of visibility. init builds both and takes the first look from the
 * flag it is given; click flips the flag and then applies the look that matches it.
 */
#include "game/foundation/PetPickerItemSprite.h"

#include "game/foundation/SpriteWithHue.h"

using namespace engine;

PetPickerItemSprite* PetPickerItemSprite::create(const std::string& normalBg, const std::string& selectedBg,
                                                 const std::string& petName, bool selected) {
    return engine::create<PetPickerItemSprite>(normalBg, selectedBg, petName, selected);
}

bool PetPickerItemSprite::init(const std::string& normalBg, const std::string& selectedBg,
                               const std::string& petName, bool selected) {
    if (!Sprite::init())
        return false;
    petName_ = petName;
    selected_ = selected;
    normalBg_ = SpriteWithHue::create(normalBg);
    // The normal picture is turned by kNormalHue, while the selected one is drawn at hue 0, in its
    // own colours.
    normalBg_->setHue(kNormalHue);
    selectedBg_ = SpriteWithHue::create(selectedBg);
    selectedBg_->setHue(0);
    // The selected background sets the cell's size and both pictures are centred in it, so a
    // normal background of another size does not change the cell.
    Size size = selectedBg_->getContentSize();
    setContentSize(size);
    normalBg_->setPosition(size.width / 2, size.height / 2);
    selectedBg_->setPosition(size.width / 2, size.height / 2);
    addChild(normalBg_);
    addChild(selectedBg_);
    if (selected_)
        setOnSelectedState();
    else
        setOnUnSelectedState();
    return true;
}

bool PetPickerItemSprite::click() {
    selected_ = !selected_;
    if (selected_)
        setOnSelectedState();
    else
        setOnUnSelectedState();
    return selected_;
}

void PetPickerItemSprite::setOnSelectedState() {
    selectedBg_->setVisible(true);
    normalBg_->setVisible(false);
}

void PetPickerItemSprite::setOnUnSelectedState() {
    selectedBg_->setVisible(false);
    normalBg_->setVisible(true);
}
