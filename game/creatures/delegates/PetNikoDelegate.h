#pragma once
// What the clam reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class Niko;

class PetNikoDelegate {
  public:
    // The player took the pearl.
    virtual void pearlOfPetNikoDidCollect(Niko* /*niko*/) {}

  protected:
    ~PetNikoDelegate() = default;
};
