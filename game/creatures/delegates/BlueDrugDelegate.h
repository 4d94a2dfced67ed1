#pragma once
// What the blue drug reports to the food manager.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class BaseFoodSprite;

class BlueDrugDelegate {
  public:
    // One second into the explosion: the drug may go.
    virtual void blueDrugBeginExploding(BaseFoodSprite* /*drug*/) {}

  protected:
    ~BlueDrugDelegate() = default;
};
