// Draws one primitive mesh with the object's world matrix and a flat-shaded material.
// Unit sizes: box 1 m cube, sphere 1 m across, capsule and cylinder 2 m tall and 1 m across,
// plane 10 x 10 m facing +y; the object's scale sizes them.
#pragma once
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane };

class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(PrimitiveMesh mesh = PrimitiveMesh::Box, MaterialRef material = {})
        : mesh(mesh), sharedMaterial(std::move(material)) {}

    PrimitiveMesh mesh;
    // What is drawn. Assigning it shares the material with every renderer that holds it.
    MaterialRef sharedMaterial;
    // Drawn after the rest of the scene, over whatever stands in front of it: a world-space
    // button must never be hidden by the body it floats over.
    bool drawOnTop = false;

    // This renderer's own copy: made from the shared material on first use and then kept, so
    // changes through it show on this object only.
    Material& material();

protected:
    void OnActiveChanged(bool active) override;

private:
    // The copy material() made; expired once sharedMaterial no longer holds it.
    std::weak_ptr<Material> ownCopy_;
};

// The body of an animated character. We draw it like any mesh renderer.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;
};

}  // namespace engine
