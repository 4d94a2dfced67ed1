// The golden run: the adventure's end-to-end script (adventure_road_input.txt, seed 1, a fresh data
// folder) played by the program up to several frames, each from the start. At each checkpoint the
// scene dump and every row of the saved settings store must be those kept under tests/e2e/golden/:
// road-FRAME.json (the dump) and road-FRAME.store (one "hex(key) hex(value)" line per row, in key
// order). A dump line kept with "class": null also matches the same line with a class name.
//
// When a change of art or behaviour alters the run on purpose, write the fixtures anew and review the
// difference before committing it:
//     AQ_GOLDEN_REGENERATE=1 build/asan/tests/test_e2e_golden
// (any build's test_e2e_golden does; it writes into the source tree and then fails, so that a
// regenerating run is never taken for a passing one).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::string hex(const void* bytes, int size) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (int i = 0; i < size; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
}

// Every row of the store file, as "hex(key) hex(value)" lines sorted by key bytes.
std::string storeRows(const fs::path& file) {
    sqlite3* db = nullptr;
    std::vector<std::pair<std::string, std::string>> rows;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::string key(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                                size_t(sqlite3_column_bytes(statement, 0)));
                const void* value = sqlite3_column_blob(statement, 1);
                rows.emplace_back(key, hex(value, sqlite3_column_bytes(statement, 1)));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    std::sort(rows.begin(), rows.end());
    std::string out;
    for (const auto& [key, value] : rows)
        out += hex(key.data(), int(key.size())) + " " + value + "\n";
    return out;
}

// A kept dump line matches an actual one when they are equal, or when the kept one has no class and
// the actual one differs only by having one.
bool dumpLineMatches(const std::string& kept, const std::string& actual) {
    if (kept == actual)
        return true;
    if (kept.find("\"class\": null") == std::string::npos)
        return false;
    static const std::regex named("\"class\": \"[A-Za-z0-9_:]+\"");
    return std::regex_replace(actual, named, "\"class\": null", std::regex_constants::format_first_only) ==
           kept;
}

class GoldenRun : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("aquarium-golden-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_P(GoldenRun, DumpAndStoreAreTheKeptOnes) {
    const int frames = GetParam();
    const fs::path dump = dir / "dump.json";
    const std::string command = std::string("'") + AQ_AQUARIUM_PROGRAM + "' --headless --seed 1 --frames " +
                                std::to_string(frames) + " --dump-scene '" + dump.string() +
                                "' --data-dir '" + (dir / "data").string() + "' --input '" + AQ_ROAD_INPUT +
                                "' 2>'" + (dir / "stderr.txt").string() + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << readFile(dir / "stderr.txt");
    const std::string actualDump = readFile(dump);
    const std::string actualStore = storeRows(dir / "data" / "settings.sqlite3");
    ASSERT_FALSE(actualDump.empty());
    ASSERT_FALSE(actualStore.empty());

    const fs::path golden = AQ_GOLDEN_DIR;
    const fs::path keptDumpFile = golden / ("road-" + std::to_string(frames) + ".json");
    const fs::path keptStoreFile = golden / ("road-" + std::to_string(frames) + ".store");
    if (std::getenv("AQ_GOLDEN_REGENERATE")) {
        fs::create_directories(golden);
        std::ofstream(keptDumpFile, std::ios::binary) << actualDump;
        std::ofstream(keptStoreFile, std::ios::binary) << actualStore;
        FAIL() << "wrote " << keptDumpFile << " and " << keptStoreFile
               << "; unset AQ_GOLDEN_REGENERATE to compare";
    }

    const std::vector<std::string> kept = lines(readFile(keptDumpFile));
    const std::vector<std::string> actual = lines(actualDump);
    ASSERT_FALSE(kept.empty()) << keptDumpFile;
    ASSERT_EQ(kept.size(), actual.size()) << "the dump at frame " << frames << " has another number of nodes";
    for (size_t i = 0; i < kept.size(); ++i)
        ASSERT_TRUE(dumpLineMatches(kept[i], actual[i]))
            << "dump line " << i + 1 << " at frame " << frames << "\nkept:   " << kept[i]
            << "\nactual: " << actual[i];

    const std::vector<std::string> keptRows = lines(readFile(keptStoreFile));
    const std::vector<std::string> actualRows = lines(actualStore);
    ASSERT_FALSE(keptRows.empty()) << keptStoreFile;
    for (size_t i = 0; i < std::max(keptRows.size(), actualRows.size()); ++i) {
        const std::string keptRow = i < keptRows.size() ? keptRows[i] : "(none)";
        const std::string actualRow = i < actualRows.size() ? actualRows[i] : "(none)";
        ASSERT_EQ(keptRow, actualRow) << "store row " << i + 1 << " at frame " << frames;
    }
}

// Early play, the first purchases, a full tank, the hatch screen and level 1-2 begun.
INSTANTIATE_TEST_SUITE_P(Road, GoldenRun, ::testing::Values(600, 2500, 5000, 7500, 10000, 10210));

TEST(GoldenDumpLine, ClassNamesMayOnlyFillAKeptNull) {
    const std::string kept = R"({"type": "Sprite", "class": null, "x": 1.0})";
    EXPECT_TRUE(dumpLineMatches(kept, kept));
    EXPECT_TRUE(dumpLineMatches(kept, R"({"type": "Sprite", "class": "GubiFish", "x": 1.0})"));
    EXPECT_FALSE(dumpLineMatches(kept, R"({"type": "Sprite", "class": "GubiFish", "x": 1.5})"));
    EXPECT_FALSE(dumpLineMatches(R"({"type": "Sprite", "class": "Coin", "x": 1.0})",
                                 R"({"type": "Sprite", "class": "GubiFish", "x": 1.0})"));
}

} // namespace
