/*
 * Stores and loads the pet side of the saved game as opaque text: nothing here parses a record, so
 * its format is a matter for the callers. Each accessor names a key from GameDataKeys.h, expands
 * it with the GameType where the entry is kept per mode, and passes both to the shared helpers. A
 * save and its getter must use the same key and type to meet at the same entry. The copies of the
 * shapeshifting pet have their own entries and are wiped together by
 * clearAllPetFromPrestoChangeConfigData, apart from the pets' own records.
 */
#include "game/foundation/GameData.h"

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameDataAccess.h"

using namespace gamedata;

// Pet records of a play tank.

void GameData::savePetSnailConfig(const std::string& text, GameType type) {
    // The key goes in twice for different reasons: entryName turns "petSnailConfig-%d" into the
    // real entry, "petSnailConfig-1" for GameType 1, while the Key itself brings the store and the
    // flush choice. Passing two different keys would write one pet's text under another's rules.
    writeText(kPetSnailConfig, entryName(kPetSnailConfig, type), text);
}
// Since this key is migrated, the text can still come from the legacy plain entry as long as the
// flag is unset. The caller cannot tell which of the two it came from.
std::string GameData::getPetSnailConfig(GameType type) {
    return readText(kPetSnailConfig, entryName(kPetSnailConfig, type));
}

// Replaces the whole record for that mode; there is no merging, so the caller must pass the pet's
// complete state.
void GameData::savePetVertConfig(const std::string& text, GameType type) {
    writeText(kPetVertConfig, entryName(kPetVertConfig, type), text);
}
std::string GameData::getPetVertConfig(GameType type) {
    return readText(kPetVertConfig, entryName(kPetVertConfig, type));
}

// Migrated like the snail and Vert records, so it does not flush; a caller that needs the data on
// disk at once cannot rely on this call alone.
void GameData::savePetClydeConfig(const std::string& text, GameType type) {
    writeText(kPetClydeConfig, entryName(kPetClydeConfig, type), text);
}
std::string GameData::getPetClydeConfig(GameType type) {
    return readText(kPetClydeConfig, entryName(kPetClydeConfig, type));
}

void GameData::savePetItchyConfig(const std::string& text, GameType type) {
    writeText(kPetItchyConfig, entryName(kPetItchyConfig, type), text);
}
// Spelled "Itechy" while the save says "Itchy". Both use kPetItchyConfig, so they meet at the same
// entry, but a search for one spelling misses the other.
std::string GameData::getPetItechyConfig(GameType type) {
    return readText(kPetItchyConfig, entryName(kPetItchyConfig, type));
}

// From this pet to Rufus the keys are plain and flush, so each save here costs a flush of its own.
// Saving several of these pets in a row repeats that cost.
void GameData::savePetNikoConfig(const std::string& text, GameType type) {
    writeText(kPetNikoConfig, entryName(kPetNikoConfig, type), text);
}
std::string GameData::getPetNikoConfig(GameType type) {
    return readText(kPetNikoConfig, entryName(kPetNikoConfig, type));
}

// The shapeshifting pet's own record. What it has turned into is kept elsewhere, in the copy
// records and in the current-pet entry further down, so saving this one does not update those.
void GameData::savePetPrestoConfig(const std::string& text, GameType type) {
    writeText(kPetPrestoConfig, entryName(kPetPrestoConfig, type), text);
}
// Unaffected by clearAllPetFromPrestoChangeConfigData, which only touches the copies, so the pet
// itself survives when its copies are wiped.
std::string GameData::getPetPrestoConfig(GameType type) {
    return readText(kPetPrestoConfig, entryName(kPetPrestoConfig, type));
}

void GameData::savePetBrinkleyConfig(const std::string& text, GameType type) {
    writeText(kPetBrinkleyConfig, entryName(kPetBrinkleyConfig, type), text);
}
std::string GameData::getPetBrinkleyConfig(GameType type) {
    return readText(kPetBrinkleyConfig, entryName(kPetBrinkleyConfig, type));
}

// The GameType keeps the modes apart: a save for type 0 goes to "PetNostradamusConfig-0" and
// leaves "PetNostradamusConfig-2" as it was.
void GameData::savePetNostradamusConfig(const std::string& text, GameType type) {
    writeText(kPetNostradamusConfig, entryName(kPetNostradamusConfig, type), text);
}
std::string GameData::getPetNostradamusConfig(GameType type) {
    return readText(kPetNostradamusConfig, entryName(kPetNostradamusConfig, type));
}

void GameData::savePetStanleyConfig(const std::string& text, GameType type) {
    writeText(kPetStanleyConfig, entryName(kPetStanleyConfig, type), text);
}
std::string GameData::getPetStanleyConfig(GameType type) {
    return readText(kPetStanleyConfig, entryName(kPetStanleyConfig, type));
}

void GameData::savePetWalterConfig(const std::string& text, GameType type) {
    writeText(kPetWalterConfig, entryName(kPetWalterConfig, type), text);
}
std::string GameData::getPetWalterConfig(GameType type) {
    return readText(kPetWalterConfig, entryName(kPetWalterConfig, type));
}

// Writes to "savePetRufusConfig-%d", the entry name in the key table, so looking in a save for
// "PetRufusConfig-0" as a whole name finds nothing.
void GameData::savePetRufusConfig(const std::string& text, GameType type) {
    writeText(kPetRufusConfig, entryName(kPetRufusConfig, type), text);
}
std::string GameData::getPetRufusConfig(GameType type) {
    return readText(kPetRufusConfig, entryName(kPetRufusConfig, type));
}

// From here to Nimbus the keys are plain without a flush, so these saves are cheaper than the ones
// above, but they do not force the data out themselves.
void GameData::savePetSeymourConfig(const std::string& text, GameType type) {
    writeText(kPetSeymourConfig, entryName(kPetSeymourConfig, type), text);
}
std::string GameData::getPetSeymourConfig(GameType type) {
    return readText(kPetSeymourConfig, entryName(kPetSeymourConfig, type));
}

void GameData::savePetWadsworthConfig(const std::string& text, GameType type) {
    writeText(kPetWadsworthConfig, entryName(kPetWadsworthConfig, type), text);
}
// Reads the plain entry directly, with no migration flag involved, as do the getters of the other
// plain pets.
std::string GameData::getPetWadsworthConfig(GameType type) {
    return readText(kPetWadsworthConfig, entryName(kPetWadsworthConfig, type));
}

void GameData::savePetPregoConfig(const std::string& text, GameType type) {
    writeText(kPetPregoConfig, entryName(kPetPregoConfig, type), text);
}
std::string GameData::getPetPregoConfig(GameType type) {
    return readText(kPetPregoConfig, entryName(kPetPregoConfig, type));
}

// The same accessor pattern repeats for each pet, so adding one takes a key row, a save and a
// getter, all three naming the same key.
void GameData::savePetMerylConfig(const std::string& text, GameType type) {
    writeText(kPetMerylConfig, entryName(kPetMerylConfig, type), text);
}
std::string GameData::getPetMerylConfig(GameType type) {
    return readText(kPetMerylConfig, entryName(kPetMerylConfig, type));
}

void GameData::savePetShrapnelConfig(const std::string& text, GameType type) {
    writeText(kPetShrapnelConfig, entryName(kPetShrapnelConfig, type), text);
}
std::string GameData::getPetShrapnelConfig(GameType type) {
    return readText(kPetShrapnelConfig, entryName(kPetShrapnelConfig, type));
}

void GameData::savePetGumboConfig(const std::string& text, GameType type) {
    writeText(kPetGumboConfig, entryName(kPetGumboConfig, type), text);
}
std::string GameData::getPetGumboConfig(GameType type) {
    return readText(kPetGumboConfig, entryName(kPetGumboConfig, type));
}

void GameData::savePetRhubarbConfig(const std::string& text, GameType type) {
    writeText(kPetRhubarbConfig, entryName(kPetRhubarbConfig, type), text);
}
std::string GameData::getPetRhubarbConfig(GameType type) {
    return readText(kPetRhubarbConfig, entryName(kPetRhubarbConfig, type));
}

// Blip's own record; its copy goes through savePetBlipFromPrestoChangeConfig and flushes, which
// this save does not.
void GameData::savePetBlipConfig(const std::string& text, GameType type) {
    writeText(kPetBlipConfig, entryName(kPetBlipConfig, type), text);
}
std::string GameData::getPetBlipConfig(GameType type) {
    return readText(kPetBlipConfig, entryName(kPetBlipConfig, type));
}

void GameData::savePetAmpConfig(const std::string& text, GameType type) {
    writeText(kPetAmpConfig, entryName(kPetAmpConfig, type), text);
}
std::string GameData::getPetAmpConfig(GameType type) {
    return readText(kPetAmpConfig, entryName(kPetAmpConfig, type));
}

// Keeps the key's "Anige" spelling, while the copy accessor below says "Angie". They reach
// different entries, so neither can stand in for the other.
void GameData::savePetAnigeConfig(const std::string& text, GameType type) {
    writeText(kPetAnigeConfig, entryName(kPetAnigeConfig, type), text);
}
std::string GameData::getPetAnigeConfig(GameType type) {
    return readText(kPetAnigeConfig, entryName(kPetAnigeConfig, type));
}

void GameData::savePetGashConfig(const std::string& text, GameType type) {
    writeText(kPetGashConfig, entryName(kPetGashConfig, type), text);
}
std::string GameData::getPetGashConfig(GameType type) {
    return readText(kPetGashConfig, entryName(kPetGashConfig, type));
}

// Ends up in "savePetZorfConfigV2-%d". A record saved under a name without the V2 is not looked at
// by the getter.
void GameData::savePetZorfConfig(const std::string& text, GameType type) {
    writeText(kPetZorfConfig, entryName(kPetZorfConfig, type), text);
}
std::string GameData::getPetZorfConfig(GameType type) {
    return readText(kPetZorfConfig, entryName(kPetZorfConfig, type));
}

// The last of the 24 pets with a record of their own. All but the shapeshifter also have a copy
// record below, which makes 23.
void GameData::savePetNimbusConfig(const std::string& text, GameType type) {
    writeText(kPetNimbusConfig, entryName(kPetNimbusConfig, type), text);
}
std::string GameData::getPetNimbusConfig(GameType type) {
    return readText(kPetNimbusConfig, entryName(kPetNimbusConfig, type));
}

// Copies made by the shapeshifting pet.

void GameData::savePetSnailFromPrestoChangeConfig(const std::string& text, GameType type) {
    // Goes to an entry of its own, so a snail in the tank and a snail the shapeshifting pet has
    // become can be saved side by side without overwriting each other.
    writeText(kPetSnailFromPrestoChangeConfig, entryName(kPetSnailFromPrestoChangeConfig, type), text);
}
// After a clear this returns the empty text that was written, so callers have to accept an empty
// record as no copy.
std::string GameData::getPetSnailFromPrestoChangeConfig(GameType type) {
    return readText(kPetSnailFromPrestoChangeConfig, entryName(kPetSnailFromPrestoChangeConfig, type));
}

// This key is plain and flushes, although Itchy's own record is migrated and does not flush. The
// rules of the pet's record do not carry over to its copy.
void GameData::savePetItchyFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetItchyFromPrestoChangeConfig, entryName(kPetItchyFromPrestoChangeConfig, type), text);
}
// Shares the "Itechy" spelling with getPetItechyConfig, but reads the copy's key, not the pet's.
std::string GameData::getPetItechyFromPrestoChangeConfig(GameType type) {
    return readText(kPetItchyFromPrestoChangeConfig, entryName(kPetItchyFromPrestoChangeConfig, type));
}

void GameData::savePetPregoFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetPregoFromPrestoChangeConfig, entryName(kPetPregoFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetPregoFromPrestoChangeConfig(GameType type) {
    return readText(kPetPregoFromPrestoChangeConfig, entryName(kPetPregoFromPrestoChangeConfig, type));
}

// Uses "PetZorfFromPrestoChangeConfig-%d", without the prefix and V2 that Zorf's own entry has.
void GameData::savePetZorfFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetZorfFromPrestoChangeConfig, entryName(kPetZorfFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetZorfFromPrestoChangeConfig(GameType type) {
    return readText(kPetZorfFromPrestoChangeConfig, entryName(kPetZorfFromPrestoChangeConfig, type));
}

void GameData::savePetNikoFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetNikoFromPrestoChangeConfig, entryName(kPetNikoFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetNikoFromPrestoChangeConfig(GameType type) {
    return readText(kPetNikoFromPrestoChangeConfig, entryName(kPetNikoFromPrestoChangeConfig, type));
}

void GameData::savePetVertFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetVertFromPrestoChangeConfig, entryName(kPetVertFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetVertFromPrestoChangeConfig(GameType type) {
    return readText(kPetVertFromPrestoChangeConfig, entryName(kPetVertFromPrestoChangeConfig, type));
}

void GameData::savePetClydeFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetClydeFromPrestoChangeConfig, entryName(kPetClydeFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetClydeFromPrestoChangeConfig(GameType type) {
    return readText(kPetClydeFromPrestoChangeConfig, entryName(kPetClydeFromPrestoChangeConfig, type));
}

// Here the entry name does follow the constant, without the "save" prefix of Rufus's own record.
void GameData::savePetRufusFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetRufusFromPrestoChangeConfig, entryName(kPetRufusFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetRufusFromPrestoChangeConfig(GameType type) {
    return readText(kPetRufusFromPrestoChangeConfig, entryName(kPetRufusFromPrestoChangeConfig, type));
}

void GameData::savePetMerylFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetMerylFromPrestoChangeConfig, entryName(kPetMerylFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetMerylFromPrestoChangeConfig(GameType type) {
    return readText(kPetMerylFromPrestoChangeConfig, entryName(kPetMerylFromPrestoChangeConfig, type));
}

void GameData::savePetWadsworthFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetWadsworthFromPrestoChangeConfig, entryName(kPetWadsworthFromPrestoChangeConfig, type),
              text);
}
std::string GameData::getPetWadsworthFromPrestoChangeConfig(GameType type) {
    return readText(kPetWadsworthFromPrestoChangeConfig,
                    entryName(kPetWadsworthFromPrestoChangeConfig, type));
}

// Flushes at once, while savePetSeymourConfig does not, so after an abrupt exit the copy may be
// newer on disk than the pet's own record.
void GameData::savePetSeymourFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetSeymourFromPrestoChangeConfig, entryName(kPetSeymourFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetSeymourFromPrestoChangeConfig(GameType type) {
    return readText(kPetSeymourFromPrestoChangeConfig, entryName(kPetSeymourFromPrestoChangeConfig, type));
}

void GameData::savePetShrapnelFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetShrapnelFromPrestoChangeConfig, entryName(kPetShrapnelFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetShrapnelFromPrestoChangeConfig(GameType type) {
    return readText(kPetShrapnelFromPrestoChangeConfig, entryName(kPetShrapnelFromPrestoChangeConfig, type));
}

void GameData::savePetGumboFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetGumboFromPrestoChangeConfig, entryName(kPetGumboFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetGumboFromPrestoChangeConfig(GameType type) {
    return readText(kPetGumboFromPrestoChangeConfig, entryName(kPetGumboFromPrestoChangeConfig, type));
}

void GameData::savePetBlipFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetBlipFromPrestoChangeConfig, entryName(kPetBlipFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetBlipFromPrestoChangeConfig(GameType type) {
    return readText(kPetBlipFromPrestoChangeConfig, entryName(kPetBlipFromPrestoChangeConfig, type));
}

// One entry per mode, so a Rhubarb copy in mode 0 and one in mode 1 are independent, but a mode
// holds at most one Rhubarb copy.
void GameData::savePetRhubarbFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetRhubarbFromPrestoChangeConfig, entryName(kPetRhubarbFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetRhubarbFromPrestoChangeConfig(GameType type) {
    return readText(kPetRhubarbFromPrestoChangeConfig, entryName(kPetRhubarbFromPrestoChangeConfig, type));
}

void GameData::savePetNimbusFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetNimbusFromPrestoChangeConfig, entryName(kPetNimbusFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetNimbusFromPrestoChangeConfig(GameType type) {
    return readText(kPetNimbusFromPrestoChangeConfig, entryName(kPetNimbusFromPrestoChangeConfig, type));
}

void GameData::savePetAmpFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetAmpFromPrestoChangeConfig, entryName(kPetAmpFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetAmpFromPrestoChangeConfig(GameType type) {
    return readText(kPetAmpFromPrestoChangeConfig, entryName(kPetAmpFromPrestoChangeConfig, type));
}

// Also called by the clear below, where this "Angie" entry is emptied along with the rest while
// the "Anige" record stays.
void GameData::savePetAngieFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetAngieFromPrestoChangeConfig, entryName(kPetAngieFromPrestoChangeConfig, type), text);
}

void GameData::savePetGashFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetGashFromPrestoChangeConfig, entryName(kPetGashFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetGashFromPrestoChangeConfig(GameType type) {
    return readText(kPetGashFromPrestoChangeConfig, entryName(kPetGashFromPrestoChangeConfig, type));
}

void GameData::savePetBrinkleyFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetBrinkleyFromPrestoChangeConfig, entryName(kPetBrinkleyFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetBrinkleyFromPrestoChangeConfig(GameType type) {
    return readText(kPetBrinkleyFromPrestoChangeConfig, entryName(kPetBrinkleyFromPrestoChangeConfig, type));
}

void GameData::savePetNostradamusFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetNostradamusFromPrestoChangeConfig, entryName(kPetNostradamusFromPrestoChangeConfig, type),
              text);
}
std::string GameData::getPetNostradamusFromPrestoChangeConfig(GameType type) {
    return readText(kPetNostradamusFromPrestoChangeConfig,
                    entryName(kPetNostradamusFromPrestoChangeConfig, type));
}

void GameData::savePetStanleyFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetStanleyFromPrestoChangeConfig, entryName(kPetStanleyFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetStanleyFromPrestoChangeConfig(GameType type) {
    return readText(kPetStanleyFromPrestoChangeConfig, entryName(kPetStanleyFromPrestoChangeConfig, type));
}

// The last of the 23 copy records. A further kind of copy needs its accessors here and a line in
// the clear below.
void GameData::savePetWalterFromPrestoChangeConfig(const std::string& text, GameType type) {
    writeText(kPetWalterFromPrestoChangeConfig, entryName(kPetWalterFromPrestoChangeConfig, type), text);
}
std::string GameData::getPetWalterFromPrestoChangeConfig(GameType type) {
    return readText(kPetWalterFromPrestoChangeConfig, entryName(kPetWalterFromPrestoChangeConfig, type));
}

// Empties the 23 copy records of one mode and leaves the other modes alone. The entries are
// overwritten with empty text rather than removed, and the pets' own records are not touched. The
// list is written out by hand, so a copy kind left out of it would keep its old record and could
// reappear later.
void GameData::clearAllPetFromPrestoChangeConfigData(GameType type) {
    // A named object, so it lives until the closing brace and all 23 writes fall inside the
    // transaction. As an unnamed temporary it would end on this very line, before the first save.
    // That matters because each of these keys flushes on write.
    const engine::SettingsStore::Transaction clearing(engine::SettingsStore::instance());
    // One shared string is enough, since the saves take their text by const reference.
    const std::string empty;
    // The calls go through the ordinary saves, so clearing follows the same entry names and stores
    // as saving. Their order does not matter, as each one touches a different entry.
    savePetSnailFromPrestoChangeConfig(empty, type);
    savePetItchyFromPrestoChangeConfig(empty, type);
    savePetPregoFromPrestoChangeConfig(empty, type);
    savePetZorfFromPrestoChangeConfig(empty, type);
    savePetNikoFromPrestoChangeConfig(empty, type);
    savePetVertFromPrestoChangeConfig(empty, type);
    savePetClydeFromPrestoChangeConfig(empty, type);
    savePetRufusFromPrestoChangeConfig(empty, type);
    savePetMerylFromPrestoChangeConfig(empty, type);
    savePetWadsworthFromPrestoChangeConfig(empty, type);
    savePetSeymourFromPrestoChangeConfig(empty, type);
    savePetShrapnelFromPrestoChangeConfig(empty, type);
    savePetGumboFromPrestoChangeConfig(empty, type);
    savePetBlipFromPrestoChangeConfig(empty, type);
    savePetRhubarbFromPrestoChangeConfig(empty, type);
    savePetNimbusFromPrestoChangeConfig(empty, type);
    savePetAmpFromPrestoChangeConfig(empty, type);
    savePetAngieFromPrestoChangeConfig(empty, type);
    savePetGashFromPrestoChangeConfig(empty, type);
    savePetBrinkleyFromPrestoChangeConfig(empty, type);
    savePetNostradamusFromPrestoChangeConfig(empty, type);
    savePetStanleyFromPrestoChangeConfig(empty, type);
    // Nothing after this resets kCurrentPetOfPrestoChangeBaseConfigData, so the note of the
    // current shape keeps its text; a caller that wants it gone saves empty text there separately.
    savePetWalterFromPrestoChangeConfig(empty, type);
}

// Other pet keys.

void GameData::saveCurrentPetOfPrestoChangeBaseConfigData(const std::string& text, GameType type) {
    // Separate from the copy records: there is one such entry per mode, whichever shape is
    // current, so a new shape replaces the text of the previous one.
    writeText(kCurrentPetOfPrestoChangeBaseConfigData,
              entryName(kCurrentPetOfPrestoChangeBaseConfigData, type), text);
}
std::string GameData::getCurrentPetOfPrestoChangeBaseConfigData(GameType type) {
    return readText(kCurrentPetOfPrestoChangeBaseConfigData,
                    entryName(kCurrentPetOfPrestoChangeBaseConfigData, type));
}

// Kept per mode but not flushed, unlike the current-shape entry above.
void GameData::saveBossTankPetNameConfig(const std::string& text, GameType type) {
    writeText(kBossTankPetNameConfig, entryName(kBossTankPetNameConfig, type), text);
}
std::string GameData::getBossTankPetNameConfig(GameType type) {
    return readText(kBossTankPetNameConfig, entryName(kBossTankPetNameConfig, type));
}

// Picked pets have no GameType parameter: each mode has its own method and key, so the name has no
// placeholder and entryName is called with the key alone. This one is migrated and scrambled, so
// its text is not stored in the open.
void GameData::saveAdventureModePickedPetsConfig(const std::string& text) {
    writeText(kAdventureModePickedPetsConfig, entryName(kAdventureModePickedPetsConfig), text);
}
// The getter says "Pet" where the save says "Pets"; the shared key ties them together. Until the
// migration flag is set, the choice comes from the legacy entry.
std::string GameData::getAdventureModePickedPetConfig() {
    return readText(kAdventureModePickedPetsConfig, entryName(kAdventureModePickedPetsConfig));
}

// Plain and not flushed, so the choice is stored as given, with no scrambling as in adventure
// mode.
void GameData::saveTimeTrialModePickedPetsConfig(const std::string& text) {
    writeText(kTimeTrialModePickedPetsConfig, entryName(kTimeTrialModePickedPetsConfig), text);
}
std::string GameData::getTimeTrialModePickedPetConfig() {
    return readText(kTimeTrialModePickedPetsConfig, entryName(kTimeTrialModePickedPetsConfig));
}

// Stored under "ChallengeModePickedPetConfig", in the singular, whatever the method's name
// suggests.
void GameData::saveChallengeModePickedPetsConfig(const std::string& text) {
    writeText(kChallengeModePickedPetsConfig, entryName(kChallengeModePickedPetsConfig), text);
}
std::string GameData::getChallengeModePickedPetConfig() {
    return readText(kChallengeModePickedPetsConfig, entryName(kChallengeModePickedPetsConfig));
}

// The only one of the four picked-pets saves that flushes, so the sandbox tank's choice is pushed
// out on each change.
void GameData::saveVirtualTankPickedPetsConfig(const std::string& text) {
    writeText(kVirtualTankPickedPetsConfig, entryName(kVirtualTankPickedPetsConfig), text);
}
std::string GameData::getVirtualTankPickedPetsConfig() {
    return readText(kVirtualTankPickedPetsConfig, entryName(kVirtualTankPickedPetsConfig));
}

// One record for the whole game, not per mode: a pet saved here is seen by every mode that reads
// it. As with the other saves, the caller passes the full list, since the previous text is
// replaced.
void GameData::saveHatchedPetConfig(const std::string& text) {
    writeText(kHatchedPetConfig, entryName(kHatchedPetConfig), text);
}
std::string GameData::getHatchedPetConfig() {
    return readText(kHatchedPetConfig, entryName(kHatchedPetConfig));
}

// Goes through the bool helpers instead of the text ones, but the entry is still scrambled text
// behind them. The write does not flush, so the purchase is not forced to disk by this call alone.
void GameData::setHasBuy4PetLimit(bool value) {
    writeBool(kHasBuy4PetLimit, entryName(kHasBuy4PetLimit), value);
}
// A save without the entry falls back to "0", so the limit reads as not bought until the setter
// has stored true.
bool GameData::getHasBuy4PetLimit() {
    return readBool(kHasBuy4PetLimit, entryName(kHasBuy4PetLimit));
}

// Independent of the four-pet switch above: setting one does not imply the other, so code that
// grants both has to call both.
void GameData::setHasBuy7PetVirtualTankLimit(bool value) {
    writeBool(kHasBuy7PetVirtualTankLimit, entryName(kHasBuy7PetVirtualTankLimit), value);
}
// Checks only its own entry, again with "0" as the default, and says nothing about how many pets
// are in the tank; applying the limit is up to the caller.
bool GameData::getHasBuy7PetVirtualTankLimit() {
    return readBool(kHasBuy7PetVirtualTankLimit, entryName(kHasBuy7PetVirtualTankLimit));
}
