/*
 * Registers the screens before the application object exists, so that its hooks can already create
 * scenes through the registry.
 */
#include "game/screens/AppEntry.h"

#include "engine/platform/Log.h"
#include "game/foundation/GameApplication.h"
#include "game/screens/BuiltScreens.h"

namespace game {

engine::Application* createApplication() {
    engine::log(engine::LogLevel::Debug, "main", "createApplication: making the game's application object");
    scenes::registerBuiltScreens(scenes::SceneRegistry::instance());
    return new GameApplication();
}

} // namespace game
