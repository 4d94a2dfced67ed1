// The sandbox tank's records: its save in full order, and the restore steps of its construction. The
// four fish texts are read record by record: a fish kept out of the tank and a record that does not read
// build nothing and are written back unchanged, before the fish of the tank, by every save.

#include "game/tank/parts/TankRecorder.h"

#include "engine/platform/SettingsStore.h"
#include "game/creatures/fish/BallFish.h"
#include "game/creatures/fish/BreederFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/fish/SylvesterFish.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/items/Shell.h"
#include "game/foundation/GameData.h"
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/MonsterWatch.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/parts/TankFood.h"
#include "game/tank/parts/TankMoney.h"
#include "game/tank/parts/TankPorts.h"
#include "game/tank/parts/TankProgress.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"

#include <algorithm>

using namespace engine;

namespace {

// A cruncher lives on the bottom line.
constexpr float kCruncherBottomY = 50;
// Where a fish whose saved position does not read comes back.
constexpr float kRandomMarginX = 80, kRandomMarginY = 55;

// The helpers from here to toProperties turn saved numbers into enum values, so that a number
// outside the known ones is replaced or dropped before a fish sees it. Here every value but
// DirectionRight, including a nonsense one, means left.
Direction toDirection(int value) {
    return value == DirectionRight ? DirectionRight : DirectionLeft;
}
// Hungry and dead are the two states that survive a restore as themselves; any other number brings
// the fish back as normal.
FishStatus toFishStatus(int value) {
    return value == FishStatusHungry || value == FishStatusDead ? FishStatus(value) : FishStatusNormal;
}
// Clamped, not defaulted: a number below the range becomes small and one above it becomes king, so
// an oversized value still gives a grown guppy.
GubiFishType toGubiFishType(int value) {
    return GubiFishType(std::clamp(value, int(GubiFishTypeSmall), int(GubiFishTypeKing)));
}
// Unlike the clamped helpers, a number past either end falls back to the small food, so a value
// above FoodTypePizza does not become pizza.
FoodType toFoodType(int value) {
    return value >= FoodTypeSmall && value <= FoodTypePizza ? FoodType(value) : FoodTypeSmall;
}
FishCategory toCategory(int value) {
    return FishCategory(
        std::clamp(value, int(FishCategoryNotFromStore), int(FishCategoryColoredWithProperties)));
}
FishMoodType toMood(int value) {
    return FishMoodType(std::clamp(value, int(FishMoodHorriblyDepressed), int(FishMoodFishTastic)));
}
// An unknown number becomes VTPreNameNone, which also keeps restoreSandboxGuppy from picking one
// of the special colourings.
VTPreNameFishType toPreName(int value) {
    return value >= VTPreNameNone && value <= VTPreNameSanta ? VTPreNameFishType(value) : VTPreNameNone;
}
// Values outside the range are skipped, not replaced, so the result can be shorter than the input.
// Order and duplicates are kept: with one bad value among three, the other two come back in their
// saved order.
std::vector<FishSpecialProperty> toProperties(const std::vector<int>& values) {
    std::vector<FishSpecialProperty> out;
    for (int v : values)
        if (v >= FishSpecialPropertyExoticDiet && v <= FishSpecialPropertyPreNamed)
            out.push_back(FishSpecialProperty(v));
    return out;
}
// The range constructor converts each enum value to int implicitly, which works for an unscoped
// enum; turning the type into an enum class would break this and fromNeeds.
std::vector<int> fromProperties(const std::vector<FishSpecialProperty>& values) {
    return std::vector<int>(values.begin(), values.end());
}
std::vector<int> fromNeeds(const std::vector<VTFishNeedFoodType>& values) {
    return std::vector<int>(values.begin(), values.end());
}

// The traits every kind keeps, read from the record into the fish.
void giveCommon(BaseFish& fish, const records::VTFishCommon& c) {
    // Called by the four restore methods after the fish is created and before it joins the school.
    // Category, mood, last meal date, feedings and music counter are not set here, because each
    // caller passes them in the setup struct at creation.
    fish.setFishName(c.name);
    fish.setHometown(c.hometown);
    fish.setPurchaseDate(c.purchaseDate);
    fish.initFishSpecialProperty(toProperties(c.specialProperties));
    // A fish not from the store eats what its kind eats, set when it was made.
    if (fish.isStoreFish())
        for (int need : c.needFoodTypes)
            if (need >= VTFishNeedFoodTypeFlakes && need <= VTFishNeedFoodTypeStars)
                fish.addFishNeedFoodType(VTFishNeedFoodType(need));
    fish.setPricePaid(c.price);
    fish.setIsShownInVirtualTank(true);
}

// ... and from the fish into its record.
records::VTFishCommon commonOf(BaseFish& fish) {
    records::VTFishCommon c;
    // The callers walk the school's own lists, so a fish that reaches this point is in the tank
    // and is recorded as shown.
    c.isShown = true;
    c.fishCategory = int(fish.getFishCategory());
    c.name = fish.getFishName();
    c.hometown = fish.getHometown();
    c.purchaseDate = fish.getPurchaseDate();
    // The record's mood check date holds the date of the last feeding; the restore methods hand it
    // back as lastFedDate. The mood two lines below is likewise the one at the last meal, not one
    // worked out at save time.
    c.lastMoodCheckDate = fish.getLastFedDate();
    c.feedingsOnLastFedDay = fish.getFeedingsToday();
    c.moodType = int(fish.getFishMoodAtLastMeal());
    c.specialProperties = fromProperties(fish.getFishSpecialPropertyVec());
    c.needFoodTypes = fromNeeds(fish.getNeedFoodTypeVec());
    c.musicSeconds = fish.getMusicCounter();
    c.price = fish.getPricePaid();
    return c;
}

} // namespace

// ---- Restore

void TankRecorder::restoreSandboxFoodAndBaseRecord() {
    // The food does not depend on the base record, so it is restored first: when that record
    // cannot be read, the early return below leaves the progress values as they were but the food
    // is already in place.
    restoreFood();
    GameData* data = GameData::getInstance();
    const auto record = records::VTBaseGameRecord::read(data->getVirtualTankGameBaseConfigData());
    if (!record)
        return;
    TankProgress& p = parts_.progress;
    p.isMonsterComing = record->isMonsterComing;
    p.secondsWithoutMonster = record->secondsWithoutMonster;
    // An alien attractor that is owned but switched off cancels the saved monster. This has to run
    // before the warning check, or the warning would show for a monster that is no longer coming.
    // The saved secondsWithoutMonster is kept either way.
    if (data->isAlienAttractorDidBought() && !data->getVTEnableAlienAttractorConfig())
        p.isMonsterComing = false;
    if (p.isMonsterComing)
        parts_.hooks.showMonsterWillComingWarnning();
}

// Gives the saved position when there is one, else a random one drawn with the margins above. Two
// calls for the same unreadable position may therefore differ, so a caller should ask once per
// fish.
Vec2 TankRecorder::sandboxPlace(const std::optional<Vec2>& saved) const {
    return saved ? *saved : facts_.randomPosition(kRandomMarginX, kRandomMarginY);
}

void TankRecorder::restoreSandboxFishAndShells() {
    GameData* data = GameData::getInstance();
    // goesIntoTank() guards the dereference of the record, here and in the three fish loops below.
    // Fish are added in text order, which is what keeps list positions usable as saved targets for
    // missiles and energy balls.
    for (const auto& saved :
         records::readVTFishText<records::VTGuppyRecord>(data->getVirtualTankGubiFishesConfig()))
        if (saved.goesIntoTank())
            restoreSandboxGuppy(*saved.record);
    // A collected shell is restored too, with its flag, because the save keeps it as long as it is
    // not marked for removal.
    for (const records::ShellRecord& r :
         records::readRecordList<records::ShellRecord>(data->getShellsConfigData()))
        parts_.money.createShell(ShellType(r.shellType), r.position, r.isCollected, false, false);
    for (const auto& saved :
         records::readVTFishText<records::VTSpecialFishRecord>(data->getVirtualTankSpecialFishesConfigData()))
        if (saved.goesIntoTank())
            restoreSandboxSpecialFish(*saved.record);
    for (const auto& saved : records::readVTFishText<records::VTGuppyCruncherRecord>(
             data->getVirtualTankGuppyCruncherFishesConfigData()))
        if (saved.goesIntoTank())
            restoreSandboxGuppyCruncher(*saved.record);
    for (const auto& saved : records::readVTFishText<records::VTStarCatcherRecord>(
             data->getVirtualTankStarCatcherFishesConfigData()))
        if (saved.goesIntoTank())
            restoreSandboxStarCatcher(*saved.record);
}

// One record type serves four kinds of fish that share the guppy list. The setup is filled the
// same way for all, then fishGeneralType picks the class to create, and the traits that the setup
// does not carry are set on the finished fish.
void TankRecorder::restoreSandboxGuppy(const records::VTGuppyRecord& r) {
    const records::VTFishCommon& c = r.common;
    const int kind = r.fishGeneralType;
    GubiFishSetup s;
    s.position = sandboxPlace(r.position);
    s.direction = toDirection(r.direction);
    s.type = toGubiFishType(r.fishType);
    s.status = toFishStatus(r.fishStatus);
    // Only the plain guppy kind can come back held; for the other three kinds the saved flag is
    // ignored.
    s.held = kind == FishGeneralTypeGubi && r.isSuckByPetWadsworth;
    s.seconds = r.hasPassedSecondForDropCoin;
    s.stateTimer = r.remainSecondForMonitorFishState;
    s.needFood = r.isNeedFood;
    s.foodType = toFoodType(r.currentFoodType);
    s.category = toCategory(c.fishCategory);
    s.mood = toMood(c.moodType);
    s.lastFedDate = c.lastMoodCheckDate;
    s.feedingsToday = c.feedingsOnLastFedDay;
    s.musicCounter = c.musicSeconds;
    // Colour and birth in the tank count for guppies and breeders alone. A Sylvester or ball fish
    // gets the first colour and is marked as not born here, whatever its record says.
    const bool colouredKind = kind == FishGeneralTypeGubi || kind == FishGeneralTypeBreeder;
    s.coloredType = colouredKind ? r.coloredFishType : GubiColoredFishTypeFirst;
    s.preName = toPreName(r.preNameType);
    s.sandboxShown = true;
    GubiFish* fish = nullptr;
    switch (kind) {
    case FishGeneralTypeGubi:
        fish = GubiFish::createWithSetup(s);
        break;
    case FishGeneralTypeBreeder:
        // Breeders stop at large: a saved type above it is lowered to large, while a small one
        // stays small. This must happen before the create call, which reads the setup.
        s.type = std::min(s.type, GubiFishTypeLarge);
        fish = BreederFish::createFromLocalConfig(s);
        break;
    case FishGeneralTypeMiniSylvester:
        fish = SylvesterFish::createFromLocalConfig(s);
        break;
    case FishGeneralTypeBallFish:
        fish = BallFish::createFromLocalConfig(s);
        break;
    default:
        // A kind outside the four builds nothing, and no object has been created yet that would
        // need releasing.
        return;
    }
    if (!fish)
        return;
    giveCommon(*fish, c);
    fish->setGrowthFeedings(r.hasEatedFoodCount);
    fish->setLastGrowthDate(r.keptText);
    fish->setPreNameFishType(s.preName);
    // Rocky and Santa have their own colour values, which are applied on top of the pre-name. The
    // checked s.preName is compared here, not the raw number from the record.
    if (s.preName == VTPreNameRocky)
        fish->setPreNameFishDHDLDSValue(GubiFish::getRockyColoredFishConfig());
    else if (s.preName == VTPreNameSanta)
        fish->setPreNameFishDHDLDSValue(GubiFish::getSantaColoredFishConfig());
    fish->setBirthCount(r.babiesBorn);
    fish->setIsBornInTank(colouredKind && r.isBornInTank);
    // Blip's presence is copied into the fish at this moment; nothing in this method updates it if
    // the answer changes later.
    fish->setIsPetBlipExist(parts_.pets.isBlipInTank());
    parts_.school.addGuppy(fish);
    // Done last, when the fish has its status and food needs and is already in the school.
    fish->checkIfNeedShowHungryMarkNow();
}

// Works like the guppy restore, but the choice of class is left to SpecialFishCreater, which
// receives the saved kind unchecked by this method. A null result means that nothing is added.
void TankRecorder::restoreSandboxSpecialFish(const records::VTSpecialFishRecord& r) {
    const records::VTFishCommon& c = r.common;
    SpecialFishSetup s;
    s.position = sandboxPlace(r.position);
    s.direction = toDirection(r.direction);
    s.stateTimer = r.remainSecondForMonitorFishState;
    s.seconds = r.hasPassedSecondForDropMoney;
    s.status = toFishStatus(r.fishStatus);
    s.needFood = r.isNeedFood;
    s.category = toCategory(c.fishCategory);
    s.mood = toMood(c.moodType);
    // The name goes into the setup and is set again by giveCommon; both come from the same record
    // field, so they must stay in step.
    s.name = c.name;
    s.lastFedDate = c.lastMoodCheckDate;
    s.feedingsToday = c.feedingsOnLastFedDay;
    s.musicCounter = c.musicSeconds;
    s.coloredType = r.coloredFishType;
    s.preName = toPreName(r.preNameType);
    s.sandbox = true;
    BaseSpecialFish* fish = SpecialFishCreater::createFromLocalConfig(r.fishGeneralType, s);
    if (!fish)
        return;
    giveCommon(*fish, c);
    fish->setIsPetBlipExist(parts_.pets.isBlipInTank());
    parts_.school.addSpecialFish(fish);
}

// The record's field names differ from the setup's: secondsForNextDrop feeds the beetle counter
// and hungrySeconds the hunger counter. saveSandboxGuppyCrunchers uses the same pairs in reverse,
// so a change to one side needs the other.
void TankRecorder::restoreSandboxGuppyCruncher(const records::VTGuppyCruncherRecord& r) {
    const records::VTFishCommon& c = r.common;
    GuppyCruncherSetup s;
    s.status = toFishStatus(r.fishStatus);
    s.beetleCounter = r.secondsForNextDrop;
    s.hungerCounter = r.hungrySeconds;
    s.atBottom = true;
    s.needFood = r.isNeedFood;
    s.category = toCategory(c.fishCategory);
    s.mood = toMood(c.moodType);
    s.lastFedDate = c.lastMoodCheckDate;
    s.feedingsToday = c.feedingsOnLastFedDay;
    s.musicCounter = c.musicSeconds;
    GuppyCruncherFish* fish = GuppyCruncherFish::create(s);
    if (!fish)
        return;
    giveCommon(*fish, c);
    // Only x is taken from the saved place. A record at (300, 210) comes back at (300, 50), and
    // one without a readable position gets a random x on the same line.
    fish->setPosition(sandboxPlace(r.position).x, kCruncherBottomY);
    fish->setIsPetBlipExist(parts_.pets.isBlipInTank());
    parts_.school.addGuppyCruncher(fish);
}

// Here hungrySeconds is the star clock and secondsForNextShell the shell counter;
// saveSandboxStarCatchers writes them from the same two values.
void TankRecorder::restoreSandboxStarCatcher(const records::VTStarCatcherRecord& r) {
    const records::VTFishCommon& c = r.common;
    StarCatcherSetup s;
    s.starClock = r.hungrySeconds;
    s.status = toFishStatus(r.fishStatus);
    s.category = toCategory(c.fishCategory);
    s.mood = toMood(c.moodType);
    s.lastFedDate = c.lastMoodCheckDate;
    s.feedingsToday = c.feedingsOnLastFedDay;
    s.musicCounter = c.musicSeconds;
    s.needFood = r.isNeedFood;
    s.shellCounter = r.secondsForNextShell;
    StarCatcherFish* fish = StarCatcherFish::create(s);
    if (!fish)
        return;
    giveCommon(*fish, c);
    fish->setPosition(sandboxPlace(r.position));
    fish->setIsPetBlipExist(parts_.pets.isBlipInTank());
    parts_.school.addStarCatcher(fish);
    // Has to follow setPosition, which would otherwise put the saved height back.
    fish->moveToTankBottom();
}

void TankRecorder::restoreSandboxExoticFoodAndCoins() {
    for (const records::ExoticFoodRecord& r : records::readRecordList<records::ExoticFoodRecord>(
             GameData::getInstance()->getExoticFoodConfigData()))
        parts_.food.addExoticFood(FoodType(r.foodType), r.position);
    restoreCoins();
}

// ---- Save

void TankRecorder::saveSandboxTank() {
    // The named local lives until the function returns and so spans all the save steps below; as
    // an unnamed temporary it would end on this line.
    const auto saving = GameData::change();
    // Outside the sandbox no record is touched, so a call from a play tank cannot overwrite the
    // sandbox texts.
    if (!facts_.isSandbox())
        return;
    GameData* data = GameData::getInstance();
    // Holds the two values restoreSandboxFoodAndBaseRecord reads. A monster cancelled there by the
    // switched-off attractor is therefore saved as not coming, unless the progress has changed
    // since.
    data->saveVirtualTankGameBaseConfigData(
        records::VTBaseGameRecord{parts_.progress.isMonsterComing, parts_.progress.secondsWithoutMonster}
            .write());
    saveSandboxSpecialFishes();
    saveSandboxGuppies();
    std::vector<records::ShellRecord> shells;
    // Shells waiting to be removed are left out, so they do not return on the next restore. The
    // exotic food below follows the same rule and also skips null entries.
    for (Shell* shell : parts_.money.shells())
        if (!shell->getIsCanRemove())
            shells.push_back({int(shell->getShellType()), shell->getPosition(), shell->getDidCollected()});
    data->saveShellsConfigData(records::writeRecordList(shells));
    saveFood();
    std::vector<records::ExoticFoodRecord> exotic;
    for (ExoticFood* food : parts_.food.exoticFoods())
        if (food && !food->isCanRemove)
            exotic.push_back({food->getPosition(), int(food->getFoodType())});
    data->saveExoticFoodConfigData(records::writeRecordList(exotic));
    saveCoins();
    saveSandboxGuppyCrunchers();
    saveSandboxStarCatchers();
    saveMonsters();
    parts_.pets.savePets();
    // Targets are saved as positions in the fish lists, so those lists must not be reordered or
    // changed between the fish saves above and these two steps.
    saveMissiles();
    saveEnergyBalls();
    // Comes after the last step so that it covers the texts set by all the steps above.
    SettingsStore::instance().flush();
}

// Writes the whole guppy list, with its breeders, Sylvesters and ball fish, in list order. No fish
// is filtered out: a dead one is saved with its status, which toFishStatus keeps on restore.
void TankRecorder::saveSandboxGuppies() {
    std::vector<records::VTGuppyRecord> tank;
    for (GubiFish* fish : parts_.school.guppies()) {
        records::VTGuppyRecord r;
        r.common = commonOf(*fish);
        r.coloredFishType = fish->getColoredGubiFishType();
        r.hasEatedFoodCount = fish->getGrowthFeedings();
        // The position is read from the sprite here, while the special fish and star catchers are
        // asked for it directly.
        r.position = fish->getFishSprite()->getPosition();
        r.direction = int(fish->getDirection());
        r.fishType = int(fish->getFishType());
        r.fishStatus = fish->getFishState();
        r.isSuckByPetWadsworth = fish->getIsSuckByPetWadsworth();
        r.hasPassedSecondForDropCoin = fish->getHasPassedSecondForDropCoin();
        r.remainSecondForMonitorFishState = fish->getRemainSecondForMonitorFishState();
        r.isNeedFood = fish->getIsNeedFood();
        r.currentFoodType = int(fish->getCurrentFoodType());
        // keptText carries the last growth date; the restore passes it to setLastGrowthDate.
        r.keptText = fish->getLastGrowthDate();
        r.preNameType = int(fish->getPreNameFishType());
        r.babiesBorn = fish->getBirthCount();
        r.fishGeneralType = int(fish->getFishGeneralType());
        r.isBornInTank = fish->getIsBornInTank();
        tank.push_back(r);
    }
    GameData* data = GameData::getInstance();
    // The stored text is read again before it is replaced, because the fish kept out of the tank
    // exist nowhere in the school lists. If the text holds A, kept out, and B, in the tank, and
    // the tank now has B and C, the new text is A, B, C. Passing an empty list instead of the old
    // text would lose A. The other three fish saves work the same way.
    data->saveVirtualTankGubiFishesData(records::writeVTFishText(
        records::readVTFishText<records::VTGuppyRecord>(data->getVirtualTankGubiFishesConfig()), tank));
}

void TankRecorder::saveSandboxSpecialFishes() {
    std::vector<records::VTSpecialFishRecord> tank;
    for (BaseSpecialFish* fish : parts_.school.specialFishes()) {
        records::VTSpecialFishRecord r;
        r.common = commonOf(*fish);
        r.fishGeneralType = int(fish->getFishGeneralType());
        r.position = fish->getPosition();
        r.direction = int(fish->getDirection());
        // The cast to int drops any fraction, so a timer at 3.7 would come back as 3.
        r.remainSecondForMonitorFishState = int(fish->getRemainSecondForMonitorFishState());
        r.hasPassedSecondForDropMoney = fish->getHasPassedSecondForDropMoney();
        r.fishStatus = int(fish->getFishStatus());
        r.isNeedFood = fish->getIsNeedFood();
        r.coloredFishType = fish->getColoredCarnivoreFishType();
        r.preNameType = int(fish->getPreNameFishType());
        tank.push_back(r);
    }
    GameData* data = GameData::getInstance();
    data->saveVirtualTankSpecialFishesConfigData(records::writeVTFishText(
        records::readVTFishText<records::VTSpecialFishRecord>(data->getVirtualTankSpecialFishesConfigData()),
        tank));
}

void TankRecorder::saveSandboxGuppyCrunchers() {
    std::vector<records::VTGuppyCruncherRecord> tank;
    for (GuppyCruncherFish* fish : parts_.school.guppyCrunchers()) {
        records::VTGuppyCruncherRecord r;
        r.common = commonOf(*fish);
        // The height is written as the bottom line wherever the cruncher is at the moment,
        // matching the restore, which ignores the saved y.
        r.position = Vec2(fish->getPositionX(), kCruncherBottomY);
        r.fishStatus = int(fish->getFishStatus());
        r.isNeedFood = fish->getIsNeedFood();
        r.secondsForNextDrop = fish->getBeetleCounter();
        r.hungrySeconds = fish->getHungerCounter();
        tank.push_back(r);
    }
    GameData* data = GameData::getInstance();
    data->saveVirtualTankGuppyCruncherFishesConfigData(
        records::writeVTFishText(records::readVTFishText<records::VTGuppyCruncherRecord>(
                                     data->getVirtualTankGuppyCruncherFishesConfigData()),
                                 tank));
}

// No direction is recorded for this kind, and its setup takes none. The full position is saved,
// though the restore then sends the fish to the tank bottom.
void TankRecorder::saveSandboxStarCatchers() {
    std::vector<records::VTStarCatcherRecord> tank;
    for (StarCatcherFish* fish : parts_.school.starCatchers()) {
        records::VTStarCatcherRecord r;
        r.common = commonOf(*fish);
        r.position = fish->getPosition();
        r.fishStatus = int(fish->getFishStatus());
        r.isNeedFood = fish->getIsNeedFood();
        r.hungrySeconds = fish->getStarClock();
        r.secondsForNextShell = fish->getShellCounter();
        tank.push_back(r);
    }
    GameData* data = GameData::getInstance();
    data->saveVirtualTankStarCatcherFishesConfigData(
        records::writeVTFishText(records::readVTFishText<records::VTStarCatcherRecord>(
                                     data->getVirtualTankStarCatcherFishesConfigData()),
                                 tank));
}
