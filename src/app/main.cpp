// The memeroad executable: parses the command line and runs the game.
#include <cstdio>

#include "app/command_line.hpp"
#include "app/game_run.hpp"
#include "content/catalogue/data_reader.hpp"
#include "content/data_tables.hpp"
#include "engine/platform/browser_storage.hpp"

int main(int argc, char** argv) {
    app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    // A bad command line exits with 2, while failures in the tables or the run's setup exit with
    // 1, so a script can tell them apart.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "memeroad: %s (see --help)\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    try {
        // Loaded before RunGame, so a DataError ends the program before a World or window exists.
        content::LoadDataTables();
    } catch (const content::DataError& e) {
        std::fprintf(stderr, "memeroad: %s\n", e.what());
        return 1;
    }
#ifdef __EMSCRIPTEN__
    engine::KeepDataFolderInBrowserStorage();
#endif
    return app::RunGame(parsed.options);
}
