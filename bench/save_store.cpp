// Cost of one save-store change (a whole-file atomic rewrite with fsync) at the game's size of
// a few dozen keys, and of the number texts the wallet writes every change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/numbers.hpp"
#include "engine/scene/world.hpp"
#include "persistence/json_save_system.hpp"

namespace {

void BM_SetDoubleWithThirtyKeys(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "memeroad-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::WorldSettings settings;
        settings.dataDir = dir;
        engine::World world(settings);
        for (int i = 0; i < 30; ++i) game::JsonSaveSystem::SetInt(world, "Key" + std::to_string(i), i);
        double money = 100;
        for (auto _ : state) game::JsonSaveSystem::SetDouble(world, "Money", money += 1.5);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SetDoubleWithThirtyKeys)->Unit(benchmark::kMicrosecond);

void BM_FormatGeneralDouble(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatGeneral(v += 0.25));
}
BENCHMARK(BM_FormatGeneralDouble);

void BM_FormatNumberOneDecimal(benchmark::State& state) {
    const engine::Locale locale;
    double v = 999.96;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatNumber(v += 0.25, "0.0", locale));
}
BENCHMARK(BM_FormatNumberOneDecimal);

void BM_ParseDouble(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseDouble(" 1.2345678901234567E+15 "));
}
BENCHMARK(BM_ParseDouble);

}  // namespace
