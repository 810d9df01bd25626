// Poses the World's meme figures once a frame, after the behaviours and before drawing, from
// one packed list: a crowd's figures are far apart in memory, and walking them together lets
// the next ones' parts arrive while the current one is posed. Only the main camera's view
// decides how often a figure is posed (FigureSight); nothing else reads the pose.
#pragma once
#include <cstdint>
#include <vector>

#include "content/catalogue/figure_sight.hpp"
#include "engine/scene/system.hpp"

namespace engine {
class ContactShadow;
class Transform;
}  // namespace engine

namespace game {
class MovingObject;
}

namespace content {

class MemeFigurePose;

class FigurePoser : public engine::System {
  public:
    explicit FigurePoser(engine::World& world) : System(world), sight_(world) {}

    // Far figures are posed every this many frames.
    static constexpr int kFarEvery = 4;

    // A started figure joins, posed first thing; one that leaves keeps its swing for its return.
    void Add(MemeFigurePose& pose);
    void Remove(MemeFigurePose& pose);
    size_t size() const { return figures_.size(); }

    void Render() override;

  private:
    // The parts as the figure's Start found them: they sit on the figure's own object and its
    // children and die only with it, so a pose reads them without a liveness check.
    struct Figure {
        MemeFigurePose* owner;
        engine::Transform* root;
        engine::Transform* frame;
        engine::Transform* hips[2];
        engine::Transform* thighs[2];
        game::MovingObject* unit;
        engine::ContactShadow* contact;
        float half;  // half the height
        float swingDuration;
        float sitDrop;
        float swing;
        float pending;  // frame time not yet posed
        float pitch;
        float phase;
        float lift;
        float contactStrength;
        uint8_t stagger;
        bool posed;
        bool seated;
        bool carried;
    };
    bool Due(const Figure& f, long frame);
    static void Pose(Figure& f);

    FigureSight sight_;
    std::vector<Figure> figures_;
    std::vector<uint32_t> due_;
};

}  // namespace content
