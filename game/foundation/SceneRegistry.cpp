/*
 * Maps screen names to factories and builds scenes from them on request. A caller forms or picks a
 * name, and create looks it up and runs its factory with the given arguments; a null result means
 * that no scene was made.
 */
#include "game/foundation/SceneRegistry.h"

#include "engine/platform/Log.h"

namespace scenes {

namespace {

// With the prefix "TimeTrialTank", the tank "TANK3" gives "TimeTrialTank3GameLayer", while "TANK5"
// matches no turn of the loop and gives an empty string.
std::string modeTankScene(const std::string& prefix, const std::string& tank) {
    for (int i = 1; i <= 4; ++i)
        if (tank == "TANK" + std::to_string(i))
            return prefix + std::to_string(i) + "GameLayer";
    return {};
}

} // namespace

std::string timeTrialTankScene(const std::string& tank) {
    return modeTankScene("TimeTrialTank", tank);
}

std::string challengeTankScene(const std::string& tank) {
    return modeTankScene("ChallengeTank", tank);
}

engine::Scene* sceneWith(engine::Node* layer) {
    if (!layer)
        return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (scene)
        scene->addChild(layer);
    return scene;
}

SceneRegistry& SceneRegistry::instance() {
    // Allocated once and not deleted, so code that runs during static destruction can still reach
    // it.
    static SceneRegistry* registry = new SceneRegistry();
    return *registry;
}

void SceneRegistry::add(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

void SceneRegistry::remove(const std::string& name) {
    factories_.erase(name);
}

bool SceneRegistry::has(const std::string& name) const {
    return factories_.count(name) != 0;
}

engine::Scene* SceneRegistry::create(const std::string& name, const Args& args) const {
    auto it = factories_.find(name);
    // An unknown name is logged as information; a factory that ran and returned null is a warning.
    if (it == factories_.end()) {
        engine::log(engine::LogLevel::Info, "screens", name + " is not built yet");
        return nullptr;
    }
    engine::Scene* scene = it->second(args);
    if (!scene)
        engine::log(engine::LogLevel::Warning, "screens", name + " could not be built");
    return scene;
}

engine::Scene* createScene(const std::string& name, const Args& args) {
    return SceneRegistry::instance().create(name, args);
}

} // namespace scenes
