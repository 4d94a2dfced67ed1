// Every screen, and a sheet of mirrored, turned, scaled, tinted and faded sprites, drawn on the SDL back
// end twice: once with such sprites as the renderer's copies and once with every sprite as triangles.
// The two frames differ only along edges.

#include "engine/backend/sdl/SdlFontBackend.h"
#include "engine/backend/sdl/SoftwareCanvas.h"
#include "engine/director/Director.h"
#include "engine/scene/Font.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/ConfirmRestartGameDialogLayer.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/screens/HatchPetLayer.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/ScreensFixture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kTolerance = 4;
// SDL's software triangles resample an upright sprite (a texel column and row fewer, stretched over
// it, text blurred) where the copy shows every texel once, so the two differ along edges: within
// kReach pixels of a place where some colour channel changes by more than kEdge. The target's alpha
// is not compared: the screen does not show it.
constexpr int kReach = 2;
constexpr int kEdge = 4;

struct Comparison {
    size_t differing = 0;     // pixels that differ
    size_t unexplained = 0;   // of those, pixels away from every edge of both frames
    size_t nearEdges = 0;     // pixels of the first frame within kReach of an edge
    std::vector<uint8_t> map; // differing pixels pink, unexplained ones red
};

Comparison compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int h) {
    Comparison c;
    c.map.assign(size_t(w) * h * 4, 0);
    auto at = [w](const std::vector<uint8_t>& img, int x, int y) { return &img[(size_t(y) * w + x) * 4]; };
    auto nearEdge = [&](const std::vector<uint8_t>& img, int x, int y) {
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (int ny = std::max(0, y - kReach); ny <= std::min(h - 1, y + kReach); ++ny)
                for (int nx = std::max(0, x - kReach); nx <= std::min(w - 1, x + kReach); ++nx)
                    lo = std::min(lo, int(at(img, nx, ny)[k])), hi = std::max(hi, int(at(img, nx, ny)[k]));
            if (hi - lo > kEdge)
                return true;
        }
        return false;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool edgeOfA = nearEdge(a, x, y);
            c.nearEdges += edgeOfA ? 1 : 0;
            const uint8_t *pa = at(a, x, y), *pb = at(b, x, y);
            bool same = true;
            for (int k = 0; k < 3; ++k)
                same = same && std::abs(int(pa[k]) - int(pb[k])) <= kTolerance;
            if (same)
                continue;
            ++c.differing;
            bool edge = edgeOfA || nearEdge(b, x, y);
            c.unexplained += edge ? 0 : 1;
            uint8_t* m = &c.map[(size_t(y) * w + x) * 4];
            m[0] = 255, m[1] = m[2] = edge ? 160 : 0, m[3] = 255;
        }
    return c;
}

class DrawPathsTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        engine::FontRenderer::setBackend(&fonts);
    }
    void TearDown() override {
        engine::FontRenderer::setBackend(nullptr);
        ScreensTest::TearDown();
    }

    // The running scene drawn both ways; the copies must have drawn something and the reference none.
    void expectSameBothWays(const char* screen) {
        engine::SdlRenderer& renderer = canvas.renderer();
        renderer.setCopyPathEnabled(true);
        canvas.drawFrame(harness.scene());
        std::vector<uint8_t> copies = canvas.pixels();
        size_t copied = renderer.frameCounts().copies;
        renderer.setCopyPathEnabled(false);
        canvas.drawFrame(harness.scene());
        std::vector<uint8_t> triangles = canvas.pixels();
        EXPECT_EQ(renderer.frameCounts().copies, 0u) << screen;
        EXPECT_GT(copied, 0u) << screen;
        EXPECT_GE(renderer.frameCounts().triangles, copied) << screen;

        Comparison c = compare(copies, triangles, canvas.width(), canvas.height());
        EXPECT_EQ(c.unexplained, 0u) << screen << ": " << c.differing << " pixels differ";
        // Resampling moves edges by a pixel at most: only a part of the pixels beside edges may change (a
        // share of the edges rather than of the screen, so that detailed art is held to the same rule).
        EXPECT_LT(c.differing, c.nearEdges / 3) << screen;
        if (HasFailure()) {
            engine::writePngFile(::testing::TempDir() + "drawpaths-" + screen + "-copies.png", canvas.width(),
                                 canvas.height(), copies);
            engine::writePngFile(::testing::TempDir() + "drawpaths-" + screen + "-triangles.png",
                                 canvas.width(), canvas.height(), triangles);
            engine::writePngFile(::testing::TempDir() + "drawpaths-" + screen + "-differences.png",
                                 canvas.width(), canvas.height(), c.map);
        }
    }

    engine::SdlFontBackend fonts{1};
    engine::SoftwareCanvas canvas{{800, 450}};
};

// A picture of four flat quarters, each its own colour, with a transparent corner, so that any wrong
// turn, mirror, tint or fade changes flat areas.
engine::Texture2D* quarteredTexture() {
    constexpr int kW = 40, kH = 28;
    const uint8_t colours[4][3] = {{230, 40, 40}, {40, 200, 60}, {240, 220, 40}, {160, 60, 220}};
    std::vector<uint8_t> rgba(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = &rgba[size_t(y * kW + x) * 4];
            const uint8_t* c = colours[(y < kH / 2 ? 0 : 2) + (x < kW / 2 ? 0 : 1)];
            p[0] = c[0], p[1] = c[1], p[2] = c[2];
            p[3] = x < 8 && y < 8 ? 0 : 255;
        }
    return engine::Texture2D::createWithPixels(kW, kH, std::move(rgba));
}

// The sprite transforms the copy draws: mirrored, turned, scaled, tinted and faded, from a plain and a
// rotated frame.
void addTransformSheet(engine::Scene* scene) {
    engine::Texture2D* texture = quarteredTexture();
    engine::SpriteFrame* plain = engine::SpriteFrame::createWithTexture(texture, {0, 0, 40, 28});
    engine::SpriteFrame* turned = engine::SpriteFrame::createWithTexture(texture, {4, 0, 24, 28}, true);
    struct Look {
        bool flipX, flipY;
        float rotation, scaleX, scaleY;
        engine::Color3B tint;
        uint8_t opacity;
    };
    const engine::Color3B white{255, 255, 255};
    const Look looks[] = {
        {false, false, 0, 1, 1, white, 255},          {true, false, 0, 1, 1, white, 255},
        {false, true, 0, 1, 1, white, 255},           {true, true, 0, 1, 1, white, 255},
        {false, false, 90, 1, 1, white, 255},         {false, false, 180, 1, 1, white, 255},
        {true, false, 270, 1, 1, white, 255},         {false, false, 0, 2, 1.5f, white, 255},
        {false, false, 0, -1, 1, white, 255},         {false, false, 0, 0.5f, 0.5f, white, 255},
        {false, false, 0, 1, 1, {255, 120, 40}, 255}, {false, false, 0, 1, 1, white, 110},
    };
    int i = 0;
    for (engine::SpriteFrame* frame : {plain, turned})
        for (const Look& look : looks) {
            engine::Sprite* s = engine::Sprite::createWithSpriteFrame(frame);
            s->setPosition(50.0f + float(i % 8) * 95, 60.0f + float(i / 8) * 110);
            s->setFlippedX(look.flipX);
            s->setFlippedY(look.flipY);
            s->setRotation(look.rotation);
            s->setScaleX(look.scaleX);
            s->setScaleY(look.scaleY);
            s->setColor(look.tint);
            s->setOpacity(look.opacity);
            scene->addChild(s);
            ++i;
        }
}

TEST_F(DrawPathsTest, EveryScreenLooksTheSameDrawnByCopiesOrByTriangles) {
    ASSERT_TRUE(canvas.isValid());
    auto overMenu = [this](const std::function<engine::Node*()>& make) {
        harness.runScene(MainMenuLayer::createScene());
        harness.stepFrames(1);
        harness.scene()->addChild(make(), 100);
    };
    auto overSnapshot = [this](const std::function<engine::Scene*(engine::RenderTexture*)>& make) {
        harness.runScene(MainMenuLayer::createScene());
        harness.stepFrames(1);
        engine::Director::getInstance()->pushScene(make(engine::RenderTexture::snapshotScene()));
    };
    struct Screen {
        const char* name;
        std::function<void()> open;
        float seconds;
    };
    const Screen screens[] = {
        {"transforms",
         [&] {
             harness.runScene(engine::Scene::create());
             harness.scene()->addChild(engine::LayerColor::create({20, 60, 120, 255}));
             addTransformSheet(harness.scene());
         },
         0},
        {"main-menu", [&] { harness.runScene(MainMenuLayer::createScene()); }, 2},
        {"tank-in-play",
         [&] {
             engine::Scene* tank = scenes::createScene("Tank11GameLayer", {});
             ASSERT_NE(tank, nullptr);
             harness.runScene(tank);
         },
         6},
        {"hatch", [&] { harness.runScene(HatchPetLayer::createScene("")); }, 2},
        {"continue", [&] { overMenu([] { return ContinueGameOrNotDialogLayer::create(); }); }, 1},
        {"restart", [&] { overMenu([] { return ConfirmRestartGameDialogLayer::create(); }); }, 1},
        {"options", [&] { overMenu([] { return OptionsPopupDialogLayer::create(); }); }, 1},
        {"confirm",
         [&] {
             overMenu(
                 [] { return ConfirmDialogWithYesNoBtnLayer::create("Restart?", "Fish will be lost."); });
         },
         1},
        {"info",
         [&] { overMenu([] { return InfoDialogWithOneBtnLayer::create("Done", "All tanks cleared."); }); },
         1},
        {"small",
         [&] {
             overMenu(
                 [] { return SmallInfoDialogLayer::create("Buy?", "A pet for 3 shells.", "Yes", "No"); });
         },
         1},
        {"warning",
         [&] {
             overSnapshot([](engine::RenderTexture* shot) {
                 return WarningInfoDialogLayer::createScene(shot, "Gus", "Feed him.");
             });
         },
         1},
    };
    for (const Screen& s : screens) {
        s.open();
        harness.stepSeconds(s.seconds);
        ASSERT_NE(harness.scene(), nullptr) << s.name;
        expectSameBothWays(s.name);
    }
}

} // namespace
