/*
 * Routes typed text to the one text field attached to the keyboard and tells registered delegates
 * when the keyboard opens and closes. The dispatcher holds plain pointers, so delegates unregister
 * and fields detach when destroyed. Typed text passes the field's own delegate, which may take it
 * over, then the length limit, and a real change ends in relayout and the change callback. Lengths
 * are counted in code points, not bytes.
 */
#include "engine/scene/TextField.h"

#include <algorithm>

namespace engine {

namespace {
// The first n code points of a UTF-8 text.
std::string firstChars(const std::string& text, size_t n) {
    std::u32string cps = decodeUtf8(text);
    if (cps.size() <= n)
        return text;
    cps.resize(n);
    return encodeUtf8(cps);
}
} // namespace

// ---- IMEDelegate and IMEDispatcher.

IMEDelegate::IMEDelegate() {
    IMEDispatcher::instance().delegates_.push_back(this);
}

IMEDelegate::~IMEDelegate() {
    auto& list = IMEDispatcher::instance().delegates_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

IMEDispatcher& IMEDispatcher::instance() {
    // Never destroyed: delegates may unregister during shutdown.
    static auto* dispatcher = new IMEDispatcher();
    return *dispatcher;
}

void IMEDispatcher::notify(bool open, bool before) {
    // Iterates over a copy, since a hook may change the list. The lookup below skips delegates
    // dropped meanwhile, which may already be destroyed; ones added during the round wait for the
    // next.
    std::vector<IMEDelegate*> list = delegates_; // hooks may register or drop delegates
    for (IMEDelegate* d : list) {
        if (std::find(delegates_.begin(), delegates_.end(), d) == delegates_.end())
            continue;
        if (open)
            before ? d->keyboardWillShow() : d->keyboardDidShow();
        else
            before ? d->keyboardWillHide() : d->keyboardDidHide();
    }
}

void IMEDispatcher::attach(TextField* field) {
    if (attached_ == field)
        return;
    // Moving from one field to another keeps the keyboard open, so neither the delegates nor hook_
    // hear of it.
    bool wasOpen = attached_ != nullptr;
    if (!wasOpen)
        notify(true, true);
    attached_ = field;
    if (!wasOpen) {
        if (hook_)
            hook_(true);
        notify(true, false);
    }
}

void IMEDispatcher::detach(TextField* field) {
    // Does nothing for a field that is not attached, so onExit and the destructor can both call
    // this, and a field leaving cannot close the keyboard for another.
    if (attached_ != field || !field)
        return;
    // During the "will hide" round the field still counts as attached; by the "did hide" round it
    // no longer does.
    notify(false, true);
    attached_ = nullptr;
    if (hook_)
        hook_(false);
    notify(false, false);
}

void IMEDispatcher::reset() {
    if (attached_)
        detach(attached_);
}

void IMEDispatcher::dispatchInsertText(const std::string& text) {
    if (attached_)
        attached_->insertText(text);
}

void IMEDispatcher::dispatchDeleteBackward() {
    if (attached_)
        attached_->deleteBackward();
}

// ---- TextField.

TextField* TextField::create(const std::string& placeholder, const std::string& fontFile, float fontSize,
                             const Size& dimensions, TextHAlignment hAlign) {
    auto* field = new (std::nothrow) TextField();
    if (field && field->initWithPlaceholder(placeholder, fontFile, fontSize, dimensions, hAlign)) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

bool TextField::initWithPlaceholder(const std::string& placeholder, const std::string& fontFile,
                                    float fontSize, const Size& dimensions, TextHAlignment hAlign) {
    if (!Label::init())
        return false;
    placeholder_ = placeholder;
    return initWithFont(Type::TTF, fontFile, fontSize, "", dimensions, hAlign, TextVAlignment::Center);
}

TextField::~TextField() {
    // Otherwise the dispatcher would keep a pointer to a destroyed field and send it the next key.
    IMEDispatcher::instance().detach(this);
}

void TextField::setPlaceholder(const std::string& text) {
    placeholder_ = text;
    relayout();
}

void TextField::setPlaceholderColor(const Color4B& color) {
    placeholderColor_ = color;
    rasterState_ = RasterState::Dirty;
}

void TextField::setString(const std::string& text) {
    // A limit of 0 means none. Cutting by code points never splits a character's bytes: "éab" cut
    // to 2 gives "éa", three bytes long.
    std::string cut = maxLength_ > 0 ? firstChars(text, maxLength_) : text;
    // Unchanged text stops here, so a change callback that sets the same string again does not
    // loop.
    if (cut == text_)
        return;
    text_ = std::move(cut);
    relayout();
    changed();
}

void TextField::setMaxLength(size_t n) {
    maxLength_ = n;
    // Setting the text to itself makes setString apply the new limit, with the relayout and
    // callback that follow a cut.
    if (n > 0 && getCharCount() > n)
        setString(text_);
}

size_t TextField::getCharCount() const {
    return decodeUtf8(text_).size();
}

bool TextField::attachWithIME() {
    // True from the delegate is a refusal, here and in detachWithIME.
    if (delegate_ && delegate_->onTextFieldAttachWithIME(this))
        return false;
    IMEDispatcher::instance().attach(this);
    return true;
}

bool TextField::detachWithIME() {
    if (!isAttachedWithIME())
        return true;
    if (delegate_ && delegate_->onTextFieldDetachWithIME(this))
        return false;
    IMEDispatcher::instance().detach(this);
    return true;
}

bool TextField::isAttachedWithIME() const {
    return IMEDispatcher::instance().getAttachedField() == this;
}

void TextField::insertText(const std::string& text) {
    std::string typed = text;
    size_t newline = typed.find('\n');
    bool closes = newline != std::string::npos;
    // Text after the first newline is dropped: "ab\ncd" inserts "ab", then offers "\n" to the
    // delegate on its own, and the field detaches unless the delegate takes it.
    if (closes)
        typed.resize(newline);
    if (!typed.empty() && !(delegate_ && delegate_->onTextFieldInsertText(this, typed))) {
        std::string next = text_ + typed;
        if (maxLength_ > 0)
            next = firstChars(next, maxLength_);
        // At the limit the cut gives back the old text, so no callback runs: with a limit of 3,
        // "abc" plus "d" stays "abc".
        if (next != text_) {
            text_ = std::move(next);
            relayout();
            changed();
        }
    }
    if (closes && !(delegate_ && delegate_->onTextFieldInsertText(this, "\n")))
        detachWithIME();
}

void TextField::deleteBackward() {
    if (text_.empty())
        return;
    // Removes one code point, so a two-byte "é" goes whole, while a letter followed by a separate
    // combining mark takes two deletions. The delegate is asked before the text changes.
    std::u32string cps = decodeUtf8(text_);
    std::string deleted;
    appendUtf8(deleted, cps.back());
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, deleted))
        return;
    cps.pop_back();
    text_ = encodeUtf8(cps);
    relayout();
    changed();
}

void TextField::changed() {
    if (onChange_) {
        // The callback may release the field or replace onChange_; the extra reference and the
        // copy keep both alive until it returns.
        RefPtr<TextField> hold(this);
        auto callback = onChange_;
        callback(this);
    }
}

void TextField::onExit() {
    // Goes straight to the dispatcher, because detachWithIME would let the delegate refuse and
    // leave a field outside the running scene receiving keys.
    IMEDispatcher::instance().detach(this);
    Label::onExit();
}

} // namespace engine
