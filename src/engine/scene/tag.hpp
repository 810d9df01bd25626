// An object's tag. It reads as a string; assigning one tells the World, which keeps tagged
// objects indexed so that finding them never walks the whole scene.
#pragma once
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Tag {
public:
    static constexpr const char* kUntagged = "Untagged";

    explicit Tag(GameObject& owner) : owner_(owner) {}
    Tag(const Tag&) = delete;
    Tag& operator=(const Tag& other) { return *this = other.value_; }
    Tag& operator=(std::string value);
    Tag& operator=(const char* value) { return *this = std::string(value); }

    operator const std::string&() const { return value_; }
    const std::string& str() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }

    friend bool operator==(const Tag& a, const Tag& b) { return a.value_ == b.value_; }
    friend bool operator==(const Tag& a, std::string_view b) { return a.value_ == b; }
    friend std::string operator+(std::string a, const Tag& b) { return a += b.value_; }
    friend std::string operator+(const Tag& a, std::string_view b) {
        std::string s = a.value_;
        return s += b;
    }
    friend std::ostream& operator<<(std::ostream& os, const Tag& t) { return os << t.value_; }

private:
    GameObject& owner_;
    std::string value_ = kUntagged;
};

}  // namespace engine
