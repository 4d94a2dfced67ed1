#pragma once
// What any pet with a touch reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class BasePet;

class BasePetCommonDelegate {
  public:
    // The pet was held long enough.
    virtual void petDidLongTouch(BasePet* /*pet*/) {}

  protected:
    ~BasePetCommonDelegate() = default;
};
