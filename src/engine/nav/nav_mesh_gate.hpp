// A doorway on the navigation mesh: the bake gives it polygons of its own, and closing it takes
// them out of every path, nearest-point query and crowd move until it opens again. Agents whose
// way it changes plan again at once.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class NavMesh;

class NavMeshGate : public Component {
public:
    // The doorway in the object's frame: a box across the opening, standing on the ground.
    // Deep enough (a metre or more) that the bake keeps it as polygons of its own.
    Vec3 center{0.0f, 1.0f, 0.0f};
    Vec3 size{2.0f, 2.0f, 1.5f};
    // Agents standing in the doorway when it closes step out to this side (the object's +z
    // by default, its -z when negative); they would otherwise land on whichever side is nearer.
    float exitSide = 1.0f;

    void SetClosed(bool closed);
    bool closed() const { return closed_; }
    // Doorway polygons found on the current mesh; 0 without a mesh or when the bake missed it.
    int polygonCount() const { return static_cast<int>(polys_.size()); }

protected:
    void OnActiveChanged(bool active) override;
    void OnDetach() override;

private:
    friend class NavMesh;
    NavMesh* owner_ = nullptr;
    bool closed_ = false;
    std::vector<uint32_t> polys_;
};

}  // namespace engine
