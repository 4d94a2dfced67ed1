// TankPets: the shapeshift, its picker, and the shapes made and left.

#include "game/tank/parts/TankPets.h"

#include "game/creatures/pets/BasePet.h"
#include "game/creatures/pets/Niko.h"
#include "game/creatures/pets/Rufus.h"
#include "game/creatures/pets/SwimmingPet.h"
#include "game/foundation/Audio.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/PrestoChangePickerSprite.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"

using namespace engine;
using records::PetKind;

namespace {

// The kind's number is the slot in both picked_ and made_, so the two arrays are always read and
// written through the same conversion.
size_t at(PetKind kind) {
    return static_cast<size_t>(kind);
}

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}

} // namespace

// ---- Shapeshift.

bool TankPets::isShapeLive() const {
    BasePet* presto = picked_[at(PetKind::Presto)];
    // After a change back currentShape_ points at Presto himself, so a non-null pointer alone does
    // not mean that a shape is out. A shape already marked as left does not count either.
    return currentShape_ && currentShape_ != presto && !currentShape_->isLeftShape();
}

// Presto is refused because he is shown again and never made anew. Any other name needs both a
// known kind and a registered creator.
bool TankPets::canBeMade(const std::string& name) const {
    return name != PET_PRESDO_NAME && kindByName(name) && PetCreater::isRegistered(name);
}

void TankPets::petDidLongTouch(BasePet* pet) {
    if (!pet || host_.petTankIsFinalBoss())
        return;
    // Presto may open the picker at any time, while a shape must first reach 100. At 99 the touch
    // gives only the buzzer and the rising text.
    if (pet->getPetName() != PET_PRESDO_NAME && pet->getPrestoChangePorgress() < 100) {
        Audio::getInstace()->playBuzzerSound();
        showRechangingTxt(pet->getPosition());
        return;
    }
    showThePetPrestoChangePicker();
}

void TankPets::showRechangingTxt(Vec2 p) {
    Sprite* text = Sprite::createWithSpriteFrameName(foundation::isChinese() ? "TxtRechangingChs.png"
                                                                             : "TxtRechangingEn.png");
    host_.petLayer()->addChild(text, 5 * Middle_Z_Order);
    text->setPosition(p);
    // The text climbs 180 points in 3.5 seconds while the inner sequence waits 2.8 and fades for
    // 0.7. Both end together at 3.5, and only then does the text remove itself.
    text->runAction(
        Sequence::create(Spawn::create(MoveTo::create(3.5f, {p.x, p.y + 180}),
                                       Sequence::create(DelayTime::create(2.8f), FadeOut::create(0.7f))),
                         RemoveSelf::create()));
}

void TankPets::showThePetPrestoChangePicker() {
    // The picker is built on first use and then only hidden and shown, so its delegate, layer and
    // position are set once.
    if (!picker_) {
        picker_ = PrestoChangePickerSprite::create();
        if (!picker_)
            return;
        pickerHandle_ = picker_;
        host_.petLayer()->addChild(picker_, kPickerZ);
        picker_->setDelegate(this);
        Size visible = visibleSize();
        picker_->setPosition(visible.width / 2, visible.height / 2);
    }
    picker_->setVisible(true);
}

void TankPets::predoChangePickerSpriteDidCancel() {
    if (picker_)
        picker_->setVisible(false);
}

BasePet* TankPets::createPetNikoFromPrestoChange(Vec2 fallback) {
    GameData* data = GameData::getInstance();
    auto parsed = records::readPrestoNikoRecord(data->getPetNikoFromPrestoChangeConfig(host_.petGameType()));
    PetState state;
    // Without a readable record Niko starts with the value 0 at the fallback point.
    state.values = {parsed ? parsed->values[0] : 0};
    BasePet* niko = PetCreater::create(PET_NIKO_NAME, state);
    if (!niko)
        return nullptr;
    host_.petLayer()->addChild(niko, 1);
    niko->setPosition(parsed ? parsed->position : fallback);
    connect(*niko);
    static_cast<Niko*>(niko)->fallToBottomWhileFromPrestoChange();
    niko->setVisible(true);
    return niko;
}

// Returns null, with made_ and currentShape_ untouched, when the shape cannot be made. Niko takes
// his state from his own saved record and ignores the one passed in; the other kinds use it, and
// when restoring they are not moved to the given point.
BasePet* TankPets::makeShape(const std::string& name, Vec2 at_, const std::string& record, bool restoring) {
    const Kind* kind = kindByName(name);
    if (!kind || !canBeMade(name))
        return nullptr;
    BasePet* shape = nullptr;
    if (kind->kind == PetKind::Niko) {
        shape = createPetNikoFromPrestoChange(at_);
    } else {
        shape = createPet(kind->kind, record, true);
        if (shape && !restoring)
            shape->setPosition(at_);
        if (auto* rufus = dynamic_cast<Rufus*>(shape); rufus && !restoring)
            rufus->fallToBottomWhileFromPrestoChange();
        if (shape)
            feederShapeMade(kind->kind, *shape, restoring);
    }
    if (!shape)
        return nullptr;
    made_[at(kind->kind)] = shape;
    currentShape_ = shape;
    shape->setMonsterExist(host_.petMonstersPresent());
    shape->setIsPrestoForm(true);
    shape->setIsPrestoFormActive(true);
    shape->enableTouch();
    shape->setCommonDelegate(this);
    return shape;
}

void TankPets::leaveShape(BasePet* shape) {
    feederShapeLeft(*shape);
    // A Seymour picked in his own right still slows the collectables, so the slowing ends only
    // when the shape was the sole Seymour.
    if (shape->getPetName() == PET_SEYMOUR_NAME && !picked_[at(PetKind::Seymour)])
        host_.petSetCollectablesSlow(false);
    shape->setIsPrestoFormActive(false);
    shape->setCommonDelegate(nullptr);
    shape->setVisible(false);
    shape->myStopAllActions();
    shape->pause();
    // The shape is hidden and paused but not removed here; it is queued in leftShapes_. The test
    // keeps out a pet that does not carry the flag makeShape sets.
    if (shape->getIsPrestoForm())
        leftShapes_.push_back(shape);
}

void TankPets::PrestoChangePickerSpriteDidSelectedThePet(const std::string& name) {
    if (picker_)
        picker_->setVisible(false);
    BasePet* presto = picked_[at(PetKind::Presto)];
    if (!presto)
        return;
    GameData* data = GameData::getInstance();
    GameType type = host_.petGameType();
    bool toPresto = name == PET_PRESDO_NAME;
    if (!toPresto && !canBeMade(name))
        return;
    Vec2 p;
    if (currentShape_) {
        if (currentShape_->getPetName() == name)
            return;
        // Read before the shape is left, so that whatever replaces it appears in the same place.
        p = currentShape_->getPosition();
        leaveShape(currentShape_);
        if (toPresto) {
            presto->setPosition(p);
            presto->setVisible(true);
            presto->showPetPresdoShapeShiftingCouldAnimted();
            data->savePetPrestoConfig(recordOf(PetKind::Presto, presto), type);
            // Presto becomes the current shape instead of null, so choosing him again stops at the
            // name test above, and his next change goes through leaveShape.
            currentShape_ = presto;
            if (auto* swimmer = dynamic_cast<SwimmingPet*>(presto))
                swimmer->restoreForMoveFreedom();
            presto->resume();
            presto->setCommonDelegate(this);
            data->clearAllPetFromPrestoChangeConfigData(type);
            saveCurrentPetOfPrestoChangeBaseConfigData();
            Audio::getInstace()->playGrowupSound();
            return;
        }
    } else {
        // No current shape means that Presto has not changed yet, so choosing him has nothing to
        // do.
        if (toPresto)
            return;
        p = presto->getPosition();
        presto->myStopAllActions();
        presto->pause();
        presto->setVisible(false);
        data->savePetPrestoConfig(recordOf(PetKind::Presto, presto), type);
    }
    clearAllPetFromPrestoChange();
    data->clearAllPetFromPrestoChangeConfigData(type);
    BasePet* shape = makeShape(name, p, "", false);
    if (!shape)
        return;
    // The sandbox starts at 100, the value petDidLongTouch asks for, so the next change need not
    // wait; other tanks start from 0.
    shape->startPrestoChangeProgressAnimated(inSandbox() ? 100 : 0);
    shape->showPetPresdoShapeShiftingCouldAnimted();
    saveCurrentPetOfPrestoChangeBaseConfigData();
    saveThePetThatChangeFromPrestoConfigData();
    Audio::getInstace()->playGrowupSound();
}
