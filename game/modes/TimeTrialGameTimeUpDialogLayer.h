#pragma once
// TimeTrialGameTimeUpDialogLayer: the message at the end of a time-trial run, over a greyed snapshot of
// the tank. Its one button, a picture in the device language, opens the result screen of the run; the
// result screen replaces the whole stack, so the tank below ends with the dialog.

#include "game/foundation/InfoDialogWithOneBtnLayer.h"

class TimeTrialGameTimeUpDialogLayer : public InfoDialogWithOneBtnLayer {
  public:
    static engine::Scene* createScene(engine::RenderTexture* snapshot, const std::string& title,
                                      const std::string& text);
    // Over a snapshot of the scene running now.
    static engine::Scene* createSceneOverRunningScene(const std::string& title, const std::string& text);
    static TimeTrialGameTimeUpDialogLayer* create(engine::RenderTexture* snapshot, const std::string& title,
                                                  const std::string& text);
    bool init(engine::RenderTexture* snapshot, const std::string& title, const std::string& text);

    // The click, then the time trial's result screen after a 0.4 s fade.
    void btnDidPress(engine::Ref* sender);
    engine::MenuItemSprite* getResultButton() const { return resultButton_; }

  protected:
    void onButtonPress(engine::Ref* sender) override { btnDidPress(sender); }

  private:
    engine::MenuItemSprite* resultButton_ = nullptr;
};
