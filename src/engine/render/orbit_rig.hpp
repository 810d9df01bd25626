// The game's virtual camera: follows a target and orbits it by a horizontal (yaw) and a
// vertical (pitch) axis, each read every frame through the World's axis hook while it carries
// an input axis name. It places the main camera in LateUpdate, pulled in front of obstacles.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

class Camera;
class Transform;
class World;

// The one function through which every rig of a World reads its named axes. Unset (or once its
// owner is destroyed) it reads the input service's named axes.
class OrbitAxisHook {
public:
    explicit OrbitAxisHook(World& world) : world_(world) {}

    // `owner`, when given, bounds the hook's life: a destroyed owner's hook is no longer called.
    void Set(std::function<float(const std::string&)> hook, const Object* owner = nullptr);
    void Reset() { hook_ = nullptr; }
    float Read(const std::string& axisName) const;

private:
    World& world_;
    std::function<float(const std::string&)> hook_;
    World* ownerWorld_ = nullptr;
    Handle owner_;
};

enum class AxisSpeedMode {
    // value += input x speed: for per-frame movements such as finger deltas.
    InputValueGain,
    // value += input x speed x deltaTime: for held inputs such as a stick.
    MaxSpeed,
};

struct OrbitAxis {
    // Empty: the axis does not turn, whatever its input value.
    std::string inputAxisName;
    // Read from the hook every frame while named; code may write it too.
    float inputAxisValue = 0;
    // Degrees.
    float value = 0;
    AxisSpeedMode speedMode = AxisSpeedMode::InputValueGain;
    float speed = 1;
    float minValue = -180;
    float maxValue = 180;
    // Past one end comes back at the other (yaw); otherwise clamped (pitch).
    bool wrap = false;
    bool invertInput = false;

    // One frame: read the named input and move the value.
    void Update(float deltaTime, const OrbitAxisHook& hook);
};

class OrbitRig : public Behaviour {
public:
    OrbitRig();

    Ref<Transform> follow;
    // The point orbited and looked at, above the target's origin (world units).
    Vec3 targetOffset{0, 1.5f, 0};
    // Added to the camera's position, for effects such as a shake; zero leaves the view alone.
    Vec3 shake;
    float distance = 6;
    // Yaw in degrees, wrapping.
    OrbitAxis horizontalAxis;
    // Pitch in degrees; positive looks down on the target.
    OrbitAxis verticalAxis;

    // Keeps the camera in front of colliders between it and the target (physics layers).
    bool avoidObstacles = true;
    uint32_t obstacleMask = 0xFFFFFFFFu;
    // Gap kept between the camera and an obstacle.
    float obstacleMargin = 0.2f;
    float minDistance = 0.5f;
    // Heights below the pivot that must stay in view too, not just the pivot: a wall lower than
    // the pivot can still hide the body under it.
    std::vector<float> bodyProbes;
    // Seconds the followed point lags behind the target; 0 follows rigidly.
    float followSmoothTime = 0;
    // A target that moves farther than this in one frame is followed at once.
    float snapDistance = 8;
    // Seconds to ease back out after an obstacle has pulled the camera in (pulling in is at
    // once, so the target is never hidden); 0 jumps back.
    float pullOutSmoothTime = 0;
    // When walls would pull the camera in close, it may look down more steeply, up to this
    // pitch, to see over them instead (at or below the player's pitch: never).
    float liftMaxPitch = 0;
    float liftSmoothTime = 0.25f;
    // Pulled in to less than this share of `distance`, the camera tries a steeper view.
    static constexpr float kLiftBelowShare = 0.6f;
    static constexpr float kLiftStep = 5.0f;
    // The body probes pull the camera in to no less than this share of `distance`.
    static constexpr float kBodyFloorShare = 0.35f;
    // The search for a steeper view costs a dozen probes. While the view stands still its
    // answer is kept, and looked for again this often (seconds) for obstacles that move.
    static constexpr float kLiftRecheckSeconds = 0.1f;

    // The camera moved; the main camera when unset.
    Ref<Camera> camera;

    void LateUpdate() override;

    Vec3 pivot() const;
    // Where the camera goes with no obstacle in the way.
    Vec3 DesiredPosition() const;
    // Turns the axes and places the camera once; LateUpdate calls it every frame.
    void Step(float deltaTime);
    // Snaps the smoothed follow point and distance to where they are heading.
    void ResetSmoothing() { _smoothing = false; }

private:
    Vec3 FollowedPivot(float deltaTime);
    // How far out the camera can go along `dir` before something hides the target.
    float ClearDistance(Vec3 center, Vec3 dir, float reach) const;
    float LiftedPitch(Vec3 center, float yaw, float pitch);

    // What the last lift search depended on besides the obstacles.
    struct LiftQuery {
        Vec3 center;
        float yaw = 0, pitch = 0, distance = 0, maxPitch = 0;
        std::vector<float> probes;
        bool avoid = false;
        uint32_t mask = 0;
        bool operator==(const LiftQuery&) const = default;
    };
    LiftQuery _liftQuery;
    float _liftPitch = 0;
    float _sinceLiftSearch = 0;
    // The clear distance at the unlifted pitch, when this frame's search measured it.
    float _unliftedClear = -1;

    bool _smoothing = false;
    Vec3 _pivot;
    Vec3 _pivotVelocity;
    float _distance = 0;
    float _distanceVelocity = 0;
    float _lift = 0;
    float _liftVelocity = 0;
};

}  // namespace engine
