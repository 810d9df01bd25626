// Contact shadows: drawn while their object is active and in view, gone with it, so the
// renderer never walks a destroyed one.
#include "engine/render/contact_shadow.hpp"

#include <gtest/gtest.h>

#include "engine/core/mat4.hpp"
#include "engine/render/frustum.hpp"
#include "support/temp_world.hpp"

using engine::ContactShadow;
using engine::ContactShadows;

namespace {

// Looking down -z from z = 10, as GL eye space does.
engine::Frustum View() {
    return engine::Frustum(engine::Mat4::Perspective(60, 1, 0.3f, 100) *
                           engine::Mat4::Translate({0, 0, -10}));
}

size_t Vertices(engine::World& world) {
    std::vector<engine::ColorVertex> out;
    if (const auto* all = world.FindService<ContactShadows>())
        AppendContactShadows(*all, View(), 0xFFFFFFFFu, out);
    return out.size();
}

}  // namespace

TEST(ContactShadow, DrawnWhileActiveAndInViewAndForgottenWhenDestroyed) {
    TempWorld t;
    engine::GameObject& near = t.world.CreateObject("Near");
    near.AddComponent<ContactShadow>();
    engine::GameObject& far = t.world.CreateObject("Behind");
    far.transform().SetPosition({0, 0, 50});
    far.AddComponent<ContactShadow>();
    t.world.Step(0.02);
    size_t one = Vertices(t.world);
    EXPECT_GT(one, 0u);

    engine::GameObject& second = t.world.CreateObject("Second");
    second.transform().SetPosition({1, 0, 0});
    second.AddComponent<ContactShadow>();
    t.world.Step(0.02);
    EXPECT_EQ(Vertices(t.world), 2 * one);

    second.SetActive(false);
    t.world.Step(0.02);
    EXPECT_EQ(Vertices(t.world), one);
    t.world.Destroy(near);
    t.world.Destroy(second);
    t.world.Step(0.02);
    EXPECT_EQ(Vertices(t.world), 0u);
    EXPECT_EQ(t.world.Service<ContactShadows>().all().size(), 1u);
}
