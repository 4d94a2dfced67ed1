// Food sprites, the blue drug and the food manager: timings of falls and explosions, the hand-drop
// count, throwing up, pausing and clean-up.

#include "TankTestSupport.h"

#include "engine/actions/ActionInterval.h"
#include "game/creatures/delegates/BlueDrugDelegate.h"
#include "game/creatures/items/BlueDrug.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/items/FishFood.h"
#include "game/tank/FoodManager.h"

using engine::Vec2;

namespace {

// Stands in for the delegate that acts on an explosion. It records the drug and does nothing else,
// so no drug is marked removable through it. Keeping the calls in a vector means a second report
// for the same drug would also show up in a comparison.
struct RecordingBlueDrugDelegate : BlueDrugDelegate {
    std::vector<BaseFoodSprite*> exploded;
    void blueDrugBeginExploding(BaseFoodSprite* drug) override { exploded.push_back(drug); }
};

class FoodTest : public TankTest {
  protected:
    // scene belongs to the base fixture, whose set-up runs before it is used here. The manager
    // goes into that scene so that stepping the harness moves its food.
    void SetUp() override {
        TankTest::SetUp();
        manager = FoodManager::create();
        scene->addChild(manager);
    }
    // The animation a food tumbles with, or null.
    static engine::Animation* tumbleOf(BaseFoodSprite* food) {
        // Unwraps the tagged action in two steps: the endless repeat, then the animate inside it.
        // A missing action or one of another kind turns into null at either cast, so callers can
        // use null as "does not tumble".
        auto* forever =
            dynamic_cast<engine::RepeatForever*>(food->getActionByTag(FoodManager::kRollOverActionTag));
        auto* animate = forever ? dynamic_cast<engine::Animate*>(forever->getInnerAction()) : nullptr;
        return animate ? animate->getAnimation() : nullptr;
    }
    FoodManager* manager = nullptr;
};

// Frames are 1/60 s. At 234 frames (3.900 s) the pellet is still above the floor line at y 20, and
// at 235 (3.917 s) it has landed and is held at exactly 20.
TEST_F(FoodTest, APelletFallsAt46PointsASecondLingersAndFades) {
    BaseFoodSprite* food = manager->addFood({300, 200});
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->getFoodType(), FoodTypeSmall);
    EXPECT_EQ(tumbleOf(food), engine::AnimationCache::instance().getAnimation("small-food"));
    // (200 - 20) / 46 = 3.913 s: frame 235 is the first past it.
    harness.stepFrames(234);
    EXPECT_GT(food->getPositionY(), 20.0f);
    harness.stepFrames(1);
    EXPECT_FLOAT_EQ(food->getPositionY(), 20.0f);
    EXPECT_FLOAT_EQ(food->getPositionX(), 300.0f);
    // Lies 0.5 s, fades 0.5 s, then finished.
    harness.stepFrames(29);
    EXPECT_EQ(food->getOpacity(), 255);
    // 44 frames after landing the pellet is about 14 frames into its 30-frame fade, so the opacity
    // must lie strictly between the two ends.
    harness.stepFrames(15);
    EXPECT_GT(food->getOpacity(), 0);
    EXPECT_LT(food->getOpacity(), 255);
    harness.stepFrames(15);
    // 59 frames after landing, one short of the full second. The flag must turn on the 60th frame
    // and not before, since the clean-up takes away whatever carries it.
    EXPECT_FALSE(food->isCanRemove);
    harness.stepFrames(1);
    EXPECT_TRUE(food->isCanRemove);
    EXPECT_EQ(food->getOpacity(), 0);
}

// The start point alone picks the path. Every case also checks that the food is still where it was
// put, so none of these four may fall or drift.
TEST_F(FoodTest, WhereAPelletStartsDecidesItsEnd) {
    struct Case {
        Vec2 at;
        int frames; // frames until finished
        bool tumbles;
    };
    const Case cases[] = {
        {{300, 10}, 30, false}, // below the floor line: fades 0.5 s where it is
        {{-1, 200}, 0, false},  // left of the tank: finished at once
        {{801, 200}, 0, false}, // right of the tank
        {{300, 20}, 60, true},  // on the floor line: no fall, lies and fades
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        BaseFoodSprite* food = manager->addFood(c.at);
        ASSERT_NE(food, nullptr);
        EXPECT_EQ(tumbleOf(food) != nullptr, c.tumbles);
        // With 0 frames the food has to be finished when addFood returns. The guard also keeps
        // frames - 1 from becoming a negative step.
        if (c.frames > 0) {
            // Checks both sides of the last frame: a 30-frame case is unfinished after 29 and
            // finished after 30.
            harness.stepFrames(c.frames - 1);
            EXPECT_FALSE(food->isCanRemove);
            harness.stepFrames(1);
        }
        EXPECT_TRUE(food->isCanRemove);
        EXPECT_EQ(food->getPosition(), c.at);
    }
}

// The largest food shares the tumble of the large one, so two types map to "large-food". Food
// whose tumble is not in the animation cache is finished straight away instead of falling without
// one.
TEST_F(FoodTest, SizesPickTheirArtAndTumbleAndAMissingTumbleFinishesTheFood) {
    auto& cache = engine::AnimationCache::instance();
    struct Case {
        FoodType type;
        const char* frame;
        const char* tumble;
    };
    const Case cases[] = {{FoodTypeSmall, "small-food-1.png", "small-food"},
                          {FoodTypeMedium, "medium-food-1.png", "medium-food"},
                          {FoodTypeLarge, "large-food-1.png", "large-food"},
                          {FoodTypeLargest, "largest-food-1.png", "large-food"}};
    for (const Case& c : cases) {
        // addFood with only a position takes its type from this setting, so it has to be set
        // before the drop.
        manager->setCurrentFoodType(c.type);
        BaseFoodSprite* food = manager->addFood({100, 300});
        ASSERT_NE(food, nullptr);
        EXPECT_EQ(food->getFoodType(), c.type);
        EXPECT_EQ(tumbleOf(food), cache.getAnimation(c.tumble)) << c.tumble;
        harness.stepFrames(1);
        // rfind with start 0 matches at the beginning only, so this is a "starts with" test. For
        // the largest type, "largest-food-1.png" would fail against "large-food-", which shows
        // that the tumble has replaced the starting art after one frame.
        EXPECT_EQ(food->displayFrameName().rfind(std::string(c.tumble) + "-", 0), 0u)
            << food->displayFrameName();
        EXPECT_FALSE(food->isCanRemove);
    }
    // Taken out after the loop, because the medium case above still looks this animation up.
    cache.removeAnimation("medium-food");
    manager->setCurrentFoodType(FoodTypeMedium);
    BaseFoodSprite* untumbled = manager->addFood({100, 300});
    // Both flags are set inside addFood, with no frame stepped in between.
    EXPECT_TRUE(untumbled->isExploding);
    EXPECT_TRUE(untumbled->isCanRemove);
}

// The hand count is worked out from the state of the food, not from the number of drops. Of the
// five items added here, the first and the last count, giving 2, and marking the last as finished
// brings it to 1 while it is still in the list.
TEST_F(FoodTest, OnlyLivePelletsDroppedByHandAreCounted) {
    manager->addFood({100, 300});
    EXPECT_EQ(manager->getFoodCountAddedByManual(), 1);
    manager->addFood({120, 300}, FoodTypeMedium, false, true, DirectionLeft); // spat out by a pet
    manager->addBlueDrug({140, 300}, false);
    manager->addFood({160, 300}, FoodTypeSmall, true, false, DirectionRight); // restored exploding
    BaseFoodSprite* eaten = manager->addFood({180, 300});
    EXPECT_EQ(manager->getFoodCountAddedByManual(), 2);
    // Marking and removing are separate steps. The mark changes the count at once, but the list
    // keeps the food until the clean-up runs.
    manager->setFoodInCanRemoveState(eaten);
    EXPECT_EQ(manager->getFoodCountAddedByManual(), 1);

    // The clean-up takes the finished food out of the list and the tank, keeping the others' order.
    const auto before = manager->getFoodSpriteVec();
    manager->earseTheRemoveableFoodFromVector();
    ASSERT_EQ(manager->getFoodSpriteVec().size(), 4u);
    // before is a copy of the list, so the clean-up does not change it. The finished food was
    // added last, hence everything but the final entry must remain.
    EXPECT_EQ(manager->getFoodSpriteVec(), (std::vector<BaseFoodSprite*>(before.begin(), before.end() - 1)));
    EXPECT_EQ(manager->getChildrenCount(), 4u);
    // Tags count up in creation order.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(manager->getFoodSpriteVec()[i]->getTag(), int(i));
}

// The two throws are not mirror images: in 0.4 s the left one covers 55 points (400 to 345) and
// the right one 50 (400 to 450).
TEST_F(FoodTest, APetsPelletIsThrownSidewaysInItsDirection) {
    BaseFoodSprite* left = manager->addFood({400, 300}, FoodTypeMedium, false, true, DirectionLeft);
    BaseFoodSprite* right = manager->addFood({400, 300}, FoodTypeMedium, false, true, DirectionRight);
    EXPECT_TRUE(left->getIsSpitOutByPet());
    harness.stepSeconds(0.4);
    EXPECT_NEAR(left->getPositionX(), 345.0f, 0.01f);
    EXPECT_NEAR(right->getPositionX(), 450.0f, 0.01f);
    // It also falls: lower than the 30 points of the throw alone.
    EXPECT_LT(left->getPositionY(), 270.0f);
}

TEST_F(FoodTest, ThrownUpFoodRisesOnceThenFallsAgain) {
    BaseFoodSprite* food = manager->addFood({200, 100});
    harness.stepFrames(10);
    manager->startFishFoodThroughedUpByPetNimbusAnimation(food);
    EXPECT_TRUE(food->isThrownUpByNimbus);
    // The throw carries no tag of its own, so it is found under the invalid tag. Seeing the same
    // action object after the second call shows that the rise was not replaced or restarted.
    const engine::Action* throwUp = food->getActionByTag(engine::Action::kInvalidTag);
    manager->startFishFoodThroughedUpByPetNimbusAnimation(food); // ignored while it rises
    EXPECT_EQ(food->getActionByTag(engine::Action::kInvalidTag), throwUp);
    float peak = 0;
    // The cap of 600 frames (10 s) turns a rise that never ends into a failed check below instead
    // of a test that hangs.
    for (int i = 0; i < 600 && food->isThrownUpByNimbus; ++i) {
        harness.stepFrames(1);
        peak = std::max(peak, food->getPositionY());
    }
    EXPECT_FALSE(food->isThrownUpByNimbus);
    // Ten frames at 46 points a second bring the food from 100 to about 92.3 before the throw, so
    // these bounds allow a rise of roughly 210 to 260 points.
    EXPECT_GE(peak, 302.0f);
    EXPECT_LT(peak, 352.0f);
    harness.stepSeconds(1);
    EXPECT_LT(food->getPositionY(), peak);
    // The tumble has to be running again once the food is back in its normal fall.
    EXPECT_NE(tumbleOf(food), nullptr);

    // Exploding food refuses the throw, so the flag that the finished rise cleared must stay
    // clear.
    food->isExploding = true;
    manager->startFishFoodThroughedUpByPetNimbusAnimation(food);
    EXPECT_FALSE(food->isThrownUpByNimbus);
}

TEST_F(FoodTest, PauseHoldsEveryFoodAndResetEmptiesTheTank) {
    BaseFoodSprite* food = manager->addFood({200, 300});
    harness.stepFrames(5);
    manager->myPause();
    const Vec2 held = food->getPosition();
    harness.stepSeconds(2);
    EXPECT_EQ(food->getPosition(), held);
    manager->myResume();
    harness.stepFrames(5);
    EXPECT_LT(food->getPositionY(), held.y);

    // Type and limit are moved away from their defaults first, otherwise the checks after the
    // reset would pass without it doing anything. The drug makes sure that both kinds of item are
    // emptied out.
    manager->setCurrentFoodType(FoodTypeLargest);
    manager->setMaxManualDropCount(4);
    manager->addBlueDrug({300, 300}, false);
    manager->reset();
    EXPECT_EQ(manager->getCurrentFoodType(), FoodTypeSmall);
    EXPECT_EQ(manager->getMaxManualDropCount(), 1);
    EXPECT_TRUE(manager->getFoodSpriteVec().empty());
    EXPECT_EQ(manager->getChildrenCount(), 0u);
}

TEST_F(FoodTest, ABlueDrugSwingsDownExplodesAndIsRemovableOneSecondLater) {
    BaseFoodSprite* drug = manager->addBlueDrug({250, 130}, false);
    ASSERT_NE(drug, nullptr);
    EXPECT_EQ(drug->getFoodType(), FoodTypeBlueDrug);
    EXPECT_NE(drug->getActionByTag(BlueDrug::kSwingActionTag), nullptr);
    // 110 points at 55 a second: 2 s.
    harness.stepFrames(119);
    // Frame 119 of 120: neither the flag nor the sound may come before the drug reaches the floor
    // line.
    EXPECT_FALSE(drug->isExploding);
    EXPECT_EQ(effectsPlayed("music/explode.wav"), 0);
    harness.stepFrames(1);
    EXPECT_TRUE(drug->isExploding);
    EXPECT_FLOAT_EQ(drug->getPositionY(), 20.0f);
    EXPECT_EQ(effectsPlayed("music/explode.wav"), 1);
    EXPECT_EQ(drug->getChildrenCount(), 3u); // the smoke puffs
    harness.stepFrames(18);
    EXPECT_EQ(drug->getOpacity(), 0); // faded in 0.3 s
    // 18 + 41 = 59 frames after the explosion began. The drug has been invisible since frame 18
    // but stays until the full second is over.
    harness.stepFrames(41);
    EXPECT_FALSE(drug->isCanRemove);
    harness.stepFrames(1);
    EXPECT_TRUE(drug->isCanRemove);
}

// With no distance to fall, the explosion and its sound happen inside addBlueDrug, before any
// frame is stepped.
TEST_F(FoodTest, ABlueDrugOnTheFloorLineExplodesAtOnceWithoutSwinging) {
    BaseFoodSprite* drug = manager->addBlueDrug({250, 20}, false);
    EXPECT_TRUE(drug->isExploding);
    EXPECT_EQ(drug->getActionByTag(BlueDrug::kSwingActionTag), nullptr);
    EXPECT_EQ(effectsPlayed("music/explode.wav"), 1);
    harness.stepSeconds(1);
    EXPECT_TRUE(drug->isCanRemove);
}

// These drugs are put into the scene directly, without the manager. From y 75 they fall 55 points
// in 1 s, so after 2 s a drug dropped through the manager would be removable. Here neither is,
// which shows that the drug does not set that flag itself.
TEST_F(FoodTest, ABlueDrugReportsToItsDelegateOnlyWhenOneIsSet) {
    RecordingBlueDrugDelegate recording;
    BlueDrug* reported = BlueDrug::create();
    BlueDrug* silent = BlueDrug::create();
    reported->setDelegate(&recording);
    for (BlueDrug* drug : {reported, silent}) {
        scene->addChild(drug);
        drug->setPosition(100, 75);
        drug->dropAt(drug->getPosition());
    }
    harness.stepSeconds(2);
    EXPECT_TRUE(silent->isExploding);
    EXPECT_EQ(recording.exploded, (std::vector<BaseFoodSprite*>{reported}));
    EXPECT_FALSE(silent->isCanRemove);
    EXPECT_FALSE(reported->isCanRemove); // the delegate decides
}

TEST_F(FoodTest, FreshFoodHasNoFlagsAndExoticFoodKeepsAnyType) {
    // A pellet can be made from the plain number of its type: 3 gives the large one.
    FishFood* pellet = FishFood::create(3);
    ASSERT_NE(pellet, nullptr);
    EXPECT_EQ(pellet->getFoodType(), FoodTypeLarge);
    EXPECT_FALSE(pellet->isCanRemove || pellet->isExploding || pellet->isThrownUpByNimbus ||
                 pellet->getIsSpitOutByPet());
    struct Case {
        FoodType type;
        const char* image;
    };
    const Case cases[] = {{FoodTypeIceCream, "IceCream.png"},
                          {FoodTypeChicken, "Chicken.png"},
                          {FoodTypePizza, "Pizza.png"},
                          {FoodTypeSmall, ""}};
    for (const Case& c : cases) {
        ExoticFood* food = ExoticFood::create(c.type);
        ASSERT_NE(food, nullptr);
        // The type is stored as given, even for FoodTypeSmall, which is no exotic food. Creation
        // still succeeds for it.
        EXPECT_EQ(food->getFoodType(), c.type);
        EXPECT_EQ(food->displayFrameName(), c.image);
    }
}

} // namespace
