// Any text as "save.json": reading never crashes, and whatever it keeps is written back as a file
// that reads back to the same store.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.hpp"
#include "persistence/json_save_system.hpp"

using Wrapper = game::JsonSaveSystem::SerializationWrapper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Log log;
    std::string error;
    std::vector<std::string> dropped;
    auto wrapper = Wrapper::FromJson(text, error, &dropped);
    if (!wrapper) return 0;
    game::SaveData store = wrapper->ToDictionary(log);
    const std::string written = Wrapper(store).ToJson();
    auto again = Wrapper::FromJson(written, error, &dropped);
    if (!again) std::abort();
    if (Wrapper(again->ToDictionary(log)).ToJson() != written) std::abort();
    return 0;
}
