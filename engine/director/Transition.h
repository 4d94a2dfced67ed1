#pragma once
// TransitionScene: a scene that stands on top while one scene gives way to another, then hands over to
// the incoming scene. The outgoing scene keeps running until the end (onExitTransitionDidStart at the
// start, onExit at the end); the incoming one enters at the start (onEnter) and gets
// onEnterTransitionDidFinish at the end. Touches are off while it runs.
//
// TransitionFade: the outgoing scene fades to a colour over the first half, the incoming one fades in
// from it over the second half. Any duration (0 switches at the next frame).
//   Director::getInstance()->replaceScene(TransitionFade::create(0.3f, next));

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
  public:
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    bool isFinished() const { return finished_; }

    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    const char* engineTypeName() const override { return "TransitionScene"; }

  protected:
    friend class Director;
    bool initWithDuration(float duration, Scene* in);
    // Progress 0..1 of the transition, each frame.
    virtual void progress(float t) { (void)t; }
    void setOutScene(Scene* out) { out_.reset(out); }
    // Whether the outgoing scene ends (replace) or stays covered (push).
    bool cleanupOut_ = true;

    RefPtr<Scene> in_, out_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    bool showIn_ = false;
};

class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool init(float duration, Scene* scene, const Color3B& color);
    const char* engineTypeName() const override { return "TransitionFade"; }
    // The colour layer drawn over the scene being shown (for tests: its opacity tracks the fade).
    LayerColor* getCurtain() const { return curtain_.get(); }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    void progress(float t) override;

  private:
    RefPtr<LayerColor> curtain_;
};

} // namespace engine
