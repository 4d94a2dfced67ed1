// The sound table: names the game plays and the files that answer them; bad lines and a missing table
// are logged and leave every name playing as itself.

#include "DataPackTestSupport.h"

#include "engine/platform/SoundTable.h"

#include <gtest/gtest.h>

namespace {

using engine::SoundTable;

// Checks how a played name is turned into a file, using a table written into a temporary folder
// that is made the file utilities' one root. The table object is shared, so each test resets it
// after setting the root and starts capturing the log before its first lookup, which is when the
// table gets read. TearDown resets the table and the data pack state once more, so nothing carries
// over into the next test.
class SoundTableTest : public ::testing::Test {
  protected:
    void TearDown() override {
        SoundTable::instance().reset();
        testsupport::resetDataPackState();
    }
    testsupport::TempDir dir;
};

TEST_F(SoundTableTest, NamesFindTheirFilesAndBadLinesAreSkippedWithTheirNumber) {
    dir.write(SoundTable::kPath, "# name  file\n"
                                 "music/coin.mp3   sound/effects/coin.ogg   # a ring\n"
                                 "\n"
                                 "music/alone.mp3\n"
                                 "music/a.mp3 one two\n"
                                 "res/music/tune.mp3 sound/tunes/tune.ogg\n"
                                 "music/tune.mp3     sound/tunes/tune.ogg");
    engine::FileUtils::instance().setRoots({dir.path()});
    SoundTable& table = SoundTable::instance();
    table.reset();
    testsupport::LogCapture log;
    EXPECT_EQ(table.fileFor("music/coin.mp3"), "sound/effects/coin.ogg");
    EXPECT_EQ(table.fileFor("res/music/tune.mp3"), table.fileFor("music/tune.mp3"));
    EXPECT_EQ(table.fileFor("music/alone.mp3"), "music/alone.mp3");
    EXPECT_EQ(table.fileFor("music/a.mp3"), "music/a.mp3");
    EXPECT_EQ(table.fileFor("/abs/tone.wav"), "/abs/tone.wav");
    EXPECT_EQ(table.entries().size(), 3u);
    ASSERT_EQ(log.lines.size(), 2u) << "read once, each bad line once";
    EXPECT_NE(log.lines[0].text.find(":4:"), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[1].text.find(":5:"), std::string::npos) << log.lines[1].text;
}

TEST_F(SoundTableTest, WithoutATableEveryNameIsItsOwnFileAndOneLineSaysSo) {
    engine::FileUtils::instance().setRoots({dir.path()});
    // Names are also looked up as they stand, from the working folder.
    std::filesystem::path previous = std::filesystem::current_path();
    // The working folder moves to the empty one so that no table is found from there. The checks
    // are EXPECTs, which carry on after a failure, so the old folder is put back.
    std::filesystem::current_path(dir.path());
    SoundTable& table = SoundTable::instance();
    table.reset();
    testsupport::LogCapture log;
    EXPECT_EQ(table.fileFor("music/coin.mp3"), "music/coin.mp3");
    EXPECT_EQ(table.fileFor("music/eat.mp3"), "music/eat.mp3");
    EXPECT_EQ(log.lines.size(), 1u);
    std::filesystem::current_path(previous);
}

} // namespace
