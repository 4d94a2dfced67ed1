#pragma once
// What the sonar pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class BlipDelegate {
  public:
    // The sonar pings the purchase bar.
    virtual void petBlipSendSonarInfoToTopMenuPanel() {}

  protected:
    ~BlipDelegate() = default;
};
