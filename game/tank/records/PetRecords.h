#pragma once
// The record of each pet kind: position first (Presto: its visible flag first; Niko: no position),
// then its direction and its own whole numbers, joined by "|". One table gives every kind's layout;
// the pets that Presto turned into use the same layouts, but for Niko's own form.
//
// A record that is empty, shorter than its layout or has a position of one part reads as nothing:
// the pet is then made with its defaults. Prego alone may lack its last number, its birth counter,
// which then reads as 0.

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace records {

// In the order of the hub's picked-pet slots.
enum class PetKind {
    Snail,
    Itchy,
    Prego,
    Zorf,
    Niko,
    Clyde,
    Vert,
    Rufus,
    Meryl,
    Wadsworth,
    Seymour,
    Shrapnel,
    Gumbo,
    Blip,
    Rhubarb,
    Nimbus,
    Amp,
    Gash,
    Angie,
    Presto,
    Brinkley,
    Nostradamus,
    Stanley,
    Walter,
};
inline constexpr int kPetKindCount = 24;

struct PetRecord {
    bool visible = true;     // Presto: 0 while it is turned into another pet
    engine::Vec2 position;   // Rufus keeps only its x (its y is always 40); Niko has none
    int direction = 0;       // Direction
    std::vector<int> values; // the pet's own whole numbers, in the order of its layout
    float seconds = 0;       // Walter: seconds slept, written "%f"

    bool operator==(const PetRecord&) const = default;
};

struct PetRecordLayout {
    enum class Position {
        None,  // Niko
        XY,    // "%.2f,%.2f"
        XOnly, // Rufus: x written "%f"
    };

    PetKind kind;
    const char* petName; // the pet's name constant
    Position position;
    bool visibleFirst;
    bool hasDirection;
    int valueCount;
    int requiredValues; // the values a record must hold; the others read as 0 when missing
    bool hasSeconds;
    const char* valueNames; // what `values` hold, in order
};

const PetRecordLayout& petRecordLayout(PetKind kind);
// The layout of the pet with that name constant, or null.
const PetRecordLayout* petRecordLayoutByName(const std::string& petName);

// Missing values are written as 0; values beyond the layout are left out.
std::string writePetRecord(PetKind kind, const PetRecord& record);
std::optional<PetRecord> readPetRecord(PetKind kind, const std::string& text);

// Niko as a shape of Presto: its pearl counter, then its position written "%f,%f". Reads only with
// exactly these two fields.
std::string writePrestoNikoRecord(int pearlCounter, engine::Vec2 position);
std::optional<PetRecord> readPrestoNikoRecord(const std::string& text);

} // namespace records
