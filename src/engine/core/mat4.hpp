// A 4x4 float matrix, column-major as OpenGL takes it: view, projection and model transforms.
#pragma once
#include <array>

#include "engine/core/quat.hpp"
#include "engine/core/vec.hpp"

namespace engine {

struct Mat4 {
    // m[column * 4 + row]
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(Vec3 t);
    static Mat4 Scale(Vec3 s);
    static Mat4 Rotate(Quat q);
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    // Right-handed eye space looking down -z into clip space with depth in [-1, 1].
    static Mat4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Mat4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(Vec4 v) const;
    // With the perspective divide.
    Vec3 MultiplyPoint(Vec3 p) const;
    // Affine part only (no divide).
    Vec3 MultiplyPoint3x4(Vec3 p) const;
    Vec3 MultiplyVector(Vec3 v) const;
    // General inverse; the identity when the matrix is singular.
    Mat4 Inverse() const;
    const float* data() const { return m.data(); }
};

}  // namespace engine
