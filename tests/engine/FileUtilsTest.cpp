/*
 * Checks how a file name becomes a path and how a property list becomes a tree of values. A lookup
 * tries the roots and search paths in order, and image names may first be swapped for a device
 * variant. Unusable input gives an empty result and a log line rather than an exception. Most
 * tests write real files to a temporary folder and point the shared FileUtils at it, so the
 * fixture resets that shared state around each test.
 */
#include "DataPackTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

// The reset before a test guards against what other tests left behind. The one after it drops
// roots that name temporary folders already deleted, since a test's locals are gone by then.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { testsupport::resetDataPackState(); }
    void TearDown() override { testsupport::resetDataPackState(); }
    FileUtils& files = FileUtils::instance();
};

TEST_F(FileUtilsTest, LooksUnderEachRootAndSearchPathThenAsGiven) {
    TempDir generated, source;
    generated.write("res/only-generated.txt", "g");
    source.write("res/only-source.txt", "s");
    generated.write("res/both.txt", "from generated");
    source.write("res/both.txt", "from source");
    source.write("top.txt", "t");
    files.setRoots({generated.path(), source.path()});

    // The file lies in res, and a bare name is tried only directly under each root until res
    // becomes a search path.
    EXPECT_EQ(files.fullPathForFilename("only-source.txt"), "") << "no search path yet";
    files.addSearchPath("res");
    files.addSearchPath("res"); // a second add changes nothing
    EXPECT_EQ(files.getSearchPaths().size(), 1u);

    EXPECT_EQ(files.getStringFromFile("only-generated.txt"), "g");
    EXPECT_EQ(files.getStringFromFile("only-source.txt"), "s");
    EXPECT_EQ(files.getStringFromFile("both.txt"), "from generated") << "the first root wins";
    // Found as root + name, without the search path: with it the path would be res/res/both.txt,
    // which does not exist.
    EXPECT_EQ(files.getStringFromFile("res/both.txt"), "from generated") << "root alone, name with folder";
    EXPECT_EQ(files.getStringFromFile("top.txt"), "t");
    std::string absolute = source.path() + "/res/only-source.txt";
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
    EXPECT_FALSE(files.isFileExist("res")) << "folders are not files";

    LogCapture log;
    EXPECT_EQ(files.fullPathForFilename("absent.txt"), "");
    EXPECT_TRUE(files.getDataFromFile("absent.txt").empty());
    // Two misses but one line, so only one of the two calls reports the absent file.
    EXPECT_EQ(log.lines.size(), 1u);
}

// The data pack is found from the program's folder: beside it, else where the install puts it.
TEST_F(FileUtilsTest, TheDataPackIsFoundFromTheProgramsFolder) {
    struct Case {
        std::vector<std::string> files; // made under the temporary folder
        const char* expected;           // relative to it; "" for none
    };
    const Case cases[] = {
        {{"bin/res/config/GameConfig.plist"}, "bin"},
        {{"share/aquarium/res/config/GameConfig.plist"}, "bin/../share/aquarium"},
        {{"bin/res/a", "share/aquarium/res/a"}, "bin"},
        {{"bin/aquarium"}, ""},
        {{"bin/res"}, ""}, // a file named res is no pack
        {{"share/res/a", "aquarium/res/a"}, ""},
    };
    // The folder beside the program is tried first, so the third case gives bin although both
    // packs exist. In the last case res lies under share and under aquarium, but not under
    // share/aquarium, so nothing is found.
    for (const Case& c : cases) {
        TempDir top;
        for (const std::string& f : c.files)
            top.write(f, "x");
        // Some cases put no file in bin, yet the folder must exist for a path such as
        // bin/../share/aquarium to resolve.
        std::filesystem::create_directories(top.path() + "/bin");
        // The result is compared as text, so the ".." stays in it. An empty expectation must
        // remain empty and not turn into the temporary folder's path.
        std::string expected = *c.expected ? top.path() + "/" + c.expected : std::string();
        EXPECT_EQ(FileUtils::findDataPack(top.path() + "/bin", "../share/aquarium"), expected) << c.files[0];
    }
    EXPECT_EQ(FileUtils::findDataPack("", "../share/aquarium"), "");

    // This test program's own pack: the build lays it out as installed, and the files are found in it.
    EXPECT_FALSE(FileUtils::programFolder().empty());
    // Stops the test here if there is no pack, as the checks below all read from it.
    ASSERT_FALSE(FileUtils::defaultDataPack().empty());
    // The fixture has just reset FileUtils, so this shows the default: the program's own pack is
    // the only root.
    EXPECT_EQ(files.getRoots(), std::vector<std::string>{FileUtils::defaultDataPack()});
    files.addSearchPath("res");
    EXPECT_TRUE(files.isFileExist("config/GameConfig.plist")) << "hand-written files";
    EXPECT_TRUE(files.isFileExist("Texture/images1.plist")) << "drawn art";
}

TEST_F(FileUtilsTest, DeviceClassVariantsOfImageNames) {
    EXPECT_EQ(FileUtils::insertSuffix("images/help-bg.png", "-ipad"), "images/help-bg-ipad.png");
    EXPECT_EQ(FileUtils::insertSuffix("BgV1/bg1.jpg", "-4s"), "BgV1/bg1-4s.jpg");
    // The dot belongs to the folder, not to an extension, so the suffix goes at the very end of
    // the name.
    EXPECT_EQ(FileUtils::insertSuffix("dir.v/noext", "-4s"), "dir.v/noext-4s");

    TempDir root;
    root.write("res/images/bg.png", "base");
    root.write("res/images/bg-ipad.png", "tablet");
    root.write("res/images/bg-4s.png", "960");
    root.write("res/images/only.png", "only base");
    files.setRoots({root.path()});
    files.addSearchPath("res");

    struct Case {
        DeviceClass device;
        float frameWidth;
        const char* name;
        const char* expected;
    };
    // A tablet takes the -ipad file at either width. A phone takes -4s only at a frame width of
    // 960: at 1136 it falls back to the base image, as does any other device class even at 960.
    const Case cases[] = {
        {DeviceClass::Tablet, 1024, "images/bg.png", "tablet"},
        {DeviceClass::Tablet, 960, "images/bg.png", "tablet"},
        {DeviceClass::Phone, 960, "images/bg.png", "960"},
        {DeviceClass::Phone, 1136, "images/bg.png", "base"},
        {DeviceClass::Other, 960, "images/bg.png", "base"},
        {DeviceClass::Tablet, 1024, "images/only.png", "only base"}, // no variant: the name itself
    };
    for (const Case& c : cases) {
        Device::instance().setDeviceClass(c.device);
        Device::instance().setFrameSize({c.frameWidth, 640});
        std::string path = files.fullPathForImage(c.name);
        // Each file's content names its variant, so reading the path back shows which file was
        // chosen.
        EXPECT_EQ(files.getStringFromFile(path), c.expected) << c.name << " frame " << c.frameWidth;
    }
}

TEST_F(FileUtilsTest, LanguageVariantPicksTheChineseNameOnlyOnChineseDevices) {
    const std::string chs = "btn-yes-chs-normal.png", en = "btn-yes-en-normal.png";
    Device::instance().setLanguage(DeviceLanguage::Chinese);
    EXPECT_EQ(FileUtils::byLanguage(chs, en), chs);
    Device::instance().setLanguage(DeviceLanguage::Korean);
    // Korean is a language value of its own, yet it gets the English name like everything that is
    // not Chinese.
    EXPECT_EQ(FileUtils::byLanguage(chs, en), en);
    Device::instance().setLanguage(DeviceLanguage::Other);
    EXPECT_EQ(FileUtils::byLanguage(chs, en), en);
}

TEST_F(FileUtilsTest, ReadsEveryPropertyListType) {
    TempDir dir;
    std::string path = dir.write("all.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>text</key><string>a &amp; b</string>
    <key>empty</key><string/>
    <key>int</key><integer>-42</integer>
    <key>big</key><integer>2774236437</integer>
    <key>real</key><real>2.5</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>when</key><date>2016-07-09T10:00:00Z</date>
    <key>bytes</key><data>AAH/
    Zg==</data>
    <key>list</key>
    <array>
        <integer>1</integer>
        <dict><key>filename</key><string>pet-snail-crawl</string><key>count</key><integer>6</integer></dict>
        <array/>
    </array>
</dict>
</plist>)");
    LogCapture log;
    ValueMap m = files.getValueMapFromFile(path);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(m["text"].asString(), "a & b");
    // An empty string element is still a string, not null, so a present but empty key can be told
    // from a missing one.
    EXPECT_EQ(m["empty"].getType(), Value::Type::String);
    EXPECT_EQ(m["int"].asInt(), -42);
    // 2774236437 is above the int limit of 2147483647, so it has to be read as 64 bits.
    EXPECT_EQ(m["big"].asInt64(), 2774236437LL);
    EXPECT_DOUBLE_EQ(m["real"].asDouble(), 2.5);
    EXPECT_EQ(m["yes"], Value(true));
    EXPECT_EQ(m["no"], Value(false));
    EXPECT_EQ(m["when"].asString(), "2016-07-09T10:00:00Z");
    // The line break and spaces inside the data element are skipped. The length 4 is given
    // explicitly because the first byte is zero and would otherwise end the string at once.
    EXPECT_EQ(m["bytes"].asString(), std::string("\x00\x01\xff\x66", 4));
    const ValueVector& list = m["list"].asVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1]["filename"].asString(), "pet-snail-crawl");
    EXPECT_EQ(list[1]["count"].asInt(), 6);
    // An empty array keeps its type too and does not collapse to null.
    EXPECT_EQ(list[2].getType(), Value::Type::Vector);

    std::string array = dir.write("array.plist", "<plist><array><string>x</string></array></plist>");
    EXPECT_EQ(files.getValueVectorFromFile(array).size(), 1u);
    EXPECT_TRUE(files.getValueMapFromFile(array).empty());
    // The first read matches the file's type and logs nothing, so this single line comes from the
    // dictionary read.
    EXPECT_EQ(log.lines.size(), 1u) << "an array read as a dictionary logs once";
}

TEST_F(FileUtilsTest, MissingOrMalformedPropertyListReadsAsEmptyWithOneLogLine) {
    TempDir dir;
    const std::pair<const char*, const char*> cases[] = {
        {"empty", ""},
        {"not xml", "this is not xml"},
        {"unclosed", "<plist><dict><key>a</key><string>b</dict></plist>"},
        {"unknown element", "<plist><dict><key>a</key><color>red</color></dict></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><string>b</string></dict></plist>"},
        {"empty plist", "<plist></plist>"},
    };
    for (const auto& [label, text] : cases) {
        std::string path = dir.write(std::string(label) + ".plist", text);
        // Created anew for each case, so the count starts from zero. The two reads below each
        // parse the file again and each log once.
        LogCapture log;
        EXPECT_TRUE(files.getValueFromFile(path).isNull()) << label;
        EXPECT_TRUE(files.getValueMapFromFile(path).empty()) << label;
        EXPECT_EQ(log.lines.size(), 2u) << label << ": one line per read";
    }
    LogCapture log;
    EXPECT_TRUE(files.getValueVectorFromFile("no/such/file.plist").empty());
    // Must hold before lines[0] is touched, because indexing an empty vector is undefined.
    ASSERT_EQ(log.lines.size(), 1u);
    // The message has to name the requested file, so that the log tells which one was missing.
    EXPECT_NE(log.lines[0].text.find("no/such/file.plist"), std::string::npos);
}

} // namespace
