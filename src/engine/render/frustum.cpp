#include "engine/render/frustum.hpp"

namespace engine {

Frustum::Frustum(const Mat4& m) {
    // Each plane is row 3 plus or minus another row of the matrix (left, right, bottom, top,
    // near, far), normalised so that distances are in world units.
    auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vec4 w = row(3);
    int i = 0;
    for (int r = 0; r < 3; ++r)
        for (float sign : {1.0f, -1.0f}) {
            Vec4 v = row(r);
            Vec4 p{w.x + sign * v.x, w.y + sign * v.y, w.z + sign * v.z, w.w + sign * v.w};
            Vec3 n{p.x, p.y, p.z};
            float len = n.Magnitude();
            if (len < 1e-12f) len = 1;
            planes_[static_cast<size_t>(i++)] = {n / len, p.w / len};
        }
}

bool Frustum::IntersectsSphere(Vec3 centre, float radius) const {
    for (const Plane& p : planes_)
        if (p.SignedDistance(centre) < -radius) return false;
    return true;
}

}  // namespace engine
