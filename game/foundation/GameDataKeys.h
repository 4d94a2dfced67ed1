/*
 * Describes the saved settings as constant rows that accessors hand to shared read and write
 * helpers, so the pet accessors need no entry names, defaults or flush choices of their own. A
 * name with a placeholder has to be expanded before use, as those accessors do through entryName
 * with the GameType. The rows hold no state, only pointers to literals. Renaming a constant leaves
 * saves alone, but changing the text of its entry name, or the store it points to, cuts existing
 * saves off from the values already written.
 */
#pragma once
// Every key GameData keeps, one row each: the entry name (part of the saved format, misspellings and
// all), the store it lives in, whether a write flushes, and the default. "%d" in a name stands for the
// GameType (0 to 3), "%s" for a stage key. Keys chosen by GameType from a few fixed names are ModeKeys.
//
// Stores: Plain entries sit under the name itself. Scrambled ones go through EncryptUserDefault.
// Migrated keys were plain in earlier versions: they carry a flag, the name followed by UPDATE_OR_NOT, in
// the same store as the value; until the flag is set the legacy plain entry is read (with
// legacyFallback). Writes of scrambled and migrated keys never flush.

#include "game/foundation/NameConstants.h"

namespace gamedata {

// Decides where and in what form a value is kept, not what it means. Switching a key from Plain to
// Scrambled would leave values already saved unread; the migrated kinds cover such a move, because
// their flag tells a moved value from one still sitting in the legacy entry.
enum class Store { Plain, Scrambled, MigratedPlain, MigratedScrambled };

// An aggregate filled by position, so the order of the fields is part of every row below and a new
// field belongs at the end, with a default. A row can leave out both fallbacks, but it cannot give
// legacyFallback without giving fallback first.
struct Key {
    // Points to a string literal, which lives as long as the program, so a Key can be copied
    // freely. The placeholder stays in the row; each call builds its own expanded name.
    const char* name;
    Store store;
    bool flush;
    // Kept as text even for numbers and switches, so it has to parse as whatever the reader of
    // that key expects: "200" for an amount, "0" or "1" for a switch.
    const char* fallback = "";
    // Matters only while the migration flag is unset. It does not follow fallback by itself, which
    // is why kMoney states "200" twice: a new game then starts with 200 whichever way the read
    // goes.
    const char* legacyFallback = "";
};

// One plain entry name per GameType; null where the mode has none (writes then only flush, reads give
// the empty text or 0).
struct ModeKeys {
    // The position is the mapping from GameType, so entries must not be reordered: 0 is adventure,
    // 1 time trial, 2 challenge and 3 the virtual tank, as the four names of kFoodConfig show. A
    // value outside 0 to 3 would index past the array.
    const char* names[4];
    bool flush;
    const char* fallback;
};

using enum Store;
// These two names keep the rows readable, since a bare true or false would not tell which field it
// fills.
constexpr bool kFlush = true;
constexpr bool kNoFlush = false;

// Money, shells and the records of a running play tank.
inline constexpr Key kMoney{"gameMoney-%d", MigratedScrambled, kNoFlush, "200", "200"};
// The name has no placeholder, so all modes share one total, while money is kept per mode:
// GameType 2 has its own "gameMoney-2".
inline constexpr Key kTotalShelles{"TotalShelles", Scrambled, kNoFlush, "0"};
// Defaults to "1", so a save that has never stored this entry reads as the first time. Something
// has to write "0" to end that state.
inline constexpr Key kIsFirstTimeGetTotalShelles{"isfirsttimegettotalshelles", Plain, kNoFlush, "1"};
// The "-V3" is part of the entry name, so raising it starts a fresh record and leaves the older
// one unread. The fourth mode has no name here; the sandbox tank keeps its fish under
// kVirtualTankGubiFishesData.
inline constexpr ModeKeys kGubiFishesConfig{{"gubiFishesConfigAdventureType-V3",
                                             "gubiFishesConfigTimeTrialType-V3",
                                             "gubiFishesConfigChallenge-V3", nullptr},
                                            kFlush,
                                            ""};
inline constexpr Key kSpecialFishesConfig{"SpecialFishesConfig-%d", Plain, kNoFlush};
// Migrated while its neighbours kSpecialFishesConfig and kGuppyCrucherFishesConfig are plain, so
// the fish records of one tank do not all follow the same read path.
inline constexpr Key kStarCatcherFishConfig{"StarCatcherFishConfig-%d", MigratedPlain, kNoFlush};
inline constexpr Key kGuppyCrucherFishesConfig{"GuppyCrucherFishesConfig-%d", Plain, kNoFlush};
inline constexpr Key kCoinConfig{"cnnnioconfig-%d", Plain, kFlush};
// The one ModeKeys row with a name for all four modes. Two of them end in V2 without a separator
// and the last has no suffix, so the names cannot be built from a common pattern.
inline constexpr ModeKeys kFoodConfig{{"foodconfigAdventureTypeV2", "foodconfigTimeTrialV2",
                                       "foodconfigChallengeV2", "VitualTankNormalFoodConfig"},
                                      kFlush,
                                      ""};
// Type 0 uses "foodTypeAdventureType" and a fresh save gives "1" there. The null for type 3 skips
// this default: the read gives the empty text or 0 instead.
inline constexpr ModeKeys kFoodTypeData{
    {"foodTypeAdventureType", "foodTypeTimeTrial", "foodTypeCahllenge", nullptr}, kFlush, "1"};
inline constexpr Key kMaxCanDropFoodCountData{"MaxCanDropFood-%d", Plain, kFlush, "1"};
inline constexpr ModeKeys kTopMenuPanelConfig{{"TopMenuPanelConfigAdventureType",
                                               "TopMenuPanelConfigTimeTrialType",
                                               "TopMenuPanelConfigChallengeType", nullptr},
                                              kFlush,
                                              ""};
// From here to kEnergyBallesDataConfig the records are migrated and do not flush, so saving them
// often during play does not force a flush each time.
inline constexpr Key kBaseGameConfig{"BaseGameConfig-%d", MigratedPlain, kNoFlush};
inline constexpr Key kMonsterConfig{"monsterConfig-%d", MigratedPlain, kNoFlush};
// Scrambled, unlike the migrated records around it, so its value cannot be read directly under the
// entry name.
inline constexpr Key kMisslesDataConfig{"MisslesDataConfig-%d", MigratedScrambled, kNoFlush};
inline constexpr Key kEnergyBallesDataConfig{"EnergyBallesDataConfig-%d", MigratedPlain, kNoFlush};

// The record of each pet in a play tank.
inline constexpr Key kPetSnailConfig{"petSnailConfig-%d", MigratedPlain, kNoFlush};
inline constexpr Key kPetVertConfig{"petVertConfig-%d", MigratedPlain, kNoFlush};
inline constexpr Key kPetClydeConfig{"petClydeConfig-%d", MigratedPlain, kNoFlush};
inline constexpr Key kPetItchyConfig{"PetItchyConfig-%d", MigratedPlain, kNoFlush};
// The pet rows change behaviour here: the migrated ones above do not flush, while this one down to
// kPetRufusConfig are plain and flush on each write.
inline constexpr Key kPetNikoConfig{"PetNikoConfig-%d", Plain, kFlush};
inline constexpr Key kPetPrestoConfig{"petPrestoConfig-%d", Plain, kFlush};
inline constexpr Key kPetBrinkleyConfig{"PetBrinkleyConfig-%d", Plain, kFlush};
inline constexpr Key kPetNostradamusConfig{"PetNostradamusConfig-%d", Plain, kFlush};
inline constexpr Key kPetStanleyConfig{"PetStanleyConfig-%d", Plain, kFlush};
inline constexpr Key kPetWalterConfig{"PetWalterConfig-%d", Plain, kFlush};
// The entry name starts with "save", unlike the other pets of this group, so it cannot be derived
// from the constant's name.
inline constexpr Key kPetRufusConfig{"savePetRufusConfig-%d", Plain, kFlush};
// From here to kPetNimbusConfig the records are plain but do not flush, so a save of one of these
// pets does not push itself out the way kPetRufusConfig does.
inline constexpr Key kPetSeymourConfig{"PetSeymourConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetWadsworthConfig{"PetWadsworthConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetPregoConfig{"PetPregoConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetMerylConfig{"PetMerylConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetShrapnelConfig{"PetShrapnelConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetGumboConfig{"PetGumboConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetRhubarbConfig{"PetRhubarbConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetBlipConfig{"PetBlipConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetAmpConfig{"PetAmpConfig-%d", Plain, kNoFlush};
// Spelled "Anige" here but "Angie" in the matching copy record below. Both spellings are live
// entry names, so aligning them would orphan one of the two.
inline constexpr Key kPetAnigeConfig{"PetAnigeConfig-%d", Plain, kNoFlush};
inline constexpr Key kPetGashConfig{"PetGashConfig-%d", Plain, kNoFlush};
// Carries both a "save" prefix and a "V2" suffix, while the copy record
// kPetZorfFromPrestoChangeConfig has neither.
inline constexpr Key kPetZorfConfig{"savePetZorfConfigV2-%d", Plain, kNoFlush};
inline constexpr Key kPetNimbusConfig{"PetNimbusConfig-%d", Plain, kNoFlush};

// The records of the copies the shapeshifting pet has turned into.
inline constexpr Key kPetSnailFromPrestoChangeConfig{"petSnailFromPrestoChangeConfig-%d", Plain, kFlush};
// Copies have entries apart from the pet's own record, so for type 0 "PetItchyConfig-0" and
// "PetItchyFromPrestoChangeConfig-0" can both hold data. Each copy row flushes, even where the
// pet's own row does not.
inline constexpr Key kPetItchyFromPrestoChangeConfig{"PetItchyFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetPregoFromPrestoChangeConfig{"PetPregoFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetZorfFromPrestoChangeConfig{"PetZorfFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetNikoFromPrestoChangeConfig{"PetNikoFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetVertFromPrestoChangeConfig{"PetVertFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetClydeFromPrestoChangeConfig{"PetClydeFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetRufusFromPrestoChangeConfig{"PetRufusFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetMerylFromPrestoChangeConfig{"PetMerylFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetWadsworthFromPrestoChangeConfig{"PetWadsworthFromPrestoChangeConfig-%d", Plain,
                                                         kFlush};
inline constexpr Key kPetSeymourFromPrestoChangeConfig{"PetSeymourFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetShrapnelFromPrestoChangeConfig{"PetShrapnelFromPrestoChangeConfig-%d", Plain,
                                                        kFlush};
inline constexpr Key kPetGumboFromPrestoChangeConfig{"PetGumboFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetBlipFromPrestoChangeConfig{"PetBlipFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetRhubarbFromPrestoChangeConfig{"PetRhubarbFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetNimbusFromPrestoChangeConfig{"PetNimbusFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetAmpFromPrestoChangeConfig{"PetAmpFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetAngieFromPrestoChangeConfig{"PetAngieFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetGashFromPrestoChangeConfig{"PetGashFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetBrinkleyFromPrestoChangeConfig{"PetBrinkleyFromPrestoChangeConfig-%d", Plain,
                                                        kFlush};
inline constexpr Key kPetNostradamusFromPrestoChangeConfig{"PetNostradamusFromPrestoChangeConfig-%d", Plain,
                                                           kFlush};
inline constexpr Key kPetStanleyFromPrestoChangeConfig{"PetStanleyFromPrestoChangeConfig-%d", Plain, kFlush};
inline constexpr Key kPetWalterFromPrestoChangeConfig{"PetWalterFromPrestoChangeConfig-%d", Plain, kFlush};

// Other pet keys.
inline constexpr Key kCurrentPetOfPrestoChangeBaseConfigData{"CurrentPetOfPrestoChangeBaseConfigData-%d",
                                                             Plain, kFlush};
inline constexpr Key kBossTankPetNameConfig{"BossTankPetName-%d", Plain, kNoFlush};
// The name mentions no mode although the entry belongs to adventure mode; the other modes put
// theirs in the name. It is also the only picked-pets row that is migrated and scrambled.
inline constexpr Key kAdventureModePickedPetsConfig{"PickedPetsConfig", MigratedScrambled, kNoFlush};
inline constexpr Key kTimeTrialModePickedPetsConfig{"TimeTrialModePickedPetsConfig", Plain, kNoFlush};
// The entry says "PickedPetConfig" in the singular while the constant uses the plural; the entry's
// form is the one found in saves.
inline constexpr Key kChallengeModePickedPetsConfig{"ChallengeModePickedPetConfig", Plain, kNoFlush};
inline constexpr Key kVirtualTankPickedPetsConfig{"VirtualTankPickedPetsConfig", Plain, kFlush};
inline constexpr Key kHatchedPetConfig{"HatchedPetConfig", MigratedScrambled, kNoFlush};
// A switch kept as text: "0" is what a save without the entry yields, so the limit starts as not
// bought.
inline constexpr Key kHasBuy4PetLimit{"HasBuy4PetLimit", Scrambled, kNoFlush, "0"};
inline constexpr Key kHasBuy7PetVirtualTankLimit{"HasBuy7PetVirtualTankLimit", Scrambled, kNoFlush, "0"};

// Progress.
inline constexpr Key kGameLastStageInfo{"LastStageInfo", MigratedScrambled, kNoFlush,
                                        LAST_STAGE_DEFAULT_VALUE, LAST_STAGE_DEFAULT_VALUE};
inline constexpr Key kWhichTankForAdventureMenu{"saveWhichTankForAdventureMenu", Plain, kNoFlush};
// One entry for each tank rather than for each mode, with the tank number written into the name. A
// further tank needs a row of its own.
inline constexpr Key kTank1IsAllPassthrough{"tank1clearornot", Plain, kNoFlush, "0"};
inline constexpr Key kTank2IsAllPassthrough{"tank2clearornot", Plain, kNoFlush, "0"};
inline constexpr Key kTank3IsAllPassthrough{"tank3clearornot", Plain, kNoFlush, "0"};
inline constexpr Key kTank4IsAllPassthrough{"tank4clearornot", Plain, kNoFlush, "0"};
// Scrambled, although the similar tank1clearornot to tank4clearornot entries above are plain.
inline constexpr Key kChallengeModeTank1PassThrough{"ChallengeModeTank1PassThrough", Scrambled, kNoFlush,
                                                    "0"};
inline constexpr Key kChallengeModeTank2PassThrough{"ChallengeModeTank2PassThrough", Scrambled, kNoFlush,
                                                    "0"};
inline constexpr Key kChallengeModeTank3PassThrough{"ChallengeModeTank3PassThrough", Scrambled, kNoFlush,
                                                    "0"};
// Its legacy value counts as set only when its number is exactly 1.
inline constexpr Key kAdventureIsBonusModule{"AdventureIsBonusModule", MigratedScrambled, kNoFlush, "0"};
// The leading "t" belongs to the entry name. Counting starts from "1", not "0", so a save without
// the entry already reads as the first time.
inline constexpr Key kWhichTimesPlayBossTank{"tWhichTimesPlayBossTank", Plain, kFlush, "1"};
inline constexpr Key kMonsterGusFirstComeOutShowWarningInfoDialog{
    "MonsterGusFirstComeOutShowWarningInfoDialog", Plain, kNoFlush, "0"};

// Results.
inline constexpr Key kTimeTrialWhichPlayingTankConfig{"TimeTrialWhichPlayingTankConfig", Plain, kFlush};
// The "%s" takes a stage key, so each stage has its own amount, and the keys must be spelled the
// same on write and read.
inline constexpr Key kTimeTrialModeEarnedMoneryWhileClearTank{"TimeTrialModeEarnedMoneryWhileClearTank-%s",
                                                              Plain, kFlush, "0"};
inline constexpr Key kTimeTrialModeHightestEarnedMoney{"TimeTrialModeHightestEarnedMoney-%s", Plain, kFlush,
                                                       "0"};
// Gives "0" for both fallbacks, so the amount starts at zero before and after migration alike.
inline constexpr Key kTimeTrialPayingTankObtainMoney{"TimeTrialPayingTankObtainMoney", MigratedScrambled,
                                                     kNoFlush, "0", "0"};
inline constexpr Key kChallengeModeWhichPlayingTankConfig{"challengeModeWhichPlayingTankConfig", Plain,
                                                          kFlush};
// A stage without an entry yields "0", which a comparison would take for an unbeatable time; code
// that looks for a new best has to treat 0 as no record.
inline constexpr Key kChallengeModeClearTankBestTime{"ChallengeModeClearTankBestTime-%s", Plain, kFlush, "0"};
inline constexpr Key kChallengeModeClearTankUsedTime{"ChallengeModeClearTankUsedTime-%s", Plain, kFlush, "0"};
// The adventure pair is scrambled while the challenge pair above is plain. Note the case, "BEST"
// here and "Use" in the next row.
inline constexpr Key kAdventureGameModuleBestTime{"AGM-BEST-%s", Scrambled, kNoFlush, "0"};
inline constexpr Key kAdventureGameModuleClearTankUsedTime{"AGM-Use-%s", Scrambled, kNoFlush, "0"};
inline constexpr Key kBonusRoundShellesData{"BonusRoundShellesData", MigratedPlain, kNoFlush};
inline constexpr Key kBounsBoundBaseData{"saveBounsBoundBaseData", MigratedPlain, kNoFlush};

// Settings.
inline constexpr Key kMusicConfig{"MusicConfig", Plain, kNoFlush, "1"};
// On by default and not flushed, whereas the full-screen switch below is off by default and
// flushes.
inline constexpr Key kSoundConfig{"SoundConfig", Plain, kNoFlush, "1"};
inline constexpr Key kFullScreenConfig{"IsFullScreen", Plain, kFlush, "0"};

// The sandbox tank.
inline constexpr Key kVirtualTankGubiFishesData{"VirtualTankGubiFishesData", Plain, kFlush};
inline constexpr Key kVirtualTankSpecialFishesConfigData{"VirtualTankSpecialFishesConfigData", Plain, kFlush};
inline constexpr Key kVirtualTankGuppyCruncherFishesConfigData{"VirtualTankGuppyCruncherFishesConfigData",
                                                               Plain, kFlush};
inline constexpr Key kVirtualTankStarCatcherFishesConfigData{"VirtualTankStarCatcherFishesConfigData", Plain,
                                                             kFlush};
inline constexpr Key kShellsConfigData{"ShellsConfigData", Plain, kFlush};
inline constexpr Key kExoticFoodConfigData{"ExoticFoodConfigData", Plain, kFlush};
inline constexpr Key kVirtualTankGameBaseConfigData{"VirtualTankGameBaseConfigData", Plain, kFlush};
// Scrambled, unlike the sandbox records above it, and therefore without a flush.
inline constexpr Key kVirtualTankStoreConfig{"VirtualTankStoreConfig", Scrambled, kNoFlush};
inline constexpr Key kFirstTimeShowVTStoreDateString{"FirstTimeShowVTStoreDateString", Plain, kFlush};
// The upgrade slot is scrambled while the backdrop slot in the next row is plain, so the two
// cannot share a raw read.
inline constexpr Key kVirtualTankStoreUpgradeSlotCurrentItemType{"VirtualTankStoreUpgradeSlotCurrentItemType",
                                                                 Scrambled, kNoFlush, "0"};
inline constexpr Key kVirtualTankStoreBackdropSlotCurrentItemType{
    "VirtualTankStoreBackdropSlotCurrentItemType", Plain, kFlush, "0"};
// Starts as "1", so the guide counts as needed until something stores another value.
inline constexpr Key kIsNeedShowVitrualTankGuide{"IsNeedShowVitrualTankGuide", Plain, kNoFlush, "1"};
inline constexpr Key kHavePreNameFishOfSanta{"HavePreNameFishOfSanta", Plain, kNoFlush, "0"};
inline constexpr Key kIsBoughtTheBubbulator{"isBoughtTheBubbulator", Plain, kFlush, "0"};
inline constexpr Key kAlienAttractorDidBought{"AlienAttractorDidBought", Plain, kFlush, "0"};
inline constexpr Key kVTFishFoodHasUpgraded{"VTFishFoodHasUpgraded", Plain, kFlush, "0"};
// The display and behaviour switches start on, except kVTAlwaysShowWhenFishAreHungryConfig, which
// starts off. The purchase switches above start off.
inline constexpr Key kVTShowFishNamesConfig{"VTShowFishNamesConfig", Plain, kFlush, "1"};
inline constexpr Key kVTShowBubbulatorConfig{"VTShowBubbulatorConfig", Plain, kFlush, "1"};
inline constexpr Key kVTEnableAlienAttractorConfig{"VTEnableAlienAttractorConfig", Plain, kFlush, "1"};
inline constexpr Key kVTAllowFishToDropShellsConfig{"VTAllowFishToDropShellsConfig", Plain, kFlush, "1"};
inline constexpr Key kVTAlwaysShowWhenFishAreHungryConfig{"VTAlwaysShowWhenFishAreHungryConfig", Plain,
                                                          kFlush, "0"};
inline constexpr Key kBoughtPreNameFishesThatSoldAtSlotFConfig{"BoughtPreNameFishesThatSoldAtSlotFConfig",
                                                               Plain, kFlush};
// The default is "0" rather than empty text, so code that splits this string into types finds one
// entry, 0, in a new save. That matches the "0" default of kVirtuakTankCurrentUsingBackdropType.
inline constexpr Key kVirtuakTankHaveBoughtBackdropTypesConfigString{
    "VirtuakTankHaveBoughtBackdropTypesConfigString", Plain, kFlush, "0"};
inline constexpr Key kVirtualTankBackdropSlotTypeFromRandromFishToBackdrop{
    "VirtualTankBackdropSlotTypeFromRandromFishToBackdrop", Plain, kFlush, "0"};
inline constexpr Key kVirtuakTankCurrentUsingBackdropType{"VirtuakTankCurrentUsingBackdropType", Plain,
                                                          kFlush, "0"};

} // namespace gamedata
