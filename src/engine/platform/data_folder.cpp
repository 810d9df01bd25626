// Data folder resolution by the XDG base directory rules, with the game's own overrides first.
#include "engine/platform/data_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

FileResult ResolveDataFolder(const std::string& explicitDir) {
    std::string dir = explicitDir;
    if (dir.empty()) dir = Env("MEMEROAD_DATA_DIR");
    // XDG asks to ignore relative values.
    if (dir.empty() && !Env("XDG_DATA_HOME").empty() && Env("XDG_DATA_HOME")[0] == '/')
        dir = Env("XDG_DATA_HOME") + "/memeroad";
    if (dir.empty() && !Env("HOME").empty()) dir = Env("HOME") + "/.local/share/memeroad";
    if (dir.empty()) return {false, "No data folder: neither HOME nor MEMEROAD_DATA_DIR is set", {}};
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();

    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return {false, "Cannot create data folder " + dir + ": " + ec.message(), {}};
    if (!std::filesystem::is_directory(dir, ec)) return {false, "Data folder " + dir + " is not a folder", {}};
    return {true, {}, dir};
}

}  // namespace engine
