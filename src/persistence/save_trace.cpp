/*
 * Keeps a picture in memory of the tracked files' texts and prints its digest. TraceSaves fills
 * the picture from disk once, then the writer's callbacks update it with each collected batch and
 * report each commit by number. Matching the numbers of the queued and committed lines tells which
 * digest is known to have reached the disk.
 */
#include "persistence/save_trace.hpp"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "engine/platform/file_writer.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/world.hpp"

namespace game {
namespace {

// Digest goes through the names in this order, so reordering them changes every digest.
constexpr std::array<const char*, 3> kFiles = {"save.json", "memeObjects.json", "prefs.json"};

using Texts = std::map<std::string, std::optional<std::string>>;

void Mix(uint64_t& h, const std::string& bytes) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // The extra byte closes each string. Without it "ab" followed by "c" would hash the same as
    // "a" followed by "bc".
    h ^= 0xff;
    h *= 1099511628211ULL;
}

uint64_t Digest(const Texts& texts) {
    uint64_t h = 14695981039346656037ULL;
    for (const char* name : kFiles) {
        Mix(h, name);
        auto it = texts.find(name);
        Mix(h, it != texts.end() && it->second ? *it->second : std::string("-"));
    }
    return h;
}

Texts ReadAll(const std::string& folder) {
    Texts texts;
    for (const char* name : kFiles) {
        const std::string path = folder + "/" + name;
        // An absent file is kept as nullopt, apart from an empty file, which has a text of length
        // zero.
        texts[name] = engine::FileExists(path) ? std::optional(engine::ReadFile(path).value) : std::nullopt;
    }
    return texts;
}

}  // namespace

uint64_t SaveDigest(const std::string& folder) { return Digest(ReadAll(folder)); }

void TraceSaves(engine::World& world) {
    if (world.dataDir().empty()) return;
    auto& writer = world.Service<engine::FileWriter>();
    auto texts = std::make_shared<Texts>(ReadAll(world.dataDir()));
    std::printf("save: disk %016" PRIx64 "\n", Digest(*texts));
    // Flushed after every line, so the line is out even if the process is killed right afterwards.
    std::fflush(stdout);
    engine::FileWriter* w = &writer;
    writer.onCollected = [texts, w](const std::vector<engine::FileChange>& batch) {
        // Other files of the batch enter the map as well, but Digest looks up only the names in
        // kFiles, so they do not affect the result.
        for (const engine::FileChange& c : batch) (*texts)[engine::FileNameOf(c.path)] = c.text;
        std::printf("save: queued %ld %016" PRIx64 "\n", w->collected(), Digest(*texts));
        std::fflush(stdout);
    };
    writer.fileCommitted.push_back([w] {
        std::printf("save: committed %ld\n", w->committed());
        std::fflush(stdout);
    });
}

}  // namespace game
