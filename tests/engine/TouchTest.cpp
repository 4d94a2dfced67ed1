// One-by-one touch listeners: front-most first, claim and swallow, removal inside callbacks, pause.

#include "engine/backend/headless/TestHarness.h"
#include "engine/director/EventDispatcher.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Feeds made-up touches into a headless scene and compares the order in which listeners answer
// with a single log string. Each listener adds its name and a phase letter: b for began, m for
// moved, e for ended and c for cancelled. The members initialise in declaration order, so the
// harness exists before its scene, and the scene before the dispatcher taken from it. Most
// expectations follow from two things: which node is drawn last, and what the began callback
// returns.
struct TouchTest : ::testing::Test {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    std::string log;
    EventDispatcher* dispatcher = scene->getEventDispatcher();

    // A node with a listener that logs "<name><phase>" and claims when `claim` is set.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the claim flag are captured by value because the callback runs long after
        // this call has returned.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log += name + "b ";
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log += name + "m "; };
        l->onTouchEnded = [this, name](Touch*, Event*) { log += name + "e "; };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log += name + "c "; };
        dispatcher->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    Node* add(Node* parent, int z) {
        auto* n = Node::create();
        parent->addChild(n, z);
        return n;
    }
};

TEST_F(TouchTest, SwallowedTouchNeverReachesTheNodeBehind) {
    Node* back = add(scene, 0);
    Node* front = add(scene, 1);
    listen(back, "B", true, true);
    listen(front, "F", true, true);
    h.touchDown(10, 10);
    h.touchMove(12, 10);
    h.touchUp(12, 10);
    EXPECT_EQ(log, "Fb Fm Fe ");
}

TEST_F(TouchTest, DrawingOrderDecidesWhoIsInFront) {
    // Child drawn after its parent; a negative-z child before it; a later sibling after both.
    Node* parent = add(scene, 0);
    Node* under = add(parent, -1);
    Node* over = add(parent, 1);
    Node* sibling = add(scene, 0);
    // Nobody claims here, so the touch travels through all four listeners and the log shows the
    // whole order, front to back. It also holds no ended entries, since an unclaimed touch brings
    // none.
    listen(parent, "P", false, false);
    listen(under, "U", false, false);
    listen(over, "O", false, false);
    listen(sibling, "S", false, false);
    h.tap(1, 1);
    EXPECT_EQ(log, "Sb Ob Pb Ub ");
}

TEST_F(TouchTest, ClaimWithoutSwallowLetsOthersSeeTheSameTouch) {
    Node* back = add(scene, 0);
    Node* front = add(scene, 1);
    listen(back, "B", true, false);
    listen(front, "F", true, false);
    h.touchDown(10, 10);
    h.touchUp(10, 10);
    EXPECT_EQ(log, "Fb Bb Fe Be ");
}

TEST_F(TouchTest, UnclaimedTouchGetsNoLaterEventsAndLocationsAreKept) {
    Node* n = add(scene, 0);
    auto* l = listen(n, "N", false, true);
    h.touchDown(5, 5);
    h.touchUp(5, 5);
    EXPECT_EQ(log, "Nb ");
    Vec2 start, prev, now;
    // The callbacks are replaced on the listener already registered; this one claims, so the moves
    // now arrive. After moves to (3, 4) and (7, 9) the start is still (1, 2) and the previous
    // point is (3, 4).
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        prev = t->getPreviousLocation();
        now = t->getLocation();
    };
    h.touchDown(1, 2);
    h.touchMove(3, 4);
    h.touchMove(7, 9);
    EXPECT_EQ(start, Vec2(1, 2));
    EXPECT_EQ(prev, Vec2(3, 4));
    EXPECT_EQ(now, Vec2(7, 9));
}

TEST_F(TouchTest, ListenerRemovingItselfInItsCallbackGetsNothingMore) {
    Node* back = add(scene, 0);
    Node* front = add(scene, 1);
    listen(back, "B", true, true);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        log += "Fb ";
        // Removed while its own callback is running and without claiming, so the same tap goes on
        // to B. The first tap logs "Fb Bb Be" and the second just "Bb Be".
        dispatcher->removeEventListener(l);
        return false;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(l, front);
    h.tap(0, 0);
    h.tap(0, 0);
    EXPECT_EQ(log, "Fb Bb Be Bb Be ");
}

// A collectable that claims a tap takes its listener away at once; the tap is still its own and
// never reaches the tank behind it (which would drop food there).
TEST_F(TouchTest, ASwallowingClaimerThatRemovesItselfStillSwallowsThatTouch) {
    Node* back = add(scene, 0);
    Node* front = add(scene, 1);
    listen(back, "B", true, false);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [&](Touch*, Event*) {
        log += "Fb ";
        dispatcher->removeEventListener(l);
        return true;
    };
    // Not expected to run: the listener is gone by the time the finger lifts, though its claim
    // still keeps the touch from B.
    l->onTouchEnded = [&](Touch*, Event*) { log += "Fe "; };
    dispatcher->addEventListenerWithSceneGraphPriority(l, front);
    h.tap(0, 0);
    EXPECT_EQ(log, "Fb ");
    h.tap(0, 0);
    EXPECT_EQ(log, "Fb Bb Be ");
}

TEST_F(TouchTest, PausedInvisibleOrDetachedNodesGetNoTouches) {
    Node* a = add(scene, 0);
    Node* hiddenParent = add(scene, 0);
    Node* b = add(hiddenParent, 0);
    Node* detached = Node::create();
    listen(a, "A", true, false);
    listen(b, "B", true, false);
    // This node is never added to the scene, so its listener stays silent in both taps.
    listen(detached, "D", true, false);
    a->pause();
    hiddenParent->setVisible(false);
    h.tap(0, 0);
    EXPECT_EQ(log, "");
    a->resume();
    hiddenParent->setVisible(true);
    h.tap(0, 0);
    // Both parents have z 0, so the one added later, with B inside it, lies in front of A.
    EXPECT_EQ(log, "Bb Ab Be Ae ");
    // Clean-up on removal drops the node's listeners.
    size_t before = dispatcher->listenerCount();
    a->removeFromParent();
    EXPECT_EQ(dispatcher->listenerCount(), before - 1);
}

TEST_F(TouchTest, ConvertTouchToNodeSpace) {
    Node* n = add(scene, 0);
    n->setPosition(100, 200);
    auto* l = EventListenerTouchOneByOne::create();
    Vec2 local;
    l->onTouchBegan = [&](Touch* t, Event* e) {
        // The node sits at (100, 200), so a touch at (110, 230) is (10, 30) in its own space.
        local = e->getCurrentTarget()->convertTouchToNodeSpace(t);
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(l, n);
    h.touchDown(110, 230);
    EXPECT_EQ(local, Vec2(10, 30));
}

} // namespace
