/*
 * Checks the localized text lookup, the plist reader beneath it and the shipped language files.
 * The fixture cases write small plist files to a temporary folder, point the shared file utilities
 * at it, then ask the string getter for keys and compare the answers. File utilities, device
 * language, log sink and string cache are shared across the process, so they are set before a case
 * and put back after it. The last test uses no fixture: it reads the real language files and
 * compares their keys and texts.
 */
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace fs = std::filesystem;
using engine::DeviceLanguage;

namespace {

// The result is an array whose first element is the dictionary of texts. The text goes in
// unescaped, so it must not contain characters such as & or <. The integer entry is there for the
// lookup of a value that is not text.
std::string languagePlist(const std::string& text) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array><dict>"
           "<key>hello</key><string>" +
           text + "</string><key>count</key><integer>3</integer></dict></array></plist>\n";
}

// A data pack of its own in a temporary folder, with the language files a case writes.
class LocalizedTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep the folders of test processes running at the same
        // time apart.
        root = fs::temp_directory_path() / ("aq-lang-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Language");
        engine::FileUtils::instance().setRoots({root.string()});
        engine::FileUtils::instance().setSearchPaths({});
        // Texts loaded by an earlier case would otherwise still answer the lookups of this one.
        LumoLocalizedStringGetter::resetCache();
        previousSink = engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    }
    void TearDown() override {
        engine::setLogSink(previousSink);
        engine::FileUtils::instance().reset();
        // SetUp does not choose a language, so cases that write only English.xml count on this
        // value being put back.
        engine::Device::instance().setLanguage(DeviceLanguage::Other);
        LumoLocalizedStringGetter::resetCache();
        fs::remove_all(root);
    }
    void write(const std::string& name, const std::string& contents) {
        // The temporary stream is closed at the end of the statement, so the contents are on disk
        // before the next lookup. An existing file of that name is overwritten.
        std::ofstream(root / "Language" / name) << contents;
    }

    fs::path root;
    engine::LogSink previousSink;
};

TEST_F(LocalizedTextTest, FileAndFontFollowTheDeviceLanguage) {
    write("English.xml", languagePlist("Hello"));
    write("Korean.xml", languagePlist("안녕"));
    write("TradictionalChinese.xml", languagePlist("你好"));
    struct Case {
        DeviceLanguage language;
        const char* text;
        const char* font;
    };
    // "Other" stands for every language that is neither Chinese nor Korean (Japanese, French...).
    const Case cases[] = {
        {DeviceLanguage::Other, "Hello", English_TTF_Font},
        {DeviceLanguage::Korean, "안녕", Korean_TTF_Font},
        {DeviceLanguage::Chinese, "你好", Chs_Systom_FontName},
    };
    for (const Case& c : cases) {
        engine::Device::instance().setLanguage(c.language);
        // A loaded file outlives a language change, so without this the second round would still
        // get "Hello".
        LumoLocalizedStringGetter::resetCache();
        EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), c.text);
        EXPECT_STREQ(getTTFFontName(), c.font);
        // Unlike the TTF font, the bitmap font is the same for all three languages.
        EXPECT_STREQ(getChsBMFont(), Tradictiona_Chs_BM_Font);
    }
}

TEST_F(LocalizedTextTest, MissingKeyOrNonTextEntryGivesEmptyAndTheFileIsKept) {
    write("English.xml", languagePlist("Hello"));
    EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), "Hello");
    EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("noSuchKey"), "");
    // The entry exists with the integer 3, yet the answer is empty and not "3".
    EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("count"), "");
    // Loaded once: a language change later does not reload it.
    engine::Device::instance().setLanguage(DeviceLanguage::Korean);
    // No Korean.xml was written, so a reload at this point would give an empty text instead of
    // "Hello".
    EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), "Hello");
}

TEST_F(LocalizedTextTest, MissingEmptyOrBrokenFileGivesEmptyTextsAndIsTriedAgain) {
    const char* broken[] = {
        "",                                                               // empty
        "<plist><array>",                                                 // malformed
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", // no element
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>",  // not an array
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>",
    };
    EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), ""); // no file at all
    for (const char* contents : broken) {
        write("English.xml", contents);
        LumoLocalizedStringGetter::resetCache();
        EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), "") << contents;
    }
    // A file that could not be read is read again on the next lookup.
    fs::remove(root / "Language" / "English.xml");
    LumoLocalizedStringGetter::resetCache();
    EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), "");
    write("English.xml", languagePlist("Back"));
    // There is no cache reset after the failed lookup above, so this passes only if the failure
    // itself was not kept.
    EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), "Back");
}

TEST_F(LocalizedTextTest, AnUnusableFileIsSaidOnceThoughItIsTriedOnEveryLookup) {
    struct Case {
        const char* name;
        const char* contents; // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"malformed", "<plist><array>"},
        {"not an array", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>"},
        {"no element", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
        {"no dictionary",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string></array></plist>"},
    };
    for (const Case& c : cases) {
        // Clears the "Hi" file left by the previous round; removing a file that does not exist is
        // not an error.
        fs::remove(root / "Language" / "English.xml");
        if (c.contents)
            write("English.xml", c.contents);
        // The previous round ended with "Hi" loaded, which would otherwise be returned without
        // touching the new file.
        LumoLocalizedStringGetter::resetCache();
        std::vector<std::string> lines;
        // The sink holds a reference to this round's vector, so it has to be replaced before the
        // round ends. The returned sink is the silent one from SetUp.
        engine::LogSink quiet = engine::setLogSink(
            [&](engine::LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), "") << c.name;
        // Five failed lookups leave one log line, not five.
        EXPECT_EQ(lines.size(), 1u) << c.name;
        write("English.xml", languagePlist("Hi"));
        EXPECT_EQ(LumoLocalizedStringGetter::getStringByKey("hello"), "Hi") << c.name;
        // The successful read adds no line, so the count stays at 1.
        EXPECT_EQ(lines.size(), 1u) << c.name;
        engine::setLogSink(quiet);
    }
}

TEST_F(LocalizedTextTest, PlistReaderGivesEmptyValuesForWhatIsMissing) {
    std::ofstream(root / "list.plist")
        << "<?xml version=\"1.0\"?><plist "
           "version=\"1.0\"><array><dict><key>filename</key><string>egg</string>"
           "<key>count</key><integer>5</integer><key>inner</key><dict><key>n</key><string>12abc</string></"
           "dict>"
           "</dict></array></plist>";
    // The file lies directly in the root folder, so it is found by its bare name.
    engine::ValueVector list = PlistReader::getarrayPlistbyName("list.plist");
    ASSERT_EQ(list.size(), 1u);
    engine::ValueMap entry = PlistReader::getPilstDict(list, 0);
    EXPECT_EQ(PlistReader::getPlistString(entry, "filename"), "egg");
    EXPECT_EQ(PlistReader::getPlistInt(entry, "count"), 5);
    // The number is read from the leading digits of a string: "12abc" gives 12.
    EXPECT_EQ(PlistReader::getPlistInt(PlistReader::getPilstDict(entry, "inner"), "n"), 12);
    // With one element only index 0 is valid; 1 is the first index past the end.
    EXPECT_TRUE(PlistReader::getPilstDict(list, 1).empty());
    EXPECT_TRUE(PlistReader::getPilstDict(list, -1).empty());
    EXPECT_TRUE(PlistReader::getPilstDict(entry, "none").empty());
    EXPECT_EQ(PlistReader::getPlistString(entry, "none"), "");
    EXPECT_EQ(PlistReader::getPlistInt(entry, "none"), 0);
    EXPECT_TRUE(PlistReader::getdictPlistbyName("list.plist").empty()); // an array, not a dictionary
    EXPECT_TRUE(PlistReader::getarrayPlistbyName("absent.plist").empty());
}

// The game's own language files: every key of the English file has a text in all three.
TEST(LanguageFiles, EveryKeyHasATextInEveryLanguage) {
    auto& files = engine::FileUtils::instance();
    files.reset();
    files.addSearchPath("res");
    const char* names[] = {"Language/English.xml", "Language/Korean.xml", "Language/TradictionalChinese.xml"};
    std::vector<engine::ValueMap> dicts;
    for (const char* name : names) {
        engine::ValueVector list = files.getValueVectorFromFile(name);
        // Must stop the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(list.empty()) << name;
        dicts.push_back(list.front().asMap());
    }
    // Keeps the loops below from passing on a nearly empty English dictionary.
    ASSERT_GT(dicts[0].size(), 150u);
    for (const auto& [key, value] : dicts[0]) {
        EXPECT_FALSE(value.asString().empty()) << key;
        for (size_t i = 1; i < dicts.size(); ++i) {
            auto it = dicts[i].find(key);
            // Ends the test on a missing key, since the iterator is dereferenced next.
            ASSERT_NE(it, dicts[i].end()) << names[i] << " lacks " << key;
            EXPECT_FALSE(it->second.asString().empty()) << names[i] << " " << key;
        }
    }
    // Every English key was found above, so equal sizes mean that no language has extra keys.
    for (size_t i = 1; i < dicts.size(); ++i)
        EXPECT_EQ(dicts[i].size(), dicts[0].size()) << names[i];
    // Texts with number slots keep the same slots in every language.
    for (const auto& [key, value] : dicts[0]) {
        // Counts percent signs only, not their kind or order: "%d / %d" gives 2, and so does "%%".
        auto slots = [](const std::string& s) {
            int n = 0;
            for (size_t p = s.find('%'); p != std::string::npos; p = s.find('%', p + 1))
                ++n;
            return n;
        };
        for (size_t i = 1; i < dicts.size(); ++i)
            EXPECT_EQ(slots(dicts[i][key].asString()), slots(value.asString())) << names[i] << " " << key;
    }
    files.reset();
}

} // namespace
