/*
 * Checks how saved game data is laid out in the settings store: which name each value is kept
 * under, whether name and value are scrambled, and when writes are flushed. GameData turns game
 * values into keys, EncryptUserDefault scrambles names and values with a five-byte table, and
 * SettingsStore holds the entries, so tests write through one layer and read back through another.
 * These three are singletons, so the fixture reopens an in-memory store and reloads the table
 * around each test. Several tests call SetUp again inside a loop to give each case a fresh store.
 * Key names are compared letter for letter, odd spellings included, because saved data is found
 * only under the exact name.
 */
#include "engine/DataPackTestSupport.h"

#include "engine/platform/SettingsStore.h"
#include "game/foundation/EncryptUserDefault.h"
#include "game/foundation/GameConfigDefaults.h"
#include "game/foundation/GameData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>

using engine::SettingsStore;
using testsupport::LogCapture;

namespace {

// Suffix of the marker entry that says a key has been saved in its newer form. While the marker is
// absent, the older plain value is read.
const std::string kFlag = "-ConfigUpdateToEncrytedOrNot";

// The tests' own scramble table, set through the "ScrambleKey" setting.
std::string scr(const std::string& text) {
    // Must hold the same numbers as the "ScrambleKey" setting written in SetUp, or the expected
    // entries would not match the stored ones.
    static const uint8_t table[5] = {1, 2, 3, 4, 5};
    std::string out = text;
    // XOR with a repeating table is its own inverse, so this function both scrambles and
    // unscrambles. For example "gam" with 1, 2, 3 becomes "fcn", and applying it again gives
    // "gam".
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(out[i] ^ table[i % 5]);
    return out;
}

class GameDataTest : public ::testing::Test {
  protected:
    // The order matters: the table setting has to be in the new store before the reload reads it.
    // The flush leaves no pending writes, so a test that looks for them sees just its own.
    void SetUp() override {
        testsupport::resetDataPackState();
        store.openInMemory();
        store.setString("ScrambleKey", "1,2,3,4,5");
        store.flush();
        enc.reloadScrambleKey();
    }
    void TearDown() override {
        // The observer is dropped first, since a test may have given one that refers to its own
        // local variables. The final reload keeps the test table from staying in the singleton.
        store.setObserver(nullptr);
        store.openInMemory();
        testsupport::resetDataPackState();
        enc.reloadScrambleKey();
    }
    // Every entry but the scramble-table setting.
    std::map<std::string, std::string> entries() const {
        // Leaves out the one entry that SetUp itself adds, so a fresh store counts as empty.
        std::map<std::string, std::string> out;
        for (auto& [k, v] : store.entries())
            if (k != "ScrambleKey")
                out[k] = v;
        return out;
    }

    // References to process-wide singletons: changes made through them last until the store is
    // reopened or the table reloaded.
    SettingsStore& store = SettingsStore::instance();
    EncryptUserDefault& enc = *EncryptUserDefault::getInstance();
    GameData& data = *GameData::getInstance();
};

TEST_F(GameDataTest, ScrambledEntriesAreTheTableAppliedToNameAndValue) {
    enc.setIntegerForKey("gameMoney-1", 350);
    enc.setStringForKey("PickedPetsConfig", "Snail|Niko");
    enc.setBoolForKey("HasBuy4PetLimit", true);
    // Names are scrambled as well as values, and the table starts afresh for each of them. A true
    // flag is stored as the text "1".
    std::map<std::string, std::string> expected{{scr("gameMoney-1"), scr("350")},
                                                {scr("PickedPetsConfig"), scr("Snail|Niko")},
                                                {scr("HasBuy4PetLimit"), scr("1")}};
    EXPECT_EQ(entries(), expected) << "no plain entry of any scrambled name";

    EXPECT_EQ(enc.getIntegerForKey("gameMoney-1"), 350);
    EXPECT_EQ(enc.getIntegerForKey("gameMoney-1", 200), 350);
    EXPECT_EQ(enc.getIntegerForKey("absent"), 0);
    EXPECT_EQ(enc.getIntegerForKey("absent", 200), 200);
    EXPECT_EQ(enc.getStringForKey("absent", "dflt"), "dflt");
    EXPECT_TRUE(enc.getBookForKey("HasBuy4PetLimit"));
    // Takes a name and value that are scrambled already, which lets a test place an entry that the
    // normal setters would not write.
    enc._setStringForKey(scr("two"), scr("2"));
    EXPECT_TRUE(enc.getBookForKey("two")) << "any non-zero number is true";
    // The hex escape ends before the first z, so the value is 7, x, a control byte and two z.
    // Reading stops at the x.
    enc._setStringForKey(scr("junk"), scr("7x\x01zz"));
    EXPECT_EQ(enc.getLongForKey("junk"), 7) << "leading digits of a damaged value";
    // Because scrambling undoes itself, one function serves both directions.
    EXPECT_EQ(enc.makeCode(enc.makeCode("any text")), "any text");

    // The same name plain and scrambled: two entries, neither overwrites the other.
    store.setString("gameMoney-1", "12");
    EXPECT_EQ(store.getString("gameMoney-1"), "12");
    EXPECT_EQ(enc.getIntegerForKey("gameMoney-1"), 350);
    // Three entries from the setters, then "two" and "junk", then the plain money entry make six.
    EXPECT_EQ(entries().size(), 6u);
}

TEST_F(GameDataTest, DamagedNumbersReadAsTheirLeadingDigitsWithinTheirType) {
    struct Case {
        std::string raw;
        int asInt;
        long asLong;
        bool asBool;
    };
    // Leading blanks and a sign are accepted, then digits up to the first other character, so
    // "0x10" reads as 0. Values out of range are held at the limit of the type asked for:
    // 99999999999 is INT_MAX as an int but exact as a long, which relies on a 64-bit long. The
    // last text has its length given because it holds a zero byte, and its literal is split
    // because "\034" would be one octal escape.
    const Case cases[] = {
        {" -42abc", -42, -42, true},
        {"99999999999", INT_MAX, 99999999999L, true},
        {"-99999999999", INT_MIN, -99999999999L, true},
        {"999999999999999999999999", INT_MAX, LONG_MAX, true},
        {"0x10", 0, 0, false},
        {"abc", 0, 0, false},
        {"", 0, 0, false},
        {std::string("\xff\xfe\x80", 3), 0, 0, false},
        {std::string("12\0"
                     "34",
                     5),
         12, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        enc._setStringForKey(scr("damaged"), scr(c.raw));
        EXPECT_EQ(enc.getIntegerForKey("damaged"), c.asInt);
        // The default is for an absent entry only. An entry that is present but unreadable, even
        // an empty one, gives 0 and not 200.
        EXPECT_EQ(enc.getIntegerForKey("damaged", 200), c.asInt) << "present, so not the default";
        EXPECT_EQ(enc.getLongForKey("damaged"), c.asLong);
        EXPECT_EQ(enc.getBookForKey("damaged"), c.asBool);
    }
    // Through the data store: a balance too large for its type reads as the largest one, never negative.
    data.saveMoney(5, GameTypeAdventure);
    // The save just above has set the marker for this key, so the read takes this scrambled value
    // rather than an older plain one.
    enc._setStringForKey(scr("gameMoney-0"), scr("99999999999"));
    EXPECT_EQ(data.getMoney(GameTypeAdventure), INT_MAX);
}

TEST_F(GameDataTest, ShippedTableComesFromTheDataPackAndNeverMakesAZeroByte) {
    // A newly opened store has no "ScrambleKey" setting, so the reload has to take the table from
    // the data pack.
    store.openInMemory();
    enc.reloadScrambleKey();
    ASSERT_TRUE(enc.hasScrambleKey());
    // Five entries cover six characters: the last one wraps round to the first entry, 19.
    const char expected[] = {'A' ^ 19, 'A' ^ 7, 'A' ^ 27, 'A' ^ 5, 'A' ^ 17, 'A' ^ 19};
    EXPECT_EQ(enc.makeCode("AAAAAA"), std::string(expected, 6)) << "the table of config/GameConfig.plist";
    // An XOR gives zero only when both bytes are equal. The five table entries are all below 0x20,
    // so no byte from 0x20 upwards can meet its equal. Five equal bytes take the tested value
    // through each table position.
    for (int byte = 0x20; byte <= 0xff; ++byte) {
        std::string text(5, static_cast<char>(byte));
        std::string out = enc.makeCode(text);
        for (char c : out)
            ASSERT_NE(c, '\0') << "byte " << byte;
    }
}

TEST_F(GameDataTest, TableFollowsTheStoreThatIsOpen) {
    testsupport::TempDir dir;
    ASSERT_TRUE(store.open(dir.path()));
    store.setString("ScrambleKey", "2,2,2,2,2");
    store.openInMemory(); // flushes the file and closes it
    // No reload is called in this test: the table must change by itself when another store is
    // opened.
    EXPECT_EQ(enc.makeCode("A"), std::string(1, 'A' ^ 19)) << "the shipped table in a fresh store";
    // Opening the same folder again finds the setting that was flushed on closing, so the table of
    // twos is back.
    ASSERT_TRUE(store.open(dir.path()));
    EXPECT_EQ(enc.makeCode("AA"), std::string(2, 'A' ^ 2)) << "the opened store's own setting";
    data.saveHatchedPetConfig("Blip");
    std::string blip = "Blip";
    for (char& c : blip)
        c = static_cast<char>(c ^ 2);
    // Read raw under the scrambled name, which shows that the store's own table was used for both
    // name and value.
    EXPECT_EQ(store.getRaw(enc.makeCode("HatchedPetConfig")), blip);
    // Closes the file before the temporary folder goes out of scope.
    store.openInMemory();
}

// A "ScrambleKey" setting that is not a table: values written with the player's own table are left
// alone rather than misread with another.
TEST_F(GameDataTest, WithABadTableSettingScrambledValuesAreNeitherWrittenNorMisread) {
    // An empty data pack, so that no table can come from a file. The test shows that a bad setting
    // does not fall through to the built-in table either.
    testsupport::TempDir emptyPack;
    // Names are also tried as given, from the working folder.
    std::filesystem::path oldCwd = std::filesystem::current_path();
    // Without moving to the empty folder, a data file lying under the current working folder could
    // still be found.
    std::filesystem::current_path(emptyPack.path());
    // Three ways of not being a table: 300 does not fit in a byte, four entries are one too few,
    // and letters are not numbers.
    for (const char* setting : {"1,2,300,4,5", "1,2,3,4", "a,b,c,d,e"}) {
        SCOPED_TRACE(setting);
        store.openInMemory();
        engine::FileUtils::instance().setRoots({emptyPack.path()});
        store.setString("ScrambleKey", setting);
        {
            // The capture lives in its own block, so it ends once the messages of the reload have
            // been counted.
            LogCapture log;
            enc.reloadScrambleKey();
            int errors = 0;
            for (auto& line : log.lines)
                errors += line.tag == "EncryptUserDefault" && line.level == engine::LogLevel::Error;
            EXPECT_EQ(errors, 1);
        }
        EXPECT_FALSE(enc.hasScrambleKey());
        store.setString("TotalShelles", "500"); // a legacy plain balance
        store.setString("LastStageInfo", "TANK|TANK2-3");
        auto before = store.entries();

        // These three saves go to scrambled keys. With no table they must change nothing, neither
        // in scrambled nor in plain form, and the comparison with the whole store shows it.
        data.saveMoney(99, GameTypeAdventure);
        data.saveTotalShelles(1000);
        data.setGameLastStageInfo("TANK|TANK3-1");
        EXPECT_EQ(store.entries(), before) << "scrambled writes are refused";
        // There is no plain money entry in this store, so the balance is the default of 200, while
        // the two legacy values set above are still found.
        EXPECT_EQ(data.getMoney(GameTypeAdventure), 200);
        EXPECT_EQ(data.getTotalShelles(), 500);
        EXPECT_EQ(data.getGameLastStageInfo(), "TANK|TANK2-3") << "the legacy value is still read";
        // If this marker were written now, the carry-over would count as done and the plain
        // balance of 500 would not be moved once a table is available.
        EXPECT_FALSE(store.has("isfirsttimegettotalshelles")) << "the carry-over waits for a table";
    }
    // Leaves the temporary folder before it goes out of scope.
    std::filesystem::current_path(oldCwd);
}

// A damaged or missing data file never stops saving: the built-in table, which is the shipped file's.
TEST_F(GameDataTest, ADamagedOrMissingGameConfigGivesTheBuiltInTableAndMoneyIsStillSaved) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.addSearchPath("res");
    engine::ValueMap shipped = files.getValueMapFromFile("config/GameConfig.plist");
    // The sizes are asserted first because the loop below indexes the file's list by the length of
    // the built-in one. The two tables must agree: values saved under one are unreadable under
    // another.
    ASSERT_EQ(shipped["ScrambleKey"].asVector().size(), kDefaultScrambleKey.size());
    for (size_t i = 0; i < kDefaultScrambleKey.size(); ++i)
        EXPECT_EQ(shipped["ScrambleKey"].asVector()[i].asInt64(), kDefaultScrambleKey[i]) << i;
    ASSERT_EQ(shipped["AtlasKey"].asVector().size(), kDefaultAtlasKey.size());
    for (size_t i = 0; i < kDefaultAtlasKey.size(); ++i)
        EXPECT_EQ(shipped["AtlasKey"].asVector()[i].asInt64(), kDefaultAtlasKey[i]) << i;

    // Wraps the given entries in the smallest property list that has a "ScrambleKey" array.
    const auto table = [](const char* entries) {
        return std::string("<plist><dict><key>ScrambleKey</key><array>") + entries +
               "</array></dict></plist>";
    };
    // Each pack fails in a different way: absent, unreadable, incomplete, wrong count, wrong range
    // or wrong type. 2^32 + 1 is a telling case, since cutting it to 32 bits would leave 1, which
    // looks like a valid entry. An entry of 0 is refused because XOR with 0 would leave that byte
    // unscrambled.
    const std::pair<const char*, std::string> packs[] = {
        {"no file", ""},
        {"not a property list", "\x89PNG garbage <dict"},
        {"cut short", "<plist><dict><key>ScrambleKey</key><array><integer>19</integer>"},
        {"no ScrambleKey", "<plist><dict><key>AtlasKey</key><array/></dict></plist>"},
        {"four entries",
         table("<integer>1</integer><integer>2</integer><integer>3</integer><integer>4</integer>")},
        {"an entry of 0", table("<integer>0</integer><integer>2</integer><integer>3</integer>"
                                "<integer>4</integer><integer>5</integer>")},
        {"an entry of 2^32+1", table("<integer>4294967297</integer><integer>2</integer><integer>3</integer>"
                                     "<integer>4</integer><integer>5</integer>")},
        {"text entries", table("<string>1</string><string>2</string><string>3</string>"
                               "<string>4</string><string>5</string>")},
    };
    // Names are also tried as given, from the working folder.
    const std::filesystem::path oldCwd = std::filesystem::current_path();
    for (const auto& [what, contents] : packs) {
        SCOPED_TRACE(what);
        testsupport::TempDir pack;
        std::filesystem::current_path(pack.path());
        // For the first case nothing is written, so the folder has no data file at all.
        if (std::string(what) != "no file")
            pack.write("res/config/GameConfig.plist", contents);
        files.setRoots({pack.path()});
        store.openInMemory();
        LogCapture log;
        enc.reloadScrambleKey();
        // The reason must be reported once, at warning level: play goes on with the built-in
        // table, unlike a bad setting, which is logged as an error and stops scrambled writes.
        int warnings = 0;
        for (auto& line : log.lines)
            warnings += line.tag == "EncryptUserDefault" && line.level == engine::LogLevel::Warning &&
                        line.text.find("built-in") != std::string::npos;
        EXPECT_EQ(warnings, 1);
        ASSERT_TRUE(enc.hasScrambleKey());
        std::string expected;
        for (size_t i = 0; i < 6; ++i)
            expected += static_cast<char>('A' ^ kDefaultScrambleKey[i % 5]);
        EXPECT_EQ(enc.makeCode("AAAAAA"), expected);

        // Goes through the full path with the built-in table: save, read back, and find the entry
        // under its scrambled name.
        data.saveMoney(1234, GameTypeAdventure);
        EXPECT_EQ(data.getMoney(GameTypeAdventure), 1234);
        EXPECT_EQ(data.getTotalShelles(), 200) << "the first read's carry-over runs";
        data.saveTotalShelles(777);
        EXPECT_EQ(data.getTotalShelles(), 777);
        EXPECT_TRUE(store.has(enc.makeCode("gameMoney-0")));
        // Goes back before this round's folder is destroyed.
        std::filesystem::current_path(oldCwd);
    }
}

TEST_F(GameDataTest, KeyNamesLongerThan124BytesAreRefused) {
    // One name exactly at the limit and one a byte beyond it.
    std::string longest(124, 'k'), tooLong(125, 'k');
    enc.setStringForKey(longest, "v");
    EXPECT_EQ(enc.getStringForKey(longest), "v");
    LogCapture log;
    enc.setStringForKey(tooLong, "v");
    EXPECT_EQ(enc.getStringForKey(tooLong, "dflt"), "dflt");
    // "AGM-BEST-" is 9 bytes; a stage key of 116 bytes makes a 125-byte name.
    data.saveAdventureGameModuleBestTime(std::string(116, 's'), 40);
    data.saveTimeTrialModeHightestEarnedMoney(std::string(116, 's'), 40);
    // A name that is too long reads as absent, so a number gives 0 and a text gives the caller's
    // default.
    EXPECT_EQ(data.getTimeTrialModeHightestEarnedMoney(std::string(116, 's')), 0);
    EXPECT_EQ(entries().size(), 1u) << "only the 124-byte name was stored";
    // One line per refused call: two with the long name directly, then two saves and one read
    // through GameData.
    EXPECT_EQ(log.lines.size(), 5u);
    // The messages must not reveal which key was refused, so runs of the letters that make up the
    // names are searched for.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("kkkkkkkk"), std::string::npos) << "no key name in the log: " << line.text;
        EXPECT_EQ(line.text.find("ssssssss"), std::string::npos) << "no key name in the log: " << line.text;
    }
}

TEST_F(GameDataTest, FreshInstallationDefaults) {
    EXPECT_EQ(data.getGameLastStageInfo(), "TANK|TANK1-1");
    for (GameType t : {GameTypeAdventure, GameTypeTimeTrial, GameTypeChallenge, GameTypeVirtualTank})
        EXPECT_EQ(data.getMoney(t), 200);
    EXPECT_TRUE(data.getMusicConfig());
    EXPECT_TRUE(data.getSoundConfig());
    EXPECT_FALSE(data.getFullScreenConfig());
    EXPECT_EQ(data.getWhichTimesPlayBossTank(), 1);
    EXPECT_EQ(data.getFoodTypeData(GameTypeAdventure), 1);
    // The virtual tank reads 0 where the adventure mode reads 1, because it has no such key; saves
    // for it are ignored too.
    EXPECT_EQ(data.getFoodTypeData(GameTypeVirtualTank), 0);
    EXPECT_EQ(data.getMaxCanDropFoodCountData(GameTypeChallenge), 1);
    EXPECT_EQ(data.getVirtuakTankHaveBoughtBackdropTypesConfigString(), "0");
    EXPECT_EQ(data.getVirtuakTankCurrentUsingBackdropType(), VTBackdropTypeVirtualTank);
    EXPECT_TRUE(data.getVTShowFishNamesConfig());
    EXPECT_TRUE(data.getVTShowBubbulatorConfig());
    EXPECT_TRUE(data.getVTEnableAlienAttractorConfig());
    EXPECT_TRUE(data.getVTAllowFishToDropShellsConfig());
    EXPECT_FALSE(data.getVTAlwaysShowWhenFishAreHungryConfig());
    EXPECT_TRUE(data.getIsNeedShowVitrualTankGuide());
    EXPECT_FALSE(data.isBoughtTheBubbulator());
    EXPECT_FALSE(data.getHasBuy4PetLimit());
    EXPECT_FALSE(data.getAdventureIsBonusModule());
    EXPECT_EQ(data.getAdventureGameModuleBestTime("TANK1-1"), 0);
    EXPECT_EQ(data.getHatchedPetConfig(), "");
    // Holds so far because the shell balance has not been read yet. That read, coming next, is the
    // one here that writes.
    EXPECT_TRUE(entries().empty()) << "reading defaults writes nothing";

    EXPECT_EQ(data.getTotalShelles(), 200);
    // The first read leaves two entries: a plain marker that the carry-over has been done, and the
    // scrambled balance itself.
    std::map<std::string, std::string> expected{{"isfirsttimegettotalshelles", "0"},
                                                {scr("TotalShelles"), scr("200")}};
    EXPECT_EQ(entries(), expected);
    enc.setLongForKey("TotalShelles", 350);
    EXPECT_EQ(data.getTotalShelles(), 350) << "later reads take the scrambled balance";
}

// The first read takes the legacy plain balance, raises it to 200 if it is lower, stores the
// result scrambled and sets the marker. Later reads use the scrambled entry.
TEST_F(GameDataTest, ShellBalanceFirstReadCarriesALegacyBalanceOfAtLeast200) {
    struct Case {
        const char* legacy;
        long expected;
    };
    // 199 becomes 200 and 350 stays. "abc" reads as 0 and "-5" is negative, so both are raised to
    // 200, the same as having no entry at all.
    for (Case c : {Case{nullptr, 200}, Case{"150", 200}, Case{"199", 200}, Case{"200", 200}, Case{"350", 350},
                   Case{"abc", 200}, Case{"-5", 200}}) {
        SCOPED_TRACE(c.legacy ? c.legacy : "absent");
        // Each case needs a store without the marker, or the carry-over would run for the first
        // case only.
        SetUp();
        if (c.legacy)
            store.setString("TotalShelles", c.legacy);
        EXPECT_EQ(data.getTotalShelles(), c.expected);
        store.setString("TotalShelles", "9999");
        EXPECT_EQ(data.getTotalShelles(), c.expected) << "the legacy entry is read once only";
        // The minimum belongs to the carry-over alone: a saved balance of 12 reads back as 12.
        data.saveTotalShelles(12);
        EXPECT_EQ(data.getTotalShelles(), 12);
    }
}

// A migrated key has a marker entry beside it. Until the first save sets it, reads return the
// plain value as it was stored before.
TEST_F(GameDataTest, MigratedKeysReadTheLegacyPlainValueUntilTheFirstSave) {
    struct Case {
        const char* name;
        // True when the new value goes to a scrambled name and leaves the plain entry behind;
        // false when it overwrites the plain entry under the same name.
        bool scrambled;
        std::function<std::string()> read;
        std::function<void()> save; // writes "new"
        const char* legacy;
        std::string legacyRead, savedRead;
    };
    // Brings numbers and flags to text, so one table can hold them; a bool becomes "0" or "1".
    auto str = [](auto v) { return std::to_string(v); };
    // Legacy values keep the old reading rules: "12abc" counts as 12, and a plain flag of "2" is
    // false although the scrambled reader takes any non-zero number as true. The row that saves an
    // empty text shows that a saved blank counts as a value and does not bring the old one back.
    const Case cases[] = {
        {"gameMoney-2", true, [&] { return str(data.getMoney(GameTypeChallenge)); },
         [&] { data.saveMoney(99, GameTypeChallenge); }, "1234", "1234", "99"},
        {"gameMoney-0", true, [&] { return str(data.getMoney(GameTypeAdventure)); },
         [&] { data.saveMoney(5, GameTypeAdventure); }, "12abc", "12", "5"},
        {"PickedPetsConfig", true, [&] { return data.getAdventureModePickedPetConfig(); },
         [&] { data.saveAdventureModePickedPetsConfig("Vert"); }, "Snail|Niko", "Snail|Niko", "Vert"},
        {"LastStageInfo", true, [&] { return data.getGameLastStageInfo(); },
         [&] { data.setGameLastStageInfo("PetPicker|TANK2-1"); }, "TANK|TANK1-4", "TANK|TANK1-4",
         "PetPicker|TANK2-1"},
        {"TimeTrialPayingTankObtainMoney", true,
         [&] { return str(data.getTimeTrialPayingTankObtainMoney()); },
         [&] { data.saveTimeTrialPayingTankObtainMoney(7); }, "640", "640", "7"},
        {"AdventureIsBonusModule", true, [&] { return str(data.getAdventureIsBonusModule()); },
         [&] { data.setAdventureIsBonusModule(false); }, "1", "1", "0"},
        {"AdventureIsBonusModule", true, [&] { return str(data.getAdventureIsBonusModule()); },
         [&] { data.setAdventureIsBonusModule(true); }, "2", "0", "1"},
        {"MisslesDataConfig-1", true, [&] { return data.getMisslesDataConfig(GameTypeTimeTrial); },
         [&] { data.saveMisslesDataConfig("m", GameTypeTimeTrial); }, "old", "old", "m"},
        {"petSnailConfig-0", false, [&] { return data.getPetSnailConfig(GameTypeAdventure); },
         [&] { data.savePetSnailConfig("s", GameTypeAdventure); }, "legacy snail", "legacy snail", "s"},
        {"monsterConfig-3", false, [&] { return data.getMonsterConfig(GameTypeVirtualTank); },
         [&] { data.saveMonsterConfig("", GameTypeVirtualTank); }, "old", "old", ""},
        {"saveBounsBoundBaseData", false, [&] { return data.getBounsBoundBaseData(); },
         [&] { data.saveBounsBoundBaseData("b"); }, "old", "old", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " legacy " + c.legacy);
        SetUp();
        store.setString(c.name, c.legacy);
        EXPECT_EQ(c.read(), c.legacyRead);
        // Clears pending writes, so the check after the save sees that save alone.
        store.flush();
        c.save();
        EXPECT_TRUE(store.hasPendingWrites()) << "migrated writes do not flush";
        EXPECT_EQ(c.read(), c.savedRead);
        // For a scrambled key the marker is scrambled too, name and value; for a plain key the
        // marker is a plain "1".
        if (c.scrambled) {
            EXPECT_EQ(store.getRaw(scr(std::string(c.name) + kFlag)), scr("1"));
            EXPECT_EQ(store.getString(c.name), c.legacy) << "the legacy entry is left alone";
        } else {
            EXPECT_EQ(store.getRaw(std::string(c.name) + kFlag), "1");
        }
        if (c.scrambled) {
            // The old entry still exists for these keys, so changing it proves that reads no
            // longer look at it.
            store.setString(c.name, "changed legacy");
            EXPECT_EQ(c.read(), c.savedRead) << "never read from legacy again";
        }
    }
}

TEST_F(GameDataTest, PerModeTablesAndPerTankKeys) {
    // These three saves must be silently ignored for the virtual tank, while its food
    // configuration below has a key of its own.
    data.saveGubiFishesConfig("g", GameTypeVirtualTank);
    data.saveFoodTypeData(3, GameTypeVirtualTank);
    data.saveTopMenuPanelConfig("t", GameTypeVirtualTank);
    EXPECT_TRUE(entries().empty()) << "the sandbox has no such keys";
    EXPECT_EQ(data.getGubiFishesConfig(GameTypeVirtualTank), "");
    data.saveFoodConfig("f3", GameTypeVirtualTank);
    EXPECT_EQ(store.getString("VitualTankNormalFoodConfig"), "f3");
    EXPECT_EQ(data.getFoodConfig(GameTypeVirtualTank), "f3");
    // The modes' names for this value do not follow the pattern of a number after a dash, so the
    // full key is written out.
    data.saveGubiFishesConfig("g1", GameTypeTimeTrial);
    EXPECT_EQ(store.getString("gubiFishesConfigTimeTrialType-V3"), "g1");
    EXPECT_FALSE(store.hasPendingWrites()) << "these rows flush";

    data.saveChallengeModeClearTankBestTime("TANK2", 75);
    EXPECT_EQ(data.getChallengeModeClearTankBestTime("TANK2"), 75);
    EXPECT_EQ(store.getString("ChallengeModeClearTankBestTime-TANK2"), "75");
    // The best time and the most money earned are kept apart, so saving one for a tank does not
    // show up in the other.
    EXPECT_EQ(data.getTimeTrialModeHightestEarnedMoney("TANK2"), 0);
    EXPECT_EQ(data.getChallengeModeClearTankBestTime("TANK3"), 0);

    data.saveMusicConfig(false);
    // Unlike the fish rows above, the music setting stays pending until something flushes the
    // store, here the call made on going to the background or quitting.
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_FALSE(data.getMusicConfig());
    data.flushOnBackgroundOrQuit();
    EXPECT_FALSE(store.hasPendingWrites());
    // Looks at what has been flushed rather than at the current value, so it proves that the
    // setting got through.
    EXPECT_EQ(store.getFlushed("MusicConfig"), "0");
}

// Expected writes of one operation: plain "name"; migrated plain flag then value; migrated scrambled
// value then flag.
enum Kind { P, MP, MS };
// Appends to the caller's list, so the order of calls becomes the expected order of writes. A
// migrated key adds two entries, a plain one adds one.
void expectWrites(std::vector<std::string>& out, Kind kind, const std::string& name) {
    if (kind == P) {
        out.push_back(name);
    } else if (kind == MP) {
        out.push_back(name + kFlag);
        out.push_back(name);
    } else {
        out.push_back(scr(name));
        out.push_back(scr(name + kFlag));
    }
}

// Builds the exact list of key writes expected when mode m is cleared. m must be 0, 1 or 2, as the
// name tables below have three entries. Its 63 rows turn into 73 writes, since ten of the keys are
// migrated and also write their marker.
std::vector<std::string> clearedModeWrites(int m) {
    const std::string d = "-" + std::to_string(m);
    // These four values have irregular names per mode, so they are looked up in tables; the other
    // keys get the mode number after a dash, such as "gameMoney-1".
    const char* gubi[] = {"gubiFishesConfigAdventureType-V3", "gubiFishesConfigTimeTrialType-V3",
                          "gubiFishesConfigChallenge-V3"};
    const char* top[] = {"TopMenuPanelConfigAdventureType", "TopMenuPanelConfigTimeTrialType",
                         "TopMenuPanelConfigChallengeType"};
    const char* food[] = {"foodconfigAdventureTypeV2", "foodconfigTimeTrialV2", "foodconfigChallengeV2"};
    const char* foodType[] = {"foodTypeAdventureType", "foodTypeTimeTrial", "foodTypeCahllenge"};
    // The order of the rows is part of the check, because the observed writes are compared as a
    // sequence.
    std::vector<std::pair<Kind, std::string>> rows = {
        {P, gubi[m]},
        {P, "SpecialFishesConfig" + d},
        {MP, "StarCatcherFishConfig" + d},
        {P, "GuppyCrucherFishesConfig" + d},
        {MP, "BaseGameConfig" + d},
        {P, top[m]},
        {P, food[m]},
        {P, foodType[m]},
        {P, "MaxCanDropFood" + d},
        {P, "cnnnioconfig" + d},
        {MS, "gameMoney" + d},
        {MP, "monsterConfig" + d},
    };
    for (const char* pet :
         {"petSnailConfig",    "PetNikoConfig",        "PetItchyConfig",      "petVertConfig",
          "petClydeConfig",    "PetPregoConfig",       "savePetZorfConfigV2", "savePetRufusConfig",
          "PetMerylConfig",    "PetWadsworthConfig",   "PetSeymourConfig",    "PetShrapnelConfig",
          "PetGumboConfig",    "PetBlipConfig",        "PetNimbusConfig",     "PetRhubarbConfig",
          "PetAmpConfig",      "PetGashConfig",        "PetAnigeConfig",      "petPrestoConfig",
          "PetBrinkleyConfig", "PetNostradamusConfig", "PetStanleyConfig",    "PetWalterConfig"}) {
        std::string name = pet;
        // Four of the pets use the marker; the rest are plain keys with a single write.
        bool migrated = name == "petSnailConfig" || name == "PetItchyConfig" || name == "petVertConfig" ||
                        name == "petClydeConfig";
        rows.push_back({migrated ? MP : P, name + d});
    }
    rows.push_back({MS, "MisslesDataConfig" + d});
    rows.push_back({MP, "EnergyBallesDataConfig" + d});
    rows.push_back({P, "BossTankPetName" + d});
    // Not the same list as above: the order differs, one pet is spelled another way and Presto
    // itself is missing.
    for (const char* pet :
         {"Snail", "Itchy",     "Prego",   "Zorf",     "Niko",        "Vert",    "Clyde",   "Rufus",
          "Meryl", "Wadsworth", "Seymour", "Shrapnel", "Gumbo",       "Blip",    "Rhubarb", "Nimbus",
          "Amp",   "Angie",     "Gash",    "Brinkley", "Nostradamus", "Stanley", "Walter"}) {
        // One key starts with a small letter. Names are case sensitive, so it needs its own
        // prefix.
        std::string prefix = std::string(pet) == "Snail" ? "pet" : "Pet";
        rows.push_back({P, prefix + pet + "FromPrestoChangeConfig" + d});
    }
    rows.push_back({P, "CurrentPetOfPrestoChangeBaseConfigData" + d});
    std::vector<std::string> out;
    for (auto& [kind, name] : rows)
        expectWrites(out, kind, name);
    return out;
}

// Fills two modes with data, clears one while an observer records the store's events, then checks
// the sequence of writes, the closing flush, the values read afterwards and that the second mode
// kept its data.
TEST_F(GameDataTest, ClearingAModeBlanksExactlyItsKeysInOrderThenFlushes) {
    struct Case {
        const char* name;
        std::function<void()> run;
        // Keys outside the common list that must be written before it; empty when only the common
        // clearing runs.
        std::vector<std::string> firstWrites;
        GameType mode;
    };
    const Case cases[] = {
        {"clearLastLocalGameConfigData(1)",
         [&] { data.clearLastLocalGameConfigData(GameTypeTimeTrial); },
         {},
         GameTypeTimeTrial},
        {"resetTimeTrialModuleGameData",
         [&] { data.resetTimeTrialModuleGameData(); },
         {"TimeTrialModePickedPetsConfig", "TimeTrialWhichPlayingTankConfig"},
         GameTypeTimeTrial},
        {"resetChallengeModeGameData",
         [&] { data.resetChallengeModeGameData(); },
         {"ChallengeModePickedPetConfig", "challengeModeWhichPlayingTankConfig"},
         GameTypeChallenge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Picks a neighbouring mode that differs from the one being cleared, to catch a clear that
        // reaches too far.
        GameType other = c.mode == GameTypeTimeTrial ? GameTypeAdventure : GameTypeTimeTrial;
        // Non-default values in both modes, so that a return to the default and an untouched value
        // can be told apart.
        for (GameType t : {c.mode, other}) {
            data.saveMoney(777, t);
            data.saveFoodTypeData(4, t);
            data.savePetSnailConfig("snail", t);
            data.savePetWalterFromPrestoChangeConfig("walter", t);
            data.saveMisslesDataConfig("missile", t);
        }
        data.saveTimeTrialModePickedPetsConfig("Vert");
        data.saveChallengeModePickedPetsConfig("Vert");
        // Done before the observer is set, so neither the preparing writes nor this flush is
        // recorded.
        store.flush();

        std::vector<std::string> writes;
        std::vector<bool> flushes;
        // Key names go into one list, and each event, write or flush, adds its kind to the other.
        // That second list shows whether a flush came after the last write.
        store.setObserver([&](const std::string& key, bool isFlush) {
            if (!isFlush)
                writes.push_back(key);
            flushes.push_back(isFlush);
        });
        c.run();
        // Removed before the checks, since it refers to the lists of this round.
        store.setObserver(nullptr);

        std::vector<std::string> expected = c.firstWrites;
        for (const std::string& key : clearedModeWrites(c.mode))
            expected.push_back(key);
        EXPECT_EQ(writes, expected);
        // Asserted because back() on an empty vector is undefined.
        ASSERT_FALSE(flushes.empty());
        EXPECT_TRUE(flushes.back()) << "the last step is a flush";
        EXPECT_FALSE(store.hasPendingWrites());

        // A cleared mode reads as on a fresh installation: 200 money, food type 1, one food at a
        // time, and empty texts.
        EXPECT_EQ(data.getMoney(c.mode), 200);
        EXPECT_EQ(data.getFoodTypeData(c.mode), 1);
        EXPECT_EQ(data.getMaxCanDropFoodCountData(c.mode), 1);
        EXPECT_EQ(data.getPetSnailConfig(c.mode), "");
        EXPECT_EQ(data.getPetWalterFromPrestoChangeConfig(c.mode), "");
        EXPECT_EQ(data.getMisslesDataConfig(c.mode), "");
        EXPECT_EQ(data.getMoney(other), 777) << "other modes are untouched";
        EXPECT_EQ(data.getFoodTypeData(other), 4);
        EXPECT_EQ(data.getPetSnailConfig(other), "snail");
        EXPECT_EQ(data.getPetWalterFromPrestoChangeConfig(other), "walter");
        EXPECT_EQ(data.getMisslesDataConfig(other), "missile");
    }
}

// Runs one adventure-mode check over many pairs of save and read methods, so a pair that uses a
// wrong key, store or flush stands out by its row.
TEST_F(GameDataTest, PetKeysOfOneModeFollowTheirOwnNamesStoresAndFlushes) {
    using Save = void (GameData::*)(const std::string&, GameType);
    using Get = std::string (GameData::*)(GameType);
    // Holds pointers to member functions, called through gd further down. The key is the full
    // stored name, mode number included.
    struct Row {
        Save save;
        Get get;
        const char* key;
        bool migrated;
        // Whether the save writes through to storage at once; if not, it leaves a pending write.
        bool flushes;
    };
    // The key does not always follow from the method name: Rufus and Zorf have keys starting with
    // "savePet", and Zorf's ends in "V2" before the mode number. Each migrated row is also one
    // that does not flush. The Angie row has no reader, so its get is null.
    const Row rows[] = {
        {&GameData::savePetSnailConfig, &GameData::getPetSnailConfig, "petSnailConfig-0", true, false},
        {&GameData::savePetVertConfig, &GameData::getPetVertConfig, "petVertConfig-0", true, false},
        {&GameData::savePetClydeConfig, &GameData::getPetClydeConfig, "petClydeConfig-0", true, false},
        {&GameData::savePetItchyConfig, &GameData::getPetItechyConfig, "PetItchyConfig-0", true, false},
        {&GameData::savePetNikoConfig, &GameData::getPetNikoConfig, "PetNikoConfig-0", false, true},
        {&GameData::savePetPrestoConfig, &GameData::getPetPrestoConfig, "petPrestoConfig-0", false, true},
        {&GameData::savePetBrinkleyConfig, &GameData::getPetBrinkleyConfig, "PetBrinkleyConfig-0", false,
         true},
        {&GameData::savePetNostradamusConfig, &GameData::getPetNostradamusConfig, "PetNostradamusConfig-0",
         false, true},
        {&GameData::savePetStanleyConfig, &GameData::getPetStanleyConfig, "PetStanleyConfig-0", false, true},
        {&GameData::savePetWalterConfig, &GameData::getPetWalterConfig, "PetWalterConfig-0", false, true},
        {&GameData::savePetRufusConfig, &GameData::getPetRufusConfig, "savePetRufusConfig-0", false, true},
        {&GameData::savePetSeymourConfig, &GameData::getPetSeymourConfig, "PetSeymourConfig-0", false, false},
        {&GameData::savePetWadsworthConfig, &GameData::getPetWadsworthConfig, "PetWadsworthConfig-0", false,
         false},
        {&GameData::savePetPregoConfig, &GameData::getPetPregoConfig, "PetPregoConfig-0", false, false},
        {&GameData::savePetMerylConfig, &GameData::getPetMerylConfig, "PetMerylConfig-0", false, false},
        {&GameData::savePetShrapnelConfig, &GameData::getPetShrapnelConfig, "PetShrapnelConfig-0", false,
         false},
        {&GameData::savePetGumboConfig, &GameData::getPetGumboConfig, "PetGumboConfig-0", false, false},
        {&GameData::savePetRhubarbConfig, &GameData::getPetRhubarbConfig, "PetRhubarbConfig-0", false, false},
        {&GameData::savePetBlipConfig, &GameData::getPetBlipConfig, "PetBlipConfig-0", false, false},
        {&GameData::savePetAmpConfig, &GameData::getPetAmpConfig, "PetAmpConfig-0", false, false},
        {&GameData::savePetAnigeConfig, &GameData::getPetAnigeConfig, "PetAnigeConfig-0", false, false},
        {&GameData::savePetGashConfig, &GameData::getPetGashConfig, "PetGashConfig-0", false, false},
        {&GameData::savePetZorfConfig, &GameData::getPetZorfConfig, "savePetZorfConfigV2-0", false, false},
        {&GameData::savePetNimbusConfig, &GameData::getPetNimbusConfig, "PetNimbusConfig-0", false, false},
        {&GameData::savePetItchyFromPrestoChangeConfig, &GameData::getPetItechyFromPrestoChangeConfig,
         "PetItchyFromPrestoChangeConfig-0", false, true},
        {&GameData::savePetSnailFromPrestoChangeConfig, &GameData::getPetSnailFromPrestoChangeConfig,
         "petSnailFromPrestoChangeConfig-0", false, true},
        {&GameData::savePetAngieFromPrestoChangeConfig, nullptr, "PetAngieFromPrestoChangeConfig-0", false,
         true},
        {&GameData::saveCurrentPetOfPrestoChangeBaseConfigData,
         &GameData::getCurrentPetOfPrestoChangeBaseConfigData, "CurrentPetOfPrestoChangeBaseConfigData-0",
         false, true},
        {&GameData::saveBossTankPetNameConfig, &GameData::getBossTankPetNameConfig, "BossTankPetName-0",
         false, false},
    };
    GameData* gd = GameData::getInstance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        SetUp();
        // Only a migrated key has a legacy reading to check: with no marker yet, the plain value
        // must come back.
        if (row.migrated) {
            store.setString(row.key, "legacy");
            EXPECT_EQ((gd->*row.get)(GameTypeAdventure), "legacy");
        }
        if (row.get) {
            // The other mode is read too, before and after the save, to show that the mode number
            // really is part of the key.
            EXPECT_EQ((gd->*row.get)(GameTypeTimeTrial), "") << "absent reads empty";
        }
        // The legacy value set above is itself a pending write; without this flush it would spoil
        // the pending check below.
        store.flush();
        (gd->*row.save)("pet|1", GameTypeAdventure);
        // Read raw under the plain name, which proves that pet data is stored unscrambled.
        EXPECT_EQ(store.getRaw(row.key), "pet|1");
        EXPECT_EQ(store.has(std::string(row.key) + kFlag), row.migrated);
        EXPECT_EQ(store.hasPendingWrites(), !row.flushes);
        // A migrated key leaves two entries, its value and its marker; any other leaves one. A
        // stray write under a second name would raise the count.
        EXPECT_EQ(entries().size(), row.migrated ? 2u : 1u) << "one entry of this name and nothing else";
        if (row.get) {
            EXPECT_EQ((gd->*row.get)(GameTypeAdventure), "pet|1");
            EXPECT_EQ((gd->*row.get)(GameTypeTimeTrial), "");
        }
    }
}

} // namespace
