// The per-World lists of what can be drawn: renderers join while active and leave when they go
// inactive or are destroyed, so drawing walks only live things. Also advances particle bursts
// in scaled time, which game code can observe without a window.
#pragma once
#include <vector>

#include "engine/scene/system.hpp"

namespace engine {

class MeshRenderer;
class LineRenderer;
class ParticleSystem;
class TextMesh;

class RenderRegistry : public System {
public:
    using System::System;

    // Idempotent both ways; O(1) through the slot each component keeps.
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(LineRenderer& r);
    void Remove(LineRenderer& r);
    void Add(ParticleSystem& r);
    void Remove(ParticleSystem& r);
    void Add(TextMesh& r);
    void Remove(TextMesh& r);
    // Joins while active, leaves otherwise: what each renderer does when its state changes.
    template <class R>
    void Track(R& r, bool active) {
        if (active)
            Add(r);
        else
            Remove(r);
    }

    const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
    const std::vector<LineRenderer*>& lines() const { return lines_; }
    const std::vector<ParticleSystem*>& particles() const { return particles_; }
    const std::vector<TextMesh*>& labels() const { return labels_; }

    void Animate() override;

private:
    std::vector<MeshRenderer*> meshes_;
    std::vector<LineRenderer*> lines_;
    std::vector<ParticleSystem*> particles_;
    std::vector<TextMesh*> labels_;
};

}  // namespace engine
