#pragma once
// PetCreater: the one table of pet kinds by name constant. Each row makes its pet from the saved state
// (or the defaults the tank chose), reads the state back for saving, and connects the pet to the
// delegate interface of its kind. Names without a row (pets not in the game yet) make nothing.
//
// Adding a pet: its class pair, one CMake line, one row here and its test.

#include "game/foundation/GameTypes.h"

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

class AmpDelegate;
class AngieDelegate;
class BasePet;
class BlipDelegate;
class BrinkleyDelegate;
class GashDelegate;
class ItchyDelegate;
class MerylDelegate;
class NimbusDelegate;
class NostradamusDelegate;
class PetNikoDelegate;
class PregoDelegate;
class RhubarbDelegate;
class RufusDelegate;
class ShrapnelDelegate;
class VertDelegate;
class ZorfDelegate;

// What a pet is made from and saved as. The tank places the pet itself.
struct PetState {
    engine::Vec2 position;
    Direction direction = DirectionLeft;
    std::vector<int> values; // the kind's own numbers, in the order of its record
    bool visible = true;
    float seconds = 0;
};

// The delegate interfaces a tank offers its pets; a null one leaves the pet unconnected.
struct PetDelegates {
    VertDelegate* vert = nullptr;
    ShrapnelDelegate* shrapnel = nullptr;
    NostradamusDelegate* nostradamus = nullptr;
    BrinkleyDelegate* brinkley = nullptr;
    PetNikoDelegate* niko = nullptr;
    ItchyDelegate* itchy = nullptr;
    GashDelegate* gash = nullptr;
    RufusDelegate* rufus = nullptr;
    ZorfDelegate* zorf = nullptr;
    MerylDelegate* meryl = nullptr;
    PregoDelegate* prego = nullptr;
    NimbusDelegate* nimbus = nullptr;
    RhubarbDelegate* rhubarb = nullptr;
    AngieDelegate* angie = nullptr;
    BlipDelegate* blip = nullptr;
    AmpDelegate* amp = nullptr;
};

class PetCreater {
  public:
    struct Row {
        const char* name;
        BasePet* (*make)(const PetState& state);
        // Direction and numbers; the position comes from the pet.
        void (*save)(const BasePet& pet, PetState& state);
        void (*connect)(BasePet& pet, const PetDelegates& delegates);
    };

    // Null for a name without a row (or a failed creation).
    static BasePet* create(const std::string& name, const PetState& state);
    // The pet's saved state; only the position for a pet without a row.
    static PetState save(const BasePet& pet);
    static void connect(BasePet& pet, const PetDelegates& delegates);
    static bool isRegistered(const std::string& name);
    static const std::vector<Row>& rows();
};
