#pragma once
// Rhubarb: crawls along the floor where the tank steers it and drives off the fish that come into the
// column above it. It never turns. Made by the shapeshifting pet, it first sinks to the floor and takes
// no request before it lands.

#include "game/creatures/pets/BasePet.h"

class RhubarbDelegate;

class Rhubarb : public BasePet {
  public:
    static constexpr int kCrawlTag = 100;
    static constexpr int kDriveTag = 200;
    static constexpr float kColumnHeight = 150;
    static constexpr float kFloorY = 47;
    static constexpr float kFallSpeed = 170;

    static Rhubarb* create() { return engine::create<Rhubarb>(); }
    bool init() override;

    std::string getPetName() const override;

    void moveTo(engine::Vec2 target);
    // True when the tank may steer Rhubarb now; false, changing nothing, while it drives or falls.
    bool stopCurrentMoveFreedomAction();
    engine::Rect driveColumn() const;
    void checkDriveableRegionAndDriveIfCan(engine::Vec2 target);
    void fallToBottomWhileFromPrestoChange();

    bool getIsSteeredByHub() const { return isSteeredByHub; }
    void setIsSteeredByHub(bool on) { isSteeredByHub = on; }
    bool getIsDriving() const { return isDriving; }
    bool getIsFreeToMove() const { return isFreeToMove; }
    bool getIsFallingFromPrestoChange() const { return isFallingFromPrestoChange; }
    RhubarbDelegate* getDelegate() const { return delegate; }
    void setDelegate(RhubarbDelegate* d) { delegate = d; }

  private:
    // The crawl, at a frame delay drawn anew at each start.
    void startCrawling();

    bool isSteeredByHub = false;
    bool isDriving = false;
    RhubarbDelegate* delegate = nullptr;
    bool isFreeToMove = true;
    bool isFallingFromPrestoChange = false;
};
