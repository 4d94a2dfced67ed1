// The generated data pack as the game reads it: every name that the code and the configuration ask for is
// in it, every frame shows something, frames of one animation differ, the bitmap fonts hold every
// character of the language files, and the generator writes the same bytes twice.

#include "engine/DataPackTestSupport.h"

#include "game/creatures/fish/BallFish.h"
#include "game/creatures/fish/BreederFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/SylvesterFish.h"
#include "game/foundation/GameApplication.h"
#include "game/screens/BonusResultLayer.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/scene/Animation.h"

#include "engine/scene/Font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Binary mode keeps every byte as stored, which the comparison of two generated packs depends on.
// A file that cannot be opened gives an empty string and no error, so callers that care must check
// for existence first.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads the pack into the engine's shared caches before each test. A fatal failure in SetUp makes
// gtest skip the test body, so the tests may take the atlases and the animation list as loaded.
class DataPackContentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The file lookup and frame cache are singletons shared by the whole test program, so the
        // state is reset here before loading and again in TearDown.
        testsupport::resetDataPackState();
        FileUtils& files = FileUtils::instance();
        // The path is relative, so the tests depend on being run from a directory that has the
        // pack under res.
        files.addSearchPath("res");
        ValueMap config = files.getValueMapFromFile("config/GameConfig.plist");
        const ValueVector& key = config["AtlasKey"].asVector();
        // The loop below reads exactly four parts by index, so the count is checked first.
        ASSERT_EQ(key.size(), 4u);
        for (size_t i = 0; i < 4; ++i)
            SpriteFrameCache::instance().setTextureKeyPart(int(i), uint32_t(key[i].asInt64()));
        // Atlases are numbered from 1 up to and including kAtlasCount. Stopping at the first one
        // that fails to load avoids a long list of missing frames later.
        for (int n = 1; n <= GameApplication::kAtlasCount; ++n)
            ASSERT_TRUE(
                SpriteFrameCache::instance().addSpriteFramesWithAtlas("Texture/images" + std::to_string(n)));
        animations = files.getValueVectorFromFile("config/SpriteFramesConfig.plist");
        ASSERT_FALSE(animations.empty());
    }
    void TearDown() override { testsupport::resetDataPackState(); }

    // "name-1.png" .. "name-N.png" of an animation entry.
    static std::vector<std::string> framesOf(const std::string& name, int count) {
        std::vector<std::string> out;
        for (int k = 1; k <= count; ++k)
            out.push_back(name + "-" + std::to_string(k) + ".png");
        return out;
    }

    // Present as an atlas frame or as a file of the pack (loose images sit in images/ or, for backdrops,
    // BgV1/).
    static bool inPack(const std::string& name) {
        // The lookups run from the atlas to loose files and stop at the first hit. This is the
        // lenient check: it accepts a name wherever it is found, while the frame and file checks
        // in the first test insist on one place.
        return SpriteFrameCache::instance().getSpriteFrameByName(name) ||
               FileUtils::instance().isFileExist(name) ||
               FileUtils::instance().isFileExist("images/" + name) ||
               FileUtils::instance().isFileExist("BgV1/" + name);
    }

    // The pixels of a frame as stored in its atlas.
    static std::vector<uint8_t> pixelsOf(const SpriteFrame* f) {
        // The rectangle is in pixels of the atlas, so a row is found with the width of the whole
        // texture and not of the frame. In an atlas 1024 wide, pixel (10, 2) starts at byte (2 *
        // 1024 + 10) * 4 = 8232.
        const Texture2D* t = f->getTexture();
        Rect r = f->getRect();
        std::vector<uint8_t> out;
        for (int y = int(r.origin.y); y < int(r.origin.y + r.size.height); ++y)
            for (int x = int(r.origin.x); x < int(r.origin.x + r.size.width); ++x)
                for (int k = 0; k < 4; ++k)
                    out.push_back(
                        t->getPixels()[(size_t(y) * size_t(t->getPixelsWide()) + size_t(x)) * 4 + size_t(k)]);
        return out;
    }

    // Entries of SpriteFramesConfig.plist, each read for its "filename" (the animation name) and
    // "count" (its number of frames). SetUp guarantees that the list is not empty.
    ValueVector animations;
};

// Collects names from the animation list, the pack list and a text scan of the sources, then looks
// them all up. Misses are gathered and reported in one failure, so a single run shows everything
// that is absent.
TEST_F(DataPackContentsTest, EveryNameTheCodeAndConfigurationAskForIsInThePack) {
    std::set<std::string> wanted;
    // Returns all the prefixes when the whole animation name is among the bases, and none
    // otherwise. The base lists are therefore matched as full names, although their getters speak
    // of suffixes.
    auto variants = [](const std::vector<std::string>& bases, const std::vector<std::string>& prefixes,
                       const std::string& name) {
        return std::find(bases.begin(), bases.end(), name) != bases.end() ? prefixes
                                                                          : std::vector<std::string>{};
    };
    for (const Value& a : animations) {
        std::string name = a["filename"].asString();
        // The empty prefix keeps the plain animation wanted alongside its colour looks. With a
        // count of 10 and two prefixes, an entry asks for 10 + 20 = 30 frames.
        std::vector<std::string> prefixes{""};
        for (const auto& p : variants(GameApplication::getColorGubiFishTextureNameSuffixVector(),
                                      GameApplication::getColorGubiFishTextureNamePrefixVector(), name))
            prefixes.push_back(p);
        for (const auto& p : variants(GameApplication::getColorCarnivoreFishTextureNameSuffixVector(),
                                      GameApplication::getColorCarnivoreFishTextureNamePrefixVector(), name))
            prefixes.push_back(p);
        for (const std::string& p : prefixes)
            for (const std::string& f : framesOf(p + name, a["count"].asInt()))
                wanted.insert(f);
    }
    // Every image the list names, and every literal image name in the game's and program's sources.
    std::istringstream list(readText(fs::path(AQ_SOURCE_ROOT) / "res/config/DataPackList.txt"));
    // Only the first two words of a line matter here; lines with another directive, or without a
    // name, add nothing.
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string directive, name;
        if (words >> directive >> name && directive == "image")
            wanted.insert(name);
    }
    // The first character must be a letter, digit or underscore, so pieces that the code joins to
    // other text, such as ".png" or "-1.png", are not taken for whole names. Format strings with a
    // percent sign do not match either.
    const std::regex literal("\"([A-Za-z0-9_][A-Za-z0-9_/.-]*\\.(png|jpg))\"");
    // A name handed straight to a frame lookup must be an atlas frame (a loose file of that name would
    // show the placeholder), and one handed straight to a file lookup a file at that very path (a file
    // lookup adds no folder). The name is a literal or a constant: one defined in the same file or its
    // header, else the only constant of that name.
    const std::string handed = "\\(\\s*(\"[^\"]+\"|[A-Za-z_][A-Za-z0-9_]*)\\s*\\)";
    // The argument has to fill the parentheses by itself. A call with an expression such as name +
    // ".png", or with a second argument, does not match and is not checked here.
    const std::regex frameCall(
        "(?:createWithSpriteFrameName|setSpriteFrame|getSpriteFrameOrPlaceholder|getSpriteFrameByName)" +
        handed);
    // The word boundary stops a longer class name that merely ends in Sprite from matching at its
    // tail.
    const std::regex fileCall(
        "(?:\\b(?:Sprite|SpriteWithHue|BaseSprite)::create|initWithFile|addImage|setTextureFile)" + handed);
    // Recognises one spelling of a constant, constexpr const char* with a literal value. A
    // constant declared in another form is not resolved below.
    const std::regex constant(
        "constexpr\\s+const\\s+char\\s*\\*\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*\"([^\"]*)\"");
    // The stem is the folder and file name without the extension, so a header and its source file
    // share one and see each other's constants.
    struct Source {
        std::string stem, text;
    };
    std::vector<Source> sources;
    std::map<std::string, std::map<std::string, std::string>> constantsOf; // by file stem
    // Holds the distinct values seen for each constant name over all files. A set of one means
    // that the name is unambiguous even outside its own file.
    std::map<std::string, std::set<std::string>> constantValues;
    size_t literals = 0;
    for (const char* folder : {"game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(AQ_SOURCE_ROOT) / folder)) {
            Source source{(entry.path().parent_path() / entry.path().stem()).string(), {}};
            std::istringstream lines(readText(entry.path()));
            // Cuts each line at "//" so that a name mentioned in a comment is not asked for.
            // Without one, find gives npos and substr keeps the whole line. The newline is put
            // back so that words on neighbouring lines do not run together.
            for (std::string line; std::getline(lines, line);)
                source.text += line.substr(0, line.find("//")) + "\n";
            const std::string& text = source.text;
            for (std::sregex_iterator m(text.begin(), text.end(), literal), end; m != end; ++m) {
                wanted.insert((*m)[1].str());
                ++literals;
            }
            for (std::sregex_iterator m(text.begin(), text.end(), constant), end; m != end; ++m) {
                constantsOf[source.stem][(*m)[1].str()] = (*m)[2].str();
                constantValues[(*m)[1].str()].insert((*m)[2].str());
            }
            // Moved last, because text refers to source.text and the regex iterators above walk
            // over it.
            sources.push_back(std::move(source));
        }
    // Turns a call's argument into a name. A quoted word loses its quotes: seven characters of
    // "a.png" with quotes become the five inside. An identifier is looked up by stem first, then
    // among all files if it has a single value. Anything else, such as a local variable, gives
    // nullopt and the call is passed over.
    auto resolve = [&](const std::string& stem, const std::string& word) -> std::optional<std::string> {
        if (word.front() == '"')
            return word.substr(1, word.size() - 2);
        if (auto own = constantsOf.find(stem); own != constantsOf.end() && own->second.count(word))
            return own->second.at(word);
        if (auto all = constantValues.find(word); all != constantValues.end() && all->second.size() == 1)
            return *all->second.begin();
        return std::nullopt;
    };
    std::set<std::string> frames, files;
    size_t throughConstants = 0;
    // A second pass over the sources, since a constant may be defined in a file that is read after
    // the one using it.
    for (const Source& s : sources)
        for (auto [call, into] : {std::pair{&frameCall, &frames}, std::pair{&fileCall, &files}})
            for (std::sregex_iterator m(s.text.begin(), s.text.end(), *call), end; m != end; ++m)
                if (std::optional<std::string> name = resolve(s.stem, (*m)[1].str())) {
                    into->insert(*name);
                    // Counts resolved calls and not distinct names, so two calls with the same
                    // constant count twice.
                    throughConstants += (*m)[1].str().front() != '"';
                }
    // These floors guard the scan itself: if a pattern stopped matching, the sets would be empty
    // and the checks below would pass without testing anything.
    EXPECT_GT(frames.size(), 20u) << "the source scan found too few frame lookups to be trusted";
    EXPECT_GT(files.size(), 10u) << "the source scan found too few file lookups to be trusted";
    EXPECT_GE(throughConstants, 5u) << "the source scan resolved too few constants to be trusted";
    EXPECT_GT(literals, 50u) << "the source scan found too few names to be trusted";
    std::vector<std::string> missing;
    for (const std::string& name : wanted)
        if (!inPack(name))
            missing.push_back(name);
    // Stricter than inPack: a loose file of this name does not help a frame lookup. A name that is
    // nowhere in the pack can be listed twice, once plainly and once with its kind of lookup.
    for (const std::string& name : frames)
        if (!SpriteFrameCache::instance().getSpriteFrameByName(name))
            missing.push_back(name + " (as a frame)");
    for (const std::string& name : files)
        if (!FileUtils::instance().isFileExist(name))
            missing.push_back(name + " (as a file)");
    std::string names;
    for (const std::string& m : missing)
        names += " " + m;
    EXPECT_TRUE(missing.empty()) << "missing:" << names;
}

// Names the code builds at run time, a family at a time, from the helpers that build them.
TEST_F(DataPackContentsTest, EveryNameTheCodeBuildsIsInThePackInTheFormItIsLookedUpIn) {
    std::vector<std::string> missing;
    // Records a miss together with the family it came from, since a built name does not appear in
    // the sources and would be hard to trace back by itself.
    auto frame = [&missing](const std::string& family, const std::string& name) {
        if (!SpriteFrameCache::instance().getSpriteFrameByName(name))
            missing.push_back(family + " '" + name + "'");
    };
    // The bonus result screen: every item's prize and what buying it shows, and a pet egg's fragments.
    for (int t = BonusPetNone; t <= BonusAllOwned; ++t) {
        // The loop walks the enum by number, so it relies on the values from BonusPetNone to
        // BonusAllOwned having no gaps.
        const auto type = BonusPetType(t);
        frame("bonus prize", BonusResultLayer::prizeFrameOf(type));
        // An empty name means that this item has no picture for being bought, so there is nothing
        // to look up.
        if (std::string bought = BonusResultLayer::boughtFrameOf(type); !bought.empty())
            frame("bonus bought", bought);
        // Egg fragments are checked for the pets from Brinkley to Walter, again by enum order; a
        // pet added outside that range would not be covered. Each has fragments numbered 1 to 8.
        if (type >= BonusPetBrinkley && type <= BonusPetWalter)
            for (int n = 1; n <= 8; ++n)
                frame("bonus egg fragment", BonusResultLayer::eggFragmentFrameOf(type, n));
    }
    // Fish art: each kind's first frame, roar frame and animations, in every stage and state, and in
    // the sandbox in every colour look and as every named fish.
    ASSERT_GT(GameApplication::addAnimations(animations), 0);
    size_t fishes = 0;
    // Takes any fish class that offers these getters. The fatal check on null leaves just this
    // lambda, so the remaining fish are still tried. Animation keys are looked up in
    // AnimationCache, which is why the animations are registered before the first call.
    auto art = [&](const std::string& fish, auto* f) {
        ASSERT_NE(f, nullptr) << fish;
        ++fishes;
        frame(fish + " first frame", f->getSpriteFrameName());
        if (std::string roar = f->getRoarSpriteFrame(); !roar.empty())
            frame(fish + " roar frame", roar);
        // An empty key is taken to mean that the fish has no such animation in its present state;
        // a key that is given must be in the cache.
        for (const std::string& a :
             {f->getSwimmingAnimateKey(), f->getTurnAroundAnimateKey(), f->getOpenMouthBeforeEatAnimateKey(),
              f->getCloseMouthAfterEatAnimateKey(), f->getDeadAnimateKey(), f->getReviveAnimateKey()})
            if (!a.empty() && !AnimationCache::instance().getAnimation(a))
                missing.push_back(fish + " animation '" + a + "'");
    };
    struct Look {
        FishCategory category;
        int colour;
        VTPreNameFishType name;
    };
    // Lists the plain look first, then one look per colour, then one per named fish. With no
    // colours and three names this gives 1 + 0 + 3 = 4 looks.
    auto looks = [](int colours, std::initializer_list<VTPreNameFishType> names) {
        std::vector<Look> out{{FishCategoryNotFromStore, 0, VTPreNameNone}};
        for (int c = 0; c < colours; ++c)
            out.push_back({FishCategoryColored, c, VTPreNameNone});
        for (VTPreNameFishType n : names)
            out.push_back({FishCategoryColoredWithProperties, 0, n});
        return out;
    };
    for (FishStatus status : {FishStatusNormal, FishStatusHungry, FishStatusDead}) {
        const std::string state = " state " + std::to_string(int(status));
        for (const Look& look : looks(GubiColoredFishTypeCount, {VTPreNameRocky, VTPreNameSanta}))
            for (int stage = GubiFishTypeSmall; stage <= GubiFishTypeKing; ++stage) {
                GubiFishSetup setup;
                setup.type = GubiFishType(stage);
                setup.status = status;
                setup.category = look.category;
                setup.coloredType = look.colour;
                setup.preName = look.name;
                // Every look other than the plain one is shown as in the sandbox.
                setup.sandboxShown = look.category != FishCategoryNotFromStore;
                const std::string what = " stage " + std::to_string(stage) + state + " colour " +
                                         std::to_string(look.colour) + " name " + std::to_string(look.name);
                art("guppy" + what, GubiFish::createWithSetup(setup));
                // These three fish are tried in the plain look only, and in the stages below king.
                if (look.category == FishCategoryNotFromStore && stage < GubiFishTypeKing) {
                    art("breeder" + what, BreederFish::createFromLocalConfig(setup));
                    art("ball fish" + what, BallFish::createFromLocalConfig(setup));
                    if (stage == GubiFishTypeSmall || stage == GubiFishTypeMedium) // it grows no further
                        art("mini sylvester" + what, SylvesterFish::createFromLocalConfig(setup));
                }
            }
        // Carnivores alone get colours; the other four kinds pass 0 and have four looks each,
        // which makes 4 * 4 * 3 = 48 fish over the three states.
        for (int kind : {FishGeneralTypeCarnivore, FishGeneralTypeBeetleMuncher, FishGeneralTypeUltravore,
                         FishGeneralTypeBilaterusHeadCircle, FishGeneralTypeBilaterusHeadTip})
            for (const Look& look :
                 looks(kind == FishGeneralTypeCarnivore ? CarnivoreColoredFishTypeCount : 0,
                       {VTPreNameJohnnyV, VTPreNameLudwig, VTPreNameKilgore})) {
                SpecialFishSetup setup;
                setup.status = status;
                setup.category = look.category;
                setup.coloredType = look.colour;
                setup.preName = look.name;
                setup.sandbox = look.category != FishCategoryNotFromStore;
                art("kind " + std::to_string(kind) + state + " colour " + std::to_string(look.colour) +
                        " name " + std::to_string(look.name),
                    SpecialFishCreater::createFromLocalConfig(kind, setup));
            }
    }
    // Counts fish that were really created, so a shrunken enum or an empty list of looks does not
    // pass unnoticed.
    EXPECT_GT(fishes, 400u);
    std::string names;
    for (const std::string& m : missing)
        names += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "missing:" << names;
}

// Checks the stored pixels of the atlases, after generating and loading, and covers the plain
// animations of the list without their colour prefixes.
TEST_F(DataPackContentsTest, EveryFrameShowsSomethingAndFramesOfOneAnimationDiffer) {
    size_t checked = 0;
    for (const Value& a : animations) {
        std::vector<std::string> names = framesOf(a["filename"].asString(), a["count"].asInt());
        std::vector<std::vector<uint8_t>> pictures;
        for (const std::string& n : names) {
            const SpriteFrame* f = SpriteFrameCache::instance().getSpriteFrameByName(n);
            // Has to be fatal, because pixelsOf reads through the pointer on the next line.
            ASSERT_NE(f, nullptr) << n;
            pictures.push_back(pixelsOf(f));
            long long alpha = 0;
            for (size_t i = 3; i < pictures.back().size(); i += 4)
                alpha += pictures.back()[i];
            // The limit of 1020 is the coverage of four opaque pixels, low enough for the smallest
            // effects but not for a blank frame.
            EXPECT_GT(alpha, 255 * 4) << n << " is empty";
            ++checked;
        }
        // Compares neighbours only, so an animation may return to an earlier pose as long as two
        // frames in a row differ. Writing i + 1 < size() also keeps an empty list from wrapping
        // the unsigned size.
        for (size_t i = 0; i + 1 < pictures.size(); ++i)
            EXPECT_TRUE(pictures[i] != pictures[i + 1])
                << names[i] << " and " << names[i + 1] << " are the same picture";
    }
    EXPECT_GT(checked, 2000u);
}

TEST_F(DataPackContentsTest, BitmapFontsHoldEveryCharacterOfTheLanguageFiles) {
    // One font is checked against all three languages, Korean and English included, so it has to
    // cover the union of their characters.
    BMFont* chinese = BMFont::getOrLoad("Font/TradictionalChsFont-L.fnt");
    ASSERT_NE(chinese, nullptr);
    size_t characters = 0;
    for (const char* file : {"English.xml", "Korean.xml", "TradictionalChinese.xml"}) {
        Value v = FileUtils::instance().getValueFromFile(std::string("Language/") + file);
        // Walks the nested values with an explicit stack of pointers into v, which stays alive and
        // unchanged meanwhile. Map keys are not checked, and values that are neither text nor
        // containers are dropped.
        std::vector<const Value*> stack{&v};
        while (!stack.empty()) {
            const Value* x = stack.back();
            stack.pop_back();
            if (x->getType() == Value::Type::Vector)
                for (const Value& e : x->asVector())
                    stack.push_back(&e);
            else if (x->getType() == Value::Type::Map)
                for (const auto& [k, e] : x->asMap())
                    stack.push_back(&e);
            else if (x->getType() == Value::Type::String)
                for (char32_t c : decodeUtf8(x->asString()))
                    if (c >= 32) {
                        // Control characters such as the newline lie below 32 and need no glyph.
                        // The total counts occurrences, not distinct characters.
                        ++characters;
                        EXPECT_NE(chinese->glyph(c), nullptr)
                            << file << " uses U+" << std::hex << uint32_t(c);
                    }
        }
    }
    EXPECT_GT(characters, 1000u);
    // This font is asked for thirteen characters only, the digits and the signs used in amounts,
    // so other text cannot be expected to show in it.
    BMFont* digits = BMFont::getOrLoad("Font/numberled.fnt");
    ASSERT_NE(digits, nullptr);
    for (char32_t c : std::u32string(U"0123456789$,."))
        EXPECT_NE(digits->glyph(c), nullptr);
}

// Runs the generator as two separate processes with separate output folders, so output that
// depends on the time, on addresses or on the folder's own path can show up as a difference.
TEST(DataPackGeneratorTest, WritesTheSameBytesTwice) {
    testsupport::TempDir a, b;
    for (const auto* dir : {&a, &b}) {
        // Standard output is discarded, while error messages still reach the test log. A non-zero
        // status ends the test before half-written folders are compared.
        std::string command = std::string(AQ_DATAPACK_GEN) + " --source " + AQ_SOURCE_ROOT + " --out " +
                              dir->path() + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(a.path()))) {
        if (!entry.is_regular_file())
            continue;
        // Moves the file's path from the first folder to the second: images/x.png under a is
        // compared with images/x.png under b.
        fs::path other = fs::path(b.path()) / fs::relative(entry.path(), a.path());
        // Checked before reading, because readText returns an empty string for a missing file and
        // an empty file would then seem to match.
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(readText(entry.path()), readText(other)) << fs::relative(entry.path(), a.path());
        ++files;
    }
    // Keeps two equally empty outputs from counting as a success.
    EXPECT_GT(files, 250u);
}

} // namespace
