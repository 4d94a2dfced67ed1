// Scene stack: run, replace, push, pop, fades; the frame loop.

#include "engine/actions/ActionInterval.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/director/Transition.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A scene that counts its entries and exits and runs a timer.
struct Screen : Scene {
    // Tests compare these counters exactly: a scene that enters twice, or ticks while covered,
    // shows up as a wrong number.
    int enters = 0, finishes = 0, exits = 0, ticks = 0;
    bool init() override {
        Scene::init();
        // An interval of 0 fires on each frame, so ticks equals the number of frames the scene has
        // run.
        schedule([this](float) { ++ticks; }, 0, "tick");
        return true;
    }
    void onEnter() override {
        Scene::onEnter();
        ++enters;
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        ++finishes;
    }
    void onExit() override {
        Scene::onExit();
        ++exits;
    }
};

struct DirectorTest : ::testing::Test {
    // Declared before d, so the harness is set up by the time the Director is fetched. Each test
    // gets its own.
    TestHarness h;
    Director* d = Director::getInstance();
};

TEST_F(DirectorTest, PushPausesTheCoveredSceneAndPopResumesIt) {
    auto* base = engine::create<Screen>();
    h.runScene(base);
    auto* mover = Node::create();
    base->addChild(mover);
    mover->runAction(MoveBy::create(1.0f, {60, 0}));
    h.stepFrames(10);
    auto* dialog = engine::create<Screen>();
    Weak<Screen> weakDialog(dialog);
    d->pushScene(dialog);
    h.stepFrames(1); // applied at the end of this frame
    EXPECT_EQ(d->getRunningScene(), dialog);
    EXPECT_EQ(base->exits, 1);
    EXPECT_FALSE(base->isRunning());
    // Taken once the push has been applied. If the values are unchanged 30 frames later, both the
    // timers and the actions of the covered scene have stopped.
    int ticks = base->ticks;
    float x = mover->getPositionX();
    h.stepFrames(30);
    EXPECT_EQ(base->ticks, ticks);
    EXPECT_EQ(mover->getPositionX(), x);
    // The dialog entered at the end of the previous frame, too late to tick in it, so 30 steps
    // give exactly 30 ticks.
    EXPECT_EQ(dialog->ticks, 30);

    d->popScene();
    h.stepFrames(1);
    EXPECT_EQ(d->getRunningScene(), base);
    EXPECT_EQ(base->enters, 2);
    // Entering without a fade also reports a finished transition, so the counts of enters and
    // finishes stay equal: one from the start, one from the pop.
    EXPECT_EQ(base->finishes, 2);
    EXPECT_FALSE(weakDialog); // popped scene released
    h.stepFrames(5);
    // The frame that applied the pop gave base no tick, hence exactly 5 more. The action likewise
    // goes on from where it stopped.
    EXPECT_EQ(base->ticks, ticks + 5);
    EXPECT_GT(mover->getPositionX(), x);
}

TEST_F(DirectorTest, ReplaceAfterPushEndsTheCoveredSceneToo) {
    auto* base = engine::create<Screen>();
    h.runScene(base);
    Weak<Screen> weakBase(base);
    d->pushScene(engine::create<Screen>());
    h.stepFrames(1);
    auto* next = engine::create<Screen>();
    d->replaceScene(next);
    h.stepFrames(1);
    // After the push the stack held two scenes. The replace leaves one, and the weak pointer shows
    // that base was freed rather than kept beneath the new scene.
    EXPECT_EQ(d->getSceneCount(), 1u);
    EXPECT_EQ(d->getRunningScene(), next);
    EXPECT_FALSE(weakBase);
    EXPECT_EQ(next->enters, 1);
}

TEST_F(DirectorTest, FadeReplaceBlocksTouchesAndEntersTheNewSceneOnce) {
    auto* first = engine::create<Screen>();
    h.runScene(first);
    int touches = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        // Declining the touch is enough here, since only the began calls are counted.
        return false;
    };
    // This listener is registered by priority alone, not through either scene, so it outlives the
    // replace. The zero count during the fade therefore comes from blocking, and the later tap
    // proves that the listener still works.
    d->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    auto* second = engine::create<Screen>();
    Weak<Screen> weakFirst(first);
    d->replaceScene(TransitionFade::create(0.3f, second));
    h.stepFrames(1);
    ASSERT_TRUE(d->isInTransition());
    // The new scene enters when the fade starts, but hears that the transition finished only at
    // the handover.
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(second->finishes, 0);
    EXPECT_TRUE(first->isRunning()); // fades out while still running
    h.tap(10, 10);
    EXPECT_EQ(touches, 0);
    // During the fade the running scene is the transition itself, so this cast holds only after
    // the isInTransition check above.
    auto* fade = static_cast<TransitionFade*>(d->getRunningScene());
    h.stepFrames(9);
    // Nine frames at 60 per second are 0.15 s, half of the fade. The curtain is fully opaque there
    // and hides the change of scene.
    EXPECT_EQ(fade->getCurtain()->getOpacity(), 255);
    h.stepFrames(8);
    EXPECT_TRUE(d->isInTransition());
    h.stepFrames(1); // 18 frames = 0.3 s
    EXPECT_FALSE(d->isInTransition());
    EXPECT_EQ(d->getRunningScene(), second);
    // Still 1: the handover makes the scene the running one without entering it a second time.
    EXPECT_EQ(second->enters, 1);
    EXPECT_EQ(second->finishes, 1);
    EXPECT_FALSE(weakFirst);
    h.tap(10, 10);
    EXPECT_EQ(touches, 1);
}

TEST_F(DirectorTest, FadeOfAnyLengthHandsOverOnItsLastFrame) {
    // Duration and the frame, counted from the replace, on which the new scene has taken over: the first
    // frame applies the replace, then the fade runs its own frames (a fade of 0 takes one).
    const std::pair<float, int> cases[] = {{0.0f, 2},  {1.0f / 60, 2}, {0.05f, 4},
                                           {0.3f, 19}, {1.0f, 61},     {2.5f, 151}};
    for (auto [duration, frame] : cases) {
        SCOPED_TRACE(duration);
        auto* first = engine::create<Screen>();
        h.runScene(first);
        Weak<Screen> weakFirst(first);
        auto* second = engine::create<Screen>();
        d->replaceScene(TransitionFade::create(duration, second));
        int took = 0;
        // The cap turns a handover that never comes into a failed count instead of an endless
        // loop. The longest case needs 151 frames.
        while (took < 1000 && d->getRunningScene() != second) {
            h.stepFrames(1);
            ++took;
        }
        // For 0.05 s the fade takes 3 frames, plus 1 to apply the replace, which gives 4. For 2.5
        // s it is 150 + 1 = 151.
        EXPECT_EQ(took, frame);
        EXPECT_FALSE(d->isInTransition());
        EXPECT_EQ(second->enters, 1);
        EXPECT_EQ(second->finishes, 1);
        EXPECT_FALSE(weakFirst);
        // The cases share one Director, so a count of 1 also shows that nothing piles up from
        // earlier rounds.
        EXPECT_EQ(d->getSceneCount(), 1u);
    }
}

TEST_F(DirectorTest, FadePushKeepsTheCoveredSceneForPop) {
    auto* base = engine::create<Screen>();
    h.runScene(base);
    auto* top = engine::create<Screen>();
    d->pushScene(TransitionFade::create(0.5f, top));
    // One frame applies the push and 30 make up the 0.5 s, so 32 leaves one to spare.
    h.stepFrames(32);
    EXPECT_EQ(d->getRunningScene(), top);
    // Only base and top remain: the transition does not stay on the stack as an entry of its own.
    EXPECT_EQ(d->getSceneCount(), 2u);
    EXPECT_EQ(base->exits, 1);
    d->popScene();
    h.stepFrames(1);
    EXPECT_EQ(d->getRunningScene(), base);
    EXPECT_EQ(base->enters, 2);
    // Popping the root is refused, not a crash.
    d->popScene();
    h.stepFrames(1);
    EXPECT_EQ(d->getRunningScene(), base);
}

TEST_F(DirectorTest, PopToRootAndStoppedFrameLoop) {
    auto* root = engine::create<Screen>();
    h.runScene(root);
    d->pushScene(engine::create<Screen>());
    d->pushScene(engine::create<Screen>());
    h.stepFrames(1);
    // Both pushes were requested before the step, and a single frame applied them in order on top
    // of the root.
    EXPECT_EQ(d->getSceneCount(), 3u);
    d->popToRootScene();
    h.stepFrames(1);
    EXPECT_EQ(d->getSceneCount(), 1u);
    // The root enters once more although two scenes were removed above it.
    EXPECT_EQ(root->enters, 2);

    uint64_t frames = d->getTotalFrames();
    int ticks = root->ticks;
    d->stopAnimation();
    h.stepFrames(10);
    // While stopped, stepping neither counts frames nor runs timers.
    EXPECT_EQ(d->getTotalFrames(), frames);
    EXPECT_EQ(root->ticks, ticks);
    d->startAnimation();
    h.stepFrames(10);
    // Exactly 10 more: the frames stepped while stopped are not made up for after the restart.
    EXPECT_EQ(root->ticks, ticks + 10);
    EXPECT_EQ(d->getVisibleSize(), Size(800, 450));
}

} // namespace
