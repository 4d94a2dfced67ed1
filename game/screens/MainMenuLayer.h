#pragma once
// MainMenuLayer: the main menu, the first screen after start-up and where the dialogs and the tank go
// back to. Still empty: the menu itself comes with the main menu screen.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <string>

class MainMenuLayer : public engine::Layer {
  public:
    // A new scene holding a new main menu layer.
    static engine::Scene* createScene();
    static MainMenuLayer* create();
    bool init() override;
    std::string gameClassName() const override { return "MainMenuLayer"; }
};
