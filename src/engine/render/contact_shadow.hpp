// A soft dark patch on the ground under a character, darkest at its feet and fading out, so
// figures stand on the ground even where the sun's shadow is off or falls elsewhere.
#pragma once
#include <vector>

#include "engine/render/color_vertex.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Frustum;
class World;

class ContactShadow : public Component {
  public:
    float radius = 0.6f;
    // Darkness at the centre, 0 to 1.
    float strength = 0.45f;
    // Above the object's origin, so the patch clears the ground it stands on.
    float lift = 0.03f;

    int registrySlot = -1;

  protected:
    void OnActiveChanged(bool active) override;
};

// Every active contact shadow of a World.
class ContactShadows {
  public:
    explicit ContactShadows(World&) {}
    void Add(ContactShadow& s);
    void Remove(ContactShadow& s);
    const std::vector<ContactShadow*>& all() const { return all_; }

  private:
    std::vector<ContactShadow*> all_;
};

// Triangles of the patches in view, for the colour stream.
void AppendContactShadows(const ContactShadows& shadows, const Frustum& frustum,
                          uint32_t cullingMask, std::vector<ColorVertex>& out);

}  // namespace engine
