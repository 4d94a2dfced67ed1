/*
 * Drives the director by hand for tests: it puts the global state back to a known start, runs
 * scenes, steps frames of fixed length, injects touches and searches the node tree. The state is
 * held in process-wide singletons, so two harnesses alive at once would share it.
 */
#include "engine/backend/headless/TestHarness.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Font.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextField.h"
#include "engine/scene/TextureCache.h"

#include <cmath>

namespace engine {

TestHarness::TestHarness() {
    resetAll();
    // Comes after the reset, so the renderer is handed to the director that the test will use.
    Director::getInstance()->setRenderer(&renderer_);
}

TestHarness::~TestHarness() {
    // renderer_ is still alive here, as members are destroyed only after this body.
    resetAll();
}

void TestHarness::resetAll() {
    IMEDispatcher::instance().reset();
    Director::reset();
    AnimationCache::instance().removeAll();
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAll();
    BMFont::clearCache();
    // Cleared after the director and the caches, so that objects autoreleased during those steps
    // go too.
    AutoreleasePool::instance().clear();
    Random::instance().seed(1);
    Clock::instance().setFixedTime(std::nullopt);
    Clock::instance().setOffset(0);
}

void TestHarness::runScene(Scene* scene) {
    Director* d = Director::getInstance();
    if (!d->getRunningScene()) {
        d->runWithScene(scene);
    } else {
        d->replaceScene(scene);
        // The frame makes the replacement take effect before returning, so this path advances time
        // by 1/60 s.
        stepFrames(1);
    }
}

Scene* TestHarness::runEmptyScene() {
    Scene* s = Scene::create();
    runScene(s);
    return s;
}

void TestHarness::stepFrames(int n) {
    for (int i = 0; i < n; ++i)
        Director::getInstance()->mainLoop(kFrame);
}

void TestHarness::stepSeconds(double s) {
    // Rounds up to whole frames: 0.51 s is 30.6, so 31 frames. The small subtraction keeps a
    // product such as 30.0000000001 from costing an extra frame.
    stepFrames(int(std::ceil(s * 60 - 1e-6)));
}

void TestHarness::touchDown(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchBegan(id, {x, y});
}

void TestHarness::touchMove(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchMoved(id, {x, y});
}

void TestHarness::touchUp(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchEnded(id, {x, y});
}

void TestHarness::touchCancel(float x, float y, int id) {
    Director::getInstance()->getEventDispatcher()->touchCancelled(id, {x, y});
}

void TestHarness::tap(float x, float y, int id) {
    touchDown(x, y, id);
    touchUp(x, y, id);
}

// A node is tested before its children, and one child's whole subtree before the next child, so
// with duplicate tags the first in that order is returned.
Node* TestHarness::findByTag(Node* root, int tag) {
    if (!root)
        return nullptr;
    if (root->getTag() == tag)
        return root;
    for (Node* child : root->getChildren())
        if (Node* found = findByTag(child, tag))
            return found;
    return nullptr;
}

Node* TestHarness::findByName(Node* root, const std::string& name) {
    if (!root)
        return nullptr;
    if (root->getName() == name)
        return root;
    for (Node* child : root->getChildren())
        if (Node* found = findByName(child, name))
            return found;
    return nullptr;
}

} // namespace engine
