#pragma once
// Menu: a layer holding menu items, which turns touches into presses. Like a layer it has the visible
// size, but its position places its origin (the anchor is ignored) and starts at the centre of the
// visible area, so an item at (0, 0) sits where the menu is placed. Opacity and colour cascade.
//
// Touches: the menu claims (and swallows) a touch that begins on an enabled, visible item while the menu
// is enabled, visible and running; that item shows its selected face while the finger is on it, loses it
// when the finger leaves and gets it back when the finger returns. Lifting the finger on the same item
// activates it (its callback gets the item); lifting it elsewhere or a cancelled touch does nothing.
// Items are tried front-most first. One touch at a time; a touch that ends while the menu is paused or
// hidden is over for it, so the held item lets go at the next touch and the menu answers that one.

#include "engine/director/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

class Menu : public Layer {
  public:
    static Menu* create() { return createWithArray({}); }
    // Null entries are skipped (so a trailing nullptr is harmless).
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... Items> static Menu* create(Items... items) {
        std::vector<MenuItem*> list;
        (addIfItem(list, items), ...);
        return createWithArray(list);
    }
    bool init() override { return initWithArray({}); }
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item held by the touch in progress, if any.
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    // Lays the children out in a row (or column) centred on the origin, `padding` points apart, by their
    // scaled content sizes.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5); }
    void alignItemsVerticallyWithPadding(float padding);

    void onExit() override;

    const char* engineTypeName() const override { return "Menu"; }

  private:
    template <class T> static void addIfItem(std::vector<MenuItem*>& list, T item) {
        if constexpr (std::is_null_pointer_v<T>) {
            (void)item;
        } else {
            static_assert(std::is_convertible_v<T, MenuItem*>, "Menu::create takes menu items (and nullptr)");
            if (item)
                list.push_back(item);
        }
    }
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled();
    // The front-most enabled, visible item under a world point.
    MenuItem* itemAt(Vec2 world) const;
    void dropSelection();

    bool enabled_ = true;
    bool tracking_ = false;
    Weak<MenuItem> selectedItem_;
    RefPtr<EventListenerTouchOneByOne> listener_;
};

} // namespace engine
