/*
 * Runs the time trial's egg: each paid step brings one random hatched pet that the run does not
 * have yet. The pets left are worked out from two saved lists, hatched and picked, at every call,
 * so no copy is kept that could go stale. A pet brought is added to the picked list, and the egg
 * closes when the difference is empty.
 */
#include "game/modes/TimeTrialBaseGameLayer.h"

#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/tank/TopMenuPanel.h"

#include <algorithm>

using namespace engine;

bool TimeTrialBaseGameLayer::init() {
    // Set before the base init so that the hub is built knowing its mode.
    gameType = GameTypeTimeTrial;
    if (!BaseGameLayer::init())
        return false;
    const bool chinese = foundation::isChinese();
    modeLabel_ = Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("timetrial"),
                                      getTTFFontName(), chinese ? 22.0f : 20.0f);
    // Anchored at its lower left corner, so a longer translation grows to the right and upward,
    // not off the screen.
    modeLabel_->setAnchorPoint({0, 0});
    modeLabel_->setPosition(10, 10);
    modeLabel_->enableOutline({0, 0, 0, 255}, 1);
    modeLabel_->setTextColor({255, 255, 255, 80});
    addChild(modeLabel_, 80);
    return true;
}

void TimeTrialBaseGameLayer::eggTimeTrialUpdateDidPress(Ref* /*sender*/) {
    showOneRandomNotYetShowedPet();
}

// Empty pieces and repeated names are dropped. With hatched "A|B|B|C" and picked "|B" the result
// is A, C.
std::vector<std::string> TimeTrialBaseGameLayer::notYetShownPets() const {
    GameData* data = GameData::getInstance();
    std::vector<std::string> hatched, picked, left;
    LumoCommonTool::split(data->getHatchedPetConfig(), '|', hatched);
    LumoCommonTool::split(data->getTimeTrialModePickedPetConfig(), '|', picked);
    for (const std::string& name : hatched)
        if (!name.empty() && std::find(picked.begin(), picked.end(), name) == picked.end() &&
            std::find(left.begin(), left.end(), name) == left.end())
            left.push_back(name);
    return left;
}

void TimeTrialBaseGameLayer::showOneRandomNotYetShowedPet() {
    TopMenuPanel* bar = getTopMenuPanel();
    const std::vector<std::string> left = notYetShownPets();
    // The bar has already counted the press, so the step to pay back is the level minus one: at
    // level 3 the price of step 2 returns.
    if (left.empty()) {
        // Nothing to bring: the step is not sold after all.
        if (bar && bar->getTimeTrialEggLevel() > 0)
            changeMoneyAnimatedBy(TopMenuPanel::timeTrialEggPrice(bar->getTimeTrialEggLevel() - 1));
        closeEggIfNoPetLeft();
        return;
    }
    // The early return above guarantees a non-empty list; the remainder would otherwise divide by
    // zero.
    const std::string& name = left[Random::instance().next() % left.size()];
    showPetByName(name);
    GameData* data = GameData::getInstance();
    // Saving the name keeps this pet out of later draws. It must come before the egg check, which
    // reads the list back.
    data->saveTimeTrialModePickedPetsConfig(data->getTimeTrialModePickedPetConfig() + "|" + name);
    closeEggIfNoPetLeft();
}

// Does nothing without a bar, so it can be called at any point of the setup.
void TimeTrialBaseGameLayer::closeEggIfNoPetLeft() {
    TopMenuPanel* bar = getTopMenuPanel();
    if (bar && notYetShownPets().empty())
        bar->closeTimeTrialEgg();
}
