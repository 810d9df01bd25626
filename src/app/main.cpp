// The memeroad executable. For now it runs the engine headless and prints a summary.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene/world.hpp"

int main(int argc, char** argv) {
    double seconds = 10.0;
    uint64_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    }
    engine::WorldSettings settings;
    settings.seed = seed;
    engine::World world(settings);
    auto start = std::chrono::steady_clock::now();
    world.Run(seconds);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("frames %ld, game seconds %.2f, objects %zu, frame cost %.4f ms\n", world.time().frameCount,
                world.time().time, world.objectCount(), ms / std::max(1L, world.time().frameCount));
    return 0;
}
