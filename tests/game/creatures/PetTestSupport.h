/*
 * Builds a pet by its registry name, puts it in the scene and wires it to one recorder that
 * implements the pets' delegate interfaces. The callbacks end in a single list of reports, told
 * apart by a short word and stamped with the recorder's clock. That clock moves only in the
 * fixture's step functions, so a test that reads times has to advance through them and not through
 * the harness directly.
 */
#pragma once
// Shared set-up of the pet tests: the creature fixture on pet-sized frames, and one delegate that
// records what pets report, with the second of each report on the game's clock.

#include "game/creatures/CreatureTestSupport.h"

#include "game/creatures/delegates/AngieDelegate.h"
#include "game/creatures/delegates/BasePetCommonDelegate.h"
#include "game/creatures/delegates/BlipDelegate.h"
#include "game/creatures/delegates/BrinkleyDelegate.h"
#include "game/creatures/delegates/MerylDelegate.h"
#include "game/creatures/delegates/NimbusDelegate.h"
#include "game/creatures/delegates/NostradamusDelegate.h"
#include "game/creatures/delegates/PetNikoDelegate.h"
#include "game/creatures/delegates/PregoDelegate.h"
#include "game/creatures/delegates/RhubarbDelegate.h"
#include "game/creatures/delegates/ShrapnelDelegate.h"
#include "game/creatures/delegates/VertDelegate.h"
#include "game/creatures/delegates/ZorfDelegate.h"
#include "game/creatures/pets/BasePet.h"
#include "game/creatures/pets/PetCreater.h"

#include <string>
#include <vector>

inline constexpr engine::Size kPetFrameSize{80, 60};

// Sets only the direction and the values; other fields keep the defaults of PetState.
inline PetState petState(Direction direction, std::vector<int> values = {}) {
    PetState state;
    state.direction = direction;
    state.values = std::move(values);
    return state;
}

class RecordingPetDelegate : public BasePetCommonDelegate,
                             public VertDelegate,
                             public ShrapnelDelegate,
                             public NostradamusDelegate,
                             public BrinkleyDelegate,
                             public PetNikoDelegate,
                             public ZorfDelegate,
                             public MerylDelegate,
                             public PregoDelegate,
                             public NimbusDelegate,
                             public RhubarbDelegate,
                             public AngieDelegate,
                             public BlipDelegate {
  public:
    struct Report {
        std::string what; // "coin", "bomb", "nose", "reward", "star", "shell", "pearl", "long",
                          // "pellet", "song", "birth", "throw", "drive", "revive", "sonar"
        int type;         // CoinType or ShellType, else -1
        // Empty coordinates for reports that carry no place, such as "pearl", "revive" and
        // "sonar".
        engine::Vec2 at;
        double second;
    };

    // Recorded twice: the list keeps which pet was touched, the report keeps when and where.
    void petDidLongTouch(BasePet* pet) override {
        longTouches.push_back(pet);
        add("long", -1, pet->getPosition());
    }
    void vertDropGlodCoinAt(engine::Vec2 p) override { add("coin", -1, p); }
    void petShrapnelDropBombAt(engine::Vec2 p) override { add("bomb", -1, p); }
    void petNostradamusReleaseRunnyNose(engine::Vec2 p) override { add("nose", -1, p); }
    // Kept apart from "coin", so that count("coin") covers the other pet's drops alone; this one
    // also carries the coin's type.
    void petBrinkleyReleaseTheCoin(CoinType type, engine::Vec2 p) override { add("reward", type, p); }
    void petBrinkleyInVirtualTankReleaseStar(engine::Vec2 p) override { add("star", -1, p); }
    void petBrinkleyInVirtualTankReleaseShell(ShellType type, engine::Vec2 p) override {
        add("shell", type, p);
    }
    void pearlOfPetNikoDidCollect(Niko*) override { add("pearl", -1, {}); }

    // The feeding, floor and guardian pets.
    void petZorfSplitMiddleFoodAt(BasePet*, engine::Vec2 p) override { add("pellet", -1, p); }
    void petMerylSinging(BasePet* meryl) override { add("song", -1, meryl->getPosition()); }
    void petPregoChildBirthAt(BasePet*, engine::Vec2 p) override { add("birth", -1, p); }
    // Only the corner of the area is kept, its size is dropped; the same goes for "drive".
    void petNimbusThrughUpCoinsOrFoodAt(engine::Rect r) override { add("throw", -1, r.origin); }
    void petRhubarbDrivingFishesAt(engine::Rect r) override { add("drive", -1, r.origin); }
    void petAngieReviveTheFish(BaseFish*) override { add("revive", -1, {}); }
    void petBlipSendSonarInfoToTopMenuPanel() override { add("sonar", -1, {}); }

    // The first five slots are filled in order and the rest by name, as this object converts to
    // whichever interface a slot asks for. The common delegate is not in the bundle, so make()
    // sets it separately.
    PetDelegates all() {
        PetDelegates d{this, this, this, this, this};
        d.zorf = this;
        d.meryl = this;
        d.prego = this;
        d.nimbus = this;
        d.rhubarb = this;
        d.angie = this;
        d.blip = this;
        return d;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const Report& r : reports)
            n += r.what == what;
        return n;
    }
    // The seconds of the reports of one kind.
    std::vector<double> seconds(const std::string& what) const {
        // Times come out in order of arrival, so neighbours can be subtracted to check an
        // interval.
        std::vector<double> out;
        for (const Report& r : reports)
            if (r.what == what)
                out.push_back(r.second);
        return out;
    }

    // Advanced after a frame has run, so a report carries the time at which its frame began: one
    // made in the 60th frame is stamped 59/60 s.
    double now = 0; // kept by the fixture
    std::vector<Report> reports;
    std::vector<BasePet*> longTouches;

  private:
    void add(const std::string& what, int type, engine::Vec2 at) { reports.push_back({what, type, at, now}); }
};

class PetTest : public ListedAnimationsTest {
  protected:
    PetTest() : ListedAnimationsTest(kPetFrameSize, 11) {}

    // A pet of the registry in the scene at (400, 200), connected to the recording delegate.
    template <class T = BasePet> T* make(const std::string& name, PetState state = {}, bool sandbox = false) {
        // An unknown name gives null, which fails the test here and is passed on to the caller.
        BasePet* pet = PetCreater::create(name, state);
        EXPECT_NE(pet, nullptr) << name;
        if (!pet)
            return nullptr;
        scene->addChild(pet, 15);
        pet->setPosition(400, 200);
        pet->setInVirtualTank(sandbox);
        PetCreater::connect(*pet, delegate.all());
        pet->setCommonDelegate(&delegate);
        // Gives null if the registry made another class than the test asked for; the pet is in the
        // scene and connected even then.
        return dynamic_cast<T*>(pet);
    }
    void step(double seconds) {
        // Rounds to the nearest frame, since a plain cast would lose one when a product such as
        // 59.9999 falls short. As stepTo() asks for the rest up to an absolute time, rounding does
        // not add up over several calls, and a time already passed steps nothing.
        int frames = int(seconds * 60 + 0.5);
        // One frame at a time, so that the clock is right for reports made in the middle of a long
        // step.
        for (int i = 0; i < frames; ++i) {
            harness.stepFrames(1);
            delegate.now += 1.0 / 60;
        }
    }
    // Steps until `until` seconds since the start of the test.
    void stepTo(double until) { step(until - delegate.now); }

    RecordingPetDelegate delegate;
};
