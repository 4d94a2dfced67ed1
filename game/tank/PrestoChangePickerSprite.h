#pragma once
// PrestoChangePickerSprite: the full-screen panel over a running tank from which the player picks the
// pet the shapeshifting pet turns into: one button per hatched pet along the left, bottom and right
// edges (the hatched list as it stood when the panel was made), a title and a cancel button. It only
// reports the choice to its delegate; the tank hides it and makes the change. No press plays a sound.

#include "game/foundation/BaseSprite.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItem;
class Ref;
} // namespace engine

class PrestoChangePickerSpriteDelegate;

class PrestoChangePickerSprite : public BaseSprite {
  public:
    // A pet button's cell, on every device.
    static constexpr float kCellWidth = 63;
    static constexpr float kCellHeight = 55;

    // Null when the set-up fails.
    static PrestoChangePickerSprite* create();
    bool init() override;

    // The centre of the i-th pet button in a panel of `size`.
    static engine::Vec2 itemPosition(int index, engine::Size size);

    void addItem(const std::string& name, engine::Vec2 position, int tag);
    void petItemDidSelected(engine::Ref* sender);
    void btnCancelCallback(engine::Ref* sender);

    PrestoChangePickerSpriteDelegate* getDelegate() const { return delegate_; }
    void setDelegate(PrestoChangePickerSpriteDelegate* d) { delegate_ = d; }
    const std::vector<std::string>& getHatchedNames() const { return names_; }
    // The pet buttons in list order, and the cancel button.
    const std::vector<engine::MenuItem*>& getItems() const { return items_; }
    engine::MenuItem* getCancelItem() const { return cancel_; }

  private:
    PrestoChangePickerSpriteDelegate* delegate_ = nullptr;
    std::vector<std::string> names_;
    std::vector<engine::MenuItem*> items_; // children of their menus
    engine::MenuItem* cancel_ = nullptr;
};
