#pragma once
// GuideLayer: a one-page introduction (find me, fear me, feed me) with a menu button back to the main
// menu and a continue button that opens what the main menu's adventure button opens.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class MenuItemSprite;
class Scene;
} // namespace engine

class GuideLayer : public engine::Layer {
  public:
    static constexpr float kFade = 0.35f;

    static engine::Scene* createScene();
    static GuideLayer* create();
    bool init() override;

    void menuBtnDidPress(engine::Ref* sender);
    void continueBtnDidPress(engine::Ref* sender);

    engine::MenuItemSprite* getMenuButton() const { return menuButton_; }
    engine::MenuItemSprite* getContinueButton() const { return continueButton_; }

  private:
    engine::Size visibleSize_;
    engine::MenuItemSprite* menuButton_ = nullptr; // children
    engine::MenuItemSprite* continueButton_ = nullptr;
};
