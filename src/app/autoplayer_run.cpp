/*
 * Starts the scripted player in a loaded world and, once the run is over, turns its log into a
 * printed summary and an SVG chart. The Ref from the start call is handed back to the finishing
 * call, which fails with exit code 1 if it no longer leads to a player. The chart goes to the
 * --plot path, or into the data folder when none was given.
 */
#include "app/autoplayer_run.hpp"

#include <cstdio>
#include <fstream>

#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"
#include "tools/autoplayer.hpp"

namespace app {

engine::Ref<content::Autoplayer> StartAutoplayer(engine::World& world) {
    content::Autoplayer* autoplayer = content::AddAutoplayer(world);
    if (!autoplayer) std::fprintf(stderr, "memeroad: --autoplayer needs the main level (--scene 1)\n");
    return autoplayer;
}

int FinishAutoplayer(engine::World& world, engine::Ref<content::Autoplayer> autoplayer,
                     const Options& options) {
    content::Autoplayer* a = autoplayer.get();
    if (!a) return 1;
    a->Finish();
    std::fputs(a->log.Summary().c_str(), stdout);
    std::string path = options.plot;
    if (path.empty()) {
        engine::FileResult folder = engine::ResolveDataFolder(options.dataDir);
        if (!folder.ok) {
            std::fprintf(stderr, "memeroad: no folder for the chart: %s\n", folder.message.c_str());
            return 1;
        }
        path = folder.value + "/autoplayer.svg";
    }
    std::ofstream out(path, std::ios::binary);
    out << a->log.Svg();
    out.close();
    // Closing first flushes the buffer, so a late write error shows here, as does a file that
    // never opened.
    if (!out) {
        std::fprintf(stderr, "memeroad: could not write the chart to %s\n", path.c_str());
        return 1;
    }
    std::printf("autoplayer: chart written to %s (%.0f game seconds)\n", path.c_str(),
                world.time().time);
    return 0;
}

}  // namespace app
