/*
 * Keeps progress, results and settings values in named records, handing the work to the typed read
 * and write helpers from GameDataAccess. A call passes a key constant together with the name that
 * entryName builds from it, and per-stage results also feed the stage string into that name. The
 * methods hold no state of their own, so a value written by a setter is found again only if the
 * getter uses the same key, the same stage and the helper of the same type. Most pairs are plain
 * mirrors; the exceptions are the challenge times, which are narrowed to int, and the bonus module
 * flag, which also understands an older form.
 */
#include "game/foundation/GameData.h"

#include "engine/base/Value.h"
#include "game/foundation/EncryptUserDefault.h"
#include "game/foundation/GameDataAccess.h"

#include <algorithm>
#include <climits>

using namespace gamedata;

namespace {
// Narrows a long to the int that writeInt takes, stopping at the limits instead of wrapping. Where
// long has 64 bits, 3000000000 becomes 2147483647, while a bare cast would usually give a negative
// number. Where long is as wide as int, the value passes unchanged.
int clampToInt(long v) {
    // The explicit <long> is needed because v is a long and the two limits are ints, so the
    // template type could not be deduced. clamp returns a reference that may point at a temporary
    // limit, which is fine here because the cast copies the value within the same expression.
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}
} // namespace

// Progress.

void GameData::setGameLastStageInfo(const std::string& text) {
    // The text is passed on as it is, with no parsing or checking, so its format is a matter
    // between the code that writes it and the code that reads it.
    writeText(kGameLastStageInfo, entryName(kGameLastStageInfo), text);
}
std::string GameData::getGameLastStageInfo() {
    return readText(kGameLastStageInfo, entryName(kGameLastStageInfo));
}

void GameData::saveWhichTankForAdventureMenu(const std::string& text) {
    writeText(kWhichTankForAdventureMenu, entryName(kWhichTankForAdventureMenu), text);
}
std::string GameData::getWhichTankForAdventureMenu() {
    return readText(kWhichTankForAdventureMenu, entryName(kWhichTankForAdventureMenu));
}

// The key constant appears twice in the call, once for the helper and once for the name. Both must
// be the same one, and the getter must repeat it, or the flag of one tank would be mixed up with
// that of another.
void GameData::setTank1IsAllPassthrough(bool value) {
    writeBool(kTank1IsAllPassthrough, entryName(kTank1IsAllPassthrough), value);
}
bool GameData::getTank1IsAllPassthrough() {
    return readBool(kTank1IsAllPassthrough, entryName(kTank1IsAllPassthrough));
}

void GameData::setTank2IsAllPassthrough(bool value) {
    writeBool(kTank2IsAllPassthrough, entryName(kTank2IsAllPassthrough), value);
}
bool GameData::getTank2IsAllPassthrough() {
    return readBool(kTank2IsAllPassthrough, entryName(kTank2IsAllPassthrough));
}

void GameData::setTank3IsAllPassthrough(bool value) {
    writeBool(kTank3IsAllPassthrough, entryName(kTank3IsAllPassthrough), value);
}
bool GameData::getTank3IsAllPassthrough() {
    return readBool(kTank3IsAllPassthrough, entryName(kTank3IsAllPassthrough));
}

void GameData::setTank4IsAllPassthrough(bool value) {
    writeBool(kTank4IsAllPassthrough, entryName(kTank4IsAllPassthrough), value);
}
bool GameData::getTank4IsAllPassthrough() {
    return readBool(kTank4IsAllPassthrough, entryName(kTank4IsAllPassthrough));
}

// These challenge flags have keys apart from the Tank1 to Tank4 flags above, so setting one here
// leaves the flag for the same tank number there unchanged.
void GameData::setChallengeModeTank1PassThrough(bool value) {
    writeBool(kChallengeModeTank1PassThrough, entryName(kChallengeModeTank1PassThrough), value);
}
bool GameData::getChallengeModeTank1PassThrough() {
    return readBool(kChallengeModeTank1PassThrough, entryName(kChallengeModeTank1PassThrough));
}

void GameData::setChallengeModeTank2PassThrough(bool value) {
    writeBool(kChallengeModeTank2PassThrough, entryName(kChallengeModeTank2PassThrough), value);
}
bool GameData::getChallengeModeTank2PassThrough() {
    return readBool(kChallengeModeTank2PassThrough, entryName(kChallengeModeTank2PassThrough));
}

void GameData::setChallengeModeTank3PassThrough(bool value) {
    writeBool(kChallengeModeTank3PassThrough, entryName(kChallengeModeTank3PassThrough), value);
}
bool GameData::getChallengeModeTank3PassThrough() {
    return readBool(kChallengeModeTank3PassThrough, entryName(kChallengeModeTank3PassThrough));
}

// The getter is not a plain mirror of this call: it looks at a second entry, named with the
// UPDATE_OR_NOT suffix, before it decides how to read the value.
void GameData::setAdventureIsBonusModule(bool value) {
    writeBool(kAdventureIsBonusModule, entryName(kAdventureIsBonusModule), value);
}
// Irregular: the legacy plain value counts only when its number is exactly 1.
bool GameData::getAdventureIsBonusModule() {
    // The name is built once because it serves three lookups: with the suffix for the marker, and
    // bare for both the current and the legacy value.
    const std::string name = entryName(kAdventureIsBonusModule);
    // The marker tells which form the record has. When it is true the value goes through readBool
    // like the other flags; otherwise the old text is used, and readBool is not called at all.
    if (EncryptUserDefault::getInstance()->getBookForKey(name + UPDATE_OR_NOT))
        return readBool(kAdventureIsBonusModule, name);
    // The legacy value is fetched as text, with an empty string as the default, and then turned
    // into a number. A stored 1 gives true, while 0 or 2 gives false, so this must not be loosened
    // to a test for non-zero.
    return engine::parseLeadingInt(EncrytionUserDefault::getStringForKey(name, "")) == 1;
}

// Stores the number it is given and adds nothing to it. A caller that counts has to read the old
// value, raise it and save the result.
void GameData::setWhichTimesPlayBossTank(int value) {
    writeInt(kWhichTimesPlayBossTank, entryName(kWhichTimesPlayBossTank), value);
}
int GameData::getWhichTimesPlayBossTank() {
    return readInt(kWhichTimesPlayBossTank, entryName(kWhichTimesPlayBossTank));
}

void GameData::saveMonsterGusFirstComeOutShowWarningInfoDialog(bool value) {
    writeBool(kMonsterGusFirstComeOutShowWarningInfoDialog,
              entryName(kMonsterGusFirstComeOutShowWarningInfoDialog), value);
}
bool GameData::getMonsterGusFirstComeOutShowWarningInfoDialog() {
    return readBool(kMonsterGusFirstComeOutShowWarningInfoDialog,
                    entryName(kMonsterGusFirstComeOutShowWarningInfoDialog));
}

// Results.

void GameData::saveTimeTrialWhichPlayingTankConfig(const std::string& text) {
    writeText(kTimeTrialWhichPlayingTankConfig, entryName(kTimeTrialWhichPlayingTankConfig), text);
}
std::string GameData::getTimeTrialWhichPlayingTankConfig() {
    return readText(kTimeTrialWhichPlayingTankConfig, entryName(kTimeTrialWhichPlayingTankConfig));
}

// The stage becomes part of the record name, so reading the amount back needs exactly the same
// stage string.
void GameData::saveTimeTrialModeEarnedMoneryWhileClearTank(const std::string& stage, int value) {
    writeInt(kTimeTrialModeEarnedMoneryWhileClearTank,
             entryName(kTimeTrialModeEarnedMoneryWhileClearTank, stage), value);
}
int GameData::getTimeTrialModeEarnedMoneryWhileClearTank(const std::string& stage) {
    return readInt(kTimeTrialModeEarnedMoneryWhileClearTank,
                   entryName(kTimeTrialModeEarnedMoneryWhileClearTank, stage));
}

// No comparison with the stored amount is made here. The caller must first check that the new
// value is higher, or a lower one is handed over for writing just the same.
void GameData::saveTimeTrialModeHightestEarnedMoney(const std::string& stage, int value) {
    writeInt(kTimeTrialModeHightestEarnedMoney, entryName(kTimeTrialModeHightestEarnedMoney, stage), value);
}
int GameData::getTimeTrialModeHightestEarnedMoney(const std::string& stage) {
    return readInt(kTimeTrialModeHightestEarnedMoney, entryName(kTimeTrialModeHightestEarnedMoney, stage));
}

// Unlike the two amounts above, this one takes no stage, so there is a single entry and a save for
// one tank replaces what was saved for another.
void GameData::saveTimeTrialPayingTankObtainMoney(int value) {
    writeInt(kTimeTrialPayingTankObtainMoney, entryName(kTimeTrialPayingTankObtainMoney), value);
}
int GameData::getTimeTrialPayingTankObtainMoney() {
    return readInt(kTimeTrialPayingTankObtainMoney, entryName(kTimeTrialPayingTankObtainMoney));
}

void GameData::setChallengeModeWhichPlayingTankConfig(const std::string& text) {
    writeText(kChallengeModeWhichPlayingTankConfig, entryName(kChallengeModeWhichPlayingTankConfig), text);
}
std::string GameData::getChallengeModeWhichPlayingTankConfig() {
    return readText(kChallengeModeWhichPlayingTankConfig, entryName(kChallengeModeWhichPlayingTankConfig));
}

// Takes a long but stores an int, so times beyond the int range are saved as the nearest limit.
// Whether the time beats the stored one is for the caller to decide.
void GameData::saveChallengeModeClearTankBestTime(const std::string& stage, long seconds) {
    writeInt(kChallengeModeClearTankBestTime, entryName(kChallengeModeClearTankBestTime, stage),
             clampToInt(seconds));
}
// Reads with readInt to match the writeInt in the setter; the int then widens to long without
// loss.
long GameData::getChallengeModeClearTankBestTime(const std::string& stage) {
    return readInt(kChallengeModeClearTankBestTime, entryName(kChallengeModeClearTankBestTime, stage));
}

// Uses its own key, so saving the time of the latest run does not disturb the best time of the
// same stage.
void GameData::saveChallengeModeClearTankUsedTime(const std::string& stage, long seconds) {
    writeInt(kChallengeModeClearTankUsedTime, entryName(kChallengeModeClearTankUsedTime, stage),
             clampToInt(seconds));
}

// Adventure times are written as long and need no clamp. The getter must stay with readLong, since
// the int and long helpers are not interchangeable for one record.
void GameData::saveAdventureGameModuleBestTime(const std::string& stage, long value) {
    writeLong(kAdventureGameModuleBestTime, entryName(kAdventureGameModuleBestTime, stage), value);
}
long GameData::getAdventureGameModuleBestTime(const std::string& stage) {
    return readLong(kAdventureGameModuleBestTime, entryName(kAdventureGameModuleBestTime, stage));
}

// Shares the stage string with the best time but not the key, so the two times of one stage are
// separate records.
void GameData::saveAdventureGameModuleClearTankUsedTime(const std::string& stage, long value) {
    writeLong(kAdventureGameModuleClearTankUsedTime, entryName(kAdventureGameModuleClearTankUsedTime, stage),
              value);
}
long GameData::getAdventureGameModuleClearTankUsedTime(const std::string& stage) {
    return readLong(kAdventureGameModuleClearTankUsedTime,
                    entryName(kAdventureGameModuleClearTankUsedTime, stage));
}

void GameData::saveBonusRoundShellesData(const std::string& text) {
    writeText(kBonusRoundShellesData, entryName(kBonusRoundShellesData), text);
}
std::string GameData::getBonusRoundShellesData() {
    return readText(kBonusRoundShellesData, entryName(kBonusRoundShellesData));
}

void GameData::saveBounsBoundBaseData(const std::string& text) {
    writeText(kBounsBoundBaseData, entryName(kBounsBoundBaseData), text);
}
std::string GameData::getBounsBoundBaseData() {
    return readText(kBounsBoundBaseData, entryName(kBounsBoundBaseData));
}

// Settings.

void GameData::saveMusicConfig(bool value) {
    // Only records the choice; switching the music itself on or off is left to the caller.
    writeBool(kMusicConfig, entryName(kMusicConfig), value);
}
bool GameData::getMusicConfig() {
    return readBool(kMusicConfig, entryName(kMusicConfig));
}

void GameData::saveSoundConfig(bool value) {
    writeBool(kSoundConfig, entryName(kSoundConfig), value);
}
bool GameData::getSoundConfig() {
    return readBool(kSoundConfig, entryName(kSoundConfig));
}

// As with music and sound, nothing is applied to the running game here, so the caller has to
// change the display as well as save the flag.
void GameData::saveFullScreenConfig(bool value) {
    writeBool(kFullScreenConfig, entryName(kFullScreenConfig), value);
}
bool GameData::getFullScreenConfig() {
    return readBool(kFullScreenConfig, entryName(kFullScreenConfig));
}
