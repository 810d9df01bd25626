// What a bake takes in: world-space triangles marked walkable or blocking, solid volumes whose
// inside is never walkable, and the agent size the mesh is made for.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/vec.hpp"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    // Voxel size: smaller follows obstacles more closely and bakes more slowly.
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    float minRegionArea = 4.0f;     // square units; smaller islands are dropped
    float maxEdgeLength = 12.0f;    // units
};

struct NavMeshBuildInput {
    // A prism standing on a convex footprint (x, z), from minY to maxY.
    struct Volume {
        std::vector<Vec2> footprint;
        float minY = 0.0f;
        float maxY = 0.0f;
        bool walkableTop = false;  // a platform: only its inside is blocked
    };

    std::vector<Vec3> vertices;
    std::vector<int> indices;        // three per triangle; a face is up when (b-a)x(c-a) points up
    std::vector<uint8_t> walkable;   // one per triangle: 1 walkable if flat enough, 0 blocking
    std::vector<Volume> solids;      // boxes: their inside is never walkable
    // Doorways: baked as polygons of their own, so that a door can close them at run time.
    std::vector<Volume> gates;

    void AddTriangles(const std::vector<Vec3>& worldVertices, const std::vector<int>& triangleIndices,
                      bool walkableSurface);
    // A box given by its eight world-space corners, in the order of BoxCorners().
    void AddBox(const Vec3 (&corners)[8], bool walkableTop);
    // A doorway given like a box; it adds no geometry.
    void AddGate(const Vec3 (&corners)[8]);
    bool empty() const { return indices.empty(); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

// Corners of an axis-aligned box around the origin; bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
void BoxCorners(Vec3 halfSize, Vec3 (&out)[8]);

}  // namespace engine
