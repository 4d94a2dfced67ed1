// Action timing under the fixed 1/60 s step, composites, speed, easing and tags.

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/director/ActionManager.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct ActionTest : ::testing::Test {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    Node* node = nullptr;
    void SetUp() override {
        node = Node::create();
        scene->addChild(node);
    }
    // Steps until `flag` turns true; returns the frame count it took (or -1 after `limit`).
    int framesUntil(const bool& flag, int limit = 5000) {
        for (int i = 1; i <= limit; ++i) {
            h.stepFrames(1);
            if (flag)
                return i;
        }
        return -1;
    }
};

TEST_F(ActionTest, IntervalFinishesOnTheFrameItsDurationEnds) {
    // Durations and the frame each must end on.
    const std::pair<float, int> cases[] = {{0.5f, 30}, {1.0f, 60}, {0.3f, 18},
                                           {0.07f, 5}, {0.0f, 1},  {2.5f, 150}};
    for (auto [duration, frame] : cases) {
        bool done = false;
        node->setPosition(0, 0);
        node->runAction(
            Sequence::create(MoveTo::create(duration, {100, 0}), CallFunc::create([&] { done = true; })));
        EXPECT_EQ(framesUntil(done), frame) << duration;
        EXPECT_FLOAT_EQ(node->getPositionX(), 100) << duration;
    }
}

TEST_F(ActionTest, MoveIsHalfwayAtHalfTimeAndStopsAtTheEnd) {
    node->runAction(MoveBy::create(1.0f, {60, -30}));
    h.stepFrames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getPositionY(), -15, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    h.stepFrames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    h.stepFrames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionTest, SequenceOfMoveDelayAndCallRunsTheCallOnTheRightFrame) {
    uint64_t calledAt = 0;
    node->runAction(Sequence::create({MoveTo::create(0.5f, {10, 0}), DelayTime::create(0.25f),
                                      CallFunc::create([&] { calledAt = h.frames(); })}));
    h.stepFrames(44);
    EXPECT_EQ(calledAt, 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    h.stepFrames(1);
    EXPECT_EQ(calledAt, 45u);
}

TEST_F(ActionTest, SequenceCarriesLeftoverTimeIntoTheNextStep) {
    // 0.01 s then a 1 s move: the move has 1/60 - 0.01 s behind it after the first frame.
    node->runAction(Sequence::create(DelayTime::create(0.01f), MoveBy::create(1.0f, {600, 0})));
    h.stepFrames(1);
    EXPECT_NEAR(node->getPositionX(), 600 * (1.0 / 60 - 0.01), 0.01);
}

// A step that ends within the tolerance before its time hands the next one a start of 0, never a
// negative time: a power easing of a negative time is not a number.
TEST_F(ActionTest, AStepEndingWithinTheToleranceStartsTheNextAtZero) {
    for (auto* ease : {static_cast<ActionInterval*>(EaseIn::create(MoveTo::create(1, {100, 0}), 0.6f)),
                       static_cast<ActionInterval*>(EaseOut::create(MoveTo::create(1, {100, 0}), 0.6f))}) {
        node->setPosition(0, 0);
        auto* sequence = Sequence::create(DelayTime::create(0.5f), ease);
        sequence->startWithTarget(node);
        sequence->update(float((0.5 - 5e-6) / 1.5));
        EXPECT_EQ(node->getPosition(), (Vec2{0, 0}));
        sequence->update(1);
        EXPECT_EQ(node->getPosition(), (Vec2{100, 0}));
    }
}

TEST_F(ActionTest, RepeatOfStepsShorterThanAFrameRunsAsManyAsFit) {
    int steps = 0;
    bool done = false;
    node->runAction(Sequence::create(
        Repeat::create(Sequence::create(DelayTime::create(0.008f), CallFunc::create([&] { ++steps; })), 2000),
        CallFunc::create([&] { done = true; })));
    h.stepFrames(1);
    EXPECT_EQ(steps, 2); // 0.0167 s holds two steps of 0.008
    EXPECT_EQ(framesUntil(done) + 1, 960);
    EXPECT_EQ(steps, 2000);
}

TEST_F(ActionTest, RepeatForeverOfASequenceKeepsItsPeriod) {
    std::vector<uint64_t> calls;
    node->runAction(
        RepeatForever::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), DelayTime::create(0.25f),
                                               CallFunc::create([&] { calls.push_back(h.frames()); }))));
    h.stepFrames(45 * 4);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], 45u);
    EXPECT_EQ(calls[3], 180u);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SpeedChangedMidRunStretchesTheRestOfItsInnerAction) {
    bool done = false;
    auto* speed = Speed::create(
        Sequence::create(MoveBy::create(1.0f, {100, 0}), CallFunc::create([&] { done = true; })), 0.82f);
    speed->setTag(7);
    node->runAction(speed);
    h.stepFrames(30); // inner time 30 * 0.82 / 60 = 0.41 s
    EXPECT_NEAR(node->getPositionX(), 41, 0.01);
    auto* found = dynamic_cast<Speed*>(node->getActionByTag(7));
    ASSERT_EQ(found, speed);
    EXPECT_FLOAT_EQ(found->getSpeed(), 0.82f);
    found->setSpeed(0.38f);
    // 0.59 s of inner time left at 0.38: 93.2 frames, so the end call runs on the 94th.
    EXPECT_EQ(framesUntil(done), 94);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestPart) {
    bool done = false;
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(1.0f, 2.0f), FadeTo::create(0.25f, 0)),
        CallFunc::create([&] { done = true; })));
    h.stepFrames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_NEAR(node->getScale(), 1.5f, 1e-3);
    EXPECT_EQ(framesUntil(done), 30);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
}

TEST_F(ActionTest, EasingCurvesHitTheirKnownMidpointsAndEndExactly) {
    struct Case {
        const char* name;
        ActionInterval* (*make)(ActionInterval*);
        float atQuarter; // progress at t = 0.25
    };
    const Case cases[] = {
        {"in 2", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 2); }, 0.0625f},
        {"in 0.5", [](ActionInterval* a) -> ActionInterval* { return EaseIn::create(a, 0.5f); }, 0.5f},
        {"out 2", [](ActionInterval* a) -> ActionInterval* { return EaseOut::create(a, 2); }, 0.5f},
        {"inout 2", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 2); }, 0.125f},
        {"inout 0.5", [](ActionInterval* a) -> ActionInterval* { return EaseInOut::create(a, 0.5f); },
         0.5f * std::sqrt(0.5f)},
        {"sine in", [](ActionInterval* a) -> ActionInterval* { return EaseSineIn::create(a); },
         1 - std::cos(0.25f * 3.14159265f / 2)},
        {"sine out", [](ActionInterval* a) -> ActionInterval* { return EaseSineOut::create(a); },
         std::sin(0.25f * 3.14159265f / 2)},
        {"sine inout", [](ActionInterval* a) -> ActionInterval* { return EaseSineInOut::create(a); },
         -0.5f * (std::cos(0.25f * 3.14159265f) - 1)},
        {"expo in", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialIn::create(a); },
         std::pow(2.0f, -7.5f)},
        {"expo out", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialOut::create(a); },
         1 - std::pow(2.0f, -2.5f)},
        {"expo inout", [](ActionInterval* a) -> ActionInterval* { return EaseExponentialInOut::create(a); },
         0.5f * std::pow(2.0f, -5.0f)},
    };
    for (const Case& c : cases) {
        node->stopAllActions();
        node->setPosition(0, 0);
        node->runAction(c.make(MoveTo::create(1.0f, {100, 0})));
        h.stepFrames(15);
        EXPECT_NEAR(node->getPositionX(), 100 * c.atQuarter, 0.05) << c.name;
        h.stepFrames(45);
        EXPECT_FLOAT_EQ(node->getPositionX(), 100) << c.name;
    }
}

TEST_F(ActionTest, TagsFindAndStopActions) {
    auto* a = node->runAction(MoveBy::create(1, {1, 0}));
    a->setTag(3);
    node->runAction(RotateBy::create(1, 90))->setTag(3);
    node->runAction(ScaleTo::create(1, 2))->setTag(4);
    EXPECT_EQ(node->getActionByTag(3), a);
    node->stopActionByTag(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->runAction(FadeOut::create(1))->setTag(3);
    node->stopAllActionsByTag(3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(3), nullptr);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    h.stepFrames(60);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
}

TEST_F(ActionTest, CustomActionCallsItsHooksInOrder) {
    std::vector<std::string> log;
    std::vector<float> ts;
    node->runAction(ActionCustom::create(
        0.05f,
        [&](Node* n, float t) {
            EXPECT_EQ(n, node);
            ts.push_back(t);
        },
        [&](Node*) { log.push_back("start"); }, [&](Node*) { log.push_back("stop"); }));
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    h.stepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"}));
    ASSERT_EQ(ts.size(), 3u);
    EXPECT_NEAR(ts[0], 1.0f / 3, 1e-4);
    EXPECT_FLOAT_EQ(ts[2], 1.0f);
}

TEST_F(ActionTest, ReversesUndoTheirForwardAction) {
    auto* bezier = BezierBy::create(0.5f, {{100, 0}, {20, 50}, {80, 50}});
    auto* spline = CatmullRomBy::create(0.5f, {{0, 0}, {30, 40}, {60, -10}});
    node->runAction(Sequence::create(
        {MoveBy::create(0.5f, {30, 20}), MoveBy::create(0.5f, {30, 20})->reverse(), bezier, bezier->reverse(),
         spline, spline->reverse(), ScaleBy::create(0.5f, 4), ScaleBy::create(0.5f, 4)->reverse(),
         RotateBy::create(0.5f, 90), RotateBy::create(0.5f, 90)->reverse()}));
    h.stepFrames(30 * 10);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-3);
    EXPECT_NEAR(node->getScale(), 1, 1e-5);
    EXPECT_NEAR(node->getRotation(), 0, 1e-4);
}

TEST_F(ActionTest, PathActionsFollowTheirCurvesAndStackWithOtherMoves) {
    struct Case {
        const char* name;
        std::function<ActionInterval*()> make;
        Vec2 atQuarter, atHalf, atEnd; // from a start at (10, 10), over 1 s
    };
    const Case cases[] = {
        // Cubic Bezier at t = 1/2: (start + 3 c1 + 3 c2 + end) / 8.
        {"bezier by",
         [] {
             return BezierBy::create(1.0f, {{80, 0}, {0, 40}, {80, 40}});
         },
         {22.5f, 32.5f},
         {50, 40},
         {90, 10}},
        {"bezier to",
         [] {
             return BezierTo::create(1.0f, {{0, 0}, {10, 50}, {0, 50}});
         },
         {8.4375f, 32.34375f},
         {5, 38.75f},
         {0, 0}},
        // Catmull-Rom passes through each point; between them it bends (linear would give 25, 30).
        {"catmull-rom by",
         [] {
             return CatmullRomBy::create(1.0f, {{0, 0}, {30, 40}, {60, -10}});
         },
         {10 + 14.0625f, 10 + 21.5625f},
         {40, 50},
         {70, 0}},
        // Two jumps of height 20: tops at 1/4 and 3/4, on the ground at 1/2.
        {"jump by",
         [] {
             return JumpBy::create(1.0f, {60, 0}, 20, 2);
         },
         {25, 30},
         {40, 10},
         {70, 10}},
        {"jump to",
         [] {
             return JumpTo::create(1.0f, {70, 10}, 20, 2);
         },
         {25, 30},
         {40, 10},
         {70, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setPosition(10, 10);
        node->runAction(c.make());
        h.stepFrames(15);
        EXPECT_NEAR(node->getPositionX(), c.atQuarter.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.atQuarter.y, 1e-3);
        h.stepFrames(15);
        EXPECT_NEAR(node->getPositionX(), c.atHalf.x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), c.atHalf.y, 1e-3);
        h.stepFrames(30);
        EXPECT_FLOAT_EQ(node->getPositionX(), c.atEnd.x);
        EXPECT_FLOAT_EQ(node->getPositionY(), c.atEnd.y);
    }

    // A path and a move on the same node add up.
    const std::function<ActionInterval*()> paths[] = {
        [] {
            return CatmullRomBy::create(1.0f, {{0, 0}, {30, 40}, {60, -10}});
        },
        [] {
            return BezierBy::create(1.0f, {{60, -10}, {0, 40}, {80, 40}});
        },
        [] {
            return JumpBy::create(1.0f, {60, -10}, 20, 1);
        },
    };
    for (const auto& path : paths) {
        node->stopAllActions();
        node->setPosition(10, 10);
        node->runAction(path());
        node->runAction(MoveBy::create(0.5f, {0, 100}));
        h.stepFrames(60);
        EXPECT_NEAR(node->getPositionX(), 70, 1e-3);
        EXPECT_NEAR(node->getPositionY(), 100, 1e-3);
    }
}

TEST_F(ActionTest, InstantsAndVisibilityActions) {
    auto* sprite = Sprite::create();
    scene->addChild(sprite);
    sprite->runAction(Sequence::create({Place::create({5, 6}), FlipX::create(true), Hide::create(),
                                        DelayTime::create(0.1f), ToggleVisibility::create()}));
    h.stepFrames(1);
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 6));
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isVisible());
    h.stepFrames(6);
    EXPECT_TRUE(sprite->isVisible());

    // Blink toggles visibility and restores it at the end.
    int hidden = 0;
    sprite->runAction(Blink::create(1.0f, 5));
    for (int i = 0; i < 60; ++i) {
        h.stepFrames(1);
        hidden += !sprite->isVisible();
    }
    EXPECT_GT(hidden, 20);
    EXPECT_LT(hidden, 40);
    EXPECT_TRUE(sprite->isVisible());

    sprite->runAction(Sequence::create(TintTo::create(0.5f, 255, 0, 0), TintBy::create(0.5f, 0, 100, -300)));
    h.stepFrames(60);
    EXPECT_EQ(sprite->getColor(), (Color3B{255, 100, 0}));

    Weak<Sprite> weak(sprite);
    sprite->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
    h.stepFrames(30);
    EXPECT_FALSE(weak);
}

TEST_F(ActionTest, RotateToTurnsTheShortWay) {
    node->setRotation(350);
    node->runAction(RotateTo::create(0.5f, 10));
    h.stepFrames(15);
    EXPECT_NEAR(std::fmod(node->getRotation() + 360, 360.0f), 0, 1e-3);
    h.stepFrames(15);
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.0f), 10, 1e-3);
}

struct Bar : Node, PercentageTarget {
    float pct = 0;
    void setPercentage(float p) override { pct = p; }
    float getPercentage() const override { return pct; }
};

TEST_F(ActionTest, ProgressActionsDriveAPercentageTarget) {
    auto* bar = engine::create<Bar>();
    scene->addChild(bar);
    bar->pct = 20;
    bar->runAction(Sequence::create(ProgressTo::create(0.5f, 100), ProgressFromTo::create(0.5f, 50, 0)));
    h.stepFrames(15);
    EXPECT_NEAR(bar->pct, 60, 1e-3);
    h.stepFrames(30);
    EXPECT_NEAR(bar->pct, 25, 1e-3);
}

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndTakesTheDelayWhenMade) {
    auto* tex = Texture2D::createWithPixels(4, 4, std::vector<uint8_t>(64, 255));
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        auto* f = SpriteFrame::createWithTexture(tex, {0, 0, 4, 4});
        f->setName("f" + std::to_string(i));
        frames.push_back(f);
    }
    auto* anim = Animation::createWithSpriteFrames(frames, 0.1f);
    AnimationCache::instance().addAnimation(anim, "walk");
    ASSERT_EQ(AnimationCache::instance().getAnimation("walk"), anim);
    EXPECT_EQ(AnimationCache::instance().getAnimation("nope"), nullptr);

    auto* sprite = Sprite::createWithSpriteFrame(frames[0]);
    scene->addChild(sprite);
    auto* once = Animate::create(anim);
    anim->setDelayPerUnit(1.0f); // only later Animates see this
    EXPECT_FLOAT_EQ(once->getDuration(), 0.3f);
    sprite->runAction(Sequence::create(once, once->reverse()));
    std::string seen;
    for (int i = 0; i < 36; ++i) {
        h.stepFrames(1);
        if (seen.empty() || seen.back() != sprite->displayFrameName().back())
            seen += sprite->displayFrameName().back();
    }
    EXPECT_EQ(seen, "01210"); // there and back
    EXPECT_FLOAT_EQ(Animate::create(anim)->getDuration(), 3.0f);

    auto* forever = RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, 0.05f)));
    sprite->runAction(forever);
    h.stepFrames(9 * 10); // 10 passes of 0.15 s
    EXPECT_EQ(sprite->displayFrameName(), "f0");
}

} // namespace

namespace {

TEST(ActionCrowd, ManyNodesEachWithARepeatingSequenceStayInStep) {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    std::vector<Node*> nodes;
    for (int i = 0; i < 64; ++i) {
        auto* n = Node::create();
        n->setPosition(float(i), 0);
        scene->addChild(n, i % 3);
        n->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, {10, 0}), FadeTo::create(0.25f, 0),
                             MoveBy::create(0.5f, {-10, 0}), FadeTo::create(0.25f, 255))));
        nodes.push_back(n);
    }
    h.stepFrames(30);
    for (int i = 0; i < 64; ++i)
        EXPECT_FLOAT_EQ(nodes[size_t(i)]->getPositionX(), float(i) + 10);
    h.stepFrames(60 + 90 * 4); // whole periods of 1.5 s
    for (int i = 0; i < 64; ++i) {
        EXPECT_NEAR(nodes[size_t(i)]->getPositionX(), float(i), 1e-3);
        EXPECT_EQ(nodes[size_t(i)]->getOpacity(), 255);
    }
}

} // namespace

namespace {

// Forwards to an engine interval action through the virtual interface only. It is a kind of its own,
// as a game's action is, so the manager, the repeat and the sequence around it take their general
// paths; an engine chain and the same chain wrapped part by part must move nodes identically.
class Forward final : public ActionInterval {
  public:
    static Forward* create(FiniteTimeAction* inner) { return engine::create<Forward>(inner); }
    bool init(FiniteTimeAction* inner) {
        inner_.reset(inner);
        duration_ = inner->getDurationExact();
        return true;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void stop() override {
        inner_->stop();
        ActionInterval::stop();
    }
    void update(float t) override { inner_->update(t); }
    Forward* clone() const override { return create(inner_->clone()); }

  private:
    RefPtr<FiniteTimeAction> inner_;
};

// The same for an action the manager steps itself (a repeat forever has no duration to take).
class ForwardStep final : public Action {
  public:
    static ForwardStep* create(Action* inner) { return engine::create<ForwardStep>(inner); }
    bool init(Action* inner) {
        inner_.reset(inner);
        return true;
    }
    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void stop() override {
        inner_->stop();
        Action::stop();
    }
    void step(float dt) override { inner_->step(dt); }
    bool isDone() const override { return inner_->isDone(); }
    ForwardStep* clone() const override { return create(inner_->clone()); }

  private:
    RefPtr<Action> inner_;
};

// Builds a chain from engine actions; `wrap` wraps each of them (parts, sequences, the outer action).
using Chain = std::function<Action*(bool wrap, int i)>;

FiniteTimeAction* part(FiniteTimeAction* a, bool wrap) {
    return wrap ? Forward::create(a) : a;
}

Sequence* sequence(bool wrap, std::initializer_list<FiniteTimeAction*> parts) {
    std::vector<FiniteTimeAction*> wrapped;
    for (FiniteTimeAction* a : parts)
        wrapped.push_back(part(a, wrap));
    return Sequence::create(wrapped);
}

Action* forever(bool wrap, Sequence* body) {
    if (!wrap)
        return RepeatForever::create(body);
    return ForwardStep::create(RepeatForever::create(Forward::create(body)));
}

TEST(ActionFastPath, EngineChainsMoveAndFadeExactlyAsTheSameChainsThroughTheVirtualInterface) {
    const Chain chains[] = {
        // The frame benchmark's chain, durations varying by node.
        [](bool w, int i) {
            float d = 0.5f + float(i % 10) * 0.1f;
            return forever(w, sequence(w, {MoveBy::create(d, {10, 5}), DelayTime::create(0.2f),
                                           FadeTo::create(0.3f, 120), MoveBy::create(d, {-10, -5}),
                                           FadeTo::create(0.3f, 255)}));
        },
        // Parts shorter than a step, a zero delay, To kinds that take their start from the node.
        [](bool w, int i) {
            return forever(w, sequence(w, {MoveTo::create(0.01f * float(1 + i % 3), {float(i), 7}),
                                           DelayTime::create(0), FadeOut::create(0.005f),
                                           MoveBy::create(0.37f, {3, -2}), FadeIn::create(0.4f)}));
        },
        // A sequence inside a sequence, and a body shorter than a frame.
        [](bool w, int) {
            return forever(
                w, sequence(w, {sequence(w, {MoveBy::create(0.004f, {1, 0}), FadeTo::create(0.003f, 10)}),
                                DelayTime::create(0.002f)}));
        },
        // More parts than a sequence holds in place; the plain side runs a copy made by clone.
        [](bool w, int i) {
            Sequence* s =
                sequence(w, {MoveBy::create(0.2f, {1, 2}), FadeTo::create(0.1f, 30), DelayTime::create(0.05f),
                             MoveBy::create(0.3f + 0.05f * float(i % 3), {-2, 1}), FadeIn::create(0.2f),
                             MoveTo::create(0.1f, {5, 5}), DelayTime::create(0.1f), FadeOut::create(0.15f)});
            return forever(w, w ? s : s->clone());
        },
        // A sequence run on its own (it ends), not under a repeat.
        [](bool w, int i) {
            Sequence* s = sequence(w, {MoveBy::create(0.3f + 0.1f * float(i % 4), {5, 5}),
                                       FadeTo::create(0.45f, 60), MoveBy::create(0.2f, {-1, 0})});
            return w ? static_cast<Action*>(ForwardStep::create(s)) : s;
        },
    };
    // Steps of the manager: frames, a long stall carrying over several parts, tiny and empty steps.
    const float odd[] = {0.25f, 1.0f / 144, 0.0f, 1.3f, 1.0f / 30, 0.7f};
    std::vector<float> steps;
    for (int s = 0; s < 220; ++s) {
        steps.push_back(1.0f / 60);
        if (s % 37 == 36)
            steps.push_back(odd[s / 37]);
    }

    for (size_t c = 0; c < std::size(chains); ++c) {
        TestHarness h;
        Scene* scene = h.runEmptyScene();
        std::vector<Node*> plain, wrapped;
        for (int i = 0; i < 12; ++i)
            for (bool w : {false, true}) {
                auto* n = Node::create();
                n->setPosition(float(i * 3), float(i));
                scene->addChild(n);
                n->runAction(chains[c](w, i));
                (w ? wrapped : plain).push_back(n);
            }
        ActionManager* manager = Director::getInstance()->getActionManager();
        int moved = 0, faded = 0; // steps that changed the first node
        for (size_t s = 0; s < steps.size(); ++s) {
            const Vec2 position = plain[0]->getPosition();
            const uint8_t opacity = plain[0]->getOpacity();
            // Mid-run changes on both sides: a stop, a pause and resume, a second action.
            for (auto* nodes : {&plain, &wrapped}) {
                if (s == 50)
                    (*nodes)[3]->stopAllActions();
                if (s == 60)
                    (*nodes)[5]->pause();
                if (s == 80)
                    (*nodes)[5]->resume();
                if (s == 90)
                    (*nodes)[7]->runAction(MoveBy::create(0.5f, {-4, 4}));
            }
            manager->update(steps[s]);
            moved += plain[0]->getPosition() != position;
            faded += plain[0]->getOpacity() != opacity;
            for (size_t i = 0; i < plain.size(); ++i) {
                ASSERT_EQ(plain[i]->getPositionX(), wrapped[i]->getPositionX()) << c << " " << s << " " << i;
                ASSERT_EQ(plain[i]->getPositionY(), wrapped[i]->getPositionY()) << c << " " << s << " " << i;
                ASSERT_EQ(plain[i]->getOpacity(), wrapped[i]->getOpacity()) << c << " " << s << " " << i;
            }
        }
        // The chains did run (nodes that never moved would compare equal too).
        EXPECT_GT(moved, 20) << c;
        EXPECT_GT(faded, 0) << c;
    }
}

// A node whose third move may stop actions or take nodes out of the scene (and so destroy them).
class Touchy : public Node {
  public:
    int* moves = nullptr;
    std::function<void()> onThirdMove;
    void setPosition(Vec2 p) override {
        Node::setPosition(p);
        if (moves && ++*moves == 3 && onThirdMove)
            onThirdMove();
    }
};

TEST(ActionFastPath, AMoveMayStopActionsAndRemoveNodesInTheMiddleOfTheFrame) {
    struct Case {
        const char* what;
        bool onNext;  // the first node's move acts on the second node, else on itself
        bool remove;  // out of the scene (destroyed, nothing else holds it), else its actions stopped
        int moves[2]; // moves of the two nodes over 10 frames
    };
    // The third frame, when the actions have only the manager's hold (and the node the scene's).
    const Case cases[] = {
        {"stops its own actions", false, false, {3, 10}},
        {"leaves the scene", false, true, {3, 10}},
        {"stops the next node's actions before they step", true, false, {10, 2}},
        {"takes the next node out before it steps", true, true, {10, 2}},
    };
    for (const Case& c : cases) {
        TestHarness h;
        Scene* scene = h.runEmptyScene();
        int moves[2] = {0, 0};
        Touchy* nodes[2];
        for (int i = 0; i < 2; ++i) {
            nodes[i] = engine::create<Touchy>();
            scene->addChild(nodes[i]);
            nodes[i]->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, {10, 0}), FadeTo::create(0.5f, 0))));
            nodes[i]->moves = &moves[i];
        }
        Touchy* acted = nodes[c.onNext ? 1 : 0];
        nodes[0]->onThirdMove = [acted, remove = c.remove] {
            if (remove)
                acted->removeFromParent();
            else
                acted->stopAllActions();
        };
        h.stepFrames(10);
        EXPECT_EQ(moves[0], c.moves[0]) << c.what;
        EXPECT_EQ(moves[1], c.moves[1]) << c.what;
        EXPECT_EQ(scene->getChildrenCount(), c.remove ? 1u : 2u) << c.what;
    }
}

} // namespace

namespace {

// Records each step in a shared log; a hook may act on the manager in the middle of the frame.
class Probe final : public Action {
  public:
    static Probe* create(char name, std::string* log) { return engine::create<Probe>(name, log); }
    bool init(char name, std::string* log) {
        name_ = name;
        log_ = log;
        return true;
    }
    void step(float) override {
        *log_ += name_;
        if (onStep) {
            auto hook = onStep; // the hook may replace itself
            hook();
        }
    }
    bool isDone() const override { return false; }
    Probe* clone() const override { return create(name_, log_); }
    std::function<void()> onStep;

  private:
    char name_ = '?';
    std::string* log_ = nullptr;
};

TEST(ActionManagerRecords, NodesWithManyActionsKeepTheirOrderThroughRemovalsSweepsAndNewRecords) {
    TestHarness h;
    ActionManager m;
    std::string log;
    Node* nodes[3];
    for (Node*& n : nodes) {
        n = Node::create();
        n->retain();
    }
    Node *a = nodes[0], *b = nodes[1], *c = nodes[2];
    std::map<char, Probe*> probes;
    auto run = [&](char name, Node* n) {
        probes[name] = Probe::create(name, &log);
        m.addAction(probes[name], n, false);
    };
    auto frame = [&] {
        log.clear();
        m.update(1.0f / 60);
        return log;
    };
    for (char name : {'a', 'b', 'c', 'd', 'e', 'f', 'g'})
        run(name, a);
    run('x', b);
    run('p', c);
    run('q', c);
    EXPECT_EQ(frame(), "abcdefgxpq");
    EXPECT_EQ(m.getNumberOfRunningActionsInTarget(a), 7u);

    // Removed slots leave gaps until the sweep after the frame; the rest keep their order.
    m.removeAction(probes['b']);
    m.removeAction(probes['f']);
    m.removeAction(probes['p']);
    EXPECT_EQ(m.getNumberOfRunningActionsInTarget(a), 5u);
    EXPECT_EQ(frame(), "acdegxq");
    // After the sweep: what is added goes after the survivors, including on a node left with one.
    run('h', a);
    run('r', c);
    m.removeAction(probes['a']);
    EXPECT_EQ(frame(), "cdeghxqr");
    EXPECT_EQ(m.getNumberOfRunningActionsInTarget(a), 5u);
    EXPECT_EQ(m.getNumberOfRunningActionsInTarget(c), 2u);

    // A node whose last action goes loses its record: run again, it steps after the others.
    m.removeAllActionsFromTarget(b);
    EXPECT_EQ(frame(), "cdeghqr");
    run('y', b);
    EXPECT_EQ(frame(), "cdeghqry");

    // From inside a step: slots added wait for the next frame (on this node and on one not yet
    // stepped), a removed one that has not stepped does not step, and a paused node stops at once.
    probes['d']->onStep = [&] {
        probes['d']->onStep = nullptr;
        run('i', a);
        run('s', c);
        m.removeAction(probes['e']);
        m.removeAction(probes['q']);
    };
    EXPECT_EQ(frame(), "cdghry");
    EXPECT_EQ(frame(), "cdghirsy");
    probes['c']->onStep = [&] {
        probes['c']->onStep = nullptr;
        m.pauseTarget(a);
    };
    EXPECT_EQ(frame(), "crsy");
    EXPECT_EQ(frame(), "rsy");
    m.resumeTarget(a);
    // Removing every action of a node in its own step, then running one: the new one waits.
    probes['g']->onStep = [&] {
        probes['g']->onStep = nullptr;
        m.removeAllActionsFromTarget(a);
        run('j', a);
    };
    EXPECT_EQ(frame(), "cdgrsy");
    EXPECT_EQ(frame(), "jrsy");
    EXPECT_EQ(m.getNumberOfRunningActionsInTarget(a), 1u);
    for (Node* n : nodes)
        n->release();
}

} // namespace
