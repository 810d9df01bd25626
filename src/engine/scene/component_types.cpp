#include "engine/scene/component_types.hpp"

#include <unordered_map>

namespace engine {

namespace {
// By the address of the type's record: a class seen through two records (two shared
// libraries) gets two numbers, which costs a table entry and nothing else.
std::unordered_map<const std::type_info*, uint32_t>& Numbers() {
    static std::unordered_map<const std::type_info*, uint32_t> numbers;
    return numbers;
}
}  // namespace

uint32_t ComponentTypeNumber(const std::type_info& type) {
    auto& numbers = Numbers();
    auto [it, added] = numbers.try_emplace(&type, uint32_t(numbers.size()));
    return it->second;
}

uint32_t ComponentTypeCount() { return uint32_t(Numbers().size()); }

}  // namespace engine
