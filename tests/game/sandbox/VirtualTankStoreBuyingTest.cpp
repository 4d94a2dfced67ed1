/*
 * Buys offers through the store layer's own items and dialogs, then compares the balance, the
 * saved fish lists, the lasting settings and the sold marks. The usual path is shelf() to save the
 * day's offers, open() to build the store from them, press() to select a slot and buy() to raise a
 * naming dialog or a confirmation, which name() or answer() completes. Saved state must therefore
 * be in place before open(). A bought fish is found by noting the length of the four saved lists
 * beforehand and reading the last record of the one that changed.
 */
#include "StoreTestSupport.h"

#include "game/sandbox/VTStoreOffers.h"

#include "game/foundation/SpriteWithHue.h"

#include <functional>
#include <optional>

using namespace storerecord;
using storetest::StoreTest;

namespace {

// The last fish of a saved list, read.
template <class Record> std::optional<Record> lastOf(const std::string& list) {
    // Purchases are appended, so the last record read is the newest. The empty optional keeps "no
    // fish" apart from a record full of default values.
    std::vector<records::VTSavedFish<Record>> all = records::readVTFishText<Record>(list);
    if (all.empty())
        return std::nullopt;
    return all.back().record;
}

// What a bought fish's record holds, whatever its family.
struct Written {
    // The -1 defaults match no expected value in the tests, so a field that newestFish() fails to
    // fill shows up as a mismatch. The family tells which saved list holds the fish, which is not
    // the same as its kind: a breeder has kind 5 but is kept in list 0.
    int family = -1; // 0 guppy, 1 special, 2 star catcher, 3 cruncher
    int kind = -1, category = -1, colour = -1, preName = -1, price = -1;
    std::string name;
    std::vector<int> foods, properties;
    // Compares all members, so a field added here is checked at once, but it also has to be filled
    // in newestFish() and printed below.
    bool operator==(const Written&) const = default;
};
// GoogleTest prints a failed comparison through this operator. It is found by argument lookup, so
// it has to stay in the namespace of Written.
std::ostream& operator<<(std::ostream& out, const Written& w) {
    out << "family " << w.family << " kind " << w.kind << " category " << w.category << " colour " << w.colour
        << " named " << w.preName << " price " << w.price << " \"" << w.name << "\" foods";
    for (int f : w.foods)
        out << " " << f;
    out << " properties";
    for (int p : w.properties)
        out << " " << p;
    return out;
}

// The fish bought last: the one list that grew.
std::optional<Written> newestFish(GameData* data, const std::array<std::size_t, 4>& before) {
    // The order of these lists must match listSizes() and the family numbers 0 to 3, because one
    // index is used for all of them.
    std::array<std::string, 4> lists = {data->getVirtualTankGubiFishesConfig(),
                                        data->getVirtualTankSpecialFishesConfigData(),
                                        data->getVirtualTankStarCatcherFishesConfigData(),
                                        data->getVirtualTankGuppyCruncherFishesConfigData()};
    for (int family = 0; family < 4; ++family) {
        // Compares text lengths, not numbers of fish; a list whose length is unchanged is passed
        // over.
        if (lists[family].size() == before[family])
            continue;
        Written w;
        w.family = family;
        // Copies the parts that all four record types share; the branches below add what differs.
        auto common = [&](const records::VTFishCommon& c) {
            w.category = c.fishCategory;
            w.name = c.name;
            w.price = c.price;
            w.foods = c.needFoodTypes;
            w.properties = c.specialProperties;
        };
        if (family == 0) {
            auto r = lastOf<records::VTGuppyRecord>(lists[0]);
            if (!r)
                return std::nullopt;
            common(r->common);
            w.kind = r->fishGeneralType;
            w.colour = r->coloredFishType;
            w.preName = r->preNameType;
        } else if (family == 1) {
            auto r = lastOf<records::VTSpecialFishRecord>(lists[1]);
            if (!r)
                return std::nullopt;
            common(r->common);
            w.kind = r->fishGeneralType;
            w.colour = r->coloredFishType;
            w.preName = r->preNameType;
        } else if (family == 2) {
            auto r = lastOf<records::VTStarCatcherRecord>(lists[2]);
            if (!r)
                return std::nullopt;
            common(r->common);
            // The list alone settles the kind here, and again for the crunchers. Colour and name
            // type are set to 0 so that the result can be compared with the same Written as the
            // other families.
            w.kind = FishGeneralTypeStarCatcher;
            w.colour = w.preName = 0;
        } else {
            auto r = lastOf<records::VTGuppyCruncherRecord>(lists[3]);
            if (!r)
                return std::nullopt;
            common(r->common);
            w.kind = FishGeneralTypeGuppyCruncher;
            w.colour = w.preName = 0;
        }
        return w;
    }
    return std::nullopt;
}

class StoreBuyingTest : public StoreTest {
  protected:
    // The balance is set after the base fixture's own preparation, so it is the one that counts.
    // 100000 covers the dearest offer tested, 50000.
    void SetUp() override {
        StoreTest::SetUp();
        setShells(100000);
    }
    // Lengths in characters of the saved texts, in the family order newestFish() expects.
    std::array<std::size_t, 4> listSizes() {
        return {data->getVirtualTankGubiFishesConfig().size(),
                data->getVirtualTankSpecialFishesConfigData().size(),
                data->getVirtualTankStarCatcherFishesConfigData().size(),
                data->getVirtualTankGuppyCruncherFishesConfigData().size()};
    }
    // Today's record with every part as given (empty: drawn).
    void shelf(const std::array<std::string, kSlotCount>& parts) {
        // The store takes its offers from this record when it is built, so call this before
        // open(). It replaces the whole record, which also clears sold marks left by an earlier
        // purchase.
        VTStoreRecord r;
        r.date = "2026-12-31";
        r.parts = parts;
        data->saveVirtualTankStoreConfig(r.write());
    }
    // Replaces the guppy list with n bought fish, the first few of them hidden: boughtFish(10, 1)
    // hides fish 0 and shows the other nine. It does not add to the fish already there.
    void boughtFish(int n, int hidden) {
        std::string list;
        for (int i = 0; i < n; ++i) {
            sandbox::FishPurchase p;
            records::VTGuppyRecord r = sandbox::purchasedGuppyRecord(p, FishGeneralTypeGubi);
            r.common.isShown = i >= hidden;
            // The separator goes only between records, so the text neither starts nor ends with
            // one.
            list += (list.empty() ? "" : "@") + r.write();
        }
        data->saveVirtualTankGubiFishesData(list);
    }
};

// Indexed by Slot. The two empty parts at the end leave the upgrade and backdrop slots to be drawn
// from their lasting types; tests copy this shelf and replace the one part they need.
const std::array<std::string, kSlotCount> kShelf = {"0", "0", "0@7", "0@3", "0@2", "0@0@4@5@0@4@0@0", "", ""};

// Runs one whole purchase for each row and checks the dialog raised, the price charged, the record
// written and the lasting settings. A row without a fish expects that none of the four lists
// changed.
TEST_F(StoreBuyingTest, EachSlotSellsItsOfferForItsPriceAndShowsSold) {
    struct Case {
        const char* what;
        Slot slot;
        std::string part; // the slot's part of today's record (empty: drawn from the lasting type)
        int upgradeType, backdropType;
        bool named; // the naming dialog (else a confirmation)
        long price;
        std::optional<Written> fish;
        std::function<void(GameData*)> lasting;
    };
    // For rows that start with both slot types at 0 and buy something that must not move either of
    // them.
    auto noChange = [](GameData* d) {
        EXPECT_EQ(d->getVirtualTankStoreUpgradeSlotCurrentItemType(), 0);
        EXPECT_EQ(d->getVirtualTankStoreBackdropSlotCurrentItemType(), 0);
    };
    // What the second field of a part means depends on the slot. In slot C, "0@7" gives a guppy of
    // colour 7 for 500 and "0@30" one of colour 30 for 2500. In slot E, "0@5" gives a fish of kind
    // 5, the breeder, for 5000.
    const std::vector<Case> cases = {
        {"A", SlotA, "0", 0, 0, true, 25, Written{0, 0, 1, 0, 0, 25, "Fin", {0}, {}}, noChange},
        {"B", SlotB, "0", 0, 0, true, 100, Written{1, 1, 1, 0, 0, 100, "Fin", {1}, {}}, noChange},
        {"C", SlotC, "0@7", 0, 0, true, 500, Written{0, 0, 3, 7, 0, 500, "Fin", {0}, {}}, noChange},
        {"C rainbow", SlotC, "0@30", 0, 0, true, 2500, Written{0, 0, 3, 30, 0, 2500, "Fin", {0}, {}},
         noChange},
        {"D", SlotD, "0@3", 0, 0, true, 1000, Written{1, 1, 3, 3, 0, 1000, "Fin", {1}, {}}, noChange},
        {"E star catcher", SlotE, "0@2", 0, 0, true, 2500, Written{2, 2, 1, 0, 0, 2500, "Fin", {8}, {}},
         noChange},
        {"E cruncher", SlotE, "0@3", 0, 0, true, 2500, Written{3, 3, 1, 0, 0, 2500, "Fin", {1}, {}},
         noChange},
        {"E breeder", SlotE, "0@5", 0, 0, true, 5000, Written{0, 5, 1, 0, 0, 5000, "Fin", {0, 5, 6, 7}, {}},
         noChange},
        {"E ultravore", SlotE, "0@6", 0, 0, true, 10000, Written{1, 6, 1, 0, 0, 10000, "Fin", {2}, {}},
         noChange},
        {"F colour guppy", SlotF, "0@0@4@5@0@4@0@0", 0, 0, true, 30000,
         Written{0, 0, 4, 5, 0, 30000, "Fin", {0}, {4}}, noChange},
        {"F Ludwig", SlotF, "0@1@4@0@0@9@4@1", 0, 0, true, 50000,
         Written{1, 1, 4, 0, 4, 50000, "Fin", {1}, {9}},
         [](GameData* d) { EXPECT_EQ(d->getBoughtPreNameFishesThatSoldAtSlotFConfigString(), "Ludwig"); }},
        {"F star catcher", SlotF, "0@2@2@0@0@3@0@8", 0, 0, true, 30000,
         Written{2, 2, 2, 0, 0, 30000, "Fin", {8}, {3}}, noChange},
        {"bubbulator", SlotUpgrade, "", 0, 0, false, 20000, std::nullopt,
         [](GameData* d) {
             EXPECT_TRUE(d->isBoughtTheBubbulator());
             // Each upgrade moves the slot on by one: 0 to 1 here, then 1 to 2, 2 to 3 and, with
             // Cookie, 3 to 4. At 4 the slot sells fish and stays there.
             EXPECT_EQ(d->getVirtualTankStoreUpgradeSlotCurrentItemType(), 1);
         }},
        {"attractor", SlotUpgrade, "", 1, 0, false, 50000, std::nullopt,
         [](GameData* d) {
             EXPECT_TRUE(d->isAlienAttractorDidBought());
             // Each row has its own settings, so the attractor is bought here without the
             // bubbulator before it.
             EXPECT_FALSE(d->isBoughtTheBubbulator());
             EXPECT_EQ(d->getVirtualTankStoreUpgradeSlotCurrentItemType(), 2);
         }},
        {"large food", SlotUpgrade, "", 2, 0, false, 20000, std::nullopt,
         [](GameData* d) {
             EXPECT_TRUE(d->isVTFishFoodHasUpgraded());
             EXPECT_EQ(d->getVirtualTankStoreUpgradeSlotCurrentItemType(), 3);
         }},
        {"Cookie", SlotUpgrade, "", 3, 0, true, 50000, Written{1, 4, 1, 0, 1, 50000, "Fin", {0}, {}},
         [](GameData* d) { EXPECT_EQ(d->getVirtualTankStoreUpgradeSlotCurrentItemType(), 4); }},
        {"upgrade slot's plain carnivore", SlotUpgrade, "0@4@1@1@0@0@@0@", 4, 0, true, 100,
         Written{1, 1, 1, 0, 0, 100, "Fin", {1}, {}},
         [](GameData* d) { EXPECT_EQ(d->getVirtualTankStoreUpgradeSlotCurrentItemType(), 4); }},
        {"upgrade slot's colour carnivore", SlotUpgrade, "0@4@1@3@0@12@@0@", 4, 0, true, 1000,
         Written{1, 1, 3, 12, 0, 1000, "Fin", {1}, {}}, nullptr},
        {"upgrade slot's fish with properties", SlotUpgrade, "0@4@4@2@0@0@5@0@1", 4, 0, true, 30000,
         Written{1, 4, 2, 0, 0, 30000, "Fin", {1}, {5}}, nullptr},
        {"backdrop 3", SlotBackdrop, "0@0@3@0@0@0@0@@0@", 0, 0, false, 15000, std::nullopt,
         [](GameData* d) {
             // The new backdrop joins the list and is put in use at once. The slot type stays 0
             // because other backdrops are still unowned.
             EXPECT_EQ(d->getVirtuakTankHaveBoughtBackdropTypesConfigString(), "0|3");
             EXPECT_EQ(d->getVirtuakTankCurrentUsingBackdropType(), 3);
             EXPECT_EQ(d->getVirtualTankStoreBackdropSlotCurrentItemType(), 0);
         }},
        {"backdrop slot's plain ball fish", SlotBackdrop, "0@1@5@10@1@0@0@@0@", 0, 1, true, 20000,
         Written{0, 10, 1, 0, 0, 20000, "Fin", {1}, {}},
         [](GameData* d) { EXPECT_EQ(d->getVirtuakTankHaveBoughtBackdropTypesConfigString(), "0"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each row empty settings, so that upgrades, names and fish from one row do not
        // reach the next. The balance goes with them and has to be set again afterwards.
        engine::SettingsStore::instance().openInMemory();
        setShells(100000);
        data->setVirtualTankStoreUpgradeSlotCurrentItemType(c.upgradeType);
        data->setVirtualTankStoreBackdropSlotCurrentItemType(c.backdropType);
        std::array<std::string, kSlotCount> parts = kShelf;
        parts[c.slot] = c.part;
        shelf(parts);
        VirtualTankStoreLayer* store = open();
        // Stops the test early if the shelf did not yield the intended offer; the later checks
        // would then describe some other purchase.
        ASSERT_EQ(price(store, c.slot), std::to_string(c.price));
        // Measured just before the purchase, so that only the purchase can change the lengths.
        const auto before = listSizes();
        press(store, c.slot);
        buy(store);
        // Exactly one of the two dialogs may be open: a fish asks for a name, while an upgrade or
        // a backdrop asks for a confirmation.
        if (c.named) {
            ASSERT_NE(store->getNameDialog(), nullptr);
            EXPECT_EQ(store->getDialog(), nullptr);
            name(store, "Fin");
            EXPECT_EQ(store->getNameDialog(), nullptr);
        } else {
            EXPECT_EQ(store->getNameDialog(), nullptr);
            ASSERT_NE(store->getDialog(), nullptr);
            EXPECT_EQ(dialogTitle(store), text("confirmPurchase"));
            answer(store, 0);
            EXPECT_EQ(store->getDialog(), nullptr);
        }
        EXPECT_EQ(data->getTotalShelles(), 100000 - c.price);
        EXPECT_EQ(store->getShellLabel()->getString(), std::to_string(100000 - c.price));
        // For upgrades and backdrops both sides are empty optionals, so this also checks that no
        // fish was written.
        EXPECT_EQ(newestFish(data, before), c.fish);
        EXPECT_TRUE(store->isSold(c.slot));
        EXPECT_EQ(price(store, c.slot), text("sold"));
        EXPECT_FALSE(store->slot(c.slot).shell->isVisible());
        EXPECT_FALSE(store->slot(c.slot).menu->isEnabled());
        // The sale clears the selection and turns the buy item off, so a further purchase needs a
        // new choice.
        EXPECT_EQ(store->getSelectedItem(), nullptr);
        EXPECT_FALSE(store->getBuyItem()->isEnabled());
        // Rows without a lasting check carry a null function, which would throw if called.
        if (c.lasting)
            c.lasting(data);
        // The day record has the slot sold: the same day's store shows it so.
        EXPECT_EQ(data->getVirtualTankStoreConfig(), store->storeRecordText());
        // The large-food upgrade moves the slot to Cookie, which every opening shows afresh.
        VirtualTankStoreLayer* again = open();
        // The other rows must still be sold in a second store of the same day. The text is
        // compared as a std::string because comparing the raw pointers would not compare the
        // words.
        EXPECT_EQ(again->isSold(c.slot), std::string(c.what) != "large food");
    }
}

// Slot A costs 25, so a balance of 25 is just enough and leaves 0, while 24 is refused and stays
// 24.
TEST_F(StoreBuyingTest, TheBalanceMustCoverThePriceAtThePress) {
    for (long balance : {25L, 24L}) {
        engine::SettingsStore::instance().openInMemory();
        setShells(balance);
        shelf(kShelf);
        VirtualTankStoreLayer* store = open();
        press(store, SlotA);
        buy(store);
        if (balance == 25) {
            name(store, "Fin");
            EXPECT_EQ(data->getTotalShelles(), 0);
            EXPECT_TRUE(store->isSold(SlotA));
            continue;
        }
        EXPECT_EQ(store->getNameDialog(), nullptr);
        EXPECT_EQ(dialogTitle(store), text("notEnoughShells"));
        // The shortage dialog hangs on the store layer itself, at a depth of its own.
        EXPECT_EQ(store->getDialog()->getParent(), store);
        EXPECT_EQ(store->getDialog()->getLocalZOrder(), VirtualTankStoreLayer::kShortageDialogZ);
        answer(store, 0);
        EXPECT_EQ(store->getDialog(), nullptr);
        EXPECT_EQ(data->getTotalShelles(), 24);
        EXPECT_FALSE(store->isSold(SlotA));
        // A refused purchase must not leave a fish record behind either.
        EXPECT_EQ(data->getVirtualTankGubiFishesConfig(), "");
    }
}

TEST_F(StoreBuyingTest, TenBoughtFishFillTheTankUntilTheBubbulatorLiftsItToTwenty) {
    // The hidden fish still counts, so these ten fill a tank of ten.
    boughtFish(10, 1); // one of them kept out of the tank
    shelf(kShelf);
    VirtualTankStoreLayer* store = open();
    // All six fish slots must refuse at the buy press, before a name is asked for. Each refusal is
    // dismissed before the next slot is tried.
    for (Slot s : {SlotA, SlotB, SlotC, SlotD, SlotE, SlotF}) {
        press(store, s);
        buy(store);
        EXPECT_EQ(store->getNameDialog(), nullptr) << s;
        EXPECT_EQ(dialogTitle(store), text("fishTankIsFull")) << s;
        answer(store, 0);
    }
    EXPECT_EQ(data->getTotalShelles(), 100000);
    // The bubbulator, bought in this visit, lifts the limit at once.
    press(store, SlotUpgrade);
    // An upgrade takes no room in the tank, so a full tank does not stop this purchase.
    buy(store);
    answer(store, 0);
    EXPECT_EQ(store->getCapacity(), 20);
    press(store, SlotA);
    buy(store);
    ASSERT_NE(store->getNameDialog(), nullptr);
    name(store, "Eleventh");
    // The ten from before and the one just named, so the count follows the saved lists at once.
    EXPECT_EQ(VirtualTankStoreLayer::getTotalBoughtFishesCount(), 11);

    // Twenty with the bubbulator: its own text.
    boughtFish(20, 0);
    // The day record is not rewritten here, so slot A and the upgrade are still sold from the
    // purchases above; slot B is still on offer.
    store = open();
    press(store, SlotB);
    buy(store);
    ASSERT_NE(store->getDialog(), nullptr);
    auto labels = engine::TestHarness::findAllByType<engine::Label>(store->getDialog());
    ASSERT_GE(labels.size(), 2u);
    // Label 0 is the title and label 1 the detail text, which differs once the bubbulator is
    // owned.
    EXPECT_EQ(labels[1]->getString(), text("fishTankIsFullDetailInfo2"));
}

TEST_F(StoreBuyingTest, FedFishNeverCountTowardTheCapacity) {
    std::string list;
    for (int i = 0; i < 12; ++i) {
        sandbox::FishPurchase p;
        // Fish 0 to 8 are plain and 9 to 11 did not come from the store. Of twelve saved fish nine
        // count, one short of the limit of ten, so another can be bought.
        p.category = i < 9 ? FishCategoryPlain : FishCategoryNotFromStore;
        list += (list.empty() ? "" : "@") + sandbox::purchasedGuppyRecord(p, FishGeneralTypeGubi).write();
    }
    data->saveVirtualTankGubiFishesData(list);
    shelf(kShelf);
    VirtualTankStoreLayer* store = open();
    press(store, SlotA);
    buy(store);
    EXPECT_NE(store->getNameDialog(), nullptr);
}

TEST_F(StoreBuyingTest, OneSantaGuppyIsOwnedAtATime) {
    struct Step {
        Slot slot;
        std::string part;
        int upgradeType;
        // The typed name loses its outer spaces but keeps its capitals: " santa " is stored as
        // "santa".
        std::string typed, stored;
        int category, preName;
    };
    // The order matters: the first purchase sets the flag that makes the second "SANTA" an
    // ordinary fish, with category 1 and name type 0 in place of 3 and 6.
    const Step steps[] = {
        {SlotA, "0", 0, " santa ", "santa", 3, 6},
        {SlotA, "0", 0, "SANTA", "SANTA", 1, 0}, // one is owned already
    };
    // Saves a fresh shelf for each step, so slot A is on offer again although the step before sold
    // it. The fish lists and the Santa flag carry over from step to step.
    const auto run = [&](const Step& step) {
        std::array<std::string, kSlotCount> parts = kShelf;
        parts[step.slot] = step.part;
        shelf(parts);
        data->setVirtualTankStoreUpgradeSlotCurrentItemType(step.upgradeType);
        VirtualTankStoreLayer* store = open();
        const auto before = listSizes();
        press(store, step.slot);
        buy(store);
        ASSERT_NE(store->getNameDialog(), nullptr);
        auto* sure =
            dynamic_cast<engine::MenuItem*>(store->getNameDialog()->getButtonMenu()->getChildren().at(0));
        store->getNameDialog()->getTextField()->setString(step.typed);
        sure->activate();
        std::optional<Written> w = newestFish(data, before);
        // The assertion leaves only this lambda, which is enough to keep the empty optional from
        // being read below.
        ASSERT_TRUE(w);
        EXPECT_EQ(w->category, step.category) << step.typed;
        EXPECT_EQ(w->preName, step.preName) << step.typed;
        EXPECT_EQ(w->colour, 0);
        EXPECT_EQ(w->name, step.stored);
    };
    for (const Step& step : steps)
        run(step);
    EXPECT_TRUE(data->isHavePreNameFishOfSanta());
    // Once the first is sold the flag is clear again: capitals count, and a plain random guppy offer
    // follows the rule too.
    data->setHavePreNameFishOfSanta(false);
    // The earlier Santa is still in the saved guppy list, yet the name counts again: the rule goes
    // by the flag and does not search the list.
    run({SlotA, "0", 0, "SANTA", "SANTA", 3, 6});
    data->setHavePreNameFishOfSanta(false);
    // The same rule for a guppy sold by the upgrade slot at type 4, which shows that it is not
    // tied to slot A.
    run({SlotUpgrade, "0@4@0@1@0@0@@0@0", 4, "Santa", "Santa", 3, 6});
}

// Neither cancelling nor a refused name may cost shells, mark the slot sold or write a fish;
// payment waits for an accepted name.
TEST_F(StoreBuyingTest, CancellingTheNameChargesNothing) {
    shelf(kShelf);
    VirtualTankStoreLayer* store = open();
    press(store, SlotF);
    buy(store);
    ASSERT_NE(store->getNameDialog(), nullptr);
    // Button 1 of the naming dialog cancels; button 0 confirms.
    auto* cancel =
        dynamic_cast<engine::MenuItem*>(store->getNameDialog()->getButtonMenu()->getChildren().at(1));
    cancel->activate();
    EXPECT_EQ(store->getNameDialog(), nullptr);
    EXPECT_EQ(data->getTotalShelles(), 100000);
    EXPECT_FALSE(store->isSold(SlotF));
    EXPECT_EQ(data->getVirtualTankGubiFishesConfig(), "");
    // The selection stands: buy again asks again.
    buy(store);
    EXPECT_NE(store->getNameDialog(), nullptr);
    // A refused name keeps the dialog open and charges nothing.
    name(store, "Mr.Fin");
    EXPECT_NE(store->getNameDialog(), nullptr);
    EXPECT_NE(store->getNameDialog()->getInvalidNameDialog(), nullptr);
    EXPECT_EQ(data->getTotalShelles(), 100000);
}

TEST_F(StoreBuyingTest, NamedFishArePreFilledAndCookieMovesTheSlotOn) {
    struct Case {
        Slot slot;
        std::string part;
        int upgradeType;
        std::string preFilled;
    };
    // In slot F the seventh field decides the name: 5 fills in "ROCKY" and 2 "JOHNNY V", while 0
    // leaves the field empty. Cookie needs no part, since upgrade type 3 offers it.
    const Case cases[] = {{SlotF, "0@0@4@0@0@9@5@3", 0, "ROCKY"},
                          {SlotF, "0@1@4@0@0@9@2@7", 0, "JOHNNY V"},
                          {SlotF, "0@0@4@5@0@4@0@0", 0, ""},
                          {SlotA, "0", 0, ""},
                          {SlotUpgrade, "", 3, "COOKIE"}};
    for (const Case& c : cases) {
        std::array<std::string, kSlotCount> parts = kShelf;
        parts[c.slot] = c.part;
        shelf(parts);
        data->setVirtualTankStoreUpgradeSlotCurrentItemType(c.upgradeType);
        setShells(100000);
        VirtualTankStoreLayer* store = open();
        press(store, c.slot);
        buy(store);
        ASSERT_NE(store->getNameDialog(), nullptr);
        EXPECT_EQ(store->getNameDialog()->getTextField()->getString(), c.preFilled);
        EXPECT_TRUE(store->getNameDialog()->getNoteLabel()->isVisible());
        auto* sure =
            dynamic_cast<engine::MenuItem*>(store->getNameDialog()->getButtonMenu()->getChildren().at(0));
        // Only the named fish are bought. For the others the dialog is left open, so they add
        // nothing to the lists checked below.
        if (!c.preFilled.empty())
            sure->activate();
    }
    // Names are added in the order sold, joined by a bar, and in mixed case although the dialog
    // shows capitals. Cookie is missing because it was not sold by slot F.
    EXPECT_EQ(data->getBoughtPreNameFishesThatSoldAtSlotFConfigString(), "Rocky|Johnny V");
    EXPECT_EQ(data->getVirtualTankStoreUpgradeSlotCurrentItemType(), UpgradeSlotRandomFish);
    // Cookie is the last case of the table, so its record is the last one in the special fish
    // list.
    std::optional<records::VTSpecialFishRecord> cookie =
        lastOf<records::VTSpecialFishRecord>(data->getVirtualTankSpecialFishesConfigData());
    ASSERT_TRUE(cookie);
    EXPECT_EQ(cookie->common.name, "COOKIE");
    EXPECT_EQ(cookie->fishGeneralType, FishGeneralTypeBeetleMuncher);
    EXPECT_EQ(cookie->preNameType, VTPreNameCookie);
    EXPECT_EQ(cookie->common.needFoodTypes, std::vector<int>{VTFishNeedFoodTypeFlakes});
}

TEST_F(StoreBuyingTest, TheLastBackdropTurnsTheSlotToFishAndAnOwnedOneIsNotAddedTwice) {
    struct Case {
        std::string owned;
        int backdrop;
        std::string ownedAfter;
        int slotType;
    };
    // With "0|1|2|3" owned, buying 4 completes the set and the slot type turns to 1, from where
    // the slot sells fish. An empty list counts as owning backdrop 0, so buying 2 saves "0|2".
    const Case cases[] = {{"0|1|2", 3, "0|1|2|3", 0},
                          {"0|1|2|3", 4, "0|1|2|3|4", 1},
                          {"1|2|3|4", 4, "1|2|3|4", 1}, // the saved list already holds it
                          {"", 2, "0|2", 0}};
    for (const Case& c : cases) {
        data->setVirtuakTankHaveBoughtBackdropTypesConfigString(c.owned);
        data->setVirtualTankStoreBackdropSlotCurrentItemType(0);
        std::array<std::string, kSlotCount> parts = kShelf;
        // A part that reads with a backdrop owned is drawn anew; here it is not owned but for the third.
        parts[SlotBackdrop] = "0@0@" + std::to_string(c.backdrop) + "@0@0@0@0@@0@";
        shelf(parts);
        VirtualTankStoreLayer* store = open();
        if (store->getBackdrop() != c.backdrop)
            continue; // the third: an owned backdrop is never offered
        press(store, SlotBackdrop);
        buy(store);
        answer(store, 0);
        EXPECT_EQ(data->getVirtuakTankHaveBoughtBackdropTypesConfigString(), c.ownedAfter) << c.owned;
        EXPECT_EQ(data->getVirtuakTankCurrentUsingBackdropType(), c.backdrop);
        EXPECT_EQ(data->getVirtualTankStoreBackdropSlotCurrentItemType(), c.slotType) << c.owned;
        // The frame that marks the chosen backdrop must go once it is sold.
        EXPECT_FALSE(store->getBackdropBorder()->isVisible());
    }
    // Cancel on a confirmation changes nothing.
    setShells(100000);
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString("0");
    shelf(kShelf);
    VirtualTankStoreLayer* store = open();
    press(store, SlotUpgrade);
    buy(store);
    // Button 1 cancels the confirmation, so the upgrade must be neither paid for nor owned.
    answer(store, 1);
    EXPECT_EQ(store->getDialog(), nullptr);
    EXPECT_EQ(data->getTotalShelles(), 100000);
    EXPECT_FALSE(data->isBoughtTheBubbulator());
    EXPECT_FALSE(store->isSold(SlotUpgrade));
}

// Covers both ways to complete a purchase, by name and by confirmation. A single flush after the
// last write keeps payment, goods and sold mark together in one commit.
TEST_F(StoreBuyingTest, APurchaseIsOneCommitAfterAllItsWrites) {
    struct Case {
        Slot slot;
        bool named;
    };
    for (const Case& c :
         {Case{SlotA, true}, Case{SlotF, true}, Case{SlotUpgrade, false}, Case{SlotBackdrop, false}}) {
        shelf(kShelf);
        VirtualTankStoreLayer* store = open();
        press(store, c.slot);
        buy(store);
        std::vector<std::string> events;
        // Set only after buy(), so the writes of shelf() and open() are not counted. It refers to
        // the local list and must be removed before that list goes out of scope at the end of the
        // pass.
        engine::SettingsStore::instance().setObserver(
            [&](const std::string& key, bool isFlush) { events.push_back(isFlush ? "<flush>" : key); });
        if (c.named)
            name(store, "Fin");
        else
            answer(store, 0);
        engine::SettingsStore::instance().setObserver(nullptr);
        // At least two writes besides the flush.
        ASSERT_GE(events.size(), 3u) << c.slot;
        EXPECT_EQ(std::count(events.begin(), events.end(), "<flush>"), 1) << c.slot;
        EXPECT_EQ(events.back(), "<flush>") << c.slot;
        EXPECT_TRUE(store->isSold(c.slot));
    }
}

} // namespace
