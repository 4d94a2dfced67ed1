#pragma once
// What the singing pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class BasePet;

class MerylDelegate {
  public:
    // The song starts.
    virtual void petMerylSinging(BasePet* /*meryl*/) {}

  protected:
    ~MerylDelegate() = default;
};
