#pragma once
// ConfirmRestartGameDialogLayer: "restart this level?" over the continue dialog. Restart (tag 0) runs
// the caller's callback; either button then hides the dialog, stops its swallowing of touches at once
// and removes it 0.2 s later.

#include "engine/base/Ref.h"
#include "engine/director/EventDispatcher.h"
#include "engine/scene/Layer.h"

#include <functional>

namespace engine {
class Label;
class Menu;
} // namespace engine

class SpriteWithHue;

class ConfirmRestartGameDialogLayer : public engine::Layer {
  public:
    static constexpr int kRestartTag = 0;
    static constexpr int kCancelTag = 1;
    using Callback = std::function<void(engine::Ref*)>;

    static ConfirmRestartGameDialogLayer* create();
    bool init() override;
    void onEnter() override;

    void setConfirmRestartGameDialogRestartGameBtnPressCallback(Callback callback) {
        callback_ = std::move(callback);
    }
    void btnDidPress(engine::Ref* sender);

    SpriteWithHue* getPanel() const { return panel_; }
    engine::Menu* getMenu() const { return menu_; }
    bool isTakingTouches() const { return listener_.get() != nullptr; }

  private:
    engine::Size visibleSize_;
    SpriteWithHue* panel_ = nullptr; // children
    engine::Label* title_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    Callback callback_;
};
