/*
 * Saves bottom-up RGBA pixels as a top-down PNG and picks numbered file names for such pictures.
 * Errors come back as text rather than exceptions, with an empty string meaning success.
 */
#include "engine/render/screenshot.hpp"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace engine {

std::string WritePngBottomUp(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The sizes are widened to size_t before multiplying, so a large picture cannot overflow int
    // here.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return "no pixels to write";
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> flipped(stride * static_cast<size_t>(height));
    // With height 3, output row 0 comes from input row 2, and row 2 from row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba.data() + static_cast<size_t>(height - 1 - y) * stride, stride,
                    flipped.data() + static_cast<size_t>(y) * stride);
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(stride)))
        return "cannot write " + path;
    return {};
}

std::string NextScreenshotPath(const std::string& folder) {
    for (int i = 1;; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "screenshot-%04d.png", i);
        auto p = std::filesystem::path(folder) / name;
        // The error_code overload reports failure as "does not exist" instead of throwing, so an
        // unreadable folder ends the search.
        std::error_code ec;
        if (!std::filesystem::exists(p, ec) || i >= 9999) return p.string();
    }
}

}  // namespace engine
