#pragma once
// ConfirmDialogWithYesNoBtnLayer: a yes/no question over the running screen (the caller adds it as a
// child). While shown it swallows every touch. Either button plays the click, calls the yes callback
// when "yes" (tag 0) was pressed and one is stored, then hides the dialog, drops its touch listener and
// 0.2 s later removes its children; the emptied, hidden layer stays where it was added.

#include "engine/base/Ref.h"
#include "engine/director/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

class ConfirmDialogWithYesNoBtnLayer : public engine::Layer {
  public:
    static constexpr int kYesTag = 0;
    static constexpr int kNoTag = 1;
    using YesCallback = std::function<void(engine::Ref*)>;

    static ConfirmDialogWithYesNoBtnLayer* create(const std::string& title, const std::string& message);
    bool init(const std::string& title, const std::string& message);

    // Called with the pressed item.
    void setConfirmDialogYesBtnPressCallback(YesCallback callback) { yesCallback_ = std::move(callback); }

    void onEnter() override;

    engine::Sprite* getPanel() const { return panel_; }
    engine::Label* getTitleLabel() const { return title_; }
    engine::Menu* getMenu() const { return menu_; }

  private:
    void buttonPressed(engine::Ref* sender);
    void dropListener();

    engine::Size visibleSize_;
    YesCallback yesCallback_;
    engine::Sprite* panel_ = nullptr; // children
    engine::Label* title_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
