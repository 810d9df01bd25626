// Culling against a camera's view volume: inside, outside each plane, and straddling one.
#include <gtest/gtest.h>

#include "engine/render/frustum.hpp"

using namespace engine;

TEST(FrustumTest, SpheresAgainstAPerspectiveView) {
    // Eye space: looking down -z, 90 degrees vertical, square, near 1, far 100.
    Frustum f(Mat4::Perspective(90, 1, 1, 100));
    struct Case {
        Vec3 centre;
        float radius;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, -10}, 1, true},
        {{0, 0, 10}, 1, false},      // behind
        {{0, 0, -0.5f}, 1, true},    // straddles the near plane
        {{0, 0, -150}, 1, false},    // beyond far
        {{0, 0, -100.5f}, 1, true},  // straddles far
        {{12, 0, -10}, 1, false},    // right of the 45 degree edge (x = 10 there)
        {{10.5f, 0, -10}, 1, true},  // touches it
        {{0, -12, -10}, 1, false},
        {{-12, 0, -10}, 1, false},
        {{0, 12, -10}, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.IntersectsSphere(c.centre, c.radius), c.visible)
            << c.centre.x << "," << c.centre.y << "," << c.centre.z;
}
