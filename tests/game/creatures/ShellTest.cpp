/*
 * Follows shells from their drop to one of their ends: tapped and flown to the counter, faded at
 * the bottom, or fallen out of the screen. A recording delegate keeps the tap, the disappearance
 * and the arrival with its worth in separate lists, so each test can check which reports came and
 * which did not. The last test covers the barrel, whose money setter adds to the sum it holds.
 */
#include "game/creatures/items/Shell.h"
#include "game/creatures/delegates/ShellDelegate.h"
#include "game/creatures/items/Barrel.h"

#include "CollectableTestSupport.h"

#include "engine/actions/Action.h"
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The pointers are kept for comparing identity, and worths are kept by value because the arrival
// report carries no shell.
struct RecordingShellDelegate : ShellDelegate {
    std::vector<Shell*> collected, disappeared;
    std::vector<int> arrived;
    void shellDidCollect(Shell* s) override { collected.push_back(s); }
    void shellDidDisappear(Shell* s) override { disappeared.push_back(s); }
    void shellMoveToTopMenuAfterCollectedAnimatedDidFinish(int worth) override { arrived.push_back(worth); }
};

class ShellTest : public testsupport::CollectableTest {
  protected:
    // With bottom true the shell comes to rest and fades; with false it falls through the screen
    // and reports its disappearance.
    Shell* addShell(ShellType type, engine::Vec2 at, bool bottom = true) {
        Shell* shell = Shell::create(type, bottom, false);
        shell->setDelegate(&delegate);
        shell->setPosition(at);
        scene->addChild(shell);
        return shell;
    }
    RecordingShellDelegate delegate;
};

TEST_F(ShellTest, ATappedShellFliesToTheCounterAndReportsItsWorthOnce) {
    struct Case {
        ShellType type;
        int worth;
        const char* sound;
    };
    const Case cases[] = {
        {ShellTypeWhite, 1, "music/collectCoin.mp3"},           {ShellTypeYellow, 2, "music/collectCoin.mp3"},
        {ShellTypeBlueConch, 5, "music/diamond.wav"},           {ShellTypeSilverConch, 10, "music/PEARL.wav"},
        {ShellTypeShellZone, 20, "music/ShellZoneCollect.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        // Empties the lists in place. The recorder keeps its address, which matters because shells
        // hold a pointer to it.
        delegate = {};
        audio.clear();
        Shell* shell = addShell(c.type, {400, 300});
        shell->startDropAnimation();
        harness.stepFrames(5);
        // The shell has been falling for five frames, so the tap aims at where it is now and not
        // at (400, 300).
        harness.tap(shell->getPositionX(), shell->getPositionY());
        ASSERT_EQ(delegate.collected, std::vector<Shell*>{shell});
        EXPECT_TRUE(shell->getDidCollected());
        EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
        // The tap and the arrival are two reports. The worth comes with the second, so nothing may
        // have arrived yet.
        EXPECT_TRUE(delegate.arrived.empty());
        harness.tap(shell->getPositionX(), shell->getPositionY()); // not claimed again
        EXPECT_EQ(delegate.collected.size(), 1u);
        harness.stepSeconds(1);
        EXPECT_EQ(delegate.arrived, std::vector<int>{c.worth});
        EXPECT_TRUE(shell->getIsCanRemove());
        EXPECT_NEAR(shell->getPositionX(), 750, 0.5f);
        // The flight ends at (750, 385).
        EXPECT_NEAR(shell->getPositionY(), 450 - 85 + 20, 0.5f);
        shell->removeFromParent();
    }
}

TEST_F(ShellTest, AnUntappedBottomShellFadesAwayWithoutAnyReport) {
    Shell* shell = addShell(ShellTypeYellow, {100, 91}); // rests at 25: 66 points, one nominal second
    shell->startDropAnimation();
    // The nominal 1.75 s of fall, rest and fade run at 0.82 speed, which stretches them to about
    // 2.13 s.
    double total = (1.0 + 0.5 + 0.25) / 0.82;
    harness.stepFrames(framesFor(total) - 2);
    EXPECT_FALSE(shell->getIsCanRemove());
    // Two frames short and then three more ends one frame past the expected end, so the fade is
    // pinned from both sides.
    harness.stepFrames(3);
    EXPECT_TRUE(shell->getIsCanRemove());
    EXPECT_FLOAT_EQ(shell->getPositionY(), 25);
    EXPECT_TRUE(delegate.collected.empty() && delegate.disappeared.empty() && delegate.arrived.empty());
    auto* swim = dynamic_cast<engine::Speed*>(shell->getActionByTag(Shell::kSwimActionTag));
    ASSERT_NE(swim, nullptr);
    // The swim is wrapped in a Speed action, so slowing the shell changes that action's factor and
    // does not restart the swim.
    shell->setScaledActionsSpeed(Shell::kSlowSpeed);
    EXPECT_FLOAT_EQ(swim->getSpeed(), 0.38f);
}

TEST_F(ShellTest, TheShellZoneIsOneStillFrameAndABonusShellFallsThroughTheScreen) {
    Shell* zone = addShell(ShellTypeShellZone, {100, 300});
    EXPECT_EQ(zone->displayFrameName(), "shell-zone.png");
    EXPECT_EQ(zone->getActionByTag(Shell::kSwimActionTag), nullptr);
    EXPECT_EQ(zone->getAnimationKey(), "");
    harness.stepFrames(30);
    EXPECT_EQ(zone->displayFrameName(), "shell-zone.png");

    Shell* white = addShell(ShellTypeWhite, {300, 400}, /*bottom=*/false);
    EXPECT_EQ(white->getAnimationKey(), "white-shell");
    white->startDropAnimation();
    // From 400 down to -30 is 430 points, about 5.73 s at the slowest speed; with the 0.25 s and a
    // 0.1 s margin that is some 6.08 s.
    harness.stepSeconds(0.25 + 430.0 / 75 + 0.1); // slowest fall: 75 points a second
    EXPECT_EQ(delegate.disappeared, std::vector<Shell*>{white});
    EXPECT_FLOAT_EQ(white->getPositionY(), -30);

    // A tap in falling-through mode only reports; the owner sends it to the barrel.
    Shell* caught = addShell(ShellTypeBlueConch, {400, 400}, false);
    caught->startDropAnimation();
    harness.stepFrames(20);
    harness.tap(caught->getPositionX(), caught->getPositionY());
    EXPECT_EQ(delegate.collected, std::vector<Shell*>{caught});
    // In this mode the owner starts the flight. It ends at height 225 - 130 = 95 and is reported
    // as a disappearance, the second after the white shell's, with no worth arriving.
    caught->moveToBarrelAfterCollect();
    harness.stepSeconds(2);
    EXPECT_EQ(delegate.disappeared.size(), 2u);
    EXPECT_NEAR(caught->getPositionY(), 450.0f / 2 - 130, 0.5f);
    EXPECT_TRUE(delegate.arrived.empty());
}

TEST_F(ShellTest, TheBarrelAddsToItsNumberAndZeroClearsIt) {
    Barrel* barrel = Barrel::create();
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->getShellMoney(), 0);
    EXPECT_EQ(barrel->getMoneyLabel()->getString(), "");
    barrel->setShellMoney(5);
    // The setter adds: 5 and then 20 show 25. Zero is the special value that resets the sum and
    // empties the label.
    barrel->setShellMoney(20);
    EXPECT_EQ(barrel->getMoneyLabel()->getString(), "25");
    EXPECT_EQ(barrel->getShellMoney(), 25);
    barrel->setShellMoney(0);
    EXPECT_EQ(barrel->getMoneyLabel()->getString(), "");
    EXPECT_EQ(barrel->getShellMoney(), 0);
}

} // namespace
