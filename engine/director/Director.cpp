#include "engine/director/Director.h"

#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes that outlive main still unregister from it.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      dispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::reset() {
    Director* d = getInstance();
    d->pending_.clear();
    d->endAllScenes();
    d->actionManager_->removeAllActions();
    d->scheduler_->unscheduleAll();
    d->dispatcher_->removeAllEventListeners();
    d->dispatcher_->setEnabled(true);
    AutoreleasePool::instance().clear();
    d->actionManager_->removeAllActions();
    d->scheduler_->unscheduleAll();
    d->frames_ = 0;
    d->animating_ = true;
    d->renderer_ = nullptr;
    d->dt_ = 1.0f / 60;
}

std::vector<Scene*> Director::getSceneStack() const {
    std::vector<Scene*> out;
    for (const auto& s : stack_)
        out.push_back(s.get());
    return out;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(running_.get()) != nullptr;
}

Size Director::getWinSize() const {
    return Device::instance().getDesignSize();
}
Size Director::getVisibleSize() const {
    return Device::instance().getVisibleSize();
}
Vec2 Director::getVisibleOrigin() const {
    return Device::instance().getVisibleOrigin();
}

void Director::runWithScene(Scene* scene) {
    if (!scene)
        return;
    if (!stack_.empty()) {
        log(LogLevel::Warning, "Director", "runWithScene with a scene running: replacing it");
        pending_.push_back({Change::Replace, RefPtr<Scene>(scene)});
        applyPendingChanges();
        return;
    }
    stack_.emplace_back(scene);
    running_.reset(scene);
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene)
        pending_.push_back({Change::Replace, RefPtr<Scene>(scene)});
}

void Director::pushScene(Scene* scene) {
    if (scene)
        pending_.push_back({Change::Push, RefPtr<Scene>(scene)});
}

void Director::popScene() {
    pending_.push_back({Change::Pop, {}});
}

void Director::popToRootScene() {
    pending_.push_back({Change::PopToRoot, {}});
}

void Director::finishTransition(TransitionScene* transition) {
    pending_.push_back({Change::FinishTransition, RefPtr<Scene>(transition)});
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::exitScene(Scene* scene, bool cleanup) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    if (cleanup)
        scene->cleanup();
}

void Director::startTransition(TransitionScene* t, Scene* out) {
    t->setOutScene(out);
    dispatcher_->setEnabled(false);
    if (out)
        out->onExitTransitionDidStart();
    t->onEnter();
    if (Scene* in = t->getInScene())
        in->onEnter();
}

void Director::completeTransition(TransitionScene* t) {
    RefPtr<TransitionScene> keep(t);
    RefPtr<Scene> out(t->getOutScene()), in(t->getInScene());
    if (out && out->isRunning())
        out->onExit();
    if (out && t->cleanupOut_)
        out->cleanup();
    t->onExit();
    t->cleanup();
    t->in_.reset();
    t->out_.reset();
    auto it =
        std::find_if(stack_.begin(), stack_.end(), [t](const RefPtr<Scene>& s) { return s.get() == t; });
    if (it != stack_.end())
        *it = in;
    if (running_.get() == t)
        running_ = in;
    dispatcher_->setEnabled(true);
    if (in)
        in->onEnterTransitionDidFinish();
}

void Director::apply(Change change, Scene* scene) {
    // A new change first completes a transition in progress.
    if (change != Change::FinishTransition)
        if (auto* t = dynamic_cast<TransitionScene*>(running_.get()))
            completeTransition(t);
    switch (change) {
    case Change::Replace: {
        RefPtr<Scene> keep(scene);
        // The top scene and every covered one end.
        std::vector<RefPtr<Scene>> old;
        old.swap(stack_);
        Scene* top = old.empty() ? nullptr : old.back().get();
        for (size_t i = 0; i + 1 < old.size(); ++i)
            exitScene(old[i].get(), true);
        stack_.emplace_back(scene);
        running_.reset(scene);
        if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
            t->cleanupOut_ = true;
            startTransition(t, top);
        } else {
            if (top)
                exitScene(top, true);
            enterScene(scene);
        }
        break;
    }
    case Change::Push: {
        Scene* top = running_.get();
        stack_.emplace_back(scene);
        running_.reset(scene);
        if (auto* t = dynamic_cast<TransitionScene*>(scene)) {
            t->cleanupOut_ = false;
            startTransition(t, top);
        } else {
            if (top)
                exitScene(top, false);
            enterScene(scene);
        }
        break;
    }
    case Change::Pop:
        if (stack_.size() <= 1) {
            log(LogLevel::Warning, "Director", "popScene with no covered scene: ignored");
            break;
        }
        {
            RefPtr<Scene> top = stack_.back();
            stack_.pop_back();
            exitScene(top.get(), true);
            running_ = stack_.back();
            enterScene(running_.get());
        }
        break;
    case Change::PopToRoot:
        if (stack_.size() <= 1)
            break;
        {
            RefPtr<Scene> top = stack_.back();
            exitScene(top.get(), true);
            while (stack_.size() > 1) {
                exitScene(stack_.back().get(), true);
                stack_.pop_back();
            }
            running_ = stack_.back();
            enterScene(running_.get());
        }
        break;
    case Change::FinishTransition:
        if (auto* t = dynamic_cast<TransitionScene*>(scene); t && running_.get() == t)
            completeTransition(t);
        break;
    }
}

void Director::applyPendingChanges() {
    while (!pending_.empty()) {
        std::vector<PendingChange> batch;
        batch.swap(pending_);
        for (auto& p : batch)
            apply(p.change, p.scene.get());
    }
}

void Director::endAllScenes() {
    if (auto* t = dynamic_cast<TransitionScene*>(running_.get())) {
        RefPtr<TransitionScene> keep(t);
        RefPtr<Scene> in(t->getInScene()), out(t->getOutScene());
        if (in)
            exitScene(in.get(), true);
        if (out)
            exitScene(out.get(), t->cleanupOut_);
        t->in_.reset();
        t->out_.reset();
    }
    std::vector<RefPtr<Scene>> old;
    old.swap(stack_);
    running_.reset();
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        exitScene(it->get(), true);
}

void Director::mainLoop(float dt) {
    if (!animating_)
        return;
    dt_ = dt;
    ++frames_;
    actionManager_->update(dt);
    scheduler_->update(dt);
    applyPendingChanges();
    if (renderer_ && running_) {
        renderer_->beginFrame();
        running_->visit(*renderer_, AffineTransform::identity());
        renderer_->endFrame();
    }
    AutoreleasePool::instance().clear();
}

} // namespace engine
