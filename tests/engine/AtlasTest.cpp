/*
 * Checks the path from packed texture bytes and frame lists to sprite frames and pixels, and the
 * same for plain PNG images. Helpers build small containers and PNGs in memory, damage them in
 * known ways, write them to a temporary folder and load them through the sprite frame and texture
 * caches. Those caches, the file search paths, the device class and the pixel mode are shared by
 * the whole process, so a test resets them before each load, then sets the texture key and
 * captures the log before loading. Most checks compare three things: what the load returns, which
 * frames or pixels can then be seen, and how many log lines appeared. The last test applies this
 * to the generated data pack instead of made-up files.
 */
#include "DataPackTestSupport.h"

#include "engine/platform/PngImage.h"
#include "engine/platform/TextureContainer.h"
#include "engine/scene/FrameList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

// The key for the containers built here. Tests that need a wrong key change one word of a copy, so
// its value matters only in being the same for encoding and loading.
const TextureKey kKey = {0x12345678u, 0x9abcdef0u, 0x0badf00du, 0xfeedbeefu};

// Makes w * h RGBA pixels that depend only on the byte's index, so a test can call it again to get
// the expected result. The first pixel is 0, 221, 187, 153 (byte 1 is 7919 >> 3 = 989, cut to
// 221), which cannot be mistaken for the placeholder's 255, 0, 255, 255.
std::vector<uint8_t> patternPixels(int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = uint8_t((i * 7919u) >> 3);
    return rgba;
}

// Counts error lines alone; comparing it with log.lines.size() shows whether lines of another
// level were logged as well.
int errorLines(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines)
        n += line.level == LogLevel::Error ? 1 : 0;
    return n;
}

// Gives each test reset shared state and puts the texture key back afterwards, since the caches
// are singletons that outlive a test.
class AtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetDataPackState();
        // The key is remembered here because tests overwrite it through useKey, and a later test
        // in the same process would otherwise load with the wrong one.
        saved_ = SpriteFrameCache::instance().getTextureKey();
    }
    void TearDown() override {
        for (int i = 0; i < 4; ++i)
            SpriteFrameCache::instance().setTextureKeyPart(i, saved_[size_t(i)]);
        testsupport::resetDataPackState();
    }
    // Sets the key that later atlas loads use. The cache takes it one 32-bit part at a time, so
    // all four are written; stopping early would leave a mix of two keys.
    static void useKey(const TextureKey& key) {
        for (int i = 0; i < 4; ++i)
            SpriteFrameCache::instance().setTextureKeyPart(i, key[size_t(i)]);
    }
    // A 64x32 atlas with two frames; returns the frame list's path.
    std::string writeAtlas(const TempDir& dir, const std::vector<uint8_t>& container) {
        // The container is written as given, damaged or not, while the list stays the same. Both
        // frames fit a 64x32 texture: the first reaches x = 40, y = 30, and the second stays
        // inside whether its 20x22 is taken upright or turned (41 + 22 = 63). A 16x16 texture
        // cannot hold them.
        dir.write("Texture/tiny.pvr.ccz", container);
        return dir.write("Texture/tiny.plist", R"(<plist><dict>
  <key>frames</key><dict>
    <key>fish-1.png</key><dict><key>frame</key><string>{{0,0},{40,30}}</string><key>rotated</key><false/>
        <key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{40,30}</string></dict>
    <key>coin-2.png</key><dict><key>frame</key><string>{{41,2},{20,22}}</string><key>rotated</key><true/>
        <key>offset</key><string>{1.5,-2}</string><key>sourceSize</key><string>{24,26}</string></dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>tiny.pvr.ccz</string>
      <key>size</key><string>{64,32}</string><key>format</key><integer>1</integer></dict>
</dict></plist>)");
    }

    // The four key parts found in SetUp, written back by TearDown.
    TextureKey saved_{};
};

TEST_F(AtlasTest, ContainerRoundTripAndItsErrors) {
    // Odd sizes that differ from each other, so swapped dimensions or an assumed power of two
    // would show. The buffer holds 37 * 23 * 4 = 3404 bytes.
    const std::vector<uint8_t> pixels = patternPixels(37, 23);
    std::vector<uint8_t> bytes = TextureContainer::encode(37, 23, pixels, kKey);
    ASSERT_GT(bytes.size(), TextureContainer::kHeaderSize);
    DecodedTexture good = TextureContainer::decode(bytes, kKey);
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.width, 37);
    EXPECT_EQ(good.height, 23);
    EXPECT_EQ(good.pixels, pixels);

    TextureKey otherKey = kKey;
    // One flipped bit in the last word is enough: the key has to be told apart as a whole, and the
    // error must name the key rather than call the data damaged.
    otherKey[3] ^= 1;
    EXPECT_EQ(TextureContainer::decode(bytes, otherKey).error, "wrong key");

    // One way to spoil a good container, and a piece of text the resulting error must contain.
    struct Damage {
        const char* label;
        std::function<void(std::vector<uint8_t>&)> apply;
        const char* expected;
    };
    const Damage damages[] = {
        {"payload byte", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "damaged"},
        {"cut short", [](auto& b) { b.resize(b.size() - 5); }, "damaged"},
        {"header only", [](auto& b) { b.resize(10); }, "truncated"},
        {"nothing", [](auto& b) { b.clear(); }, "empty"},
        {"magic", [](auto& b) { b[0] = 'X'; }, "magic"},
        {"huge size", [](auto& b) { b[11] = 0x7f; }, "bad size"},
    };
    for (const Damage& d : damages) {
        // Each case starts from a fresh copy; otherwise the damage would add up and a later case
        // would report an earlier one's error.
        std::vector<uint8_t> copy = bytes;
        d.apply(copy);
        DecodedTexture result = TextureContainer::decode(copy, kKey);
        EXPECT_FALSE(result.ok) << d.label;
        EXPECT_NE(result.error.find(d.expected), std::string::npos) << d.label << ": " << result.error;
        // A failed decode must hand back no pixels, so a caller that overlooks ok cannot draw half
        // a picture.
        EXPECT_TRUE(result.pixels.empty()) << d.label;
    }
    // A 2x2 image needs 16 bytes and gets 3; encode answers with an empty vector instead of a
    // container.
    EXPECT_TRUE(TextureContainer::encode(2, 2, std::vector<uint8_t>(3), kKey).empty()) << "size mismatch";
}

TEST_F(AtlasTest, LoadsFramesWithTheirRectanglesOffsetsAndSizes) {
    TempDir dir;
    std::string list = writeAtlas(dir, TextureContainer::encode(64, 32, patternPixels(64, 32), kKey));
    // The key has to be in place before the list is added, because the container is checked
    // against it during that call.
    useKey(kKey);
    LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(list, "")); // texture named by the list
    EXPECT_TRUE(log.lines.empty());

    SpriteFrame* fish = SpriteFrameCache::instance().getSpriteFrameByName("fish-1.png");
    ASSERT_NE(fish, nullptr);
    EXPECT_FALSE(fish->isPlaceholder());
    EXPECT_EQ(fish->getRect(), Rect(0, 0, 40, 30));
    EXPECT_EQ(fish->getTexture()->getPixelsWide(), 64);
    // Asking for the pixels also proves that they decode, since the load by itself needs no more
    // than the header and checks.
    EXPECT_EQ(fish->getTexture()->getPixels(), patternPixels(64, 32));
    SpriteFrame* coin = SpriteFrameCache::instance().getSpriteFrameByName("coin-2.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->isRotated());
    EXPECT_EQ(coin->getOffset(), Vec2(1.5f, -2));
    EXPECT_EQ(coin->getOriginalSize(), Size(24, 26));
    EXPECT_EQ(coin->getName(), "coin-2.png");
    // A name the list does not hold gives null, not a placeholder. getSpriteFrameOrPlaceholder is
    // the call that makes one up.
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("fish-2.png"), nullptr);
}

TEST_F(AtlasTest, BrokenAtlasGivesOneErrorAndPlaceholderFrames) {
    // A container as written to disk, the key it is loaded with, and text expected in the single
    // log line. The container is a function so that each case can build or damage its own bytes.
    struct Case {
        const char* label;
        std::function<std::vector<uint8_t>()> container;
        TextureKey key;
        const char* expected;
    };
    const std::vector<uint8_t> good = TextureContainer::encode(64, 32, patternPixels(64, 32), kKey);
    TextureKey wrong = kKey;
    // Zero differs from the first word of kKey, so this key is wrong while the other three words
    // still match.
    wrong[0] = 0;
    const Case cases[] = {
        {"wrong key", [&] { return good; }, wrong, "wrong key"},
        {"damaged",
         [&] {
             auto b = good;
             b[40] ^= 0xff;
             return b;
         },
         kKey, "damaged"},
        {"not a container", [] { return std::vector<uint8_t>{'P', 'V', 'R', 3, 0, 0, 0, 0}; }, kKey,
         "truncated"},
        {"texture too small", [] { return TextureContainer::encode(16, 16, patternPixels(16, 16), kKey); },
         kKey, "outside the texture"},
    };
    for (const Case& c : cases) {
        // The cases share frame names, so without this reset a case could pass on frames left by
        // the one before it.
        testsupport::resetDataPackState();
        TempDir dir;
        std::string list = writeAtlas(dir, c.container());
        useKey(c.key);
        LogCapture log;
        // The call reports failure and still registers the frames: the list itself was readable,
        // so names and sizes are known even though the texture is unusable.
        EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(list, "")) << c.label;
        ASSERT_EQ(log.lines.size(), 1u) << c.label;
        EXPECT_EQ(log.lines[0].level, LogLevel::Error) << c.label;
        EXPECT_NE(log.lines[0].text.find(c.expected), std::string::npos)
            << c.label << ": " << log.lines[0].text;
        SpriteFrame* coin = SpriteFrameCache::instance().getSpriteFrameByName("coin-2.png");
        ASSERT_NE(coin, nullptr) << c.label;
        EXPECT_TRUE(coin->isPlaceholder()) << c.label;
        EXPECT_EQ(coin->getOriginalSize(), Size(24, 26)) << c.label << ": placeholders keep the listed size";
        // Compares pointers: the frames of a broken atlas share the cache's one placeholder
        // texture.
        EXPECT_EQ(coin->getTexture(), TextureCache::instance().getPlaceholder()) << c.label;
    }

    // The last case left its placeholder frames behind; they must go for the check below that the
    // cache holds 0 frames.
    testsupport::resetDataPackState();
    LogCapture log;
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithAtlas("Texture/nowhere"));
    EXPECT_EQ(errorLines(log), 1);
    EXPECT_EQ(log.lines.size(), 1u);
    // With no list there are no names to make placeholders for, so nothing is registered.
    EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);

    TempDir dir;
    std::string list = dir.write("broken.plist", "<plist><dict><key>frames</key>");
    EXPECT_FALSE(SpriteFrameCache::instance().addSpriteFramesWithFile(list, "broken.pvr.ccz"));
    // The same capture is still running, so the count includes the line from the missing atlas
    // above: 1 + 1 = 2.
    EXPECT_EQ(log.lines.size(), 2u) << "a malformed list is one more line";
}

// The header of `container` rewritten to claim `height` rows; the payload (and its checksum) stay.
std::vector<uint8_t> claimingHeight(std::vector<uint8_t> container, uint32_t height) {
    // The height sits in bytes 12 to 15, lowest byte first: 32 becomes 0x20, 0, 0, 0. The
    // container must therefore be at least 16 bytes long.
    for (int i = 0; i < 4; ++i)
        container[12 + size_t(i)] = uint8_t(height >> (8 * i));
    return container;
}

TEST_F(AtlasTest, PixelsInflateLaterAndAPayloadThatPassesItsChecksumButFallsShortShowsSquares) {
    // Half the rows a header claims: every check short of inflating passes.
    const std::vector<uint8_t> good = TextureContainer::encode(64, 32, patternPixels(64, 32), kKey);
    // The payload inflates to 64 * 16 * 4 = 4096 bytes while the header promises 64 * 32 * 4 =
    // 8192. The key and checksum still match, so the shortfall shows only on inflating.
    const std::vector<uint8_t> shortOne =
        claimingHeight(TextureContainer::encode(64, 16, patternPixels(64, 16), kKey), 32);
    // inspect checks and reads the header without inflating, which is why it accepts what decode
    // rejects a few lines below and returns no pixels.
    DecodedTexture header = TextureContainer::inspect(shortOne, kKey);
    ASSERT_TRUE(header.ok) << header.error;
    EXPECT_EQ(header.height, 32);
    EXPECT_TRUE(header.pixels.empty());
    EXPECT_NE(TextureContainer::decode(shortOne, kKey).error.find("damaged"), std::string::npos);
    std::vector<uint8_t> out(64 * 32 * 4);
    std::string why;
    // Set before the call, and used with the good container and the right key, so that the flag is
    // the sole reason for inflatePixels to fail.
    std::atomic<bool> cancelled{true};
    EXPECT_FALSE(TextureContainer::inflatePixels(good, kKey, out.data(), out.size(), why, &cancelled));
    EXPECT_EQ(why, "cancelled");

    struct Case {
        const char* label;
        std::vector<uint8_t> container;
        bool inflates;
    };
    const Case cases[] = {{"good", good, true}, {"short", shortOne, false}};
    for (const Case& c : cases) {
        testsupport::resetDataPackState();
        TempDir dir;
        useKey(kKey);
        LogCapture log;
        // Both containers must load: the short one passes every check made at this point, so its
        // fault may not surface as a failed load.
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(writeAtlas(dir, c.container), ""))
            << c.label;
        SpriteFrame* fish = SpriteFrameCache::instance().getSpriteFrameByName("fish-1.png");
        ASSERT_NE(fish, nullptr) << c.label;
        EXPECT_FALSE(fish->isPlaceholder()) << c.label;
        Texture2D* texture = fish->getTexture();
        EXPECT_TRUE(texture->isPending()) << c.label << ": nothing has asked for the pixels yet";
        // The size comes from the header, so it can be asked for while the pixels are still
        // pending.
        EXPECT_EQ(texture->getPixelsWide(), 64) << c.label;
        EXPECT_TRUE(log.lines.empty()) << c.label;

        // This call ends the pending state for good and bad data alike. A texture whose data falls
        // short still gets a full buffer of the promised size, so readers need no special case.
        const std::vector<uint8_t>& pixels = texture->getPixels();
        EXPECT_FALSE(texture->isPending()) << c.label;
        ASSERT_EQ(pixels.size(), 64u * 32u * 4u) << c.label;
        if (c.inflates) {
            EXPECT_EQ(pixels, patternPixels(64, 32));
            EXPECT_TRUE(log.lines.empty());
            continue;
        }
        ASSERT_EQ(log.lines.size(), 1u) << c.label;
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_NE(log.lines[0].text.find("tiny.pvr.ccz"), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find("damaged"), std::string::npos) << log.lines[0].text;
        // Finds the four bytes of pixel x, y in rows of 64 pixels: 8, 8 is at (8 * 64 + 8) * 4 =
        // 2080.
        auto at = [&](int x, int y) { return &pixels[(size_t(y) * 64 + size_t(x)) * 4]; };
        // The three samples fit squares of 8 pixels that alternate between magenta and black, like
        // a chessboard. Pixel 0, 0 lies in the half that did inflate, so this also shows that the
        // rows obtained before the failure are not kept.
        EXPECT_EQ(std::vector<uint8_t>(at(0, 0), at(0, 0) + 4), (std::vector<uint8_t>{255, 0, 255, 255}));
        EXPECT_EQ(std::vector<uint8_t>(at(8, 0), at(8, 0) + 4), (std::vector<uint8_t>{0, 0, 0, 255}));
        EXPECT_EQ(std::vector<uint8_t>(at(8, 8), at(8, 8) + 4), (std::vector<uint8_t>{255, 0, 255, 255}));
        // Asking again must return the squares already made, without a second attempt and a second
        // line.
        texture->getPixels();
        EXPECT_EQ(log.lines.size(), 1u) << "logged once";
    }

    // A texture dropped before anyone asked for its pixels stops its inflating and goes quietly.
    testsupport::resetDataPackState();
    TempDir dir;
    useKey(kKey);
    LogCapture log;
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(writeAtlas(dir, good), ""));
    // The reset drops the atlas while its pixels are still pending; the capture is running, so a
    // cancelled inflating reported as an error would be seen here.
    testsupport::resetDataPackState();
    EXPECT_TRUE(log.lines.empty());
}

// Turns making pixels on first use on for a scope.
struct OnFirstUse {
    // The mode belongs to all textures, so an object of this type has to exist before the texture
    // is created or loaded. Its destructor sets false rather than the former value, so whatever
    // follows the scope makes pixels on a thread again.
    explicit OnFirstUse(bool on) { Texture2D::setPixelsOnFirstUse(on); }
    ~OnFirstUse() { Texture2D::setPixelsOnFirstUse(false); }
};

TEST_F(AtlasTest, PixelsMadeOnFirstUseAreMadeOnlyWhenAskedAndMatchThoseMadeOnAThread) {
    for (bool firstUse : {false, true}) {
        for (bool asked : {false, true}) {
            SCOPED_TRACE(std::string(firstUse ? "on first use" : "on a thread") + (asked ? ", asked" : ""));
            OnFirstUse mode(firstUse);
            // Atomic because the maker may run on another thread, and declared before the texture
            // so that it outlives the maker that refers to it.
            std::atomic<int> runs{0};
            RefPtr<Texture2D> texture = Texture2D::createPending(
                2, 1,
                [&runs](std::vector<uint8_t>& rgba, std::string&, const std::atomic<bool>&) {
                    ++runs;
                    // A 2x1 image takes 2 * 1 * 4 = 8 bytes, each set to 7 here.
                    rgba.assign(8, 7);
                    return true;
                },
                "two");
            if (asked) {
                EXPECT_EQ(texture->getPixels(), std::vector<uint8_t>(8, 7));
                // A second request must reuse the pixels; making them again would raise runs to 2.
                texture->getPixels();
            }
            // The pool may hold a reference too, so both it and this pointer have to let go before
            // the texture is destroyed. Only then is runs final and fit to compare.
            texture = nullptr;
            AutoreleasePool::instance().clear(); // gone, its thread waited for
            // Of the four combinations, one gives 0: on first use and not asked. On a thread the
            // work is done even if nobody asks.
            EXPECT_EQ(runs, firstUse && !asked ? 0 : 1);
        }
    }

    // An atlas read on first use: its file is read then, and checked again.
    const std::vector<uint8_t> good = TextureContainer::encode(64, 32, patternPixels(64, 32), kKey);
    std::vector<uint8_t> damaged = good;
    damaged[40] ^= 0xff;
    const std::vector<uint8_t> shortOne =
        claimingHeight(TextureContainer::encode(64, 16, patternPixels(64, 16), kKey), 32);
    // What the file holds at load and at first use. The vectors are held by reference and pointer,
    // so good, damaged and shortOne must outlive the table.
    struct Case {
        const char* label;
        const std::vector<uint8_t>& atLoad;
        const std::vector<uint8_t>* atFirstUse; // the file replaced after loading; null: unchanged
        bool firstUseOnly;                      // on a thread the file may be read before it changes
        bool drawn;
    };
    const Case cases[] = {
        {"good", good, nullptr, false, true},
        {"falls short", shortOne, nullptr, false, false},
        {"damaged after loading", good, &damaged, true, false},
        {"replaced by a smaller one", good, &shortOne, true, false},
    };
    for (const Case& c : cases) {
        for (bool firstUse : {false, true}) {
            if (c.firstUseOnly && !firstUse)
                continue;
            SCOPED_TRACE(std::string(c.label) + (firstUse ? ", on first use" : ", on a thread"));
            // Chosen before the load, and undone at the end of each round, so the next round does
            // not inherit it.
            OnFirstUse mode(firstUse);
            testsupport::resetDataPackState();
            TempDir dir;
            useKey(kKey);
            LogCapture log;
            ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile(writeAtlas(dir, c.atLoad), ""));
            // Overwrites the very file that writeAtlas made, after the load accepted it and before
            // anything asks for pixels.
            if (c.atFirstUse)
                dir.write("Texture/tiny.pvr.ccz", *c.atFirstUse);
            Texture2D* texture =
                SpriteFrameCache::instance().getSpriteFrameByName("fish-1.png")->getTexture();
            const std::vector<uint8_t>& pixels = texture->getPixels();
            ASSERT_EQ(pixels.size(), 64u * 32u * 4u);
            if (c.drawn) {
                EXPECT_EQ(pixels, patternPixels(64, 32));
                EXPECT_TRUE(log.lines.empty());
            } else {
                // The load had succeeded, so a failure found this late cannot be returned to the
                // caller; it shows as squares plus one log line naming the file.
                EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4),
                          (std::vector<uint8_t>{255, 0, 255, 255}))
                    << "placeholder squares";
                ASSERT_EQ(log.lines.size(), 1u);
                EXPECT_NE(log.lines[0].text.find("tiny.pvr.ccz"), std::string::npos) << log.lines[0].text;
            }
        }
    }
}

TEST_F(AtlasTest, AtlasesLoadedTogetherEndAsWhenLoadedOneByOne) {
    // The second atlas has no texture, the third a texture too small for its frames; the first and
    // the third share a frame name, which the later atlas takes.
    TempDir dir;
    // Two 20x20 frames side by side, the second spanning x = 20 to 40. In the 30x30 texture of the
    // third atlas the first fits and the second does not, which is what makes that atlas fail.
    auto list = [](const std::string& first, const std::string& second) {
        auto frame = [](const std::string& name, const char* rect) {
            return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
                   "</string><key>rotated</key><false/></dict>";
        };
        return "<plist><dict><key>frames</key><dict>" + frame(first, "{{0,0},{20,20}}") +
               frame(second, "{{20,0},{20,20}}") + "</dict></dict></plist>";
    };
    dir.write("res/Texture/a.plist", list("fish.png", "coin.png"));
    dir.write("res/Texture/a.pvr.ccz", TextureContainer::encode(64, 32, patternPixels(64, 32), kKey));
    dir.write("res/Texture/b.plist", list("shell.png", "pearl.png"));
    dir.write("res/Texture/c.plist", list("star.png", "fish.png"));
    dir.write("res/Texture/c.pvr.ccz", TextureContainer::encode(30, 30, patternPixels(30, 30), kKey));
    const std::vector<std::string> names = {"Texture/a", "Texture/b", "Texture/c", "Texture/none"};

    // One run's outcome kept as plain text and numbers, because the frames themselves are gone
    // once the next run resets the caches.
    struct Seen {
        std::vector<std::string> log;
        std::vector<std::string> frames; // name, placeholder or not, rectangle
        int loaded = 0;
    };
    // Loads the same four names in one call or one at a time, from the same folder, so that log
    // lines containing paths can be compared word for word.
    auto load = [&](bool together) {
        testsupport::resetDataPackState();
        FileUtils::instance().setRoots({dir.path()});
        FileUtils::instance().addSearchPath("res");
        useKey(kKey);
        Seen seen;
        LogCapture log;
        if (together) {
            seen.loaded = SpriteFrameCache::instance().addSpriteFramesWithAtlases(names);
        } else {
            for (const std::string& name : names)
                seen.loaded += SpriteFrameCache::instance().addSpriteFramesWithAtlas(name) ? 1 : 0;
        }
        for (const auto& line : log.lines)
            seen.log.push_back(line.text);
        // Each name becomes a line such as "coin.png 20,20" (x, then width), with "placeholder" in
        // between where it applies, or the bare name if there is no such frame.
        for (const char* name : {"fish.png", "coin.png", "shell.png", "pearl.png", "star.png"}) {
            SpriteFrame* f = SpriteFrameCache::instance().getSpriteFrameByName(name);
            std::ostringstream text;
            text << name;
            if (f)
                text << (f->isPlaceholder() ? " placeholder " : " ") << f->getRect().origin.x << ","
                     << f->getRect().size.width;
            seen.frames.push_back(text.str());
        }
        return seen;
    };
    Seen one = load(false), together = load(true);
    // Only the first atlas loads. The other three, without a texture, with too small a texture and
    // without a list, give the three log lines, whose order must match as well.
    EXPECT_EQ(together.loaded, 1);
    EXPECT_EQ(together.loaded, one.loaded);
    EXPECT_EQ(together.log, one.log);
    EXPECT_EQ(together.log.size(), 3u);
    EXPECT_EQ(together.frames, one.frames);
    // The third atlas is broken, yet its placeholder replaces the good "fish.png" of the first:
    // the later atlas takes the name whatever its state.
    EXPECT_EQ(together.frames[0].find("fish.png placeholder"), 0u) << together.frames[0];
    EXPECT_EQ(together.frames[1], "coin.png 20,20");
}

// What the property list's value gives for a list's text; false when it has no "frames" dictionary.
bool framesOfValue(const std::string& xml, std::vector<FrameListEntry>& out) {
    std::string why;
    Value list = FileUtils::parsePropertyList(xml, "test", &why);
    out = frameListFromValue(list["frames"]);
    return list["frames"].getType() == Value::Type::Map;
}

// Compares the direct text reader with the general property list parser. The text reader may
// refuse a list it does not fully understand, in which case false sends the caller to the parser;
// what it does accept it must read identically.
TEST_F(AtlasTest, FrameListsReadFromTheirTextMatchTheirValueOrAreLeftToIt) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    auto frame = [](const std::string& name, const std::string& body) {
        return "  <key>" + name + "</key>\n  <dict>" + body + "</dict>\n";
    };
    const std::string fish =
        frame("fish.png", "<key>frame</key><string>{{1,2},{30,20}}</string>"
                          "<key>rotated</key><true/><key>offset</key><string>{-1.5,2}</string>"
                          "<key>sourceSize</key><string>{32,22}</string>");
    auto list = [&](const std::string& frames, const std::string& after = "") {
        return head + "<key>frames</key>\n<dict>\n" + frames + "</dict>\n" + after + "</dict>\n</plist>\n";
    };
    // A list and whether the text reader should take it. False does not mean that the list is
    // invalid: a comment or an entity is proper XML that is left to the parser.
    struct Case {
        const char* label;
        std::string xml;
        bool readAsText;
    };
    const Case cases[] = {
        {"the data pack's layout",
         list(fish + frame("coin.png", "<key>frame</key><string>{{0,0},{0,5}}</string>"),
              "<key>metadata</key><dict><key>size</key><string>{64,32}</string>"
              "<key>format</key><integer>1</integer></dict>\n"),
         true},
        {"keys missing, others unknown",
         list(frame("a.png", "<key>extra</key><array><real>1.5</real><dict></dict></array>")), true},
        {"a name twice: the last counts",
         list(fish + frame("fish.png", "<key>frame</key><string>{{5,5},{8,8}}</string>")), true},
        {"a key twice in a frame",
         list(frame("b.png", "<key>frame</key><string>{{0,0},{4,4}}</string>"
                             "<key>frame</key><string>{{2,2},{6,6}}</string>")),
         true},
        {"no wrapper", "<dict><key>frames</key><dict>" + fish + "</dict></dict>", true},
        {"an entity in a name", list(frame("a&amp;b.png", "<key>frame</key><string>{{0,0},{4,4}}</string>")),
         false},
        {"a comment", list("<!-- hi -->" + fish), false},
        {"a name of spaces", list(frame("  ", "<key>frame</key><string>{{0,0},{4,4}}</string>")), false},
        {"rotated as a word", list(frame("c.png", "<key>rotated</key><string>true</string>")), false},
        {"a number as the rectangle", list(frame("d.png", "<key>frame</key><integer>4</integer>")), false},
        {"carriage returns", "<dict>\r\n<key>frames</key><dict>" + fish + "</dict></dict>", false},
        {"no frames", head + "<key>metadata</key><dict></dict></dict></plist>", false},
        {"cut short", list(fish).substr(0, 150), false},
        {"something after the end", list(fish) + "<x/>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<FrameListEntry> text, value;
        // A refused list is not compared further. For an accepted one the entries must be equal
        // and not empty, so two empty results cannot pass as agreement.
        const bool read = readFrameListText(c.xml, text);
        EXPECT_EQ(read, c.readAsText);
        if (read) {
            ASSERT_TRUE(framesOfValue(c.xml, value));
            EXPECT_EQ(text, value);
            EXPECT_FALSE(text.empty());
        }
    }

    // Every list of the generated data pack is read from its text, as its value reads.
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        // The path spells out "res" because this test adds no search path.
        const std::string path =
            FileUtils::instance().fullPathForFilename("res/Texture/images" + std::to_string(n) + ".plist");
        ASSERT_FALSE(path.empty());
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(FileUtils::readWholeFile(path, bytes));
        const std::string xml(bytes.begin(), bytes.end());
        std::vector<FrameListEntry> text, value;
        // A refusal fails the test here, unlike in the table above: the pack's own layout has to
        // stay within what the text reader accepts.
        ASSERT_TRUE(readFrameListText(xml, text));
        ASSERT_TRUE(framesOfValue(xml, value));
        EXPECT_EQ(text, value);
    }
}

TEST_F(AtlasTest, UnknownFrameGetsAPlaceholderLoggedOnce) {
    LogCapture log;
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    SpriteFrame* a = cache.getSpriteFrameOrPlaceholder("nobody-1.png");
    SpriteFrame* b = cache.getSpriteFrameOrPlaceholder("nobody-1.png");
    ASSERT_NE(a, nullptr);
    // The same pointer twice: the placeholder is kept under its name, which is also why the second
    // request logs nothing.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(log.lines.size(), 1u);
    // Unlike the frames of a broken atlas, which a list named and which can be found by name, a
    // placeholder made on request stays out of this lookup.
    EXPECT_EQ(cache.getSpriteFrameByName("nobody-1.png"), nullptr) << "placeholders are not frames";
}

TEST_F(AtlasTest, TextureCacheLoadsPngByNameWithVariants) {
    TempDir root;
    auto png = [](int w, int h) { return encodePng(w, h, patternPixels(w, h)); };
    root.write("res/images/panel.png", png(8, 6));
    root.write("res/images/panel-ipad.png", png(10, 8));
    // The name says PNG and the content does not, so the load must judge by the bytes.
    root.write("res/images/fake.png", "GIF89a not a png at all");
    FileUtils::instance().setRoots({root.path()});
    FileUtils::instance().addSearchPath("res");
    TextureCache& cache = TextureCache::instance();

    Texture2D* phone = cache.addImage("images/panel.png");
    ASSERT_NE(phone, nullptr);
    EXPECT_EQ(phone->getPixelsWide(), 8);
    EXPECT_EQ(phone->getPixels(), patternPixels(8, 6));
    EXPECT_EQ(cache.addImage("images/panel.png"), phone) << "kept for reuse";
    Device::instance().setDeviceClass(DeviceClass::Tablet);
    // The same name after the change of device class must give the 10 pixel wide "-ipad" file, so
    // the phone's image kept under this name may not be returned.
    Texture2D* tablet = cache.addImage("images/panel.png");
    ASSERT_NE(tablet, nullptr);
    EXPECT_EQ(tablet->getPixelsWide(), 10);

    LogCapture log;
    EXPECT_EQ(cache.addImage("images/missing.png"), nullptr);
    EXPECT_EQ(cache.addImage("images/fake.png"), nullptr);
    // One line each for the missing file and the unreadable one.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(cache.getPlaceholder(), cache.getPlaceholder());
}

// `png` with the first image-data chunk's first data byte flipped; its checksum made to match again
// when `fixChecksum`.
std::vector<uint8_t> withImageDataFlipped(std::vector<uint8_t> png, bool fixChecksum) {
    // PNG stores its numbers highest byte first, the reverse of the container's header.
    auto get32 = [&](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
               png[at + 3];
    };
    // Chunks follow the 8-byte signature, each with a length, a type, the data and a checksum: 12
    // bytes besides the data. The header chunk at 8 has 13 data bytes, so the next starts at 8 +
    // 12 + 13 = 33.
    for (size_t at = 8; at + 12 <= png.size(); at += 12 + get32(at)) {
        if (std::string(png.begin() + long(at) + 4, png.begin() + long(at) + 8) != "IDAT")
            continue;
        // This byte opens the zlib stream, and its low four bits must be 8 for deflate. The flip
        // turns 8 into 13, so the data cannot be decoded even when the checksum is right.
        png[at + 8] ^= 0x55;
        if (fixChecksum) {
            // A PNG checksum covers the type and the data but not the length, hence the start at 4
            // and the 4 extra bytes.
            uint32_t crc = TextureContainer::crc32(&png[at + 4], get32(at) + 4);
            for (int i = 0; i < 4; ++i)
                png[at + 8 + get32(at) + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        }
        break;
    }
    return png;
}

TEST_F(AtlasTest, ImagesReadOnFirstUseAreCheckedAtLoadAsImagesReadAtOnce) {
    const std::vector<uint8_t> good = encodePng(12, 10, patternPixels(12, 10));
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        bool loads;
    };
    // The end chunk has no data and takes 12 bytes. Cutting 12 or 6 bytes therefore harms nothing
    // but that chunk and the image still loads; cutting 20 reaches 8 bytes into the chunk before
    // it.
    const Case cases[] = {
        {"good", good, true},
        {"a chunk's byte flipped", withImageDataFlipped(good, false), false},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 20), false},
        {"no end chunk", std::vector<uint8_t>(good.begin(), good.end() - 12), true},
        {"half an end chunk", std::vector<uint8_t>(good.begin(), good.end() - 6), true},
        {"not a PNG", std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        for (bool firstUse : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (firstUse ? ", on first use" : ", at once"));
            OnFirstUse mode(firstUse);
            testsupport::resetDataPackState();
            TempDir root;
            root.write("res/images/panel.png", c.bytes);
            FileUtils::instance().setRoots({root.path()});
            FileUtils::instance().addSearchPath("res");
            LogCapture log;
            Texture2D* texture = TextureCache::instance().addImage("images/panel.png");
            // Both modes must agree on this answer, so on first use the load has to find a bad
            // checksum or a cut without decoding the picture.
            EXPECT_EQ(texture != nullptr, c.loads);
            EXPECT_EQ(log.lines.size(), c.loads ? 0u : 1u);
            if (!texture)
                continue;
            // Read at once, the pixels are there when addImage returns; on first use they wait for
            // getPixels below.
            EXPECT_EQ(texture->isPending(), firstUse);
            EXPECT_EQ(texture->getPixelsWide(), 12);
            EXPECT_EQ(texture->getPixels(), patternPixels(12, 10));
        }
    }

    // Image data that passes every checksum yet does not decode: no image at once; on first use an
    // image of the header's size that shows squares, said once.
    const std::vector<uint8_t> undecodable = withImageDataFlipped(good, true);
    for (bool firstUse : {false, true}) {
        SCOPED_TRACE(firstUse ? "on first use" : "at once");
        OnFirstUse mode(firstUse);
        testsupport::resetDataPackState();
        TempDir root;
        root.write("res/images/panel.png", undecodable);
        FileUtils::instance().setRoots({root.path()});
        FileUtils::instance().addSearchPath("res");
        LogCapture log;
        Texture2D* texture = TextureCache::instance().addImage("images/panel.png");
        // Read at once, the decoding fails inside addImage, which can still answer null. On first
        // use the caller already holds the texture by then, so squares are what is left.
        if (!firstUse) {
            EXPECT_EQ(texture, nullptr);
            EXPECT_EQ(log.lines.size(), 1u);
            continue;
        }
        ASSERT_NE(texture, nullptr);
        EXPECT_TRUE(log.lines.empty());
        const std::vector<uint8_t>& pixels = texture->getPixels();
        ASSERT_EQ(pixels.size(), 12u * 10u * 4u);
        EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4),
                  (std::vector<uint8_t>{255, 0, 255, 255}));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

// The data pack the build generated: every atlas loads with the key of the configuration, and every frame
// of the animation list (colour variants included) and every listed image is there.
TEST_F(AtlasTest, GeneratedDataPackHoldsEveryListedFrameAndImage) {
    FileUtils& files = FileUtils::instance();
    files.addSearchPath("res");
    ValueMap config = files.getValueMapFromFile("config/GameConfig.plist");
    const ValueVector& key = config["AtlasKey"].asVector();
    ASSERT_EQ(key.size(), 4u);
    // Read as 64-bit numbers because a key part can be above 2147483647, the largest a 32-bit
    // signed int holds; the cast then keeps its 32 bits.
    for (int i = 0; i < 4; ++i)
        SpriteFrameCache::instance().setTextureKeyPart(i, uint32_t(key[size_t(i)].asInt64()));

    LogCapture log;
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(
            SpriteFrameCache::instance().addSpriteFramesWithAtlas("Texture/images" + std::to_string(n)))
            << n;
    // Stricter than the return values: even a warning from one of the 15 atlases fails here.
    EXPECT_TRUE(log.lines.empty());

    // Reports a missing frame and carries on, so one run names all of them; the test for null
    // keeps the size check from using a missing frame.
    auto expectFrame = [](const std::string& name) {
        SpriteFrame* f = SpriteFrameCache::instance().getSpriteFrameByName(name);
        EXPECT_TRUE(f && !f->isPlaceholder()) << "missing frame " << name;
        if (f) {
            EXPECT_GT(f->getOriginalSize().width, 0) << name;
        }
    };
    ValueVector animations = files.getValueVectorFromFile("config/SpriteFramesConfig.plist");
    ASSERT_FALSE(animations.empty());
    std::set<std::string> names;
    for (const Value& a : animations) {
        std::string name = a["filename"].asString();
        names.insert(name);
        // Frames are numbered from 1, so a count of 3 asks for name-1.png, name-2.png and
        // name-3.png.
        for (int k = 1; k <= a["count"].asInt(); ++k)
            expectFrame(name + "-" + std::to_string(k) + ".png");
    }
    // Variants are looked for only if the animation list holds the plain fish they are made from.
    if (names.count("small-gubiFish-normal-swimming")) {
        expectFrame("CFT1-small-gubiFish-normal-swimming-1.png");
        expectFrame("Santa-small-gubiFish-normal-swimming-1.png");
    }
    if (names.count("carnivoreFish-normal-swimming"))
        expectFrame("Ludwig-carnivoreFish-normal-swimming-1.png");
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("CFT1-small-gubiFish-hungry-swimming-1.png"),
              nullptr)
        << "hungry guppies have no colour variants";

    std::istringstream list(files.getStringFromFile("config/DataPackList.txt"));
    std::string line;
    int images = 0;
    // A line is a directive, a name and further words. Lines with other directives, blank ones
    // included, are passed over.
    while (std::getline(list, line)) {
        std::istringstream words(line);
        std::string directive, name, rest;
        words >> directive >> name;
        if (directive == "font") {
            EXPECT_TRUE(files.isFileExist(name)) << name;
            continue;
        }
        if (directive != "image")
            continue;
        ++images;
        std::string placement;
        // Words may come in any order and unknown ones are ignored; if several placements appear,
        // the last one counts.
        while (words >> rest)
            if (rest == "atlas" || rest == "file" || rest == "both")
                placement = rest;
        bool folder = name.find('/') != std::string::npos;
        // Frames go by the name without its folder. For a name with no slash, find_last_of gives
        // npos, and npos + 1 wraps to 0, so the whole name is used.
        if (placement == "atlas" || placement == "both")
            expectFrame(name.substr(name.find_last_of('/') + 1));
        // With no placement given, a name with a folder counts as a file of its own. One without a
        // folder is counted in images but not looked up.
        if (placement == "file" || placement == "both" || (placement.empty() && folder)) {
            EXPECT_NE(TextureCache::instance().addImage(folder ? name : "images/" + name), nullptr) << name;
        }
    }
    // Guards against a list that is missing or hardly read, for which the loop above would check
    // next to nothing and still pass.
    EXPECT_GT(images, 100);
    EXPECT_TRUE(files.isFileExist("BgV1/bg1-ipad.jpg"));
    EXPECT_TRUE(files.isFileExist("BgV1/bg1-4s.jpg"));
    EXPECT_TRUE(files.isFileExist("Font/numberled.png"));
}

} // namespace
