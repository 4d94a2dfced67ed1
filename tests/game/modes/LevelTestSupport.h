#pragma once
// What the level table tests share: a level's scene run for one frame, and what its purchase bar shows.

#include "game/screens/ScreensFixture.h"
#include "game/tank/TopMenuPanel.h"

#include <sstream>
#include <string>

class LevelTableTest : public ScreensTest {
  protected:
    // The scene run and stepped one frame; its level, or null when there is no scene.
    template <class T> T* runLevel(engine::Scene* s) {
        if (!s)
            return nullptr;
        auto* level = dynamic_cast<T*>(s->getChildren()[0]);
        harness.runScene(s);
        harness.stepFrames(1);
        return level;
    }

    // What the bar shows, in a fixed order, with the egg's and the weapon's prices.
    static std::string shown(TopMenuPanel* bar) {
        std::ostringstream out;
        auto add = [&](bool on, const std::string& name) {
            if (on)
                out << name << " ";
        };
        add(bar->isGubiFishItemShowOut(), "guppy");
        add(bar->isBreederFishItemShowOut(), "breeder");
        add(bar->isUpdateFoodItemShowOut(), "food");
        add(bar->isCarnivoreFishItemShowOut(), "carnivore");
        add(bar->isStarCatcherItemShowOut(), "starcatcher");
        add(bar->isBlueDrugItemShowOut(), "bluedrug");
        add(bar->isGuppyCruncherShouOut(), "cruncher");
        add(bar->isBeetleMuncherItemShouOut(), "beetle");
        add(bar->isUltravoreFishItemShouOut(), "ultravore");
        add(bar->isTimeTrialEggItemShowOut(), "ttegg");
        if (bar->isEggItemShowOut())
            out << "egg" << bar->getEggNeedMoney() << " ";
        if (bar->isWeaponItemShowOut())
            out << "weapon" << bar->getWeaponNeedMoney() << " ";
        std::string s = out.str();
        if (!s.empty())
            s.pop_back();
        return s;
    }
};
