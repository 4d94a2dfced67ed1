// The drawings: every kind draws a picture, frames of one animation differ, kinds of one family are told
// apart by their thumbnails, states show in the pixels, and names sort into what they stand for.

#include "Art.h"
#include "ItemArt.h"
#include "Subjects.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using datapack::Canvas;
using datapack::Drawing;
using datapack::Kind;

namespace {

// Kind and default size are worked out from the plain name, and the variant goes to describe
// separately, so a prefix such as "CFT13-" cannot change how the name is classified or how large
// the picture is. Callers that want an animation frame count k from 1 to count.
Drawing frameOf(const std::string& animation, int k, int count, const std::string& variant = "") {
    Kind kind = datapack::classify(animation);
    return datapack::describe(animation, kind, datapack::defaultSize(kind, animation), k, count, variant);
}

// Takes the same description as frameOf and draws it, so a test can compare either the cheap
// description or the finished pixels for the same arguments.
Canvas drawFrame(const std::string& animation, int k, int count, const std::string& variant = "") {
    return datapack::draw(frameOf(animation, k, count, variant));
}

// Pixels are four bytes each with alpha last, hence the start at 3 and the step of 4. One opaque
// pixel adds 255, so a limit written as 255 * 20 means the coverage of twenty opaque pixels.
long long alphaSum(const Canvas& c) {
    long long sum = 0;
    for (size_t i = 3; i < c.pixels().size(); i += 4)
        sum += c.pixels()[i];
    return sum;
}

// A 12x12 thumbnail of premultiplied colour and coverage, for comparing pictures as a player sees them.
using Thumb = std::array<double, 12 * 12 * 4>;
// Every picture is reduced to the same grid whatever its size, so drawings with different default
// sizes can be compared entry by entry.
Thumb thumbnail(const Canvas& c) {
    Thumb t{};
    // Counts the source pixels that fall in each cell, because cells get unequal shares when a
    // side is not a multiple of 12.
    std::array<int, 144> n{};
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Integer division maps a pixel to its cell. In a canvas 100 wide, x = 8 gives 96 /
            // 100 = 0, x = 9 gives 108 / 100 = 1 and x = 99 gives 1188 / 100 = 11, so the column
            // stays within 0 to 11.
            int cell = (y * 12 / c.height()) * 12 + x * 12 / c.width();
            const uint8_t* p = &c.pixels()[(size_t(y) * size_t(c.width()) + size_t(x)) * 4];
            // Colour is weighted by alpha, so the colour bytes left in a transparent pixel add
            // nothing and two pictures that look the same compare as the same.
            double a = p[3] / 255.0;
            for (int k = 0; k < 3; ++k)
                t[size_t(cell * 4 + k)] += p[k] / 255.0 * a;
            t[size_t(cell * 4 + 3)] += a;
            ++n[size_t(cell)];
        }
    // Each cell owns four consecutive entries, so i / 4 is its index in n. A canvas narrower than
    // 12 leaves some cells without pixels (a width of 10 skips columns 5 and 11); the floor of 1
    // keeps those at zero instead of dividing by zero.
    for (size_t i = 0; i < t.size(); ++i)
        t[i] /= std::max(1, n[i / 4]);
    return t;
}

// Root-mean-square difference of two thumbnails, 0..1.
double distance(const Canvas& a, const Canvas& b) {
    Thumb ta = thumbnail(a), tb = thumbnail(b);
    double sum = 0;
    for (size_t i = 0; i < ta.size(); ++i)
        sum += (ta[i] - tb[i]) * (ta[i] - tb[i]);
    // The mean is taken over all 576 entries. Opaque white against full transparency gives 1, and
    // a difference of 0.1 in every entry gives 0.1, which is the scale on which the margins in the
    // tests below are set.
    return std::sqrt(sum / double(ta.size()));
}

// Works on exact pixels, not thumbnails: one differing byte is enough to tell two frames apart,
// since small movements may vanish in a 12x12 grid.
TEST(ArtTest, FramesOfOneAnimationAllDifferAndNoneIsEmpty) {
    struct Case {
        const char* animation;
        int count;
        const char* variant;
    };
    // The third field is a colour or name prefix. Rows that have one repeat an animation in
    // another look, because a variant is drawn through its own description.
    for (Case c : {Case{"small-gubiFish-normal-swimming", 10, ""},
                   Case{"large-gubiFish-normal-turnAround", 10, ""},
                   Case{"medium-gubiFish-normal-open-mouth-before-eat", 5, ""},
                   Case{"king-gubiFish-dead", 10, ""},
                   Case{"small-gubiFish-normal-swimming", 10, "CFT13-"},
                   Case{"carnivoreFish-normal-swimming", 10, "JohnnyV-"},
                   Case{"GuppyCruncher-normal-eating", 10, ""},
                   Case{"silver-coin", 10, ""},
                   Case{"diamond-coin", 10, ""},
                   Case{"box-coin", 10, ""},
                   Case{"MonsterSylvesterMove", 10, ""},
                   Case{"monster-gus-eat", 10, ""},
                   Case{"ulysses-firing", 10, ""},
                   Case{"pet-snail-crawl", 10, ""},
                   Case{"pet-niko-open-with-pearl", 10, ""},
                   Case{"pet-Wadsworth-openmouth", 5, ""},
                   Case{"eggbreak", 8, ""},
                   Case{"egg", 3, ""},
                   Case{"bubble", 5, ""},
                   Case{"Countdown", 3, ""},
                   Case{"Weapon", 10, ""},
                   Case{"level2-hit", 5, ""}}) {
        SCOPED_TRACE(std::string(c.variant) + c.animation);
        std::vector<Canvas> frames;
        for (int k = 1; k <= c.count; ++k) {
            frames.push_back(drawFrame(c.animation, k, c.count, c.variant));
            EXPECT_GT(alphaSum(frames.back()), 255 * 20) << "frame " << k << " is (nearly) empty";
        }
        // Compares each pair once, 45 pairs for ten frames, and not just neighbours, so a cycle
        // that comes back to an earlier pose also fails.
        for (size_t i = 0; i < frames.size(); ++i)
            for (size_t j = i + 1; j < frames.size(); ++j)
                EXPECT_TRUE(frames[i].pixels() != frames[j].pixels())
                    << "frames " << i + 1 << " and " << j + 1;
    }
}

TEST(ArtTest, KindsOfOneFamilyDifferByAClearMargin) {
    // Names are compared within their own row only. A new kind belongs in the row of the things it
    // could be mistaken for; adding it to the 24 pets, for example, adds 24 pairs to the 276
    // there.
    const std::vector<std::vector<std::string>> families = {
        {"silver-coin", "gold-coin", "star-coin", "diamond-coin", "box-coin", "golden-Beetle"},
        {"small-food", "medium-food", "large-food", "largest-food", "blue-drug"},
        {"silver-conch", "blue-conch", "yellow-shell", "white-shell"},
        {"MonsterSylvesterMove", "monster-smallsylv-swimming", "ulysses-moving", "psychoSquid-normal-moving",
         "monster-destructor-moving", "monster-gus-swimming", "monster-balrog-swimming", "boss-swimming"},
        {"pet-walter-swimming",      "pet-stanley-normal-swimming",
         "pet-nostradamus-swimming", "pet-brinkley-swimming",
         "pet-presdo-swimming",      "pet-angie-swimming",
         "pet-gash-swimming",        "pet-amp-swimming",
         "pet-nimbus-swimming",      "pet-rhubarb-moving",
         "pet-blip-swiming",         "pet-gumbo-normal-moving",
         "pet-shrapnel-moving",      "pet-seymour-swimming",
         "pet-Wadsworth-swimming",   "pet-meryl-swimming",
         "pet-rufus-swimming",       "pet-vert-swimming",
         "pet-clyde-swimming",       "pet-zorf-swimming",
         "pet-prego-swimming",       "pet-itchy-swimmg",
         "pet-niko-breathe",         "pet-snail-crawl"},
        {"small-gubiFish-normal-swimming", "carnivoreFish-normal-swimming", "ultravorefish-swimming",
         "BeetleMuncher-normal-swimming", "GuppyCruncher-normal-swimming", "starcatcher-normal-swimming",
         "small-normal-breeder-swimming"},
        {"VTTopMenuStoreItem.png", "VTTopMenuFishItem.png", "VTTopMenuPetItem.png", "VTTopMenuTankItem.png",
         "VTTopMenuFeedItem.png", "VTTopMenuReturnBackItem.png"},
    };
    for (const auto& family : families)
        for (size_t i = 0; i < family.size(); ++i)
            for (size_t j = i + 1; j < family.size(); ++j) {
                // The first of ten frames stands for the whole animation. The menu items in the
                // last row are still images, but they pass through the same call with the same
                // frame numbers.
                Canvas a = drawFrame(family[i], 1, 10), b = drawFrame(family[j], 1, 10);
                EXPECT_GT(distance(a, b), 0.04) << family[i] << " and " << family[j] << " look alike";
            }
}

TEST(ArtTest, GuppyStagesGrowAndStatesShow) {
    // Starting from 0 makes the first stage prove a width of more than 6 pixels; each later stage
    // must then be at least 7 pixels wider than the one before it.
    int previous = 0;
    for (const char* stage : {"small", "medium", "large", "king"}) {
        Canvas c = drawFrame(std::string(stage) + "-gubiFish-normal-swimming", 1, 10);
        // Measures the drawn part and not the canvas, so a larger canvas with the same fish in it
        // would not count as growth.
        int width = c.opaqueBounds().width;
        EXPECT_GT(width, previous + 6) << stage << " is not clearly bigger than the stage before";
        previous = width;
    }
    Canvas normal = drawFrame("large-gubiFish-normal-swimming", 1, 10);
    // Hunger changes a fish less than a different kind does, so the margin is half of the 0.04
    // used between kinds.
    EXPECT_GT(distance(normal, drawFrame("large-gubiFish-hungry-swimming", 1, 10)), 0.02);
    // Dying fades: the last frame covers clearly less than the first.
    EXPECT_LT(alphaSum(drawFrame("large-gubiFish-dead", 10, 10)),
              alphaSum(drawFrame("large-gubiFish-dead", 1, 10)) * 0.7);
    // Colour variants are their own art, and a closing mouth replays the opening one backwards.
    EXPECT_GT(distance(normal, drawFrame("large-gubiFish-normal-swimming", 1, 10, "CFT5-")), 0.04);
    // Frame k of the closing animation must equal frame count + 1 - k of the opening one, here 5 +
    // 1 - 2 = 4. Comparing the keys of the descriptions settles this without drawing anything.
    EXPECT_EQ(frameOf("small-gubiFish-normal-close-mouth-after-eat", 2, 5).key(),
              frameOf("small-gubiFish-normal-open-mouth-before-eat", 4, 5).key());
}

TEST(ArtTest, PicturesOfWordsCarryTheirLanguageAndState) {
    struct Case {
        const char* name;
        const char* language;
        const char* label;
    };
    // The chs labels are expected in traditional characters, and the match is exact. The last two
    // names have no language part, so both their language and their label must come out empty.
    // "btn-yes-no-press.png" has no such part either, yet it must read as chs.
    for (Case c :
         {Case{"btn-yes-en-normal.png", "en", "Yes"}, Case{"btn-yes-chs-press.png", "chs", "是"},
          Case{"btn-yes-no-press.png", "chs", "否"}, Case{"backToMainMenuEnBtnNormal.png", "en", "Main menu"},
          Case{"taptocontinueBtnChs-normal.png", "chs", "點擊繼續"},
          Case{"ClickHereToByFishTipEn.png", "en", "Tap here to buy a fish"},
          Case{"feedMe-chs.png", "chs", "餵我！"}, Case{"btn-setting-bg-normal.png", "", ""},
          Case{"largeGameModuleBtnBgNormal.png", "", ""}}) {
        Kind kind = datapack::classify(c.name);
        // Frame 0 of 0 describes a still picture, as opposed to the animation frames, which count
        // from 1.
        Drawing d = datapack::describe(c.name, kind, datapack::defaultSize(kind, c.name), 0, 0);
        EXPECT_EQ(datapack::nameLanguage(c.name), c.language) << c.name;
        EXPECT_EQ(d.label, c.label) << c.name;
    }
    auto still = [](const char* name) {
        Kind kind = datapack::classify(name);
        return datapack::draw(datapack::describe(name, kind, datapack::defaultSize(kind, name), 0, 0));
    };
    // Each comparison changes one part of the name: the press state, then the language, then the
    // disabled state. Any of these parts being ignored by the drawing would give equal pixels.
    Canvas yes = still("btn-yes-en-normal.png");
    EXPECT_TRUE(yes.pixels() != still("btn-yes-en-press.png").pixels());
    EXPECT_TRUE(yes.pixels() != still("btn-yes-chs-normal.png").pixels());
    EXPECT_TRUE(still("btn-tank1-en-normal.png").pixels() != still("btn-tank1-en-disable.png").pixels());
}

TEST(ArtTest, NamesSortIntoTheKindTheyStandFor) {
    struct Case {
        const char* name;
        Kind kind;
    };
    // The rows include names whose words point to more than one kind: "VTTopMenuFishItem.png"
    // contains Fish but is an Effect, and "PurchasedFishConfig-4s.png" is a Backdrop. Changing the
    // order of the rules in classify can move such names.
    for (Case c :
         {Case{"small-gubiFish-normal-swimming-3.png", Kind::Fish},
          Case{"carnivoreFish-normal-swimming-1.png", Kind::Fish}, Case{"silverCoin-4.png", Kind::Coin},
          Case{"pearl-1.png", Kind::Shell}, Case{"pet-snail-moving-2.png", Kind::Pet},
          Case{"monster-sylv-swimming-1.png", Kind::Monster}, Case{"largest-food-1.png", Kind::Food},
          Case{"btn-yes-en-normal.png", Kind::Button}, Case{"pauseDialogBg.png", Kind::Panel},
          Case{"BgV1/bg1-ipad.jpg", Kind::Backdrop}, Case{"bubble-burst-2.png", Kind::Effect},
          Case{"pethelp-snail.png", Kind::Pet}, Case{"IceCream.png", Kind::Food},
          Case{"Chicken.png", Kind::Food}, Case{"Pizza.png", Kind::Food},
          Case{"PurchasedFishConfig-4s.png", Kind::Backdrop}, Case{"VTTopMenuFishItem.png", Kind::Effect}}) {
        EXPECT_EQ(datapack::classify(c.name), c.kind) << c.name;
    }
    // The caption leaves out the "btn-" prefix, the language, the state and the extension, turns
    // the remaining hyphens into spaces and is in capitals.
    EXPECT_EQ(datapack::buttonCaption("btn-start-game-en-normal.png"), "START GAME");
    EXPECT_EQ(datapack::defaultSize(Kind::Backdrop, "BgV1/bg1-ipad.jpg").height, 600);
    EXPECT_EQ(datapack::defaultSize(Kind::Backdrop, "BgV1/bg1-4s.jpg").height, 533);
}

TEST(ArtTest, BackdropsOfEachTankAreDistinctScenes) {
    const char* tanks[] = {"BgV1/bg1.jpg", "BgV1/bg2.jpg",  "BgV1/bg3.jpg",
                           "BgV1/bg4.jpg", "BgV1/boss.jpg", "BgV1/vtbg0.jpg"};
    std::vector<Canvas> scenes;
    // All six are drawn at one fixed size instead of their default one, so the distance reflects
    // the scene and not a difference in proportions.
    for (const char* t : tanks)
        scenes.push_back(datapack::draw(datapack::describe(t, Kind::Backdrop, {800, 450}, 0, 0)));
    for (size_t i = 0; i < scenes.size(); ++i)
        for (size_t j = i + 1; j < scenes.size(); ++j)
            EXPECT_GT(distance(scenes[i], scenes[j]), 0.05) << tanks[i] << " and " << tanks[j];
}

// The props and effects the game loads by name (the pack's list) each have a picture of their own: none
// falls through to the plain mark that stands for a name the generator does not know.
TEST(ArtTest, EveryListedEffectHasAPictureOfItsOwn) {
    std::ifstream list(std::string(AQ_SOURCE_ROOT) + "/res/config/DataPackList.txt");
    ASSERT_TRUE(list.good());
    std::string line;
    int effects = 0;
    while (std::getline(list, line)) {
        std::istringstream words(line);
        // Declared inside the loop so that a blank or short line leaves them empty and cannot
        // inherit words from the line before.
        std::string keyword, name, size;
        words >> keyword >> name >> size;
        if (keyword != "image")
            continue;
        Kind kind = datapack::classify(name);
        datapack::PixelSize pixels = datapack::defaultSize(kind, name);
        int w = 0, h = 0;
        // A size such as "64x32" yields two numbers and replaces the default; a missing or partial
        // one yields fewer than two, and the default size stays.
        if (std::sscanf(size.c_str(), "%dx%d", &w, &h) == 2)
            pixels = {w, h};
        Drawing d = datapack::describe(name, kind, pixels, 0, 0);
        // An effect with a label is a picture of words, so its text already tells it apart and it
        // is left out of the count.
        if (kind != Kind::Effect || !d.label.empty())
            continue;
        ++effects;
        EXPECT_TRUE(datapack::effectHasOwnPicture(d)) << name << " is drawn as the plain mark";
    }
    // Without this floor, a change in the list's format that made every line be skipped would let
    // the test pass having checked nothing.
    EXPECT_GT(effects, 10) << "the list's effects were not read";
}

} // namespace
