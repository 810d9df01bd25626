#include "engine/physics/exact_overlap.hpp"

#include <gtest/gtest.h>

#include <random>

using namespace engine;

namespace {

ConvexPose Box(Vec3 at, Vec3 half, Vec3 euler = {}) {
    ConvexPose p;
    p.kind = ConvexKind::Box;
    p.center = at;
    p.half = half;
    p.rotation = Quat::Euler(euler);
    return p;
}
ConvexPose Ball(Vec3 at, float r) {
    ConvexPose p;
    p.kind = ConvexKind::Sphere;
    p.center = at;
    p.radius = r;
    return p;
}
ConvexPose Capsule(Vec3 at, Vec3 axis, float halfSegment, float r) {
    ConvexPose p;
    p.kind = ConvexKind::Capsule;
    p.center = at;
    p.axis = axis.Normalized();
    p.halfSegment = halfSegment;
    p.radius = r;
    return p;
}

struct Case {
    const char* what;
    ConvexPose a, b;
    bool touching;
};

const float kEdge = std::sqrt(2.0f);  // where two unit cubes turned 45° meet edge to edge

TEST(ExactOverlap, TableOfShapePairs) {
    const Case cases[] = {
        {"boxes face to face, overlapping", Box({0, 0, 0}, {1, 1, 1}),
         Box({1.99f, 0, 0}, {1, 1, 1}), true},
        {"boxes face to face, exactly touching", Box({0, 0, 0}, {1, 1, 1}),
         Box({2, 0, 0}, {1, 1, 1}), true},
        {"boxes face to face, apart", Box({0, 0, 0}, {1, 1, 1}), Box({2.01f, 0, 0}, {1, 1, 1}),
         false},
        {"thin wall against a box beside it", Box({0, 0, 0}, {5, 2, 0.05f}),
         Box({0, 0, 0.56f}, {1, 1, 0.5f}), false},
        {"box inside a box", Box({0, 0, 0}, {5, 5, 5}), Box({1, 1, 1}, {0.1f, 0.1f, 0.1f}), true},
        // Turned 45° about y, the corner reaches √2·0.5 ≈ 0.707 along x.
        {"turned box corner into a face", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}),
         Box({1.2f, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"turned box corner short of a face", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}),
         Box({1.22f, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
        // Crossed edges: no face axis separates these, only the cross product of the edges.
        {"crossed edges meeting", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}),
         Box({kEdge - 0.01f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 45}), true},
        {"crossed edges just apart", Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}),
         Box({kEdge + 0.01f, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 45}), false},
        {"turned boxes side by side, apart", Box({0, 0, 0}, {1, 1, 1}, {0, 30, 0}),
         Box(Quat::Euler(0, 30, 0) * Vec3{2.01f, 0, 0}, {1, 1, 1}, {0, 30, 0}), false},
        {"turned boxes side by side, overlapping", Box({0, 0, 0}, {1, 1, 1}, {0, 30, 0}),
         Box(Quat::Euler(0, 30, 0) * Vec3{1.99f, 0, 0}, {1, 1, 1}, {0, 30, 0}), true},
        {"sphere on a box face", Ball({0, 1.49f, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), true},
        {"sphere above a box face", Ball({0, 1.51f, 0}, 0.5f), Box({0, 0, 0}, {1, 1, 1}), false},
        // Off the corner along the diagonal the face test alone would say touching.
        {"sphere off a box corner", Ball({1.3f, 1.3f, 1.3f}, 0.5f), Box({0, 0, 0}, {1, 1, 1}),
         false},
        {"sphere into a turned box's edge", Ball({0.707f + 0.45f, 0, 0}, 0.5f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}), true},
        {"spheres touching", Ball({0, 0, 0}, 1), Ball({1.5f, 0, 0}, 0.5f), true},
        {"spheres apart", Ball({0, 0, 0}, 1), Ball({1.51f, 0, 0}, 0.5f), false},
        {"sphere by a capsule's side", Ball({0.59f, 0.9f, 0}, 0.1f),
         Capsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f), true},
        {"sphere past a capsule's cap", Ball({0, 1.61f, 0}, 0.1f),
         Capsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f), false},
        // A long capsule whose ends are far off and whose middle grazes the box.
        {"capsule grazing a box with its middle", Capsule({0.55f, 0, 0}, {0, 0, 1}, 3, 0.1f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"capsule passing a box by its middle", Capsule({0.65f, 0, 0}, {0, 0, 1}, 3, 0.1f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
        // Across a box's vertical edge at 45°: the nearest point is the edge, not a face.
        {"diagonal capsule by a box edge",
         Capsule({0.5f + 0.2f / kEdge + 0.05f, 0, 0.5f + 0.2f / kEdge + 0.05f}, {1, 0, -1}, 2,
                 0.2f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
        {"diagonal capsule on a box edge",
         Capsule({0.5f + 0.2f / kEdge - 0.05f, 0, 0.5f + 0.2f / kEdge - 0.05f}, {1, 0, -1}, 2,
                 0.2f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        {"capsule inside a box", Capsule({0, 0, 0}, {1, 1, 0}, 0.2f, 0.1f),
         Box({0, 0, 0}, {2, 2, 2}, {10, 20, 30}), true},
        {"capsule end on a turned box", Capsule({0, 2.2f, 0}, {0, 1, 0}, 1, 0.5f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {45, 0, 0}), true},
        {"capsule end over a turned box", Capsule({0, 2.22f, 0}, {0, 1, 0}, 1, 0.5f),
         Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {45, 0, 0}), false},
        {"parallel capsules side by side", Capsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f),
         Capsule({0.99f, 0.5f, 0}, {0, 1, 0}, 1, 0.5f), true},
        {"parallel capsules apart", Capsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f),
         Capsule({1.01f, 0.5f, 0}, {0, 1, 0}, 1, 0.5f), false},
        {"crossed capsules", Capsule({0, 0, 0}, {1, 0, 0}, 2, 0.3f),
         Capsule({0, 0.59f, 0}, {0, 0, 1}, 2, 0.3f), true},
        {"crossed capsules apart", Capsule({0, 0, 0}, {1, 0, 0}, 2, 0.3f),
         Capsule({0, 0.61f, 0}, {0, 0, 1}, 2, 0.3f), false},
        {"capsule end to end", Capsule({0, 0, 0}, {0, 1, 0}, 1, 0.5f),
         Capsule({0, 2.99f, 0}, {0, 1, 0}, 1, 0.5f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvexTouching(c.a, c.b), c.touching) << c.what;
        EXPECT_EQ(ConvexTouching(c.b, c.a), c.touching) << c.what << " (swapped)";
    }
}

// Boxes turned about y alone take a shorter test. Tilting the whole pair by one rotation keeps
// the answer and sends it through the general one: both must agree, away from the touching line.
TEST(ExactOverlap, UprightBoxesAgreeWithTheGeneralTest) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> at(-3, 3), size(0.05f, 2), turn(-180, 180);
    const Quat tilt = Quat::Euler(23, 0, 11);
    int touching = 0, apart = 0;
    for (int i = 0; i < 4000; ++i) {
        ConvexPose a = Box({at(rng), at(rng) * 0.3f, at(rng)}, {size(rng), size(rng), size(rng)},
                           {0, turn(rng), 0});
        ConvexPose b = Box({at(rng), at(rng) * 0.3f, at(rng)}, {size(rng), size(rng), size(rng)},
                           {0, i % 5 == 0 ? 0 : turn(rng), 0});
        ConvexPose ta = a, tb = b;
        ta.center = tilt * a.center;
        tb.center = tilt * b.center;
        ta.rotation = tilt * a.rotation;
        tb.rotation = tilt * b.rotation;
        bool upright = ConvexTouching(a, b);
        // Near the touching line either answer holds: nudging the pair apart and together by a
        // millimetre must give apart and touching in the general test.
        Vec3 gap = (b.center - a.center).Normalized() * 1e-3f;
        ConvexPose farther = tb, nearer = tb;
        farther.center = tilt * (b.center + gap);
        nearer.center = tilt * (b.center - gap);
        if (ConvexTouching(ta, farther) != ConvexTouching(ta, nearer)) continue;
        EXPECT_EQ(upright, ConvexTouching(ta, tb)) << "pair " << i;
        EXPECT_EQ(upright, ConvexTouching(b, a)) << "pair " << i << " swapped";
        (upright ? touching : apart) += 1;
    }
    // Both answers were asked for many times.
    EXPECT_GT(touching, 500);
    EXPECT_GT(apart, 500);
}

// The closed forms against a dense walk along the segment, over random segments of every
// direction, including ones parallel to an axis and ones that pass through the box.
TEST(ExactOverlap, SegmentDistancesMatchADenseWalk) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> u(-3, 3);
    const Vec3 half{0.5f, 1.0f, 0.25f};
    for (int i = 0; i < 300; ++i) {
        Vec3 p{u(rng), u(rng), u(rng)}, q{u(rng), u(rng), u(rng)};
        if (i % 10 == 0) q = {p.x, p.y, u(rng)};  // along z only
        if (i % 10 == 1) q = p;                   // a point
        Vec3 p2{u(rng), u(rng), u(rng)}, q2{u(rng), u(rng), u(rng)};
        if (i % 10 == 2) q2 = p2 + (q - p);  // parallel to the first
        float boxWalk = 1e9f, segWalk = 1e9f;
        constexpr int kSamples = 4000;
        for (int k = 0; k <= kSamples; ++k) {
            Vec3 x = Vec3::LerpUnclamped(p, q, float(k) / kSamples);
            Vec3 out{std::max(std::fabs(x.x) - half.x, 0.0f),
                     std::max(std::fabs(x.y) - half.y, 0.0f),
                     std::max(std::fabs(x.z) - half.z, 0.0f)};
            boxWalk = std::min(boxWalk, out.SqrMagnitude());
            segWalk = std::min(segWalk, SqrDistancePointSegment(x, p2, q2));
        }
        float box = SqrDistanceSegmentBox(p, q, half);
        float seg = SqrDistanceSegments(p, q, p2, q2);
        // The walk can only overshoot the true minimum, by its step at most.
        float step = (q - p).Magnitude() / kSamples;
        EXPECT_LE(box, boxWalk + 1e-5f) << i;
        EXPECT_GE(std::sqrt(box) + step + 1e-4f, std::sqrt(boxWalk)) << i;
        EXPECT_LE(seg, segWalk + 1e-5f) << i;
        EXPECT_GE(std::sqrt(seg) + step + 1e-4f, std::sqrt(segWalk)) << i;
    }
}

}  // namespace
