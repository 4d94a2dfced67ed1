/*
 * Checks the sprite base classes and the helpers around them: hue shift, lock marker, tagged
 * animations, random target points and shaking. The matrix tests are plain arithmetic, while the
 * sprite tests that need time to pass run a scene on a headless harness, step it frame by frame
 * and read back the state of nodes and shaders. Design size, frame cache, search paths and the
 * random source are shared by the process, so the fixture resets the first three around its tests
 * and the tests that draw random points script or seed the last. The expected coordinates rest on
 * the fixture's design size of 800 by 450.
 */
#include "game/foundation/BaseSprite.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/Shake.h"
#include "game/foundation/SpriteWithHue.h"

#include "engine/actions/ActionInterval.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using HueMatrix = SpriteWithHue::HueMatrix;

// out[j] = sum_i in[i] * M[i][j], as the shader applies it.
std::array<float, 3> apply(const HueMatrix& m, std::array<float, 3> in) {
    std::array<float, 3> out{};
    // The colour is a row vector, so pure red picks out the first row of the matrix. Swapping i
    // and j would use the transpose, which turns the hue the other way.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            out[j] += in[i] * m[i * 3 + j];
    return out;
}

void expectMatrixNear(const HueMatrix& actual, const HueMatrix& expected, float tolerance) {
    // The entry number in a failure is row * 3 + column, the same layout that apply reads.
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "entry " << i;
}

class SpriteBasesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Device::instance().setDesignSize({800, 450});
        engine::SpriteFrameCache::instance().removeAll();
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().addSearchPath("res");
    }
    // Puts the design size back as well, because one test shrinks it to 0 by 50.
    void TearDown() override {
        engine::FileUtils::instance().reset();
        engine::SpriteFrameCache::instance().removeAll();
        engine::Device::instance().setDesignSize({800, 450});
    }

    // An animation of `count` frames cut from one small texture.
    void registerAnimation(const std::string& name, int count) {
        // Four bytes a pixel, all 255, make an opaque white texture.
        auto* texture = engine::Texture2D::createWithPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255), name);
        std::vector<engine::SpriteFrame*> frames;
        // Every frame is an object of its own, though all show the same rectangle, so a test can
        // tell by pointer which frame a sprite is showing.
        for (int k = 0; k < count; ++k)
            frames.push_back(engine::SpriteFrame::createWithTexture(texture, {{0, 0}, {8, 8}}));
        engine::AnimationCache::instance().addAnimation(
            engine::Animation::createWithSpriteFrames(frames, 0.07f), name);
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so it is there
    // for the whole test.
    engine::TestHarness harness;
};

TEST(HueMatrix, IsTheIdentityAtZeroAndMatchesTheWorkedQuarterTurn) {
    expectMatrixNear(SpriteWithHue::hueMatrix(0), {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-6f);
    HueMatrix quarter = SpriteWithHue::hueMatrix(std::numbers::pi_v<float> / 2);
    // A quarter turn about the grey axis has 1/3 on the diagonal and 1/3 plus or minus 1/sqrt(3)
    // elsewhere, that is 0.9107 and -0.2440. The tolerance allows for the four decimals written
    // here.
    expectMatrixNear(
        quarter, {0.3333f, 0.9107f, -0.2440f, -0.2440f, 0.3333f, 0.9107f, 0.9107f, -0.2440f, 0.3333f}, 1e-4f);
    std::array<float, 3> red = apply(quarter, {1, 0, 0});
    EXPECT_NEAR(red[0], 0.333f, 1e-3f);
    EXPECT_NEAR(red[1], 0.911f, 1e-3f);
    EXPECT_NEAR(red[2], -0.244f, 1e-3f);
}

TEST(HueMatrix, KeepsWhiteAndGreyAtEveryAngle) {
    for (float angle : {0.3f, 1.0f, 1.9284918f, 3.15764f, -2.5f, 6.0f})
        for (float grey : {1.0f, 0.5f, 0.2f}) {
            // Grey in gives grey out only if each column of the matrix adds up to 1, as in the
            // quarter turn: 0.3333 - 0.2440 + 0.9107. The angles include a negative one and some
            // beyond half a turn, so no range is demanded of callers.
            std::array<float, 3> out = apply(SpriteWithHue::hueMatrix(angle), {grey, grey, grey});
            for (float v : out)
                EXPECT_NEAR(v, grey, 1e-5f) << "angle " << angle << " grey " << grey;
        }
}

TEST_F(SpriteBasesTest, HueSpriteUploadsItsMatrixPremultipliedByOpacityOnEachDraw) {
    engine::Scene* scene = harness.runEmptyScene();
    SpriteWithHue* sprite = SpriteWithHue::create("images/continueOrNotDailogBg.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    engine::ShaderState* state = sprite->getShaderState();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getProgramName(), SpriteWithHue::kProgramName);
    EXPECT_FLOAT_EQ(sprite->getHueStep(), 0.1f);
    EXPECT_FLOAT_EQ(sprite->getHue(), 0);

    // Hue 0 at full opacity draws the texture unchanged.
    harness.stepFrames(1);
    ASSERT_TRUE(state->getColorMatrix().has_value());
    expectMatrixNear(*state->getColorMatrix(), {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-6f);
    EXPECT_FLOAT_EQ(state->getUniformFloat("u_alpha"), 1.0f);

    sprite->setHue(std::numbers::pi_v<float> / 2);
    sprite->setOpacity(128);
    HueMatrix expected = SpriteWithHue::hueMatrix(std::numbers::pi_v<float> / 2);
    // Changes the matrix in place, scaling it by the opacity of 128 / 255, about 0.502. The alpha
    // uniform carries the same factor.
    SpriteWithHue::premultiplyAlpha(expected, 128.0f / 255);
    harness.stepFrames(1);
    expectMatrixNear(*state->getColorMatrix(), expected, 1e-6f);
    EXPECT_FLOAT_EQ(state->getUniformFloat("u_alpha"), 128.0f / 255);

    // A parent's cascading opacity reaches the matrix too; a tint does not.
    auto* parent = engine::Node::create();
    parent->setCascadeOpacityEnabled(true);
    scene->addChild(parent);
    SpriteWithHue* child = SpriteWithHue::createWithSpriteFrameName("lock.png");
    parent->addChild(child);
    // 51 of 255 is 0.2, and the child's own hue is 0, so the identity scaled by 0.2 is expected.
    // Had the red tint entered the matrix, its entries would no longer be equal along the
    // diagonal.
    parent->setOpacity(51);
    child->setColor({255, 0, 0});
    harness.stepFrames(1);
    ASSERT_TRUE(child->getShaderState()->getColorMatrix().has_value());
    expectMatrixNear(*child->getShaderState()->getColorMatrix(), {0.2f, 0, 0, 0, 0.2f, 0, 0, 0, 0.2f}, 1e-6f);
    EXPECT_FLOAT_EQ(child->getShaderState()->getUniformFloat("u_alpha"), 0.2f);
}

TEST_F(SpriteBasesTest, EveryCreationPathGivesAHueSprite) {
    auto* texture = engine::Texture2D::createWithPixels(4, 2, std::vector<uint8_t>(4 * 2 * 4, 200));
    auto* frame = engine::SpriteFrame::createWithTexture(texture, {{0, 0}, {4, 2}});
    std::vector<SpriteWithHue*> sprites = {
        SpriteWithHue::create(),
        SpriteWithHue::create("images/no-such-image.png"), // a placeholder, never null
        SpriteWithHue::create("images/lock.png", {{0, 0}, {10, 12}}),
        SpriteWithHue::createWithTexture(texture),
        SpriteWithHue::createWithTexture(texture, {{0, 0}, {4, 2}}, true),
        SpriteWithHue::createWithSpriteFrame(frame),
        SpriteWithHue::createWithSpriteFrameName("no-such-frame.png"),
    };
    // The shader state shows that the hue set-up ran on every path, whichever factory was used,
    // and even where the image or frame does not exist.
    for (size_t i = 0; i < sprites.size(); ++i) {
        ASSERT_NE(sprites[i], nullptr) << i;
        EXPECT_NE(sprites[i]->getShaderState(), nullptr) << i;
        EXPECT_EQ(sprites[i]->getVisibleSize().width, 800) << i;
    }
    // Entry 4 is the sprite made with true as its last argument: the 4 by 2 rectangle counts as
    // turned, so width and height change places. The index depends on the order of the list above.
    EXPECT_EQ(sprites[4]->getContentSize().width, 2);
    EXPECT_EQ(sprites[4]->getContentSize().height, 4);
}

// A creature drawn by an inner sprite, as the guppy is.
class InnerSpriteCreature : public BaseSprite {
  public:
    static InnerSpriteCreature* create() {
        return make<InnerSpriteCreature>([](InnerSpriteCreature& c) { return c.init(); });
    }
    bool init() override {
        // The base must be set up before a child is added to it.
        if (!BaseSprite::init())
            return false;
        inner = engine::Sprite::create();
        inner->setContentSize({60, 40});
        addChild(inner);
        return true;
    }
    // This override is what leads the base class to the inner sprite; the lock test finds the
    // marker there and not on the creature itself.
    engine::Sprite* getFishSprite() override { return inner; }
    engine::Sprite* inner = nullptr;
};

TEST_F(SpriteBasesTest, LockMarkerIsSharedByBothLocksAndTheLastCallDecides) {
    InnerSpriteCreature* creature = InnerSpriteCreature::create();
    // The marker is made by the first lock, so a creature that was never locked has none.
    EXPECT_EQ(creature->getLockMarker(), nullptr);

    creature->setLockedByMissle(true);
    engine::Sprite* marker = creature->getLockMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getParent(), creature->inner);
    // The marker sits in the middle of the inner sprite: half of 60 by 40 is (30, 20).
    EXPECT_EQ(marker->getPosition().x, 30);
    EXPECT_EQ(marker->getPosition().y, 20);
    EXPECT_TRUE(marker->isVisible());

    // Releasing one lock hides the marker although the other lock still holds. The two flags stay
    // independent; only the marker's visibility follows the latest call.
    creature->setLockedByEnergyBall(false);
    EXPECT_FALSE(marker->isVisible());
    EXPECT_TRUE(creature->isLockedByMissle());
    EXPECT_FALSE(creature->isLockedByEnergyBall());

    creature->setLockedByEnergyBall(true);
    creature->setLockedByMissle(true);
    // Locking again shows the same marker, so repeated locks do not pile up children.
    EXPECT_EQ(creature->getLockMarker(), marker);
    EXPECT_EQ(creature->inner->getChildrenCount(), 1u);
    EXPECT_TRUE(marker->isVisible());
}

TEST_F(SpriteBasesTest, TaggedAnimationsReuseTheRunningActionAndSetTheDelayEachTime) {
    registerAnimation("pet-snail-crawl", 4);
    engine::Scene* scene = harness.runEmptyScene();
    BaseSprite* sprite = BaseSprite::create();
    scene->addChild(sprite);
    engine::Animation* animation = engine::AnimationCache::instance().getAnimation("pet-snail-crawl");

    engine::Action* first = sprite->getRepetForeverAnimate(7, "pet-snail-crawl", 0.1f, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getTag(), 7);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    // The action can be found by its tag only once it runs on the sprite, so this must come before
    // the next call expects to get it back.
    sprite->runAction(first);
    EXPECT_EQ(sprite->getRepetForeverAnimate(7, "pet-snail-crawl", 0.2f, true), first);
    // The delay is written to the cached animation, which everything using that name shares, even
    // when the running action is handed back unchanged.
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.2f);
    EXPECT_NE(sprite->getAction(8, "pet-snail-crawl", 0.05f), first);

    // One forward play is four frames of 0.05 s; the reversed play ends on the first frame.
    auto* once = dynamic_cast<engine::ActionInterval*>(sprite->getAction(8, "pet-snail-crawl", 0.05f));
    ASSERT_NE(once, nullptr);
    EXPECT_FLOAT_EQ(once->getDuration(), 0.2f);
    auto* back = dynamic_cast<engine::Animate*>(sprite->getReverseAction(9, "pet-snail-crawl", 0.05f));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getTag(), 9);
    // The repeating action with tag 7 would go on setting frames over the reversed play, so it is
    // stopped first.
    sprite->stopAllActions();
    sprite->runAction(back);
    // Twenty frames of 1/60 s are about 0.33 s, well past the 0.2 s that the reversed play lasts.
    harness.stepFrames(20);
    EXPECT_EQ(sprite->getSpriteFrame(), animation->getFrames().front().get());

    // The common tool's versions on any node behave alike.
    engine::Action* tool = LumoCommonTool::getRepetForeverAnimate(sprite, 4, "pet-snail-crawl", 0.3f, false);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.3f);
    sprite->runAction(tool);
    EXPECT_EQ(LumoCommonTool::getRepetForeverAnimate(sprite, 4, "pet-snail-crawl", 0.1f, false), tool);
    // Both tool functions look up the same tag on the node, so getAction returns the repeating
    // action already running under tag 4. Tag 5 is free and gets a new one.
    EXPECT_EQ(LumoCommonTool::getAction(sprite, 4, "pet-snail-crawl", 0.1f), tool);
    EXPECT_NE(LumoCommonTool::getAction(sprite, 5, "pet-snail-crawl", 0.1f), nullptr);
}

TEST_F(SpriteBasesTest, AnAnimationWithoutFramesPlaysAPlaceholderInsteadOfSpinning) {
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so the previous sink is kept and put back
    // once the frames have run.
    auto previous = engine::setLogSink(
        [&](engine::LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
    engine::AnimationCache::instance().addAnimation(engine::Animation::create(), "empty-animation");
    engine::Scene* scene = harness.runEmptyScene();
    BaseSprite* sprite = BaseSprite::create();
    scene->addChild(sprite);
    // Two ways to have no frames: a registered animation that is empty, and a name the cache does
    // not know.
    for (const char* name : {"empty-animation", "never-registered"}) {
        engine::Action* action = sprite->getRepetForeverAnimate(3, name, 0.07f, false);
        ASSERT_NE(action, nullptr) << name;
        sprite->runAction(action);
        // Repeating something that takes no time could loop for ever inside one frame, so it is
        // already part of the check that this call returns.
        harness.stepFrames(10);
        EXPECT_NE(sprite->getSpriteFrame(), nullptr) << name;
        sprite->stopAllActions();
    }
    engine::setLogSink(previous);
    EXPECT_FALSE(lines.empty());
}

TEST_F(SpriteBasesTest, RandomPointsStayInsideTheirMargins) {
    BaseSprite* sprite = BaseSprite::create();
    // Draws at both ends of the range and in the middle.
    const uint32_t draws[] = {0, 799, 500, 79, 721};
    engine::Random::instance().script(draws, 5);
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i)
        xs.push_back(sprite->getRandomX(80));
    // Draws outside the margins are pulled to the nearer edge: 0 and 79 give 80, 799 and 721 give
    // 720, while 500 passes unchanged.
    EXPECT_EQ(xs, (std::vector<float>{80, 720, 500, 80, 720}));

    // A fixed seed makes the 500 points the same on every run, so a failure can be repeated.
    engine::Random::instance().seed(3);
    for (int i = 0; i < 500; ++i) {
        engine::Vec2 p = sprite->getRandomPosition(50, 40);
        EXPECT_GE(p.x, 50);
        EXPECT_LE(p.x, 750);
        EXPECT_GE(p.y, 40);
        // The upper limit is 325: the height loses 85 before the margin of 40 is taken off.
        EXPECT_LE(p.y, 450 - 85 - 40);
    }
}

TEST_F(SpriteBasesTest, SameDirectionTargetsStayAheadAndSurviveEmptyRanges) {
    BaseSprite* sprite = BaseSprite::create();
    sprite->setContentSize({60, 40});
    engine::Random::instance().seed(5);
    for (int i = 0; i < 300; ++i) {
        engine::Vec2 left = sprite->getTheSameDirectionRandomPosition(DirectionLeft, {400, 100});
        EXPECT_GE(left.x, 60);
        // A point to the left must be strictly short of the start, whereas one to the right may
        // fall on the start itself.
        EXPECT_LT(left.x, 400);
        engine::Vec2 right = sprite->getTheSameDirectionRandomPosition(DirectionRight, {400, 100});
        EXPECT_GE(right.x, 400);
        EXPECT_LE(right.x, 800 - 60);
        for (engine::Vec2 p : {left, right}) {
            EXPECT_GE(p.y, 60);
            // The upper limit works out at 275.
            EXPECT_LE(p.y, 450 - 85 - 30 - 60);
        }
    }
    // At the walls the random range is empty: no division by zero, a point inside the tank.
    EXPECT_EQ(sprite->getTheSameDirectionRandomPosition(DirectionLeft, {0, 100}).x, 60);
    EXPECT_EQ(sprite->getTheSameDirectionRandomPosition(DirectionRight, {800, 100}).x, 740);
    // A design size smaller than any margin turns the ranges negative. The lower margin then wins
    // for x, and the last call only has to return.
    engine::Device::instance().setDesignSize({0, 50});
    BaseSprite* tiny = BaseSprite::create();
    EXPECT_EQ(tiny->getRandomX(10), 10);
    tiny->getRandomPosition(10, 10);
}

TEST_F(SpriteBasesTest, ShakeStaysWithinItsStrengthAndEndsExactlyAtItsStart) {
    engine::Scene* scene = harness.runEmptyScene();
    auto* node = engine::Node::create();
    // Both numbers are exact in binary, so the comparisons with the start can demand equality
    // where a rounded value might differ.
    node->setPosition(123.25f, 45.5f);
    scene->addChild(node);
    node->runAction(Shake::create(0.5f, 5));
    bool moved = false;
    // Half a second is 30 frames: 29 are watched while the node shakes, and the 30th ends the
    // action and must put the node back.
    for (int i = 0; i < 29; ++i) {
        harness.stepFrames(1);
        EXPECT_LE(std::abs(node->getPositionX() - 123.25f), 5.0f);
        EXPECT_LE(std::abs(node->getPositionY() - 45.5f), 5.0f);
        moved = moved || node->getPosition().x != 123.25f;
    }
    // Without this, a shake that never moved the node would pass all the range checks.
    EXPECT_TRUE(moved);
    harness.stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 123.25f);
    EXPECT_EQ(node->getPositionY(), 45.5f);

    // Stopped half-way, it puts the node back too; a strength per axis holds each axis.
    node->runAction(Shake::create(2.0f, engine::Vec2{3, 0}));
    harness.stepFrames(10);
    // A strength of 0 on the y axis keeps y exactly in place even while x is shaking.
    EXPECT_EQ(node->getPositionY(), 45.5f);
    node->stopAllActions();
    EXPECT_EQ(node->getPositionX(), 123.25f);

    // A node destroyed while it shakes is left alone.
    auto* doomed = engine::Node::create();
    scene->addChild(doomed);
    doomed->runAction(Shake::create(1.0f, 4));
    harness.stepFrames(3);
    doomed->removeFromParent();
    // The step after the removal is the actual check: a shake that still reached for its node
    // would touch freed memory here.
    harness.stepFrames(1);
}

} // namespace
