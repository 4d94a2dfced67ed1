#pragma once
// Keyboard text input.
//
// IMEDispatcher: the on-screen keyboard (the window's text input on desktops). A text field attaches to
// open it and detaches to close it; the back end feeds typed text and backspaces to the attached field,
// and asks isKeyboardOpen() (or sets a keyboard hook) to start and stop its text input. IMEDelegate
// objects registered with it hear the keyboard open and close.
//
// TextField: a label that edits its text: shows the placeholder (in the placeholder colour) while the
// text is empty, takes typed text while attached, at most `maxLength` characters (0: no limit). "\n"
// typed closes the keyboard instead of entering a line break. A TextFieldDelegate may refuse each step;
// the change callback runs after every change of the text by typing or deleting.

#include "engine/scene/Label.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class TextField;

// Keyboard notifications; every hook defaults to nothing.
class IMEDelegate {
  public:
    IMEDelegate();
    virtual ~IMEDelegate();
    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;
    virtual void keyboardWillShow() {}
    virtual void keyboardDidShow() {}
    virtual void keyboardWillHide() {}
    virtual void keyboardDidHide() {}
};

class IMEDispatcher {
  public:
    static IMEDispatcher& instance();

    bool isKeyboardOpen() const { return attached_ != nullptr; }
    TextField* getAttachedField() const { return attached_; }
    // Typed text and a backspace for the attached field; nothing when none is attached.
    void dispatchInsertText(const std::string& text);
    void dispatchDeleteBackward();
    // Called with true when the keyboard opens and false when it closes (the back end's text input).
    void setKeyboardHook(std::function<void(bool)> hook) { hook_ = std::move(hook); }
    // Closes the keyboard without asking the field's delegate (tests, scene changes).
    void reset();

  private:
    friend class TextField;
    friend class IMEDelegate;
    void attach(TextField* field);
    void detach(TextField* field);
    void notify(bool open, bool before);

    TextField* attached_ = nullptr;
    std::vector<IMEDelegate*> delegates_;
    std::function<void(bool)> hook_;
};

// Each hook returns true to refuse the step.
class TextFieldDelegate {
  public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField* /*sender*/) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField* /*sender*/) { return false; }
    virtual bool onTextFieldInsertText(TextField* /*sender*/, const std::string& /*text*/) { return false; }
    virtual bool onTextFieldDeleteBackward(TextField* /*sender*/, const std::string& /*deleted*/) {
        return false;
    }
};

class TextField : public Label {
  public:
    static TextField* create(const std::string& placeholder, const std::string& fontFile, float fontSize,
                             const Size& dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left);
    bool initWithPlaceholder(const std::string& placeholder, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlignment hAlign);
    ~TextField() override;

    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholderColor(const Color4B& color);
    const Color4B& getPlaceholderColor() const { return placeholderColor_; }

    // Replaces the text (cut to the maximum length); no delegate is asked, the change callback runs.
    void setString(const std::string& text) override;
    // In characters; 0: no limit. A longer text is cut.
    void setMaxLength(size_t n);
    size_t getMaxLength() const { return maxLength_; }
    size_t getCharCount() const;

    // Open or close the keyboard for this field; false when the delegate refused.
    bool attachWithIME();
    bool detachWithIME();
    bool isAttachedWithIME() const;

    // Typing, as the keyboard does it. Text beyond the maximum length is dropped.
    void insertText(const std::string& text);
    void deleteBackward();

    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }
    void setOnChange(std::function<void(TextField*)> callback) { onChange_ = std::move(callback); }

    void onExit() override;
    const char* engineTypeName() const override { return "TextField"; }

  protected:
    const std::string& shownText() const override { return text_.empty() ? placeholder_ : text_; }
    Color4B shownColor() const override { return text_.empty() ? placeholderColor_ : textColor_; }

  private:
    void changed();

    std::string placeholder_;
    Color4B placeholderColor_{127, 127, 127, 255};
    size_t maxLength_ = 0;
    TextFieldDelegate* delegate_ = nullptr;
    std::function<void(TextField*)> onChange_;
};

} // namespace engine
