// Loading baked data into Detour and the queries over it: nearest point and path.
#include "engine/nav/nav_runtime.hpp"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cfloat>

namespace engine {
namespace {

// Search nodes a path query may use; when they run out, Detour returns the way to the closest
// polygon found, as a partial result.
constexpr int kQueryNodes = 8192;
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 1024;

// The polygon whose closest point is nearest, among all the box touches.
class NearestQuery : public dtPolyQuery {
public:
    NearestQuery(const dtNavMeshQuery& q, const float* centre) : query_(q) { dtVcopy(centre_, centre); }
    // Detour hands over polygons in batches, so the best so far is kept in members between calls.
    // On equal distance the first one stays.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float p[3];
            if (dtStatusFailed(query_.closestPointOnPoly(refs[i], centre_, p, nullptr))) continue;
            const float d = dtVdistSqr(p, centre_);
            if (d < bestSqr) {
                bestSqr = d;
                best = refs[i];
                dtVcopy(point, p);
            }
        }
    }
    // Zero is Detour's null reference and means that nothing was found.
    dtPolyRef best = 0;
    float bestSqr = FLT_MAX;
    float point[3] = {0, 0, 0};

private:
    const dtNavMeshQuery& query_;
    float centre_[3];
};

// Smallest power of two not below v: 5 gives 8, 8 stays 8, and 0 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

}  // namespace

std::unique_ptr<NavRuntime> NavRuntime::Create(NavTileSet tiles, int crowdCapacity,
                                               float maxAgentRadius, std::string& error) {
    std::unique_ptr<NavRuntime> rt(new NavRuntime());
    // Moved in before any tile is added: Detour keeps pointers into these bytes, so tiles_ must
    // stay unchanged in size and place while the mesh lives.
    rt->tiles_ = std::move(tiles);
    rt->maxAgentRadius_ = maxAgentRadius;
    rt->filter_ = std::make_unique<dtQueryFilter>();
    rt->filter_->setIncludeFlags(kNavPolyWalkable);
    // A closed doorway still carries the walkable flag; exclusion wins over inclusion, which is
    // what shuts it.
    rt->filter_->setExcludeFlags(kNavPolyClosed);
    rt->mesh_ = dtAllocNavMesh();
    rt->query_ = dtAllocNavMeshQuery();
    dtNavMeshParams params{};
    params.orig[0] = rt->tiles_.origin.x;
    params.orig[1] = rt->tiles_.origin.y;
    params.orig[2] = rt->tiles_.origin.z;
    params.tileWidth = params.tileHeight = rt->tiles_.tileSize;
    // Detour splits a polygon reference into bit fields for tile and polygon, hence powers of two:
    // 6 tiles reserve 8 slots.
    params.maxTiles = NextPow2(rt->tiles_.tileCount);
    params.maxPolys = NextPow2(rt->tiles_.maxPolysPerTile);
    bool ok = rt->mesh_ && rt->query_ && dtStatusSucceed(rt->mesh_->init(&params));
    // Flags 0: the runtime keeps the data, Detour only reads it.
    for (auto& tile : rt->tiles_.tiles)
        ok = ok && dtStatusSucceed(rt->mesh_->addTile(tile.data(), static_cast<int>(tile.size()), 0,
                                                      0, nullptr));
    // On failure the unique_ptr destroys the half-built runtime, which releases whatever was
    // allocated.
    if (!ok || dtStatusFailed(rt->query_->init(rt->mesh_, kQueryNodes)) ||
        !rt->ResizeCrowd(crowdCapacity)) {
        error = "navigation mesh data did not load";
        return nullptr;
    }
    return rt;
}

NavRuntime::~NavRuntime() {
    // Users go before the mesh they point to, and tiles_ is destroyed after this body, so the tile
    // bytes outlast the mesh. Detour's free functions accept null, which a failed Create relies
    // on.
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

uint32_t NavRuntime::NearestPoly(Vec3 point, Vec3 halfExtents, Vec3* out) const {
    // References leave this class as uint32_t; a Detour build with 64-bit references must not
    // compile here.
    static_assert(sizeof(dtPolyRef) == sizeof(uint32_t));
    const float centre[3] = {point.x, point.y, point.z};
    const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    NearestQuery q(*query_, centre);
    query_->queryPolygons(centre, ext, filter_.get(), &q);
    // Without a hit, out keeps its old value, so callers test the returned reference first.
    if (q.best && out) *out = {q.point[0], q.point[1], q.point[2]};
    return q.best;
}

bool NavRuntime::Nearest(Vec3 point, Vec3 halfExtents, Vec3& out) const {
    return NearestPoly(point, halfExtents, &out) != 0;
}

bool NavRuntime::SamplePosition(Vec3 point, float maxDistance, NavMeshHit& hit) const {
    hit = {};
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) return false;
    Vec3 p;
    if (!NearestPoly(point, {maxDistance, maxDistance, maxDistance}, &p)) return false;
    // With maxDistance 2, a point offset by (1.5, 1.5, 0) is in the box but 2.12 away, so it is
    // refused. As it was the nearest, no other could pass.
    const float d = Vec3::Distance(p, point);
    // The box reaches into its corners; the radius is a sphere.
    if (d > maxDistance) return false;
    hit = {true, p, d};
    return true;
}

bool NavRuntime::CalculatePath(Vec3 from, Vec3 fromExtents, Vec3 to, Vec3 toExtents,
                               NavMeshPath& path) const {
    // Reset first, so that every early return leaves an invalid path without corners.
    path.status = NavMeshPathStatus::PathInvalid;
    path.corners.clear();
    Vec3 start, end;
    const dtPolyRef startRef = NearestPoly(from, fromExtents, &start);
    const dtPolyRef endRef = NearestPoly(to, toExtents, &end);
    if (!startRef || !endRef) return false;

    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int npolys = 0;
    const dtStatus st = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys.data(),
                                         &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) return false;
    // The second test also catches a corridor cut off at kMaxPathPolys, which need not carry the
    // partial flag.
    const bool partial = (st & DT_PARTIAL_RESULT) || polys[npolys - 1] != endRef;
    if (partial) {
        Vec3 closest;
        // The end moves onto the last polygon reached, so the corners stop there and do not aim at
        // the unreachable target.
        if (dtStatusSucceed(query_->closestPointOnPoly(polys[npolys - 1], &end.x, &closest.x, nullptr)))
            end = closest;
    }
    std::vector<float> verts(kMaxCorners * 3);
    int ncorners = 0;
    query_->findStraightPath(&start.x, &end.x, polys.data(), npolys, verts.data(), nullptr, nullptr,
                             &ncorners, kMaxCorners);
    for (int i = 0; i < ncorners; ++i)
        path.corners.push_back({verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// False also means that the target is reachable as it stands, not just that a query failed. ref
// and point are written only after both queries succeed, so on false the caller's values still
// hold.
bool NavRuntime::ClosestReachable(int index, uint32_t& ref, Vec3& point) const {
    const dtCrowdAgent* ag = crowd_->getAgent(index);
    const dtPolyRef from = ag->corridor.getFirstPoly();
    if (!from) return false;
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int n = 0;
    const dtStatus st = query_->findPath(from, ref, ag->npos, &point.x, filter_.get(), polys.data(),
                                         &n, kMaxPathPolys);
    if (dtStatusFailed(st) || n == 0 || polys[n - 1] == ref) return false;
    Vec3 closest;
    if (dtStatusFailed(query_->closestPointOnPoly(polys[n - 1], &point.x, &closest.x, nullptr)))
        return false;
    ref = polys[n - 1];
    point = closest;
    return true;
}

std::vector<NavRuntime::GatePoly> NavRuntime::GatePolys(Vec3 boxMin, Vec3 boxMax) const {
    const Vec3 c = (boxMin + boxMax) * 0.5f;
    const Vec3 h = (boxMax - boxMin) * 0.5f;
    // Closed ones too: everything walkable passes.
    dtQueryFilter all;
    // The shared filter_ would hide closed doorways, and they could then not be found to be opened
    // again.
    all.setIncludeFlags(kNavPolyWalkable);
    constexpr int kMax = 64;
    dtPolyRef refs[kMax];
    int count = 0;
    // The limit of kMax counts all walkable polygons in the box, before the area test below.
    query_->queryPolygons(&c.x, &h.x, &all, refs, &count, kMax);
    std::vector<GatePoly> out;
    for (int i = 0; i < count; ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // The box also touches ordinary ground beside the doorway; the area set in the bake tells
        // the two apart.
        if (dtStatusFailed(mesh_->getTileAndPolyByRef(refs[i], &tile, &poly)) ||
            poly->getArea() != kNavGateArea)
            continue;
        Vec3 centre;
        for (int v = 0; v < poly->vertCount; ++v) {
            // Vertex indices are local to the tile, with three floats per vertex.
            const float* p = &tile->verts[poly->verts[v] * 3];
            centre += Vec3{p[0], p[1], p[2]};
        }
        // The mean of the corners lies inside the polygon, since Detour's polygons are convex.
        out.push_back({refs[i], centre / static_cast<float>(poly->vertCount)});
    }
    return out;
}

void NavRuntime::SetClosed(const std::vector<uint32_t>& refs, bool closed) {
    for (uint32_t ref : refs) {
        unsigned short flags = 0;
        // A reference the mesh does not know is skipped, and the rest are still changed.
        if (dtStatusFailed(mesh_->getPolyFlags(ref, &flags))) continue;
        // Only the closed bit changes; the walkable bit stays, which GatePolys needs. Queries read
        // flags as they run, so no tile is rebuilt.
        flags = closed ? (flags | kNavPolyClosed) : (flags & ~kNavPolyClosed);
        mesh_->setPolyFlags(ref, flags);
    }
}

}  // namespace engine
