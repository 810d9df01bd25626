// Collide-and-slide in three passes, as a walker moves: up (a jump), across (sliding along
// walls, following walkable ramps, stepping up ledges no higher than the step offset), down
// (gravity, sliding off faces too steep to stand on).
#include "engine/physics/character_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

// Kept between the capsule and what stops it, so the next sweep does not start inside.
constexpr float kGap = 0.005f;
constexpr int kSlideIterations = 4;
constexpr float kTiny = 1e-10f;

}  // namespace

void CharacterController::Move(Vec3 displacement) {
    grounded_ = false;
    if (!physics() || !isLive()) {
        velocity_ = {};
        return;
    }
    Physics& physics = *this->physics();
    // Posed first: what this body can collide with.
    physics.SyncFor(physics.LayerCollisionMask(gameObject().layer), false);
    Vec3 start;
    float r = 0, halfSegment = 0;
    physics.BodyShape(*this, start, r, halfSegment);
    const float footOffset = halfSegment + r;
    const float minUp = std::cos(mathf::Clamp(slopeLimit, 0.0f, 90.0f) * mathf::kDeg2Rad) - 1e-4f;
    auto walkable = [&](Vec3 n) { return n.y >= minUp && n.y > 1e-3f; };

    Vec3 p = start;
    physics.ResolveBody(*this, p);

    // Moves along `delta` until something blocks it; true and the hit if something did.
    auto sweep = [&](Vec3 delta, RaycastHit& hit) {
        float len = delta.Magnitude();
        if (len < 1e-6f) return false;
        if (!physics.CastBody(*this, p, delta, hit)) {
            p += delta;
            return false;
        }
        Vec3 dir = delta / len;
        float back = kGap / std::max(-Vec3::Dot(dir, hit.normal), 0.1f);
        p += dir * std::max(0.0f, hit.distance - back);
        return true;
    };

    // Walkable ground under a hit. A sweep reports a blend of normals at an edge, so an edge is
    // judged by the face a short ray finds just past it.
    auto standsOn = [&](const RaycastHit& hit) {
        if (walkable(hit.normal)) return true;
        if (hit.normal.y <= 1e-3f) return false;
        Vec3 inward = Vec3{hit.point.x - p.x, 0, hit.point.z - p.z}.Normalized() * 0.02f;
        Vec3 from = hit.point + inward + Vec3{0, 0.05f, 0};
        RaycastHit ray;
        return physics.RayBody(*this, from, from + Vec3{0, -0.1f, 0}, ray) && walkable(ray.normal);
    };

    // Up by the step offset, across, and down onto something walkable; undone if it fails.
    auto tryStep = [&](Vec3& remaining) {
        Vec3 flat{remaining.x, 0, remaining.z};
        if (flat.SqrMagnitude() < kTiny) return false;
        Vec3 saved = p;
        RaycastHit hit;
        sweep({0, stepOffset, 0}, hit);
        float raised = p.y - saved.y;
        Vec3 before = p;
        sweep(flat, hit);
        Vec3 advanced = p - before;
        if (raised < 1e-4f || advanced.SqrMagnitude() < 1e-8f) {
            p = saved;
            return false;
        }
        if (sweep({0, -(raised + 2 * kGap), 0}, hit) && !standsOn(hit)) {
            p = saved;
            return false;
        }
        remaining = flat - advanced;
        return true;
    };

    if (displacement.y > 0) {
        RaycastHit hit;
        sweep({0, displacement.y, 0}, hit);
    }

    Vec3 remaining{displacement.x, 0, displacement.z};
    Vec3 lastWall;
    bool stepped = false;
    for (int i = 0; i < kSlideIterations && remaining.SqrMagnitude() > kTiny; ++i) {
        Vec3 before = p;
        RaycastHit hit;
        if (!sweep(remaining, hit)) break;
        remaining -= p - before;
        Vec3 n = hit.normal;
        float height = hit.point.y - (p.y - footOffset);
        bool low = height <= stepOffset + kGap;
        if (walkable(n) && low) {
            // A ramp or a rounded low edge under the feet: follow its surface.
            grounded_ = true;
            remaining -= n * Vec3::Dot(remaining, n);
            continue;
        }
        if (!stepped && low && n.y > -0.01f) {
            stepped = true;
            if (tryStep(remaining)) continue;
        }
        // A wall, or a slope too steep: slide along it without climbing.
        Vec3 wall = Vec3{n.x, 0, n.z}.Normalized();
        if (wall.SqrMagnitude() == 0) break;
        remaining.y = 0;
        remaining -= wall * Vec3::Dot(remaining, wall);
        if (lastWall.SqrMagnitude() > 0 && Vec3::Dot(remaining, lastWall) < 0) {
            // Into a corner between two walls: only their crease is left.
            Vec3 crease = Vec3::Cross(lastWall, wall).Normalized();
            remaining = crease * Vec3::Dot(remaining, crease);
        }
        lastWall = wall;
    }

    if (displacement.y < 0) {
        Vec3 down{0, displacement.y, 0};
        for (int i = 0; i < kSlideIterations && down.SqrMagnitude() > kTiny; ++i) {
            Vec3 before = p;
            RaycastHit hit;
            if (!sweep(down, hit)) break;
            down -= p - before;
            if (hit.normal.y > 1e-3f) grounded_ = true;
            if (standsOn(hit)) break;
            down -= hit.normal * Vec3::Dot(down, hit.normal);
        }
    }
    if (!grounded_ && displacement.y <= 0) {
        RaycastHit hit;
        if (physics.CastBody(*this, p, {0, -skinWidth, 0}, hit) && hit.normal.y > 1e-3f)
            grounded_ = true;
    }

    Vec3 moved = p - start;
    if (moved.SqrMagnitude() > 0) transform().SetPosition(transform().position() + moved);
    float dt = world().time().deltaTime;
    velocity_ = dt > 0 ? moved / dt : Vec3{};
}

}  // namespace engine
