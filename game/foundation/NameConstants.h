/*
 * Gathers the shared layout numbers and the texts by which animations, fonts, stages, pets and
 * schedules are named, so that the code which registers a name and the code which asks for it use
 * one spelling. Each constant is inline constexpr, so many source files can include the header
 * without clashing definitions. The texts are plain C strings: == between two of them compares
 * addresses, so compare contents with strcmp or std::string. An identifier does not reliably
 * predict its text, so pass the constant instead of building a key from parts. A new animation
 * constant also belongs in the list returned by the function at the end.
 */
#pragma once
// Names that more than one class needs. The texts are part of the data contract with the atlases, the
// animation list and the saved records: they are used byte for byte, misspellings included.

#include <vector>

// Numbers.
inline constexpr int Z_Order_Offset = 5;
// Drawing depth of fish, coins, shells and food.
inline constexpr int Middle_Z_Order = 15;
// The only speed in this header, so changing it affects no other pet through these constants. The
// f suffix keeps products with other floats in single precision.
inline constexpr float Pet_Nostradamus_Speed = 45.0f;
// A compile-time integer, so it can size an array as well as bound a loop. It is a count, not to
// be confused with BUBBLE further down, which is the text "bubble".
inline constexpr int BUBBLE_COUNT = 5;
// Height in points of the band at the top of the screen that belongs to the purchase bar.
inline constexpr float TOP_MENU_HEIGHT = 85.0f;

// Saved-data texts.
inline constexpr const char* LAST_STAGE_DEFAULT_VALUE = "TANK|TANK1-1";
// The leading hyphen and the spelling "Encryted" are both part of the text. A tidied version would
// be a different key, and a value stored under this one would no longer be found by it.
inline constexpr const char* UPDATE_OR_NOT = "-ConfigUpdateToEncrytedOrNot";

// Stage keys and record kinds of the stage record.
inline constexpr const char* PETPICKER = "PetPicker";
// All capitals, while PETPICKER just above holds the mixed-case "PetPicker". String comparison is
// case-sensitive, so neither text can be derived from the other's style.
inline constexpr const char* PETHATCH = "PETHATCH";
// This text and the next share the beginning "BONUS_R" and part only after it, so compare the
// whole text and not a short prefix.
inline constexpr const char* BONUS_RESULT = "BONUS_RESULT";
inline constexpr const char* BONUS_ROUND = "BONUS_ROUND";
// The text has a space where the identifier has an underscore. Turning the identifier into a
// string would give "FINAL_BOSS", which does not match.
inline constexpr const char* FINAL_BOSS = "FINAL BOSS";
// Stage keys run from here down to TANK11: the word TANK, the tank number, a hyphen and the stage
// number. TANK45 is therefore "TANK4-5", tank 4 and stage 5, and the hyphen appears only in the
// text. Four tanks with five stages each give twenty keys. Both numbers start at 1, so an index
// counted from zero needs one added to each before it is turned into a key.
inline constexpr const char* TANK45 = "TANK4-5";
inline constexpr const char* TANK44 = "TANK4-4";
inline constexpr const char* TANK43 = "TANK4-3";
inline constexpr const char* TANK42 = "TANK4-2";
inline constexpr const char* TANK41 = "TANK4-1";
inline constexpr const char* TANK35 = "TANK3-5";
inline constexpr const char* TANK34 = "TANK3-4";
inline constexpr const char* TANK33 = "TANK3-3";
inline constexpr const char* TANK32 = "TANK3-2";
inline constexpr const char* TANK31 = "TANK3-1";
inline constexpr const char* TANK25 = "TANK2-5";
inline constexpr const char* TANK24 = "TANK2-4";
inline constexpr const char* TANK23 = "TANK2-3";
inline constexpr const char* TANK22 = "TANK2-2";
inline constexpr const char* TANK21 = "TANK2-1";
inline constexpr const char* TANK15 = "TANK1-5";
inline constexpr const char* TANK14 = "TANK1-4";
inline constexpr const char* TANK13 = "TANK1-3";
inline constexpr const char* TANK12 = "TANK1-2";
// The same text stands after the bar in LAST_STAGE_DEFAULT_VALUE, "TANK|TANK1-1". That default is
// a literal of its own and is not assembled from this constant, so a change here has to be
// repeated there.
inline constexpr const char* TANK11 = "TANK1-1";
// Matches the part before the bar in LAST_STAGE_DEFAULT_VALUE. It is also a prefix of every tank
// and stage key in this group, so a prefix test against it accepts "TANK3" and "TANK3-2" alike;
// telling them apart takes an exact comparison.
inline constexpr const char* TANK = "TANK";
// These four name a whole tank without a stage. Each is a prefix of its own five stage keys:
// "TANK4" begins "TANK4-1" to "TANK4-5". Adding a hyphen and a stage number to one of them gives a
// full stage key, for example "TANK2" plus "-3" gives TANK23.
inline constexpr const char* TANK4 = "TANK4";
inline constexpr const char* TANK3 = "TANK3";
inline constexpr const char* TANK2 = "TANK2";
inline constexpr const char* TANK1 = "TANK1";

// Font files.
inline constexpr const char* Chs_Systom_FontName = "Font/DroidSansFallback.ttf";
// A .ttf file is an outline font, rendered at the point size asked for, so labels that use it need
// a size as well as this path.
inline constexpr const char* Korean_TTF_Font = "Font/mbwool-Korean.ttf";
inline constexpr const char* English_TTF_Font = "Font/tf2build.ttf";
// A .fnt file describes a bitmap font whose glyphs are already drawn at a fixed size. It goes to
// the bitmap font loader, not the TTF one, and a label using it changes size by scaling.
inline constexpr const char* DigitalLED_Font = "Font/numberled.fnt";
// Another bitmap font, so the loader has to be switched together with the path when a label
// changes between this one and the .ttf files above.
inline constexpr const char* Tradictiona_Chs_BM_Font = "Font/TradictionalChsFont-L.fnt";

// Names of pets, named fish and the boss monster (pet names are also the entries of pet lists).
inline constexpr const char* MONSTER_BOSS_NAME = "Monster_Boss";
// Pet names start with a capital, while most pet animation texts use the lower-case form: "Walter"
// here, "pet-walter-swimming" below. Joining "pet-", this name and an action would therefore miss
// the animation. Because the names are entries of pet lists, changing a text makes an entry
// written with the old one unrecognisable.
inline constexpr const char* PET_WALTER_NAME = "Walter";
inline constexpr const char* PET_STANLEY_NAME = "Stanley";
inline constexpr const char* PET_NOSTRADAMUS_NAME = "Nostradamus";
inline constexpr const char* PET_BRINKLEY_NAME = "Brinkley";
inline constexpr const char* PET_PRESDO_NAME = "Presdo";
inline constexpr const char* PET_ANGIE_NAME = "Angie";
inline constexpr const char* PET_GASH_NAME = "Gash";
inline constexpr const char* PET_AMP_NAME = "Amp";
inline constexpr const char* PET_NIMBUS_NAME = "Nimbus";
inline constexpr const char* PET_RHUBARB_NAME = "Rhubarb";
inline constexpr const char* PET_BLIP_NAME = "Blip";
inline constexpr const char* PET_GUMBO_NAME = "Gumbo";
inline constexpr const char* PET_SHRAPNEL_NAME = "Shrapnel";
inline constexpr const char* PET_SEYMOUR_NAME = "Seymour";
inline constexpr const char* PET_WADSWORTH_NAME = "Wadsworth";
inline constexpr const char* PET_MERYL_NAME = "Meryl";
inline constexpr const char* PET_RUFUS_NAME = "Rufus";
inline constexpr const char* PET_VERT_NAME = "Vert";
inline constexpr const char* PET_CLYDE_NAME = "Clyde";
inline constexpr const char* PET_ZORF_NAME = "Zorf";
inline constexpr const char* PET_PREGO_NAME = "Prego";
inline constexpr const char* PET_ITCHY_NAME = "Itchy";
inline constexpr const char* PET_NIKO_NAME = "Niko";
// The last constant here with the PET_ prefix. The five after it belong to the same group of names
// but go without a prefix, so a search for PET_ does not find them all.
inline constexpr const char* PET_SNAIL_NAME = "Snail";
inline constexpr const char* COOKIE = "Cookie";
inline constexpr const char* LUDWIG = "Ludwig";
// The text contains a space, so code that splits a list of names must not treat blanks as
// separators, or this one falls into "Johnny" and "V".
inline constexpr const char* JOHNNY_V = "Johnny V";
inline constexpr const char* KILGORE = "Kilgore";
inline constexpr const char* ROCKY = "Rocky";

// Monster animations and effects.
inline constexpr const char* MONSTER_BOSS_TURNAROUND = "boss-turnaround";
// The boss texts begin with "boss-" and have no "monster-" in front, unlike the small Sylvester
// pair below. A filter on the "monster-" prefix would skip them.
inline constexpr const char* MONSTER_BOSS_SWIMMING = "boss-swimming";
// A text of its own for the thumbnail. It is not MONSTER_SYLVESTER_MOVE with a prefix added: that
// constant holds "MonsterSylvesterMove", written without hyphens.
inline constexpr const char* THUMBNAIL_MONSTER_SYLVESTER_MOVING = "thumbnail-monster-sylvester-moving";
inline constexpr const char* MONSTER_SMALLSYLV_TURNAROUND = "monster-smallsylv-turnaround";
inline constexpr const char* MONSTER_SMALLSYLV_SWIMMING = "monster-smallsylv-swimming";
// This text and the next two are written in camel case with no hyphens, so splitting at a hyphen
// to separate owner from action yields a single piece.
inline constexpr const char* FISH_EATED_BY_MONSTER = "fishEatedByMonster";
inline constexpr const char* MONSTER_PASSTHROUGH_DOOR = "monsterPassThroughDoor";
inline constexpr const char* MONSTER_DIE_BUBBLE = "monsterDieBubble";
// The action words differ between identifier and text for this monster: FIRE stands for "firing"
// and MOVE for "moving", while TURNAROUND is the same in both.
inline constexpr const char* MONSTER_ULYSSES_FIRE = "ulysses-firing";
inline constexpr const char* MONSTER_ULYSSES_TURNAROUND = "ulysses-turnaround";
inline constexpr const char* MONSTER_ULYSSES_MOVE = "ulysses-moving";
// What the identifiers call RECOVERY the texts call "rest". This one is the passage into that
// state, and the next two are the turn and the movement within it. The normal state has its own
// turn and movement, so the state must be known before a key is picked.
inline constexpr const char* MONSTER_PSYCHOSQUID_TURNING_TO_RECOVERY = "psychoSquid-turningtorest";
inline constexpr const char* MONSTER_PSYCHOSQUID_RECOVERY_TURNAROUND = "psychoSquid-rest-turnaround";
inline constexpr const char* MONSTER_PSYCHOSQUID_RECOVERY_MOVE = "psychoSquid-rest-moving";
inline constexpr const char* MONSTER_PSYCHOSQUID_NORMAL_TURNAROUND = "psychoSquid-normal-turnaround";
inline constexpr const char* MONSTER_PSYCHOSQUID_NORMAL_MOVE = "psychoSquid-normal-moving";
inline constexpr const char* MONSTER_DESTRUCTOR_TURNAROUND = "monster-destructor-turnaround";
// MOVE maps to "moving" here but to "swimming" for Gus and Balrog below. The identifiers share a
// suffix although the texts do not, so one monster's text cannot be had by swapping the name
// inside another's.
inline constexpr const char* MONSTER_DESTRUCTOR_MOVE = "monster-destructor-moving";
// Gus is the one monster in this group with an eating animation under his own name;
// FISH_EATED_BY_MONSTER above names no particular monster.
inline constexpr const char* MONSTER_GUS_EAT = "monster-gus-eat";
inline constexpr const char* MONSTER_GUS_TURNAROUND = "monster-gus-turnaround";
inline constexpr const char* MONSTER_GUS_MOVE = "monster-gus-swimming";
inline constexpr const char* MONSTER_BALROG_TURNAROUND = "monster-balrog-turnaround";
inline constexpr const char* MONSTER_BALROG_MOVE = "monster-balrog-swimming";
// The two Sylvester texts follow neither the hyphens nor the lower case of the other monsters, and
// this one is spelled "TureAround". A search for "turnaround", even one that ignores case, does
// not find it.
inline constexpr const char* MONSTER_SYLVESTER_TURNAROUND = "MonsterSylvesterTureAround";
inline constexpr const char* MONSTER_SYLVESTER_MOVE = "MonsterSylvesterMove";

// Pet animations.
inline constexpr const char* SPRINGF_FIST = "spring-fist";
// Separate from SPRING-FIST's own text just above: "spring-fist" names the fist, while this names
// Walter's firing animation. Renaming one leaves the other untouched.
inline constexpr const char* PET_WALTER_FIRE_FIST = "pet-walter-fire-fist";
inline constexpr const char* PET_WALTER_TURNAROUND = "pet-walter-turnaround";
inline constexpr const char* PET_WALTER_SWIMMING = "pet-walter-swimming";
inline constexpr const char* PET_STANLEY_FIRE_BALL = "pet-stanley-attack-fireball";
// Stanley has two sets, attack and normal, each with a turn and a swim. This text names the change
// from normal to attack and has a capital in "normalToAttack". No constant names the way back, so
// code that returns to normal has no transition key here to ask for.
inline constexpr const char* PET_STANLEY_TURN_TO_ATTACK = "pet-stanley-normalToAttack";
inline constexpr const char* PET_STANLEY_ATTACK_TURNAROUND = "pet-stanley-attack-turnaround";
inline constexpr const char* PET_STANLEY_ATTACK_SWIMMING = "pet-stanley-attack-swimming";
inline constexpr const char* PET_STANLEY_NORMAL_TURNAROUND = "pet-stanley-normal-turnaround";
inline constexpr const char* PET_STANLEY_NORMAL_SWIMMING = "pet-stanley-normal-swimming";
inline constexpr const char* PET_NOSTRADAMUS_TURNAROUND = "pet-nostradamus-turnaround";
inline constexpr const char* PET_NOSTRADAMUS_SWIMMING = "pet-nostradamus-swimming";
inline constexpr const char* PET_BRINKLEY_TURNAROUND = "pet-brinkley-turnaround";
inline constexpr const char* PET_BRINKLEY_SWIMMING = "pet-brinkley-swimming";
inline constexpr const char* PET_PRESDO_TURNAROUND = "pet-presdo-turnaround";
inline constexpr const char* PET_PRESDO_SWIMMING = "pet-presdo-swimming";
inline constexpr const char* PET_ANGIE_TURNAROUND = "pet-angie-turnaround";
inline constexpr const char* PET_ANGIE_SWIMMING = "pet-angie-swimming";
inline constexpr const char* PET_GASH_ATTACKING = "pet-gash-attacking";
inline constexpr const char* PET_GASH_TURNAROUND = "pet-gash-turnaround";
inline constexpr const char* PET_GASH_SWIMMING = "pet-gash-swimming";
inline constexpr const char* PET_AMP_TURNAROUND = "pet-amp-turnaround";
inline constexpr const char* PET_AMP_SWIMMING = "pet-amp-swimming";
inline constexpr const char* PET_NIMBUS_TURNAROUND = "pet-nimbus-turnaround";
inline constexpr const char* PET_NIMBUS_SWIMMING = "pet-nimbus-swimming";
// Rhubarb has a driving and a moving animation but no turnaround constant, so code that handles
// pets uniformly cannot count on a turn for each of them.
inline constexpr const char* PET_RHUBARB_DRIVING = "pet-rhubarb-driving";
inline constexpr const char* PET_RHUBARB_MOVING = "pet-rhubarb-moving";
inline constexpr const char* PET_BLIP_TURNAROUND = "pet-blip-turnaround";
// The identifier says MOVING while the text says "swiming", with one m. Neither "pet-blip-moving"
// nor "pet-blip-swimming" is the registered text.
inline constexpr const char* PET_BLIP_MOVING = "pet-blip-swiming";
inline constexpr const char* PET_GUMBO_LIGHTING_TURNAROUND = "pet-gumbo-lighting-turnaround";
// The lighting set writes "moveing" and the normal set below writes "moving". Replacing "lighting"
// with "normal" in this text therefore gives a key that is not in the header.
inline constexpr const char* PET_GUMBO_LIGHTING_MOVING = "pet-gumbo-lighting-moveing";
inline constexpr const char* PET_GUMBO_NORMAL_TURNAROUND = "pet-gumbo-normal-turnaround";
inline constexpr const char* PET_GUMBO_NORMAL_MOVING = "pet-gumbo-normal-moving";
inline constexpr const char* PET_SHRAPNEL_TURNAROUND = "pet-shrapnel-turnaround";
// Here the mismatch runs the other way from Blip: the identifier says SWIMMING and the text says
// "moving".
inline constexpr const char* PET_SHRAPNEL_SWIMMING = "pet-shrapnel-moving";
inline constexpr const char* PET_SEYMOUR_TURNAROUND = "pet-seymour-turnaround";
inline constexpr const char* PET_SEYMOUR_SWIMMING = "pet-seymour-swimming";
// The four Wadsworth texts keep a capital W, while the other pet animations write the pet's name
// in lower case. Converting a pet name to lower case before building a key would fail for this
// pet.
inline constexpr const char* PET_WADSWORTH_CLOSEMOUTH = "pet-Wadsworth-closemouth";
inline constexpr const char* PET_WADSWORTH_OPENMOUTH = "pet-Wadsworth-openmouth";
inline constexpr const char* PET_WADSWORTH_TURNAROUND = "pet-Wadsworth-turnaround";
inline constexpr const char* PET_WADSWORTH_SWIMMING = "pet-Wadsworth-swimming";
inline constexpr const char* PET_MERYL_TURNAROUND = "pet-meryl-turnaround";
inline constexpr const char* PET_MERYL_SINGING = "pet-meryl-singing";
inline constexpr const char* PET_MERYL_SWIMMING = "pet-meryl-swimming";
inline constexpr const char* PET_RUFUS_ATTACKING = "pet-rufus-attacking";
// Rufus has attacking and swimming only, and Clyde further down has swimming only. Neither has a
// turnaround constant.
inline constexpr const char* PET_RUFUS_SWIMMING = "pet-rufus-swimming";
inline constexpr const char* PET_VERT_TURNAROUND = "pet-vert-turnaround";
inline constexpr const char* PET_VERT_SWIMMING = "pet-vert-swimming";
inline constexpr const char* PET_CLYDE_SWIMMING = "pet-clyde-swimming";
inline constexpr const char* PET_ZORF_FEEDING = "pet-zorf-feeding";
inline constexpr const char* PET_ZORF_TURNAROUND = "pet-zorf-turnaround";
inline constexpr const char* PET_ZORF_SWIMMING = "pet-zorf-swimming";
inline constexpr const char* PET_PREGO_BABYED = "pet-prego-babyed";
inline constexpr const char* PET_PREGO_BABYING = "pet-prego-babying";
inline constexpr const char* PET_PREGO_TURNAROUND = "pet-prego-turnaround";
inline constexpr const char* PET_PREGO_SWIMMING = "pet-prego-swimming";
inline constexpr const char* PET_ITCHY_TURNAROUND = "pet-itchy-turnaround";
// The text ends in "swimmg", unlike the usual "swimming", so the ending cannot be used to
// recognise swimming animations.
inline constexpr const char* PET_ITCHY_SWIMMING = "pet-itchy-swimmg";
// Niko has no swimming or turnaround text. The three describe opening with the pearl, breathing,
// and closing without it, so the key also says whether a pearl is present in the open and closed
// cases.
inline constexpr const char* PET_NIKO_OPEN_WITH_PEARL = "pet-niko-open-with-pearl";
inline constexpr const char* PET_NIKO_BREATHE = "pet-niko-breathe";
inline constexpr const char* PET_NIKO_CLOSE_NO_PEARL = "pet-niko-close-no-pearl";
inline constexpr const char* PET_SNAIL_TURNAROUND = "pet-snail-turnaround";
inline constexpr const char* PET_SNAIL_CRAWL = "pet-snail-crawl";

// Fish animations.
inline constexpr const char* BILATERUS_HEAD_TIP_TURNAROUND = "BilaterusHeadTipTurnaround";
// The tip head has a close-mouth text but no open-mouth one; the circle head below has both. Code
// that pairs an opening with a closing has to treat the two head shapes differently.
inline constexpr const char* BILATERUS_HEAD_TIP_CLOSE_MOUTH = "BilaterusHeadTipCloseMouth";
inline constexpr const char* BILATERUS_HEAD_TIP_SWIMMING = "BilaterusHeadTipSwimming";
inline constexpr const char* BILATERUS_HEAD_CIRCLE_OPEN_MOUTH = "BilaterusHeadCircleOpenMouth";
inline constexpr const char* BILATERUS_HEAD_CIRCLE_CLOSE_MOUTH = "BilaterusHeadCircleCloseMouth";
inline constexpr const char* BILATERUS_HEAD_CIRCLE_TURNAROUND = "BilaterusHeadCircleTurnaround";
inline constexpr const char* BILATERUS_HEAD_CIRCLE_SWIMMING = "BilaterusHeadCircleSwimming";
inline constexpr const char* MINI_ULTRAVORE_FISH_SWIMMING = "mini-ultravorefish-swimming";
// The ultravore texts carry no hungry or normal part, in contrast to the beetle muncher and
// carnivore sets, so a change of mood selects no other key here.
inline constexpr const char* ULTRAVORE_FISH_DEAD = "ultravorefish-dead";
inline constexpr const char* ULTRAVORE_FISH_TURNAROUND = "ultravorefish-turnaround";
inline constexpr const char* ULTRAVORE_FISH_CLOSE_MOUTH_AFTER_EATING =
    "ultravorefish-close-mouth-after-eating";
inline constexpr const char* ULTRAVORE_FISH_OPEN_MOUTH_BEFORE_EATING =
    "ultravorefish-open-mouth-before-eating";
inline constexpr const char* ULTRAVORE_FISH_SWIMMING = "ultravorefish-swimming";
// This is the fish's name, not an animation, and it begins with a capital U. The animation texts
// begin with "ultravorefish", so a case-sensitive prefix test with this constant matches none of
// them.
inline constexpr const char* ULTRAVORE_FISH = "Ultravorefish";
// Three word choices for the same event lie close together: "dead" here, "die" for the guppy
// cruncher and "die-swimming" for the starcatcher.
inline constexpr const char* BEETLEMUNCHER_DIEING = "BeetleMuncher-dead";
inline constexpr const char* BEETLEMUNCHER_NORMAL_CLOSE_MOUTH_AFTER_EATING =
    "BeetleMuncher-normal-close-mouth-after-eating";
inline constexpr const char* BEETLEMUNCHER_NORMAL_OPEN_MOUTH_BEFORE_EATING =
    "BeetleMuncher-normal-open-mouth-before-eating";
inline constexpr const char* BEETLEMUNCHER_HUNGRY_CLOSE_MOUTH_AFTER_EATING =
    "BeetleMuncher-hungry-close-mouth-after-eating";
inline constexpr const char* BEETLEMUNCHER_HUNGRY_OPEN_MOUTH_BEFORE_EATING =
    "BeetleMuncher-hungry-open-mouth-before-eating";
inline constexpr const char* BEETLEMUNCHER_HUNGRY_TURNAROUND = "BeetleMuncher-hungry-turnaround";
inline constexpr const char* BEETLEMUNCHER_HUNGRY_SWIMMING = "BeetleMuncher-hungry-swimming";
inline constexpr const char* BEETLEMUNCHER_NORMAL_TURNAROUND = "BeetleMuncher-normal-turnaround";
inline constexpr const char* BEETLEMUNCHER_NORMAL_SWIMMING = "BeetleMuncher-normal-swimming";
inline constexpr const char* BEETLEMUNCHER_FISH = "BeetleMuncherFish";
// The identifier itself ends in mixed case, Fish and not FISH, unlike its neighbours
// BEETLEMUNCHER_FISH and STARCATCHER_FISH.
inline constexpr const char* GUPPYCRUNCHER_Fish = "GuppyCruncherFish";
inline constexpr const char* GUPPYCRUNCHER_DIEING = "GuppyCruncher-die";
inline constexpr const char* GUPPYCRUNCHER_HUNGRY_SWIMMING = "GuppyCruncher-hungry-swimming";
// The guppy cruncher has one eating animation per mood, where the beetle muncher has an opening
// and a closing one, and it has no turnaround text.
inline constexpr const char* GUPPYCRUNCHER_HUNGRY_EATING = "GuppyCruncher-hungry-eating";
inline constexpr const char* GUPPYCRUNCHER_NORMAL_EATING = "GuppyCruncher-normal-eating";
inline constexpr const char* GUPPYCRUNCHER_NORMAL_SWIMMING = "GuppyCruncher-normal-swimming";
inline constexpr const char* STARCATCHER_FISH = "StarcatcherFish";
inline constexpr const char* STARCATCHER_DIE = "starcatcher-die-swimming";
inline constexpr const char* STARCATCHER_HUNGRY_SWIMMING = "starcatcher-hungry-swimming";
inline constexpr const char* STARCATCHER_NORMAL_SWIMMING = "starcatcher-normal-swimming";
// Names the fish, yet it is also the exact beginning of the carnivore animation texts below. A
// prefix test therefore cannot tell the name from an animation; compare the full text.
inline constexpr const char* CARNIVORE_FISH = "carnivoreFish";
inline constexpr const char* CARNIVORE_FISH_DEAD = "carnivoreFish-dead";
inline constexpr const char* CARNIVORE_FISH_HUNGRY_TURNAROUND = "carnivoreFish-hungry-turnaround";
inline constexpr const char* CARNIVORE_FISH_HUNGRY_CLOSE_MOUTH_AFTER_EATING =
    "carnivoreFish-hungry-close-mouth-after-eating";
inline constexpr const char* CARNIVORE_FISH_HUNGRY_OPEN_MOUTH_BEFORE_EATING =
    "carnivoreFish-hungry-open-mouth-before-eating";
inline constexpr const char* CARNIVORE_FISH_HUNGRY_SWIMMING = "carnivoreFish-hungry-swimming";
// Spelled "trunaround", while the hungry counterpart above says "turnaround". Swapping the mood
// word in one of the two does not give the other.
inline constexpr const char* CARNIVORE_FISH_NORMAL_TURNAROUND = "carnivoreFish-normal-trunaround";
inline constexpr const char* CARNIVORE_FISH_NORMAL_CLOSE_MOUTH_AFTER_EATING =
    "carnivoreFish-normal-close-mouth-after-eating";
inline constexpr const char* CARNIVORE_FISH_NORMAL_OPEN_MOUTH_BEFORE_EATING =
    "carnivoreFish-normal-open-mouth-before-eating";
inline constexpr const char* CARNIVORE_FISH_NORMAL_SWIMMING = "carnivoreFish-normal-swimming";
// Each breeder size has a single dead text, and it contains "hungry" whatever the fish's mood was.
// Building "large-normal-breeder-dead" would give a key that has no constant.
inline constexpr const char* LARGE_BREEDER_DEAD = "large-hungry-breeder-dead";
// For breeders MEDIUM is written "middle" in the text, but for the gubi fish below it is written
// "medium". A size word shared between the two kinds would fail for one of them.
inline constexpr const char* MEDIUM_BREEDER_DEAD = "middle-hungry-breeder-dead";
inline constexpr const char* SMALL_BREEDER_DEAD = "small-hungry-breeder-dead";
// Three sizes, two moods and two mouth phases make the twelve breeder mouth texts down to
// SMALL_BREEDER_NORMAL_OPEN_MOUTH. They stop at "mouth", without the before-eating and
// after-eating tails that the carnivore texts have.
inline constexpr const char* MEDIUM_BREEDER_NORMAL_CLOSE_MOUTH = "middle-normal-breeder-close-mouth";
inline constexpr const char* MEDIUM_BREEDER_NORMAL_OPEN_MOUTH = "middle-normal-breeder-open-mouth";
inline constexpr const char* MEDIUM_BREEDER_HUNGRY_CLOSE_MOUTH = "middle-hungry-breeder-close-mouth";
inline constexpr const char* MEDIUM_BREEDER_HUNGRY_OPEN_MOUTH = "middle-hungry-breeder-open-mouth";
inline constexpr const char* LARGE_BREEDER_NORMAL_CLOSE_MOUTH = "large-normal-breeder-close-mouth";
inline constexpr const char* LARGE_BREEDER_NORMAL_OPEN_MOUTH = "large-normal-breeder-open-mouth";
inline constexpr const char* LARGE_BREEDER_HUNGRY_CLOSE_MOUTH = "large-hungry-breeder-close-mouth";
inline constexpr const char* LARGE_BREEDER_HUNGRY_OPEN_MOUTH = "large-hungry-breeder-open-mouth";
inline constexpr const char* SMALL_BREEDER_HUNGRY_CLOSE_MOUTH = "small-hungry-breeder-close-mouth";
inline constexpr const char* SMALL_BREEDER_HUNGRY_OPEN_MOUTH = "small-hungry-breeder-open-mouth";
inline constexpr const char* SMALL_BREEDER_NORMAL_CLOSE_MOUTH = "small-normal-breeder-close-mouth";
inline constexpr const char* SMALL_BREEDER_NORMAL_OPEN_MOUTH = "small-normal-breeder-open-mouth";
inline constexpr const char* LARGE_BREEDER_NORMAL_TURN = "large-normal-breeder-turnaround";
inline constexpr const char* MEDIUM_BREEDER_NORMAL_TURN = "middle-normal-breeder-turnaround";
inline constexpr const char* SMALL_BREEDER_NORMAL_TURN = "small-normal-breeder-turnaround";
inline constexpr const char* LARGE_BREEDER_HUNGRY_TURN = "large-hungry-breeder-turnaround";
inline constexpr const char* MEDIUM_BREEDER_HUNGRY_TURN = "middle-hungry-breeder-turnaround";
inline constexpr const char* SMALL_BREEDER_HUNGRY_TURN = "small-hungry-breeder-turnaround";
inline constexpr const char* LARGE_BREEDER_HUNGRY_SWIMMING = "large-hungry-breeder-swimming";
inline constexpr const char* MEDIUM_BREEDER_HUNGRY_SWIMMING = "middle-hungry-breeder-swimming";
inline constexpr const char* SMALL_BREEDER_HUNGRY_SWIMMING = "small-hungry-breeder-swimming";
inline constexpr const char* LARGE_BREEDER_NORMAL_SWIMMING = "large-normal-breeder-swimming";
inline constexpr const char* MEDIUM_BREEDER_NORMAL_SWIMMING = "middle-normal-breeder-swimming";
inline constexpr const char* SMALL_BREEDER_NORMAL_SWIMMING = "small-normal-breeder-swimming";
// Gubi fish come in four sizes, king above large, where breeders have three. Their dead texts
// contain no mood, again unlike the breeders.
inline constexpr const char* KING_GUBIFISH_DEAD = "king-gubiFish-dead";
inline constexpr const char* LARGE_GUBIFISH_DEAD = "large-gubiFish-dead";
inline constexpr const char* MEDIUM_GUBIFISH_DEAD = "medium-gubiFish-dead";
inline constexpr const char* SMALL_GUBIFISH_DEAD = "small-gubiFish-dead";
// The tail is "after-eat", not "after-eating" as in the carnivore and beetle muncher sets, so the
// same tail cannot be appended for all fish.
inline constexpr const char* KING_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT =
    "king-gubiFish-normal-close-mouth-after-eat";
inline constexpr const char* KING_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT =
    "king-gubiFish-normal-open-mouth-before-eat";
inline constexpr const char* KING_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT =
    "king-gubiFish-hungry-close-mouth-after-eat";
inline constexpr const char* KING_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT =
    "king-gubiFish-hungry-open-mouth-before-eat";
inline constexpr const char* LARGE_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT =
    "large-gubiFish-hungry-close-mouth-after-eat";
inline constexpr const char* LARGE_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT =
    "large-gubiFish-hungry-open-mouth-before-eat";
inline constexpr const char* LARGE_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT =
    "large-gubiFish-normal-close-mouth-after-eat";
inline constexpr const char* LARGE_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT =
    "large-gubiFish-normal-open-mouth-before-eat";
inline constexpr const char* MEDIUM_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT =
    "medium-gubiFish-hungry-open-mouth-after-eat";
inline constexpr const char* MEDIUM_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT =
    "medium-gubiFish-hungry-open-mouth-before-eat";
inline constexpr const char* MEDIUM_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT =
    "medium-gubiFish-normal-close-mouth-after-eat";
inline constexpr const char* MEDIUM_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT =
    "medium-gubiFish-normal-open-mouth-before-eat";
inline constexpr const char* SMALL_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT =
    "small-gubiFish-hungry-close-mouth-after-eat";
inline constexpr const char* SMALL_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT =
    "small-gubiFish-hungry-open-mouth-before-eat";
inline constexpr const char* SMALL_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT =
    "small-gubiFish-normal-close-mouth-after-eat";
inline constexpr const char* SMALL_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT =
    "small-gubiFish-normal-open-mouth-before-eat";
// The eight gubi turn texts write "turnAround" with a capital A, while the breeder ones write
// "turnaround". Lookup by text is case-sensitive, so the two endings are not interchangeable.
inline constexpr const char* KING_GUBIFISH_NORMAL_TURN = "king-gubiFish-normal-turnAround";
inline constexpr const char* LARGE_GUBIFISH_NORMAL_TURN = "large-gubiFish-normal-turnAround";
inline constexpr const char* MEDIUM_GUBIFISH_NORMAL_TURN = "medium-gubiFish-normal-turnAround";
inline constexpr const char* SMALL_GUBIFISH_NORMAL_TURN = "small-gubiFish-normal-turnAround";
inline constexpr const char* KING_GUBIFISH_HUNGRY_TURN = "king-gubiFish-hungry-turnAround";
inline constexpr const char* LARGE_GUBIFISH_HUNGRY_TURN = "large-gubiFish-hungry-turnAround";
inline constexpr const char* MEDIUM_GUBIFISH_HUNGRY_TURN = "medium-gubiFish-hungry-turnAround";
inline constexpr const char* SMALL_GUBIFISH_HUNGRY_TURN = "small-gubiFish-hungry-turnAround";
inline constexpr const char* KING_GUBIFISH_HUNGRY_SWIMMING = "king-gubiFish-hungry-swimming";
inline constexpr const char* LARGE_GUBIFISH_HUNGRY_SWIMMING = "large-gubiFish-hungry-swimming";
inline constexpr const char* MEDIUM_GUBIFISH_HUNGRY_SWIMMING = "medium-gubiFish-hungry-swimming";
inline constexpr const char* SMALL_GUBIFISH_HUNGRY_SWIMMING = "small-gubiFish-hungry-swimming";
inline constexpr const char* KING_GUBIFISH_NORMAL_SWIMMING = "king-gubiFish-normal-swimming";
inline constexpr const char* LARGE_GUBIFISH_NORMAL_SWIMMING = "large-gubiFish-normal-swimming";
inline constexpr const char* MEDIUM_GUBIFISH_NORMAL_SWIMMING = "medium-gubiFish-normal-swimming";
inline constexpr const char* SMALL_GUBIFISH_NORMAL_SWIMMING = "small-gubiFish-normal-swimming";

// Items, food, coins, shells, balls, weapons and effects.
inline constexpr const char* LEVEL3_HIT = "level3-hit";
inline constexpr const char* LEVEL2_HIT = "level2-hit";
inline constexpr const char* LEVEL1_HIT = "level1-hit";
inline constexpr const char* LEVEL0_HIT = "level0-hit";
// The eggs are numbered 1 to 4, whereas the hit levels above start at 0. An index counted from
// zero needs one added, so index 3 belongs to this text. "Bouns" is spelled this way in all four.
inline constexpr const char* BOUNS_PET4_EGG_SHAKE = "BounsPet4EggShake";
inline constexpr const char* BOUNS_PET3_EGG_SHAKE = "BounsPet3EggShake";
inline constexpr const char* BOUNS_PET2_EGG_SHAKE = "BounsPet2EggShake";
inline constexpr const char* BOUNS_PET1_EGG_SHAKE = "BounsPet1EggShake";
inline constexpr const char* BUBBULATOR = "bubbulator";
inline constexpr const char* EGGBREAK = "eggbreak";
// One of the few capitalised texts in this group; COUNTDOWN is another. The lower-case "weapon"
// would be a different name.
inline constexpr const char* WEAPON = "Weapon";
inline constexpr const char* EGG = "egg";
inline constexpr const char* BUBBLE = "bubble";
inline constexpr const char* RUNNY_NOSE = "runny-nose";
inline constexpr const char* BOX_COINES = "box-coin";
// The identifier and the text are spelled differently, GLODEN against "golden", and the text has a
// capital B after its hyphen. The coins that follow are wholly lower case.
inline constexpr const char* GLODEN_BEETLE = "golden-Beetle";
inline constexpr const char* DIAMOND_COIN = "diamond-coin";
inline constexpr const char* STAR_COIN = "star-coin";
inline constexpr const char* GOLD_COIN = "gold-coin";
inline constexpr const char* SILVER_COIN = "silver-coin";
inline constexpr const char* BLUE_DRUG = "blue-drug";
// Four food sizes run from largest to small. "largest-food" and "large-food" both begin with
// "large", so a prefix test on that word takes in both.
inline constexpr const char* LARGEST_FOOD = "largest-food";
inline constexpr const char* LARGE_FOOD = "large-food";
inline constexpr const char* MEDIUM_FOOD = "medium-food";
inline constexpr const char* SMALL_FOOD = "small-food";
inline constexpr const char* BURNING_BOMB = "burning-bomb";
inline constexpr const char* CROSSHAIR = "crosshair";
inline constexpr const char* COUNTDOWN = "Countdown";
inline constexpr const char* SILVER_CONCH = "silver-conch";
inline constexpr const char* BLUE_CONCH = "blue-conch";
inline constexpr const char* YELLOW_SHELL = "yellow-shell";
inline constexpr const char* WHITE_SHELL = "white-shell";
inline constexpr const char* FOOTBALL = "football";
inline constexpr const char* BASKETBALL = "basketball";
inline constexpr const char* BALLOON = "balloon";
inline constexpr const char* SMALL_BALL = "small-ball";
inline constexpr const char* SMOKE = "smoke";

// Schedule keys and other texts.
inline constexpr const char* MAX_STRING = "MAX";
// The text contains "Recover", which the identifier lacks. Scheduling and cancelling have to use
// the same key, so both sides should take this constant and not retype it.
inline constexpr const char* HIT_ANIMATED_EFFECT_SCHEDULE_KEY = "HitAnimatedEffectRecoverScheduleKey";
inline constexpr const char* SC_TIMER_KEY = "CheckFishStatusTimer";
// Folder prefix of the tank background images.
inline constexpr const char* BG_FLODER_NAME = "BgV1/";

// Every animation-name constant above, for checks that the animation list registers each one.
std::vector<const char*> getAnimationNameConstants();
