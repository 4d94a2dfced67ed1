// The owned-fish screen: which stored records it lists and where, taps on the virtual clock, hide all,
// the details, rename and sell, the resale prices, the write-back (texts, balance, named fish, one
// commit) and pages past twenty fish.

#include "game/sandbox/VTPurchasedFishesConfigLayer.h"

#include "game/creatures/fish/CarnivoreFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/UltravoreFish.h"
#include "game/foundation/GameApplication.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTFishNameInputLayer.h"
#include "game/sandbox/VTPFishItemPickerSprite.h"
#include "game/sandbox/VTStoreRecord.h"
#include "game/screens/ScreensFixture.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TextField.h"
#include "support/LocalNoon.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Lists = VTPurchasedFishLists;

// The same day the fixture fixes the clock to. Records are bought on it by default, so a fish has
// age 0 and resells at its price unless a test sets an older date.
constexpr const char* kToday = "2026-12-31";

// A stored record as its fields: every field "0" but the ones a test names.
struct Record {
    Lists::List list;
    std::vector<std::string> fields;

    // The field count comes from the list, so a fresh record is long enough to be listed. Only
    // guppies and specials store a kind, in fields 25 and 8; for the other two lists the kind
    // argument is ignored because the list itself tells it.
    Record(Lists::List l, int kind) : list(l), fields(Lists::kFieldCounts[l], "0") {
        fields[0] = "1"; // in the tank
        fields[1] = "1"; // a plain store fish
        set(name(), "Fin");
        set(date(), kToday);
        set(price(), "25");
        if (l == Lists::kGuppies)
            fields[25] = std::to_string(kind);
        else if (l == Lists::kSpecials)
            fields[8] = std::to_string(kind);
        set(fed(), "");
    }
    // The guppy layout differs from the other three, so shared fields sit at other indices: the
    // name is field 3 in a guppy and field 2 elsewhere. These helpers hide that, while raw numbers
    // passed to set() must fit the record's own list.
    int name() const { return list == Lists::kGuppies ? 3 : 2; }
    int date() const { return list == Lists::kGuppies ? 5 : 4; }
    int fed() const { return list == Lists::kGuppies ? 6 : 5; }
    int mood() const { return list == Lists::kGuppies ? 18 : 7; }
    int price() const { return list == Lists::kGuppies ? 27 : list == Lists::kSpecials ? 20 : 16; }
    // Returns the record so that calls can be chained. On a temporary, as in guppy().set(22, "6"),
    // the result must be copied within the same statement, since the reference dies with the
    // temporary.
    Record& set(int field, const std::string& value) {
        fields[size_t(field)] = value;
        return *this;
    }
    // Joins the fields with "|" and puts none in front of the first: "1", "1", "Fin" become
    // "1|1|Fin". An empty field still takes its place between two bars.
    std::string text() const {
        std::string out;
        for (size_t i = 0; i < fields.size(); ++i)
            out += (i ? "|" : "") + fields[i];
        return out;
    }
};

// Field 11 holds the growth stage: 0 small, 1 medium, 2 large, 3 king.
Record guppy(int stage = 0, int kind = FishGeneralTypeGubi) {
    return Record(Lists::kGuppies, kind).set(11, std::to_string(stage));
}
Record special(int kind = FishGeneralTypeCarnivore) {
    return Record(Lists::kSpecials, kind);
}
Record cruncher() {
    return Record(Lists::kCrunchers, FishGeneralTypeGuppyCruncher);
}
Record starCatcher() {
    return Record(Lists::kStarCatchers, FishGeneralTypeStarCatcher);
}

// Takes finished record texts, so a test can slip in one that Record could not build. It appends
// to the given list with "@" between records and returns the whole set, leaving the other lists as
// passed.
Lists::Texts textsOf(const std::vector<std::string>& records, Lists::List list, Lists::Texts texts = {}) {
    std::string& out = texts[list];
    for (const std::string& r : records)
        out += (out.empty() ? "" : "@") + r;
    return texts;
}

// Sorts mixed records into their lists. Order is kept within a list but not between lists, so a
// guppy named last still comes before a special on the screen.
Lists::Texts textsOf(const std::vector<Record>& records) {
    Lists::Texts texts;
    for (const Record& r : records)
        texts[r.list] += (texts[r.list].empty() ? "" : "@") + r.text();
    return texts;
}

void store(const Lists::Texts& texts) {
    GameData* data = GameData::getInstance();
    data->saveVirtualTankGubiFishesData(texts[Lists::kGuppies]);
    data->saveVirtualTankSpecialFishesConfigData(texts[Lists::kSpecials]);
    data->saveVirtualTankGuppyCruncherFishesConfigData(texts[Lists::kCrunchers]);
    data->saveVirtualTankStarCatcherFishesConfigData(texts[Lists::kStarCatchers]);
}

// The four texts must stand in the order by which Lists::List indexes them, or a test would read
// one list under another's name.
Lists::Texts stored() {
    GameData* data = GameData::getInstance();
    return {data->getVirtualTankGubiFishesConfig(), data->getVirtualTankSpecialFishesConfigData(),
            data->getVirtualTankGuppyCruncherFishesConfigData(),
            data->getVirtualTankStarCatcherFishesConfigData()};
}

// Counts back from 31 December at noon, where an hour's clock change cannot tip the date into a
// neighbouring day. For example, 7 days gives day 24 and the text "2026-12-24".
std::string daysBefore(int days) {
    const std::time_t noon = localNoon(2026, 12, 31 - days);
    std::tm t{};
    localtime_r(&noon, &t);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &t);
    return text;
}

class OwnedFishTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The pictures play named animations, so these are loaded before a test builds the screen.
        GameApplication::addAnimations(PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist"));
        engine::Clock::instance().setFixedTime(localNoon(2026, 12, 31));
        stubScreen(scenes::kVirtualTank);
    }
    // Clock, device class and frame size belong to shared objects that outlive the test, so they
    // are put back even for tests that changed only some of them.
    void TearDown() override {
        engine::Clock::instance().setFixedTime(std::nullopt);
        engine::Device::instance().setDeviceClass(engine::DeviceClass::Other);
        engine::Device::instance().setFrameSize({800, 450});
        ScreensTest::TearDown();
    }
    // The records must be in the store before the screen is created, because the screen reads them
    // from there and takes no list of its own.
    VTPurchasedFishesConfigLayer* open(const std::vector<Record>& records) {
        store(textsOf(records));
        return openStored();
    }
    VTPurchasedFishesConfigLayer* openStored() {
        VTPurchasedFishesConfigLayer* screen = VTPurchasedFishesConfigLayer::create();
        // EXPECT rather than ASSERT, since ASSERT returns without a value and so cannot be used in
        // a function that returns a pointer; hence the null check that follows.
        EXPECT_NE(screen, nullptr);
        if (screen)
            harness.scene()->addChild(screen);
        harness.stepFrames(1);
        return screen;
    }
    // Activates the button directly, without a touch position, so it also works on a tile that is
    // hidden or sold.
    void tapTile(VTPurchasedFishesConfigLayer* screen, int screenIndex) {
        ASSERT_NE(screen->getTileButton(screenIndex), nullptr) << screenIndex;
        screen->getTileButton(screenIndex)->activate();
    }
    // Marks belong to cells, not to fish: on the second page cell 2 stands for fish 22.
    static bool markShown(VTPurchasedFishesConfigLayer* screen, int cell) {
        return screen->getHiddenLabel(cell) && screen->getHiddenLabel(cell)->isVisible();
    }
    // Sells the selected fish through the dialog's "sure".
    void sellSelected(VTPurchasedFishesConfigLayer* screen) {
        screen->getSellButton()->activate();
        ASSERT_NE(screen->getSellDialog(), nullptr);
        // Button 0 is "sure"; the dialog must be gone once it has been handled.
        screen->getSellDialog()->pressCallback(0);
        EXPECT_EQ(screen->getSellDialog(), nullptr);
    }
};

// ---- Listing

TEST_F(OwnedFishTest, ScreenIndicesTakeTheGuppyRecordsFirstAndOnlyRecordsThatList) {
    // Eight records go in and six are listed: the guppy short of a field and the special of
    // category 0 drop out without leaving a gap. The guppies of stage 1, 2 and 3 become 0, 1 and
    // 2, followed by the ultravore, the cruncher and the star catcher.
    Record shortGuppy = guppy();
    shortGuppy.fields.pop_back(); // 27 fields
    Record fedIn = special();
    fedIn.fields[1] = "0"; // category 0
    Record bigSylvester = guppy(2, FishGeneralTypeMiniSylvester);
    const std::vector<Record> records{starCatcher(), special(FishGeneralTypeUltravore),
                                      cruncher(),    guppy(1),
                                      shortGuppy,    bigSylvester,
                                      fedIn,         guppy(3)};
    VTPurchasedFishesConfigLayer* screen = open(records);
    const Lists& lists = screen->lists();
    ASSERT_EQ(lists.size(), 6);

    struct Case {
        int screenIndex;
        int kind;
        bool tile;
    };
    const Case cases[] = {
        {0, FishGeneralTypeGubi, true},          {1, FishGeneralTypeMiniSylvester, false}, // no picture
        {2, FishGeneralTypeGubi, true},          {3, FishGeneralTypeUltravore, true},
        {4, FishGeneralTypeGuppyCruncher, true}, {5, FishGeneralTypeStarCatcher, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenIndex);
        EXPECT_EQ(lists.fishGeneralTypeAt(c.screenIndex), c.kind);
        // A listed fish without a picture gets no tile but keeps its index, so the fish after it
        // do not move up.
        ASSERT_EQ(screen->getTile(c.screenIndex) != nullptr, c.tile);
        if (!c.tile)
            continue;
        EXPECT_EQ(screen->getTile(c.screenIndex)->getTag(), c.screenIndex);
        EXPECT_EQ(screen->getTile(c.screenIndex)->getFishGeneralType(), c.kind);
        EXPECT_EQ(screen->getTilePicture(c.screenIndex)->getPosition(),
                  screen->getItemPositionByIndex(c.screenIndex));
        EXPECT_NE(screen->getTilePicture(c.screenIndex)->displayFrameName(), "") << "animated";
    }
    // The index within the fish's own list: screen index 2 is the third listed guppy, and index 4
    // is the first cruncher.
    EXPECT_EQ(lists.getEachPartIndex(2), 2);
    EXPECT_EQ(lists.getEachPartIndex(4), 0);
    EXPECT_EQ(lists.placeOf(6), std::nullopt);
    EXPECT_TRUE(screen->getHintLabel()->isVisible());
    EXPECT_FALSE(screen->getNameLabel()->isVisible()) << "details hidden until a tap";
    EXPECT_EQ(screen->getPreviousPageButton(), nullptr) << "no pages for twenty or fewer";
    screen->removeFromParent();

    // A stage out of every range reads as 0, a small guppy; a stage of -1 has no picture and no tile.
    screen = open({guppy().set(11, "99999999999999999999"), guppy(0).set(11, "-1")});
    EXPECT_EQ(screen->lists().size(), 2);
    ASSERT_NE(screen->getTilePicture(0), nullptr);
    // rfind with position 0 matches only at the start, so this is a starts-with test that leaves
    // the frame number open.
    EXPECT_EQ(screen->getTilePicture(0)->displayFrameName().rfind("small-gubiFish", 0), 0u);
    EXPECT_EQ(screen->getTile(1), nullptr);
}

TEST_F(OwnedFishTest, CellsFillColumnsFromTheTopOnEachDeviceClass) {
    struct Case {
        engine::DeviceClass device;
        engine::Size frame;
        int cell;
        engine::Vec2 centre;
    };
    // W 800, H 450 (the design size); cells 88 x 75, or 78 x 67 on other phones.
    const Case cases[] = {
        {engine::DeviceClass::Tablet, {1024, 768}, 0, {77, 450 - (37.5f + 77)}},
        {engine::DeviceClass::Tablet, {1024, 768}, 19, {800 - 33 - 44, 450 - (37.5f + 489)}},
        {engine::DeviceClass::Phone, {960, 640}, 6, {44 + 140, 450 - (37.5f + 145)}},
        {engine::DeviceClass::Phone, {960, 640}, 12, {800 - 140 - 44, 450 - (37.5f + 240)}},
        {engine::DeviceClass::Phone, {1136, 640}, 4, {39 + 33, 450 - (33.5f + 367)}},
        {engine::DeviceClass::Phone, {1136, 640}, 5, {39 + 135, 450 - (33.5f + 47) + 2}},
        {engine::DeviceClass::Phone, {1136, 640}, 16, {800 - 33 - 39, 450 - (33.5f + 127) + 2}},
    };
    for (const Case& c : cases) {
        // Class and frame size are set before the screen is opened, so each screen lays out its
        // cells for the device of its case.
        engine::Device::instance().setDeviceClass(c.device);
        engine::Device::instance().setFrameSize(c.frame);
        // No fish are needed: the hidden marks exist for the cells even when the tank is empty.
        VTPurchasedFishesConfigLayer* screen = open({});
        EXPECT_EQ(screen->getItemPositionByIndex(c.cell), c.centre) << c.cell;
        EXPECT_EQ(screen->getHiddenLabel(c.cell)->getPosition(), c.centre);
        EXPECT_EQ(screen->getHiddenLabel(c.cell)->getTag(), 8888 + c.cell);
        screen->removeFromParent();
    }
}

TEST_F(OwnedFishTest, TilesWearTheirFishsLookAndARainbowSwingsItsHue) {
    struct Case {
        const char* what;
        Record record;
        ColoredFishConfig look;
    };
    // Field 22 of a guppy and field 19 of a special name a particular fish, which has its own
    // look. Otherwise the colour, field 2 or 15, counts only when the category in field 1 marks
    // the fish as coloured, so a plain guppy keeps colour 4 in its record without wearing it.
    const Case cases[] = {
        {"Santa", guppy().set(22, "6"), GubiFish::getSantaColoredFishConfig()},
        {"Rocky", guppy().set(22, "5"), GubiFish::getRockyColoredFishConfig()},
        {"coloured guppy", guppy().set(1, "3").set(2, "4"), GubiFish::getColoredFishConfigByType(4)},
        {"colour kept by a plain guppy", guppy().set(2, "4"), {}},
        {"coloured breeder wears none", guppy(0, FishGeneralTypeBreeder).set(1, "3").set(2, "4"), {}},
        {"Johnny V", special().set(19, "2"), CarnivoreFish::getJohnnyVColoredFishConfig()},
        {"Ludwig", special().set(19, "4"), CarnivoreFish::getLudwigColoredFishConfig()},
        {"coloured carnivore", special().set(1, "4").set(15, "3"),
         CarnivoreFish::getColoredFishConfigByType(3)},
        {"Kilgore", special(FishGeneralTypeUltravore).set(19, "3"),
         UltravoreFish::getKilgoreFishColoredConfig()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VTPurchasedFishesConfigLayer* screen = open({c.record});
        SpriteWithHue* picture = screen->getTilePicture(0);
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getHue(), c.look.hue);
        EXPECT_EQ(picture->displayFrameName().rfind(c.look.texturePrefix, 0), 0u)
            << picture->displayFrameName();
        screen->removeFromParent();
    }

    // One rainbow colour from each palette, 30 for guppies and 12 for carnivores; the assertion on
    // isRainbow guards the choice of number.
    for (const Record& rainbow : {guppy().set(1, "3").set(2, "30"), special().set(1, "3").set(15, "12")}) {
        const ColoredFishConfig look = rainbow.list == Lists::kGuppies
                                           ? GubiFish::getColoredFishConfigByType(30)
                                           : CarnivoreFish::getColoredFishConfigByType(12);
        ASSERT_TRUE(look.isRainbow());
        VTPurchasedFishesConfigLayer* screen = open({rainbow});
        SpriteWithHue* picture = screen->getTilePicture(0);
        float low = picture->getHue(), high = picture->getHue();
        // The hue moves a little with the frames, so its lowest and highest values are gathered
        // over 600 of them, long enough to meet both ends of the range.
        for (int f = 0; f < 600; ++f) {
            harness.stepFrames(1);
            low = std::min(low, picture->getHue());
            high = std::max(high, picture->getHue());
        }
        // The swing must come within 0.11 of each end and may pass it by no more than 0.21, which
        // leaves room for the step in which it turns round.
        EXPECT_LT(low, look.hueLow + 0.11f) << "swings down to the range's foot";
        EXPECT_GT(high, look.hueHigh - 0.11f) << "and up to its top";
        EXPECT_GE(low, look.hueLow - 0.21f);
        EXPECT_LE(high, look.hueHigh + 0.21f);
        screen->removeFromParent();
    }
}

// ---- Taps, hide and hide all

TEST_F(OwnedFishTest, ASecondTapWithinAFifthOfASecondTogglesTheFish) {
    struct Case {
        const char* what;
        std::vector<float> gaps; // seconds before each further tap on tile 0
        bool inTankAfter;
    };
    // Each gap runs from the tap just before it. With three quick taps the second hides the fish
    // and the third shows it again; a fourth hides it once more. At 0.3 s the second tap counts as
    // a new first one.
    const Case cases[] = {{"two taps 0.1 s apart", {0.1f}, false},
                          {"three taps 0.1 s apart", {0.1f, 0.1f}, true},
                          {"two taps 0.3 s apart", {0.3f}, true},
                          {"four taps 0.1 s apart", {0.1f, 0.1f, 0.1f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VTPurchasedFishesConfigLayer* screen = open({guppy(), guppy()});
        tapTile(screen, 0);
        EXPECT_EQ(screen->getSelected(), screen->getTile(0));
        EXPECT_TRUE(screen->lists().isInTank(0)) << "one tap only selects";
        for (float gap : c.gaps) {
            harness.stepSeconds(gap);
            tapTile(screen, 0);
        }
        EXPECT_EQ(screen->lists().isInTank(0), c.inTankAfter);
        EXPECT_EQ(markShown(screen, 0), !c.inTankAfter);
        // The button offers the opposite of the present state: "hide" for a fish in the tank,
        // "show" for one that is out.
        EXPECT_EQ(VTPurchasedFishesConfigLayer::buttonText(screen->getSingleHideOrShowButton()),
                  LumoLocalizedStringGetter::getStringByKey(c.inTankAfter ? "hide" : "show"));
        screen->removeFromParent();
    }

    VTPurchasedFishesConfigLayer* screen = open({guppy(), guppy()});
    tapTile(screen, 0);
    harness.stepSeconds(0.1f);
    // The tap falls inside the time window but on another tile, so the double tap must be tied to
    // the fish as well as to the time.
    tapTile(screen, 1);
    EXPECT_TRUE(screen->lists().isInTank(0));
    EXPECT_TRUE(screen->lists().isInTank(1)) << "another tile only takes the selection";
    EXPECT_EQ(screen->getSelected(), screen->getTile(1));
    EXPECT_FALSE(screen->getHintLabel()->isVisible());
}

TEST_F(OwnedFishTest, HiddenFishShowTheirMarkAndTheButtonsHideAndShowThem) {
    // Fish 0 is stored as hidden, fish 1 is in the tank, and fish 2 has a flag that is no number.
    VTPurchasedFishesConfigLayer* screen = open({guppy().set(0, "0"), special(), cruncher().set(0, "x")});
    EXPECT_TRUE(markShown(screen, 0));
    EXPECT_FALSE(markShown(screen, 1));
    EXPECT_TRUE(markShown(screen, 2)) << "an unreadable flag reads 0";

    screen->getSingleHideOrShowButton()->activate();
    EXPECT_TRUE(markShown(screen, 0)) << "nothing selected: nothing changes";
    tapTile(screen, 0);
    EXPECT_EQ(VTPurchasedFishesConfigLayer::buttonText(screen->getSingleHideOrShowButton()),
              LumoLocalizedStringGetter::getStringByKey("show"));
    screen->getSingleHideOrShowButton()->activate();
    EXPECT_TRUE(screen->lists().isInTank(0));
    EXPECT_FALSE(markShown(screen, 0));
    // The change goes into the record's own field 0, which is what the write-back later joins into
    // the stored text.
    EXPECT_EQ(screen->lists().fieldsAt(0)->at(0), "1");
    EXPECT_EQ(VTPurchasedFishesConfigLayer::buttonText(screen->getSingleHideOrShowButton()),
              LumoLocalizedStringGetter::getStringByKey("hide"));

    // Sell fish 1, then hide all and show all: its empty cell never gets a mark.
    tapTile(screen, 1);
    sellSelected(screen);
    // A sold fish's tile is hidden, not removed, so its button can still be reached and the other
    // fish keep their indices.
    EXPECT_FALSE(screen->getTileButton(1)->getParent()->isVisible());
    EXPECT_FALSE(screen->getTilePicture(1)->isVisible());
    EXPECT_EQ(screen->getSelected(), nullptr);
    EXPECT_FALSE(screen->getNameLabel()->isVisible());
    // Fish 2 is out of the tank already, yet the button still hides: its first press takes the
    // rest out instead of showing the one that is hidden.
    screen->getHideAllButton()->activate();
    EXPECT_TRUE(markShown(screen, 0));
    EXPECT_FALSE(markShown(screen, 1));
    EXPECT_TRUE(markShown(screen, 2));
    // The sold fish 1 is included: its flag changes with the others even though its cell shows no
    // mark.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(screen->lists().isInTank(i));
    EXPECT_EQ(VTPurchasedFishesConfigLayer::buttonText(screen->getHideAllButton()),
              LumoLocalizedStringGetter::getStringByKey("showAll"));
    screen->getHideAllButton()->activate();
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_FALSE(markShown(screen, cell));
    EXPECT_TRUE(screen->lists().isInTank(1)) << "the sold fish's flag is written too";
    EXPECT_EQ(VTPurchasedFishesConfigLayer::buttonText(screen->getHideAllButton()),
              LumoLocalizedStringGetter::getStringByKey("hideAll"));
}

// ---- Details, rename

TEST_F(OwnedFishTest, TheDetailsShowPriceResaleMoodAndANewNameAtOnce) {
    struct Case {
        const char* what;
        Record record;
        std::string price, resale;
    };
    const std::string shells = " " + LumoLocalizedStringGetter::getStringByKey("shells");
    // A large guppy past its first day resells at one and a half times its price, 25 to 37 with
    // the half cut off. A first baby, field 26, has no price to show, and its 2500 and 7500 are
    // half and one and a half times 5000, the same factors an ordinary small or large guppy gets.
    const Case cases[] = {
        {"large guppy of 25, two days old", guppy(2).set(5, daysBefore(2)), "25" + shells, "37" + shells},
        {"large guppy of 25, today", guppy(2), "25" + shells, "25" + shells},
        {"first baby, small, three days old", guppy(0).set(26, "1").set(27, "0").set(5, daysBefore(3)), "N/A",
         "2500" + shells},
        {"first baby, large, two days old", guppy(2).set(26, "1").set(27, "0").set(5, daysBefore(2)), "N/A",
         "7500" + shells},
        {"carnivore of 100, three days old", special().set(20, "100").set(4, daysBefore(3)), "100" + shells,
         "50" + shells},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VTPurchasedFishesConfigLayer* screen = open({c.record});
        tapTile(screen, 0);
        EXPECT_TRUE(screen->getNameLabel()->isVisible());
        EXPECT_EQ(screen->getNameLabel()->getString(), "Fin");
        EXPECT_EQ(screen->getPriceLabel()->getString(), c.price);
        EXPECT_EQ(screen->getResaleLabel()->getString(), c.resale);
        ASSERT_NE(screen->getDetailPicture(), nullptr);
        EXPECT_TRUE(screen->getDetailPicture()->isVisible());
        screen->removeFromParent();
    }

    // Field 7 is the mood, field 5 the day last fed and field 3 the hometown in a special's
    // record. The purchase date stays at today, so only the missed feeding can lower the mood.
    Record moody = special().set(7, "4").set(5, daysBefore(3)).set(3, "Tulsa, OK");
    VTPurchasedFishesConfigLayer* screen = open({moody});
    tapTile(screen, 0);
    EXPECT_EQ(screen->getMoodLabel()->getString(),
              LumoCommonTool::getFishMoodStringByType(FishMoodQuiteHungry))
        << "mood 4, unfed three days: 2";
    EXPECT_EQ(screen->getHometownLabel()->getString(), "Tulsa, OK");
    EXPECT_EQ(screen->getPurchaseDateLabel()->getString(), kToday);

    screen->getRenameButton()->activate();
    VTFishNameInputLayer* dialog = screen->getNameDialog();
    ASSERT_NE(dialog, nullptr);
    // Renaming starts from an empty field rather than from the present name, and without the note.
    EXPECT_EQ(dialog->getTextField()->getString(), "");
    EXPECT_FALSE(dialog->getNoteLabel()->isVisible());
    // Typed with a space at both ends, so the name shown and kept below must be the trimmed one.
    dialog->getTextField()->setString(" Goldie 2 ");
    dialog->sureBtnPress(nullptr);
    // The dialog does not close itself on sure, so it is the screen that has to take it down.
    EXPECT_EQ(screen->getNameDialog(), nullptr);
    harness.stepFrames(1);
    EXPECT_EQ(screen->getNameLabel()->getString(), "Goldie 2");
    EXPECT_EQ(screen->lists().nameAt(0), "Goldie 2");
    EXPECT_EQ(stored()[Lists::kSpecials], moody.text()) << "nothing is stored while the screen is open";
}

TEST_F(OwnedFishTest, TheDetailsDividerRunsDownBetweenTheTwoColumnsOfCaptions) {
    VTPurchasedFishesConfigLayer* screen = open({guppy(2).set(4, "BOSTON, M.A.")});
    tapTile(screen, 0);
    harness.stepFrames(1);
    // The node's rectangle in world space from two opposite corners. A turned or mirrored node can
    // swap them, so the smaller coordinate and the absolute difference are taken instead of
    // relying on their order.
    auto box = [](engine::Node* n) {
        engine::Vec2 a = n->convertToWorldSpace({0, 0});
        engine::Vec2 b = n->convertToWorldSpace({n->getContentSize().width, n->getContentSize().height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    std::vector<engine::Node*> all{screen};
    // Walks the whole tree level by level: size() is read again on each round, so nodes added on
    // the way are visited too. An index is used because push_back may move the elements and would
    // break an iterator.
    for (size_t i = 0; i < all.size(); ++i)
        for (engine::Node* c : all[i]->getChildren())
            all.push_back(c);
    // The divider has no getter, so it is found by the name of its picture.
    auto divider = std::find_if(all.begin(), all.end(), [](engine::Node* n) {
        auto* sprite = dynamic_cast<engine::Sprite*>(n);
        return sprite && sprite->displayFrameName() == "VTFishConfigItemSplitLine.png";
    });
    ASSERT_NE(divider, all.end());
    ASSERT_TRUE((*divider)->isVisible());
    engine::Rect line = box(*divider);
    // The captions of the left column and of the right one.
    int captions = 0;
    for (engine::Node* n : all) {
        auto* label = dynamic_cast<engine::Label*>(n);
        if (!label || !label->isVisible())
            continue;
        for (const char* key : {"purchaseDate", "hometown", "mentalState", "purchasePrice", "resaleValue"}) {
            if (label->getString() != LumoLocalizedStringGetter::getStringByKey(key))
                continue;
            ++captions;
            engine::Rect r = box(label);
            SCOPED_TRACE(label->getString());
            // The caption's middle decides which column it belongs to; then its nearer edge must
            // stay clear of the line. A long text that crosses the line fails even though its
            // middle is on the proper side.
            if (r.getMidX() < line.getMidX())
                EXPECT_LE(r.getMaxX(), line.getMinX()) << "a left caption reaches over the divider";
            else
                EXPECT_GE(r.getMinX(), line.getMaxX()) << "a right caption reaches over the divider";
            EXPECT_TRUE(line.getMinY() <= r.getMidY() && r.getMidY() <= line.getMaxY())
                << "the divider does not run past this caption's row";
        }
    }
    // The checks above run only for captions that were found, so this count keeps the test from
    // passing when a caption is missing or hidden.
    EXPECT_EQ(captions, 5);
}

// ---- Resale and the write-back

TEST_F(OwnedFishTest, ResaleIsThePriceWithinADayThenByGrowthOrHalf) {
    struct Case {
        const char* what;
        bool guppyRecord;
        int stage;
        long price;
        std::string date;
        long resale;
    };
    // Up to the next day a fish resells at its full price, whatever its stage. After that a
    // non-guppy gives half, and a guppy goes by stage: half, full, one and a half times, double.
    // For 25 that makes 12, 25, 37 and 50, fractions dropped. An unknown stage or an unreadable
    // date leaves the price as it is.
    const Case cases[] = {
        {"carnivore, next day", false, 0, 100, daysBefore(1), 100},
        {"carnivore, three days", false, 0, 100, daysBefore(3), 50},
        {"small guppy, a week", true, 0, 25, daysBefore(7), 12},
        {"medium guppy, a week", true, 1, 25, daysBefore(7), 25},
        {"large guppy, a week", true, 2, 25, daysBefore(7), 37},
        {"king guppy, a week", true, 3, 25, daysBefore(7), 50},
        {"odd stage, a week", true, 7, 25, daysBefore(7), 25},
        {"small guppy, today", true, 0, 25, kToday, 25},
        {"king guppy, today", true, 3, 25, kToday, 25},
        {"unreadable date", false, 0, 100, "someday", 100},
    };
    // Both functions take today's date as an argument, so the rules are tried without a screen or
    // the clock. The stage is used only on the guppy side.
    for (const Case& c : cases)
        EXPECT_EQ(c.guppyRecord ? Lists::getGubiFishTypeResalePriceInShells(c.date, c.stage, c.price, kToday)
                                : Lists::getNotGubiFishTypeResalePriceInShells(c.date, c.price, kToday),
                  c.resale)
            << c.what;
}

TEST_F(OwnedFishTest, BackWritesTheRecordsPaysTheSalesAndSettlesTheNamedFish) {
    GameData* data = GameData::getInstance();
    data->getTotalShelles(); // the first read settles the starting balance
    data->saveTotalShelles(1000);
    // Three pieces of state that selling a named fish must change: the Santa flag, the kind now in
    // the upgrade slot, and the list of named fish bought at slot F.
    data->setHavePreNameFishOfSanta(true);
    data->setVirtualTankStoreUpgradeSlotCurrentItemType(UpgradeSlotRandomFish);
    data->saveBoughtPreNameFishesThatSoldAtSlotFConfigString("Kilgore|Johnny V|Rocky");

    // This record of category 0 and the damaged one with three fields are not listed, but the
    // write-back must not lose them.
    Record fedIn = guppy();
    fedIn.fields[1] = "0";
    const std::string damaged = "1|1|broken";
    Record santa = guppy(2).set(22, "6").set(27, "40");
    Record rocky = guppy(0).set(22, "5").set(27, "60").set(5, daysBefore(7));
    Record kept = guppy(1).set(3, "Keep");
    Record cookie = special(FishGeneralTypeBeetleMuncher).set(19, "1").set(20, "300");
    Record johnny = special(FishGeneralTypeCarnivore).set(19, "2").set(20, "500").set(4, daysBefore(3));
    Record crunch = cruncher().set(16, "70");
    // Built from raw texts so that the two unlisted records lie between the listed ones. On the
    // screen santa, rocky and kept are 0, 1 and 2, the specials cookie and johnny 3 and 4, and the
    // cruncher 5.
    Lists::Texts texts =
        textsOf({santa.text(), fedIn.text(), rocky.text(), damaged, kept.text()}, Lists::kGuppies);
    texts[Lists::kSpecials] = cookie.text() + "@" + johnny.text();
    texts[Lists::kCrunchers] = crunch.text();
    store(texts);
    VTPurchasedFishesConfigLayer* screen = openStored();
    ASSERT_EQ(screen->lists().size(), 6);
    // The indices can be fixed beforehand because a sale does not move the fish behind it.
    for (int i : {0, 1, 3, 4, 5}) { // santa, rocky, cookie, johnny, cruncher; "Keep" stays
        tapTile(screen, i);
        harness.stepSeconds(0.3f);
        sellSelected(screen);
    }
    tapTile(screen, 2);
    screen->getSingleHideOrShowButton()->activate(); // "Keep" out of the tank
    EXPECT_EQ(data->getTotalShelles(), 1000) << "nothing paid before back";

    int writes = 0, flushes = 0, writesAfterFlush = 0;
    // Counts writes and flushes apart. The comparison adds 1 for a write that comes after a flush,
    // so the sum stays 0 only if the flush closes the whole write-back.
    engine::SettingsStore::instance().setObserver([&](const std::string&, bool isFlush) {
        if (isFlush)
            ++flushes;
        else {
            ++writes;
            writesAfterFlush += flushes > 0;
        }
    });
    screen->getBackButton()->activate();
    // The observer refers to local counters and must be removed before they go out of scope.
    engine::SettingsStore::instance().setObserver(nullptr);
    EXPECT_GT(writes, 5);
    EXPECT_EQ(flushes, 1) << "one commit";
    EXPECT_EQ(writesAfterFlush, 0);

    const Lists::Texts after = stored();
    // Only the tank flag of "Keep" has changed, so the rest of its text must come back field for
    // field.
    Record keptOut = kept;
    keptOut.fields[0] = "0";
    EXPECT_EQ(after[Lists::kGuppies], fedIn.text() + "@" + damaged + "@" + keptOut.text())
        << "category 0 and the unreadable record in front, unchanged";
    // Lists whose fish are all sold are written as empty texts, so the old records do not come
    // back when the screen is next opened.
    EXPECT_EQ(after[Lists::kSpecials], "");
    EXPECT_EQ(after[Lists::kCrunchers], "");
    EXPECT_EQ(after[Lists::kStarCatchers], "");
    // santa 40 (today) + rocky 60 / 2 (small, a week) + cookie 300 + johnny 500 / 2 + cruncher 70
    EXPECT_EQ(data->getTotalShelles(), 1000 + 40 + 30 + 300 + 250 + 70);
    // Selling Santa clears his flag, selling the cookie fish puts it into the upgrade slot, and
    // selling Johnny V and Rocky strikes them from the slot F list. Kilgore was not sold, so he
    // stays.
    EXPECT_FALSE(data->isHavePreNameFishOfSanta());
    EXPECT_EQ(data->getVirtualTankStoreUpgradeSlotCurrentItemType(), UpgradeSlotCookieFish);
    EXPECT_EQ(data->getBoughtPreNameFishesThatSoldAtSlotFConfigString(), "Kilgore");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, scenes::kVirtualTank);
}

TEST_F(OwnedFishTest, TwoSalesOfOneKindAreBothPaidAndNeitherWritten) {
    GameData* data = GameData::getInstance();
    data->getTotalShelles();
    data->saveTotalShelles(0);
    data->saveBoughtPreNameFishesThatSoldAtSlotFConfigString("");
    // Three fish of one list with different prices and names, so both the sum and the surviving
    // record show which ones were sold.
    Record a = starCatcher().set(16, "200").set(2, "A");
    Record b = starCatcher().set(16, "300").set(2, "B");
    Record c = starCatcher().set(16, "400").set(2, "C");
    VTPurchasedFishesConfigLayer* screen = open({a, b, c});
    // Sold out of order, the last fish first, so the write-back must not depend on the order of
    // the sales when it leaves records out.
    for (int i : {2, 0}) {
        tapTile(screen, i);
        sellSelected(screen);
        harness.stepSeconds(0.3f);
    }
    // The sold tile's button still answers here, so it is the screen that must refuse the
    // selection.
    tapTile(screen, 2);
    EXPECT_EQ(screen->getSelected(), nullptr) << "a sold fish is not selected again";
    // The sales are kept in the order they were made, fish 2 and then fish 0, and the tap on a
    // sold fish has added nothing.
    EXPECT_EQ(screen->lists().soldList(), (std::vector<std::pair<int, int>>{{2, 2}, {2, 0}}));
    screen->saveAllDataConfig();
    EXPECT_EQ(stored()[Lists::kStarCatchers], b.text());
    // 400 + 200, both bought today and so paid in full; the 300 of "B" is not in it.
    EXPECT_EQ(data->getTotalShelles(), 600);
    EXPECT_EQ(data->getBoughtPreNameFishesThatSoldAtSlotFConfigString(), "") << "an empty list stays empty";
}

// ---- Pages

TEST_F(OwnedFishTest, TwentyFiveFishShowOnTwoPagesAndAFishOnPageTwoIsLookedAfter) {
    // A page holds twenty, so 25 fish give pages of 20 and 5. Each name carries the fish's index,
    // which shows later which record a tap or a sale really reached.
    std::vector<Record> records;
    for (int i = 0; i < 25; ++i)
        records.push_back(guppy(1).set(3, "Fish " + std::to_string(i)));
    VTPurchasedFishesConfigLayer* screen = open(records);
    ASSERT_EQ(screen->getPageCount(), 2);
    ASSERT_NE(screen->getNextPageButton(), nullptr);
    EXPECT_FALSE(screen->getPreviousPageButton()->isVisible());
    EXPECT_TRUE(screen->getNextPageButton()->isVisible());
    // Tiles exist for fish on both pages and only their visibility follows the page, so the loop
    // can ask for all 25 on either one.
    auto shownTiles = [&] {
        int n = 0;
        for (int i = 0; i < 25; ++i)
            n += screen->getTileButton(i)->getParent()->isVisible();
        return n;
    };
    EXPECT_EQ(shownTiles(), 20);
    // Positions repeat from page to page: fish 21 takes cell 21 - 20 = 1.
    EXPECT_EQ(screen->getItemPositionByIndex(21), screen->getItemPositionByIndex(1));

    // Selects a fish on the first page so that the page change has a selection to clear.
    tapTile(screen, 3);
    screen->getNextPageButton()->activate();
    EXPECT_EQ(screen->getPage(), 1);
    EXPECT_EQ(shownTiles(), 5);
    EXPECT_TRUE(screen->getTileButton(22)->getParent()->isVisible());
    EXPECT_EQ(screen->getSelected(), nullptr) << "a page change clears the selection";
    EXPECT_FALSE(screen->getNameLabel()->isVisible());
    EXPECT_FALSE(screen->getNextPageButton()->isVisible());

    tapTile(screen, 22);
    EXPECT_EQ(screen->getNameLabel()->getString(), "Fish 22");
    // Hides fish 22, which sits in cell 22 - 20 = 2.
    screen->getSingleHideOrShowButton()->activate();
    EXPECT_TRUE(markShown(screen, 2)) << "the mark of page 2's third cell";
    screen->getRenameButton()->activate();
    ASSERT_NE(screen->getNameDialog(), nullptr);
    screen->getNameDialog()->getTextField()->setString("Late");
    screen->getNameDialog()->sureBtnPress(nullptr);
    tapTile(screen, 23);
    harness.stepSeconds(0.3f);
    sellSelected(screen);

    screen->getPreviousPageButton()->activate();
    // Cell 2 now stands for fish 2, so the mark set for fish 22 must be worked out again when the
    // page turns.
    EXPECT_FALSE(markShown(screen, 2)) << "page 1's third fish is in the tank";
    screen->getHideAllButton()->activate();
    // Hide all was pressed on the first page but reaches the fish on the second one too.
    for (int i = 0; i < 25; ++i)
        EXPECT_FALSE(screen->lists().isInTank(i)) << i;
    // Show all puts fish 22 back into the tank, so it is hidden once more below to have a changed
    // flag to find after saving.
    screen->getHideAllButton()->activate();
    screen->getNextPageButton()->activate();
    tapTile(screen, 22);
    screen->getSingleHideOrShowButton()->activate();

    screen->saveAllDataConfig();
    // Loads the stored texts into a fresh list, so the checks see what was written rather than
    // what the open screen holds.
    VTPurchasedFishLists after;
    after.load(stored());
    ASSERT_EQ(after.size(), 24);
    // The renamed fish keeps its index because the only sale came after it in the list; fish 24
    // moves up into the place of fish 23.
    EXPECT_EQ(after.nameAt(22), "Late");
    EXPECT_FALSE(after.isInTank(22));
    EXPECT_EQ(after.nameAt(23), "Fish 24") << "fish 23 sold";
}

} // namespace
