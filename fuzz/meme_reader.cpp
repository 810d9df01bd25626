// Any text as "memeObjects.json": reading never crashes, and the records it keeps are written
// back as a file that reads back to the same records.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "economy/meme_object_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> dropped;
    auto records = game::ReadMemeObjects(text, &error, &dropped);
    if (!records) return 0;
    const std::string written = game::WriteMemeObjects(*records);
    auto again = game::ReadMemeObjects(written, &error, &dropped);
    if (!again || again->objects.size() != records->objects.size()) std::abort();
    if (game::WriteMemeObjects(*again) != written) std::abort();
    return 0;
}
