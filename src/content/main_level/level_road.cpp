// The main level's road: asphalt with markings, the portal the memes come out of, the spawner
// and its festival rainbow, and the gate at the far end that removes the memes nobody took.
#include <cmath>

#include "content/catalogue/meme_catalogue.hpp"
#include "content/catalogue/spawn_tiers.hpp"
#include "content/kit/shapes.hpp"
#include "content/kit/sounds.hpp"
#include "content/main_level/first_meme.hpp"
#include "content/main_level/level_layout.hpp"
#include "content/main_level/level_main_parts.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "road/fest.hpp"
#include "road/moving_object.hpp"
#include "road/random_spawner.hpp"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveMesh;
using engine::Transform;
using engine::Vec3;
using engine::World;
namespace L = layout;

namespace {

constexpr Color kAsphalt{0.28f, 0.28f, 0.31f, 1};
constexpr Color kMarking{0.95f, 0.95f, 0.9f, 1};
constexpr Color kCurb{0.7f, 0.7f, 0.72f, 1};
constexpr Color kPortal{0.55f, 0.3f, 0.85f, 1};
constexpr Color kGate{0.85f, 0.3f, 0.25f, 1};

// The slab runs 3 units past each end, since its length has 6 added around the same midpoint. It
// is 0.04 high and centred at 0.02, so it rests on y = 0 with its top at 0.04.
void Asphalt(World& world, Transform& road) {
    float length = L::kRoadEndZ - L::kRoadStartZ + 6;
    float mid = (L::kRoadEndZ + L::kRoadStartZ) / 2;
    Shape(world, "Asphalt", PrimitiveMesh::Box, &road, {0, 0.02f, mid},
          {2 * L::kRoadHalfWidth, 0.04f, length}, kAsphalt);
    // A curb is 0.6 wide and centred 0.3 outside the road's half width, so its inner side meets
    // the asphalt's edge without a gap.
    for (float x : {-L::kRoadHalfWidth - 0.3f, L::kRoadHalfWidth + 0.3f})
        Shape(world, "Curb", PrimitiveMesh::Box, &road, {x, 0.06f, mid}, {0.6f, 0.12f, length},
              kCurb);
    // Dashes 2.2 long every 5 units leave gaps of 2.8. They span y 0.04 to 0.05, just on top of
    // the asphalt; sunk any lower they would share its surface and flicker.
    for (float z = L::kRoadStartZ + 2; z < L::kRoadEndZ; z += 5)
        Shape(world, "Dash", PrimitiveMesh::Box, &road, {0, 0.045f, z}, {0.18f, 0.01f, 2.2f},
              kMarking);
}

void Arch(World& world, Transform& road, const char* name, float z, Color color, const char* text) {
    GameObject& arch = Pivot(world, name, &road, {0, 0, z});
    // The pillars stand 1 unit outside the road's edges, clear of the walking lane. The lintel's
    // extra 0.8 is one pillar width, so it ends flush with their outer faces.
    float half = L::kRoadHalfWidth + 1;
    for (float x : {-half, half})
        Shape(world, "Pillar", PrimitiveMesh::Box, &arch.transform(), {x, 2.5f, 0}, {0.8f, 5, 0.8f},
              color);
    Shape(world, "Lintel", PrimitiveMesh::Box, &arch.transform(), {0, 5.3f, 0},
          {2 * half + 0.8f, 0.8f, 0.8f}, color);
    Pivot(world, "Title", &arch.transform(), {0, 6.3f, 0})
        .AddComponent<engine::TextMesh>(text, Color::White(), 0.8f);
}

// Six bands in a half circle over the road; shown only while a festival runs.
GameObject& Rainbow(World& world, Transform& road) {
    constexpr Color kBands[] = {{0.95f, 0.2f, 0.2f, 1}, {1, 0.6f, 0.1f, 1},  {1, 0.92f, 0.2f, 1},
                                {0.3f, 0.85f, 0.3f, 1}, {0.25f, 0.5f, 1, 1}, {0.6f, 0.3f, 0.9f, 1}};
    constexpr int kSegments = 14;
    GameObject& rainbow = Pivot(world, "Rainbow", &road, {0, 0, 0});
    rainbow.AddComponent<game::Fest>();
    float radius = 13;
    for (const Color& band : kBands) {
        for (int k = 0; k < kSegments; ++k) {
            // The half step puts the angle at the middle of the segment: with 14 segments, k = 0
            // gives about 6.4 degrees and k = 13 about 173.6.
            float a = engine::mathf::kPi * (static_cast<float>(k) + 0.5f) / kSegments;
            // Each box is as long as its share of the half circle plus 0.1, so neighbours overlap
            // a little and the joints stay closed. At radius 13 that is about 2.92 + 0.1.
            float arc = engine::mathf::kPi * radius / kSegments + 0.1f;
            GameObject& seg =
                Shape(world, "Band", PrimitiveMesh::Box, &rainbow.transform(),
                      {radius * std::cos(a), radius * std::sin(a), 0}, {0.5f, arc, 0.4f}, band);
            // The box's long side is y, and turning it by the segment's own angle lays it along
            // the circle. The factor converts radians to degrees.
            seg.transform().SetLocalEulerAngles({0, 0, a * 57.2957795f});
        }
        // The step equals the band's thickness, so the six bands touch, with radii from 13 down to
        // 10.5.
        radius -= 0.5f;
    }
    return rainbow;
}

}  // namespace

// Reads the meme templates, the music source and the player's house from the level, so those must
// be set first. It leaves the spawner in the level for ConnectSpawnerTexts.
void AddRoad(MainLevel& level) {
    World& world = level.world;
    GameObject& road = world.CreateObject("Road");
    Asphalt(world, road.transform());
    Arch(world, road.transform(), "Portal", L::kRoadStartZ, kPortal, "MEME PORTAL");
    Arch(world, road.transform(), "ExitGate", L::kRoadEndZ, kGate, "EXIT");

    // Clones appear here and walk along its facing, +z.
    GameObject& spawnerObject = Pivot(world, "Spawner", &road.transform(), {0, 0, L::kRoadStartZ});
    auto& spawner = spawnerObject.AddComponent<game::RandomSpawner>();
    FillTiers(spawner, GameMemes(), level.memeTemplates);
    spawner.rainbow = &Rainbow(world, road.transform());
    spawner.sound = level.music;
    spawner.clipDefault = GameSounds(world).music;
    spawner.clipFest = GameSounds(world).festival;
    level.spawner = &spawner;

    // The cheapest common starts a new game off, alone on the player's side of the road.
    auto& first = spawnerObject.AddComponent<FirstMeme>();
    first.road = &spawnerObject.transform();
    first.playerHouse = &level.playerHouse.root->transform();
    const auto& kinds = GameMemes();
    const MemeKind* cheapest = nullptr;
    // Templates are matched to kinds by index, so both lists must keep the same order. The second
    // bound stops the search when there are fewer templates than kinds.
    for (size_t i = 0; i < kinds.size() && i < level.memeTemplates.size(); ++i) {
        if (kinds[i].tier != MemeTier::Common) continue;
        // On equal prices the earlier kind stays: common prices 50, 30, 30 select the second
        // entry. With no common kind at all, first.meme is left unset.
        if (cheapest && kinds[i].price >= cheapest->price) continue;
        cheapest = &kinds[i];
        first.meme = level.memeTemplates[i];
    }

    // The box is 1 deep, so it covers 1 to 2 units past the road's end, still over the asphalt,
    // and it reaches 1 unit beyond the road on both sides.
    GameObject& zone = Pivot(world, "RemovalZone", &road.transform(), {0, 1, L::kRoadEndZ + 1.5f});
    zone.tag = game::MovingObject::kTagRemovalZone;
    auto& box = zone.AddComponent<engine::BoxCollider>();
    // A trigger reports contact without blocking, so memes walk into it instead of piling up
    // against a wall.
    box.isTrigger = true;
    box.size = {2 * L::kRoadHalfWidth + 2, 4, 1};
}

void ConnectSpawnerTexts(MainLevel& level) {
    // The spawner is created by AddRoad and the texts belong to the HUD, so this runs after both.
    // Without a spawner it does nothing.
    if (!level.spawner) return;
    level.spawner->type5TimerText = level.hud.type5Timer;
    level.spawner->type6TimerText = level.hud.type6Timer;
    level.spawner->festivalTimerText = level.hud.festivalTimer;
}

}  // namespace content
