#pragma once
// What the charging pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class AmpDelegate {
  public:
    // The pet discharges into the tank.
    virtual void petAmpDischargeToTank() {}

  protected:
    ~AmpDelegate() = default;
};
