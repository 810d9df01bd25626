// The F1 overlay: an ImGui window with the object tree, the selected object's components and
// their main fields, and a graph of recent frame times. Drawn inside an ImGui frame.
#pragma once
#include <array>

#include "engine/scene/object.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
struct SceneStats;

class DebugOverlay {
public:
    explicit DebugOverlay(World& world) : world_(world) {}

    bool visible = false;

    void RecordFrame(float milliseconds);
    void Draw(const SceneStats& stats, int uiElements);

private:
    void Tree(Transform& t);
    void Inspector(GameObject& go);

    World& world_;
    Handle selected_;
    std::array<float, 240> frames_{};
    size_t next_ = 0;
    size_t count_ = 0;
};

}  // namespace engine
