// Test fixture: a headless World on a fresh temporary data folder, its log captured, the
// folder removed afterwards.
#pragma once
#include <string>

#include "engine/scene/world.hpp"

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// The World is destroyed before its folder, so services may still write while shutting down.
class TempWorld {
    TempDir folder_;

public:
    explicit TempWorld(engine::WorldSettings settings = {})
        : dir(folder_.path()), world(WithDir(std::move(settings), dir)) {
        world.log().Capture();
    }

    std::string dir;
    engine::World world;

private:
    static engine::WorldSettings WithDir(engine::WorldSettings s, const std::string& d) {
        s.dataDir = d;
        return s;
    }
};
