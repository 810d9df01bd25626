// Cost of one save-store change (a whole-file atomic rewrite with fsync) at the game's size of
// a few dozen keys, and of the number texts the wallet writes every change.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/numbers.hpp"
#include "engine/platform/file_writer.hpp"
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

// What a frame pays for a change when writes are deferred, as the game runs them: the setter
// alone, while the writer thread keeps writing and fsyncing the file. Frames end every 16 calls,
// and a collection (the file's text made, handed to the thread) at most every 250 ms.
void BM_DeferredSetterWhileTheFileIsWritten(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "memeroad-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::vector<double> micros, whileWriting;
    micros.reserve(1 << 20);
    whileWriting.reserve(1 << 20);
    {
        engine::WorldSettings settings;
        settings.dataDir = dir;
        engine::World world(settings);
        world.Service<engine::FileWriter>().SetDeferred(true, true);
        for (int i = 0; i < 30; ++i) game::JsonSaveSystem::SetInt(world, "Key" + std::to_string(i), i);
        auto& writer = world.Service<engine::FileWriter>();
        double money = 100;
        long n = 0;
        for (auto _ : state) {
            // A batch handed over and not yet reported back is on its way to the disk.
            const bool writing = writer.committed() < writer.collected();
            auto start = std::chrono::steady_clock::now();
            game::JsonSaveSystem::SetDouble(world, "Money", money += 1.5);
            auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            if (writing) whileWriting.push_back(micros.back());
            if (++n % 16 == 0) {
                state.PauseTiming();
                world.Step(1.0 / 60.0);
                state.ResumeTiming();
            }
        }
        state.counters["commits"] = static_cast<double>(world.Service<engine::FileWriter>().committed());
    }
    std::filesystem::remove_all(dir);
    auto at = [](std::vector<double>& v, double q) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
    };
    state.counters["p50_us"] = at(micros, 0.5);
    state.counters["p99_us"] = at(micros, 0.99);
    state.counters["max_us"] = micros.empty() ? 0.0 : micros.back();
    state.counters["writing_calls"] = static_cast<double>(whileWriting.size());
    state.counters["writing_p99_us"] = at(whileWriting, 0.99);
}
BENCHMARK(BM_DeferredSetterWhileTheFileIsWritten)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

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
