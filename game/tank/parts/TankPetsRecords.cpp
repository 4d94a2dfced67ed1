// TankPets: the slots, each pet made from its record or its kind's defaults, and the saving.

#include "game/tank/parts/TankPets.h"

#include "game/creatures/pets/Amp.h"
#include "game/creatures/pets/BasePet.h"
#include "game/creatures/pets/Niko.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"

#include "engine/director/Director.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace engine;
using records::PetKind;

namespace {

using Kind = TankPets::Kind;
using Spot = Kind::Place;
using Facing = Kind::Facing;

// Height at which a pet placed by SnailFloor starts.
constexpr float kFloorY = 40;

// The order the tank saves its picked pets in.
constexpr PetKind kSaveOrder[] = {
    PetKind::Snail,    PetKind::Niko,        PetKind::Vert,    PetKind::Clyde,  PetKind::Itchy,
    PetKind::Prego,    PetKind::Zorf,        PetKind::Rufus,   PetKind::Meryl,  PetKind::Wadsworth,
    PetKind::Seymour,  PetKind::Shrapnel,    PetKind::Gumbo,   PetKind::Blip,   PetKind::Nimbus,
    PetKind::Rhubarb,  PetKind::Amp,         PetKind::Gash,    PetKind::Angie,  PetKind::Presto,
    PetKind::Brinkley, PetKind::Nostradamus, PetKind::Stanley, PetKind::Walter,
};

// Index of a kind in picked_ and made_, which hold one slot per kind.
size_t at(PetKind kind) {
    return static_cast<size_t>(kind);
}

// Each game mode keeps its own list of picked pets. A type outside these four gives an empty list,
// so no pets are shown for it.
std::string pickedList(GameType type) {
    GameData* data = GameData::getInstance();
    switch (type) {
    case GameTypeAdventure:
        return data->getAdventureModePickedPetConfig();
    case GameTypeTimeTrial:
        return data->getTimeTrialModePickedPetConfig();
    case GameTypeChallenge:
        return data->getChallengeModePickedPetConfig();
    case GameTypeVirtualTank:
        return data->getVirtualTankPickedPetsConfig();
    default:
        return {};
    }
}

std::vector<std::string> names(const std::string& list) {
    std::vector<std::string> out;
    LumoCommonTool::getComponentsSeparatedByString(list, '|', out);
    return out;
}

// Pet keys commit the store on every write: a record that did not change is not written again.
void writeIfChanged(GameData* data, std::string (GameData::*read)(GameType),
                    void (GameData::*write)(const std::string&, GameType), const std::string& text,
                    GameType type) {
    // Without a reader there is nothing to compare with, so the text is written regardless. The
    // writer is called unchecked and must not be null.
    if (read && (data->*read)(type) == text)
        return;
    (data->*write)(text, type);
}

PetState stateOf(const records::PetRecord& r) {
    PetState s;
    s.position = r.position;
    // Whatever is not exactly right counts as left, so an odd stored value still gives a valid
    // direction.
    s.direction = r.direction == DirectionRight ? DirectionRight : DirectionLeft;
    s.values = r.values;
    s.visible = r.visible;
    s.seconds = r.seconds;
    return s;
}

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}

} // namespace

// ---- Slots and creation.

PetState TankPets::defaultState(const Kind& kind) const {
    // The state of a pet that has no usable record: place, facing and values come from its kind,
    // with random draws where the kind asks for them.
    PetState s;
    Random& random = Random::instance();
    Size visible = visibleSize();
    switch (kind.place) {
    case Spot::Random:
        s.position = LumoCommonTool::getRandomPosition(kind.marginX, kind.marginY);
        break;
    case Spot::SnailFloor:
        // Starts 100 points right of the middle; a view 960 wide gives x = 580.
        s.position = {visible.width / 2 + 100, kFloorY};
        break;
    case Spot::FloorX:
        // Here marginY is the height itself, not a margin; only x is random.
        s.position = {LumoCommonTool::getRandomX(kind.marginX), kind.marginY};
        break;
    }
    switch (kind.facing) {
    case Facing::Random:
        s.direction = random.next() % 2 == 0 ? DirectionRight : DirectionLeft;
        break;
    case Facing::Left:
        s.direction = DirectionLeft;
        break;
    case Facing::Right:
        s.direction = DirectionRight;
        break;
    }
    s.values = kind.values;
    return s;
}

// Makes a pet, puts it on the layer and wires it up, but fills no slot: the caller stores the
// pointer. Null means the kind is not registered or creation failed, and in both cases nothing was
// added to the layer.
BasePet* TankPets::createPet(PetKind kind, const std::string& record, bool asShape) {
    const Kind& k = kindOf(kind);
    if (!PetCreater::isRegistered(k.name))
        return nullptr;
    std::optional<records::PetRecord> parsed;
    if (!record.empty())
        parsed = records::readPetRecord(kind, record);
    // An empty record and one that cannot be read end the same way, with the kind's defaults.
    PetState state = parsed ? stateOf(*parsed) : defaultState(k);
    BasePet* pet = PetCreater::create(k.name, state);
    if (!pet)
        return nullptr;
    host_.petLayer()->addChild(pet, Middle_Z_Order);
    pet->setPosition(state.position);
    connect(*pet);
    pet->setVisible(state.visible);
    // A kind gets a timer only when it has both a key and a tick function.
    if (k.timerKey && k.tick)
        scheduleTimer(k);
    // This pet acts on the whole tank as soon as it exists, so the slowing is switched on here for
    // picked pets and shapes alike.
    if (kind == PetKind::Seymour)
        host_.petSetCollectablesSlow(true);
    feederPetMade(kind, *pet);
    // A shape takes its taps through the base's detection.
    if (auto* amp = dynamic_cast<Amp*>(pet); amp && !asShape)
        amp->enableAmpSingleTouch();
    // Made normal; in a visit it changes at once.
    if (kind == PetKind::Stanley && host_.petMonstersPresent())
        pet->setMonsterExist(true);
    return pet;
}

void TankPets::showPetNiko() {
    GameData* data = GameData::getInstance();
    auto parsed = records::readPetRecord(PetKind::Niko, data->getPetNikoConfig(host_.petGameType()));
    PetState state;
    // Only the first stored value is taken over, or 0 without a readable record. The place is not
    // restored; it follows from the tank number below.
    state.values = {parsed ? parsed->values[0] : 0};
    BasePet* niko = PetCreater::create(PET_NIKO_NAME, state);
    if (!niko)
        return;
    picked_[at(PetKind::Niko)] = niko;
    host_.petLayer()->addChild(niko, 0);
    connect(*niko);
    niko->setVisible(true);
    static const Vec2 kSpots[] = {{146, 69}, {103, 69}, {577, 89}, {507, 54}, {217, 53}};
    int tank = host_.petTankNumber();
    // Tanks 1 to 4 use the entry of the same number; other tank numbers use entry 0.
    Vec2 spot = kSpots[tank >= 1 && tank <= 4 ? tank : 0];
    const Size& size = niko->getContentSize();
    // The spots are lower left corners, while the position is the centre. In tank 1, a pet of 80
    // by 60 goes from (103, 69) to (143, 99).
    niko->setPosition(spot.x + size.width / 2, spot.y + size.height / 2);
}

void TankPets::showPetPresto(const std::string& record) {
    BasePet* presto = createPet(PetKind::Presto, record);
    if (!presto)
        return;
    picked_[at(PetKind::Presto)] = presto;
    presto->showPetPresdoShapeShiftingCouldAnimted();
    if (!host_.petTankIsFinalBoss())
        presto->enableTouch();
    presto->setCommonDelegate(this);
    // Set when a saved shape could not be restored before Presto was made. It overrides a record
    // that says hidden, once, or Presto would be missing with no shape in its place.
    if (showPrestoAnyway_) {
        presto->setVisible(true);
        showPrestoAnyway_ = false;
    }
    // A live shape stands in for Presto, so Presto stays in its slot but hidden and halted. This
    // comes last, as it must undo the animation and the visibility set above.
    if (isShapeLive()) {
        presto->setVisible(false);
        presto->myStopAllActions();
        presto->pause();
    }
}

// Boxes of the pets on view, each in its parent's space. A pet without a parent or a hidden one,
// such as Presto behind a shape, adds none.
std::vector<Rect> TankPets::getShownPetBoxes() const {
    std::vector<Rect> boxes;
    auto add = [&](const BasePet* pet) {
        if (pet && pet->getParent() && pet->isVisible())
            boxes.push_back(pet->getBoundingBox());
    };
    for (const BasePet* pet : shown_)
        add(pet);
    // The shape may already be among the shown pets, and its box must not be listed twice. Without
    // a shape the null reaches add, which ignores it.
    if (std::find(shown_.begin(), shown_.end(), currentShape_) == shown_.end())
        add(currentShape_);
    return boxes;
}

void TankPets::showPetByName(const std::string& name) {
    const Kind* kind = kindByName(name);
    // Unknown names and kinds whose slot is filled are skipped, so a name listed twice, or found
    // in two lists, makes one pet.
    if (!kind || picked_[at(kind->kind)])
        return;
    std::string record = (GameData::getInstance()->*kind->readRecord)(host_.petGameType());
    // Niko and Presto have their own makers, which fill the slot themselves; for the others it is
    // filled here.
    if (kind->kind == PetKind::Niko)
        showPetNiko();
    else if (kind->kind == PetKind::Presto)
        showPetPresto(record);
    else
        picked_[at(kind->kind)] = createPet(kind->kind, record);
    // The slot is read again because creation can fail; an empty slot must not put a null into
    // shown_, whose entries are used unchecked elsewhere.
    if (BasePet* pet = picked_[at(kind->kind)])
        shown_.push_back(pet);
}

void TankPets::showPetsFromPickedConfig() {
    for (const std::string& name : names(pickedList(host_.petGameType())))
        showPetByName(name);
    // Runs after the loop, when every pet on the list has had its chance to be made.
    releaseSandboxGuppiesHeldByPetWadsworth();
}

// Brings out the hatched pets as well as those already shown. The monster state is set after the
// loop so that the new ones get it too.
void TankPets::showAllPetsOut() {
    for (const std::string& name : names(GameData::getInstance()->getHatchedPetConfig()))
        showPetByName(name);
    setMonsterExistingForAllPet(true);
}

// Uses the names written by saveBossTankLivePetesName, so pets that were dead at that save do not
// come back when the fight resumes.
void TankPets::showBossTankPetesFromLocal() {
    for (const std::string& name :
         names(GameData::getInstance()->getBossTankPetNameConfig(host_.petGameType())))
        showPetByName(name);
    setMonsterExistingForAllPet(true);
}

void TankPets::clearAllPetes() {
    for (BasePet*& pet : picked_) {
        if (!pet)
            continue;
        // The shape pointer is dropped before the node is removed, as it would otherwise point at
        // a pet that may be gone. A shape that is not in a picked slot is left alone.
        if (pet == currentShape_)
            currentShape_ = nullptr;
        pet->setVisible(false);
        pet->removeFromParent();
        pet = nullptr;
    }
    shown_.clear();
}

void TankPets::clearAllPetFromPrestoChange() {
    // Forgets the pointers only; the nodes are not taken off the layer here.
    made_.fill(nullptr);
}

int TankPets::getHatchedPetCount() const {
    std::vector<std::string> all;
    // Counts names in the saved list, whether or not the pets are shown.
    SplitString(GameData::getInstance()->getHatchedPetConfig(), '|', all);
    return static_cast<int>(all.size());
}

bool TankPets::isPetPrestoPicked() const {
    // Asks the saved list rather than the slot, so the answer does not depend on Presto having
    // been made yet.
    for (const std::string& name : names(pickedList(host_.petGameType())))
        if (name == PET_PRESDO_NAME)
            return true;
    return false;
}

std::vector<BasePet*> TankPets::getLivePetVector() const {
    std::vector<BasePet*> live;
    for (const Kind& kind : kinds()) {
        BasePet* pet = picked_[at(kind.kind)];
        // Walter is left out even when alive, so callers that need him must add him, as the boss
        // save does. Shapes made by Presto are not in picked_ unless they were picked as well.
        if (kind.kind != PetKind::Walter && pet && !pet->getIsDead())
            live.push_back(pet);
    }
    return live;
}

std::vector<BasePet*> TankPets::getLiveAndNotLockedByWeaponPetVector() const {
    std::vector<BasePet*> free;
    for (BasePet* pet : getLivePetVector())
        if (!pet->isLockedByMissle() && !pet->isLockedByEnergyBall())
            free.push_back(pet);
    return free;
}

// ---- Saving.

std::string TankPets::recordOf(PetKind kind, const BasePet* pet) const {
    // A missing pet, or a shape already left behind, gives empty text. Saving that blanks the
    // stored record, and a later creation then starts from the defaults.
    if (!pet || pet->isLeftShape())
        return {};
    PetState state = PetCreater::save(*pet);
    records::PetRecord r;
    r.visible = state.visible;
    r.position = state.position;
    r.direction = state.direction;
    r.values = state.values;
    r.seconds = state.seconds;
    return records::writePetRecord(kind, r);
}

void TankPets::saveAllPetConfigData() {
    GameData* data = GameData::getInstance();
    // Empty slots are saved too: their blank text clears whatever an earlier pet left in the
    // store.
    for (PetKind kind : kSaveOrder) {
        const Kind& k = kindOf(kind);
        writeIfChanged(data, k.readRecord, k.writeRecord, recordOf(kind, picked_[at(kind)]),
                       host_.petGameType());
    }
}

void TankPets::saveBossTankLivePetesName() {
    std::string list;
    std::vector<BasePet*> pets = getLivePetVector();
    // The punching pet is never hunted, but a resumed fight keeps it.
    if (BasePet* walter = picked_[at(PetKind::Walter)])
        pets.push_back(walter);
    // The bar goes before every name but the first, so no empty name appears when the list is
    // split again.
    for (BasePet* pet : pets)
        list += (list.empty() ? "" : "|") + pet->getPetName();
    writeIfChanged(GameData::getInstance(), &GameData::getBossTankPetNameConfig,
                   &GameData::saveBossTankPetNameConfig, list, host_.petGameType());
}

void TankPets::saveCurrentPetOfPrestoChangeBaseConfigData() {
    // Stays empty without a live shape, which the restore takes as nothing to do. Otherwise it is
    // the name, a bar and the progress with six decimals; 0.5 ends in "|0.500000".
    std::string text;
    if (isShapeLive()) {
        char progress[32];
        std::snprintf(progress, sizeof progress, "%f", currentShape_->getPrestoChangePorgress());
        text = currentShape_->getPetName() + "|" + progress;
    }
    writeIfChanged(GameData::getInstance(), &GameData::getCurrentPetOfPrestoChangeBaseConfigData,
                   &GameData::saveCurrentPetOfPrestoChangeBaseConfigData, text, host_.petGameType());
}

void TankPets::saveThePetThatChangeFromPrestoConfigData() {
    // Every record blank but those of the filled slots (the same as blanking all, then writing those).
    GameData* data = GameData::getInstance();
    GameType type = host_.petGameType();
    for (const Kind& kind : kinds()) {
        BasePet* pet = made_[at(kind.kind)];
        std::string text;
        // Niko's shape record has its own form, pearl count and position, while the others share
        // the layout of picked pets. The cast relies on Niko's slot in made_ holding nothing but a
        // Niko.
        if (pet && kind.readShapeRecord && !pet->isLeftShape())
            text = kind.kind == PetKind::Niko
                       ? records::writePrestoNikoRecord(static_cast<Niko*>(pet)->getPearlCounter(),
                                                        pet->getPosition())
                       : recordOf(kind.kind, pet);
        // Angie's record is never written but blank, which a change has made it.
        if (kind.readShapeRecord)
            writeIfChanged(data, kind.readShapeRecord, kind.writeShapeRecord, text, type);
    }
}

void TankPets::saveAll() {
    saveAllPetConfigData();
    // The sandbox leaves the stored boss list as it is; the other three saves run in both cases.
    if (!inSandbox())
        saveBossTankLivePetesName();
    saveCurrentPetOfPrestoChangeBaseConfigData();
    saveThePetThatChangeFromPrestoConfigData();
}

void TankPets::initThePetThatChangeFromPrestoFromLocal() {
    GameData* data = GameData::getInstance();
    GameType type = host_.petGameType();
    std::string record = data->getCurrentPetOfPrestoChangeBaseConfigData(type);
    // In the sandbox a shape needs a picked Presto. Without one the stored shape is blanked as
    // well, so it does not return on a later start.
    if (inSandbox() && !isPetPrestoPicked()) {
        data->saveCurrentPetOfPrestoChangeBaseConfigData("", type);
        return;
    }
    if (record.empty())
        return;
    std::vector<std::string> fields;
    SplitString(record, '|', fields);
    std::string name = fields[0];
    // A record with a name but no progress starts the shape at 0.
    float progress = fields.size() > 1 ? std::strtof(fields[1].c_str(), nullptr) : 0;
    currentShape_ = nullptr;
    const Kind* kind = kindByName(name);
    BasePet* shape = nullptr;
    if (kind && canBeMade(name)) {
        // A kind without a shape record of its own passes empty text on to makeShape.
        std::string own = kind->readShapeRecord ? (data->*kind->readShapeRecord)(type) : std::string();
        Size visible = visibleSize();
        // The middle of the view is the starting place handed over along with the shape's own
        // record.
        shape = makeShape(name, {visible.width / 2, visible.height / 2}, own, true);
    }
    if (!shape) {
        // Nothing to turn into: Presto is itself again.
        data->saveCurrentPetOfPrestoChangeBaseConfigData("", type);
        // Presto may not have been made yet at this point. In that case the wish is kept in the
        // flag, and showPetPresto carries it out later.
        if (BasePet* presto = picked_[at(PetKind::Presto)])
            presto->setVisible(true);
        else
            showPrestoAnyway_ = true;
        return;
    }
    // The change goes on from the saved progress instead of from the beginning.
    shape->startPrestoChangeProgressAnimated(progress);
}
