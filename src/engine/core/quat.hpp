// Rotations. Euler angles are degrees applied z, then x, then y; yaw turns +z toward +x.
#pragma once
#include <cmath>

#include "engine/core/vec.hpp"

namespace engine {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {0, 0, 0, 1}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float x, float y, float z);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // Forward along `forward`, keeping `up` as close to up as it can.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quat a, Quat b);
    static Quat Slerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, mathf::Clamp01(t)); }
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    // Normalised linear interpolation along the shorter arc.
    static Quat Lerp(Quat a, Quat b, float t) { return LerpUnclamped(a, b, mathf::Clamp01(t)); }
    static Quat LerpUnclamped(Quat a, Quat b, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegreesDelta);
    static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }

    Quat Normalized() const {
        float m2 = x * x + y * y + z * z + w * w;
        // Most rotations handed in are unit already: the square root of one is one, and
        // dividing by it changes nothing.
        if (m2 == 1.0f) return *this;
        float m = std::sqrt(m2);
        if (m < 1e-12f) return Identity();
        return {x / m, y / m, z / m, w / m};
    }
    // Euler angles in degrees, each in [0, 360).
    Vec3 EulerAngles() const;

    Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Inline: transforms turn points through it many times a frame.
    Vec3 operator*(Vec3 v) const {
        float x2 = x * 2, y2 = y * 2, z2 = z * 2;
        float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
        float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
                (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
                (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
    }
    // Same rotation within float noise (also for q and -q).
    bool operator==(Quat o) const { return Dot(*this, o) > 0.999999f || Dot(*this, o) < -0.999999f; }
};

// SlerpUnclamped between two rotations that stay put, with the angle between them worked out
// once: a tween asks for a point on the same arc every frame.
class SlerpArc {
public:
    SlerpArc() = default;
    SlerpArc(Quat a, Quat b);
    Quat At(float t) const;

private:
    Quat a_, b_;
    bool near_ = true;  // so close that a straight blend is as good
    float theta_ = 0, sinTheta_ = 0;
};

}  // namespace engine
