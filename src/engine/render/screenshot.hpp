// Writing frames as PNG files. GL reads rows bottom-up; files store them top-down.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// `rgba` holds width * height pixels, the bottom row first. Empty string on success, else why not.
std::string WritePngBottomUp(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// The next screenshot's file name in `folder`: "screenshot-0001.png" and up, skipping files that exist.
std::string NextScreenshotPath(const std::string& folder);

}  // namespace engine
