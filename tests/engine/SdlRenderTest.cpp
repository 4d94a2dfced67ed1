// The SDL renderer drawing into a software surface: a sprite of a generated atlas, its hue-shifted and
// flipped copy, a turned copy, opacity, additive blending and colour layers, a fading hue sprite and a
// rotated frame, checked pixel by pixel.

#include "DataPackTestSupport.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/backend/sdl/SdlFontBackend.h"
#include "engine/backend/sdl/SoftwareCanvas.h"
#include "engine/platform/PngImage.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/SpriteWithHue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

using engine::Color4B;
using engine::Sprite;

namespace {

constexpr const char* kFrame = "BounsPet1EggShake-3.png";
// Row-vector matrix that turns (r, g, b) into (b, r, g).
constexpr std::array<float, 9> kRotate{0, 1, 0, 0, 0, 1, 1, 0, 0};

// A texel of the frame well inside one flat colour (its 5x5 neighbourhood equal and opaque), as an
// offset from the frame's centre in points (x right, y up), with its colour.
struct Probe {
    float dx = 0, dy = 0;
    Color4B color;
    bool found = false;
};

Color4B texel(const engine::Texture2D& t, int x, int y) {
    const uint8_t* p = &t.getPixels()[(size_t(y) * t.getPixelsWide() + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool same(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The flat, mostly opaque, non-white texel nearest the frame's centre (not on an axis through it, so that
// flips and turns move it), as an offset from the sprite's centre.
Probe findProbe(const engine::SpriteFrame& frame) {
    const engine::Texture2D& t = *frame.getTexture();
    engine::Rect r = frame.getRect();
    int x0 = int(r.origin.x), y0 = int(r.origin.y), w = int(r.size.width), h = int(r.size.height);
    Probe best;
    float bestDistance = 1e9f;
    for (int y = y0 + 2; y < y0 + h - 2; ++y)
        for (int x = x0 + 2; x < x0 + w - 2; ++x) {
            Color4B c = texel(t, x, y);
            if (c.a < 128 || (c.r > 240 && c.g > 240 && c.b > 240))
                continue;
            bool flat = true;
            for (int j = -2; j <= 2 && flat; ++j)
                for (int i = -2; i <= 2 && flat; ++i)
                    flat = same(texel(t, x + i, y + j), c);
            // From the sprite's centre: the trimmed picture stands off it by the frame's offset.
            float dx = x + 0.5f - (x0 + w / 2.0f) + frame.getOffset().x,
                  dy = (y0 + h / 2.0f) - (y + 0.5f) + frame.getOffset().y;
            if (flat && std::abs(dx) > 2 && std::abs(dy) > 2 && dx * dx + dy * dy < bestDistance) {
                bestDistance = dx * dx + dy * dy;
                best = {dx, dy, c, true};
            }
        }
    return best;
}

// `src` drawn with alpha `alpha` (0-1) over `dst`, normal or additive blending.
Color4B over(Color4B src, float alpha, Color4B dst) {
    auto mix = [&](uint8_t s, uint8_t d) { return uint8_t(std::lround(s * alpha + d * (1 - alpha))); };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), 255};
}
Color4B add(Color4B src, float alpha, Color4B dst) {
    auto sum = [&](uint8_t s, uint8_t d) { return uint8_t(std::min(255L, std::lround(s * alpha + d))); };
    return {sum(src.r, dst.r), sum(src.g, dst.g), sum(src.b, dst.b), 255};
}

void expectNear(Color4B got, Color4B want, const char* what, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// The colour as a row vector times m (m[i * 3 + j] is M[i][j]), rounded and clamped.
Color4B rowTimes(Color4B c, const std::array<float, 9>& m) {
    float in[3] = {float(c.r), float(c.g), float(c.b)};
    uint8_t out[3];
    for (int j = 0; j < 3; ++j)
        out[j] =
            uint8_t(std::clamp(std::lround(in[0] * m[j] + in[1] * m[3 + j] + in[2] * m[6 + j]), 0L, 255L));
    return {out[0], out[1], out[2], c.a};
}

class SdlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::resetDataPackState();
        engine::FileUtils& files = engine::FileUtils::instance();
        files.addSearchPath("res");
        engine::ValueMap config = files.getValueMapFromFile("config/GameConfig.plist");
        const engine::ValueVector& key = config["AtlasKey"].asVector();
        ASSERT_EQ(key.size(), 4u);
        for (int i = 0; i < 4; ++i)
            engine::SpriteFrameCache::instance().setTextureKeyPart(i, uint32_t(key[size_t(i)].asInt64()));
        // The frame's atlas is the generator's choice: load them all.
        for (int n = 1; n <= 15; ++n)
            ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithAtlas("Texture/images" +
                                                                                      std::to_string(n)));
        frame_ = engine::SpriteFrameCache::instance().getSpriteFrameByName(kFrame);
        ASSERT_NE(frame_, nullptr);
        probe_ = findProbe(*frame_);
        ASSERT_TRUE(probe_.found) << "no flat texel in " << kFrame;
    }
    void TearDown() override { testsupport::resetDataPackState(); }

    Sprite* addSprite(engine::Node* parent, float x, float y) {
        Sprite* s = Sprite::createWithSpriteFrameName(kFrame);
        s->setPosition(x, y);
        parent->addChild(s);
        return s;
    }

    engine::TestHarness harness_;
    engine::SpriteFrame* frame_ = nullptr;
    Probe probe_;
};

TEST_F(SdlRenderTest, SpritesLayersAndHueCopyLandOnTheExpectedPixels) {
    engine::Scene* scene = harness_.runEmptyScene();
    scene->addChild(engine::LayerColor::create({0, 0, 200, 255}));
    // Half-transparent red over the blue, in the top right corner.
    auto* veil = engine::LayerColor::create({255, 0, 0, 128}, 100, 50);
    veil->setPosition(700, 400);
    scene->addChild(veil);

    addSprite(scene, 100, 100);
    Sprite* hued = addSprite(scene, 300, 100);
    hued->setFlippedX(true);
    engine::ShaderState* shader = engine::ShaderState::create("hue");
    shader->setColorMatrix(kRotate);
    hued->setShaderState(shader);
    Sprite* turned = addSprite(scene, 500, 100);
    turned->setRotation(90);
    Sprite* faded = addSprite(scene, 100, 300);
    faded->setOpacity(128);
    Sprite* glowing = addSprite(scene, 300, 300);
    glowing->setBlendMode(engine::BlendMode::Additive);
    Sprite* big = addSprite(scene, 500, 300);
    big->setScale(2, 0.5f);
    Sprite* upsideDown = addSprite(scene, 100, 200);
    upsideDown->setRotation(180);
    Sprite* skewed = addSprite(scene, 300, 200);
    skewed->setRotationSkewX(30);

    engine::SoftwareCanvas canvas({800, 450});
    ASSERT_TRUE(canvas.isValid());
    canvas.drawFrame(scene);
    const Color4B c = probe_.color, blue{0, 0, 200, 255};
    const float dx = probe_.dx, dy = probe_.dy, a = c.a / 255.0f;

    expectNear(canvas.pixelAt(100 + dx, 100 + dy), over(c, a, blue), "plain sprite");
    // Flipped: the probe shows mirrored; the matrix sends (r, g, b) to (b, r, g).
    expectNear(canvas.pixelAt(300 - dx, 100 + dy), over({c.b, c.r, c.g, c.a}, a, blue),
               "hue-shifted flipped copy");
    // Turned 90 degrees clockwise: (dx, dy) goes to (dy, -dx).
    expectNear(canvas.pixelAt(500 + dy, 100 - dx), over(c, a, blue), "turned sprite");
    expectNear(canvas.pixelAt(100 + dx, 300 + dy), over(c, a * 128 / 255, blue), "half-opaque sprite");
    expectNear(canvas.pixelAt(300 + dx, 300 + dy), add(c, a, blue), "additive sprite");
    expectNear(canvas.pixelAt(500 + 2 * dx, 300 + dy / 2), over(c, a, blue), "sprite scaled 2 x 0.5");
    expectNear(canvas.pixelAt(100 - dx, 200 - dy), over(c, a, blue), "sprite turned half way");
    // Skewed by 30 degrees about x: node y runs along (sin 30, cos 30).
    float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
    expectNear(canvas.pixelAt(300 + dx + dy * s30, 200 + dy * c30), over(c, a, blue), "skewed sprite", 8);
    expectNear(canvas.pixelAt(750, 425), {128, 0, 100, 255}, "half-transparent layer over blue");
    expectNear(canvas.pixelAt(650, 25), {0, 0, 200, 255}, "background");
    // The frame's transparent corner shows the background through the sprite's quad.
    engine::Size size = frame_->getOriginalSize();
    expectNear(canvas.pixelAt(100 - size.width / 2 + 1, 100 + size.height / 2 - 1), {0, 0, 200, 255},
               "transparent corner");
    EXPECT_EQ(canvas.renderer().shadedCacheSize(), 1u);

    // A second frame reuses the shaded copy and the uploads.
    size_t uploads = canvas.renderer().uploadCount();
    canvas.drawFrame(scene);
    EXPECT_EQ(canvas.renderer().uploadCount(), uploads);
    EXPECT_EQ(canvas.renderer().shadedCacheSize(), 1u);

    testsupport::TempDir dir;
    std::string file = dir.path() + "/shot.png";
    ASSERT_TRUE(canvas.savePng(file));
    engine::PngImage png = engine::decodePng(engine::FileUtils::instance().getDataFromFile(file));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 800);
    EXPECT_EQ(png.height, 450);
    // Row 0 of the file is the top of the design area.
    const uint8_t* topRight = &png.pixels[(size_t(10) * 800 + 750) * 4];
    EXPECT_NEAR(topRight[0], 128, 3);
    EXPECT_NEAR(topRight[2], 100, 3);
}

// A TrueType label with an outline, a menu whose item shows its selected face under a finger, and a
// snapshot of the scene through the renderer's render targets.
TEST_F(SdlRenderTest, OutlinedLabelMenuAndSnapshotDrawThroughTheSdlBackEnds) {
    engine::SdlFontBackend fonts(1);
    engine::FontRenderer::setBackend(&fonts);
    engine::Scene* scene = harness_.runEmptyScene();
    scene->addChild(engine::LayerColor::create({0, 0, 200, 255}));
    engine::Label* label = engine::Label::createWithTTF("HIH", "Font/tf2build.ttf", 48);
    label->setTextColor({255, 255, 0, 255});
    label->enableOutline({255, 0, 0, 255}, 3);
    label->setPosition(400, 300);
    scene->addChild(label);

    Sprite* normal = Sprite::createWithSpriteFrameName(kFrame);
    Sprite* selected = Sprite::createWithSpriteFrameName(kFrame);
    engine::ShaderState* shader = engine::ShaderState::create("hue");
    shader->setColorMatrix(kRotate);
    selected->setShaderState(shader);
    auto* item = engine::MenuItemSprite::create(normal, selected);
    auto* menu = engine::Menu::create(item);
    menu->setPosition(0, 0);
    item->setPosition(600, 100);
    scene->addChild(menu);
    harness_.stepFrames(1);

    engine::SoftwareCanvas canvas({800, 450});
    canvas.drawFrame(scene);
    const Color4B blue{0, 0, 200, 255}, c = probe_.color;
    const float a = c.a / 255.0f;

    // The label's box holds text colour and outline colour; the row through its middle meets the
    // outline before the text.
    engine::Rect box = label->getBoundingBox();
    ASSERT_GT(box.size.width, 40);
    int yellow = 0, red = 0;
    for (float y = box.getMinY(); y < box.getMaxY(); ++y)
        for (float x = box.getMinX(); x < box.getMaxX(); ++x) {
            Color4B p = canvas.pixelAt(x, y);
            yellow += p.r > 230 && p.g > 230 && p.b < 30;
            red += p.r > 230 && p.g < 30 && p.b < 30;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(red, 100);
    Color4B first = blue;
    for (float x = box.getMinX(); x < box.getMaxX() && first.r < 150 && first.g < 150; ++x)
        first = canvas.pixelAt(x, 300);
    EXPECT_GT(first.r, 150);
    EXPECT_LT(first.g, 100) << "the outline comes first";
    expectNear(canvas.pixelAt(box.getMinX() - 5, 300), blue, "left of the label");

    expectNear(canvas.pixelAt(600 + probe_.dx, 100 + probe_.dy), over(c, a, blue), "menu item, normal face");
    harness_.touchDown(600, 100);
    canvas.drawFrame(scene);
    expectNear(canvas.pixelAt(600 + probe_.dx, 100 + probe_.dy), over({c.b, c.r, c.g, c.a}, a, blue),
               "menu item, selected face");
    harness_.touchUp(600, 100);

    engine::RenderTexture::setBackend(&canvas.renderer());
    engine::RenderTexture* snapshot = engine::RenderTexture::snapshotScene();
    engine::RenderTexture::setBackend(nullptr);
    ASSERT_NE(snapshot, nullptr);
    engine::Texture2D* shot = snapshot->getTexture();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->getPixelsWide(), 800);
    ASSERT_EQ(shot->getPixelsHigh(), 450);
    // Rows from the top: design point (x, y) is row 449 - y.
    int px = int(600 + probe_.dx), py = 449 - int(100 + probe_.dy);
    expectNear(texel(*shot, px, py), over(c, a, blue), "snapshot of the menu item");
    expectNear(texel(*shot, 10, 10), blue, "snapshot background");
    // The canvas still shows the last frame it drew (the finger down on the item).
    expectNear(canvas.pixelAt(600 + probe_.dx, 100 + probe_.dy), over({c.b, c.r, c.g, c.a}, a, blue),
               "canvas after the snapshot");
    engine::FontRenderer::setBackend(nullptr);
}

TEST_F(SdlRenderTest, ColourMatrixIsARowVectorProductClampedWithAlphaKept) {
    struct Case {
        std::array<float, 9> m;
        std::array<uint8_t, 4> in, out;
    };
    const Case cases[] = {
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {kRotate, {10, 20, 30, 255}, {30, 10, 20, 255}},
        {{2, 0, 0, 0, 2, 0, 0, 0, 2}, {200, 100, 0, 7}, {255, 200, 0, 7}},
        {{0, 0, 0, 0, 0, 0, -1, -1, -1}, {10, 10, 10, 9}, {0, 0, 0, 9}},
        // Row i holds what input channel i adds to each output: red feeds all three here.
        {{0.5f, 0.5f, 0.5f, 0, 0, 0, 0, 0, 0}, {100, 50, 50, 255}, {50, 50, 50, 255}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> px(c.in.begin(), c.in.end());
        engine::SdlRenderer::applyColorMatrix(px, c.m);
        EXPECT_EQ(px, std::vector<uint8_t>(c.out.begin(), c.out.end()));
    }
}

// A hue sprite uploads its matrix premultiplied by its opacity: over black it shows exactly in x M (the
// opacity counted once, the tint not at all), and a whole fade is drawn from one shaded copy. The
// quarter turn is not symmetric, so this also holds the renderer to the game's row-vector product.
TEST_F(SdlRenderTest, HueSpriteShowsItsPremultipliedMatrixAndFadesFromOneCopy) {
    engine::Scene* scene = harness_.runEmptyScene();
    // No channel of this colour leaves 0..255 under the quarter turn.
    const Color4B base{200, 80, 40, 255};
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 8 * 8; ++i)
        pixels.insert(pixels.end(), {base.r, base.g, base.b, base.a});
    SpriteWithHue* sprite =
        SpriteWithHue::createWithTexture(engine::Texture2D::createWithPixels(8, 8, pixels));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(32, 32);
    sprite->setScale(4);
    sprite->setColor({255, 0, 0});
    const float quarter = std::numbers::pi_v<float> / 2;
    sprite->setHue(quarter);
    sprite->setOpacity(128);
    scene->addChild(sprite);

    engine::SoftwareCanvas canvas({64, 64});
    ASSERT_TRUE(canvas.isValid());
    canvas.drawFrame(scene);
    SpriteWithHue::HueMatrix premultiplied = SpriteWithHue::hueMatrix(quarter);
    SpriteWithHue::premultiplyAlpha(premultiplied, 128.0f / 255);
    expectNear(canvas.pixelAt(32, 32), rowTimes(base, premultiplied), "hue sprite at opacity 128", 2);
    sprite->setOpacity(255);
    canvas.drawFrame(scene);
    expectNear(canvas.pixelAt(32, 32), rowTimes(base, SpriteWithHue::hueMatrix(quarter)), "opaque hue sprite",
               2);

    size_t uploads = canvas.renderer().uploadCount();
    for (int opacity = 255; opacity >= 0; --opacity) {
        sprite->setOpacity(uint8_t(opacity));
        canvas.drawFrame(scene);
    }
    EXPECT_EQ(canvas.renderer().shadedCacheSize(), 1u);
    EXPECT_EQ(canvas.renderer().uploadCount(), uploads);
    expectNear(canvas.pixelAt(32, 32), {0, 0, 0, 255}, "faded out");
}

// A frame stored turned a quarter clockwise shows upright at its unrotated size; a trimmed one sits at
// its offset and a flip mirrors the upright picture.
TEST_F(SdlRenderTest, RotatedFrameShowsUprightAtItsUnrotatedSize) {
    // The picture is 6 x 4 cells of 4 x 4 texels, each cell its own colour (x from the left, y from the
    // top). The texture holds it turned, 16 wide and 24 high, at (2, 1) in a grey texture. Cells, not
    // single texels: SDL's software triangles squeeze the texture by up to one texel.
    constexpr int kW = 6, kH = 4, kCell = 4, kTexW = 20, kTexH = 26;
    auto colourAt = [](int x, int y) {
        return Color4B{uint8_t(40 * x + 20), uint8_t(60 * y + 20), 200, 255};
    };
    std::vector<uint8_t> pixels(size_t(kTexW) * kTexH * 4, 90);
    for (int py = 0; py < kH * kCell; ++py)
        for (int px = 0; px < kW * kCell; ++px) {
            Color4B c = colourAt(px / kCell, py / kCell);
            size_t at = (size_t(1 + px) * kTexW + size_t(2 + kH * kCell - 1 - py)) * 4;
            pixels[at] = c.r, pixels[at + 1] = c.g, pixels[at + 2] = c.b, pixels[at + 3] = c.a;
        }
    engine::RefPtr<engine::Texture2D> texture(engine::Texture2D::createWithPixels(kTexW, kTexH, pixels));
    texture->setAntiAlias(false);
    const engine::Rect stored{2, 1, kH * kCell, kW * kCell};

    struct Case {
        engine::Vec2 offset;
        engine::Size original;
        bool flippedX;
    };
    const Case cases[] = {
        {{0, 0}, {}, false},
        {{4, -4}, {40, 32}, false},
        {{0, 0}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "offset " << c.offset.x << "," << c.offset.y << " flipped " << c.flippedX);
        engine::Scene* scene = harness_.runEmptyScene();
        Sprite* sprite = Sprite::createWithSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture.get(), stored, true, c.offset, c.original));
        sprite->setPosition(64, 48);
        sprite->setScale(2);
        sprite->setFlippedX(c.flippedX);
        scene->addChild(sprite);
        engine::Size size = sprite->getContentSize();
        EXPECT_EQ(size, c.original.isZero() ? engine::Size(kW * kCell, kH * kCell) : c.original);

        engine::SoftwareCanvas canvas({128, 96});
        ASSERT_TRUE(canvas.isValid());
        canvas.drawFrame(scene);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The cell's centre in node space, then on the canvas.
                float nx = (size.width - kW * kCell) / 2 + c.offset.x + (x + 0.5f) * kCell;
                float ny = (size.height - kH * kCell) / 2 + c.offset.y + (kH - 0.5f - y) * kCell;
                Color4B want = colourAt(c.flippedX ? kW - 1 - x : x, y);
                std::string what = "cell " + std::to_string(x) + "," + std::to_string(y);
                expectNear(canvas.pixelAt(64 + 2 * (nx - size.width / 2), 48 + 2 * (ny - size.height / 2)),
                           want, what.c_str(), 1);
            }
    }
}

TEST_F(SdlRenderTest, TextureSlotFollowsItsRendererAndOutlivesIt) {
    engine::Scene* scene = harness_.runEmptyScene();
    addSprite(scene, 100, 100);
    {
        engine::SoftwareCanvas first({200, 200});
        first.drawFrame(scene);
        EXPECT_GT(first.renderer().uploadCount(), 0u);
    }
    // The texture's slot points at a destroyed renderer: a new one uploads afresh and draws right.
    engine::SoftwareCanvas second({200, 200});
    second.drawFrame(scene);
    EXPECT_EQ(second.renderer().uploadCount(), 1u);
    expectNear(second.pixelAt(100 + probe_.dx, 100 + probe_.dy),
               over(probe_.color, probe_.color.a / 255.0f, {0, 0, 0, 255}), "after a renderer change");
}

TEST(SdlFontBackendTest, ADamagedFontFileIsSaidOnceAndTheStandInDrawsItAtEverySize) {
    const std::string empty, truncated(2000, '\0'), noise = "not a font at all, only text";
    for (const std::string* bytes : {&empty, &truncated, &noise}) {
        testsupport::TempDir dir;
        const std::string path = dir.write("Font/broken.ttf", *bytes);
        engine::SdlFontBackend fonts(1);
        testsupport::LogCapture log;
        for (float size : {12.0f, 19.0f, 26.0f, 40.0f}) {
            EXPECT_GT(fonts.measureLine(path, size, "Adventure"), 0) << size;
            engine::TextRaster raster;
            EXPECT_TRUE(
                fonts.rasterizeLine(path, size, "Adventure", {255, 255, 255, 255}, 1, {0, 0, 0, 255}, raster))
                << size;
        }
        ASSERT_EQ(log.lines.size(), 1u) << "one line for the file, not one per size";
        EXPECT_NE(log.lines[0].text.find("broken.ttf"), std::string::npos) << log.lines[0].text;
    }
}

} // namespace
