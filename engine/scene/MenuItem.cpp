/*
 * Keeps the press and enabled state of menu items and makes their look follow it. The base class
 * holds the flags and the callback; the derived classes override selected, unselected and
 * setEnabled, call the base version to store the flag, and adjust faces, scale, colour or
 * sub-items around that call. Each init function runs initWithCallback before it attaches
 * children. Faces and labels are plain pointers to child nodes, while a toggle holds references,
 * since its hidden sub-items have no parent here to keep them.
 */
#include "engine/scene/MenuItem.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

// ---- MenuItem.

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new (std::nothrow) MenuItem();
    if (item && item->initWithCallback(std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(Callback callback) {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // The callback may remove the item from its parent; this reference keeps it alive until the
    // call returns.
    RefPtr<MenuItem> hold(this);
    Callback callback = callback_; // the callback may replace itself
    callback(this);
}

void MenuItem::selected() {
    selected_ = true;
}
void MenuItem::unselected() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// The test runs in the item's own space, so a label item enlarged while held also answers over the
// larger area.
bool MenuItem::containsWorldPoint(Vec2 world) const {
    Vec2 p = convertToNodeSpace(world);
    return Rect{{0, 0}, getContentSize()}.containsPoint(p);
}

// ---- MenuItemSprite.

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = new (std::nothrow) MenuItemSprite();
    if (item && item->initWithNormalSprite(normal, selected, disabled, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!initWithCallback(std::move(callback)))
        return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to one of the three face fields and is overwritten before the old node
// is compared with them. If A is both normal and selected face and B replaces the selected one, A
// still equals normal_ and stays a child. Compared before the assignment, the old node would match
// its own slot and never be removed.
void MenuItemSprite::replaceFace(Node*& slot, Node* image) {
    if (image == slot)
        return;
    Node* old = slot;
    slot = image;
    // One node may serve as several faces (a check box as both normal and selected face).
    if (old && old != normal_ && old != selectedFace_ && old != disabled_)
        removeChild(old, true);
    if (image) {
        // A node that already serves as another face is a child by now and must not be added
        // twice.
        if (image->getParent() != this)
            addChild(image);
        image->setAnchorPoint({0, 0});
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceFace(normal_, image);
    // Only the normal face sets the size; clearing it to null keeps the last size.
    if (normal_)
        setContentSize(normal_->getContentSize());
    updateFaces();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceFace(selectedFace_, image);
    updateFaces();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceFace(disabled_, image);
    updateFaces();
}

Node* MenuItemSprite::getShownImage() const {
    if (!enabled_)
        return disabled_ ? disabled_ : normal_;
    if (selected_ && selectedFace_)
        return selectedFace_;
    return normal_;
}

// Compares nodes, not slots, so a node used for two faces stays visible when either of them is
// due.
void MenuItemSprite::updateFaces() {
    Node* shown = getShownImage();
    for (Node* face : {normal_, selectedFace_, disabled_})
        if (face)
            face->setVisible(face == shown);
}

void MenuItemSprite::selected() {
    // The flag has to change first, because updateFaces picks the face from it.
    MenuItem::selected();
    updateFaces();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateFaces();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateFaces();
}

namespace {
// Depth-first: the first node below `root` (root included) that shows a text.
bool firstText(const Node* root, std::string& out) {
    // Lets callers pass a face or label that is not set.
    if (!root)
        return false;
    if (root->displayText(out))
        return true;
    for (const Node* child : root->getChildren())
        if (firstText(child, out))
            return true;
    return false;
}
} // namespace

std::string MenuItemSprite::displayFrameName() const {
    Node* shown = getShownImage();
    return shown ? shown->displayFrameName() : std::string();
}

bool MenuItemSprite::displayText(std::string& out) const {
    return firstText(getShownImage(), out);
}

// ---- MenuItemImage.

namespace {
Node* faceNamed(const std::string& name) {
    // An empty name means no face. The shorter create relies on this for the disabled image, so
    // such an item shows its normal face when off.
    if (name.empty())
        return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name))
        return Sprite::createWithSpriteFrame(frame);
    return Sprite::create(name);
}
} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback) {
    return create(normalImage, selectedImage, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback) {
    auto* item = new (std::nothrow) MenuItemImage();
    if (item && item->initWithNormalImage(normalImage, selectedImage, disabledImage, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Callback callback) {
    return initWithNormalSprite(faceNamed(normal), faceNamed(selected), faceNamed(disabled),
                                std::move(callback));
}

// ---- MenuItemLabel.

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    auto* item = new (std::nothrow) MenuItemLabel();
    if (item && item->initWithLabel(label, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, Callback callback) {
    if (!initWithCallback(std::move(callback)))
        return false;
    originalScale_ = 1;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_)
        return;
    if (label_)
        removeChild(label_, true);
    label_ = label;
    if (label_) {
        addChild(label_);
        label_->setAnchorPoint({0, 0});
        setContentSize(label_->getContentSize());
    }
}

// Has an effect only when the node is a Label. The size is read again after the text is laid out,
// since touches are tested against the item's content size.
void MenuItemLabel::setString(const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(label_)) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::selected() {
    if (!enabled_)
        return;
    // Remembers the scale only on the first call of a press. Taken again while held, a scale of 1
    // would be stored as 1.2 and the item would grow to 1.44.
    if (!selected_)
        originalScale_ = getScale();
    MenuItem::selected();
    setScale(originalScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
    // Without a press there is no scale to restore, and originalScale_ could undo a later
    // setScale. The test is on selected_, not enabled_, so an item disabled while held still
    // shrinks back.
    if (!selected_)
        return;
    MenuItem::unselected();
    setScale(originalScale_);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // A second disable must stop here, or the disabled colour would be saved as the colour to
    // restore.
    if (enabled == enabled_)
        return;
    if (label_) {
        if (!enabled) {
            colorBackup_ = label_->getColor();
            label_->setColor(disabledColor_);
        } else {
            label_->setColor(colorBackup_);
        }
    }
    MenuItem::setEnabled(enabled);
}

bool MenuItemLabel::displayText(std::string& out) const {
    return firstText(label_, out);
}

// ---- MenuItemToggle.

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback) {
    auto* item = new (std::nothrow) MenuItemToggle();
    if (item && item->initWithItems(items, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemToggle::initWithItems(const std::vector<MenuItem*>& items, Callback callback) {
    if (!initWithCallback(std::move(callback)))
        return false;
    for (MenuItem* item : items)
        if (item)
            items_.emplace_back(item);
    // An index one past the end means nothing is shown yet, so setSelectedIndex(0) neither takes 0
    // for the current index nor removes a child. With an empty list that call returns at once and
    // index_ stays 0.
    index_ = items_.size();
    setSelectedIndex(0);
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item)
        return;
    items_.emplace_back(item);
    if (items_.size() == 1) {
        // The first item added to an empty toggle needs the same out-of-range start, or index 0
        // would count as already shown.
        index_ = 1;
        setSelectedIndex(0);
    }
}

std::vector<MenuItem*> MenuItemToggle::getSubItems() const {
    std::vector<MenuItem*> out;
    for (const RefPtr<MenuItem>& item : items_)
        out.push_back(item.get());
    return out;
}

// Ignores an index out of range or already shown. The outgoing item leaves the tree without
// cleanup and lives on through items_, ready to be shown again. The toggle takes the size of the
// incoming item, whose centre anchor makes half that size the right position.
void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size() || index == index_)
        return;
    if (index_ < items_.size())
        removeChild(items_[index_].get(), false);
    index_ = index;
    MenuItem* item = items_[index_].get();
    addChild(item);
    Size s = item->getContentSize();
    setContentSize(s);
    item->setPosition(s.width / 2, s.height / 2);
}

// Moves on before calling back, so the callback reads the new index: with three items, 2 becomes
// (2 + 1) % 3 = 0. A single item stays put and the callback still runs. Only the toggle's own
// callback is called, not the sub-item's. The enabled test comes first because the base class
// makes it too late to stop the move.
void MenuItemToggle::activate() {
    if (!enabled_)
        return;
    if (!items_.empty())
        setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem())
        item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem())
        item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Reaches the hidden items too, so whichever is shown next already has the right state;
    // presses go to the shown one alone.
    for (RefPtr<MenuItem>& item : items_)
        item->setEnabled(enabled);
}

} // namespace engine
