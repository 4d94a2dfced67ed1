#pragma once
// OptionsPopupDialogLayer: the music and sound check boxes, OK and back-to-menu. From the main menu it
// is an overlay without the back button; from a tank (or the bonus round) it is a scene pushed over a
// greyed snapshot of the screen below. Each check box saves its setting when pressed.

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include "game/foundation/GameTypes.h"

namespace engine {
class Menu;
class MenuItem;
class RenderTexture;
class Scene;
class Sprite;
} // namespace engine

class MyCheckBox;
class SpriteWithHue;

class OptionsPopupDialogLayer : public engine::Layer {
  public:
    static constexpr int kBackToMenuTag = 0;
    static constexpr int kOkTag = 1;

    // The overlay of the main menu.
    static OptionsPopupDialogLayer* create();
    // A scene with the dialog over the snapshot (kept alive by the dialog).
    static engine::Scene* createScene(engine::RenderTexture* snapshot, GameType type);
    bool init() override { return init(nullptr); }
    virtual bool init(engine::RenderTexture* snapshot);
    void onEnter() override;

    void hideBackToMainMenuBtn();
    void musicCheckboxPress(engine::Ref* sender);
    void soundCheckboxPress(engine::Ref* sender);
    void btnDidPress(engine::Ref* sender);

    // The GameType of the tank below, or kNoTank from the main menu.
    static constexpr int kNoTank = 4;
    int getGameType() const { return gameType_; }
    MyCheckBox* getMusicCheckBox() const { return musicBox_; }
    MyCheckBox* getSoundCheckBox() const { return soundBox_; }
    engine::MenuItem* getMusicItem() const { return musicItem_; }
    engine::MenuItem* getSoundItem() const { return soundItem_; }
    engine::MenuItem* getOkButton() const { return okItem_; }
    engine::MenuItem* getBackButton() const { return backItem_; }
    engine::Sprite* getSnapshotSprite() const { return snapshotSprite_; }

  private:
    int gameType_ = kNoTank;
    engine::Size visibleSize_;
    engine::RefPtr<engine::RenderTexture> snapshot_;
    engine::Sprite* snapshotSprite_ = nullptr; // children
    SpriteWithHue* panel_ = nullptr;
    engine::Node* title_ = nullptr;
    MyCheckBox* musicBox_ = nullptr;
    MyCheckBox* soundBox_ = nullptr;
    engine::MenuItem* musicItem_ = nullptr;
    engine::MenuItem* soundItem_ = nullptr;
    engine::MenuItem* backItem_ = nullptr;
    engine::MenuItem* okItem_ = nullptr;
};
