// Temporary folders for tests; needs only the standard library so every test program links it.
#include "support/temp_world.hpp"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A test may leave part of the tree read-only; give each folder back before entering it.
void MakeWritable(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(p, ec))) return;
    fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ec);
    for (const auto& entry : fs::directory_iterator(p, ec)) MakeWritable(entry.path());
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "memeroad-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    MakeWritable(path_);
    std::error_code ec;
    fs::remove_all(path_, ec);
}
