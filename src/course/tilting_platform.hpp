// Platforms that tilt between two orientations, resting `timer` seconds at each: Balancer
// watches the z component of its rotation quaternion, BalancerX the x component.
#pragma once
#include "engine/core/quat.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/behaviour.hpp"

namespace game {

// The step both tilters share; each names the quaternion component it watches.
class TiltingPlatform : public engine::Behaviour {
  public:
    // Seconds of rest at each end.
    float timer = 0.0f;
    // Degrees per second.
    float speed = 0.0f;
    // Turning toward rot.
    bool isCheckStart = false;
    // Turning toward rot2.
    bool isCheckBack = false;
    // The far orientation.
    engine::Quat rot;
    // The near orientation.
    engine::Quat rot2;

    void LateUpdate() override;

  protected:
    // Compared raw, not as an Euler angle.
    virtual float engine::Quat::*watched() const = 0;

  private:
    void TimeOutStart();
    void TimeOutBack();
    engine::Routine TimeOut(bool TiltingPlatform::*flag);
};

class Balancer : public TiltingPlatform {
  protected:
    float engine::Quat::*watched() const override { return &engine::Quat::z; }
};

class BalancerX : public TiltingPlatform {
  protected:
    float engine::Quat::*watched() const override { return &engine::Quat::x; }
};

}  // namespace game
