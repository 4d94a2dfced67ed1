#pragma once
// The game's entry for the program: registers the built screens and makes the one application object
// (the game's GameApplication).
// The program owns what it returns, calls its hooks, and deletes it at exit.

#include "engine/platform/Application.h"

namespace game {

engine::Application* createApplication();

} // namespace game
