// The Recast pipeline: rasterise, filter, block solids, erode by the agent radius, partition,
// trace contours, make polygons and height detail, pack them for Detour.
#include "engine/nav/recast_bake.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace engine {
namespace {

struct FreeRecast {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, FreeRecast>;

class Stages {
public:
    explicit Stages(const NavBakeProgress& r) : report_(r) {}
    // False once the bake is cancelled.
    bool Reach(float fraction) {
        if (report_.progress) report_.progress->store(fraction);
        return !(report_.cancel && report_.cancel->load());
    }

private:
    const NavBakeProgress& report_;
};

rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f * 20.0f);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

std::vector<unsigned char> TriangleAreas(const NavMeshBuildInput& in, const float* verts,
                                         float slopeDegrees) {
    const float minUp = std::cos(slopeDegrees / 180.0f * RC_PI);
    std::vector<unsigned char> areas(in.walkable.size(), RC_NULL_AREA);
    for (size_t t = 0; t < areas.size(); ++t) {
        if (!in.walkable[t]) continue;
        const float* a = &verts[in.indices[t * 3] * 3];
        const float* b = &verts[in.indices[t * 3 + 1] * 3];
        const float* c = &verts[in.indices[t * 3 + 2] * 3];
        float e0[3], e1[3], n[3];
        rcVsub(e0, b, a);
        rcVsub(e1, c, a);
        rcVcross(n, e0, e1);
        const float len = std::sqrt(rcVdot(n, n));
        if (len > 0 && n[1] / len > minUp) areas[t] = RC_WALKABLE_AREA;
    }
    return areas;
}

// Inside a box no agent fits, but a triangle soup only rasterises its faces: the ground it
// stands on would stay walkable inside it, so every span there is blocked. A walkable box
// keeps its top: only spans at least a climb below it go.
void BlockSolids(rcContext& ctx, const NavMeshBuildInput& in, const rcConfig& cfg,
                 rcCompactHeightfield& chf) {
    const float climb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    std::vector<float> poly;
    for (const auto& v : in.solids) {
        poly.clear();
        for (Vec2 p : v.footprint) poly.insert(poly.end(), {p.x, v.minY, p.y});
        const float top = v.walkableTop ? v.maxY - climb - cfg.ch : v.maxY + cfg.ch;
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(v.footprint.size()),
                             v.minY - climb, top, RC_NULL_AREA, chf);
    }
}

std::vector<unsigned char> Pack(rcPolyMesh& pm, const rcPolyMeshDetail& dm,
                                const NavMeshBuildSettings& s, const rcConfig& cfg,
                                std::string& error) {
    // The default query filter passes only polygons with some flag set.
    for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = pm.areas[i] == RC_WALKABLE_AREA ? 1 : 0;
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        error = "navigation mesh data could not be packed";
        return {};
    }
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

}  // namespace

std::vector<unsigned char> BakeNavMeshData(const NavMeshBuildInput& in,
                                           const NavMeshBuildSettings& s,
                                           const NavBakeProgress& report, std::string& error) {
    Stages stages(report);
    const auto cancelled = [&] {
        error = "bake cancelled";
        return std::vector<unsigned char>{};
    };
    if (in.empty()) {
        error = "no walkable or obstacle geometry to bake";
        return {};
    }
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0 || s.agentRadius < 0) {
        error = "navigation bake settings out of range";
        return {};
    }
    std::vector<float> verts;
    verts.reserve(in.vertices.size() * 3);
    for (const Vec3& v : in.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    const int nverts = static_cast<int>(in.vertices.size());
    const int ntris = in.triangleCount();

    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), nverts, bmin, bmax);
    // Spans top out at the next multiple of the cell height above a surface, and float noise
    // in that rounding lifts a floor at a round height by a whole cell. With the grid's base
    // just under a multiple of the cell height, floors at round heights bake where they are.
    bmin[1] = (std::floor(bmin[1] / s.cellHeight) - 0.99f) * s.cellHeight;
    rcConfig cfg = MakeConfig(s, bmin, bmax);
    rcContext ctx(false);

    RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                    cfg.ch)) {
        error = "out of memory for the navigation heightfield";
        return {};
    }
    std::vector<unsigned char> areas = TriangleAreas(in, verts.data(), s.agentMaxSlope);
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, in.indices.data(), areas.data(), ntris,
                              *hf, cfg.walkableClimb)) {
        error = "navigation geometry could not be rasterised";
        return {};
    }
    if (!stages.Reach(0.25f)) return cancelled();
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
        error = "out of memory for the compact heightfield";
        return {};
    }
    hf.reset();
    BlockSolids(ctx, in, cfg, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        error = "navigation erosion failed";
        return {};
    }
    if (!stages.Reach(0.4f)) return cancelled();
    if (!rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "navigation regions could not be built";
        return {};
    }
    if (!stages.Reach(0.7f)) return cancelled();

    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "navigation contours could not be built";
        return {};
    }
    RecastPtr<rcPolyMesh> pm(rcAllocPolyMesh());
    if (!pm || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pm)) {
        error = "navigation polygons could not be built";
        return {};
    }
    if (pm->npolys == 0) {
        error = "nothing walkable for an agent of this size";
        return {};
    }
    if (pm->nverts >= 0xffff) {
        error = "navigation mesh has too many vertices; use a larger cell size";
        return {};
    }
    if (!stages.Reach(0.8f)) return cancelled();
    RecastPtr<rcPolyMeshDetail> dm(rcAllocPolyMeshDetail());
    if (!dm || !rcBuildPolyMeshDetail(&ctx, *pm, *chf, cfg.detailSampleDist,
                                      cfg.detailSampleMaxError, *dm)) {
        error = "navigation height detail could not be built";
        return {};
    }
    chf.reset();
    if (!stages.Reach(0.95f)) return cancelled();
    return Pack(*pm, *dm, s, cfg, error);
}

}  // namespace engine
