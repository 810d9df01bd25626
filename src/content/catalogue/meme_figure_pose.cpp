#include "content/catalogue/meme_figure_pose.hpp"

#include "content/catalogue/figure_poser.hpp"
#include "engine/scene/world.hpp"

namespace content {

void MemeFigurePose::Start() { Join(); }

void MemeFigurePose::OnEnable() {
    // Before its Start the parts are not all there yet.
    if (started()) Join();
}

void MemeFigurePose::Join() { world().Service<FigurePoser>().Add(*this); }

void MemeFigurePose::OnDisable() { world().Service<FigurePoser>().Remove(*this); }

void MemeFigurePose::OnDestroy() { world().Service<FigurePoser>().Remove(*this); }

}  // namespace content
