// How a tank's mode ends: the egg complete (adventure and challenge), a challenge egg piece, the time
// trial's time up, the game over of an empty tank, and setting a tank up from scratch with the way out
// of a tank that has nothing alive. Each end clears the mode's saved tank, so a later visit starts
// fresh, and leaves for another screen.
//
// Sections: egg, time up, records, game over, restart, screens.

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"

using namespace engine;

namespace {

// The first adventure level whose loss sends the player back to the pet picker.
constexpr const char* kFirstPetPickerLevel = "TANK1-5";
constexpr const char* kHideBossWarningKey = "hideBossTankWarningTipLabel";

// At most `limit` bytes, never cutting a character in two.
std::string cutToBytes(std::string text, std::size_t limit) {
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

} // namespace

// ---- Egg

void BaseGameLayer::eggDidUpdateToWholeStatus(Ref* /*sender*/) {
    const auto change = GameData::change();
    stopSaveGameDataTimer();
    GameData* data = GameData::getInstance();
    if (gameType == GameTypeAdventure) {
        submitAdventureUsedTimeToGameCenter();
        data->clearLastLocalGameConfigData(GameTypeAdventure);
        return;
    }
    if (gameType != GameTypeChallenge)
        return;
    int reward = 0;
    if (isTank1()) {
        reward = 2000;
        data->setChallengeModeTank1PassThrough(true);
    } else if (isTank2()) {
        reward = 5000;
        data->setChallengeModeTank2PassThrough(true);
    } else if (isTank3()) {
        reward = 10000;
        data->setChallengeModeTank3PassThrough(true);
    } else if (isTank4()) {
        reward = 20000;
    }
    data->saveTotalShelles(data->getTotalShelles() + reward);
    data->resetChallengeModeGameData();
    submitChallengeUsedTimeToGameCenter();
    // Read after the reset, so the times go under the key as it is now (empty); the result screen
    // reads them under the key it is given.
    const std::string key = data->getChallengeModeWhichPlayingTankConfig();
    long best = data->getChallengeModeClearTankBestTime(key);
    if (best == 0 || challengeUsedSeconds < best) {
        best = challengeUsedSeconds;
        data->saveChallengeModeClearTankBestTime(key, best);
    }
    data->saveChallengeModeClearTankUsedTime(key, challengeUsedSeconds);
    SettingsStore::instance().flush();
    showChallengeResult(reward, key, challengeUsedSeconds, best);
}

void BaseGameLayer::eggItemAtTopMenuPanelDidPress() {
    if (gameType != GameTypeChallenge)
        return;
    bar_.resetAllItemsPriceExceptEggItem();
    isChallengePriceRiseFrozen = true;
    scheduleOnce([this](float) { isChallengePriceRiseFrozen = false; }, 5.0f, kChallengeEggTimerKey);
}

// ---- Time up

void BaseGameLayer::timeTrialTimeIsUp() {
    const auto change = GameData::change();
    // The run ends once: no further tick and no autosave writes the cleared tank back.
    unScheduleTimeTrialTimer();
    stopSaveGameDataTimer();
    GameData* data = GameData::getInstance();
    data->saveTimeTrialWhichPlayingTankConfig("");
    data->clearLastLocalGameConfigData(GameTypeTimeTrial);
    data->resetTimeTrialModuleGameData();
    const int money = getMoney();
    data->saveTimeTrialPayingTankObtainMoney(money);
    // 5% of the money in whole shells, in integers (the whole part of money x 0.05).
    if (money > 0)
        data->saveTotalShelles(data->getTotalShelles() + money / 20);
    submitTimeTrialMoneyToGameCenter();
    SettingsStore::instance().flush();

    const int minutes = getTimeTrialMaxTimeInSecond() / 60;
    const std::string text =
        cutToBytes(LumoLocalizedStringGetter::fillNumbers(
                       LumoLocalizedStringGetter::getStringByKey("minutesAreUpFormatString"), {minutes}),
                   124);
    pushTimeTrialTimeUpDialog(getScreenShot(), LumoLocalizedStringGetter::getStringByKey("timeup"), text);
}

// ---- Records of a clear time and of the money earned

void BaseGameLayer::submitAdventureUsedTimeToGameCenter() {
    GameData* data = GameData::getInstance();
    const std::string key = data->getWhichTankForAdventureMenu();
    long best = data->getAdventureGameModuleBestTime(key);
    if (best == 0 || adventureUsedSeconds < best)
        data->saveAdventureGameModuleBestTime(key, adventureUsedSeconds);
    data->saveAdventureGameModuleClearTankUsedTime(key, adventureUsedSeconds);
}

void BaseGameLayer::submitTimeTrialMoneyToGameCenter() {
    GameData* data = GameData::getInstance();
    // At time up the playing tank has just been blanked: the empty key is the one the result reads.
    const std::string key = data->getTimeTrialWhichPlayingTankConfig();
    const int money = getMoney();
    int highest = data->getTimeTrialModeHightestEarnedMoney(key);
    if (highest == 0 || money > highest)
        data->saveTimeTrialModeHightestEarnedMoney(key, money);
    data->saveTimeTrialModeEarnedMoneryWhileClearTank(key, money);
}

// ---- Game over

void BaseGameLayer::checkIfGameOver() {
    if (gameType == GameTypeVirtualTank || hasSomethingAlive())
        return;
    const auto change = GameData::change();
    stopSaveGameDataTimer();
    unscheduleUpdate();
    bar_.disable();
    GameData* data = GameData::getInstance();
    switch (gameType) {
    case GameTypeAdventure:
        if (!isFinalBossTank) {
            const std::string key = data->getWhichTankForAdventureMenu();
            if (key >= kFirstPetPickerLevel || data->getAdventureIsBonusModule())
                data->setGameLastStageInfo("PetPicker|" + key);
        }
        break;
    case GameTypeTimeTrial:
        data->resetTimeTrialModuleGameData();
        break;
    case GameTypeChallenge:
        data->resetChallengeModeGameData();
        break;
    default:
        break;
    }
    runAction(
        Sequence::create(DelayTime::create(0.15f), CallFunc::create([this] { showGameOverAfterDelay(); })));
}

void BaseGameLayer::showGameOverAfterDelay() {
    const auto change = GameData::change();
    GameData::getInstance()->clearLastLocalGameConfigData(gameType);
    const std::string title = LumoLocalizedStringGetter::getStringByKey("gameOverTitleString");
    const std::string text = LumoLocalizedStringGetter::getStringByKey(
        isFinalBossTank ? "bossTankGameOverTipString" : "gameOverTipString");
    pushGameOverDialog(getScreenShot(), title, text);
}

// ---- Restart

std::string BaseGameLayer::bossTankWarningText(int n, const std::string& text, bool chinese) {
    if (n == 1)
        return text;
    const std::string number = std::to_string(n);
    if (chinese)
        return "第" + number + "次" + text;
    const char* suffix = n == 2 ? "nd " : n == 3 ? "rd " : "th ";
    return number + suffix + text;
}

void BaseGameLayer::restartThisTank() {
    bar_.resetForRestart();
    food_.manager()->reset();

    isMonsterComing = false;
    levelMarker1 = false;
    levelMarker2 = false;
    isCarnivoreBought = false;
    levelMarker4 = false;
    isGuppyCruncherBought = false;
    isBeetleMuncherBought = false;
    adventureUsedSeconds = 0;
    challengeUsedSeconds = 0;
    secondsWithoutMonster = 0;

    money_.clearCoins();
    monsters_.clear();
    school_.clear();
    resumePetSnailAfterRestart();
    monsters_.clearMonstersWillComeOut();
    GameData* data = GameData::getInstance();
    data->clearLastLocalGameConfigData(gameType);

    if (isFinalBossTank) {
        bar_.hideBossTankEgg();
        isBossMonsterDead = false;
        isMonsterAllowed = true;
        clearAllPetes();
        showAllPetsOut();
        const bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
        tip_.showWarningBottomLabelWithText(
            bossTankWarningText(data->getWhichTimesPlayBossTank(),
                                LumoLocalizedStringGetter::getStringByKey("BossmonsterIsComing"), chinese));
        scheduleOnce([this](float) { tip_.hideTipLabel(); }, 5.0f, kHideBossWarningKey);
    } else if (isTank4()) {
        resetBreederFishes();
    } else {
        restGubiFishes();
    }
}

void BaseGameLayer::restGubiFishes() {
    school_.emptyGuppiesForRestart();
    school_.addTwoSmallGuppies();
    levelMarker1 = false;
    levelMarker2 = false;
}

void BaseGameLayer::resetBreederFishes() {
    school_.emptyGuppiesForRestart();
    school_.addOneBreeder();
}

void BaseGameLayer::restartGameIfCheckNoLiveFishesAfterInitFunCall() {
    const auto change = GameData::change();
    GameData* data = GameData::getInstance();
    switch (gameType) {
    case GameTypeTimeTrial:
        data->saveTimeTrialWhichPlayingTankConfig("");
        data->clearLastLocalGameConfigData(GameTypeTimeTrial);
        showTimeTrialTankPicker();
        return;
    case GameTypeChallenge:
        data->resetChallengeModeGameData();
        showChallengeTankPicker();
        return;
    case GameTypeVirtualTank:
        return;
    default:
        break;
    }
    if (!isFinalBossTank) {
        const std::string key = data->getWhichTankForAdventureMenu();
        if (key >= kFirstPetPickerLevel || data->getAdventureIsBonusModule()) {
            data->setGameLastStageInfo("PetPicker|" + key);
            data->clearLastLocalGameConfigData(GameTypeAdventure);
            showAdventurePetPicker(key);
            return;
        }
    }
    restartThisTank();
    resumeAfterRestart();
}

void BaseGameLayer::resumeAfterRestart() {
    isUpdateSuspended = false;
    isPausedByDialog = false;
    if (Node* dialog = getChildByTag(kContinueDialogTag)) {
        dialog->setVisible(false);
        dialog->removeFromParent();
    }
    resumeAllMovedItem();
    startAllTimer();
    saveGameDataToLocal();
    scheduleUpdate();
}

// ---- Screens, opened by name: a screen that is not built yet opens nothing and logs one line.

namespace {

void replaceWithFade(float seconds, engine::Scene* scene) {
    if (scene)
        Director::getInstance()->replaceScene(TransitionFade::create(seconds, scene));
}

} // namespace

void BaseGameLayer::pushTimeTrialTimeUpDialog(Node* /*snapshot*/, const std::string& title,
                                              const std::string& text) {
    // The dialog takes its own snapshot of the running scene, which is still the tank when it is made.
    if (Scene* scene = scenes::createScene(scenes::kTimeTrialTimeUp, {title, text}))
        Director::getInstance()->pushScene(scene);
}

void BaseGameLayer::showChallengeResult(int shells, const std::string& stageKey, long usedSeconds,
                                        long bestSeconds) {
    replaceWithFade(
        0.3f, scenes::createScene(scenes::kBonusResult,
                                  {std::to_string(int(GameTypeChallenge)), std::to_string(shells), stageKey,
                                   "0", "0", std::to_string(usedSeconds), std::to_string(bestSeconds)}));
}

void BaseGameLayer::pushGameOverDialog(Node* snapshot, const std::string& title, const std::string& text) {
    auto* shot = dynamic_cast<RenderTexture*>(snapshot);
    if (Scene* scene = InfoDialogWithOneBtnLayer::createScene(shot, title, text))
        Director::getInstance()->pushScene(scene);
}

void BaseGameLayer::showTimeTrialTankPicker() {
    replaceWithFade(0.35f, scenes::createScene(scenes::kTimeTrialTankPicker));
}

void BaseGameLayer::showChallengeTankPicker() {
    replaceWithFade(0.35f, scenes::createScene(scenes::kChallengeTankPicker));
}

void BaseGameLayer::showAdventurePetPicker(const std::string& stageKey) {
    replaceWithFade(0.4f, scenes::createScene(scenes::kAdventurePetPicker, {stageKey}));
}
