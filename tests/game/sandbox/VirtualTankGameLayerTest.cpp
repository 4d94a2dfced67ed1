/*
 * Runs the sandbox tank in a test scene and checks what the player sees and hears: the welcome
 * dialog, free pellets, bubbulator, alien attractor, feeding strip, tunes, visits, top bar and
 * restored pets. A test first writes its settings through GameData, because the tank reads them
 * while it is being entered, then calls enter and drives the tank by taps, menu presses and
 * stepped frames. Results are read from the tank, from the recorded audio calls and from the list
 * of opened screens. Time passes only when frames are stepped, so the checks can stand close on
 * either side of an expected moment.
 */
#include "game/sandbox/VirtualTankGameLayer.h"
#include "game/sandbox/VTMultiFoodPickerPanel.h"
#include "game/sandbox/VTTopMenuPanel.h"
#include "game/sandbox/VirtualTankWelcomeDialogLayer.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/creatures/pets/BasePet.h"
#include "game/creatures/pets/Gumbo.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameApplication.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/VirtualTankPetPickerLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/parts/TankPets.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"

#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

#include <string>
#include <vector>

namespace {

// The sandbox tank with its bubble releases recorded.
class RecordingSandbox : public VirtualTankGameLayer {
  public:
    struct Burst {
        engine::Vec2 at;
        int count;
    };
    std::vector<Burst> bursts;
    // Records the call and then passes it on, so the tank still shows its bubbles and behaves as
    // it does without the recording.
    void showBubblesAt(engine::Vec2 position, int count, bool withSound) override {
        bursts.push_back({position, count});
        VirtualTankGameLayer::showBubblesAt(position, count, withSound);
    }
};

// Shares the scene, the audio recorder and the screen stubs of ScreensTest and adds the steps to
// enter a tank and press its menus.
class SandboxTankTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The game's animations: a pellet without its tumble is finished at once.
        GameApplication::addAnimations(PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist"));
    }
    // Builds a tank, puts it in the scene in place of what was there and steps one frame. The new
    // tank's init runs before the old tank is removed, so whatever it has to find must be saved
    // before this call. A tank whose init fails is deleted here and null is returned; otherwise
    // the scene keeps it alive, and pointers to an earlier tank should not be used after the next
    // call.
    template <class Tank = VirtualTankGameLayer> Tank* enter() {
        auto* tank = new Tank();
        if (!tank->init()) {
            delete tank;
            return nullptr;
        }
        tank->autorelease();
        harness.scene()->removeAllChildren();
        harness.scene()->addChild(tank);
        harness.stepFrames(1);
        return tank;
    }
    // Activates the menu's first item directly, without a touch, so a layer that takes touches
    // does not get in the way. An ASSERT that fails here ends this helper only, and the calling
    // test goes on.
    static void press(engine::Menu* menu) {
        ASSERT_NE(menu, nullptr);
        auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildren().at(0));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    GameData* data = GameData::getInstance();
};

TEST_F(SandboxTankTest, TheWelcomeDialogShowsUntilTheStoreWasOpenedAndItsOkShowsTheHint) {
    VirtualTankGameLayer* tank = enter();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->gameClassName(), "VirtualTankGameLayer");
    ASSERT_NE(tank->getVTTopMenuPanel(), nullptr);
    EXPECT_EQ(tank->getVTTopMenuPanel()->getParent(), tank);
    VirtualTankWelcomeDialogLayer* welcome = tank->getWelcomeDialog();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->gameClassName(), "VirtualTankWelcomeDialogLayer");
    EXPECT_EQ(tank->getBuyFishGuide(), nullptr);

    press(welcome->getOkMenu());
    // The dialog is looked for one frame after the press, both through the tank and in the whole
    // scene, so a dialog that the tank has forgotten but that is still shown would be found.
    harness.stepFrames(1);
    EXPECT_EQ(tank->getWelcomeDialog(), nullptr);
    EXPECT_EQ(engine::TestHarness::findByType<VirtualTankWelcomeDialogLayer>(harness.scene()), nullptr);
    ASSERT_NE(tank->getBuyFishGuide(), nullptr);
    EXPECT_TRUE(tank->getBuyFishGuide()->isVisible());

    // The flag is read on entering, so it takes a new tank to show its effect.
    data->setIsNeedShowVitrualTankGuide(false);
    EXPECT_EQ(enter()->getWelcomeDialog(), nullptr);
}

TEST_F(SandboxTankTest, TheWelcomeTitleIsInTheChineseBitmapFontOnlyInChinese) {
    const struct {
        engine::DeviceLanguage language;
        std::string font;
        bool bitmap;
    } cases[] = {{engine::DeviceLanguage::Chinese, getChsBMFont(), true},
                 {engine::DeviceLanguage::Korean, Korean_TTF_Font, false},
                 {engine::DeviceLanguage::Other, English_TTF_Font, false}};
    for (const auto& c : cases) {
        engine::Device::instance().setLanguage(c.language);
        VirtualTankWelcomeDialogLayer* welcome = VirtualTankWelcomeDialogLayer::create();
        ASSERT_NE(welcome, nullptr);
        engine::Label* title = welcome->getTitle();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getFontFile(), c.font);
        // Only the bitmap font gives the label a BMFont object, which tells the two kinds of label
        // apart even if the file names matched.
        EXPECT_EQ(title->getBMFont() != nullptr, c.bitmap) << c.font;
        // The bitmap title is tinted through its node colour, the TrueType one through its text colour.
        const engine::Color3B node = title->getColor();
        const engine::Color4B textColour = title->getTextColor();
        if (c.bitmap) {
            EXPECT_EQ(node, (engine::Color3B{253, 198, 0}));
        } else {
            EXPECT_EQ(textColour, (engine::Color4B{253, 198, 0, 255}));
            EXPECT_EQ(title->getFontSize(), 27);
        }
    }
    // The language belongs to the shared device object and would otherwise carry over into the
    // tests that follow.
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
}

TEST_F(SandboxTankTest, TapsDropFreePelletsWhileFewerThanSixFallAndNoneThroughTheWelcomeDialog) {
    VirtualTankGameLayer* tank = enter();
    ASSERT_NE(tank->getWelcomeDialog(), nullptr);
    const long shells = data->getTotalShelles();
    // Asks the tank for the count at each call. Only pellets dropped by hand are counted, and the
    // limit of six applies to these.
    auto falling = [&] { return tank->getFoodManager()->getFoodCountAddedByManual(); };
    harness.tap(400, 200);
    harness.stepFrames(1);
    EXPECT_EQ(falling(), 0) << "the welcome dialog takes every touch";

    press(tank->getWelcomeDialog()->getOkMenu());
    harness.stepFrames(1);
    // Eight taps at x 100 to 520, one frame apart. The first six drop a pellet, and the last two
    // find six already falling and do nothing.
    for (int i = 0; i < 8; ++i) {
        harness.tap(100 + 60 * float(i), 250);
        harness.stepFrames(1);
    }
    EXPECT_EQ(falling(), 6);
    harness.tap(400, 450 - TOP_MENU_HEIGHT + 1); // in the top bar's band
    harness.stepFrames(1);
    EXPECT_EQ(falling(), 6);
    // Six sounds for eight taps: a refused tap is silent as well.
    EXPECT_EQ(effectCount("music/dropFood.mp3"), 6u);
    EXPECT_EQ(data->getTotalShelles(), shells) << "sandbox pellets are free";
    EXPECT_EQ(tank->getVTTopMenuPanel()->getShellCountLabel()->getString(), std::to_string(shells));

    // The six lie on the floor after (250 - 20) / 46 s and are gone a second later.
    harness.stepSeconds(230.0f / 46 + 1.1f);
    EXPECT_EQ(falling(), 0);
    // With the old pellets gone the limit is free again, so the next tap counts as the first.
    harness.tap(400, 200);
    harness.stepFrames(1);
    EXPECT_EQ(falling(), 1);
}

TEST_F(SandboxTankTest, TheBubbulatorStandsByTheBackdropAndBurstsInPairsEverySixteenSeconds) {
    data->setIsNeedShowVitrualTankGuide(false);
    data->saveIsBoughtTheBubbulator(true);
    struct Case {
        VTBackdropType backdrop;
        float dx, dy; // added to the half size; for backdrop 0 the absolute place
    };
    // For the two other backdrops the sprite's half size is added, which fixes its lower left
    // corner instead of its centre. On tank 3, a sprite 100 wide would stand at x 50 + 605 = 655.
    for (const Case& c : {Case{VTBackdropTypeVirtualTank, 700, 80}, Case{VTBackdropTypeTank3, 605, 65},
                          Case{VTBackdropTypeTank4, 22, 96}}) {
        // Set before enter, since the bubbulator is placed when the tank is built.
        data->setVirtuakTankCurrentUsingBackdropType(c.backdrop);
        VirtualTankGameLayer* tank = enter();
        SpriteWithHue* bubbulator = tank->getBubbulator();
        ASSERT_NE(bubbulator, nullptr) << c.backdrop;
        const engine::Size s = bubbulator->getContentSize();
        engine::Vec2 expected = c.backdrop == VTBackdropTypeVirtualTank
                                    ? engine::Vec2(c.dx, c.dy)
                                    : engine::Vec2(s.width / 2 + c.dx, s.height / 2 + c.dy);
        EXPECT_EQ(bubbulator->getPosition(), expected) << c.backdrop;
    }

    data->setVirtuakTankCurrentUsingBackdropType(VTBackdropTypeVirtualTank);
    engine::Random::instance().seed(5);
    RecordingSandbox* tank = enter<RecordingSandbox>();
    ASSERT_NE(tank->getBubbulator(), nullptr);
    // Entered one frame ago; the bursts at 3.35, 4.25, 19.35 and 20.25 s.
    const float checks[][2] = {{3.30f, 0},  {3.40f, 1},  {4.20f, 1},  {4.30f, 2},
                               {19.30f, 2}, {19.40f, 3}, {20.20f, 3}, {20.30f, 4}};
    int frame = 1; // steps by whole frames, so the checks do not drift
    for (const auto& check : checks) {
        // Turns the time into a frame number counted from entering, at 60 frames a second: 3.30 s
        // is frame 198, and as one frame has passed, 197 are stepped. The next check, 3.40 s, is
        // frame 204, six frames on.
        const int until = int(check[0] * 60 + 0.5f);
        harness.stepFrames(until - frame);
        frame = until;
        const float now = check[0];
        EXPECT_EQ(tank->bursts.size(), std::size_t(check[1])) << "at " << now << " s";
    }
    for (const auto& burst : tank->bursts) {
        EXPECT_EQ(burst.at, tank->getBubbulator()->getPosition());
        // The count may vary from burst to burst between 5 and 9, so a range is checked and no
        // exact number.
        EXPECT_GE(burst.count, 5);
        EXPECT_LE(burst.count, 9);
    }

    // The bubbulator is still bought here. Switching it off is enough to leave out both the sprite
    // and its bursts, and 5 s would have covered the first pair.
    data->setVTShowBubbulatorConfig(false);
    RecordingSandbox* hidden = enter<RecordingSandbox>();
    EXPECT_EQ(hidden->getBubbulator(), nullptr);
    harness.stepSeconds(5);
    EXPECT_TRUE(hidden->bursts.empty());
}

TEST_F(SandboxTankTest, TheAttractorFlashesFourTimesAndItsLightIsFullAFifthOfASecondAfterTheHook) {
    data->setIsNeedShowVitrualTankGuide(false);
    VirtualTankGameLayer* without = enter();
    EXPECT_EQ(without->getAlienAttractor(), nullptr);
    // With no attractor to attach to, both calls have to return without creating a triangle or a
    // light.
    without->showAlienAttactorTopTriangleFlashAnimate();
    without->showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(0.25f);
    EXPECT_EQ(without->getTopTriangle(), nullptr);
    EXPECT_EQ(without->getYellowLight(), nullptr);

    data->setAlienAttractorDidBought(true);
    VirtualTankGameLayer* tank = enter();
    SpriteWithHue* attractor = tank->getAlienAttractor();
    ASSERT_NE(attractor, nullptr);
    EXPECT_EQ(attractor->getPosition(),
              engine::Vec2(800 / 2 + 66, attractor->getContentSize().height / 2 + 55));
    // Monsters enter at the attractor's x, so moving the attractor moves their door with it.
    EXPECT_EQ(tank->getVirtulaTankMonsterComeOutPosition().x, attractor->getPositionX());

    tank->showAlienAttactorTopTriangleFlashAnimate();
    engine::Sprite* triangle = tank->getTopTriangle();
    ASSERT_NE(triangle, nullptr);
    EXPECT_TRUE(triangle->isVisible());
    // Half of a 0.9 s flash, where the triangle is near its brightest.
    harness.stepSeconds(0.45f);
    EXPECT_GT(triangle->getOpacity(), 200);
    // 0.45 + 3.2 is 3.65 s, just past the end of the fourth flash at 4 * 0.9 = 3.6 s.
    harness.stepSeconds(3.2f);
    EXPECT_EQ(triangle->getOpacity(), 0) << "four flashes of 0.9 s";
    EXPECT_EQ(triangle->getNumberOfRunningActions(), 0u);

    tank->showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(0.25f);
    engine::Sprite* light = tank->getYellowLight();
    ASSERT_NE(light, nullptr);
    // The light starts almost flat instead of at a scale of exactly 0, and grows from there.
    EXPECT_FLOAT_EQ(light->getScaleY(), 0.0001f);
    // The light is at full height after 0.13 s, well within the 0.25 s passed to the call, so it
    // is ready before that time is up.
    harness.stepSeconds(0.13f);
    EXPECT_FLOAT_EQ(light->getScaleY(), 1);
    EXPECT_FALSE(triangle->isVisible()) << "the light hides the triangle";
    EXPECT_EQ(effectCount("music/UNLEASH.mp3"), 1u);
}

TEST_F(SandboxTankTest, FeedOpensTheFoodStripUnderTheBarWhoseButtonsFeedAndWhoseCloseHidesIt) {
    data->setIsNeedShowVitrualTankGuide(false);
    VirtualTankGameLayer* tank = enter();
    // An empty tank needs no food, so the press opens nothing.
    press(tank->getVTTopMenuPanel()->getItemMenu(VTTopMenuPanel::ItemFeed));
    harness.stepFrames(1);
    EXPECT_EQ(running<VTMultiFoodPickerPanel>(), nullptr) << "no fish, no monster: nothing to feed";
    EXPECT_TRUE(tank->getGubiFishes().empty());

    // A monster wants guppies, carnivores and ultravores.
    MonsterBaseSprite* monster = MonsterCreater::createFresh(MonsterTypeSylvester, DirectionLeft);
    ASSERT_NE(monster, nullptr);
    monster->setPosition(700, 100);
    // Puts the monster in the tank as a restored one, so the test need not wait for a visit. The
    // kind decides which foods are wanted, and so which buttons the strip gets.
    tank->monsterWatch().addRestoredMonster(monster);
    harness.stepSeconds(1.1f); // the need map's first count
    EXPECT_EQ(tank->sandbox().getVTValidFoodTypeVec().size(), 3u);
    // Two presses with no frame between them: the second has to notice the strip opened by the
    // first although nothing has been drawn yet.
    press(tank->getVTTopMenuPanel()->getItemMenu(VTTopMenuPanel::ItemFeed));
    press(tank->getVTTopMenuPanel()->getItemMenu(VTTopMenuPanel::ItemFeed));
    harness.stepSeconds(0.3f);
    std::vector<VTMultiFoodPickerPanel*> strips;
    // Walks through the tank's children, because getFoodPicker returns a single strip and could
    // not reveal a second one.
    for (engine::Node* child : tank->getChildren())
        if (auto* strip = dynamic_cast<VTMultiFoodPickerPanel*>(child))
            strips.push_back(strip);
    ASSERT_EQ(strips.size(), 1u) << "a second feed opens no second strip";
    VTMultiFoodPickerPanel* strip = strips[0];
    EXPECT_EQ(strip->gameClassName(), "VTMultiFoodPickerPanel");
    EXPECT_EQ(strip->getDelegate(), static_cast<VTMultiFoodPickerPanelDelegate*>(tank));
    const engine::Rect bar = tank->getVTTopMenuPanel()->getBoundingBox();
    // The strip's y is half its height below the bar's lower edge and then 10 up, so it overlaps
    // the bar a little. For a strip 60 high that is 20 below the edge.
    EXPECT_FLOAT_EQ(strip->getPositionY(), bar.getMinY() - strip->getContentSize().height / 2 + 10);
    EXPECT_EQ(strip->getButtonRow()->getChildrenCount(), 3u);

    engine::Menu* guppies =
        dynamic_cast<engine::Menu*>(strip->getButtonRow()->getChildByTag(VTFishNeedFoodTypeGuppies));
    // The second press comes while the first guppy already meets the monster's need, so it adds
    // none.
    press(guppies);
    press(guppies);
    harness.stepFrames(1);
    EXPECT_EQ(tank->getGubiFishes().size(), 1u) << "one feeder guppy for the one the monster wants";
    EXPECT_EQ(tank->sandbox().getFoodPicker(), strip) << "choosing a food keeps it open";

    // Keeps the strip alive after the tank lets go of it. Without this reference, reading its
    // parent below could touch a deleted object.
    engine::RefPtr<engine::Node> held(strip);
    press(strip->getCloseMenu());
    // A second close while the strip is already going away must do no harm.
    press(strip->getCloseMenu());
    harness.stepSeconds(0.15f);
    EXPECT_EQ(strip->getParent(), nullptr);
    EXPECT_EQ(tank->sandbox().getFoodPicker(), nullptr);
}

TEST_F(SandboxTankTest, LeavingTheTankStopsEveryTuneItsFishStarted) {
    data->setIsNeedShowVitrualTankGuide(false);
    VirtualTankGameLayer* tank = enter();
    // A plain sprite stands in for the fish, as the call takes a node and the test is only about
    // the tunes.
    engine::Sprite* fish = engine::Sprite::create();
    tank->addChild(fish);
    tank->gubiFishThatHasMusicGeniusStartPlayMidMusic(fish);
    // The same fish starts a second tune while the first is playing. Each gets its own id, and the
    // tank has to remember both, not just the latest.
    tank->gubiFishThatHasMusicGeniusStartPlayMidMusic(fish);
    const std::vector<unsigned> ids = tank->sandbox().playingTunes();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    // Shows that the stops counted below come from leaving the tank and not from the second start.
    EXPECT_TRUE(recorder.callsOf("stopEffect").empty());
    harness.scene()->removeAllChildren();
    std::vector<unsigned> stopped;
    for (const auto& call : recorder.callsOf("stopEffect"))
        stopped.push_back(call.id);
    // Comparing whole lists also checks the order and that no other effect was stopped.
    EXPECT_EQ(stopped, ids) << "both overlapping tunes stop";
}

TEST_F(SandboxTankTest, AVisitComesEvery88SecondsOnlyWithTheAttractorBoughtAndOnAndItsLightGoesOut) {
    data->setIsNeedShowVitrualTankGuide(false);
    data->setAlienAttractorDidBought(true);
    data->setVTEnableAlienAttractorConfig(false);
    VirtualTankGameLayer* off = enter();
    EXPECT_EQ(off->getAlienAttractor(), nullptr);
    // 100 s is beyond the 88 s at which a visit would be due, so an empty tank shows that the
    // switch holds it back.
    harness.stepSeconds(100);
    EXPECT_FALSE(off->isMonsterComing);
    EXPECT_TRUE(off->getMonsters().empty()) << "switched off: no visit";

    data->setVTEnableAlienAttractorConfig(true);
    VirtualTankGameLayer* tank = enter();
    ASSERT_NE(tank->getAlienAttractor(), nullptr);
    // 86.9 s stays short of 87.25 s, and the 0.5 s that follows ends at 87.4 s, just past it.
    harness.stepSeconds(86.9f); // the clock's 88th second falls at 87.25 s
    EXPECT_FALSE(tank->isMonsterComing);
    harness.stepSeconds(0.5f);
    EXPECT_TRUE(tank->isMonsterComing);
    EXPECT_TRUE(tank->getMonsters().empty());
    // Brings the time to 91.9 s, between the light at 91.75 s and the monster at 92 s, so the
    // light is there and the tank is still empty.
    harness.stepSeconds(4.5f); // let in at 91.75 s, through the door 0.25 s later
    ASSERT_NE(tank->getYellowLight(), nullptr);
    EXPECT_TRUE(tank->getMonsters().empty());
    // Steps frame by frame to stop at the one in which the monster appears. The limit of 30
    // frames, half a second, ends the loop if none comes, and the size check after it then fails.
    for (int frame = 0; frame < 30 && tank->getMonsters().empty(); ++frame)
        harness.stepFrames(1);
    ASSERT_EQ(tank->getMonsters().size(), 1u);
    EXPECT_FLOAT_EQ(tank->getMonsters()[0]->getPositionX(), tank->getAlienAttractor()->getPositionX());
    // One more frame, and the light is still at full height just after the monster has come
    // through.
    harness.stepFrames(1);
    EXPECT_FLOAT_EQ(tank->getYellowLight()->getScaleY(), 1);
    // After a second the light is transparent and back at the tiny scale it started from, ready
    // for another visit.
    harness.stepSeconds(1.0f);
    EXPECT_EQ(tank->getYellowLight()->getOpacity(), 0) << "the door puts the light out";
    EXPECT_NEAR(tank->getYellowLight()->getScaleY(), 0.0001f, 1e-6);
}

TEST_F(SandboxTankTest, TheTopBarSavesAndOpensItsScreensByName) {
    data->setIsNeedShowVitrualTankGuide(false);
    // The three screens are replaced by stubs, so that opening one adds its name to the opened
    // list and the real screen is not built.
    for (const char* name :
         {scenes::kVirtualTankStore, scenes::kVirtualTankOwnedFish, scenes::kVirtualTankSetup})
        stubScreen(name);
    const VTTopMenuPanel::Item items[] = {VTTopMenuPanel::ItemStore, VTTopMenuPanel::ItemFish,
                                          VTTopMenuPanel::ItemTank};
    for (VTTopMenuPanel::Item item : items) {
        // A new tank for each button, since the press before it has already led away from the last
        // one.
        VirtualTankGameLayer* tank = enter();
        // The saved text is overwritten after entering, so a different value afterwards can come
        // only from the press and the frames that follow it.
        data->saveVirtualTankGameBaseConfigData("");
        press(tank->getVTTopMenuPanel()->getItemMenu(item));
        harness.stepSeconds(0.4f);
        EXPECT_NE(data->getVirtualTankGameBaseConfigData(), "") << "saved first: " << item;
    }
    // The count comes first, as the lines below index the list. It also catches a button that
    // opens its screen twice.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].name, scenes::kVirtualTankStore);
    EXPECT_EQ(opened[1].name, scenes::kVirtualTankOwnedFish);
    EXPECT_EQ(opened[2].name, scenes::kVirtualTankSetup);

    VirtualTankGameLayer* tank = enter();
    // The pet button is tested apart from the others because it opens a picker layer, looked up by
    // its type, and not one of the named screens.
    press(tank->getVTTopMenuPanel()->getItemMenu(VTTopMenuPanel::ItemPet));
    harness.stepSeconds(0.4f);
    EXPECT_NE(running<VirtualTankPetPickerLayer>(), nullptr);
}

TEST_F(SandboxTankTest, EnteringStopsTheTuneLeftPlayingOrGoesOnWithAVisitInProgress) {
    data->setIsNeedShowVitrualTankGuide(false);
    Audio::getInstace()->playMenuBgMusic(); // as the store and the owned-fish screen leave it
    enter();
    EXPECT_EQ(recorder.getMusicPath(), "") << "no tank tune in the sandbox, only its fish's tunes";

    // A visit saved in progress, with a feeder guppy and a picked pet.
    records::MonsterRecord sylvester;
    // The saved visit is written as a record and read back on entering. The music, the guppy and
    // the three pets below all have to learn of the monster without its arrival being played.
    sylvester.monsterType = MonsterTypeSylvester;
    sylvester.position = {400, 200};
    data->saveMonsterConfig(sylvester.write(), GameTypeVirtualTank);
    records::VTGuppyRecord feeder;
    feeder.position = engine::Vec2(300, 250);
    data->saveVirtualTankGubiFishesData(feeder.write());
    data->saveVirtualTankPickedPetsConfig("Snail|Gumbo|Itchy");
    // Started again so that the battle tune has to replace a tune that is already playing.
    Audio::getInstace()->playMenuBgMusic();
    VirtualTankGameLayer* tank = enter();
    ASSERT_EQ(tank->getMonsters().size(), 1u);
    EXPECT_NE(recorder.getMusicPath().find("alienBattelBgMusic"), std::string::npos);
    ASSERT_EQ(tank->getGubiFishes().size(), 1u);
    EXPECT_TRUE(tank->getGubiFishes()[0]->isTickPaused()) << "no hunger or drops while the visit goes on";
    BasePet* snail = tank->pets().picked(records::PetKind::Snail);
    ASSERT_NE(snail, nullptr);
    EXPECT_TRUE(snail->getMonsterExist());
    auto* gumbo = dynamic_cast<Gumbo*>(tank->pets().picked(records::PetKind::Gumbo));
    ASSERT_NE(gumbo, nullptr);
    EXPECT_EQ(gumbo->getState(), PetGumboStateLighting) << "the guppies follow it away from the monster";
    BasePet* itchy = tank->pets().picked(records::PetKind::Itchy);
    ASSERT_NE(itchy, nullptr);
    EXPECT_EQ(itchy->getLocalZOrder(), 75) << "an attacking pet above the fish";
}

TEST_F(SandboxTankTest, TheShapePrestoHadTakenComesBackWithTheTank) {
    data->setIsNeedShowVitrualTankGuide(false);
    // Both names are needed in the hatched list: Presto to be in the tank, and Vert to be a shape
    // it can take.
    data->saveHatchedPetConfig("Presdo|Vert");
    data->saveVirtualTankPickedPetsConfig(PET_PRESDO_NAME);
    VirtualTankGameLayer* first = enter();
    ASSERT_NE(first->pets().picked(records::PetKind::Presto), nullptr);
    // Makes the choice through the picker's callback, as if Vert had been selected there.
    first->pets().PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    ASSERT_NE(first->pets().getCurrentPrestoShape(), nullptr);
    // Saved by hand before the second tank is created, because that tank reads the shape while it
    // is being entered.
    first->saveAllVirtualTankGameDataToLocal();

    VirtualTankGameLayer* tank = enter();
    BasePet* presto = tank->pets().picked(records::PetKind::Presto);
    ASSERT_NE(presto, nullptr);
    // Presto is present but hidden, and the shape acts in its place. The two have to be restored
    // together.
    EXPECT_FALSE(presto->isVisible()) << "Presto is still the shape";
    BasePet* shape = tank->pets().getCurrentPrestoShape();
    ASSERT_NE(shape, nullptr) << "a hidden Presto without its shape would be lost to the tank";
    EXPECT_EQ(shape->getPetName(), PET_VERT_NAME);
}

} // namespace
