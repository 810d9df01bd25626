/*
 * Builds, blends and takes apart rotations held as quaternions. AngleAxis is the base of Euler,
 * and EulerAngles undoes exactly the order Euler multiplies in. Spherical blending runs through
 * SlerpArc, which RotateTowards also reaches by way of SlerpUnclamped. Since q and -q are the same
 * rotation, comparisons and blends first settle the sign.
 */
#include "engine/core/quat.hpp"

#include <cmath>

namespace engine {

using mathf::kDeg2Rad;
using mathf::kRad2Deg;

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // Half the angle, because rotating a vector applies the quaternion on both sides.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float x, float y, float z) {
    Quat qx = AngleAxis(x, Vec3::Right());
    Quat qy = AngleAxis(y, Vec3::Up());
    Quat qz = AngleAxis(z, Vec3::Forward());
    // Turns about z first, then x, then y; a change of order here must be matched in EulerAngles.
    return qy * qx * qz;
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrMagnitude() < 1e-12f) {
        // Looking straight along up: pick any right axis.
        r = Vec3::Cross(Vec3::Forward(), f);
        // Reached when up and forward both lie along z, where the second cross product vanishes
        // too.
        if (r.SqrMagnitude() < 1e-12f) r = Vec3::Right();
    }
    r = r.Normalized();
    Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // The branches choose a component that is large enough to divide by: s is four times that
    // component and stays at 2 or more, up to rounding. A half turn about y has trace -1 and m11 =
    // 1, so s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // The absolute value makes q and -q compare as equal, and the cap keeps rounding from pushing
    // acos out of its domain.
    float c = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles below about 0.16 degrees are reported as exactly 0.
    return c > 0.999999f ? 0.0f : std::acos(c) * 2.0f * kRad2Deg;
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) { return SlerpArc(a, b).At(t); }

// Does the work that depends only on the end points, so At can be called for many t at little
// cost.
SlerpArc::SlerpArc(Quat a, Quat b) : a_(a), b_(b) {
    float c = Quat::Dot(a, b);
    if (c < 0) {
        // Negating one end keeps its rotation but makes the blend take the shorter way round.
        b_ = {-b.x, -b.y, -b.z, -b.w};
        c = -c;
    }
    // Near 1 the sine approaches zero, so At uses linear weights and never divides by it.
    near_ = c > 0.9995f;
    if (!near_) {
        theta_ = std::acos(std::min(c, 1.0f));
        sinTheta_ = std::sin(theta_);
    }
}

Quat SlerpArc::At(float t) const {
    float wa, wb;
    if (near_) {
        wa = 1 - t;
        wb = t;
    } else {
        wa = std::sin((1 - t) * theta_) / sinTheta_;
        wb = std::sin(t * theta_) / sinTheta_;
    }
    const Quat& a = a_;
    const Quat& b = b_;
    return Quat{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

Quat Quat::LerpUnclamped(Quat a, Quat b, float t) {
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .Normalized();
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegreesDelta) {
    float c = std::min(std::fabs(Dot(from, to)), 1.0f);
    // Also keeps the division by angle below away from zero.
    if (c > 0.999999f) return to;
    float angle = 2.0f * std::acos(c) * kRad2Deg;
    // With 90 degrees to go and a limit of 30, t is 1/3; a limit beyond the angle stops at the
    // target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = qy * qx * qz.
    Quat q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // With x at plus or minus 90 degrees, y and z turn about the same axis, so the whole turn is
    // given to y and z is set to 0.
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             kRad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             kRad2Deg;
    }
    auto wrap = [](float a) {
        float r = std::fmod(a, 360.0f);
        if (r < 0) r += 360.0f;
        // A tiny negative angle plus 360 can round to 360 itself, which must read as 0 to stay in
        // [0, 360).
        return r >= 360.0f ? 0.0f : r;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
