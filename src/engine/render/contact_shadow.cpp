/*
 * Keeps a per-World list of active patches and turns those in view into coloured triangles.
 * Components enter and leave the list as their active state changes, and AppendContactShadows only
 * reads it. Each patch is a flat fan of 14 sides with an outer band, appended to a stream the
 * caller owns.
 */
#include "engine/render/contact_shadow.hpp"

#include <cmath>

#include "engine/core/slot_list.hpp"
#include "engine/render/frustum.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

void ContactShadow::OnActiveChanged(bool active) {
    auto& list = world().Service<ContactShadows>();
    if (active)
        list.Add(*this);
    else
        list.Remove(*this);
}

void ContactShadows::Add(ContactShadow& s) { AddTo(all_, s); }
void ContactShadows::Remove(ContactShadow& s) { RemoveFrom(all_, s); }

void AppendContactShadows(const ContactShadows& shadows, const Frustum& frustum,
                          uint32_t cullingMask, std::vector<ColorVertex>& out) {
    // Each side adds three triangles, so a patch costs 14 * 9 = 126 vertices.
    constexpr int kSides = 14;
    // The ring's directions, once.
    static const auto ring = [] {
        std::vector<Vec3> r;
        for (int i = 0; i < kSides; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / kSides;
            r.push_back({std::cos(a), 0, std::sin(a)});
        }
        return r;
    }();
    for (const ContactShadow* s : shadows.all()) {
        // Masking with 31 keeps the shift within the 32 bits; layer 8 tests bit 256.
        if (!(cullingMask & (1u << (s->gameObject().layer & 31)))) continue;
        Vec3 centre = s->transform().position() + Vec3{0, s->lift, 0};
        if (!frustum.IntersectsSphere(centre, s->radius)) continue;
        // Dark centre to a clear rim; the colour stream blends it smoothly between them.
        Color dark{0, 0, 0, s->strength}, clear{0, 0, 0, 0};
        // Slightly above the straight-line half, so the dark core holds longer: strength 0.45
        // gives 0.2475 at half the radius.
        Color mid{0, 0, 0, s->strength * 0.55f};
        float inner = s->radius * 0.5f;
        for (int i = 0; i < kSides; ++i) {
            // The modulo joins the last side back to direction 0 and closes the ring.
            Vec3 a = ring[static_cast<size_t>(i)], b = ring[static_cast<size_t>((i + 1) % kSides)];
            Vec3 ia = centre + a * inner, ib = centre + b * inner;
            Vec3 oa = centre + a * s->radius, ob = centre + b * s->radius;
            // Wound to face up, like the ground.
            out.insert(out.end(), {{centre, dark}, {ib, mid}, {ia, mid}});
            out.insert(out.end(),
                       {{ia, mid}, {ib, mid}, {ob, clear}, {ia, mid}, {ob, clear}, {oa, clear}});
        }
    }
}

}  // namespace engine
