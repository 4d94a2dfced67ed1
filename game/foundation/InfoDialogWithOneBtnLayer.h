#pragma once
// InfoDialogWithOneBtnLayer: a message with one continue button, either standing in its own scene over a
// greyed snapshot of the screen below, or lying over the running screen as an overlay. It swallows every
// touch while shown. Its button plays the click and then, by default, leads to the main menu through a
// 0.3 s fade; an overlay whose owner sets removeSelfOnBtnPress only removes itself.
//
// WarningInfoDialogLayer: the same over a snapshot, pushed over an interrupted game; its button pops it
// so the game below goes on.

#include "game/foundation/SpriteWithHue.h"

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"

#include <string>

class InfoDialogWithOneBtnLayer : public engine::Layer {
  public:
    // A new scene holding the dialog over `snapshot` (made by the caller).
    static engine::Scene* createScene(engine::RenderTexture* snapshot, const std::string& title,
                                      const std::string& text);
    static InfoDialogWithOneBtnLayer* create(engine::RenderTexture* snapshot, const std::string& title,
                                             const std::string& text);
    // An overlay for the running screen, without a snapshot.
    static InfoDialogWithOneBtnLayer* create(const std::string& title, const std::string& text);
    // `snapshot` may be null.
    bool init(engine::RenderTexture* snapshot, const std::string& title, const std::string& text);

    void setRemoveSelfOnBtnPress(bool remove) { removeOnPress_ = remove; }
    bool isRemoveSelfOnBtnPress() const { return removeOnPress_; }

    void onEnter() override;

    SpriteWithHue* getPanel() const { return panel_; }
    engine::Menu* getMenu() const { return menu_; }
    engine::Label* getTitleLabel() const { return title_; }
    engine::Label* getTextLabel() const { return text_; }
    // Null without a snapshot (or once removed).
    engine::Sprite* getSnapshotSprite() const { return snapshotSprite_; }

  protected:
    // The button was pressed.
    virtual void onButtonPress(engine::Ref* sender);
    template <class T> static engine::Scene* sceneHolding(T* layer) {
        engine::Scene* scene = engine::Scene::create();
        if (scene && layer)
            scene->addChild(layer);
        return scene;
    }

    engine::Size visibleSize_;
    SpriteWithHue* panel_ = nullptr; // children
    engine::Menu* menu_ = nullptr;
    engine::Sprite* snapshotSprite_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* text_ = nullptr;
    bool removeOnPress_ = false;
};

class WarningInfoDialogLayer : public InfoDialogWithOneBtnLayer {
  public:
    static engine::Scene* createScene(engine::RenderTexture* snapshot, const std::string& title,
                                      const std::string& text);
    static WarningInfoDialogLayer* create(engine::RenderTexture* snapshot, const std::string& title,
                                          const std::string& text);

  protected:
    // Click, drop the snapshot, pop this scene.
    void onButtonPress(engine::Ref* sender) override;
};
