// A polyline through a list of points, world space by default, drawn with one colour.
#pragma once
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vec.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
public:
    Color color = Color::White();
    float width = 0.05f;
    // False: the points are in the object's local space.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // An index outside [0, positionCount) logs an error and changes nothing.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    const std::vector<Vec3>& positions() const { return positions_; }

protected:
    void OnActiveChanged(bool active) override;

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
