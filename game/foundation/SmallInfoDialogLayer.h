#pragma once
// SmallInfoDialogLayer: a small modal panel with a title, a text and one button (two when the second
// caption is not empty). It swallows every touch while shown. A press plays the click and hands the
// button's tag (0 first, 1 second) to pressCallback; the dialog never closes itself: the owner removes it
// in the callback.

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

class SmallInfoDialogLayer : public engine::Layer {
  public:
    static SmallInfoDialogLayer* create(const std::string& title, const std::string& text,
                                        const std::string& firstCaption, const std::string& secondCaption);
    bool init(const std::string& title, const std::string& text, const std::string& firstCaption,
              const std::string& secondCaption);

    // Set by the owner after creation; empty does nothing on a press.
    std::function<void(int tag)> pressCallback;

    void onEnter() override;

    engine::Sprite* getPanel() const { return panel_; }
    engine::Menu* getMenu() const { return menu_; }

  private:
    void buttonPressed(engine::Ref* sender);

    engine::Size visibleSize_;
    engine::Sprite* panel_ = nullptr; // children
    engine::Menu* menu_ = nullptr;
};
