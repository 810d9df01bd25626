// Renderers and effects as data: materials shared or copied, the draw lists following the
// active state, lines, particle bursts in scaled time and sprites by name.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/sprite_registry.hpp"
#include "engine/render/text_mesh.hpp"
#include "support/temp_world.hpp"

using namespace engine;

TEST(MaterialTest, SharedChangesShowEverywhereACopyOnlyOnItsOwner) {
    TempWorld t;
    auto shared = MakeMaterial(Color::Red(), "Skin");
    auto& a = t.world.CreateObject("a").AddComponent<MeshRenderer>(PrimitiveMesh::Box, shared);
    auto& b = t.world.CreateObject("b").AddComponent<MeshRenderer>(PrimitiveMesh::Box, shared);

    // The first material() call gives b a private copy and stores it in b.sharedMaterial. The
    // later change to green therefore reaches a, which still points at `shared`, but not b.
    b.material().color = Color::Blue();
    shared->color = Color::Green();
    EXPECT_EQ(a.sharedMaterial->color, Color::Green());
    EXPECT_EQ(b.sharedMaterial->color, Color::Blue());
    // The copy is kept, not remade on every call.
    EXPECT_EQ(&b.material(), b.sharedMaterial.get());

    // Assigning a shared material again drops the copy; the next material() copies the new one.
    auto other = MakeMaterial(Color::White());
    b.sharedMaterial = other;
    b.material().color = Color::Black();
    EXPECT_EQ(other->color, Color::White());
    EXPECT_NE(b.sharedMaterial, other);
}

TEST(MaterialTest, CopyWithoutSharedMaterialStartsWhite) {
    TempWorld t;
    auto& r = t.world.CreateObject().AddComponent<SkinnedMeshRenderer>();
    // With no material to copy, material() has to create one instead of reading through a null
    // pointer.
    EXPECT_EQ(r.material().color, Color::White());
}

TEST(RenderRegistryTest, ListsHoldOnlyActiveRenderers) {
    TempWorld t;
    auto& registry = t.world.Service<RenderRegistry>();
    auto& parent = t.world.CreateObject("parent");
    auto& child = t.world.CreateObject("child", &parent.transform());
    child.AddComponent<MeshRenderer>();
    auto& other = t.world.CreateObject("other");
    auto& kept = other.AddComponent<MeshRenderer>(PrimitiveMesh::Sphere);
    EXPECT_EQ(registry.meshes().size(), 2u);

    // The child's own active flag is untouched; it leaves the list because its parent is inactive.
    // The list is expected to follow at once, without a Step in between.
    parent.SetActive(false);
    ASSERT_EQ(registry.meshes().size(), 1u);
    EXPECT_EQ(registry.meshes()[0], &kept);
    parent.SetActive(true);
    EXPECT_EQ(registry.meshes().size(), 2u);

    t.world.Destroy(other);
    // Destruction is checked after a Step, unlike the activation changes above.
    t.world.Step(1.0 / 60);
    ASSERT_EQ(registry.meshes().size(), 1u);
    EXPECT_EQ(registry.meshes()[0]->gameObject().name, "child");
}

TEST(LineRendererTest, PointsAndOutOfRangeWrites) {
    TempWorld t;
    auto& line = t.world.CreateObject("arrow").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(0, {1, 2, 3});
    line.SetPosition(1, {4, 5, 6});
    // With two points the valid indices are 0 and 1. Writing index 2 is logged and dropped, and
    // does not grow the line.
    line.SetPosition(2, {7, 8, 9});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), (Vec3{4, 5, 6}));
    EXPECT_TRUE(t.world.log().Contains(LogLevel::Error, "LineRenderer on 'arrow': point 2 outside 0..1"));
    line.SetEnabled(false);
    EXPECT_FALSE(line.visible());
}

TEST(ParticleSystemTest, BurstLastsItsDurationInScaledTime) {
    TempWorld t;
    auto& fx = t.world.CreateObject("vfx").AddComponent<ParticleSystem>();
    // Played time adds up to 0.4, then stays at 0.4 through a second at time scale 0, then reaches
    // 0.6, past the 0.5 duration.
    fx.duration = 0.5f;
    EXPECT_FALSE(fx.isPlaying());
    fx.Play();
    t.world.Run(0.4);
    EXPECT_TRUE(fx.isPlaying());

    t.world.time().timeScale = 0.0f;
    t.world.Run(1.0);
    EXPECT_TRUE(fx.isPlaying()) << "a paused game freezes the burst";

    t.world.time().timeScale = 1.0f;
    t.world.Run(0.2);
    EXPECT_FALSE(fx.isPlaying());
}

TEST(ParticleSystemTest, StopAndDeactivationEndTheBurst) {
    TempWorld t;
    auto& go = t.world.CreateObject("vfx");
    auto& fx = go.AddComponent<ParticleSystem>();
    fx.Play();
    fx.Stop();
    EXPECT_FALSE(fx.isPlaying());

    fx.Play();
    go.SetActive(false);
    EXPECT_FALSE(fx.isPlaying());

    // No Play() follows: with playOnAwake set, reactivating the object has to start the burst, and
    // loop keeps it running through the 3 seconds.
    fx.loop = true;
    fx.playOnAwake = true;
    go.SetActive(true);
    t.world.Run(3.0);
    EXPECT_TRUE(fx.isPlaying());
}

TEST(ParticleSystemTest, ReplayStartsAFreshBurst) {
    TempWorld t;
    auto& fx = t.world.CreateObject("vfx").AddComponent<ParticleSystem>();
    fx.Play();
    t.world.Run(0.3);
    // Sampled at age 0.3, the same age as the last check, so a different offset there comes from a
    // new scatter and not from elapsed time.
    Vec3 before = fx.ParticleOffset(0);
    fx.Play();
    EXPECT_EQ(fx.age(), 0.0f);
    // Particles start a burst at the origin of the effect, so a replay must not carry over the old
    // offset.
    EXPECT_EQ(fx.ParticleOffset(0), Vec3{});
    t.world.Run(0.3);
    EXPECT_NE(fx.ParticleOffset(0), before) << "each burst scatters differently";
}

TEST(SpriteRegistryTest, FindsByNameAndReplaces) {
    TempWorld t;
    auto& sprites = t.world.Service<SpriteRegistry>();
    sprites.Register({"coin", Color::Yellow(), SpriteShape::Circle});
    // The same name again replaces the whole entry, so Find returns the star and the size stays 1.
    sprites.Register({"coin", Color::Green(), SpriteShape::Star});
    // This is an ASSERT because the next line dereferences the result. Find returns null for an
    // unknown name.
    ASSERT_NE(sprites.Find("coin"), nullptr);
    EXPECT_EQ(sprites.Find("coin")->shape, SpriteShape::Star);
    EXPECT_EQ(sprites.Find("missing"), nullptr);
    EXPECT_EQ(sprites.size(), 1u);
}

TEST(TextMeshTest, EmptyOrDisabledLabelsAreNotDrawn) {
    TempWorld t;
    auto& label = t.world.CreateObject("label").AddComponent<TextMesh>("Hello", Color::White());
    EXPECT_TRUE(label.visible());
    label.text.clear();
    EXPECT_FALSE(label.visible());
    // Gives the label text again, so that being disabled is the one reason left for it to be
    // hidden.
    label.text = "x";
    label.SetEnabled(false);
    EXPECT_FALSE(label.visible());
}
