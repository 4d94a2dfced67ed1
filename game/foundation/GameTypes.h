#pragma once
// Small value types shared across the game. Their numbers are stored in saved records, so every value
// is fixed explicitly and must never change.

// The mode a tank, screen or saved value belongs to.
enum GameType {
    GameTypeAdventure = 0, // with the bonus round and the final boss
    GameTypeTimeTrial = 1,
    GameTypeChallenge = 2,
    GameTypeVirtualTank = 3,
};

// Which way a fish, pet or monster faces.
enum Direction {
    DirectionRight = 0,
    DirectionLeft = 1,
};

enum MonsterType {
    MonsterTypeNone = 0,
    MonsterTypeSylvester = 1,
    MonsterTypeBalrog = 2,
    MonsterTypeGus = 3,
    MonsterTypeDestructor = 4,
    MonsterTypePsychoSquid = 5,
    MonsterTypeUlysses = 6,
    MonsterTypeSmallSylv = 7,
    MonsterTypeMonsterBoss = 8,
};

// Pellet sizes, the blue drug and the sandbox tank's exotic foods.
enum FoodType {
    FoodTypeSmall = 1,
    FoodTypeMedium = 2,
    FoodTypeLarge = 3,
    FoodTypeLargest = 4,
    FoodTypeBlueDrug = 5,
    FoodTypeIceCream = 6,
    FoodTypeChicken = 7,
    FoodTypePizza = 8,
};

enum CoinType {
    CoinTypeSilver = 0,       // 15 money
    CoinTypeGold = 1,         // 35
    CoinTypeStar = 2,         // 45
    CoinTypeDiamond = 3,      // 200
    CoinTypePearl = 4,        // 500
    CoinTypeGoldenBeetle = 5, // 150
    CoinTypeBurningBomb = 6,  // 150
    CoinTypeTreasureBox = 7,  // 2000
    CoinTypeRunnyNose = 8,    // 1
};

enum ShellType {
    ShellTypeWhite = 0,       // 1 shell
    ShellTypeYellow = 1,      // 2
    ShellTypeBlueConch = 2,   // 5
    ShellTypeSilverConch = 3, // 10
    ShellTypeShellZone = 4,   // 20
};

// The kind of a fish.
enum FishGeneralType {
    FishGeneralTypeGubi = 0,
    FishGeneralTypeCarnivore = 1,
    FishGeneralTypeStarCatcher = 2,
    FishGeneralTypeGuppyCruncher = 3,
    FishGeneralTypeBeetleMuncher = 4,
    FishGeneralTypeBreeder = 5,
    FishGeneralTypeUltravore = 6,
    FishGeneralTypeBilaterusHeadCircle = 7,
    FishGeneralTypeBilaterusHeadTip = 8,
    FishGeneralTypeMiniSylvester = 9,
    FishGeneralTypeBallFish = 10,
};

// A guppy's growth stage.
enum GubiFishType {
    GubiFishTypeSmall = 0,
    GubiFishTypeMedium = 1,
    GubiFishTypeLarge = 2,
    GubiFishTypeKing = 3,
};

enum FishStatus {
    FishStatusNormal = 0,
    FishStatusHungry = 1,
    FishStatusDead = 2,
};

// How a sandbox fish was got and dressed.
enum FishCategory {
    FishCategoryNotFromStore = 0, // fed in or born later; not counted, not listed
    FishCategoryPlain = 1,
    FishCategoryPlainWithProperties = 2,
    FishCategoryColored = 3,
    FishCategoryColoredWithProperties = 4,
};

// A sandbox fish's mood, falling with the days it goes unfed.
enum FishMoodType {
    FishMoodHorriblyDepressed = 0,
    FishMoodFeelingNeglected = 1,
    FishMoodQuiteHungry = 2,
    FishMoodContented = 3,
    FishMoodHappy = 4,
    FishMoodChipper = 5,
    FishMoodFishTastic = 6,
};

enum FishSpecialProperty {
    FishSpecialPropertyExoticDiet = 1,
    FishSpecialPropertyForwardlyChallenged = 2,
    FishSpecialPropertyInvisible = 3,
    FishSpecialPropertyMusicalGenius = 4,
    FishSpecialPropertySpeedy = 5,
    FishSpecialPropertyVerySpecialDiet = 6,
    FishSpecialPropertyVoracious = 7,
    FishSpecialPropertyExtremelyRare = 8, // replaced by other properties when drawn; never stored
    FishSpecialPropertyPreNamed = 9,
};

// What a sandbox fish eats.
enum VTFishNeedFoodType {
    VTFishNeedFoodTypeFlakes = 0,
    VTFishNeedFoodTypeGuppies = 1,
    VTFishNeedFoodTypeCarnivores = 2,
    VTFishNeedFoodTypeUltravores = 3,
    VTFishNeedFoodTypeBeetles = 4,
    VTFishNeedFoodTypeIceCream = 5,
    VTFishNeedFoodTypeChicken = 6,
    VTFishNeedFoodTypePizza = 7,
    VTFishNeedFoodTypeStars = 8,
};

// The named sandbox fish.
enum VTPreNameFishType {
    VTPreNameNone = 0,
    VTPreNameCookie = 1,
    VTPreNameJohnnyV = 2,
    VTPreNameKilgore = 3,
    VTPreNameLudwig = 4,
    VTPreNameRocky = 5,
    VTPreNameSanta = 6,
};

// A backdrop of the sandbox tank: its own, those of adventure tanks 1 to 4, or none left to buy.
enum VTBackdropType {
    VTBackdropTypeVirtualTank = 0,
    VTBackdropTypeTank1 = 1,
    VTBackdropTypeTank2 = 2,
    VTBackdropTypeTank3 = 3,
    VTBackdropTypeTank4 = 4,
    VTBackdropTypeNoneLeft = 5,
};

// What a result screen offers or has sold.
enum BonusPetType {
    BonusPetNone = 0,
    BonusPetBrinkley = 1,
    BonusPetNostradamus = 2,
    BonusPetStanley = 3,
    BonusPetWalter = 4,
    BonusFourPetLimit = 5,
    BonusSevenPetVirtualTankLimit = 6,
    BonusAllOwned = 7,
};

// What a monster ate.
enum FishType {
    FishTypeSmallGubi = 0,
    FishTypeMediumGubi = 1,
    FishTypeLargeGubi = 2,
    FishTypeKingGubi = 3,
    FishTypeStarCatcher = 4,
    FishTypeCarnivore = 5,
    FishTypeGuppyCruncher = 6,
    FishTypeBeetleMuncher = 7,
    FishTypeUltravore = 8,
};

// The look of a touch hit, from the weapon level.
enum HitType {
    HitTypeLevel0 = 0, // weapon levels below 3
    HitTypeLevel1 = 1, // 3 to 5
    HitTypeLevel2 = 2, // 6 to 8
    HitTypeLevel3 = 3, // 9 and above
};

// What a ball of the ball-throwing pet aims at.
enum BallTargetType {
    BallTargetTypeMonster = 0,
    BallTargetTypeMissile = 1,
    BallTargetTypeEnergyBall = 2,
};

// A pet's animation state, read by the hub.
enum ActionStatus {
    ActionStatusSwimming = 0,
    ActionStatusTurning = 1,
    ActionStatusFeeding = 2,
    ActionStatusAttacking = 3,
    ActionStatusSinging = 4,
    ActionStatusFallingAfterShapeshift = 5,
    ActionStatusFiring = 6,
    ActionStatusChangingToAttack = 7,
    ActionStatusChangingToNormal = 8,
    ActionStatusFistOut = 9,
    ActionStatusFistBack = 10,
    ActionStatusOpeningMouth = 11,
    ActionStatusClosingMouth = 12,
};

// The charging pet's charge.
enum FlashLevel {
    FlashLevel0 = 0,
    FlashLevel1 = 1,
    FlashLevel2 = 2,
    FlashLevel3 = 3,
};

enum WalterState {
    WalterStateAwake = 0,
    WalterStateAsleep = 1,
};

enum PetGumboState {
    PetGumboStateNormal = 0,
    PetGumboStateLighting = 1,
};

enum PregoAtion {
    PregoAtionMoving = 0,
    PregoAtionTurning = 1,
    PregoAtionTurned = 2,
    PregoAtionGivingBirth = 3,
    PregoAtionJustBorn = 4,
};

// The floor pet that throws things up keeps its own numbering of swimming and turning.
enum FishAction {
    FishActionSwimming = 1,
    FishActionTurning = 2,
};

enum GashAttackTargetType {
    GashAttackTargetGubiFish = 0,
    GashAttackTargetMonster = 1,
};

// Tags of the purchase bar's items.
enum TopMenuItemTag {
    TopMenuItemTagGuppy = 100,
    TopMenuItemTagFoodType = 101,
    TopMenuItemTagFoodCount = 102,
    TopMenuItemTagCarnivore = 103,
    TopMenuItemTagBlueDrug = 104,
    TopMenuItemTagGuppyCruncher = 105,
    TopMenuItemTagWeapon = 106,
    TopMenuItemTagEgg = 107,
    TopMenuItemTagBossTankEgg = 108,
    TopMenuItemTagStarCatcher = 109,
    TopMenuItemTagBeetleMuncher = 110,
    TopMenuItemTagBreeder = 111,
    TopMenuItemTagUltravore = 112,
};
