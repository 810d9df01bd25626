// Reading and writing "memeObjects.json": a file that is not of the form is refused whole, a
// bad record only costs itself.
#include "economy/meme_object_data.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/platform/json.hpp"

namespace game {
namespace {

using engine::Json;

// The float's shortest text read back as a double, so 0.1f is written "0.1", not
// "0.10000000149011612", and still reads back to the same float.
// Not-a-number would be written as null; a pose is never read back, so 0 is harmless.
double Widen(float value) {
    if (!std::isfinite(value)) return 0;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// A member that is absent (or null) keeps its default; one that is present must be a number.
bool ReadNumber(const Json& object, const char* name, float& out) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

bool ReadVector(const Json& record, const char* name,
                std::initializer_list<std::pair<const char*, float*>> members) {
    auto it = record.find(name);
    if (it == record.end()) return true;
    if (!it->is_object()) return false;
    for (auto [member, out] : members)
        if (!ReadNumber(*it, member, *out)) return false;
    return true;
}

}  // namespace

std::string WriteMemeObjects(const MemeObjectDataWrapper& wrapper) {
    Json objects = Json::array();
    for (const MemeObjectData& d : wrapper.objects) {
        Json record;
        record["prefabName"] = d.prefabName;
        record["position"] = {
            {"x", Widen(d.position.x)}, {"y", Widen(d.position.y)}, {"z", Widen(d.position.z)}};
        record["rotation"] = {{"x", Widen(d.rotation.x)},
                              {"y", Widen(d.rotation.y)},
                              {"z", Widen(d.rotation.z)},
                              {"w", Widen(d.rotation.w)}};
        if (d.slot) record["slot"] = *d.slot;
        if (d.collectMoney) record["collectMoney"] = Widen(*d.collectMoney);
        objects.push_back(std::move(record));
    }
    Json root;
    root["objects"] = std::move(objects);
    if (wrapper.savedAt && std::isfinite(*wrapper.savedAt)) root["savedAt"] = *wrapper.savedAt;
    return engine::WriteJson(root);
}

std::optional<MemeObjectDataWrapper> ReadMemeObjects(const std::string& text, std::string* error,
                                                     std::vector<std::string>* dropped) {
    auto fail = [&](std::string why) -> std::optional<MemeObjectDataWrapper> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    engine::JsonResult parsed = engine::ParseJson(text);
    if (!parsed.ok) return fail(parsed.message);
    const Json& root = parsed.value;
    if (!root.is_object()) return fail("not a JSON object");
    auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) return fail("no \"objects\" array");

    MemeObjectDataWrapper wrapper;
    // One bad record costs only its own meme.
    auto drop = [&](const std::string& why) {
        if (dropped) dropped->push_back(why);
    };
    for (size_t i = 0; i < objects->size(); ++i) {
        const Json& record = (*objects)[i];
        std::string where = "record " + std::to_string(i);
        if (!record.is_object()) {
            drop(where + " is not an object");
            continue;
        }
        auto name = record.find("prefabName");
        if (name == record.end() || !name->is_string()) {
            drop(where + " has no \"prefabName\" text");
            continue;
        }
        MemeObjectData d;
        d.prefabName = name->get<std::string>();
        where += " (\"" + d.prefabName + "\")";
        auto& p = d.position;
        auto& r = d.rotation;
        if (!ReadVector(record, "position", {{"x", &p.x}, {"y", &p.y}, {"z", &p.z}})) {
            drop(where + " has a malformed \"position\"");
            continue;
        }
        if (!ReadVector(record, "rotation", {{"x", &r.x}, {"y", &r.y}, {"z", &r.z}, {"w", &r.w}})) {
            drop(where + " has a malformed \"rotation\"");
            continue;
        }
        // The later additions are only hints: a wrong one is left out, the meme is kept.
        if (auto slot = record.find("slot"); slot != record.end() && slot->is_number_integer() &&
                                             slot->get<long long>() >= 0 && slot->get<long long>() < 1000)
            d.slot = static_cast<int>(slot->get<long long>());
        if (auto money = record.find("collectMoney"); money != record.end() && money->is_number()) {
            const double amount = money->get<double>();
            if (std::isfinite(amount) && amount >= 0 && amount <= 3.4e38) d.collectMoney = static_cast<float>(amount);
        }
        wrapper.objects.push_back(std::move(d));
    }
    if (auto at = root.find("savedAt"); at != root.end() && at->is_number() && std::isfinite(at->get<double>()))
        wrapper.savedAt = at->get<double>();
    return wrapper;
}

}  // namespace game
