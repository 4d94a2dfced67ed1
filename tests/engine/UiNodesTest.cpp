// Menus and their items, progress bars, snapshots, particle systems and the scene dump.

#include "engine/actions/ActionInterval.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// Drives menus, bars, snapshots and particles through a headless harness: touches go in at screen
// points, frames are stepped by hand, and results are read from the nodes or from what a renderer
// was asked to draw. Fixture members initialise in declaration order, so the harness comes first,
// then its running scene, then the nodes under test. Faces are plain nodes with a size and no
// image, which lets the expected areas be worked out from simple numbers.
Node* face(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

Texture2D* blankTexture(int w, int h) {
    // Four bytes per pixel, all 255, so opaque white. The cast to size_t comes first so that the
    // whole product is computed in that type and not in int.
    return Texture2D::createWithPixels(w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255), "blank");
}

// Keeps every sprite draw of one visit.
struct RecordingRenderer : Renderer {
    std::vector<SpriteDraw> sprites;
    size_t rects = 0;
    void drawSprite(const SpriteDraw& s) override { sprites.push_back(s); }
    // Rectangles are just counted; their size and colour are dropped.
    void drawSolidRect(const Size&, const AffineTransform&, Color3B, uint8_t) override { ++rects; }
};

// ---- Menus.

struct MenuTest : ::testing::Test {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    std::vector<Ref*> pressed;
    // The three faces have to be declared before the item, whose initialiser takes them, and the
    // item before the menu that holds it.
    Node *normal = face(40, 20), *selected = face(40, 20), *disabled = face(40, 20);
    // 40 x 20 at (100, 100): covers (80, 90)-(120, 110).
    MenuItemSprite* item =
        MenuItemSprite::create(normal, selected, disabled, [this](Ref* s) { pressed.push_back(s); });
    Menu* menu = Menu::create(item, nullptr);
    MenuTest() {
        // The item stays at (0, 0) inside the menu, so moving the menu puts the item's centre at
        // (100, 100). The z of 1 leaves room for a test to put a listener behind it at z 0.
        menu->setPosition(100, 100);
        scene->addChild(menu, 1);
    }
    // One letter for each visible face, so a result such as "NS" would show that two faces are on
    // at once.
    std::string faces() const {
        return std::string(normal->isVisible() ? "N" : "") + (selected->isVisible() ? "S" : "") +
               (disabled->isVisible() ? "D" : "");
    }
};

TEST_F(MenuTest, PressShowsSelectedFaceAndReleaseOnTheItemFires) {
    EXPECT_EQ(faces(), "N");
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    h.touchDown(100, 100);
    EXPECT_EQ(faces(), "S");
    EXPECT_TRUE(pressed.empty());
    // Still inside by one unit each way, as the item ends at (120, 110). The finger may wander
    // within the item without losing the press.
    h.touchMove(119, 109);
    h.touchUp(119, 109);
    EXPECT_EQ(faces(), "N");
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], item);
}

TEST_F(MenuTest, LeavingTheItemCancelsAndComingBackRestores) {
    h.touchDown(100, 100);
    h.touchMove(200, 200);
    EXPECT_EQ(faces(), "N");
    h.touchUp(200, 200);
    EXPECT_TRUE(pressed.empty());

    h.touchDown(100, 100);
    h.touchMove(200, 200);
    // The same touch returns to the item before lifting, which selects it again, so this release
    // counts where the one at (200, 200) did not.
    h.touchMove(101, 101);
    EXPECT_EQ(faces(), "S");
    h.touchUp(101, 101);
    EXPECT_EQ(pressed.size(), 1u);

    h.touchDown(100, 100);
    // A cancelled touch puts the normal face back but does not fire, even though the finger was
    // over the item; the count stays at 1.
    h.touchCancel(100, 100);
    EXPECT_EQ(faces(), "N");
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(MenuTest, ReleaseOnAnotherItemFiresNeither) {
    std::vector<Ref*> other;
    auto* second = MenuItemSprite::create(face(40, 20), face(40, 20), [&](Ref* s) { other.push_back(s); });
    second->setPosition(100, 0); // (180, 90)-(220, 110) on screen
    menu->addChild(second);
    h.touchDown(100, 100);
    // The finger slides from the first item onto the second. The press belongs to the item it
    // began on, so the second is not even selected, and the release fires nothing.
    h.touchMove(200, 100);
    EXPECT_FALSE(second->isSelected());
    h.touchUp(200, 100);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(other.empty());
    // A fresh tap at the same point shows that the second item does work when the press begins on
    // it.
    h.tap(200, 100);
    EXPECT_EQ(other.size(), 1u);
}

TEST_F(MenuTest, DisabledItemOrMenuLetsTheTouchThrough) {
    // A listener behind the menu that claims everything it sees.
    int behind = 0;
    Node* back = Node::create();
    scene->addChild(back, 0);
    auto* l = EventListenerTouchOneByOne::create();
    // It claims what reaches it, so the counter rises by one for each tap the menu lets through
    // and stands still for a tap the menu takes.
    l->onTouchBegan = [&](Touch*, Event*) {
        ++behind;
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, back);

    h.tap(100, 100); // swallowed by the menu
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(pressed.size(), 1u);
    h.tap(300, 300); // off every item: not claimed
    EXPECT_EQ(behind, 1);

    // From here on each tap meets one obstacle: a disabled item, then a disabled menu, then an
    // invisible item. The earlier obstacle is lifted each time, so every rise of the counter has a
    // single cause. The press count stays at 1 throughout.
    item->setEnabled(false);
    EXPECT_EQ(faces(), "D");
    h.tap(100, 100);
    EXPECT_EQ(behind, 2);
    item->setEnabled(true);
    menu->setEnabled(false);
    h.tap(100, 100);
    EXPECT_EQ(behind, 3);
    menu->setEnabled(true);
    item->setVisible(false);
    h.tap(100, 100);
    EXPECT_EQ(behind, 4);
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // The menu is taken out of the scene from inside its own item's callback, while the touch is
    // still being handled. The frames stepped afterwards and the second tap would show any use of
    // the removed menu.
    item->setCallback([this](Ref*) { menu->removeFromParent(); });
    h.tap(100, 100);
    h.stepFrames(2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    h.tap(100, 100); // nothing left to answer
}

// A finger held on an item while the menu is paused or hidden lifts unheard: the menu neither fires
// for it nor stays stuck on it, and answers the next tap once it is back.
TEST_F(MenuTest, ATouchThatEndsUnheardLeavesTheMenuAnsweringTheNextOne) {
    struct Case {
        const char* name;
        std::function<void(bool)> away; // true: take the menu away, false: bring it back
    };
    // Three ways to make the menu deaf: pausing it, hiding it, or hiding the scene above it. Each
    // entry undoes itself when called with false, so the cases can share one fixture.
    const Case cases[] = {
        {"paused", [this](bool on) { on ? menu->pause() : menu->resume(); }},
        {"hidden", [this](bool on) { menu->setVisible(!on); }},
        {"parent hidden", [this](bool on) { scene->setVisible(!on); }},
    };
    for (const Case& c : cases) {
        pressed.clear();
        h.touchDown(100, 100);
        EXPECT_EQ(faces(), "S") << c.name;
        c.away(true);
        // Lifted while the menu is away, so it gets no ended event for the touch it had claimed.
        h.touchUp(100, 100);
        c.away(false);
        EXPECT_TRUE(pressed.empty()) << c.name;
        // A menu still holding on to the lost touch would not show the selected face here.
        h.touchDown(100, 100);
        EXPECT_EQ(faces(), "S") << c.name;
        h.touchUp(100, 100);
        EXPECT_EQ(pressed.size(), 1u) << c.name;
        EXPECT_EQ(faces(), "N") << c.name;
    }
}

TEST_F(MenuTest, OneNodeMayBeSeveralFaces) {
    Node* box = face(30, 30);
    // The same node serves as normal and selected face. It is added as a child once, and must stay
    // visible during a press: hiding the normal face after showing the selected one would hide
    // both.
    auto* check = MenuItemSprite::create(box, box, [this](Ref* s) { pressed.push_back(s); });
    check->setPosition(0, -60); // (85, 25)-(115, 55)
    menu->addChild(check);
    EXPECT_EQ(check->getChildrenCount(), 1u);
    h.touchDown(100, 40);
    EXPECT_TRUE(box->isVisible());
    h.touchUp(100, 40);
    EXPECT_EQ(pressed.size(), 1u);
    // Replacing the selected face must not detach the old node, which is still in use as the
    // normal one. The new face joins it, hence two children.
    check->setSelectedImage(face(30, 30)); // the shared node stays as the normal face
    EXPECT_EQ(box->getParent(), check);
    EXPECT_EQ(check->getChildrenCount(), 2u);
}

TEST_F(MenuTest, ScaledItemAnswersOverItsScaledArea) {
    item->setScale(2); // (60, 80)-(140, 120)
    // This point lies outside the unscaled area, which starts at (80, 90), so the tap counts only
    // if the scale is applied.
    h.tap(65, 85);
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(MenuTest, AlignsItemsInARowOrColumnWithPadding) {
    // An item may be made without a selected face.
    auto* wide = MenuItemSprite::create(face(120, 40), nullptr);
    wide->setScale(0.5f); // 60 x 20 on screen
    auto* small = MenuItemSprite::create(face(20, 10), nullptr);
    menu->addChild(wide);
    menu->addChild(small);
    // The row is centred on the menu and starts at -70. The item takes -70 to -30, the wide one
    // -20 to 40 and the small one 50 to 70, so the centres are -50, 10 and 60. The scaled width is
    // what counts.
    menu->alignItemsHorizontallyWithPadding(10); // 40 + 60 + 20 + 2 x 10 = 140 wide
    EXPECT_EQ(item->getPosition(), Vec2(-50, 0));
    EXPECT_EQ(wide->getPosition(), Vec2(10, 0));
    EXPECT_EQ(small->getPosition(), Vec2(60, 0));
    // The column runs downwards from 30: 30 to 10, then 5 to -15, then -20 to -30, which gives the
    // centres 20, -5 and -25. The x of each item returns to 0.
    menu->alignItemsVerticallyWithPadding(5); // 20 + 20 + 10 + 2 x 5 = 60 high
    EXPECT_EQ(item->getPosition(), Vec2(0, 20));
    EXPECT_EQ(wide->getPosition(), Vec2(0, -5));
    EXPECT_EQ(small->getPosition(), Vec2(0, -25));
}

TEST_F(MenuTest, LabelItemsAndTogglesReportTheirText) {
    auto* labelItem = MenuItemLabel::create(Label::createWithTTF("Play", "Font/tf2build.ttf", 20));
    std::string text;
    ASSERT_TRUE(labelItem->displayText(text));
    EXPECT_EQ(text, "Play");
    labelItem->setString("Stop");
    labelItem->displayText(text);
    EXPECT_EQ(text, "Stop");
    // Four characters at size 20 measure 44, or 11 each. The item's size has to follow its label,
    // as touches are tested against it.
    EXPECT_FLOAT_EQ(labelItem->getContentSize().width, 44);

    int fired = 0;
    auto* on = MenuItemLabel::create(Label::createWithTTF("on", "f.ttf", 10));
    auto* off = MenuItemLabel::create(Label::createWithTTF("off", "f.ttf", 10));
    // The toggle starts on its first item, so one tap moves it to index 1 and fires its own
    // callback once.
    auto* toggle = MenuItemToggle::create({on, off}, [&](Ref*) { ++fired; });
    toggle->setPosition(0, -100); // centre (100, 0)
    menu->addChild(toggle);
    h.tap(100, 0);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(toggle->getSelectedItem(), off);
    EXPECT_EQ(fired, 1);
}

// ---- Progress bars.

struct ProgressTest : ::testing::Test {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    // The texture is 100 wide, so for a horizontal bar the percentage equals the shown width in
    // texture pixels.
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(blankTexture(100, 10)));
};

TEST_F(ProgressTest, ShownPartFollowsMidpointRateAndPercentage) {
    struct Case {
        // The midpoint is the end the bar grows from and the rate says along which axis it grows;
        // an axis with rate 0 is shown in full. The shown rectangle is in fractions of the
        // texture, not pixels.
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;
    };
    // Take the second case: a midpoint of 1 and 25 percent leave the right quarter, starting at
    // 0.75 and 0.25 wide. Values of 150 and -5 are held to 100 and 0.
    const Case cases[] = {
        {{0, 0}, {1, 0}, 40, {0, 0, 0.4f, 1}},      // fills from the left
        {{1, 0}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}}, // from the right
        {{0, 0}, {0, 1}, 50, {0, 0, 1, 0.5f}},      // upwards
        {{0, 0}, {1, 0}, 150, {0, 0, 1, 1}},        // clamped
        {{0, 0}, {1, 0}, -5, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        Rect f = bar->getShownFraction();
        EXPECT_NEAR(f.getMinX(), c.shown.getMinX(), 1e-5) << c.percentage;
        EXPECT_NEAR(f.size.width, c.shown.size.width, 1e-5) << c.percentage;
        EXPECT_NEAR(f.getMinY(), c.shown.getMinY(), 1e-5) << c.percentage;
        EXPECT_NEAR(f.size.height, c.shown.size.height, 1e-5) << c.percentage;
    }
    // The last case asked for -5, so the stored percentage is clamped too, not just the part
    // shown.
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
}

TEST_F(ProgressTest, DrawsTheShownPartOfTheTexture) {
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(40);
    RecordingRenderer r;
    // Visited directly with a recording renderer, so the bar need not be in the scene. At 40
    // percent both the texture rectangle and the quad are 40 wide, which means the image is cut
    // and not squeezed.
    bar->visit(r, {});
    ASSERT_EQ(r.sprites.size(), 1u);
    EXPECT_EQ(r.sprites[0].rect, Rect(0, 0, 40, 10));
    EXPECT_EQ(r.sprites[0].quadOffset, Vec2(0, 0));
    EXPECT_EQ(r.sprites[0].quadSize, Size(40, 10));
    // An empty bar sends no draw at all, not a quad of zero width.
    bar->setPercentage(0);
    r.sprites.clear();
    bar->visit(r, {});
    EXPECT_TRUE(r.sprites.empty());
}

TEST_F(ProgressTest, ProgressToDrivesThePercentage) {
    // The action advances as the harness steps frames, so the bar has to be in the running scene.
    scene->addChild(bar);
    bar->setPercentage(20);
    bar->runAction(ProgressTo::create(1.0f, 80));
    // From 20 to 80 in 60 frames is one point per frame, so halfway it stands at 50; the tolerance
    // is half a frame's progress. The end value has to be met exactly.
    h.stepFrames(30);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.5);
    h.stepFrames(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
}

// ---- Snapshots.

struct FillBackend : RenderTargetBackend {
    // Remembers which nodes a snapshot asked for, so a test can tell that the running scene was
    // the one passed in.
    std::vector<Node*> seen;
    bool renderNodes(const std::vector<std::pair<Node*, AffineTransform>>& nodes, int w, int h, Color4B,
                     std::vector<uint8_t>& rgba) override {
        for (auto& n : nodes)
            seen.push_back(n.first);
        // Fills the buffer with one value, so that finding a 7 in the texture proves the pixels
        // came through this backend.
        rgba.assign(size_t(w) * h * 4, 7);
        return true;
    }
};

TEST(RenderTextureTest, SnapshotOfTheRunningSceneIsASpriteOfTheVisibleSize) {
    TestHarness h;
    EXPECT_EQ(RenderTexture::snapshotScene(), nullptr); // nothing runs
    Scene* scene = h.runEmptyScene();
    RenderTexture* blank = RenderTexture::snapshotScene();
    ASSERT_NE(blank, nullptr);
    Sprite* sprite = blank->getSprite();
    EXPECT_EQ(sprite->getContentSize(), Director::getInstance()->getVisibleSize());
    // Pixels are four bytes each with alpha last, so index 3 is the alpha of the first pixel.
    EXPECT_EQ(blank->getTexture()->getPixels()[3], 255); // opaque black headless

    FillBackend backend;
    RenderTexture::setBackend(&backend);
    RenderTexture* shot = RenderTexture::snapshotScene();
    // The backend is a local object registered by pointer in static state, so it is withdrawn
    // before it goes out of scope.
    RenderTexture::setBackend(nullptr);
    ASSERT_EQ(backend.seen.size(), 1u);
    EXPECT_EQ(backend.seen[0], scene);
    EXPECT_EQ(shot->getTexture()->getPixels()[0], 7);

    // The game greys the sprite behind a dialog in a new scene.
    Scene* dialog = Scene::create();
    shot->getSprite()->setColor({166, 166, 166});
    dialog->addChild(shot->getSprite());
    Director::getInstance()->pushScene(dialog);
    h.stepFrames(1);
    EXPECT_EQ(h.scene(), dialog);
    EXPECT_EQ(h.renderer().spriteCount(), 1u);
}

// ---- Particles.

ValueMap emitter(int maxParticles, float rate, float life, float duration = -1) {
    // The default duration of -1 sets no end to the emission. The speed and angle variances make
    // particles differ from one another, which the seeding test relies on.
    ValueMap d;
    d["maxParticles"] = maxParticles;
    d["emissionRate"] = rate;
    d["particleLifespan"] = life;
    d["duration"] = duration;
    d["speed"] = 50.0f;
    d["speedVariance"] = 20.0f;
    d["angle"] = 90.0f;
    d["angleVariance"] = 30.0f;
    d["startParticleSize"] = 8.0f;
    d["finishParticleSize"] = 2.0f;
    return d;
}

struct ParticleTest : ::testing::Test {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    ParticleSystem* add(const ValueMap& d) {
        ParticleSystem* ps = ParticleSystem::createWithDictionary(d);
        scene->addChild(ps);
        return ps;
    }
};

TEST_F(ParticleTest, EmissionCountOverFrames) {
    // After one second at 30 per second there are 30. At 1000 per second the limit of 50 is
    // reached. At one per frame with a life of 15 frames, births and deaths balance at 15.
    // Together that makes the 95 squares drawn.
    ParticleSystem* steady = add(emitter(100, 30, 10));
    ParticleSystem* capped = add(emitter(50, 1000, 10));
    ParticleSystem* shortLived = add(emitter(100, 60, 0.255f)); // each lives 15 frames
    h.stepFrames(60);
    EXPECT_EQ(steady->getParticleCount(), 30u);
    EXPECT_EQ(capped->getParticleCount(), 50u);
    EXPECT_EQ(shortLived->getParticleCount(), 15u);
    EXPECT_EQ(h.renderer().rectCount(), 95u); // no texture: one square each
}

TEST_F(ParticleTest, DurationStopsEmittingAndAutoRemoveClearsTheNode) {
    // Emission lasts 0.5 s, or 30 frames, at one particle per frame. One born in frame k is gone
    // in frame k + 36, so the first goes in frame 37 and the last in frame 66.
    ParticleSystem* ps = add(emitter(100, 60, 0.61f, 0.5f)); // each lives 36 frames
    ps->setAutoRemoveOnFinish(true);
    h.stepFrames(29);
    EXPECT_TRUE(ps->isActive());
    h.stepFrames(1);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 30u);
    // This reaches frame 65, where only the particle born in frame 30 is left. One more frame ends
    // it and takes the node out of the scene.
    h.stepFrames(35);
    EXPECT_EQ(ps->getParticleCount(), 1u);
    h.stepFrames(1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, StopSystemAndPause) {
    ParticleSystem* ps = add(emitter(100, 60, 10));
    h.stepFrames(10);
    ps->pause();
    h.stepFrames(10);
    // The pause stops both emission and movement: ten frames gave 10 particles and the ten paused
    // ones added none.
    EXPECT_EQ(ps->getParticleCount(), 10u);
    Vec2 frozen = ps->getParticles()[0].pos;
    ps->resume();
    ps->stopSystem();
    h.stepFrames(10);
    EXPECT_EQ(ps->getParticleCount(), 10u); // they live on, none is added
    EXPECT_NE(ps->getParticles()[0].pos, frozen);
    EXPECT_EQ(scene->getChildrenCount(), 1u); // no auto-remove by default
}

TEST_F(ParticleTest, SeededAndIndependentOfTheGameRandomSequence) {
    Random::instance().seed(42);
    ParticleSystem* a = add(emitter(100, 60, 10));
    ParticleSystem* b = add(emitter(100, 60, 10));
    ParticleSystem* other = add(emitter(100, 60, 10));
    a->setRandomSeed(5);
    b->setRandomSeed(5);
    // A second generator with the same seed stands for the game's sequence as it would run without
    // any particles. If one system drew from the shared generator, the next values would differ.
    Random reference;
    reference.seed(42);
    h.stepFrames(30);
    ASSERT_EQ(a->getParticleCount(), 30u);
    for (size_t i = 0; i < 30; ++i)
        EXPECT_EQ(a->getParticles()[i].pos, b->getParticles()[i].pos);
    EXPECT_NE(a->getParticles()[0].dir, a->getParticles()[1].dir);
    // This system was given no seed, and its first direction differs from the seeded ones.
    EXPECT_NE(other->getParticles()[0].dir, a->getParticles()[0].dir); // its own stream
    EXPECT_EQ(Random::instance().next(), reference.next());            // the game's draws are untouched
}

TEST_F(ParticleTest, MissingFileEmitsNothing) {
    // A missing file still yields a system that can be added and stepped; it simply stays empty.
    ParticleSystem* ps = ParticleSystem::create("no-such-effect.plist");
    ASSERT_NE(ps, nullptr);
    scene->addChild(ps);
    h.stepFrames(10);
    EXPECT_EQ(ps->getParticleCount(), 0u);
}

// ---- Scene dump.

TEST(SceneDumpTest, ASpriteTellsWhetherItIsDrawnFlipped) {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    Sprite* plain = Sprite::create();
    Sprite* mirrored = Sprite::create();
    mirrored->setFlippedX(true);
    scene->addChild(plain);
    scene->addChild(mirrored);
    std::string dump = dumpSceneJson(scene);
    // Both sprites have the same z, so they are dumped in the order added. The text between the
    // two matches belongs to the plain sprite and the rest to the mirrored one.
    size_t first = dump.find("\"type\": \"Sprite\"");
    ASSERT_NE(first, std::string::npos);
    size_t second = dump.find("\"type\": \"Sprite\"", first + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(dump.substr(first, second - first).find("\"text\": null, \"flipped\": false"),
              std::string::npos);
    EXPECT_NE(dump.substr(second).find("\"text\": null, \"flipped\": true"), std::string::npos);
    // The scene's own fields all stand on the first line, before its children begin.
    EXPECT_EQ(dump.substr(0, dump.find('\n')).find("flipped"), std::string::npos) << "a scene is no sprite";
}

TEST(SceneDumpTest, SmallSceneAsExactJson) {
    TestHarness h;
    Scene* scene = h.runEmptyScene(); // 800 x 450
    Label* title = Label::createWithTTF("Hi \"you\"", "Font/tf2build.ttf", 20);
    title->setPosition(100, 50);
    title->setName("title");
    title->setTag(7);
    scene->addChild(title, 3);
    Node* box = Node::create();
    box->setContentSize({10, 20});
    // The dump gives centres and scaled sizes. A 10 x 20 box at scale 2 is 20 x 40, and with its
    // corner at (-5, 0) its centre is (5, 20). Its z of -1 puts it before the title, though it was
    // added later.
    box->setPosition(-5, 0);
    box->setScale(2);
    box->setVisible(false);
    box->setOpacity(128);
    scene->addChild(box, -1);

    EXPECT_EQ(
        dumpSceneJson(scene),
        "{\"type\": \"Scene\", \"class\": null, \"name\": \"\", \"tag\": -1, \"z\": 0, \"x\": 400.0, "
        "\"y\": 225.0, \"width\": 800.0, \"height\": 450.0, \"visible\": true, \"opacity\": 255, "
        "\"frame\": null, \"text\": null, \"children\": [\n"
        "  {\"type\": \"Node\", \"class\": null, \"name\": \"\", \"tag\": -1, \"z\": -1, \"x\": 5.0, "
        "\"y\": 20.0, \"width\": 20.0, \"height\": 40.0, \"visible\": false, \"opacity\": 128, "
        "\"frame\": null, \"text\": null, \"children\": []},\n"
        "  {\"type\": \"Label\", \"class\": null, \"name\": \"title\", \"tag\": 7, \"z\": 3, \"x\": 100.0, "
        "\"y\": 50.0, \"width\": 88.0, \"height\": 24.0, \"visible\": true, \"opacity\": 255, "
        "\"frame\": null, \"text\": \"Hi \\\"you\\\"\", \"children\": []}\n"
        "]}\n");

    EXPECT_EQ(jsonQuote("a\tb\x01\xff"), "\"a\\tb\\u0001\xef\xbf\xbd\"");

    Scene* dialog = Scene::create();
    Director::getInstance()->pushScene(dialog);
    h.stepFrames(1);
    std::string pushed = dumpRunningSceneJson();
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(pushed.rfind("{\"type\": \"Scene\"", 0), 0u);
    size_t covered = pushed.find("\"covered\": {\"type\": \"Scene\"");
    ASSERT_NE(covered, std::string::npos);
    EXPECT_NE(pushed.find("\"name\": \"title\"", covered), std::string::npos);
    // The first title in the whole dump is also the first one after the covered key, so the
    // dialog's own part does not contain it.
    EXPECT_EQ(pushed.find("\"name\": \"title\""), pushed.find("\"name\": \"title\"", covered));
}

} // namespace
