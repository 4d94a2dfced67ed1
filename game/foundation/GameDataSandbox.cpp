/*
 * Keeps the sandbox tank's data, from fish and food to store slots, purchases and display options,
 * in named records reached through the GameDataAccess helpers. Lists and configurations travel as
 * opaque text, switches as bool, and slot items and the chosen backdrop as int. The key constant
 * ties a setter to its getter, which matters because the method names of a pair do not always
 * match. The records are independent: buying an item, showing it and choosing it are separate
 * calls, and the caller keeps them consistent. The backdrop type is the one value checked on
 * reading, because it is turned back into an enum.
 */
#include "game/foundation/GameData.h"

#include "game/foundation/GameDataAccess.h"

using namespace gamedata;

// The sandbox tank.

void GameData::saveVirtualTankGubiFishesData(const std::string& text) {
    // The getter for this text is getVirtualTankGubiFishesConfig. The two names differ, but both
    // use kVirtualTankGubiFishesData, and that key is what makes them a pair.
    writeText(kVirtualTankGubiFishesData, entryName(kVirtualTankGubiFishesData), text);
}
std::string GameData::getVirtualTankGubiFishesConfig() {
    return readText(kVirtualTankGubiFishesData, entryName(kVirtualTankGubiFishesData));
}

// Fish data is split over several records by group. Saving one group leaves the others as they
// were, so a full save of the tank takes one call for each group.
void GameData::saveVirtualTankSpecialFishesConfigData(const std::string& text) {
    writeText(kVirtualTankSpecialFishesConfigData, entryName(kVirtualTankSpecialFishesConfigData), text);
}
std::string GameData::getVirtualTankSpecialFishesConfigData() {
    return readText(kVirtualTankSpecialFishesConfigData, entryName(kVirtualTankSpecialFishesConfigData));
}

void GameData::saveVirtualTankGuppyCruncherFishesConfigData(const std::string& text) {
    writeText(kVirtualTankGuppyCruncherFishesConfigData, entryName(kVirtualTankGuppyCruncherFishesConfigData),
              text);
}
// Returns the text as read, unparsed. The caller has to cope with whatever readText gives when
// nothing has been saved yet.
std::string GameData::getVirtualTankGuppyCruncherFishesConfigData() {
    return readText(kVirtualTankGuppyCruncherFishesConfigData,
                    entryName(kVirtualTankGuppyCruncherFishesConfigData));
}

void GameData::saveVirtualTankStarCatcherFishesConfigData(const std::string& text) {
    writeText(kVirtualTankStarCatcherFishesConfigData, entryName(kVirtualTankStarCatcherFishesConfigData),
              text);
}
std::string GameData::getVirtualTankStarCatcherFishesConfigData() {
    return readText(kVirtualTankStarCatcherFishesConfigData,
                    entryName(kVirtualTankStarCatcherFishesConfigData));
}

// Replaces the whole text, so a caller that changes one shell must pass the complete new list and
// not just the changed part.
void GameData::saveShellsConfigData(const std::string& text) {
    writeText(kShellsConfigData, entryName(kShellsConfigData), text);
}
std::string GameData::getShellsConfigData() {
    return readText(kShellsConfigData, entryName(kShellsConfigData));
}

void GameData::saveExoticFoodConfigData(const std::string& text) {
    writeText(kExoticFoodConfigData, entryName(kExoticFoodConfigData), text);
}
std::string GameData::getExoticFoodConfigData() {
    return readText(kExoticFoodConfigData, entryName(kExoticFoodConfigData));
}

void GameData::saveVirtualTankGameBaseConfigData(const std::string& text) {
    writeText(kVirtualTankGameBaseConfigData, entryName(kVirtualTankGameBaseConfigData), text);
}
std::string GameData::getVirtualTankGameBaseConfigData() {
    return readText(kVirtualTankGameBaseConfigData, entryName(kVirtualTankGameBaseConfigData));
}

// Holds the store's contents as one text. The types of the items in the upgrade and backdrop slots
// are kept in records of their own further down, so a change of stock may need more than one save.
void GameData::saveVirtualTankStoreConfig(const std::string& text) {
    writeText(kVirtualTankStoreConfig, entryName(kVirtualTankStoreConfig), text);
}
std::string GameData::getVirtualTankStoreConfig() {
    return readText(kVirtualTankStoreConfig, entryName(kVirtualTankStoreConfig));
}

// The date is kept as plain text and never interpreted here. Writer and reader must agree on its
// format, and the check for a first time is the caller's, since this call would overwrite an
// earlier date.
void GameData::setFirstTimeShowVTStoreDateString(const std::string& text) {
    writeText(kFirstTimeShowVTStoreDateString, entryName(kFirstTimeShowVTStoreDateString), text);
}
std::string GameData::getFirstTimeShowVTStoreDateString() {
    return readText(kFirstTimeShowVTStoreDateString, entryName(kFirstTimeShowVTStoreDateString));
}

// Takes a bare int with no range check, in contrast to the current backdrop type at the end of the
// file. The reader gets the number as it was stored and must check it before using it as an item
// type.
void GameData::setVirtualTankStoreUpgradeSlotCurrentItemType(int value) {
    writeInt(kVirtualTankStoreUpgradeSlotCurrentItemType,
             entryName(kVirtualTankStoreUpgradeSlotCurrentItemType), value);
}
int GameData::getVirtualTankStoreUpgradeSlotCurrentItemType() {
    return readInt(kVirtualTankStoreUpgradeSlotCurrentItemType,
                   entryName(kVirtualTankStoreUpgradeSlotCurrentItemType));
}

// The backdrop slot has a key separate from the upgrade slot, so the two can hold the same number
// without affecting each other.
void GameData::setVirtualTankStoreBackdropSlotCurrentItemType(int value) {
    writeInt(kVirtualTankStoreBackdropSlotCurrentItemType,
             entryName(kVirtualTankStoreBackdropSlotCurrentItemType), value);
}
int GameData::getVirtualTankStoreBackdropSlotCurrentItemType() {
    return readInt(kVirtualTankStoreBackdropSlotCurrentItemType,
                   entryName(kVirtualTankStoreBackdropSlotCurrentItemType));
}

// The value means that the guide is still needed, so true asks for it to be shown and false marks
// it as done.
void GameData::setIsNeedShowVitrualTankGuide(bool value) {
    writeBool(kIsNeedShowVitrualTankGuide, entryName(kIsNeedShowVitrualTankGuide), value);
}
bool GameData::getIsNeedShowVitrualTankGuide() {
    return readBool(kIsNeedShowVitrualTankGuide, entryName(kIsNeedShowVitrualTankGuide));
}

// A flag of its own, not derived from the text of bought pre-named fish below. Code that adds or
// removes this fish has to update both where both apply.
void GameData::setHavePreNameFishOfSanta(bool value) {
    writeBool(kHavePreNameFishOfSanta, entryName(kHavePreNameFishOfSanta), value);
}
bool GameData::isHavePreNameFishOfSanta() {
    return readBool(kHavePreNameFishOfSanta, entryName(kHavePreNameFishOfSanta));
}

// Records the purchase alone. Whether the bubbulator is shown is the separate setting written by
// setVTShowBubbulatorConfig, and neither call changes the other.
void GameData::saveIsBoughtTheBubbulator(bool value) {
    writeBool(kIsBoughtTheBubbulator, entryName(kIsBoughtTheBubbulator), value);
}
bool GameData::isBoughtTheBubbulator() {
    return readBool(kIsBoughtTheBubbulator, entryName(kIsBoughtTheBubbulator));
}

// Ownership is kept apart from the on or off state in setVTEnableAlienAttractorConfig, so the
// attractor can be switched off without losing the purchase.
void GameData::setAlienAttractorDidBought(bool value) {
    writeBool(kAlienAttractorDidBought, entryName(kAlienAttractorDidBought), value);
}
bool GameData::isAlienAttractorDidBought() {
    return readBool(kAlienAttractorDidBought, entryName(kAlienAttractorDidBought));
}

// The setter speaks of a config, but the flag it writes is the one isVTFishFoodHasUpgraded
// returns: true means the upgrade has been made.
void GameData::setVTFishFoodUpgradeConfig(bool value) {
    writeBool(kVTFishFoodHasUpgraded, entryName(kVTFishFoodHasUpgraded), value);
}
bool GameData::isVTFishFoodHasUpgraded() {
    return readBool(kVTFishFoodHasUpgraded, entryName(kVTFishFoodHasUpgraded));
}

void GameData::setVTShowFishNamesConfig(bool value) {
    writeBool(kVTShowFishNamesConfig, entryName(kVTShowFishNamesConfig), value);
}
bool GameData::getVTShowFishNamesConfig() {
    return readBool(kVTShowFishNamesConfig, entryName(kVTShowFishNamesConfig));
}

// Does not look at whether the bubbulator has been bought. Code that draws it should consult
// isBoughtTheBubbulator as well.
void GameData::setVTShowBubbulatorConfig(bool value) {
    writeBool(kVTShowBubbulatorConfig, entryName(kVTShowBubbulatorConfig), value);
}
bool GameData::getVTShowBubbulatorConfig() {
    return readBool(kVTShowBubbulatorConfig, entryName(kVTShowBubbulatorConfig));
}

// Stores the switch without testing ownership, so true here does not by itself mean that the
// attractor was bought.
void GameData::setVTEnableAlienAttractorConfig(bool value) {
    writeBool(kVTEnableAlienAttractorConfig, entryName(kVTEnableAlienAttractorConfig), value);
}
bool GameData::getVTEnableAlienAttractorConfig() {
    return readBool(kVTEnableAlienAttractorConfig, entryName(kVTEnableAlienAttractorConfig));
}

void GameData::setVTAllowFishToDropShellsConfig(bool value) {
    writeBool(kVTAllowFishToDropShellsConfig, entryName(kVTAllowFishToDropShellsConfig), value);
}
bool GameData::getVTAllowFishToDropShellsConfig() {
    return readBool(kVTAllowFishToDropShellsConfig, entryName(kVTAllowFishToDropShellsConfig));
}

void GameData::setVTAlwaysShowWhenFishAreHungryConfig(bool value) {
    writeBool(kVTAlwaysShowWhenFishAreHungryConfig, entryName(kVTAlwaysShowWhenFishAreHungryConfig), value);
}
bool GameData::getVTAlwaysShowWhenFishAreHungryConfig() {
    return readBool(kVTAlwaysShowWhenFishAreHungryConfig, entryName(kVTAlwaysShowWhenFishAreHungryConfig));
}

// The whole list is replaced on each save. To add a fish, read the text, extend it and write it
// all back, or the earlier purchases drop out of the record.
void GameData::saveBoughtPreNameFishesThatSoldAtSlotFConfigString(const std::string& text) {
    writeText(kBoughtPreNameFishesThatSoldAtSlotFConfig, entryName(kBoughtPreNameFishesThatSoldAtSlotFConfig),
              text);
}
std::string GameData::getBoughtPreNameFishesThatSoldAtSlotFConfigString() {
    return readText(kBoughtPreNameFishesThatSoldAtSlotFConfig,
                    entryName(kBoughtPreNameFishesThatSoldAtSlotFConfig));
}

// Lists the backdrops owned, while the one in use is stored by
// setVirtuakTankCurrentUsingBackdropType. Neither setter checks against the other, so the caller
// must add a backdrop here before or along with choosing it.
void GameData::setVirtuakTankHaveBoughtBackdropTypesConfigString(const std::string& text) {
    writeText(kVirtuakTankHaveBoughtBackdropTypesConfigString,
              entryName(kVirtuakTankHaveBoughtBackdropTypesConfigString), text);
}
std::string GameData::getVirtuakTankHaveBoughtBackdropTypesConfigString() {
    return readText(kVirtuakTankHaveBoughtBackdropTypesConfigString,
                    entryName(kVirtuakTankHaveBoughtBackdropTypesConfigString));
}

// Remembers a change in what the backdrop slot offers, but does not change the slot. Its item type
// has to be set through setVirtualTankStoreBackdropSlotCurrentItemType.
void GameData::setVirtualTankBackdropSlotTypeFromRandromFishToBackdrop(bool value) {
    writeBool(kVirtualTankBackdropSlotTypeFromRandromFishToBackdrop,
              entryName(kVirtualTankBackdropSlotTypeFromRandromFishToBackdrop), value);
}
bool GameData::isVirtualTankBackdropSlotTypeFromRandromFishToBackdrop() {
    return readBool(kVirtualTankBackdropSlotTypeFromRandromFishToBackdrop,
                    entryName(kVirtualTankBackdropSlotTypeFromRandromFishToBackdrop));
}

// The plain enum converts to int by itself, so the number fixed in GameTypes.h is what gets
// stored. Renumbering the enum would make existing records select a different backdrop.
void GameData::setVirtuakTankCurrentUsingBackdropType(VTBackdropType type) {
    writeInt(kVirtuakTankCurrentUsingBackdropType, entryName(kVirtuakTankCurrentUsingBackdropType), type);
}
VTBackdropType GameData::getVirtuakTankCurrentUsingBackdropType() {
    // Read as an int first, so that the number can be tested before it becomes an enum.
    int stored =
        readInt(kVirtuakTankCurrentUsingBackdropType, entryName(kVirtuakTankCurrentUsingBackdropType));
    // Accepts 0 to 5 and turns anything else into the tank's own backdrop: 3 gives
    // VTBackdropTypeTank3, while -1 or 6 gives VTBackdropTypeVirtualTank. The bounds rely on these
    // two being the first and last enumerators, so a value added after VTBackdropTypeNoneLeft
    // needs a new upper bound.
    if (stored < VTBackdropTypeVirtualTank || stored > VTBackdropTypeNoneLeft)
        return VTBackdropTypeVirtualTank;
    // VTBackdropTypeNoneLeft passes the check as well, so callers must be ready for a result that
    // names no actual backdrop.
    return static_cast<VTBackdropType>(stored);
}
