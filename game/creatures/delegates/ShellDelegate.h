#pragma once
// What a shell reports to its owner.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class Shell;

class ShellDelegate {
  public:
    // The player tapped the shell.
    virtual void shellDidCollect(Shell* /*shell*/) {}
    // The shell left the screen unseen.
    virtual void shellDidDisappear(Shell* /*shell*/) {}
    // A collected shell reached the counter.
    virtual void shellMoveToTopMenuAfterCollectedAnimatedDidFinish(int /*shells*/) {}

  protected:
    ~ShellDelegate() = default;
};
