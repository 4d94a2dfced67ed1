/*
 * Saves and reads the money, the shell total and the tank records, and clears a mode's records in
 * one go. Each saver and its getter use the same key row, and the gamedata helpers pick the store
 * and turn numbers into text. Some rows take a name built first with entryName, while others are
 * tables indexed by the mode and take the mode directly. The clearing methods go through these
 * same savers under a transaction, so the way a record is stored is decided in one place.
 */
#include "game/foundation/GameData.h"

#include "engine/base/Value.h"
#include "engine/platform/SettingsStore.h"
#include "game/foundation/EncryptUserDefault.h"
#include "game/foundation/GameDataAccess.h"

using namespace gamedata;

// The object is built on the first call and lives until the program exits. Callers share the
// pointer and must not delete it.
GameData* GameData::getInstance() {
    static GameData instance;
    return &instance;
}

void GameData::flushOnBackgroundOrQuit() {
    engine::SettingsStore::instance().flush();
}

// The caller must keep the returned object in a named variable, since a temporary would be
// destroyed at the end of the statement and cover none of the writes that follow. The clearing
// methods below build their transactions without naming a mode, so they use the constructor's
// default instead of Background.
engine::SettingsStore::Transaction GameData::change() {
    return engine::SettingsStore::Transaction(engine::SettingsStore::instance(),
                                              engine::SettingsStore::Transaction::Mode::Background);
}

// Money and shells.

void GameData::saveMoney(int value, GameType type) {
    // The mode's number goes into the entry name wherever the row's pattern has a placeholder. A
    // refused name comes back empty, and the write is then dropped.
    writeInt(kMoney, entryName(kMoney, type), value);
}
int GameData::getMoney(GameType type) {
    return readInt(kMoney, entryName(kMoney, type));
}

// Leaves the first-time flag alone, so getTotalShelles still runs its carry-over until that flag
// reads false.
void GameData::saveTotalShelles(long value) {
    writeLong(kTotalShelles, entryName(kTotalShelles), value);
}

// The flag decides the source: once it is false the balance comes from the normal entry, before
// that from the legacy text. A getter that can write is unusual here, so do not assume that
// calling it leaves the store unchanged.
long GameData::getTotalShelles() {
    const std::string firstTime = entryName(kIsFirstTimeGetTotalShelles);
    if (!readBool(kIsFirstTimeGetTotalShelles, firstTime))
        return readLong(kTotalShelles, entryName(kTotalShelles));
    long balance = static_cast<long>(
        engine::parseLeadingInt(EncrytionUserDefault::getStringForKey(kTotalShelles.name, "")));
    // The floor applies only to the carried-over balance: 150 becomes 200, while 200 and 350 stay
    // as they are. A balance later spent below 200 is returned unchanged by the early return
    // above.
    if (balance <= 199)
        balance = 200;
    // Without a scramble table the balance could not be stored, so the carry-over waits for a later run.
    if (!EncryptUserDefault::getInstance()->hasScrambleKey())
        return balance;
    // From here on the early return is taken, so the floor cannot refill a balance that has been
    // spent.
    writeBool(kIsFirstTimeGetTotalShelles, firstTime, false);
    saveTotalShelles(balance);
    return balance;
}

// Records of a running play tank.

void GameData::saveGubiFishesConfig(const std::string& text, GameType type) {
    // This row is a table of names by mode, so the type is passed straight on. A mode with no name
    // in the table stores nothing, and its getter returns empty text.
    writeText(kGubiFishesConfig, type, text);
}
std::string GameData::getGubiFishesConfig(GameType type) {
    return readText(kGubiFishesConfig, type);
}

void GameData::saveSpecialFishesConfig(const std::string& text, GameType type) {
    writeText(kSpecialFishesConfig, entryName(kSpecialFishesConfig, type), text);
}
std::string GameData::getSpecialFishesConfig(GameType type) {
    return readText(kSpecialFishesConfig, entryName(kSpecialFishesConfig, type));
}

void GameData::saveStarCatcherFishConfig(const std::string& text, GameType type) {
    writeText(kStarCatcherFishConfig, entryName(kStarCatcherFishConfig, type), text);
}
std::string GameData::getStarCatcherFishConfig(GameType type) {
    return readText(kStarCatcherFishConfig, entryName(kStarCatcherFishConfig, type));
}

void GameData::saveGuppyCrucherFishesConfig(const std::string& text, GameType type) {
    writeText(kGuppyCrucherFishesConfig, entryName(kGuppyCrucherFishesConfig, type), text);
}
std::string GameData::getGuppyCrucherFishesConfig(GameType type) {
    return readText(kGuppyCrucherFishesConfig, entryName(kGuppyCrucherFishesConfig, type));
}

// Pairs with getCoinConfig despite the different spelling, since both use the kCoinConfig row.
void GameData::saveCoinCoinfig(const std::string& text, GameType type) {
    writeText(kCoinConfig, entryName(kCoinConfig, type), text);
}
std::string GameData::getCoinConfig(GameType type) {
    return readText(kCoinConfig, entryName(kCoinConfig, type));
}

void GameData::saveFoodConfig(const std::string& text, GameType type) {
    writeText(kFoodConfig, type, text);
}
std::string GameData::getFoodConfig(GameType type) {
    return readText(kFoodConfig, type);
}

// Stored as decimal text in a table by mode, so 3 is kept as "3" and parsed again by the getter.
void GameData::saveFoodTypeData(int value, GameType type) {
    writeInt(kFoodTypeData, type, value);
}
int GameData::getFoodTypeData(GameType type) {
    return readInt(kFoodTypeData, type);
}

void GameData::saveMaxCanDropFoodCountData(int value, GameType type) {
    writeInt(kMaxCanDropFoodCountData, entryName(kMaxCanDropFoodCountData, type), value);
}
int GameData::getMaxCanDropFoodCountData(GameType type) {
    return readInt(kMaxCanDropFoodCountData, entryName(kMaxCanDropFoodCountData, type));
}

void GameData::saveTopMenuPanelConfig(const std::string& text, GameType type) {
    writeText(kTopMenuPanelConfig, type, text);
}
std::string GameData::getTopMenuPanelConfig(GameType type) {
    return readText(kTopMenuPanelConfig, type);
}

void GameData::saveBaseGameConfig(const std::string& text, GameType type) {
    writeText(kBaseGameConfig, entryName(kBaseGameConfig, type), text);
}
std::string GameData::getBaseGameConfig(GameType type) {
    return readText(kBaseGameConfig, entryName(kBaseGameConfig, type));
}

void GameData::saveMonsterConfig(const std::string& text, GameType type) {
    writeText(kMonsterConfig, entryName(kMonsterConfig, type), text);
}
std::string GameData::getMonsterConfig(GameType type) {
    return readText(kMonsterConfig, entryName(kMonsterConfig, type));
}

void GameData::saveMisslesDataConfig(const std::string& text, GameType type) {
    writeText(kMisslesDataConfig, entryName(kMisslesDataConfig, type), text);
}
std::string GameData::getMisslesDataConfig(GameType type) {
    return readText(kMisslesDataConfig, entryName(kMisslesDataConfig, type));
}

void GameData::saveEnergyBallesDataConfig(const std::string& text, GameType type) {
    writeText(kEnergyBallesDataConfig, entryName(kEnergyBallesDataConfig, type), text);
}
std::string GameData::getEnergyBallesDataConfig(GameType type) {
    return readText(kEnergyBallesDataConfig, entryName(kEnergyBallesDataConfig, type));
}

// Clearing a mode.

void GameData::clearLastLocalGameConfigData(GameType type) {
    // The named object lives to the end of the method, so all the savers below fall inside it,
    // including the pet copies cleared near the end. A new record kept per mode needs its own line
    // here, or its old text outlives the clear.
    const engine::SettingsStore::Transaction clearing(engine::SettingsStore::instance());
    // Records are overwritten, not removed. For a migrated key the write also sets its flag, so
    // later reads no longer go back to the legacy text.
    const std::string empty;
    saveGubiFishesConfig(empty, type);
    saveSpecialFishesConfig(empty, type);
    saveStarCatcherFishConfig(empty, type);
    saveGuppyCrucherFishesConfig(empty, type);
    saveBaseGameConfig(empty, type);
    saveTopMenuPanelConfig(empty, type);
    saveFoodConfig(empty, type);
    saveFoodTypeData(1, type);
    saveMaxCanDropFoodCountData(1, type);
    saveCoinCoinfig(empty, type);
    // Only this mode's money is reset. The shell total is not kept per mode and is not touched
    // here.
    saveMoney(200, type);
    saveMonsterConfig(empty, type);

    savePetSnailConfig(empty, type);
    savePetNikoConfig(empty, type);
    savePetItchyConfig(empty, type);
    savePetVertConfig(empty, type);
    savePetClydeConfig(empty, type);
    savePetPregoConfig(empty, type);
    savePetZorfConfig(empty, type);
    savePetRufusConfig(empty, type);
    savePetMerylConfig(empty, type);
    savePetWadsworthConfig(empty, type);
    savePetSeymourConfig(empty, type);
    savePetShrapnelConfig(empty, type);
    savePetGumboConfig(empty, type);
    savePetBlipConfig(empty, type);
    savePetNimbusConfig(empty, type);
    savePetRhubarbConfig(empty, type);
    savePetAmpConfig(empty, type);
    savePetGashConfig(empty, type);
    savePetAnigeConfig(empty, type);
    savePetPrestoConfig(empty, type);
    savePetBrinkleyConfig(empty, type);
    savePetNostradamusConfig(empty, type);
    savePetStanleyConfig(empty, type);
    savePetWalterConfig(empty, type);

    saveMisslesDataConfig(empty, type);
    saveEnergyBallesDataConfig(empty, type);
    saveBossTankPetNameConfig(empty, type);
    clearAllPetFromPrestoChangeConfigData(type);
    saveCurrentPetOfPrestoChangeBaseConfigData(empty, type);
}

void GameData::resetTimeTrialModuleGameData() {
    // Opened before the first saver so that the picked pets and the playing tank are covered along
    // with the records. clearLastLocalGameConfigData opens a transaction of its own while this one
    // is still held.
    const engine::SettingsStore::Transaction reset(engine::SettingsStore::instance());
    saveTimeTrialModePickedPetsConfig("");
    saveTimeTrialWhichPlayingTankConfig("");
    clearLastLocalGameConfigData(GameTypeTimeTrial);
}

void GameData::resetChallengeModeGameData() {
    // Follows the same steps as the time trial reset, but with the challenge keys and mode, so the
    // other modes' records stay as they are.
    const engine::SettingsStore::Transaction reset(engine::SettingsStore::instance());
    saveChallengeModePickedPetsConfig("");
    setChallengeModeWhichPlayingTankConfig("");
    clearLastLocalGameConfigData(GameTypeChallenge);
}
