// Platforms that shuttle along one world axis between two bounds, resting `timer` seconds at
// each end: AirMove (z, forward), PlatformMove (x, right), PlatformVertical (y, up).
#pragma once
#include "engine/core/vec.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"

namespace game {

// The step the three shuttles share; each names its own bounds and direction.
class LinearShuttle : public engine::Behaviour {
  public:
    // Travelling out, toward the max bound.
    bool isCheckStart = false;
    // Travelling back, toward the min bound.
    bool isCheckBack = false;
    // Seconds of rest at each end.
    float timer = 0.0f;
    // World units per second.
    float speed = 0.0f;

    void LateUpdate() override;

  protected:
    struct Track {
        // The world coordinate watched.
        float engine::Vec3::*coordinate;
        float min;
        float max;
        // The object's own direction of travel, in world space.
        engine::Vec3 direction;
    };
    virtual Track track() const = 0;

  private:
    void TimeOutStart();
    void TimeOutBack();
    engine::Routine TimeOut(bool LinearShuttle::*flag);
    void ClampInto(const Track& t);
};

class AirMove : public LinearShuttle {
  public:
    // Only z is read.
    engine::Vec3 minZ;
    engine::Vec3 maxZ;

  protected:
    Track track() const override;
};

class PlatformMove : public LinearShuttle {
  public:
    // Only x is read.
    engine::Vec3 minX;
    engine::Vec3 maxX;

  protected:
    Track track() const override;
};

class PlatformVertical : public LinearShuttle {
  public:
    // Only y is read.
    engine::Vec3 minY;
    engine::Vec3 maxY;

  protected:
    Track track() const override;
};

}  // namespace game
