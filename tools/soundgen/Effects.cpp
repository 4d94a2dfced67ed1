/*
 * Holds the sound effects as data: each entry pairs a file stem with one to four layers, and each
 * layer is a line of text that names a source, such as sine or noise, and then sets its values. No
 * sound is made here and nothing is parsed. Callers get the whole table by reference and read the
 * layers from it, so adding or tuning an effect means editing text and no logic. The entries are
 * grouped by where the sounds are used, but nothing in the code depends on the groups.
 */
#include "Effects.h"

namespace soundgen {

// The table is built on the first call, and later calls return the same object, so references and
// pointers into it stay valid until the program ends. The layers are plain pointers to string
// literals, which also last that long, so a caller need not copy them. It is const because all
// callers share it. Entries come back in the order written, and a caller after one effect has to
// search by stem, as there is no index.
const std::vector<EffectRecipe>& effectRecipes() {
    // The compiler checks the braces but not the words inside the strings, so a misspelt word
    // still builds. Stems should stay unique, because each one names an output file and the vector
    // accepts duplicates. A layer opens with its source, and the settings follow as name=value,
    // some with parts split by > or a colon: zap has a saw layer with f=2400>180 and a noise layer
    // with hp=2000. Layers that belong together repeat the same settings, as both evilLaugh layers
    // carry rep=5:.2:-1, so change such pairs together. In monsterWarning the second layer's
    // t=.125 is half of the .25 in both rep settings, so those values depend on each other too.
    static const std::vector<EffectRecipe> recipes = {
        // Food and fish.
        {"dropFood", {"sine f=700>220 d=.09 k=.03", "noise d=.03 lp=3000 k=.01 g=.3"}},
        {"eat", {"noise d=.06 lp=1800>600 k=.02 rep=2:.09:0", "sine f=180>90 d=.06 k=.02 g=.6 rep=2:.09:0"}},
        {"middleEat", {"sine f=260>110 d=.16 k=.06 vib=18:1", "noise d=.08 lp=1200>300 k=.03 g=.5"}},
        {"bubble", {"sine f=500>1400 d=.05 k=.02 rep=3:.07:3"}},
        {"splash", {"noise d=.45 lp=5000>350 a=.004 k=.13", "sine f=420>120 d=.2 k=.06 g=.4"}},
        {"splashBig",
         {"noise d=.8 lp=3500>200 a=.006 k=.25", "sine f=260>70 d=.35 k=.1 g=.6",
          "noise t=.15 d=.4 lp=6000>900 hp=1500 k=.12 g=.3"}},
        {"fishDie", {"tri f=660>165 d=.7 vib=5:.4 k=.35", "sine f=330>82 d=.7 k=.3 g=.4"}},
        {"grow", {"tri f=523 d=.12 k=.08 rep=4:.08:4", "sine f=1047 t=.24 d=.3 k=.12 g=.4"}},
        {"crowned",
         {"square f=523 d=.12 w=.3 lp=3000 k=.1", "square f=659 t=.1 d=.12 w=.3 lp=3000 k=.1",
          "square f=784 t=.2 d=.5 w=.3 lp=3000 vib=6:.2 k=.3", "sine f=1047 t=.2 d=.5 k=.3 g=.6"}},
        {"breederBirth", {"sine f=300>900 d=.06 k=.02", "sine f=1200>1800 t=.07 d=.12 vib=20:.5 k=.06 g=.6"}},
        {"heal", {"sine f=784 d=.2 vib=7:.3 fm=2:.5 k=.15 rep=4:.07:3", "noise d=.5 hp=6000 k=.2 g=.1"}},

        // Coins and items: bright bells that ring upward.
        {"collectCoin", {"sine f=1976 d=.07 fm=2.01:1 k=.05", "sine f=2637 t=.06 d=.35 fm=2.01:1.2 k=.12"}},
        {"diamond", {"sine f=2093 d=.12 fm=3.5:1.5 k=.08 rep=4:.05:5", "sine f=4186 t=.2 d=.4 k=.15 g=.5"}},
        {"pearl", {"sine f=1319 d=.5 fm=1.41:.8 k=.2", "sine f=1976 t=.05 d=.5 k=.2 g=.5"}},
        {"shellZone", {"sine f=880 d=.2 fm=4:.6 k=.06", "sine f=1175 t=.08 d=.25 fm=4:.6 k=.07"}},
        {"treasure", {"sine f=1568 d=.18 fm=2.01:1 k=.08 rep=6:.06:2", "noise d=.35 hp=5000 k=.12 g=.15"}},
        {"buy",
         {"noise d=.04 hp=2500 k=.01 g=.6", "sine f=1568 t=.03 d=.35 fm=3:1.5 k=.1",
          "sine f=2093 t=.09 d=.45 fm=3:1.2 k=.14"}},
        {"buttonClick", {"square f=1800 d=.018 w=.3 k=.006", "noise d=.01 hp=3000 k=.003 g=.4"}},

        // Weapons.
        {"zap", {"saw f=2400>180 d=.18 lp=6000 k=.07", "noise d=.1 hp=2000 k=.03 g=.4"}},
        {"zzam", {"square f=1600>120 d=.22 w=.4 lp=5000 vib=40:2 k=.09", "noise f=3000 d=.12 k=.04 g=.3"}},
        {"punch", {"sine f=160>45 d=.2 k=.06", "noise d=.05 lp=2000 k=.015 g=.7"}},
        {"interfere",
         {"square f=300 d=.5 w=.3 lp=2500 vib=30:3 trem=25:.6", "noise f=2000 d=.5 lp=3000 trem=13:.8 g=.3"}},
        {"missileFire",
         {"noise d=.45 lp=600>4000 hp=300 a=.05 k=.25", "saw f=200>900 d=.35 lp=1500 k=.2 g=.3"}},
        {"missileExplode", {"noise d=.9 lp=3000>150 k=.25", "sine f=110>35 d=.5 k=.18 g=.7"}},
        {"explode",
         {"noise d=1.3 lp=2000>90 k=.4 rough=.3", "sine f=80>28 d=.8 k=.3 g=.8",
          "noise f=400 d=.6 lp=1200 k=.2 g=.4"}},
        {"buzzer", {"square f=110 d=.55 lp=2500 r=.02", "square f=116 d=.55 lp=2500 r=.02 g=.6"}},

        // Monsters: low, rough and slow.
        {"monsterWarning",
         {"square f=880 d=.12 lp=3500 rep=5:.25:0", "square f=660 t=.125 d=.12 lp=3500 rep=5:.25:0"}},
        {"roar",
         {"saw f=95>60 d=1.1 lp=900>300 vib=9:1 rough=.6 a=.05 k=.6",
          "noise f=180 d=1.1 lp=700 a=.05 k=.5 g=.6"}},
        {"roarSquid",
         {"saw f=320>180 d=.9 lp=2500>800 vib=14:1.5 rough=.5 a=.03 k=.5",
          "noise d=.9 lp=2000 hp=400 a=.03 k=.4 g=.4"}},
        {"roarDeep",
         {"saw f=70>42 d=1.4 lp=600>200 vib=7:1 rough=.7 a=.08 k=.8",
          "noise f=120 d=1.4 lp=500 a=.08 k=.6 g=.7", "square f=35 d=1.2 w=.3 lp=300 k=.6 g=.4"}},
        {"monsterDead",
         {"saw f=400>60 d=.9 lp=2000>300 vib=11:2 k=.4", "sine f=600>2000 t=.3 d=.08 k=.03 g=.4 rep=5:.1:2"}},
        {"evilLaugh",
         {"saw f=200>170 d=.16 lp=1200 vib=6:.5 k=.08 rep=5:.2:-1",
          "square f=100>85 d=.16 w=.3 lp=700 k=.08 g=.5 rep=5:.2:-1"}},
        {"guffaw",
         {"saw f=340>300 d=.1 lp=2000 k=.05 rep=4:.13:1", "sine f=680 d=.1 k=.05 g=.4 rep=4:.13:1"}},
        {"eel1",
         {"noise f=2500 d=.3 hp=1500 trem=45:.9 k=.15", "saw f=120 d=.3 lp=4000 vib=60:3 k=.15 g=.5"}},
        {"eel2",
         {"noise f=4000 d=.45 hp=1200 trem=30:.9 k=.2",
          "square f=90>60 d=.45 w=.2 lp=3000 vib=50:4 k=.2 g=.5"}},
        {"eel3",
         {"noise f=1800 d=.6 hp=900 trem=60:.9 rough=.5 k=.3",
          "saw f=200>80 d=.6 lp=5000 vib=70:5 k=.3 g=.5"}},
        {"unleash", {"saw f=110>880 d=.8 lp=500>5000 a=.1 k=.5", "noise d=.8 lp=400>6000 a=.2 k=.4 g=.4"}},

        // Pets.
        {"drive",
         {"square f=70>90 d=.9 w=.3 lp=900 trem=18:.5 r=.1", "noise f=300 d=.9 lp=600 trem=18:.5 r=.1 g=.3"}},
        {"shellClose", {"noise d=.06 lp=1500 k=.02", "sine f=200>90 d=.12 k=.04 g=.8"}},
        {"shellOpen",
         {"saw f=180>360 d=.25 lp=1200 vib=25:.8 k=.2 g=.5", "sine f=1568 t=.2 d=.5 fm=2.01:.8 k=.2"}},
        {"pregoBirth", {"sine f=250>700 d=.07 k=.025", "sine f=1400>2100 t=.08 d=.1 k=.05 g=.7 rep=2:.12:2"}},
        {"singer",
         {"sine f=784 d=.26 a=.03 vib=5.5:.3 fm=1:.4 r=.05",
          "sine f=880 t=.25 d=.26 a=.03 vib=5.5:.3 fm=1:.4 r=.05",
          "sine f=988 t=.5 d=.26 a=.03 vib=5.5:.3 fm=1:.4 r=.05",
          "sine f=1175 t=.75 d=.6 a=.03 vib=5.5:.4 fm=1:.4 k=.4"}},
        {"sonar", {"sine f=1250 d=1.2 a=.003 k=.25", "sine f=1250 t=.35 d=.8 k=.2 g=.3"}},
        {"sneeze",
         {"saw f=300>500 d=.35 lp=1200 a=.2 r=.05 g=.3", "noise t=.38 d=.3 lp=6000>1500 hp=500 k=.08"}},

        // Eggs.
        {"eggHatchPrelude",
         {"tri f=262 d=1.4 a=.3 vib=5:.1 r=.4 g=.4", "sine f=523 d=.3 fm=2:.6 k=.2 rep=4:.16:7",
          "sine f=2093 t=.7 d=.8 fm=3:1 k=.3 g=.6"}},
        {"eggBreak",
         {"noise d=.05 hp=1500 k=.015 rep=2:.06:0", "noise t=.02 d=.08 lp=2500 k=.02 g=.6",
          "sine f=1760 t=.12 d=.6 fm=2.01:1 k=.2", "sine f=2637 t=.16 d=.6 k=.2 g=.5"}},
    };
    return recipes;
}

} // namespace soundgen
