#pragma once
// BonusResultLayer: the screen after a shell-paying end (a bonus round, a later boss win, a time-trial
// tank, a cleared challenge tank). It counts the reward and the balance up, shows the level's time or
// score against the best, sells the next item of the bonus ladder for shells and routes continue by
// mode and stage. In the adventure it keeps its "BONUS_RESULT" resume record, rewritten as bought by a
// purchase so that a relaunch shows the item bought.

#include "engine/scene/Layer.h"
#include "game/foundation/GameTypes.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Menu;
class Scene;
class Sprite;
} // namespace engine

class BonusResultLayer : public engine::Layer {
  public:
    static constexpr double kCountUpDelay = 0.3;
    static constexpr double kCountUpStep = 0.008;

    static engine::Scene* createScene(GameType type, int shells, const std::string& stage, bool bought,
                                      BonusPetType bonus, long usedTime, long bestTime);
    static BonusResultLayer* create(GameType type, int shells, const std::string& stage, bool bought,
                                    BonusPetType bonus, long usedTime, long bestTime);
    virtual bool init(GameType type, int shells, const std::string& stage, bool bought, BonusPetType bonus,
                      long usedTime, long bestTime);

    // The item to offer now, from the hatched list and the two limit flags.
    static BonusPetType getCurrentBonusType();
    static int priceOf(BonusPetType type);
    // The sprite frames the screen shows for an item: its prize, what a purchase shows (a pet's first
    // swimming frame or a limit's picture; empty for none) and the egg's fragment n (1 to 8) of a pet.
    static std::string prizeFrameOf(BonusPetType type);
    static std::string boughtFrameOf(BonusPetType type);
    static std::string eggFragmentFrameOf(BonusPetType type, int n);
    int getBuyBonusNeedShellsCount() const { return priceOf(bonusType_); }
    // The scene and argument continue leads to; empty scene for none.
    struct NextStep {
        std::string scene;
        std::string arg;
        float fade = 0; // 0: no transition
    };
    static NextStep continueStepFor(GameType type, const std::string& stage);

    void updateGameLastStageInfo(int shells, const std::string& stage, bool bought, BonusPetType bonus);
    // What a count-up from `start` by `amount` shows `elapsed` seconds after it began (its start
    // before the first step).
    static int countUpValue(int start, int amount, double elapsed);
    // Counts the label's number up by `amount` in steps of 10 on the count-up's own clock.
    void increateNumberAnimated(engine::Label* label, int amount);
    // The reward and the balance, counted up from the balance before the reward or shown as they end.
    void showRewardAndBalance(int reward, int balance, bool countUp);

    void buyBonusPetBtnPress(engine::Ref* sender);
    void bonusResultContinueBtnDidPress(engine::Ref* sender);
    void bonusResultTopRightMenuBtnPress(engine::Ref* sender);
    // The confirmed purchase; does nothing once the screen is leaving.
    void confirmPurchase();

    void startBonusPetEggShakeAnimate();
    void startBonusPetEggBrokenToPiecesAnimate();
    std::string getBonusEggFragmentFileName(int n) const;
    void showBonusPet();
    void showBonusPetLabelsAfterBuy();
    void showHowManyPetsCanUseAtferBuy(BonusPetType type);
    void hideBonusReslutInfoLabels();
    void saveHavePetConfig();

    GameType getGameType() const { return gameType_; }
    BonusPetType getBonusType() const { return bonusType_; }
    bool isBought() const { return bought_; }
    bool isLeaving() const { return leaving_; }
    engine::Sprite* getPrizeSprite() const { return prize_; }
    engine::Sprite* getBoughtSprite() const { return boughtSprite_; }
    engine::Menu* getBuyMenu() const { return buyMenu_; }
    engine::Menu* getContinueMenu() const { return continueMenu_; }
    engine::Label* getBuyCaption() const { return buyCaption_; }
    engine::Label* getPriceLabel() const { return priceLabel_; }
    engine::Label* getRewardLabel() const { return rewardValue_; }
    engine::Label* getBalanceLabel() const { return balanceValue_; }
    // The earnings area's headings, in order (shells column, then the level column when shown).
    const std::vector<engine::Label*>& getHeadings() const { return headings_; }
    const std::vector<engine::Label*>& getLevelValues() const { return levelValues_; }
    const std::vector<engine::Label*>& getAfterBuyLabels() const { return afterBuy_; }

  private:
    void initResInfoLabelsForAdventureModule(int reward, int balance, bool countUp);
    void initResInfoLabelsForBonusModule(int reward, int balance, bool countUp, long usedTime, long bestTime);
    void showBought();
    void leaveTo(engine::Scene* scene, float fade);
    engine::Label* addLabel(const std::string& text, float size, engine::Color4B color, engine::Vec2 at,
                            engine::Vec2 anchor);

    GameType gameType_ = GameTypeAdventure;
    std::string stage_;
    engine::Size visibleSize_;
    BonusPetType bonusType_ = BonusPetNone;
    bool bought_ = false;
    bool leaving_ = false;
    int countUps_ = 0;
    float rewardHeadingY_ = 0;
    engine::Sprite* prize_ = nullptr; // children
    engine::Sprite* boughtSprite_ = nullptr;
    engine::Menu* buyMenu_ = nullptr;
    engine::Menu* continueMenu_ = nullptr;
    engine::Label* buyCaption_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Label* rewardValue_ = nullptr;
    engine::Label* balanceValue_ = nullptr;
    std::vector<engine::Node*> infoNodes_;
    std::vector<engine::Label*> headings_;
    std::vector<engine::Label*> levelValues_;
    std::vector<engine::Label*> afterBuy_;
};
