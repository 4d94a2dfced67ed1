#pragma once
// The small dialog in which a sandbox fish gets its name: a text field with the keyboard, a title, an
// optional note, the tip on the allowed characters and "sure" / "cancel". Only names of letters,
// digits and spaces pass (trimmed first, at most kMaxNameLength bytes); anything else shows the
// "invalidName" box and leaves the dialog open. The owner sets the callbacks and removes the dialog in
// its OK callback; cancel removes the dialog itself. Every touch stops here.

#include "engine/scene/Layer.h"
#include "engine/scene/TextField.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine
class SmallInfoDialogLayer;

class VTFishNameInputLayer : public engine::Layer,
                             public engine::TextFieldDelegate,
                             public engine::IMEDelegate {
  public:
    // A record keeps at most this many bytes of a name.
    static constexpr std::size_t kMaxNameLength = 124;

    static VTFishNameInputLayer* create(const std::string& name, bool hideNote);
    virtual bool init(const std::string& name, bool hideNote);

    // Not empty, at most kMaxNameLength bytes, every byte a digit, an ASCII letter or a space.
    static bool isValidFishName(const std::string& text);

    void setOkCallback(std::function<void(const std::string& name)> callback) { ok_ = std::move(callback); }
    void setCancelCallback(std::function<void()> callback) { cancel_ = std::move(callback); }

    void keyboardWillShow() override {}
    void keyboardWillHide() override {}

    void sureBtnPress(engine::Ref* sender);
    void cancelBtnPress(engine::Ref* sender);

    engine::TextField* getTextField() const { return field_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::Label* getNoteLabel() const { return note_; }
    engine::Menu* getButtonMenu() const { return menu_; }
    // The "invalidName" box while it shows.
    SmallInfoDialogLayer* getInvalidNameDialog() const { return invalid_; }

  private:
    bool touchBegan(engine::Vec2 location);

    std::function<void(const std::string&)> ok_;
    std::function<void()> cancel_;
    engine::Size visibleSize_;
    engine::Sprite* background_ = nullptr; // children
    engine::TextField* field_ = nullptr;
    engine::Label* note_ = nullptr;
    engine::Menu* menu_ = nullptr;
    SmallInfoDialogLayer* invalid_ = nullptr;
};
