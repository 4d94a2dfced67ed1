#pragma once
// ContinueGameOrNotDialogLayer: asked when a saved tank (or bonus round) is opened again with something
// alive: continue (tag 1), restart (tag 2) or cancel (tag 0). It swallows every touch while it exists,
// hands the pressed button to the caller's callback and, on continue, hides at once and leaves 0.5 s
// later; on the other buttons it stays, under whatever the caller lays over it.

#include "engine/scene/Layer.h"

#include <functional>

namespace engine {
class Label;
class Menu;
class RenderTexture;
} // namespace engine

class SpriteWithHue;

class ContinueGameOrNotDialogLayer : public engine::Layer {
  public:
    static constexpr int kCancelTag = 0;
    static constexpr int kContinueTag = 1;
    static constexpr int kRestartTag = 2;
    using Callback = std::function<void(engine::Ref*)>;

    static ContinueGameOrNotDialogLayer* create();
    bool init() override { return init(nullptr); }
    // The snapshot is not shown by this dialog; callers pass none.
    virtual bool init(engine::RenderTexture* snapshot);

    void setContinueGameOrNotDialogBtnCallback(Callback callback) { callback_ = std::move(callback); }
    void btnDidPress(engine::Ref* sender);

    SpriteWithHue* getPanel() const { return panel_; }
    engine::Menu* getMenu() const { return menu_; }
    engine::Label* getTitleLabel() const { return title_; }

  private:
    engine::Size visibleSize_;
    SpriteWithHue* panel_ = nullptr; // children
    engine::Label* title_ = nullptr;
    engine::Menu* menu_ = nullptr;
    Callback callback_;
};
