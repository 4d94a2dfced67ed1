#pragma once
// BonusRoundGameLayer: the adventure's short shell round. Shells rain from the top; a tapped one flies
// into the barrel and pays its worth times the chain of same-kind catches. The clock runs the stage's
// length; three seconds after 00:00 the barrel's money joins the shell balance and the result screen
// opens. The menu button saves the round ("saveBounsBoundBaseData", "BonusRoundShellesData") once the
// barrel stands; a screen opened with a saved round shows it paused behind the continue dialog.

#include "engine/scene/Layer.h"
#include "game/creatures/delegates/ShellDelegate.h"
#include "game/creatures/delegates/TopMenuPanelDelegate.h"
#include "game/foundation/GameTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
} // namespace engine

class Barrel;
class Shell;
class TopMenuPanel;

class BonusRoundGameLayer : public engine::Layer, public ShellDelegate, public TopMenuPanelDelegate {
  public:
    static constexpr int kContinueDialogTag = 999;
    static constexpr int kDialogZ = 4;
    static constexpr const char* kCountDownTimer = "CountDownTimer";
    static constexpr const char* kDropTimer = "DropRandomShellesTimer";
    // The largest counts a saved round is read with; larger ones are damage.
    static constexpr int kMaxSavedSeconds = 1000000;
    static constexpr int kMaxSavedMoney = 1000000000;

    // The base record: passed seconds, barrel money, last shell type, chain.
    struct BaseRecord {
        int passedSeconds = 0;
        int money = 0;
        int lastShellType = -1;
        int chain = 0;
        bool operator==(const BaseRecord&) const = default;
    };
    struct ShellRecord {
        float x = 0;
        float y = 0;
        int type = 0;
        bool caught = false;
        bool operator==(const ShellRecord&) const = default;
    };
    // Null unless the text is four whole numbers joined by "|".
    static std::optional<BaseRecord> readBaseRecord(const std::string& text);
    static std::string writeBaseRecord(const BaseRecord& record);
    // Entries lacking a field, the comma of the position or a type 0-4 are skipped.
    static std::vector<ShellRecord> readShellsRecord(const std::string& text);
    static std::string writeShellsRecord(const std::vector<ShellRecord>& shells);

    static int getTotalSecond(const std::string& stage);
    static int getUnitMoney(ShellType type);
    static engine::Color4B getMoneyScoleTextColor(ShellType type);
    static void playCollectSound(ShellType type, float pitch);
    // The tank backdrop of the stage's tank for this device class; empty for an unknown stage.
    static std::string backgroundFileName(const std::string& stage);

    static engine::Scene* createScene(const std::string& stage);
    static BonusRoundGameLayer* create(const std::string& stage);
    bool init(const std::string& stage);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int getEarnMoney(ShellType type) const { return getUnitMoney(type) * chain_; }
    engine::Label* createMoneyScoreLabel(engine::Vec2 position, const std::string& text,
                                         engine::Color4B color);

    void shellDidCollect(Shell* shell) override;
    void shellDidDisappear(Shell* shell) override;
    void leftMenuBtnPress(engine::Ref* sender) override;

    void saveShellesData();
    void saveBounsBoundBaseData();
    // Both records of a round in play, once its barrel has dropped: the menu button, the quit and the
    // background paths.
    void saveRoundInPlay();
    void initShellesFromLocal();
    void initBounsBoundBaseDataFromLocal();

    void addTipInfoSprite();
    void addThreeSecondCountDownSpriteAndStartCounting();
    void addAndDropBarrelAnimated();
    void startCountDownTimer();
    void stopCountDownTimer();
    void startDropRandomShellesTimer();
    void stopDropRandomShellesTimer();
    void pauseAllShelles();
    void reuseAllShelles();
    void restart();
    void backToMainMenuScene();
    engine::Node* getScreenShot();

    const std::string& getStage() const { return stage_; }
    int getTotalSeconds() const { return totalSeconds_; }
    int getPassedSeconds() const { return passedSeconds_; }
    int getChain() const { return chain_; }
    int getLastShellType() const { return lastShellType_; }
    bool hasEnded() const { return ended_; }
    bool isResumed() const { return resumed_; }
    const std::vector<Shell*>& getShells() const { return shells_; }
    Barrel* getBarrel() const { return barrel_; }
    TopMenuPanel* getTopMenu() const { return topMenu_; }
    engine::Label* getTimeLabel() const { return timeLabel_; }
    engine::Label* getModeLabel() const { return modeLabel_; }
    engine::Sprite* getTipSprite() const { return tipSprite_; }
    engine::Sprite* getCountdownSprite() const { return countdownSprite_; }

  private:
    void freshStart();
    void countDownTick();
    void dropShelles();
    void endRound();
    void showRemainingTime();
    void onContinueDialogButton(int tag);
    Shell* addShell(ShellType type, engine::Vec2 position);

    std::string stage_;
    int totalSeconds_ = 0;
    int passedSeconds_ = 0;
    int chain_ = 0;
    int lastShellType_ = -1;
    bool entered_ = false;
    bool resumed_ = false;
    bool ended_ = false;
    engine::Size visibleSize_;
    std::vector<Shell*> shells_;  // children
    std::vector<Shell*> leaving_; // children, removed at the next frame
    Barrel* barrel_ = nullptr;
    TopMenuPanel* topMenu_ = nullptr;
    engine::Label* modeLabel_ = nullptr;
    engine::Label* timeLabel_ = nullptr;
    engine::Sprite* tipSprite_ = nullptr;
    engine::Sprite* countdownSprite_ = nullptr;
};
