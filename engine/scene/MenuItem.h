#pragma once
// Menu items: nodes a Menu turns touches into presses for. An item is enabled or not, selected while a
// finger holds it, and calls its callback with itself as the sender when activated.
//
// MenuItemSprite: normal, selected and disabled faces (any nodes; the last two optional) shown one at a
// time: disabled when the item is off (the normal face when it has none), selected while held (the
// normal face when it has none), else normal. The item takes the normal face's content size; faces sit
// at its origin with their anchor at their bottom left.
// MenuItemImage: a MenuItemSprite whose faces are sprites made by name (a sprite frame of the loaded
// atlases when one has the name, else an image file).
// MenuItemLabel: a label (any node) as the item; it grows to 1.2 times its scale while held and shows
// the disabled colour while off.
// MenuItemToggle: a list of items of which one shows; each activation moves to the next, then calls back.

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref*)>;

    static MenuItem* create(Callback callback = {});
    bool init() override { return initWithCallback({}); }
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback with this item when the item is enabled.
    virtual void activate();
    // The finger came down on (or back onto) the item / left it or lifted.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item's rectangle in its parent's space.
    Rect rect() const { return getBoundingBox(); }
    // Whether a point in world space lies on the item (its content rectangle, transforms included).
    bool containsWorldPoint(Vec2 world) const;

    const char* engineTypeName() const override { return "MenuItem"; }

  protected:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback = {});
    bool init() override { return initWithNormalSprite(nullptr, nullptr, nullptr, {}); }
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedFace_; }
    Node* getDisabledImage() const { return disabled_; }
    // The face shown now.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* engineTypeName() const override { return "MenuItemSprite"; }
    // The shown face's frame, and the text of the first label in it.
    std::string displayFrameName() const override;
    bool displayText(std::string& out) const override;

  protected:
    void replaceFace(Node*& slot, Node* image);
    void updateFaces();

    Node* normal_ = nullptr;
    Node* selectedFace_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
  public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback = {});
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Callback callback = {});
    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Callback callback);
    const char* engineTypeName() const override { return "MenuItemImage"; }
};

class MenuItemLabel : public MenuItem {
  public:
    static MenuItemLabel* create(Node* label, Callback callback = {});
    bool init() override { return initWithLabel(nullptr, {}); }
    bool initWithLabel(Node* label, Callback callback);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    // Sets the text when the label is a Label.
    void setString(const std::string& text);
    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
    const Color3B& getDisabledColor() const { return disabledColor_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* engineTypeName() const override { return "MenuItemLabel"; }
    bool displayText(std::string& out) const override;

  private:
    Node* label_ = nullptr;
    Color3B disabledColor_{126, 126, 126};
    Color3B colorBackup_;
    float originalScale_ = 1;
};

class MenuItemToggle : public MenuItem {
  public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {});
    bool initWithItems(const std::vector<MenuItem*>& items, Callback callback);

    void addSubItem(MenuItem* item);
    std::vector<MenuItem*> getSubItems() const;
    void setSelectedIndex(size_t index);
    size_t getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const { return items_.empty() ? nullptr : items_[index_].get(); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* engineTypeName() const override { return "MenuItemToggle"; }

  private:
    std::vector<RefPtr<MenuItem>> items_; // the shown one is also the only child
    size_t index_ = 0;
};

} // namespace engine
