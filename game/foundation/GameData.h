#pragma once
// The one door to every value the game keeps between runs. GameData holds nothing: each read goes to
// the settings store (engine::SettingsStore::instance(), opened by the program) and each write goes
// straight to it, plain or scrambled (EncryptUserDefault) as GameDataKeys.h says per key, flushing only
// where the key's row says so. Readers give the row's default when a key is absent; record texts are
// opaque here (their writers build and parse them).
//
// Per-mode writers take the value first and the GameType last; per-tank writers take the stage key
// first. Sources: GameData.cpp (money, shells, tank records, clearing a mode), GameDataPets.cpp,
// GameDataProgress.cpp (progress, results, settings), GameDataSandbox.cpp. Main thread only.
//
// A change of several keys (a tank's save, a level's start, clearing a mode) holds a transaction for
// its length, so that a kill at any moment leaves all of it on disk or none.

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameTypes.h"

#include <string>

class GameData {
  public:
    static GameData* getInstance();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Commits every pending write; the program calls it when it goes to the background and on quit.
    void flushOnBackgroundOrQuit();
    // Held for the length of a change of several keys (a tank's save, a level's start, a game over):
    // one commit at its end, written by the store's writer thread while play goes on. A flush or the
    // program's quit waits for it.
    [[nodiscard]] static engine::SettingsStore::Transaction change();

    // Money and shells.
    void saveMoney(int value, GameType type);
    int getMoney(GameType type);
    void saveTotalShelles(long value);
    // The first read ever carries a legacy plain balance over, raised to at least 200.
    long getTotalShelles();

    // Records of a running play tank, one per mode.
    void saveGubiFishesConfig(const std::string& text, GameType type);
    std::string getGubiFishesConfig(GameType type);
    void saveSpecialFishesConfig(const std::string& text, GameType type);
    std::string getSpecialFishesConfig(GameType type);
    void saveStarCatcherFishConfig(const std::string& text, GameType type);
    std::string getStarCatcherFishConfig(GameType type);
    void saveGuppyCrucherFishesConfig(const std::string& text, GameType type);
    std::string getGuppyCrucherFishesConfig(GameType type);
    void saveCoinCoinfig(const std::string& text, GameType type);
    std::string getCoinConfig(GameType type);
    void saveFoodConfig(const std::string& text, GameType type);
    std::string getFoodConfig(GameType type);
    void saveFoodTypeData(int value, GameType type);
    int getFoodTypeData(GameType type);
    void saveMaxCanDropFoodCountData(int value, GameType type);
    int getMaxCanDropFoodCountData(GameType type);
    void saveTopMenuPanelConfig(const std::string& text, GameType type);
    std::string getTopMenuPanelConfig(GameType type);
    void saveBaseGameConfig(const std::string& text, GameType type);
    std::string getBaseGameConfig(GameType type);
    void saveMonsterConfig(const std::string& text, GameType type);
    std::string getMonsterConfig(GameType type);
    void saveMisslesDataConfig(const std::string& text, GameType type);
    std::string getMisslesDataConfig(GameType type);
    void saveEnergyBallesDataConfig(const std::string& text, GameType type);
    std::string getEnergyBallesDataConfig(GameType type);

    // Blanks every tank record of the mode, sets its food type and drop limit to 1 and its money to
    // 200, in one commit.
    void clearLastLocalGameConfigData(GameType type);
    // Blanks the mode's picked pets and playing tank, then clears the mode.
    void resetTimeTrialModuleGameData();
    void resetChallengeModeGameData();

    // Pet records of a play tank.
    void savePetSnailConfig(const std::string& text, GameType type);
    std::string getPetSnailConfig(GameType type);
    void savePetVertConfig(const std::string& text, GameType type);
    std::string getPetVertConfig(GameType type);
    void savePetClydeConfig(const std::string& text, GameType type);
    std::string getPetClydeConfig(GameType type);
    void savePetItchyConfig(const std::string& text, GameType type);
    std::string getPetItechyConfig(GameType type);
    void savePetNikoConfig(const std::string& text, GameType type);
    std::string getPetNikoConfig(GameType type);
    void savePetPrestoConfig(const std::string& text, GameType type);
    std::string getPetPrestoConfig(GameType type);
    void savePetBrinkleyConfig(const std::string& text, GameType type);
    std::string getPetBrinkleyConfig(GameType type);
    void savePetNostradamusConfig(const std::string& text, GameType type);
    std::string getPetNostradamusConfig(GameType type);
    void savePetStanleyConfig(const std::string& text, GameType type);
    std::string getPetStanleyConfig(GameType type);
    void savePetWalterConfig(const std::string& text, GameType type);
    std::string getPetWalterConfig(GameType type);
    void savePetRufusConfig(const std::string& text, GameType type);
    std::string getPetRufusConfig(GameType type);
    void savePetSeymourConfig(const std::string& text, GameType type);
    std::string getPetSeymourConfig(GameType type);
    void savePetWadsworthConfig(const std::string& text, GameType type);
    std::string getPetWadsworthConfig(GameType type);
    void savePetPregoConfig(const std::string& text, GameType type);
    std::string getPetPregoConfig(GameType type);
    void savePetMerylConfig(const std::string& text, GameType type);
    std::string getPetMerylConfig(GameType type);
    void savePetShrapnelConfig(const std::string& text, GameType type);
    std::string getPetShrapnelConfig(GameType type);
    void savePetGumboConfig(const std::string& text, GameType type);
    std::string getPetGumboConfig(GameType type);
    void savePetRhubarbConfig(const std::string& text, GameType type);
    std::string getPetRhubarbConfig(GameType type);
    void savePetBlipConfig(const std::string& text, GameType type);
    std::string getPetBlipConfig(GameType type);
    void savePetAmpConfig(const std::string& text, GameType type);
    std::string getPetAmpConfig(GameType type);
    void savePetAnigeConfig(const std::string& text, GameType type);
    std::string getPetAnigeConfig(GameType type);
    void savePetGashConfig(const std::string& text, GameType type);
    std::string getPetGashConfig(GameType type);
    void savePetZorfConfig(const std::string& text, GameType type);
    std::string getPetZorfConfig(GameType type);
    void savePetNimbusConfig(const std::string& text, GameType type);
    std::string getPetNimbusConfig(GameType type);

    // Records of the copies the shapeshifting pet turned into.
    void savePetSnailFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetSnailFromPrestoChangeConfig(GameType type);
    void savePetItchyFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetItechyFromPrestoChangeConfig(GameType type);
    void savePetPregoFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetPregoFromPrestoChangeConfig(GameType type);
    void savePetZorfFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetZorfFromPrestoChangeConfig(GameType type);
    void savePetNikoFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetNikoFromPrestoChangeConfig(GameType type);
    void savePetVertFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetVertFromPrestoChangeConfig(GameType type);
    void savePetClydeFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetClydeFromPrestoChangeConfig(GameType type);
    void savePetRufusFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetRufusFromPrestoChangeConfig(GameType type);
    void savePetMerylFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetMerylFromPrestoChangeConfig(GameType type);
    void savePetWadsworthFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetWadsworthFromPrestoChangeConfig(GameType type);
    void savePetSeymourFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetSeymourFromPrestoChangeConfig(GameType type);
    void savePetShrapnelFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetShrapnelFromPrestoChangeConfig(GameType type);
    void savePetGumboFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetGumboFromPrestoChangeConfig(GameType type);
    void savePetBlipFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetBlipFromPrestoChangeConfig(GameType type);
    void savePetRhubarbFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetRhubarbFromPrestoChangeConfig(GameType type);
    void savePetNimbusFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetNimbusFromPrestoChangeConfig(GameType type);
    void savePetAmpFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetAmpFromPrestoChangeConfig(GameType type);
    // Never read back.
    void savePetAngieFromPrestoChangeConfig(const std::string& text, GameType type);
    void savePetGashFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetGashFromPrestoChangeConfig(GameType type);
    void savePetBrinkleyFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetBrinkleyFromPrestoChangeConfig(GameType type);
    void savePetNostradamusFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetNostradamusFromPrestoChangeConfig(GameType type);
    void savePetStanleyFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetStanleyFromPrestoChangeConfig(GameType type);
    void savePetWalterFromPrestoChangeConfig(const std::string& text, GameType type);
    std::string getPetWalterFromPrestoChangeConfig(GameType type);
    // Blanks the mode's 23 copy records, in one commit.
    void clearAllPetFromPrestoChangeConfigData(GameType type);

    // Other pet keys. Pet lists are pet names joined by "|".
    void saveCurrentPetOfPrestoChangeBaseConfigData(const std::string& text, GameType type);
    std::string getCurrentPetOfPrestoChangeBaseConfigData(GameType type);
    void saveBossTankPetNameConfig(const std::string& text, GameType type);
    std::string getBossTankPetNameConfig(GameType type);
    void saveAdventureModePickedPetsConfig(const std::string& text);
    std::string getAdventureModePickedPetConfig();
    void saveTimeTrialModePickedPetsConfig(const std::string& text);
    std::string getTimeTrialModePickedPetConfig();
    void saveChallengeModePickedPetsConfig(const std::string& text);
    std::string getChallengeModePickedPetConfig();
    void saveVirtualTankPickedPetsConfig(const std::string& text);
    std::string getVirtualTankPickedPetsConfig();
    void saveHatchedPetConfig(const std::string& text);
    std::string getHatchedPetConfig();
    void setHasBuy4PetLimit(bool value);
    bool getHasBuy4PetLimit();
    void setHasBuy7PetVirtualTankLimit(bool value);
    bool getHasBuy7PetVirtualTankLimit();

    // Progress.
    void setGameLastStageInfo(const std::string& text);
    std::string getGameLastStageInfo();
    void saveWhichTankForAdventureMenu(const std::string& stage);
    std::string getWhichTankForAdventureMenu();
    void setTank1IsAllPassthrough(bool value);
    void setTank2IsAllPassthrough(bool value);
    void setTank3IsAllPassthrough(bool value);
    void setTank4IsAllPassthrough(bool value);
    bool getTank1IsAllPassthrough();
    bool getTank2IsAllPassthrough();
    bool getTank3IsAllPassthrough();
    bool getTank4IsAllPassthrough();
    void setChallengeModeTank1PassThrough(bool value);
    void setChallengeModeTank2PassThrough(bool value);
    void setChallengeModeTank3PassThrough(bool value);
    bool getChallengeModeTank1PassThrough();
    bool getChallengeModeTank2PassThrough();
    bool getChallengeModeTank3PassThrough();
    void setAdventureIsBonusModule(bool value);
    bool getAdventureIsBonusModule();
    void setWhichTimesPlayBossTank(int value);
    int getWhichTimesPlayBossTank();
    void saveMonsterGusFirstComeOutShowWarningInfoDialog(bool value);
    bool getMonsterGusFirstComeOutShowWarningInfoDialog();

    // Results.
    void saveTimeTrialWhichPlayingTankConfig(const std::string& stage);
    std::string getTimeTrialWhichPlayingTankConfig();
    void saveTimeTrialModeEarnedMoneryWhileClearTank(const std::string& stage, int value);
    int getTimeTrialModeEarnedMoneryWhileClearTank(const std::string& stage);
    void saveTimeTrialModeHightestEarnedMoney(const std::string& stage, int value);
    int getTimeTrialModeHightestEarnedMoney(const std::string& stage);
    void saveTimeTrialPayingTankObtainMoney(int value);
    int getTimeTrialPayingTankObtainMoney();
    void setChallengeModeWhichPlayingTankConfig(const std::string& stage);
    std::string getChallengeModeWhichPlayingTankConfig();
    // Stored as an integer.
    void saveChallengeModeClearTankBestTime(const std::string& stage, long seconds);
    long getChallengeModeClearTankBestTime(const std::string& stage);
    void saveChallengeModeClearTankUsedTime(const std::string& stage, long seconds);
    void saveAdventureGameModuleBestTime(const std::string& stage, long seconds);
    long getAdventureGameModuleBestTime(const std::string& stage);
    void saveAdventureGameModuleClearTankUsedTime(const std::string& stage, long seconds);
    long getAdventureGameModuleClearTankUsedTime(const std::string& stage);
    void saveBonusRoundShellesData(const std::string& text);
    std::string getBonusRoundShellesData();
    void saveBounsBoundBaseData(const std::string& text);
    std::string getBounsBoundBaseData();

    // Settings.
    void saveMusicConfig(bool on);
    bool getMusicConfig();
    void saveSoundConfig(bool on);
    bool getSoundConfig();
    void saveFullScreenConfig(bool on);
    bool getFullScreenConfig();

    // The sandbox tank. The store's slot item types are passed as their numbers.
    void saveVirtualTankGubiFishesData(const std::string& text);
    std::string getVirtualTankGubiFishesConfig();
    void saveVirtualTankSpecialFishesConfigData(const std::string& text);
    std::string getVirtualTankSpecialFishesConfigData();
    void saveVirtualTankGuppyCruncherFishesConfigData(const std::string& text);
    std::string getVirtualTankGuppyCruncherFishesConfigData();
    void saveVirtualTankStarCatcherFishesConfigData(const std::string& text);
    std::string getVirtualTankStarCatcherFishesConfigData();
    void saveShellsConfigData(const std::string& text);
    std::string getShellsConfigData();
    void saveExoticFoodConfigData(const std::string& text);
    std::string getExoticFoodConfigData();
    void saveVirtualTankGameBaseConfigData(const std::string& text);
    std::string getVirtualTankGameBaseConfigData();
    void saveVirtualTankStoreConfig(const std::string& text);
    std::string getVirtualTankStoreConfig();
    void setFirstTimeShowVTStoreDateString(const std::string& date);
    std::string getFirstTimeShowVTStoreDateString();
    void setVirtualTankStoreUpgradeSlotCurrentItemType(int type);
    int getVirtualTankStoreUpgradeSlotCurrentItemType();
    void setVirtualTankStoreBackdropSlotCurrentItemType(int type);
    int getVirtualTankStoreBackdropSlotCurrentItemType();
    void setIsNeedShowVitrualTankGuide(bool value);
    bool getIsNeedShowVitrualTankGuide();
    void setHavePreNameFishOfSanta(bool value);
    bool isHavePreNameFishOfSanta();
    void saveIsBoughtTheBubbulator(bool value);
    bool isBoughtTheBubbulator();
    void setAlienAttractorDidBought(bool value);
    bool isAlienAttractorDidBought();
    void setVTFishFoodUpgradeConfig(bool value);
    bool isVTFishFoodHasUpgraded();
    void setVTShowFishNamesConfig(bool value);
    bool getVTShowFishNamesConfig();
    void setVTShowBubbulatorConfig(bool value);
    bool getVTShowBubbulatorConfig();
    void setVTEnableAlienAttractorConfig(bool value);
    bool getVTEnableAlienAttractorConfig();
    void setVTAllowFishToDropShellsConfig(bool value);
    bool getVTAllowFishToDropShellsConfig();
    void setVTAlwaysShowWhenFishAreHungryConfig(bool value);
    bool getVTAlwaysShowWhenFishAreHungryConfig();
    void saveBoughtPreNameFishesThatSoldAtSlotFConfigString(const std::string& text);
    std::string getBoughtPreNameFishesThatSoldAtSlotFConfigString();
    void setVirtuakTankHaveBoughtBackdropTypesConfigString(const std::string& text);
    std::string getVirtuakTankHaveBoughtBackdropTypesConfigString();
    void setVirtualTankBackdropSlotTypeFromRandromFishToBackdrop(bool value);
    bool isVirtualTankBackdropSlotTypeFromRandromFishToBackdrop();
    void setVirtuakTankCurrentUsingBackdropType(VTBackdropType type);
    VTBackdropType getVirtuakTankCurrentUsingBackdropType();

  private:
    GameData() = default;
};
