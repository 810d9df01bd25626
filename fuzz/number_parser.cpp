// Any text through the invariant number parsers: no crash, and every number they accept is
// written back as a text that parses to the same value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/numbers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto i = engine::ParseInt(text); i.ok)
        if (engine::ParseInt(engine::FormatInt(i.value)).value != i.value) std::abort();
    if (auto f = engine::ParseFloat(text); f.ok) {
        if (!std::isfinite(f.value)) std::abort();
        auto back = engine::ParseFloat(engine::FormatGeneral(f.value));
        if (!back.ok || back.value != f.value) std::abort();
    }
    if (auto d = engine::ParseDouble(text); d.ok) {
        if (!std::isfinite(d.value)) std::abort();
        auto back = engine::ParseDouble(engine::FormatGeneral(d.value));
        if (!back.ok || back.value != d.value) std::abort();
    }
    engine::ParseBool(text);
    return 0;
}
