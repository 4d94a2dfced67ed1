#pragma once
// Barrel: the bonus round's catch, a sprite with the number of shells caught written on it.

#include "game/foundation/BaseSprite.h"

namespace engine {
class Label;
}

class Barrel : public BaseSprite {
  public:
    static Barrel* create();
    bool init() override;

    // Adds to the number shown (an empty label counts as 0); 0 empties the label instead.
    void setShellMoney(int amount);
    // The number shown, 0 when empty.
    int getShellMoney() const;
    engine::Label* getMoneyLabel() const { return moneyLabel; }

  private:
    engine::Label* moneyLabel = nullptr;
};
