#pragma once
// TestHarness: what a test needs to run scenes headless. Construction resets the director (scenes,
// timers, actions, listeners), the autorelease pool, the animation, sprite-frame and texture caches, the
// random source (seed 1) and the fixed clock; destruction resets them again. Frames step a fixed 1/60 s and
// draw through a HeadlessRenderer. Touches are injected at design points (origin bottom left, y up).

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

class TestHarness {
  public:
    static constexpr float kFrame = 1.0f / 60;

    TestHarness();
    ~TestHarness();
    TestHarness(const TestHarness&) = delete;
    TestHarness& operator=(const TestHarness&) = delete;

    // Resets everything as construction does.
    static void resetAll();

    // Starts the scene at once (runWithScene, or replace when one already runs: applied at once).
    void runScene(Scene* scene);
    // A fresh empty scene, running.
    Scene* runEmptyScene();
    Scene* scene() const { return Director::getInstance()->getRunningScene(); }

    void stepFrames(int n = 1);
    // Whole frames covering s seconds (0.5 s = 30 frames).
    void stepSeconds(double s);
    uint64_t frames() const { return Director::getInstance()->getTotalFrames(); }

    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void touchCancel(float x, float y, int id = 0);
    // Down and up at the same point, no frame between.
    void tap(float x, float y, int id = 0);

    HeadlessRenderer& renderer() { return renderer_; }

    // Depth-first (root included); null when none.
    static Node* findByTag(Node* root, int tag);
    static Node* findByName(Node* root, const std::string& name);
    template <class T> static T* findByType(Node* root) {
        if (!root)
            return nullptr;
        if (T* t = dynamic_cast<T*>(root))
            return t;
        for (Node* child : root->getChildren())
            if (T* t = findByType<T>(child))
                return t;
        return nullptr;
    }
    template <class T> static std::vector<T*> findAllByType(Node* root) {
        std::vector<T*> out;
        collect<T>(root, out);
        return out;
    }

  private:
    template <class T> static void collect(Node* root, std::vector<T*>& out) {
        if (!root)
            return;
        if (T* t = dynamic_cast<T*>(root))
            out.push_back(t);
        for (Node* child : root->getChildren())
            collect<T>(child, out);
    }
    HeadlessRenderer renderer_;
};

} // namespace engine
