#include "game/tank/parts/TankPets.h"

#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/pets/BasePet.h"
#include "game/creatures/pets/Brinkley.h"
#include "game/creatures/pets/Clyde.h"
#include "game/creatures/pets/Niko.h"
#include "game/creatures/pets/Rufus.h"
#include "game/creatures/pets/Snail.h"
#include "game/creatures/pets/SwimmingPet.h"
#include "game/foundation/Audio.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/Shake.h"
#include "game/tank/PrestoChangePickerSprite.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cstdio>

using namespace engine;
using records::PetKind;

namespace {

using Kind = TankPets::Kind;
using Spot = Kind::Place;
using Facing = Kind::Facing;

constexpr float kFloorY = 40;
// The nearest-point searches' "none".
constexpr Vec2 kNowhere{-1000, -1000};

// A free move of a pet that follows the common idiom, to a random point with these margins.
template <int X, int Y> void freeMoveTick(TankPets&, BasePet& pet) {
    if (auto* swimmer = dynamic_cast<SwimmingPet*>(&pet))
        swimmer->moveFreedom(LumoCommonTool::getRandomPosition(X, Y));
}

void snailTick(TankPets& pets, BasePet& pet) {
    pets.letPetSnailMoveToProperPosition(pet);
}

void clydeTick(TankPets& pets, BasePet& pet) {
    pets.letPetClydeMoveToProperPosition(pet);
}

using G = GameData;

// clang-format off
const std::array<Kind, TankPets::kKinds> kKindTable = {{
    {PetKind::Snail, PET_SNAIL_NAME, &G::getPetSnailConfig, &G::savePetSnailConfig,
     &G::getPetSnailFromPrestoChangeConfig, &G::savePetSnailFromPrestoChangeConfig,
     Spot::SnailFloor, 0, 0, Facing::Left, {},
     "ScheduleLetSnailMoveToCorrentPositionTimer", 1, 0.5f, snailTick},
    {PetKind::Itchy, PET_ITCHY_NAME, &G::getPetItechyConfig, &G::savePetItchyConfig,
     &G::getPetItechyFromPrestoChangeConfig, &G::savePetItchyFromPrestoChangeConfig,
     Spot::Random, 100, 130, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Prego, PET_PREGO_NAME, &G::getPetPregoConfig, &G::savePetPregoConfig,
     &G::getPetPregoFromPrestoChangeConfig, &G::savePetPregoFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0, 0}, nullptr, 0, 0, nullptr},
    {PetKind::Zorf, PET_ZORF_NAME, &G::getPetZorfConfig, &G::savePetZorfConfig,
     &G::getPetZorfFromPrestoChangeConfig, &G::savePetZorfFromPrestoChangeConfig,
     Spot::Random, 100, 120, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Niko, PET_NIKO_NAME, &G::getPetNikoConfig, &G::savePetNikoConfig,
     &G::getPetNikoFromPrestoChangeConfig, &G::savePetNikoFromPrestoChangeConfig,
     Spot::Random, 0, 0, Facing::Left, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Clyde, PET_CLYDE_NAME, &G::getPetClydeConfig, &G::savePetClydeConfig,
     &G::getPetClydeFromPrestoChangeConfig, &G::savePetClydeFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Left, {},
     "scheduleLetPetClydeMoveToCorrectPositionTimer", 0.6f, 0.1f, clydeTick},
    {PetKind::Vert, PET_VERT_NAME, &G::getPetVertConfig, &G::savePetVertConfig,
     &G::getPetVertFromPrestoChangeConfig, &G::savePetVertFromPrestoChangeConfig,
     Spot::Random, 100, 50, Facing::Left, {0},
     "LetVertMoveToProperPositonTimerScheduleKey", 0.6f, 0.15f, freeMoveTick<70, 120>},
    {PetKind::Rufus, PET_RUFUS_NAME, &G::getPetRufusConfig, &G::savePetRufusConfig,
     &G::getPetRufusFromPrestoChangeConfig, &G::savePetRufusFromPrestoChangeConfig,
     Spot::FloorX, 90, 40, Facing::Left, {}, nullptr, 0, 0, nullptr},
    {PetKind::Meryl, PET_MERYL_NAME, &G::getPetMerylConfig, &G::savePetMerylConfig,
     &G::getPetMerylFromPrestoChangeConfig, &G::savePetMerylFromPrestoChangeConfig,
     Spot::Random, 100, 80, Facing::Left, {0},
     "scheduleLetPetMerylMoveToProperPosition", 1, 0.2f, freeMoveTick<90, 150>},
    {PetKind::Wadsworth, PET_WADSWORTH_NAME, &G::getPetWadsworthConfig, &G::savePetWadsworthConfig,
     &G::getPetWadsworthFromPrestoChangeConfig, &G::savePetWadsworthFromPrestoChangeConfig,
     Spot::Random, 100, 100, Facing::Left, {},
     "scheduleLetPetWadsworthDoProperThingsTimer", 0.4f, 0.15f, nullptr},
    {PetKind::Seymour, PET_SEYMOUR_NAME, &G::getPetSeymourConfig, &G::savePetSeymourConfig,
     &G::getPetSeymourFromPrestoChangeConfig, &G::savePetSeymourFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Left, {},
     "scheduleLetPetSeymourMoveToProperPosTimer", 1.5f, 0.15f, freeMoveTick<100, 90>},
    {PetKind::Shrapnel, PET_SHRAPNEL_NAME, &G::getPetShrapnelConfig, &G::savePetShrapnelConfig,
     &G::getPetShrapnelFromPrestoChangeConfig, &G::savePetShrapnelFromPrestoChangeConfig,
     Spot::Random, 100, 100, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Gumbo, PET_GUMBO_NAME, &G::getPetGumboConfig, &G::savePetGumboConfig,
     &G::getPetGumboFromPrestoChangeConfig, &G::savePetGumboFromPrestoChangeConfig,
     Spot::Random, 90, 110, Facing::Right, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Blip, PET_BLIP_NAME, &G::getPetBlipConfig, &G::savePetBlipConfig,
     &G::getPetBlipFromPrestoChangeConfig, &G::savePetBlipFromPrestoChangeConfig,
     Spot::Random, 100, 90, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Rhubarb, PET_RHUBARB_NAME, &G::getPetRhubarbConfig, &G::savePetRhubarbConfig,
     &G::getPetRhubarbFromPrestoChangeConfig, &G::savePetRhubarbFromPrestoChangeConfig,
     Spot::FloorX, 30, 47, Facing::Left, {}, nullptr, 0, 0, nullptr},
    {PetKind::Nimbus, PET_NIMBUS_NAME, &G::getPetNimbusConfig, &G::savePetNimbusConfig,
     &G::getPetNimbusFromPrestoChangeConfig, &G::savePetNimbusFromPrestoChangeConfig,
     Spot::FloorX, 90, 42, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Amp, PET_AMP_NAME, &G::getPetAmpConfig, &G::savePetAmpConfig,
     &G::getPetAmpFromPrestoChangeConfig, &G::savePetAmpFromPrestoChangeConfig,
     Spot::Random, 100, 100, Facing::Random, {0, 0}, nullptr, 0, 0, nullptr},
    {PetKind::Gash, PET_GASH_NAME, &G::getPetGashConfig, &G::savePetGashConfig,
     &G::getPetGashFromPrestoChangeConfig, &G::savePetGashFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0, 0, 0}, nullptr, 0, 0, nullptr},
    {PetKind::Angie, PET_ANGIE_NAME, &G::getPetAnigeConfig, &G::savePetAnigeConfig,
     nullptr, &G::savePetAngieFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Presto, PET_PRESDO_NAME, &G::getPetPrestoConfig, &G::savePetPrestoConfig,
     nullptr, nullptr,
     Spot::Random, 80, 55, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Brinkley, PET_BRINKLEY_NAME, &G::getPetBrinkleyConfig, &G::savePetBrinkleyConfig,
     &G::getPetBrinkleyFromPrestoChangeConfig, &G::savePetBrinkleyFromPrestoChangeConfig,
     Spot::Random, 100, 90, Facing::Random, {0, 0, 0, 1}, nullptr, 0, 0, nullptr},
    {PetKind::Nostradamus, PET_NOSTRADAMUS_NAME, &G::getPetNostradamusConfig, &G::savePetNostradamusConfig,
     &G::getPetNostradamusFromPrestoChangeConfig, &G::savePetNostradamusFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Stanley, PET_STANLEY_NAME, &G::getPetStanleyConfig, &G::savePetStanleyConfig,
     &G::getPetStanleyFromPrestoChangeConfig, &G::savePetStanleyFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {},
     "CheckPetStanleyCanFireScheduleKey", 0.5f, 0.5f, nullptr},
    {PetKind::Walter, PET_WALTER_NAME, &G::getPetWalterConfig, &G::savePetWalterConfig,
     &G::getPetWalterFromPrestoChangeConfig, &G::savePetWalterFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0, 0}, nullptr, 0, 0, nullptr},
}};
// clang-format on

// The order the tank saves its picked pets in.
constexpr PetKind kSaveOrder[] = {
    PetKind::Snail,    PetKind::Niko,        PetKind::Vert,    PetKind::Clyde,  PetKind::Itchy,
    PetKind::Prego,    PetKind::Zorf,        PetKind::Rufus,   PetKind::Meryl,  PetKind::Wadsworth,
    PetKind::Seymour,  PetKind::Shrapnel,    PetKind::Gumbo,   PetKind::Blip,   PetKind::Nimbus,
    PetKind::Rhubarb,  PetKind::Amp,         PetKind::Gash,    PetKind::Angie,  PetKind::Presto,
    PetKind::Brinkley, PetKind::Nostradamus, PetKind::Stanley, PetKind::Walter,
};

size_t at(PetKind kind) {
    return static_cast<size_t>(kind);
}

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
    if (read && (data->*read)(type) == text)
        return;
    (data->*write)(text, type);
}

PetState stateOf(const records::PetRecord& r) {
    PetState s;
    s.position = r.position;
    s.direction = r.direction == DirectionRight ? DirectionRight : DirectionLeft;
    s.values = r.values;
    s.visible = r.visible;
    s.seconds = r.seconds;
    return s;
}

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}

// The nearest of the candidates: the first sets the best, a later one only when strictly nearer.
template <class T, class Pick> T* nearest(const std::vector<T*>& list, Vec2 from, Pick pick, float& best) {
    T* found = nullptr;
    for (T* item : list) {
        if (!pick(item))
            continue;
        float d = from.distance(item->getPosition());
        if (!found && best < 0) {
            found = item;
            best = d;
        } else if (d < best) {
            found = item;
            best = d;
        }
    }
    return found;
}

} // namespace

const std::array<Kind, TankPets::kKinds>& TankPets::kinds() {
    return kKindTable;
}

const Kind* TankPets::kindByName(const std::string& name) {
    for (const Kind& kind : kKindTable)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

TankPets::TankPets(TankPetsHost& host) : host_(host) {}

TankPets::~TankPets() {
    // Whatever outlives this object must not call it.
    if (Node* layer = timerLayer_.get())
        for (const Kind& kind : kKindTable)
            if (kind.timerKey)
                layer->unschedule(kind.timerKey);
    if (PrestoChangePickerSprite* picker = pickerHandle_.get())
        picker->setDelegate(nullptr);
    for (const Weak<BasePet>& handle : connected_) {
        BasePet* pet = handle.get();
        if (!pet)
            continue;
        if (pet->getCommonDelegate() == this)
            pet->setCommonDelegate(nullptr);
        if (auto* niko = dynamic_cast<Niko*>(pet); niko && niko->getDelegate() == this)
            niko->setDelegate(nullptr);
    }
}

void TankPets::connect(BasePet& pet) {
    PetDelegates delegates = host_.petDropDelegates();
    delegates.niko = this;
    delegates.itchy = this;
    delegates.gash = this;
    delegates.rufus = this;
    PetCreater::connect(pet, delegates);
    pet.setInVirtualTank(inSandbox());
    connected_.erase(std::remove_if(connected_.begin(), connected_.end(),
                                    [](const Weak<BasePet>& handle) { return !handle; }),
                     connected_.end());
    connected_.emplace_back(&pet);
}

std::vector<BasePet*> TankPets::allPets() const {
    std::vector<BasePet*> all;
    for (BasePet* pet : picked_)
        if (pet)
            all.push_back(pet);
    for (BasePet* pet : made_)
        if (pet)
            all.push_back(pet);
    return all;
}

template <class Fn> void TankPets::forEachInPlay(PetKind kind, Fn fn) {
    if (BasePet* pet = picked_[at(kind)])
        fn(*pet);
    if (BasePet* pet = made_[at(kind)]; pet && !pet->isLeftShape())
        fn(*pet);
}

// ---- Slots and creation.

PetState TankPets::defaultState(const Kind& kind) const {
    PetState s;
    Random& random = Random::instance();
    Size visible = visibleSize();
    switch (kind.place) {
    case Spot::Random:
        s.position = LumoCommonTool::getRandomPosition(kind.marginX, kind.marginY);
        break;
    case Spot::SnailFloor:
        s.position = {visible.width / 2 + 100, kFloorY};
        break;
    case Spot::FloorX:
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

BasePet* TankPets::createPet(PetKind kind, const std::string& record) {
    const Kind& k = kindOf(kind);
    if (!PetCreater::isRegistered(k.name))
        return nullptr;
    std::optional<records::PetRecord> parsed;
    if (!record.empty())
        parsed = records::readPetRecord(kind, record);
    PetState state = parsed ? stateOf(*parsed) : defaultState(k);
    BasePet* pet = PetCreater::create(k.name, state);
    if (!pet)
        return nullptr;
    host_.petLayer()->addChild(pet, Middle_Z_Order);
    pet->setPosition(state.position);
    connect(*pet);
    pet->setVisible(state.visible);
    if (k.timerKey && k.tick)
        scheduleTimer(k);
    if (kind == PetKind::Seymour)
        host_.petSetCollectablesSlow(true);
    return pet;
}

void TankPets::showPetNiko() {
    GameData* data = GameData::getInstance();
    auto parsed = records::readPetRecord(PetKind::Niko, data->getPetNikoConfig(host_.petGameType()));
    PetState state;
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
    Vec2 spot = kSpots[tank >= 1 && tank <= 4 ? tank : 0];
    const Size& size = niko->getContentSize();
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
    if (showPrestoAnyway_) {
        presto->setVisible(true);
        showPrestoAnyway_ = false;
    }
    if (isShapeLive()) {
        presto->setVisible(false);
        presto->myStopAllActions();
        presto->pause();
    }
}

std::vector<Rect> TankPets::getShownPetBoxes() const {
    std::vector<Rect> boxes;
    auto add = [&](const BasePet* pet) {
        if (pet && pet->getParent() && pet->isVisible())
            boxes.push_back(pet->getBoundingBox());
    };
    for (const BasePet* pet : shown_)
        add(pet);
    if (std::find(shown_.begin(), shown_.end(), currentShape_) == shown_.end())
        add(currentShape_);
    return boxes;
}

void TankPets::showPetByName(const std::string& name) {
    const Kind* kind = kindByName(name);
    if (!kind || picked_[at(kind->kind)])
        return;
    std::string record = (GameData::getInstance()->*kind->readRecord)(host_.petGameType());
    if (kind->kind == PetKind::Niko)
        showPetNiko();
    else if (kind->kind == PetKind::Presto)
        showPetPresto(record);
    else
        picked_[at(kind->kind)] = createPet(kind->kind, record);
    if (BasePet* pet = picked_[at(kind->kind)])
        shown_.push_back(pet);
}

void TankPets::showPetsFromPickedConfig() {
    for (const std::string& name : names(pickedList(host_.petGameType())))
        showPetByName(name);
}

void TankPets::showAllPetsOut() {
    for (const std::string& name : names(GameData::getInstance()->getHatchedPetConfig()))
        showPetByName(name);
    setMonsterExistingForAllPet(true);
}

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
        if (pet == currentShape_)
            currentShape_ = nullptr;
        pet->setVisible(false);
        pet->removeFromParent();
        pet = nullptr;
    }
    shown_.clear();
}

void TankPets::clearAllPetFromPrestoChange() {
    made_.fill(nullptr);
}

int TankPets::getHatchedPetCount() const {
    std::vector<std::string> all;
    SplitString(GameData::getInstance()->getHatchedPetConfig(), '|', all);
    return static_cast<int>(all.size());
}

bool TankPets::isPetPrestoPicked() const {
    for (const std::string& name : names(pickedList(host_.petGameType())))
        if (name == PET_PRESDO_NAME)
            return true;
    return false;
}

std::vector<BasePet*> TankPets::getLivePetVector() const {
    std::vector<BasePet*> live;
    for (const Kind& kind : kKindTable) {
        BasePet* pet = picked_[at(kind.kind)];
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
    for (BasePet* pet : pets)
        list += (list.empty() ? "" : "|") + pet->getPetName();
    writeIfChanged(GameData::getInstance(), &GameData::getBossTankPetNameConfig,
                   &GameData::saveBossTankPetNameConfig, list, host_.petGameType());
}

void TankPets::saveCurrentPetOfPrestoChangeBaseConfigData() {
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
    for (const Kind& kind : kKindTable) {
        BasePet* pet = made_[at(kind.kind)];
        std::string text;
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
    if (!inSandbox())
        saveBossTankLivePetesName();
    saveCurrentPetOfPrestoChangeBaseConfigData();
    saveThePetThatChangeFromPrestoConfigData();
}

void TankPets::initThePetThatChangeFromPrestoFromLocal() {
    GameData* data = GameData::getInstance();
    GameType type = host_.petGameType();
    std::string record = data->getCurrentPetOfPrestoChangeBaseConfigData(type);
    if (inSandbox() && !isPetPrestoPicked()) {
        data->saveCurrentPetOfPrestoChangeBaseConfigData("", type);
        return;
    }
    if (record.empty())
        return;
    std::vector<std::string> fields;
    SplitString(record, '|', fields);
    std::string name = fields[0];
    float progress = fields.size() > 1 ? std::strtof(fields[1].c_str(), nullptr) : 0;
    currentShape_ = nullptr;
    const Kind* kind = kindByName(name);
    BasePet* shape = nullptr;
    if (kind && canBeMade(name)) {
        std::string own = kind->readShapeRecord ? (data->*kind->readShapeRecord)(type) : std::string();
        Size visible = visibleSize();
        shape = makeShape(name, {visible.width / 2, visible.height / 2}, own, true);
    }
    if (!shape) {
        // Nothing to turn into: Presto is itself again.
        data->saveCurrentPetOfPrestoChangeBaseConfigData("", type);
        if (BasePet* presto = picked_[at(PetKind::Presto)])
            presto->setVisible(true);
        else
            showPrestoAnyway_ = true;
        return;
    }
    shape->startPrestoChangeProgressAnimated(progress);
}

// ---- Timers and per-frame steps.

void TankPets::scheduleTimer(const Kind& kind) {
    Node* layer = host_.petLayer();
    timerLayer_ = layer;
    if (layer->isScheduled(kind.timerKey))
        return;
    PetKind which = kind.kind;
    layer->schedule(
        [this, which](float) {
            void (*tick)(TankPets&, BasePet&) = kindOf(which).tick;
            forEachInPlay(which, [&](BasePet& pet) { tick(*this, pet); });
        },
        kind.timerInterval, kRepeatForever, kind.timerDelay, kind.timerKey);
}

void TankPets::startAllPetTimers() {
    for (const Kind& kind : kKindTable)
        if (kind.timerKey && kind.tick && (picked_[at(kind.kind)] || made_[at(kind.kind)]))
            scheduleTimer(kind);
}

void TankPets::stopAllPetTimers() {
    for (const Kind& kind : kKindTable)
        if (kind.timerKey)
            host_.petLayer()->unschedule(kind.timerKey);
}

void TankPets::letPetSnailMoveToProperPosition(BasePet& pet) {
    auto* snail = dynamic_cast<Snail*>(&pet);
    if (!snail)
        return;
    Vec2 from = snail->getPosition();
    float best = -1;
    Node* target = nearest(
        host_.petCoins(), from, [](Coin* c) { return !c->getIsCollected() && !c->getIsCanRemove(); }, best);
    if (inSandbox()) {
        if (Shell* shell = nearest(
                host_.petShells(), from,
                [](Shell* s) { return !s->getDidCollected() && !s->getIsCanRemove(); }, best))
            target = shell;
    }
    if (!target) {
        float width = visibleSize().width;
        float w = snail->getContentSize().width;
        float x =
            static_cast<float>(Random::instance().uniform(static_cast<uint32_t>(std::max(width, 1.0f))));
        x = std::clamp(x, w, std::max(w, width - w));
        snail->moveTo({x, kFloorY}, true);
        return;
    }
    snail->moveTo({target->getPositionX(), kFloorY}, false);
}

void TankPets::letPetClydeMoveToProperPosition(BasePet& pet) {
    auto* clyde = dynamic_cast<Clyde*>(&pet);
    if (!clyde)
        return;
    Vec2 from = clyde->getPosition();
    float best = -1;
    Node* target = nullptr;
    if (inSandbox())
        target = nearest(
            host_.petShells(), from, [](Shell* s) { return !s->getIsCanRemove() && !s->getDidCollected(); },
            best);
    else
        target = nearest(
            host_.petCoins(), from, [](Coin* c) { return !c->getIsCollected() && !c->getIsCanRemove(); },
            best);
    if (!target) {
        clyde->moveFreedom(LumoCommonTool::getRandomPosition(100, 90));
        return;
    }
    clyde->moveToCoin(target->getPosition());
}

void TankPets::letPetBrinkleyMove(BasePet& pet) {
    auto* brinkley = dynamic_cast<Brinkley*>(&pet);
    if (!brinkley)
        return;
    BaseFoodSprite* food =
        brinkley->getIsHungry() ? host_.petNearestNormalFood(brinkley->getPosition()) : nullptr;
    if (food && brinkley->stopCurrentMoveFreedomAction()) {
        brinkley->setIsSteered(true);
        Vec2 d = food->getPosition() - brinkley->getPosition();
        float distance = brinkley->getPosition().distance(food->getPosition());
        if (distance > 0) {
            Random& random = Random::instance();
            float kx = 1.70f + static_cast<float>(random.next() % 20) / 100;
            float ky = 1.50f + static_cast<float>(random.next() % 20) / 100;
            brinkley->moveTo(brinkley->getPosition() + Vec2{d.x / distance * kx, d.y / distance * ky});
        }
        brinkley->checkEatableRangeAndEatTheFoodIfCan(food);
        return;
    }
    brinkley->setIsSteered(false);
    brinkley->moveTo(LumoCommonTool::getRandomPosition(80, 55));
}

void TankPets::letPetsMoveBeforeBombs(float dt) {
    forEachInPlay(PetKind::Gash, [this, dt](BasePet& pet) { letPetGashMove(pet, dt); });
    forEachInPlay(PetKind::Rufus, [this, dt](BasePet& pet) { checkSituationForPetRufus(pet, dt); });
    forEachInPlay(PetKind::Brinkley, [this](BasePet& pet) { letPetBrinkleyMove(pet); });
}

void TankPets::checkSnailCollect(BasePet& pet) {
    auto* snail = dynamic_cast<Snail*>(&pet);
    if (!snail)
        return;
    Rect box = snail->getBoundingBox();
    for (Coin* coin : host_.petCoins()) {
        if (coin->getIsCollected() || coin->getIsCanRemove() || !box.containsPoint(coin->getPosition()))
            continue;
        coin->coinDidCollect(true);
        snail->setIsFreeToMove(true);
    }
    if (!inSandbox())
        return;
    for (Shell* shell : host_.petShells()) {
        if (shell->getDidCollected() || shell->getIsCanRemove() || !box.containsPoint(shell->getPosition()))
            continue;
        shell->setDidCollected(true);
        shell->startMoveToTopMenuShellLocationAnimatedAfterCollected(true);
        snail->setIsFreeToMove(true);
    }
}

void TankPets::checkClydeCollect(BasePet& pet) {
    auto* clyde = dynamic_cast<Clyde*>(&pet);
    if (!clyde)
        return;
    Rect box = clyde->getBoundingBox();
    if (inSandbox()) {
        for (Shell* shell : host_.petShells()) {
            if (shell->getDidCollected() || shell->getIsCanRemove() ||
                !box.containsPoint(shell->getPosition()))
                continue;
            shell->setDidCollected(true);
            shell->startMoveToTopMenuShellLocationAnimatedAfterCollected(true);
            clyde->setIsFreeToMove(true);
        }
        return;
    }
    for (Coin* coin : host_.petCoins()) {
        if (coin->getIsCollected() || !box.containsPoint(coin->getPosition()))
            continue;
        coin->coinDidCollect(true);
        clyde->setIsFreeToMove(true);
    }
}

void TankPets::letPetsCollectCoins(float dt) {
    forEachInPlay(PetKind::Snail, [this](BasePet& pet) { checkSnailCollect(pet); });
    // The Presto-made Clyde first.
    if (BasePet* clyde = made_[at(PetKind::Clyde)]; clyde && !clyde->isLeftShape())
        checkClydeCollect(*clyde);
    if (BasePet* clyde = picked_[at(PetKind::Clyde)])
        checkClydeCollect(*clyde);
    forEachInPlay(PetKind::Itchy, [this, dt](BasePet& pet) { letPetItchyMove(pet, dt); });
}

void TankPets::setMonsterExistingForAllPet(bool exist) {
    for (BasePet* pet : allPets())
        pet->setMonsterExist(exist);
}

bool TankPets::isPetNostradamusPresent() const {
    BasePet* made = made_[at(PetKind::Nostradamus)];
    return picked_[at(PetKind::Nostradamus)] || (made && !made->isLeftShape());
}

bool TankPets::isSlowingPetInTank() const {
    BasePet* made = made_[at(PetKind::Seymour)];
    return picked_[at(PetKind::Seymour)] || (made && !made->isLeftShape());
}

bool TankPets::isPetBlipPresent() const {
    BasePet* made = made_[at(PetKind::Blip)];
    return picked_[at(PetKind::Blip)] || (made && !made->isLeftShape());
}

void TankPets::setPetGumboState(int /*state*/) {}

void TankPets::adjustPetsThatHaveAttackingProperyLocalZOrder(int z) {
    for (PetKind kind : {PetKind::Itchy, PetKind::Rufus, PetKind::Gash})
        forEachInPlay(kind, [z](BasePet& pet) { pet.setLocalZOrder(z); });
}

void TankPets::putPetWadsworthAtMiddleZOrder() {
    if (BasePet* pet = picked_[at(PetKind::Wadsworth)])
        pet->setLocalZOrder(Middle_Z_Order);
    if (BasePet* pet = made_[at(PetKind::Wadsworth)]; pet && pet != currentShape_)
        pet->setLocalZOrder(Middle_Z_Order);
}

void TankPets::pauseAllPets() {
    for (BasePet* pet : picked_)
        if (pet && pet != picked_[at(PetKind::Clyde)])
            pet->pause();
    if (currentShape_)
        currentShape_->pause();
}

void TankPets::resumeAllPets() {
    for (BasePet* pet : picked_)
        if (pet && pet != picked_[at(PetKind::Clyde)])
            pet->resume();
    if (currentShape_)
        currentShape_->resume();
}

void TankPets::sweep() {
    for (BasePet* shape : leftShapes_) {
        for (BasePet*& slot : made_)
            if (slot == shape)
                slot = nullptr;
        if (currentShape_ == shape)
            currentShape_ = nullptr;
        shape->removeFromParent();
    }
    leftShapes_.clear();
}

// ---- Callbacks and services.

void TankPets::pearlOfPetNikoDidCollect(Niko* niko) {
    if (!niko)
        return;
    Audio::getInstace()->playPearlCollectedSound(1.0f);
    Sprite* pearl = Sprite::createWithSpriteFrameName("pearl.png");
    Node* layer = host_.petLayer();
    layer->addChild(pearl, 10);
    pearl->setPosition(niko->getPosition() + Vec2{0, 20});
    Size visible = visibleSize();
    Vec2 counter{visible.width - 35, visible.height - TOP_MENU_HEIGHT + 25};
    bool sandbox = inSandbox();
    TankPetsHost* host = &host_;
    auto* pay = CallFunc::create([host, sandbox] {
        if (sandbox) {
            GameData* data = GameData::getInstance();
            data->saveTotalShelles(data->getTotalShelles() + kPearlShells);
            host->petSandboxShellsChanged();
        } else {
            host->petAddMoneyAnimated(kPearlMoney);
        }
    });
    pearl->runAction(Sequence::create(EaseSineOut::create(MoveTo::create(0.35f, counter)), pay,
                                      FadeOut::create(0.2f), RemoveSelf::create()));
}

void TankPets::startPetNostradamusSneezeAnimation() {
    Audio* audio = Audio::getInstace();
    if (BasePet* nose = picked_[at(PetKind::Nostradamus)]) {
        audio->playSneezeSound();
        nose->runAction(Shake::create(0.45f, 18));
        host_.petShowBubblesAt(nose->getPosition(), 4 + static_cast<int>(Random::instance().next() % 3));
    }
    if (BasePet* nose = made_[at(PetKind::Nostradamus)]; nose && !nose->isLeftShape()) {
        audio->playSneezeSound();
        nose->runAction(Shake::create(0.45f, 18));
        host_.petShowBubblesAt(nose->getPosition(), 4);
    }
    Node* layer = host_.petLayer();
    layer->runAction(Shake::create(0.5f, 6));
    layer->runAction(Sequence::create(DelayTime::create(0.75f),
                                      CallFunc::create([] { Audio::getInstace()->playBubbleSound(); })));
    host_.petShowTip(LumoLocalizedStringGetter::getStringByKey("attackPostponedBySneeze"));
    host_.petHideMonsterCrosshairs();
}

Vec2 TankPets::getNearestPetPositionForMonster(Vec2 from) const {
    Vec2 best = kNowhere;
    float bestDistance = -1;
    for (BasePet* pet : getLivePetVector()) {
        float d = from.distance(pet->getPosition());
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = pet->getPosition();
        }
    }
    return best;
}

void TankPets::petsKilledByMonsterAtRegion(Rect region) {
    for (BasePet* pet : getLivePetVector()) {
        if (!region.containsPoint(pet->getPosition()))
            continue;
        pet->killedByMonster();
        host_.petShowBlood(pet->getPosition());
        host_.petShowBlood(pet->getPosition());
    }
}

void TankPets::killPetByMonster(BaseSprite* target) {
    for (BasePet* pet : getLivePetVector())
        if (pet == target)
            pet->killedByMonster();
}

bool TankPets::isWeaponTargetPetDead(BaseSprite* target) const {
    for (BasePet* pet : getLivePetVector())
        if (pet == target)
            return false;
    return true;
}

// ---- Shapeshift.

bool TankPets::isShapeLive() const {
    BasePet* presto = picked_[at(PetKind::Presto)];
    return currentShape_ && currentShape_ != presto && !currentShape_->isLeftShape();
}

bool TankPets::canBeMade(const std::string& name) const {
    return name != PET_PRESDO_NAME && kindByName(name) && PetCreater::isRegistered(name);
}

void TankPets::petDidLongTouch(BasePet* pet) {
    if (!pet || host_.petTankIsFinalBoss())
        return;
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
    text->runAction(
        Sequence::create(Spawn::create(MoveTo::create(3.5f, {p.x, p.y + 180}),
                                       Sequence::create(DelayTime::create(2.8f), FadeOut::create(0.7f))),
                         RemoveSelf::create()));
}

void TankPets::showThePetPrestoChangePicker() {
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

BasePet* TankPets::makeShape(const std::string& name, Vec2 at_, const std::string& record, bool restoring) {
    const Kind* kind = kindByName(name);
    if (!kind || !canBeMade(name))
        return nullptr;
    BasePet* shape = nullptr;
    if (kind->kind == PetKind::Niko) {
        shape = createPetNikoFromPrestoChange(at_);
    } else {
        shape = createPet(kind->kind, record);
        if (shape && !restoring)
            shape->setPosition(at_);
        if (auto* rufus = dynamic_cast<Rufus*>(shape); rufus && !restoring)
            rufus->fallToBottomWhileFromPrestoChange();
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
    if (shape->getPetName() == PET_SEYMOUR_NAME && !picked_[at(PetKind::Seymour)])
        host_.petSetCollectablesSlow(false);
    shape->setIsPrestoFormActive(false);
    shape->setCommonDelegate(nullptr);
    shape->setVisible(false);
    shape->myStopAllActions();
    shape->pause();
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
        p = currentShape_->getPosition();
        leaveShape(currentShape_);
        if (toPresto) {
            presto->setPosition(p);
            presto->setVisible(true);
            presto->showPetPresdoShapeShiftingCouldAnimted();
            data->savePetPrestoConfig(recordOf(PetKind::Presto, presto), type);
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
    shape->startPrestoChangeProgressAnimated(inSandbox() ? 100 : 0);
    shape->showPetPresdoShapeShiftingCouldAnimted();
    saveCurrentPetOfPrestoChangeBaseConfigData();
    saveThePetThatChangeFromPrestoConfigData();
    Audio::getInstace()->playGrowupSound();
}
