#pragma once
// What the sandbox welcome dialog reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class VirtualTankWelcomeDialogLayerDelegate {
  public:
    // The dialog closed.
    virtual void virtualTankWelcomDialogLayerDidDisapper() {}

  protected:
    ~VirtualTankWelcomeDialogLayerDelegate() = default;
};
