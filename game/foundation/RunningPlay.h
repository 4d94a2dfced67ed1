#pragma once
// The save of the play on the screen, for the moments the program quits or goes to the background. A
// tank keeps its autosave here while its autosave timer runs; the quit and background paths call
// saveNow(), which does nothing when no tank is playing (none kept, or its node gone or off the
// scene). Main thread only.

#include <functional>

namespace engine {
class Node;
}

class RunningPlay {
  public:
    // Keeps `save` for `owner`, replacing what was kept.
    static void keep(engine::Node* owner, std::function<void()> save);
    // Forgets what `owner` kept; another owner's save stays.
    static void drop(engine::Node* owner);
    // Runs the kept save when its owner is alive and on the running scene; true when it ran.
    static bool saveNow();
};
