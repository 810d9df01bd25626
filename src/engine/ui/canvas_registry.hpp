// The active canvases of a World, and the order in which they and their elements are drawn
// and hit: the renderer walks it front to back reversed, the event system front to back.
#pragma once
#include <vector>

namespace engine {

class Canvas;
class RectTransform;
class World;

class CanvasRegistry {
public:
    explicit CanvasRegistry(World&) {}

    // Every active, enabled canvas, in no set order (a removal moves the last into its place).
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Root canvases back to front: world space, then camera canvases by camera depth, then
    // overlays; each by sorting order, then activation order.
    std::vector<Canvas*> DrawOrder() const;
    // The active elements of a canvas back to front: depth first, a parent before its
    // children, earlier siblings first.
    static std::vector<RectTransform*> Elements(const Canvas& canvas);

    // Both in constant time, so a level full of labels comes and goes cheaply.
    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);

private:
    std::vector<Canvas*> canvases_;
    unsigned long long activations_ = 0;
};

}  // namespace engine
