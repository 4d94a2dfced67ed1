// Node tree: drawing order, transforms and conversions, cascading, removal, weak handles, sprites.

#include "engine/backend/headless/TestHarness.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

// Node classes declared the ways a game declares them.
class TopLevelSprite : public Sprite {};
// Two steps below the engine class, to show that the reported name is the most derived one.
class DerivedSprite : public TopLevelSprite {};
namespace somegame {
class NamespacedLayer : public Layer {
  public:
    // Its expected name is plain "Nested", without the enclosing class or namespace.
    class Nested : public Node {};
};
// The namespace is dropped from the template's own name but kept inside the argument list.
template <class T> class Holder : public Node {};
} // namespace somegame

namespace {

// Lives in the unnamed namespace, which must not show in the reported name.
class LocalNode : public Node {};

struct NodeTest : ::testing::Test {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
};

// Joins the names of the children in their stored order. One-letter names keep the result readable
// as a sequence.
std::string order(Node* parent) {
    std::string s;
    for (Node* c : parent->getChildren())
        s += c->getName();
    return s;
}

TEST_F(NodeTest, EqualZKeepsOrderOfArrivalAndZChangesAtRunTime) {
    // Only the first element spells out std::pair. The list's element type is deduced from it and
    // the others convert to it.
    for (auto [name, z] : {std::pair{"a", 0}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", 0}}) {
        auto* n = Node::create();
        n->setName(name);
        scene->addChild(n, z);
    }
    // b comes first at -1, then a, c and e at 0 in the order they were added, then d at 2.
    EXPECT_EQ(order(scene), "baced");
    scene->getChildByName("a")->setLocalZOrder(0); // re-set: goes after its equals
    EXPECT_EQ(order(scene), "bcead");
    // Moving d below b's -1 puts it in front and leaves the order of the others alone.
    scene->getChildByName("d")->setLocalZOrder(-5);
    EXPECT_EQ(order(scene), "dbcea");
}

TEST_F(NodeTest, TransformsBoundingBoxAndPointConversion) {
    auto* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    scene->addChild(parent);
    auto* child = Node::create();
    child->setContentSize({20, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);

    // The box is in the parent's space: the anchor is half of 20 x 10, so the corner is (10-10,
    // 10-5). The parent's scale and position play no part.
    Rect box = child->getBoundingBox();
    EXPECT_EQ(box, Rect(0, 5, 20, 10));
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), Vec2(100, 60)); // (10-10, 10-5)*2 + (100,50)
    // The inverse of the conversion above, compared with a tolerance because inverting a matrix
    // can round.
    Vec2 back = child->convertToNodeSpace({100, 60});
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    // Clockwise rotation: +x turns towards -y.
    child->setRotation(90);
    // The point is (10, 0) from the anchor, which a quarter turn clockwise makes (0, -10). Adding
    // the position gives (10, 0), and the parent's scale and offset give (120, 50).
    Vec2 p = child->convertToWorldSpace({20, 5}); // right edge middle, 10 right of the anchor
    EXPECT_NEAR(p.x, 120, 1e-3);
    EXPECT_NEAR(p.y, 50, 1e-3);

    child->setRotation(0);
    // The position now places the lower left corner and not the anchor, so the box starts at (10,
    // 10). The rotation was reset first so that it can't affect the box.
    child->setIgnoreAnchorPointForPosition(true);
    EXPECT_EQ(child->getBoundingBox(), Rect(10, 10, 20, 10));
}

TEST_F(NodeTest, ScaleAndRotationPerAxisSkewTheTransform) {
    auto* n = Node::create();
    scene->addChild(n);
    // Unequal scales make the axes distinguishable: a 2 or a 3 in the result tells which axis was
    // turned.
    n->setScale(2, 3);
    struct Case {
        float skewX, skewY;
        Vec2 ofX, ofY; // where the node's (1, 0) and (0, 1) land
    };
    // Each skew turns one scaled axis clockwise. With skewX at 90, the y axis (0, 3) lands on (3,
    // 0). With skewY at 90, the x axis (2, 0) lands on (0, -2).
    const Case cases[] = {
        {0, 0, {2, 0}, {0, 3}},
        {90, 0, {2, 0}, {3, 0}},   // only the y axis turns (clockwise)
        {0, 90, {0, -2}, {0, 3}},  // only the x axis turns
        {90, 90, {0, -2}, {3, 0}}, // both: a plain rotation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skewX << " " << c.skewY);
        // Both angles are set in each round because the node is reused and would otherwise keep
        // the previous case's values.
        n->setRotationSkewX(c.skewX);
        n->setRotationSkewY(c.skewY);
        for (auto [local, world] : {std::pair{Vec2{1, 0}, c.ofX}, {Vec2{0, 1}, c.ofY}}) {
            Vec2 p = n->convertToWorldSpace(local);
            EXPECT_NEAR(p.x, world.x, 1e-4);
            EXPECT_NEAR(p.y, world.y, 1e-4);
        }
    }
    // Different angles on the two axes make a transform that isn't a plain rotation, so the way
    // back needs a true matrix inverse.
    n->setRotationSkewX(30);
    n->setRotationSkewY(-50);
    Vec2 back = n->convertToNodeSpace(n->convertToWorldSpace({7, -4}));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, -4, 1e-4);
    // Setting the rotation overwrites both axis angles, here 30 and -50.
    n->setRotation(45);
    EXPECT_EQ(n->getRotationSkewX(), 45);
    EXPECT_EQ(n->getRotationSkewY(), 45);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->setOpacity(128);
    parent->setOpacity(128);
    // The parent is at 128 too, but without cascading it doesn't reach the child.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 x 128 / 255 is about 64.25, which reads as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor({255, 0, 128});
    // Switched on after the colour was set, so enabling must itself pass the present colour down.
    parent->setCascadeColorEnabled(true);
    child->setColor({100, 200, 255});
    // Channel by channel: 100 x 255 / 255 = 100, 200 x 0 = 0, and 255 x 128 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), (Color3B{100, 0, 128}));
    // A child that arrives after cascading was enabled must pick up the parent's value on being
    // added. Its own opacity is full, so it shows 128.
    auto* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    // The child's own opacity was kept apart from the displayed one, so switching cascading off
    // brings back 128.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, EnterAndExitHooksRunOncePerEntry) {
    // Each hook calls the base version first, which keeps the node's running state right, and then
    // adds a letter to the log.
    struct Hooked : Node {
        // Has no initial value, so it must be set before the node enters a running scene, where
        // the first hook writes through it.
        std::string* log;
        void onEnter() override {
            Node::onEnter();
            *log += "E";
        }
        void onEnterTransitionDidFinish() override {
            Node::onEnterTransitionDidFinish();
            *log += "F";
        }
        void onExit() override {
            Node::onExit();
            *log += "X";
        }
    };
    std::string log;
    auto* n = engine::create<Hooked>();
    n->log = &log;
    auto* holder = Node::create();
    // The holder isn't in a running scene yet, so becoming its child triggers no hook.
    holder->addChild(n);
    EXPECT_EQ(log, "");
    // Entering reaches the grandchild through the holder. The scene is already running, so the
    // finish hook follows at once.
    scene->addChild(holder);
    EXPECT_EQ(log, "EF");
    EXPECT_TRUE(n->isRunning());
    // No frame has been stepped since creation, so the pending autorelease still keeps the holder,
    // and with it the node, alive for the checks below.
    holder->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, "EFX");
    EXPECT_FALSE(n->isRunning());
}

TEST_F(NodeTest, WeakHandleReadsNullAfterItsNodeIsGone) {
    auto* n = Node::create();
    scene->addChild(n);
    Weak<Node> weak(n);
    // Drains the creation's autorelease and leaves the scene as sole owner. Without this step the
    // node would outlive its removal and the handle wouldn't read null.
    h.stepFrames(1);
    ASSERT_EQ(weak.get(), n);
    n->removeFromParent();
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.get(), nullptr);
    // A retained node lives on after removal until released.
    auto* kept = Node::create();
    scene->addChild(kept);
    // This extra reference must be matched by the release below. Until then the handle stays valid
    // even though the scene has let go.
    kept->retain();
    Weak<Node> weakKept(kept);
    h.stepFrames(1); // drains the creation's autorelease
    scene->removeAllChildren();
    EXPECT_TRUE(weakKept);
    // Gives up the last reference, so the node is destroyed here and the handle turns null at
    // once.
    kept->release();
    EXPECT_FALSE(weakKept);
}

TEST_F(NodeTest, GameClassNameIsTheNodesOwnTypeNameAndEmptyForEngineNodes) {
    struct Case {
        Node* node;
        const char* name;
    };
    // Plain engine nodes report an empty name, so a non-empty one marks a class the game declared.
    const Case cases[] = {
        {Node::create(), ""},
        {Sprite::create(), ""},
        {Layer::create(), ""},
        {scene, ""},
        {create<TopLevelSprite>(), "TopLevelSprite"},
        {create<DerivedSprite>(), "DerivedSprite"},
        {create<somegame::NamespacedLayer>(), "NamespacedLayer"},
        {create<somegame::NamespacedLayer::Nested>(), "Nested"},
        {create<somegame::Holder<somegame::NamespacedLayer>>(), "Holder<somegame::NamespacedLayer>"},
        {create<LocalNode>(), "LocalNode"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.node->gameClassName(), c.name);

    // This scene is not the running one: the dump needs only the tree.
    Scene* root = Scene::create();
    root->addChild(create<DerivedSprite>());
    // The match is on literal text, so spacing and the order of "type" and "class" count. The type
    // is the engine class, while the class is the game's own.
    EXPECT_NE(dumpSceneJson(root).find("{\"type\": \"Sprite\", \"class\": \"DerivedSprite\""),
              std::string::npos);
}

TEST_F(NodeTest, FindHelpersAndTags) {
    auto* a = Node::create();
    auto* b = Sprite::create();
    // The arguments after the child are z order 0 and tag 42.
    a->addChild(b, 0, 42);
    b->setName("deep");
    scene->addChild(a);
    EXPECT_EQ(a->getChildByTag(42), b);
    EXPECT_EQ(a->getChildByTag(7), nullptr);
    // The sprite sits two levels below the scene, so the harness finders have to search the whole
    // subtree.
    EXPECT_EQ(TestHarness::findByTag(scene, 42), b);
    EXPECT_EQ(TestHarness::findByName(scene, "deep"), b);
    EXPECT_EQ(TestHarness::findByType<Sprite>(scene), b);
    // -1 stands for no tag, so it can't serve to look up one particular node.
    EXPECT_EQ(Node::create()->getTag(), -1);
    a->removeChildByTag(42);
    EXPECT_EQ(TestHarness::findByType<Sprite>(scene), nullptr);
}

TEST_F(NodeTest, SpriteTakesItsFrameSizeFlipsItselfOnlyAndDraws) {
    // 8 x 8 pixels of 4 bytes make the 256 bytes of the buffer.
    auto* tex = Texture2D::createWithPixels(8, 8, std::vector<uint8_t>(256, 255), "t");
    // The texture holds only a 6 x 4 part of a picture that was 10 x 8 before trimming. The sprite
    // takes the full 10 x 8 as its content size.
    auto* frame = SpriteFrame::createWithTexture(tex, {0, 0, 6, 4}, false, {}, {10, 8});
    auto* sprite = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    auto* child = Sprite::createWithSpriteFrame(frame);
    sprite->addChild(child);
    // Flipping belongs to the sprite's own draw and isn't handed on to its children.
    sprite->setFlippedX(true);
    EXPECT_FALSE(child->isFlippedX());
    sprite->setShaderState(ShaderState::create("hue"));
    int calls = 0;
    // Runs when the sprite is drawn, so the uniform has no value from here until the frame below
    // has been stepped.
    sprite->getShaderState()->setDrawCallback([&](ShaderState& s) {
        ++calls;
        s.setUniformFloat("u_hue", 0.25f);
    });
    scene->addChild(sprite);
    scene->addChild(LayerColor::create({0, 0, 0, 128}, 10, 10));
    // Would be a third sprite in the count if visibility were ignored.
    auto* hidden = Sprite::createWithSpriteFrame(frame);
    hidden->setVisible(false);
    scene->addChild(hidden);
    h.stepFrames(1);
    // The sprite and its child. The colour layer goes to the rectangle count instead.
    EXPECT_EQ(h.renderer().spriteCount(), 2u);
    EXPECT_EQ(h.renderer().rectCount(), 1u);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(sprite->getShaderState()->getUniformFloat("u_hue"), 0.25f);

    // A missing frame name or file shows a placeholder, never null.
    Sprite* missing = Sprite::createWithSpriteFrameName("no-such-frame.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_NE(missing->getSpriteFrame(), nullptr);
    Sprite* noFile = Sprite::create("no/such/file.png");
    ASSERT_NE(noFile, nullptr);
    EXPECT_NE(noFile->getTexture(), nullptr);
}

TEST_F(NodeTest, HeadlessBackEndKeepsTheLastShadedDrawsUploadAsItWasAtThatDraw) {
    auto* tex = Texture2D::createWithPixels(4, 4, std::vector<uint8_t>(64, 255), "t");
    auto* hue = Sprite::createWithTexture(tex);
    hue->setShaderState(ShaderState::create("hue"));
    int draws = 0;
    // Each draw uploads its own running number, so the value seen later tells which draw it came
    // from.
    hue->getShaderState()->setDrawCallback(
        [&](ShaderState& s) { s.setUniformFloat("u_hue", float(++draws)); });
    auto* gray = Sprite::createWithTexture(tex);
    gray->setShaderState(ShaderState::create("gray"));
    gray->getShaderState()->setUniformFloat("u_alpha", 0.5f);
    // Not symmetric, so a transposed or partly copied matrix would compare unequal.
    const std::array<float, 9> matrix{0, 1, 0, 0, 0, 1, 1, 0, 0};
    gray->getShaderState()->setColorMatrix(matrix);
    // Added first but given the higher z, so that being last depends on drawing order and not on
    // arrival.
    scene->addChild(gray, 1); // drawn after the hue sprite
    scene->addChild(hue, 0);

    h.stepFrames(1);
    ASSERT_TRUE(h.renderer().lastUploadedShader().has_value());
    EXPECT_EQ(h.renderer().lastUploadedShader()->program, "gray");
    // The whole map is compared, so a value left over from the hue sprite's earlier draw would
    // show up.
    EXPECT_EQ(h.renderer().lastUploadedShader()->uniforms, (std::map<std::string, float>{{"u_alpha", 0.5f}}));
    EXPECT_EQ(h.renderer().lastUploadedShader()->colorMatrix, matrix);

    gray->setVisible(false);
    // Together with the first frame this makes three draws of the hue sprite, hence the 3 expected
    // below.
    h.stepFrames(2);
    ASSERT_TRUE(h.renderer().lastUploadedShader().has_value());
    EXPECT_EQ(h.renderer().lastUploadedShader()->program, "hue");
    hue->getShaderState()->setUniformFloat("u_hue", 99); // after the draw: not what was uploaded
    EXPECT_EQ(h.renderer().lastUploadedShader()->uniforms, (std::map<std::string, float>{{"u_hue", 3.0f}}));
    // The record is replaced as a whole: the matrix of the earlier gray draw mustn't linger.
    EXPECT_FALSE(h.renderer().lastUploadedShader()->colorMatrix.has_value());

    // The record covers the last frame only, so a frame with no shaded draw must empty it.
    hue->setVisible(false);
    h.stepFrames(1);
    EXPECT_FALSE(h.renderer().lastUploadedShader().has_value()) << "nothing shaded in the last frame";
}

// A back end that draws: handed each sprite's whole draw, it runs the shader callback as it draws.
struct DrawingRenderer : Renderer {
    // Copies of the draws in the order received. They hold pointers to textures, frames and
    // shaders, so the sprites must outlive the checks.
    std::vector<SpriteDraw> sprites;
    void drawSprite(const SpriteDraw& s) override {
        if (s.shader)
            s.shader->runDrawCallback();
        sprites.push_back(s);
    }
    // Rectangles are ignored, as the tests compare sprites alone.
    void drawSolidRect(const Size&, const AffineTransform&, Color3B, uint8_t) override {}
};

TEST_F(NodeTest, HeadlessBackEndCountsAndShadesTheSpritesADrawingBackEndIsHanded) {
    auto* tex = Texture2D::createWithPixels(8, 8, std::vector<uint8_t>(256, 255), "t");
    // Trimmed (6 x 4 of 10 x 8 at offset (1, -1)) and stored turned.
    auto* trimmed = SpriteFrame::createWithTexture(tex, {1, 2, 6, 4}, false, {1, -1}, {10, 8});
    // Stored as 4 x 6 and marked as turned, so upright it measures 6 x 4.
    auto* turned = SpriteFrame::createWithTexture(tex, {0, 0, 4, 6}, true, {}, {6, 4});
    std::vector<std::string> shaded;
    auto shader = [&](const char* program) {
        ShaderState* s = ShaderState::create(program);
        // The callback reads the name from the state it receives and captures only the list, so it
        // doesn't depend on the lambda's own argument staying alive.
        s->setDrawCallback([&shaded](ShaderState& st) { shaded.push_back(st.getProgramName()); });
        return s;
    };
    auto* a = Sprite::createWithSpriteFrame(trimmed);
    a->setPosition(20, 30);
    a->setFlippedX(true);
    a->setOpacity(100);
    a->setColor({10, 20, 30});
    a->setBlendMode(BlendMode::Additive);
    a->setShaderState(shader("hue"));
    scene->addChild(a, 2);
    auto* b = Sprite::createWithSpriteFrame(turned);
    b->setRotation(90);
    b->setShaderState(shader("gray"));
    a->addChild(b, -1);                   // drawn before its parent
    // Has no texture, so neither back end may count it.
    scene->addChild(Sprite::create(), 1); // no texture: nothing drawn
    auto* c = Sprite::createWithTexture(tex);
    c->setFlippedY(true);
    scene->addChild(c, 0);

    h.stepFrames(1);
    // Takes the names gathered by the headless frame and empties the list in one step, so the next
    // pass over the same tree starts afresh.
    const std::vector<std::string> headlessShaded = std::exchange(shaded, {});
    DrawingRenderer drawing;
    // Visits the same scene directly with the second renderer, so a difference in the results can
    // come only from the back end.
    scene->visit(drawing, AffineTransform::identity());
    EXPECT_EQ(h.renderer().spriteCount(), drawing.sprites.size());
    EXPECT_EQ(headlessShaded, shaded);
    // The gray sprite is a child at z -1, so its shader runs before that of its parent.
    EXPECT_EQ(shaded, (std::vector<std::string>{"gray", "hue"}));

    // What the drawing back end was handed, in drawing order: c, b, a.
    ASSERT_EQ(drawing.sprites.size(), 3u);
    const SpriteDraw &dc = drawing.sprites[0], &db = drawing.sprites[1], &da = drawing.sprites[2];
    // A sprite made straight from a texture has no frame, and its rectangle is the whole 8 x 8
    // texture.
    EXPECT_EQ(dc.frame, nullptr);
    EXPECT_EQ(dc.rect, Rect(0, 0, 8, 8));
    EXPECT_TRUE(dc.flippedY);
    EXPECT_EQ(db.frame, turned);
    EXPECT_TRUE(db.rotated);
    // Size of the upright quad: the stored 4 x 6 with its sides swapped.
    EXPECT_EQ(db.quadSize, Size(6, 4));
    EXPECT_EQ(db.quadOffset, Vec2(0, 0));
    EXPECT_EQ(db.shader, b->getShaderState());
    EXPECT_EQ(da.texture, tex);
    EXPECT_EQ(da.frame, trimmed);
    EXPECT_EQ(da.rect, Rect(1, 2, 6, 4));
    EXPECT_FALSE(da.rotated);
    EXPECT_EQ(da.quadSize, Size(6, 4));
    // Unflipped, the centre would be at (5 + 1, 4 - 1) and the 6 x 4 quad would start at (3, 1).
    // Mirrored, the centre is (5 - 1, 3) and the quad starts at (1, 1).
    EXPECT_EQ(da.quadOffset, Vec2(1, 1)) << "flipped across: the offset (1, -1) is mirrored to (-1, -1)";
    EXPECT_EQ(da.color, (Color3B{10, 20, 30}));
    EXPECT_EQ(da.opacity, 100);
    EXPECT_TRUE(da.flippedX);
    EXPECT_FALSE(da.flippedY);
    EXPECT_EQ(da.blend, BlendMode::Additive);
    EXPECT_EQ(da.shader, a->getShaderState());
    const AffineTransform& t = da.transform;
    // The position (20, 30) less half of 10 x 8 gives (15, 26). The first four values are those of
    // the identity, so the flip travels in its flag and not in the transform.
    EXPECT_EQ((std::array<float, 6>{t.a, t.b, t.c, t.d, t.tx, t.ty}),
              (std::array<float, 6>{1, 0, 0, 1, 15, 26}));
}

// The headless back end reads a sprite's texture and shader through flags kept with its other drawing
// members; every way of giving, changing or taking them must keep the flags in step, or the headless
// count and shading part from what a drawing back end is handed.
TEST_F(NodeTest, SpriteDrawFlagsFollowItsTextureAndShaderThroughEveryChange) {
    auto* tex = Texture2D::createWithPixels(8, 8, std::vector<uint8_t>(256, 255), "t");
    auto* other = Texture2D::createWithPixels(4, 4, std::vector<uint8_t>(64, 255), "u");
    auto* frame = SpriteFrame::createWithTexture(tex, {0, 0, 4, 4});
    auto* bare = SpriteFrame::createWithTexture(nullptr, {0, 0, 4, 4}); // a frame without a texture
    std::vector<std::string> shaded;
    // Each shader notes its program name when its callback runs, which allows comparing both which
    // sprites were shaded and in what order.
    auto shader = [&](const std::string& program) {
        ShaderState* s = ShaderState::create(program);
        s->setDrawCallback([&shaded](ShaderState& st) { shaded.push_back(st.getProgramName()); });
        return s;
    };
    struct Case {
        const char* name;
        // A function and not a finished sprite, so each one is built inside the loop, where a
        // failure is reported under the case's name.
        std::function<Sprite*()> make;
        // Whether the sprite should end up with a texture and with a shader. The two are
        // independent, and all four combinations occur below.
        bool texture, shaded;
    };
    // The common starting point for the cases that change or take away one of the two.
    auto full = [&](const std::string& program) {
        Sprite* s = Sprite::createWithTexture(tex);
        s->setShaderState(shader(program));
        return s;
    };
    const Case cases[] = {
        {"empty", [] { return Sprite::create(); }, false, false},
        {"null texture", [] { return Sprite::createWithTexture(nullptr); }, false, false},
        {"null frame", [] { return Sprite::createWithSpriteFrame(nullptr); }, false, false},
        {"frame", [&] { return Sprite::createWithSpriteFrame(frame); }, true, false},
        {"frame without texture", [&] { return Sprite::createWithSpriteFrame(bare); }, false, false},
        {"missing frame name", [] { return Sprite::createWithSpriteFrameName("no-such-frame"); }, true,
         false},
        {"missing file", [] { return Sprite::create("no-such-file.png"); }, true, false},
        {"texture and rect",
         [&] {
             auto* s = Sprite::create();
             // Gives the texture through a second initialisation of a sprite that began empty.
             s->initWithTexture(tex, {0, 0, 2, 2});
             return s;
         },
         true, false},
        {"texture given later",
         [&] {
             auto* s = Sprite::create();
             s->setTexture(other);
             return s;
         },
         true, false},
        {"texture file given later",
         [&] {
             auto* s = Sprite::create();
             // The file doesn't exist, yet the flag must be set because a placeholder texture
             // takes its place.
             s->setTextureFile("no-such-file.png");
             return s;
         },
         true, false},
        {"shader on an empty sprite",
         [&] {
             auto* s = Sprite::create();
             // The shader flag is set although nothing will be drawn. Its callback must then stay
             // silent in both passes.
             s->setShaderState(shader("empty"));
             return s;
         },
         false, true},
        {"texture and shader", [&] { return full("kept"); }, true, true},
        {"shader changed",
         [&] {
             Sprite* s = full("first");
             s->setShaderState(shader("second"));
             return s;
         },
         true, true},
        {"shader cleared",
         [&] {
             Sprite* s = full("cleared");
             s->setShaderState(nullptr);
             return s;
         },
         true, false},
        {"texture changed by frame",
         [&] {
             Sprite* s = full("by frame");
             // A frame brings its own texture. The shader must survive the change.
             s->setSpriteFrame(frame);
             return s;
         },
         true, true},
        {"texture taken by a frame without one",
         [&] {
             Sprite* s = full("taken");
             // The one way here of losing a texture once given: a frame that has none takes it
             // away.
             s->setSpriteFrame(bare);
             return s;
         },
         false, true},
        {"null texture and frame change nothing",
         [&] {
             Sprite* s = full("unchanged");
             s->setTexture(nullptr);
             // The cast gives the null a definite type, so the call means the setter that takes a
             // frame pointer.
             s->setSpriteFrame(static_cast<SpriteFrame*>(nullptr));
             return s;
         },
         true, true},
        {"texture given back after it was taken",
         [&] {
             Sprite* s = full("given back");
             s->setSpriteFrame(bare);
             // Follows the loss of the texture, so the flag has to go from set to clear and back
             // to set.
             s->setTexture(other);
             return s;
         },
         true, true},
    };
    size_t drawn = 0;
    // Program names in the order the sprites are added. They all share the same z, so this is also
    // the drawing order.
    std::vector<std::string> expectShaded;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = c.make();
        ASSERT_NE(s, nullptr);
        // The getters are checked first and then the flags against the same expectation, so a
        // failure shows which of the two is out of step.
        EXPECT_EQ(s->getTexture() != nullptr, c.texture);
        EXPECT_EQ(s->getShaderState() != nullptr, c.shaded);
        EXPECT_EQ(s->hasTexture(), c.texture);
        EXPECT_EQ(s->hasShaderState(), c.shaded);
        scene->addChild(s);
        // A shader counts only together with a texture, because a sprite without one isn't drawn
        // and its callback doesn't run.
        if (c.texture) {
            ++drawn;
            if (c.shaded)
                expectShaded.push_back(s->getShaderState()->getProgramName());
        }
    }

    h.stepFrames(1);
    EXPECT_EQ(h.renderer().spriteCount(), drawn);
    EXPECT_EQ(shaded, expectShaded);
    // The list still holds the names from the headless frame and would otherwise mix them with
    // those of the second pass.
    shaded.clear();
    DrawingRenderer drawing;
    // The same tree must give the same count and the same shader order when a back end really
    // receives the draws.
    scene->visit(drawing, AffineTransform::identity());
    EXPECT_EQ(drawing.sprites.size(), drawn);
    EXPECT_EQ(shaded, expectShaded);
    for (const SpriteDraw& d : drawing.sprites)
        EXPECT_NE(d.texture, nullptr);
}

} // namespace
