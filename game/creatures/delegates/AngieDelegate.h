#pragma once
// What the reviving pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class BaseFish;

class AngieDelegate {
  public:
    // The pet touched a fish that may be dead.
    virtual void petAngieReviveTheFish(BaseFish* /*fish*/) {}

  protected:
    ~AngieDelegate() = default;
};
