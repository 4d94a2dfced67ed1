// Named timers, the per-frame update, pause and removal from inside callbacks.

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/backend/headless/TestHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Drives timers, per-frame updates and actions through a headless harness and checks how often and
// when they fire. The fixture starts an empty scene and puts one node in it before each test,
// because a node outside the running scene gets no timer calls. Each stepped frame lasts 1/60 s,
// so the expected counts are seconds times 60. The tests count callbacks in locals, then step to
// just before and onto the frame where something is due.
struct SchedulerTest : ::testing::Test {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    Node* node = nullptr;
    void SetUp() override {
        node = Node::create();
        scene->addChild(node);
    }
};

struct Counter : Node {
    int updates = 0;
    float lastDt = 0;
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
};

TEST_F(SchedulerTest, RepeatingTimerWithFirstDelayAndRepeatCount) {
    std::vector<uint64_t> at;
    // The arguments are interval, extra repeats and first delay. At 60 frames a second the firings
    // land on 60, then 60 + 30 and 90 + 30. Stepping to 200 passes frame 150, where a fourth
    // firing would show.
    node->schedule([&](float) { at.push_back(h.frames()); }, 0.5f, 2, 1.0f, "t");
    EXPECT_TRUE(node->isScheduled("t"));
    h.stepFrames(200);
    // First after 1 s, then every 0.5 s, 2 more times; then gone.
    EXPECT_EQ(at, (std::vector<uint64_t>{60, 90, 120}));
    EXPECT_FALSE(node->isScheduled("t"));
}

TEST_F(SchedulerTest, ForeverTimerFiresEveryIntervalUntilUnscheduled) {
    int n = 0;
    // Without a repeat count the timer runs until it is unscheduled, and the first call comes
    // after a whole interval: 59 frames give nothing, the 60th fires.
    node->schedule([&](float) { ++n; }, 1.0f, "clock");
    h.stepFrames(59);
    EXPECT_EQ(n, 0);
    h.stepFrames(1);
    EXPECT_EQ(n, 1);
    // 600 frames are ten more intervals, 1 + 10 = 11. The last firing is due on the very last
    // frame, so rounding that delayed it by one frame would leave 10.
    h.stepFrames(600);
    EXPECT_EQ(n, 11);
    node->unschedule("clock");
    h.stepFrames(120);
    EXPECT_EQ(n, 11);
    EXPECT_FALSE(node->isScheduled("clock"));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesTheTimer) {
    int a = 0, b = 0;
    node->schedule([&](float) { ++a; }, 0.1f, "k");
    h.stepFrames(6);
    EXPECT_EQ(a, 1);
    // The new timer takes over callback and interval and counts from zero. Had the old one
    // survived, the next 60 frames would have raised a by ten.
    node->schedule([&](float) { ++b; }, 1.0f, "k");
    h.stepFrames(60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // Other nodes' timers of the same key are separate.
    auto* other = Node::create();
    scene->addChild(other);
    int c = 0;
    other->schedule([&](float) { ++c; }, 1.0f, "k");
    h.stepFrames(60);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 1);
}

TEST_F(SchedulerTest, IntervalBelowAFrameFiresOncePerFrameWithTheElapsedTime) {
    std::vector<float> dts;
    // A frame is about 16.7 ms, so a 1 ms timer falls due many times within it; the missed calls
    // are not made up, and dt carries the whole frame.
    node->schedule([&](float dt) { dts.push_back(dt); }, 0.001f, "fast");
    h.stepFrames(5);
    ASSERT_EQ(dts.size(), 5u);
    for (float dt : dts)
        EXPECT_NEAR(dt, 1.0f / 60, 1e-6);
}

TEST_F(SchedulerTest, OnceTimersWithAndWithoutDelay) {
    std::vector<std::string> log;
    node->scheduleOnce([&](float) { log.push_back("now"); }, 0, "a");
    node->scheduleOnce([&](float) { log.push_back("later"); }, 5.0f, "b");
    h.stepFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    EXPECT_FALSE(node->isScheduled("a"));
    // Five seconds are 300 frames: 1 + 298 stops one short, and the next step fires it.
    h.stepFrames(298);
    EXPECT_EQ(log.size(), 1u);
    h.stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"now", "later"}));
    EXPECT_FALSE(node->isScheduled("b"));
}

TEST_F(SchedulerTest, CallbacksMayRescheduleUnscheduleAndRemoveNodes) {
    int self = 0, victim = 0, added = 0;
    auto* other = Node::create();
    scene->addChild(other);
    other->schedule([&](float) { ++victim; }, 0, "v");
    // Removes itself, removes the other node, and adds a timer that starts next frame.
    node->schedule(
        [&](float) {
            ++self;
            // The lambda goes on using its captures after unscheduling itself, so the scheduler
            // has to keep the running callback alive until it returns.
            node->unschedule("s");
            other->removeFromParent();
            node->schedule([&](float) { ++added; }, 0, "n");
        },
        0, "s");
    // A weak reference does not keep the node alive, so it shows that removal from the parent let
    // the node be destroyed.
    Weak<Node> weakOther(other);
    h.stepFrames(1);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(weakOther);
    // The other node's timer was scheduled first and may run before the removal, so its count is
    // recorded here and only later change is checked.
    int victimAfterFirst = victim;
    h.stepFrames(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(victim, victimAfterFirst);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWhileScheduled) {
    auto* c = engine::create<Counter>();
    scene->addChild(c);
    c->scheduleUpdate();
    h.stepFrames(10);
    EXPECT_EQ(c->updates, 10);
    EXPECT_FLOAT_EQ(c->lastDt, 1.0f / 60);
    c->unscheduleUpdate();
    h.stepFrames(10);
    EXPECT_EQ(c->updates, 10);
}

TEST_F(SchedulerTest, PausedNodeGetsNoTimerActionStepOrUpdateAndResumesWhereItWas) {
    auto* c = engine::create<Counter>();
    scene->addChild(c);
    auto* child = Node::create();
    c->addChild(child);
    int fired = 0, childFired = 0;
    c->scheduleUpdate();
    c->schedule([&](float) { ++fired; }, 0, "t");
    child->schedule([&](float) { ++childFired; }, 0, "t");
    // 60 units in one second is one unit per frame, so the position reads as the number of action
    // steps taken.
    c->runAction(MoveBy::create(1.0f, {60, 0}));
    h.stepFrames(30);
    c->pause();
    EXPECT_TRUE(c->isPaused());
    h.stepFrames(60);
    EXPECT_EQ(c->updates, 30);
    EXPECT_EQ(fired, 30);
    EXPECT_NEAR(c->getPositionX(), 30, 1e-3);
    EXPECT_EQ(childFired, 90); // pause does not reach children
    c->resume();
    h.stepFrames(30);
    EXPECT_EQ(c->updates, 60);
    EXPECT_NEAR(c->getPositionX(), 60, 1e-3);
}

TEST_F(SchedulerTest, PauseAndResumeReachATargetsTimersAtOnceEvenFromACallback) {
    auto* other = Node::create();
    auto* waker = Node::create();
    scene->addChild(other);
    scene->addChild(waker);
    std::string fired;
    // In scheduling order: a pauses both nodes, so b and c skip that frame; w resumes other.
    node->schedule(
        [&](float) {
            fired += 'a';
            other->pause();
            node->pause();
        },
        0, "a");
    other->schedule([&](float) { fired += 'b'; }, 0, "b");
    node->schedule([&](float) { fired += 'c'; }, 0, "c");
    waker->schedule([&](float) { other->resume(); }, 0, "w");
    // Frame 1 runs only a, then w resumes the other node. In frame 2 node is still paused, so b
    // alone fires.
    h.stepFrames(2);
    EXPECT_EQ(fired, "ab");
    node->schedule([&](float) { fired += 'd'; }, 0, "d"); // on a paused node: waits too
    h.stepFrames(1);
    EXPECT_EQ(fired, "abb");
    node->resume();
    // Now a runs again and pauses both nodes before b, c and d are reached, so this frame adds a
    // single letter.
    h.stepFrames(1);
    EXPECT_EQ(fired, "abba");
}

TEST_F(SchedulerTest, NothingFiresAfterRemovalWithCleanupNorBeforeEnteringTheScene) {
    auto* loose = Node::create();
    // The test's own reference holds the node while it has no parent, before it is added and after
    // it is removed; the release at the end balances it.
    loose->retain();
    int looseFired = 0;
    loose->schedule([&](float) { ++looseFired; }, 0, "t");
    loose->runAction(MoveBy::create(1, {10, 0}));
    h.stepFrames(5);
    EXPECT_EQ(looseFired, 0);
    EXPECT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    // The timer waited outside the scene and starts now: five calls for five frames, none for the
    // earlier ones.
    h.stepFrames(5);
    EXPECT_EQ(looseFired, 5);
    loose->removeFromParent();
    EXPECT_FALSE(loose->isScheduled("t"));
    EXPECT_EQ(loose->getNumberOfRunningActions(), 0u);
    h.stepFrames(5);
    EXPECT_EQ(looseFired, 5);
    loose->release();
}

TEST_F(SchedulerTest, StopAllActionsLeavesTimersAndChildren) {
    auto* child = Node::create();
    node->addChild(child);
    child->runAction(MoveBy::create(1, {60, 0}));
    node->runAction(MoveBy::create(1, {60, 0}));
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0, "t");
    // Stopped before any frame is stepped, the node's move never advances, while the child's own
    // action runs to half its distance.
    node->stopAllActions();
    h.stepFrames(30);
    EXPECT_EQ(fired, 30);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_NEAR(child->getPositionX(), 30, 1e-3);
}

} // namespace
