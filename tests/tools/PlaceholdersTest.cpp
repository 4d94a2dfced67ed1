// The data pack generator's placeholders: each kind of thing has its own colour and outline, frame numbers
// and button captions show in the pixels, and names sort into the kind they stand for.

#include "Placeholders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

using datapack::Canvas;
using datapack::Drawing;
using datapack::Kind;

namespace {

// The colour test walks this list, so a Kind left out of it goes unchecked there.
constexpr Kind kKinds[] = {Kind::Fish, Kind::Coin,   Kind::Shell, Kind::Pet,      Kind::Monster,
                           Kind::Food, Kind::Button, Kind::Panel, Kind::Backdrop, Kind::Effect};

// Sets only the fields the tests vary; the rest of the Drawing keeps its defaults.
Canvas draw(Kind kind, int frameNumber = 0, const std::string& label = "", int w = 96, int h = 96) {
    Drawing d;
    d.kind = kind;
    d.size = {w, h};
    d.frameNumber = frameNumber;
    d.label = label;
    return datapack::drawPlaceholder(d);
}

// The most frequent opaque colour: the body of the drawing.
std::tuple<int, int, int> bodyColour(const Canvas& c) {
    std::map<std::tuple<int, int, int>, int> counts;
    const std::vector<uint8_t>& p = c.pixels();
    // Four bytes a pixel, alpha last. Pixels below alpha 200 are skipped, so soft edges and faint
    // shading cannot win the count.
    for (size_t i = 0; i + 3 < p.size(); i += 4)
        if (p[i + 3] >= 200)
            ++counts[{p[i], p[i + 1], p[i + 2]}];
    // No byte can be -1, so this value marks a canvas without a single counted pixel; the colour
    // test checks for it.
    std::tuple<int, int, int> best{-1, -1, -1};
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most)
            most = n, best = colour;
    return best;
}

// Reduces a drawing to its outline: one flag per pixel, set from alpha 128 up. Starting at byte 3
// reads alpha alone, so two shapes that differ just in colour compare equal.
std::vector<bool> opaqueMask(const Canvas& c) {
    std::vector<bool> mask;
    for (size_t i = 3; i < c.pixels().size(); i += 4)
        mask.push_back(c.pixels()[i] >= 128);
    return mask;
}

TEST(PlaceholdersTest, EveryKindHasItsOwnBodyColourAndTheCreaturesTheirOwnOutline) {
    std::set<std::tuple<int, int, int>> colours;
    for (Kind kind : kKinds) {
        Canvas c = draw(kind);
        ASSERT_EQ(c.width(), 96);
        ASSERT_EQ(c.height(), 96);
        auto colour = bodyColour(c);
        EXPECT_NE(std::get<0>(colour), -1) << datapack::kindName(kind) << " draws nothing opaque";
        EXPECT_TRUE(colours.insert(colour).second) << datapack::kindName(kind) << " shares its colour";
    }
    const Kind creatures[] = {Kind::Fish, Kind::Coin, Kind::Shell, Kind::Pet, Kind::Monster};
    // Comparing the enum values keeps one order of each pair, so five creatures give ten
    // comparisons and none is held against itself.
    for (Kind a : creatures)
        for (Kind b : creatures)
            if (a < b) {
                EXPECT_NE(opaqueMask(draw(a)), opaqueMask(draw(b)))
                    << datapack::kindName(a) << " and " << datapack::kindName(b) << " have the same outline";
            }
}

TEST(PlaceholdersTest, FrameNumbersAndCaptionsChangeThePixels) {
    for (Kind kind : {Kind::Fish, Kind::Coin, Kind::Monster}) {
        SCOPED_TRACE(datapack::kindName(kind));
        EXPECT_NE(draw(kind, 0).pixels(), draw(kind, 1).pixels());
        EXPECT_NE(draw(kind, 1).pixels(), draw(kind, 2).pixels());
        EXPECT_NE(draw(kind, 3).pixels(), draw(kind, 8).pixels());
    }
    // Kind, frame and size match within each pair, so only the caption can make the pixels differ.
    EXPECT_NE(draw(Kind::Button, 0, "YES", 120, 42).pixels(), draw(Kind::Button, 0, "NO", 120, 42).pixels());
    EXPECT_NE(draw(Kind::Button, 0, "YES", 120, 42).pixels(), draw(Kind::Button, 0, "", 120, 42).pixels());

    Drawing normal = datapack::describe("btn-yes-en-normal.png", Kind::Button, {120, 42}, 0);
    Drawing pressed = datapack::describe("btn-yes-en-press.png", Kind::Button, {120, 42}, 0);
    EXPECT_EQ(normal.label, "YES");
    EXPECT_EQ(pressed.label, "YES");
    // Kind, size, frame and caption are the same for both buttons, so the key and the pixels have
    // to reflect the normal or press state from the name.
    EXPECT_NE(normal.key(), pressed.key());
    EXPECT_NE(datapack::drawPlaceholder(normal).pixels(), datapack::drawPlaceholder(pressed).pixels());
}

TEST(PlaceholdersTest, NamesSortIntoTheKindTheyStandFor) {
    struct Case {
        const char* name;
        Kind kind;
    };
    // Some words occur under more than one kind: "swimming" in fish and monster names, "Bg" in a
    // panel and a backdrop. Neither can decide the kind by itself.
    for (Case c :
         {Case{"small-gubiFish-normal-swimming-3.png", Kind::Fish},
          Case{"carnivoreFish-normal-swimming-1.png", Kind::Fish}, Case{"silverCoin-4.png", Kind::Coin},
          Case{"pearl-1.png", Kind::Shell}, Case{"pet-snail-moving-2.png", Kind::Pet},
          Case{"monster-sylv-swimming-1.png", Kind::Monster}, Case{"largest-food-1.png", Kind::Food},
          Case{"btn-yes-en-normal.png", Kind::Button}, Case{"pauseDialogBg.png", Kind::Panel},
          Case{"BgV1/bg1-ipad.jpg", Kind::Backdrop}, Case{"bubble-burst-2.png", Kind::Effect}}) {
        EXPECT_EQ(datapack::classify(c.name), c.kind) << c.name;
    }
    // The caption loses the btn prefix, the language and the state; the hyphen left inside becomes
    // a space.
    EXPECT_EQ(datapack::buttonCaption("btn-start-game-en-normal.png"), "START GAME");
    EXPECT_EQ(datapack::defaultSize(Kind::Backdrop, "BgV1/bg1-ipad.jpg").height, 600);
    EXPECT_EQ(datapack::defaultSize(Kind::Backdrop, "BgV1/bg1-4s.jpg").height, 533);
}

} // namespace
