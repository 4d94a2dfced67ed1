/*
 * Lays the two pictures of a slot frame over each other as children and switches their visibility
 * with the selection, so a click loads nothing.
 */
#include "game/sandbox/VTSlotBgItem.h"

using namespace engine;

VTSlotBgItem* VTSlotBgItem::create(const std::string& normalFrame, const std::string& selectedFrame,
                                   bool selected) {
    return engine::create<VTSlotBgItem>(normalFrame, selectedFrame, selected);
}

bool VTSlotBgItem::init(const std::string& normalFrame, const std::string& selectedFrame, bool selected) {
    if (!Sprite::init())
        return false;
    normal_ = Sprite::createWithSpriteFrameName(normalFrame);
    selectedImage_ = Sprite::createWithSpriteFrameName(selectedFrame);
    if (!normal_ || !selectedImage_)
        return false;
    // Set before the loop, which centres both pictures by it.
    setContentSize(normal_->getContentSize());
    const Size size = getContentSize();
    for (Sprite* image : {normal_, selectedImage_}) {
        image->setPosition(size.width / 2, size.height / 2);
        addChild(image);
    }
    selected_ = selected;
    // One of the two overlapping pictures has to be hidden before the frame is first drawn.
    showState();
    return true;
}

void VTSlotBgItem::click() {
    selected_ = !selected_;
    showState();
}

void VTSlotBgItem::showState() {
    normal_->setVisible(!selected_);
    selectedImage_->setVisible(selected_);
}
