#pragma once
// DemoApplication: a small scene that shows the back end at work (backdrop, an atlas sprite turning,
// its hue-shifted copy, a colour layer, an outlined label, a button that changes it), run with --demo.
// It counts its launches in the settings store ("demoLaunches") and marks its quit hook ("demoQuit").

#include "engine/platform/Application.h"

namespace engine {
class Scene;
}

namespace app {

class DemoApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The scene itself; loads the first atlas with the data pack's key.
    static engine::Scene* createDemoScene();
};

} // namespace app
