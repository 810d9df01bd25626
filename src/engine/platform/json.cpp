// Thin wrapper over nlohmann/json so callers never see its exceptions.
#include "engine/platform/json.hpp"

namespace engine {

JsonResult ParseJson(const std::string& text) {
    JsonResult r;
    try {
        r.value = Json::parse(text);
        r.ok = true;
    } catch (const Json::exception& e) {
        r.message = e.what();
    }
    return r;
}

std::string WriteJson(const Json& value) {
    return value.dump(4, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
