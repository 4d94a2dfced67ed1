#pragma once
// What the program holds for "config/GameConfig.plist": a value that the file lacks, or holds out of
// range (the file damaged, missing or from another pack), is taken from here, with one warning, so
// that saving and the atlases never stop for it. They equal the file the data pack ships.

#include <array>
#include <cstdint>

// The scramble table of saved values (each entry 0x01-0x1F).
inline constexpr std::array<uint32_t, 5> kDefaultScrambleKey = {19, 7, 27, 5, 17};
// The four parts of the atlas texture key.
inline constexpr std::array<uint32_t, 4> kDefaultAtlasKey = {2774236437u, 1376215931u, 3915412233u,
                                                             880361469u};
