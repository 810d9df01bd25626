#include "engine/physics/exact_overlap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.hpp"

namespace engine {
namespace {

// Room for the rounding of rotated frames: a tenth of a millimetre.
constexpr float kSlack = 1e-4f;

float SqrDistancePointBox(Vec3 p, Vec3 half) {
    float d = 0;
    for (int i = 0; i < 3; ++i) {
        float e = std::max(std::fabs(p[i]) - half[i], 0.0f);
        d += e * e;
    }
    return d;
}

// The columns of the rotation's matrix: what it makes of the x, y and z axes.
void Axes(Quat q, Vec3 (&out)[3]) {
    float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2, xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    out[0] = {1 - (yy + zz), xy + wz, xz - wy};
    out[1] = {xy - wz, 1 - (xx + zz), yz + wx};
    out[2] = {xz + wy, yz - wx, 1 - (xx + yy)};
}

// Both boxes turned about y alone, as things standing on the ground are: y is an axis of both,
// so every edge-edge axis is one of the face axes, and four axes in the ground plane and the
// height decide.
bool UprightBoxBox(const ConvexPose& a, const ConvexPose& b) {
    Vec3 d = b.center - a.center;
    if (std::fabs(d.y) > a.half.y + b.half.y + kSlack) return false;
    // Each box's x and z axes in the ground plane, from its turn (0, y, 0, w).
    auto axes = [](Quat q, float(&u)[2], float(&v)[2]) {
        float c = 1 - 2 * q.y * q.y, s = 2 * q.w * q.y;
        u[0] = c;
        u[1] = -s;
        v[0] = s;
        v[1] = c;
    };
    float ua[2], va[2], ub[2], vb[2];
    axes(a.rotation, ua, va);
    axes(b.rotation, ub, vb);
    const float* normals[4] = {ua, va, ub, vb};
    for (const float* n : normals) {
        auto reach = [n](const float* u, const float* v, const Vec3& half) {
            return half.x * (std::fabs(u[0] * n[0] + u[1] * n[1]) + 1e-6f) +
                   half.z * (std::fabs(v[0] * n[0] + v[1] * n[1]) + 1e-6f);
        };
        float gap = std::fabs(d.x * n[0] + d.z * n[1]);
        if (gap > reach(ua, va, a.half) + reach(ub, vb, b.half) + kSlack) return false;
    }
    return true;
}

bool BoxBox(const ConvexPose& a, const ConvexPose& b) {
    if (a.rotation.x == 0 && a.rotation.z == 0 && b.rotation.x == 0 && b.rotation.z == 0)
        return UprightBoxBox(a, b);
    // The axes of each box in world space, then b's in a's frame.
    Vec3 ax[3], bx[3];
    Axes(a.rotation, ax);
    Vec3 d = b.center - a.center;
    float t[3] = {Vec3::Dot(d, ax[0]), Vec3::Dot(d, ax[1]), Vec3::Dot(d, ax[2])};
    // Plain arrays: the loops below index them by variables.
    const float ha[3] = {a.half.x, a.half.y, a.half.z}, hb[3] = {b.half.x, b.half.y, b.half.z};
    // A centre inside the other box settles it at once.
    if (std::fabs(t[0]) <= ha[0] && std::fabs(t[1]) <= ha[1] && std::fabs(t[2]) <= ha[2])
        return true;
    Axes(b.rotation, bx);
    float r[3][3], absR[3][3];
    // Near-parallel edges make the cross axes degenerate: a small epsilon keeps them from
    // reporting a separation that is not there.
    constexpr float kEps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vec3::Dot(ax[i], bx[j]);
            absR[i][j] = std::fabs(r[i][j]) + kEps;
        }
    // The centres' offset along b's axes.
    float tb[3];
    for (int j = 0; j < 3; ++j) tb[j] = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(tb[0]) <= hb[0] && std::fabs(tb[1]) <= hb[1] && std::fabs(tb[2]) <= hb[2])
        return true;
    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb + kSlack) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        if (std::fabs(tb[j]) > ra + hb[j] + kSlack) return false;
    }
    constexpr int kNext[3] = {1, 2, 0}, kLast[3] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        const int i1 = kNext[i], i2 = kLast[i];
        for (int j = 0; j < 3; ++j) {
            const int j1 = kNext[j], j2 = kLast[j];
            float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) > ra + rb + kSlack) return false;
        }
    }
    return true;
}

void Segment(const ConvexPose& c, Vec3& p, Vec3& q) {
    p = c.center - c.axis * c.halfSegment;
    q = c.center + c.axis * c.halfSegment;
}

}  // namespace

float SqrDistancePointSegment(Vec3 point, Vec3 p, Vec3 q) {
    Vec3 pq = q - p;
    float len2 = pq.SqrMagnitude();
    float t = len2 > 0 ? mathf::Clamp01(Vec3::Dot(point - p, pq) / len2) : 0.0f;
    return (point - (p + pq * t)).SqrMagnitude();
}

float SqrDistanceSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vec3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) return r.SqrMagnitude();
    if (a <= 1e-12f) {
        t = mathf::Clamp01(f / e);
    } else {
        float c = Vec3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = mathf::Clamp01(-c / a);
        } else {
            float b = Vec3::Dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-12f ? mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

float SqrDistanceSegmentBox(Vec3 p, Vec3 q, Vec3 half) {
    // The squared distance along the segment is convex and, between the points where a
    // coordinate crosses a face plane, a plain quadratic: the least of their minima is exact.
    Vec3 d = q - p;
    // Kept in order as they come: at most six cuts between the two ends.
    float cuts[8] = {0, 1};
    int n = 2;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (float face : {-half[i], half[i]}) {
            float t = (face - p[i]) / d[i];
            if (!(t > 0 && t < 1)) continue;
            int k = n++;
            for (; k > 0 && cuts[k - 1] > t; --k) cuts[k] = cuts[k - 1];
            cuts[k] = t;
        }
    }
    float best = SqrDistancePointBox(p, half);
    for (int k = 0; k + 1 < n; ++k) {
        float t0 = cuts[k], t1 = cuts[k + 1];
        float mid = 0.5f * (t0 + t1);
        float qa = 0, qb = 0;
        for (int i = 0; i < 3; ++i) {
            float c = p[i] + d[i] * mid;
            if (std::fabs(c) <= half[i]) continue;  // inside the slab over the whole piece
            float u = p[i] - (c > 0 ? half[i] : -half[i]);
            qa += d[i] * d[i];
            qb += 2 * u * d[i];
        }
        float t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
        best = std::min(best, SqrDistancePointBox(p + d * t, half));
    }
    return std::min(best, SqrDistancePointBox(q, half));
}

bool ConvexTouching(const ConvexPose& a, const ConvexPose& b) {
    using K = ConvexKind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    if (a.kind == K::Box) return ConvexTouching(b, a);
    // From here `a` is a sphere or a capsule: a segment (a point for a sphere) and a radius.
    Vec3 p, q;
    Segment(a, p, q);
    if (a.kind == K::Sphere) p = q = a.center;
    // Only the rotated frames of boxes need the slack; round shapes compare as they stand.
    float reach = b.kind == K::Box ? a.radius + kSlack : a.radius + b.radius;
    float reach2 = reach * reach;
    switch (b.kind) {
        case K::Box: {
            Quat inv = Quat::Inverse(b.rotation);
            Vec3 lp = inv * (p - b.center), lq = inv * (q - b.center);
            if (a.kind == K::Sphere) return SqrDistancePointBox(lp, b.half) <= reach2;
            return SqrDistanceSegmentBox(lp, lq, b.half) <= reach2;
        }
        case K::Sphere:
            return SqrDistancePointSegment(b.center, p, q) <= reach2;
        case K::Capsule: {
            Vec3 p2, q2;
            Segment(b, p2, q2);
            return SqrDistanceSegments(p, q, p2, q2) <= reach2;
        }
    }
    return false;
}

}  // namespace engine
