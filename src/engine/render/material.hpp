// A flat-shaded surface: a colour. Shared between renderers through std::shared_ptr, so a
// change to a shared material shows on every renderer that uses it.
#pragma once
#include <memory>
#include <string>

#include "engine/core/color.hpp"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::White();
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(Color color, std::string name = {}) {
    return std::make_shared<Material>(Material{std::move(name), color});
}

}  // namespace engine
