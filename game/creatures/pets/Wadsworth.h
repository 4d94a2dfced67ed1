#pragma once
// Wadsworth: swims where the tank's timer sends it and, while monsters visit, opens its mouth and hides
// the small and medium guppies the tank hands it; it lets them all out at its place when the tank says
// the monsters are gone. It holds a reference to each guppy while it is inside.

#include "game/creatures/pets/SwimmingPet.h"

#include "engine/base/Ref.h"

#include <vector>

class GubiFish;

class Wadsworth : public SwimmingPet {
  public:
    static constexpr int kOpenTag = 400;
    static constexpr int kCloseTag = 500;

    static Wadsworth* create(Direction direction);
    using SwimmingPet::init;

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;

    // Neither while it turns nor while the mouth moves.
    void openMouth();
    void closeMouth();
    // A live guppy swims into the mouth and is held; a dead or removable one is left alone.
    void suckTheGubiFish(GubiFish* guppy);
    // Every held guppy comes out at Wadsworth's place; one no longer in a tank is only let go.
    void relaseAllSuckedGubiFishes();
    // Held without the swim in (a restored tank).
    void pushBackFishToVec(GubiFish* guppy);
    bool isHolding(const GubiFish* guppy) const;

    bool getIsMouthClosed() const { return isMouthClosed; }
    const std::vector<engine::RefPtr<GubiFish>>& getSuckedGubiFishes() const { return suckedGubiFishes; }

  private:
    void moveMouth(bool close);

    bool isMouthClosed = true;
    std::vector<engine::RefPtr<GubiFish>> suckedGubiFishes;
};
