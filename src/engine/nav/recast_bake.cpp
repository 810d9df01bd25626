// The Recast pipeline, tile by tile: rasterise, filter, block solids, erode by the agent
// radius, partition, trace contours, make polygons and height detail, pack them for Detour.
// Tiles keep each partition small, which is what keeps a large level's bake fast.
#include "engine/nav/recast_bake.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

constexpr int kTileCells = 128;

struct FreeRecast {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, FreeRecast>;

// The whole input in Recast's form, shared by every tile.
struct Source {
    std::vector<float> verts;
    std::vector<unsigned char> areas;  // per triangle
    std::vector<float> triBounds;      // per triangle: min x, min z, max x, max z
    const NavMeshBuildInput* input = nullptr;
};

rcConfig BaseConfig(const NavMeshBuildSettings& s) {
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
    cfg.mergeRegionArea = 5 * cfg.minRegionArea;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = kTileCells;
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = kTileCells + 2 * cfg.borderSize;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    return cfg;
}

Source MakeSource(const NavMeshBuildInput& in, float slopeDegrees) {
    Source src;
    src.input = &in;
    src.verts.reserve(in.vertices.size() * 3);
    for (const Vec3& v : in.vertices) src.verts.insert(src.verts.end(), {v.x, v.y, v.z});
    const float minUp = std::cos(slopeDegrees / 180.0f * RC_PI);
    const int ntris = in.triangleCount();
    src.areas.assign(static_cast<size_t>(ntris), RC_NULL_AREA);
    src.triBounds.resize(static_cast<size_t>(ntris) * 4);
    for (int t = 0; t < ntris; ++t) {
        const float* v[3];
        for (int k = 0; k < 3; ++k) v[k] = &src.verts[static_cast<size_t>(in.indices[t * 3 + k]) * 3];
        float* b = &src.triBounds[static_cast<size_t>(t) * 4];
        b[0] = std::min({v[0][0], v[1][0], v[2][0]});
        b[1] = std::min({v[0][2], v[1][2], v[2][2]});
        b[2] = std::max({v[0][0], v[1][0], v[2][0]});
        b[3] = std::max({v[0][2], v[1][2], v[2][2]});
        if (!in.walkable[static_cast<size_t>(t)]) continue;
        float e0[3], e1[3], n[3];
        rcVsub(e0, v[1], v[0]);
        rcVsub(e1, v[2], v[0]);
        rcVcross(n, e0, e1);
        const float len = std::sqrt(rcVdot(n, n));
        if (len > 0 && n[1] / len > minUp) src.areas[static_cast<size_t>(t)] = RC_WALKABLE_AREA;
    }
    return src;
}

bool Overlaps(const float* b, const float* bmin, const float* bmax) {
    return b[0] <= bmax[0] && b[2] >= bmin[0] && b[1] <= bmax[2] && b[3] >= bmin[2];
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

// After erosion, so a doorway never widens the walkable area; a different area splits the
// partition at the doorway's edges, which gives it polygons of its own. True when a doorway
// reaches into this tile.
bool MarkGates(rcContext& ctx, const NavMeshBuildInput& in, const rcConfig& cfg,
               rcCompactHeightfield& chf) {
    const float climb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    std::vector<float> poly;
    bool any = false;
    for (const auto& v : in.gates) {
        float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
        for (Vec2 p : v.footprint) {
            lo[0] = std::min(lo[0], p.x), lo[1] = std::min(lo[1], p.y);
            hi[0] = std::max(hi[0], p.x), hi[1] = std::max(hi[1], p.y);
        }
        if (lo[0] > cfg.bmax[0] || hi[0] < cfg.bmin[0] || lo[1] > cfg.bmax[2] || hi[1] < cfg.bmin[2])
            continue;
        any = true;
        poly.clear();
        for (Vec2 p : v.footprint) poly.insert(poly.end(), {p.x, v.minY, p.y});
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(v.footprint.size()),
                             v.minY - climb, v.maxY, kNavGateArea, chf);
    }
    return any;
}

// One tile's Detour data; empty (and no error) where nothing is walkable.
std::vector<unsigned char> BakeTile(const Source& src, const NavMeshBuildSettings& s,
                                    rcConfig cfg, int tx, int tz, std::string& error) {
    const NavMeshBuildInput& in = *src.input;
    const float tile = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
    cfg.bmin[0] += static_cast<float>(tx) * tile - pad;
    cfg.bmin[2] += static_cast<float>(tz) * tile - pad;
    cfg.bmax[0] = cfg.bmin[0] + tile + 2 * pad;
    cfg.bmax[2] = cfg.bmin[2] + tile + 2 * pad;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (int t = 0; t < in.triangleCount(); ++t) {
        if (!Overlaps(&src.triBounds[static_cast<size_t>(t) * 4], cfg.bmin, cfg.bmax)) continue;
        tris.insert(tris.end(), {in.indices[t * 3], in.indices[t * 3 + 1], in.indices[t * 3 + 2]});
        areas.push_back(src.areas[static_cast<size_t>(t)]);
    }
    if (tris.empty()) return {};

    rcContext ctx(false);
    RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                                    cfg.ch)) {
        error = "out of memory for the navigation heightfield";
        return {};
    }
    if (!rcRasterizeTriangles(&ctx, src.verts.data(), static_cast<int>(in.vertices.size()),
                              tris.data(), areas.data(), static_cast<int>(areas.size()), *hf,
                              cfg.walkableClimb)) {
        error = "navigation geometry could not be rasterised";
        return {};
    }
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
    // Layer partitioning takes about a third of the watershed's time; inside a tile its
    // regions stay small enough for good polygons.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        error = "navigation regions could not be built";
        return {};
    }
    // Layers merge across areas, which would swallow a doorway; a tile with one is partitioned
    // in monotone sweeps instead, which keep areas apart and cost about the same.
    const bool gated = MarkGates(ctx, in, cfg, *chf);
    const bool regions =
        gated ? rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea,
                                       cfg.mergeRegionArea)
              : rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea);
    if (!regions) {
        error = "navigation regions could not be built";
        return {};
    }
    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    RecastPtr<rcPolyMesh> pm(rcAllocPolyMesh());
    if (!cset || !pm ||
        !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) ||
        !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pm)) {
        error = "navigation polygons could not be built";
        return {};
    }
    if (pm->npolys == 0) return {};
    RecastPtr<rcPolyMeshDetail> dm(rcAllocPolyMeshDetail());
    if (!dm || !rcBuildPolyMeshDetail(&ctx, *pm, *chf, cfg.detailSampleDist,
                                      cfg.detailSampleMaxError, *dm)) {
        error = "navigation height detail could not be built";
        return {};
    }

    // The default query filter passes only polygons with some flag set.
    for (int i = 0; i < pm->npolys; ++i)
        pm->flags[i] = pm->areas[i] != RC_NULL_AREA ? kNavPolyWalkable : 0;
    dtNavMeshCreateParams p{};
    p.verts = pm->verts;
    p.vertCount = pm->nverts;
    p.polys = pm->polys;
    p.polyAreas = pm->areas;
    p.polyFlags = pm->flags;
    p.polyCount = pm->npolys;
    p.nvp = pm->nvp;
    p.detailMeshes = dm->meshes;
    p.detailVerts = dm->verts;
    p.detailVertsCount = dm->nverts;
    p.detailTris = dm->tris;
    p.detailTriCount = dm->ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = static_cast<float>(cfg.walkableClimb) * cfg.ch;
    p.tileX = tx;
    p.tileY = tz;
    rcVcopy(p.bmin, pm->bmin);
    rcVcopy(p.bmax, pm->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        error = "navigation tile could not be packed";
        return {};
    }
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

}  // namespace

NavTileSet BakeNavMeshTiles(const NavMeshBuildInput& in, const NavMeshBuildSettings& s,
                            const NavBakeProgress& report, std::string& error) {
    if (in.empty()) {
        error = "no walkable or obstacle geometry to bake";
        return {};
    }
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || !(s.agentRadius >= 0)) {
        error = "navigation bake settings out of range";
        return {};
    }
    const Source src = MakeSource(in, s.agentMaxSlope);
    rcConfig cfg = BaseConfig(s);
    rcCalcBounds(src.verts.data(), static_cast<int>(in.vertices.size()), cfg.bmin, cfg.bmax);
    // Nothing below the lowest walkable surface matters, and leaving it out (a ground box's
    // underside) halves the spans to build.
    float lowest = cfg.bmax[1];
    for (size_t t = 0; t < src.areas.size(); ++t)
        if (src.areas[t] == RC_WALKABLE_AREA)
            for (int k = 0; k < 3; ++k)
                lowest = std::min(lowest, in.vertices[static_cast<size_t>(in.indices[t * 3 + k])].y);
    cfg.bmin[1] = std::max(cfg.bmin[1], lowest - s.cellHeight);
    // Spans top out at the next multiple of the cell height above a surface, and float noise
    // in that rounding lifts a floor at a round height by a whole cell. With the grid's base
    // just under a multiple of the cell height, floors at round heights bake where they are.
    cfg.bmin[1] = (std::floor(cfg.bmin[1] / cfg.ch) - 0.99f) * cfg.ch;

    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    const int tilesX = (gw + kTileCells - 1) / kTileCells;
    const int tilesZ = (gh + kTileCells - 1) / kTileCells;
    NavTileSet out;
    out.origin = {cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]};
    out.tileSize = static_cast<float>(kTileCells) * cfg.cs;
    out.tileCount = tilesX * tilesZ;
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            std::vector<unsigned char> data = BakeTile(src, s, cfg, tx, tz, error);
            if (!error.empty()) return {};
            if (!data.empty()) {
                const auto* header = reinterpret_cast<const dtMeshHeader*>(data.data());
                out.maxPolysPerTile = std::max(out.maxPolysPerTile, header->polyCount);
                out.tiles.push_back(std::move(data));
            }
            const int done = tz * tilesX + tx + 1;
            if (report.progress) report.progress->store(0.95f * float(done) / float(out.tileCount));
            if (report.cancel && report.cancel->load()) {
                error = "bake cancelled";
                return {};
            }
        }
    }
    if (out.tiles.empty()) error = "nothing walkable for an agent of this size";
    return out;
}

}  // namespace engine
