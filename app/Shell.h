#pragma once
// The program's run: sets the platform up from the options (device, language, seed, data folder),
// makes the application through `factory`, launches it and runs frames, in a window or headless, then
// writes the screenshot and scene dump asked for, runs the quit hooks and flushes the settings store.
// The run ends that way when its frames are done, its window is closed, or it is sent SIGTERM or
// SIGINT (after the frame under way). Returns the exit status.

#include "app/Options.h"

#include <functional>

namespace engine {
class Application;
}

namespace app {

using ApplicationFactory = std::function<engine::Application*()>;

int runProgram(const Options& options, const ApplicationFactory& factory);

// The line printed when there is no display and --headless was not given.
std::string noDisplayMessage(const std::string& reason);

} // namespace app
