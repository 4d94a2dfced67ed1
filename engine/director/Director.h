#pragma once
// Director: owns the scene stack, the scheduler, the action manager and the touch dispatcher, and runs
// one frame per mainLoop call: actions, then updates and timers, then any scene change asked for during
// the frame, then the drawing visit (when a renderer is set), then the autorelease drain.
//
// Scene changes: runWithScene starts the first scene at once; replaceScene, pushScene and popScene take
// effect at the end of the current (or next) frame. A replaced or popped scene exits and is cleaned up;
// a covered scene exits (its actions and timers pause) while another is pushed over it and enters again
// on pop. replaceScene also ends every covered scene below the top, so a screen reached from a pushed
// dialog leaves nothing behind. A fade is a TransitionFade passed to replaceScene or pushScene
// (see Transition.h); no touch is delivered while it runs.

#include "engine/base/Geometry.h"
#include "engine/director/ActionManager.h"
#include "engine/director/EventDispatcher.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TransitionScene;

class Director {
  public:
    static Director* getInstance();
    // Ends every scene and forgets every timer, action and listener (tests, shutdown).
    static void reset();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // The scene on top (a transition while one runs).
    Scene* getRunningScene() const { return running_.get(); }
    size_t getSceneCount() const { return stack_.size(); }
    // The scenes in the stack, bottom first.
    std::vector<Scene*> getSceneStack() const;
    bool isInTransition() const;

    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // One frame of dt seconds. Does nothing while the animation is stopped.
    void mainLoop(float dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    float getAnimationInterval() const { return 1.0f / 60; }
    uint64_t getTotalFrames() const { return frames_; }
    // The step of the frame being run (or last run).
    float getDeltaTime() const { return dt_; }

    // The back end's renderer; null draws nothing. Not owned.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    Scheduler* getScheduler() { return scheduler_.get(); }
    ActionManager* getActionManager() { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() { return dispatcher_.get(); }

    // Called by a transition when it has run its course.
    void finishTransition(TransitionScene* transition);

  private:
    Director();
    ~Director();
    enum class Change { Replace, Push, Pop, PopToRoot, FinishTransition };
    struct PendingChange {
        Change change;
        RefPtr<Scene> scene;
    };
    void applyPendingChanges();
    void apply(Change change, Scene* scene);
    void enterScene(Scene* scene);
    void exitScene(Scene* scene, bool cleanup);
    void startTransition(TransitionScene* transition, Scene* out);
    void completeTransition(TransitionScene* transition);
    void endAllScenes();

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    std::vector<PendingChange> pending_;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    Renderer* renderer_ = nullptr;
    bool animating_ = true;
    uint64_t frames_ = 0;
    float dt_ = 1.0f / 60;
};

} // namespace engine
