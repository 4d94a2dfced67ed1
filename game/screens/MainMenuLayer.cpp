#include "game/screens/MainMenuLayer.h"

engine::Scene* MainMenuLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    MainMenuLayer* layer = create();
    if (scene && layer)
        scene->addChild(layer);
    return scene;
}

MainMenuLayer* MainMenuLayer::create() {
    return engine::create<MainMenuLayer>();
}

bool MainMenuLayer::init() {
    return Layer::init();
}
