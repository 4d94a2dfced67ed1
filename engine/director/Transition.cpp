/*
 * Times the handover between two scenes. Each frame's update adds to the elapsed time, passes the
 * progress to a virtual hook, picks the scene that visit draws, and at the end reports to the
 * director. The fade subclass turns that progress into the opacity of a colour layer drawn over
 * the shown scene.
 */
#include "engine/director/Transition.h"

#include "engine/actions/Action.h"
#include "engine/director/Director.h"

#include <algorithm>

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* in) {
    if (!in || !Scene::init())
        return false;
    in_.reset(in);
    duration_ = std::max(0.0f, duration);
    scheduleUpdate();
    return true;
}

void TransitionScene::update(float dt) {
    if (finished_)
        return;
    elapsed_ += dt;
    double t = duration_ > 0 ? elapsed_ / duration_ : 1.0;
    // Frame times that add up to just under the duration still end the transition here.
    if (elapsed_ >= duration_ - timeTolerance(duration_))
        t = 1;
    progress(float(t));
    showIn_ = t >= 0.5;
    if (t >= 1) {
        // Set before the director is called, so a further update returns at once and the end is
        // reported only once.
        finished_ = true;
        Director::getInstance()->finishTransition(this);
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* shown = showIn_ ? in_.get() : out_.get();
    if (shown)
        shown->visit(renderer, parentToWorld);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::black());
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return engine::create<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!initWithDuration(duration, scene))
        return false;
    curtain_.reset(LayerColor::create(Color4B{color.r, color.g, color.b, 0}));
    return curtain_.get() != nullptr;
}

void TransitionFade::progress(float t) {
    // Rises to 1 at the midpoint, then falls: t 0.25 gives 0.5, which becomes opacity 128, and t
    // 0.75 gives the same.
    float a = t < 0.5f ? t * 2 : (1 - t) * 2;
    curtain_->setOpacity(uint8_t(std::clamp(a, 0.0f, 1.0f) * 255 + 0.5f));
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    TransitionScene::visit(renderer, parentToWorld);
    curtain_->visit(renderer, parentToWorld);
}

} // namespace engine
