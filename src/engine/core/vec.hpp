// Small value vectors. Equality is "within 1e-5 length", as the game compares directions.
#pragma once
#include <cmath>

#include "engine/core/mathf.hpp"

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vec2 Normalized() const {
        float m = Magnitude();
        // A length of 1e-5 or less gives the zero vector, so noise is not blown up into a
        // direction and zero is never a divisor.
        return m > 1e-5f ? *this / m : Vec2{};
    }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Squared length against (1e-5)^2, which saves the root. Not transitive: x of 0, 0.8e-5 and
    // 1.6e-5 are equal neighbour to neighbour, yet the first and last differ.
    bool operator==(Vec2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// The crowd code passes &v.x to Detour as a float[3], so x, y and z must stay in this order and be
// the only data members.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Down() { return {0, -1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Back() { return {0, 0, -1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Left() { return {-1, 0, 0}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    // Any index other than 0 and 1 gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The zero vector when the length is 1e-5 or less.
    Vec3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vec3{};
    }
    bool operator==(Vec3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Right cross Up is (0, 0, 1), Forward, and Up cross
    // Right is Back.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, mathf::Clamp01(t)); }
    // t outside [0, 1] runs past the ends: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding can
    // leave the result slightly off b.
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2, 0).
    // With fmin a NaN loses to a number.
    static Vec3 Min(Vec3 a, Vec3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vec3 Max(Vec3 a, Vec3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
        Vec3 d = target - current;
        float sq = d.SqrMagnitude();
        // Squaring would drop the sign of the step, hence the separate test: a negative step moves
        // away from the target. From x = 0 to 10, a step of 3 gives 3, 12 gives 10 and -3 gives
        // -3. The zero test keeps the division below from dividing by zero.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sq) * maxDistanceDelta;
    }
    // Angle in degrees between two directions.
    static float Angle(Vec3 a, Vec3 b) {
        float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        // A zero vector has no direction, so its angle to anything reads 0.
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1 for parallel vectors, where acos returns NaN;
        // hence the clamp. Right and Up have a dot of 0, which gives 90.
        return std::acos(mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * mathf::kRad2Deg;
    }
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

}  // namespace engine
