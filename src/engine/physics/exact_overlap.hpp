// Exact "touching or overlapping" answers for the convex shapes triggers are made of, without
// contact generation: boxes by separating axes, spheres and capsules by closest points.
#pragma once
#include "engine/core/quat.hpp"
#include "engine/core/vec.hpp"

namespace engine {

enum class ConvexKind : unsigned char { Sphere, Box, Capsule };

// A posed shape. Box: half extents and its rotation; sphere: radius; capsule: radius, the unit
// axis of its segment in world space and half the distance between its cap centres.
struct ConvexPose {
    // What a moving sphere reads first.
    Vec3 center;
    float radius = 0;
    ConvexKind kind = ConvexKind::Sphere;
    Quat rotation = Quat::Identity();
    Vec3 half;
    Vec3 axis = Vec3::Up();
    float halfSegment = 0;
};

// Touching counts: shapes whose surfaces meet overlap.
bool ConvexTouching(const ConvexPose& a, const ConvexPose& b);

// Squared distance from a point to the segment [p, q].
float SqrDistancePointSegment(Vec3 point, Vec3 p, Vec3 q);
// Squared distance between segments [p1, q1] and [p2, q2].
float SqrDistanceSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);
// Squared distance from the segment [p, q] to the box of half extents `half` at the origin.
float SqrDistanceSegmentBox(Vec3 p, Vec3 q, Vec3 half);

}  // namespace engine
