/*
 * Packs baked tiles into one binary file and reads them back, and derives the 64-bit key that ties
 * the file to its bake input. Put writes values as raw bytes and Reader takes them out in the same
 * order, so a change on one side needs the same change on the other. Loading checks magic,
 * checksum and key before it walks the tiles, and a failed check gives an empty set.
 */
#include "engine/nav/nav_mesh_cache.hpp"

#include <cstring>

#include "engine/platform/files.hpp"

namespace engine {
namespace {

constexpr char kMagic[8] = {'M', 'R', 'N', 'A', 'V', 'T', '0', '1'};

// 64-bit FNV-1a, one byte at a time. The state carries over between calls, so the order of calls
// is part of the result.
struct Hasher {
    uint64_t h = 0xcbf29ce484222325ull;
    void Bytes(const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    template <class T>
    void Array(const std::vector<T>& v) {
        // The length goes first so that neighbouring arrays cannot trade elements unnoticed:
        // {1,2},{3} and {1},{2,3} hash differently.
        Value(v.size());
        if (!v.empty()) Bytes(v.data(), v.size() * sizeof(T));
    }
    void Volumes(const std::vector<NavMeshBuildInput::Volume>& vs) {
        Value(vs.size());
        // Field by field, because the raw bytes of a Volume would hash the vector's pointer
        // instead of the points.
        for (const auto& v : vs) {
            Array(v.footprint);
            Value(v.minY);
            Value(v.maxY);
            Value(v.walkableTop);
        }
    }
};

template <class T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

struct Reader {
    const std::string& in;
    size_t at = 0;
    bool ok = true;
    template <class T>
    T Get() {
        T v{};
        // A failed read leaves the position alone and returns zero, so a caller may read several
        // fields and test ok once.
        if (at + sizeof v > in.size()) {
            ok = false;
            return v;
        }
        std::memcpy(&v, in.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
};

uint64_t Checksum(const char* data, size_t n) {
    Hasher h;
    h.Bytes(data, n);
    return h.h;
}

}  // namespace

uint64_t NavBakeKey(const NavMeshBuildInput& input, const NavMeshBuildSettings& s) {
    Hasher h;
    // With the magic in the key, a new magic also changes every key.
    h.Bytes(kMagic, sizeof kMagic);
    h.Array(input.vertices);
    h.Array(input.indices);
    h.Array(input.walkable);
    h.Volumes(input.solids);
    h.Volumes(input.gates);
    for (float f : {s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize,
                    s.cellHeight, s.minRegionArea, s.maxEdgeLength})
        h.Value(f);
    return h.h;
}

NavTileSet LoadNavTiles(const std::string& path, uint64_t key) {
    FileResult file = ReadFile(path);
    const std::string& in = file.value;
    // Magic, key, payload, and a checksum over all before it.
    if (!file.ok || in.size() < sizeof kMagic + 16 || std::memcmp(in.data(), kMagic, sizeof kMagic))
        return {};
    // At the smallest accepted size, 24 bytes, body is 16: magic and key.
    size_t body = in.size() - sizeof(uint64_t);
    uint64_t sum = 0;
    std::memcpy(&sum, in.data() + body, sizeof sum);
    if (sum != Checksum(in.data(), body)) return {};
    Reader r{in, sizeof kMagic};
    if (r.Get<uint64_t>() != key) return {};
    NavTileSet t;
    // Braces evaluate left to right, which keeps x, y, z in file order.
    t.origin = {r.Get<float>(), r.Get<float>(), r.Get<float>()};
    t.tileSize = r.Get<float>();
    t.tileCount = r.Get<int32_t>();
    t.maxPolysPerTile = r.Get<int32_t>();
    uint32_t count = r.Get<uint32_t>();
    for (uint32_t i = 0; i < count && r.ok; ++i) {
        uint32_t size = r.Get<uint32_t>();
        if (!r.ok || r.at + size > body) return {};
        t.tiles.emplace_back(in.begin() + long(r.at), in.begin() + long(r.at + size));
        r.at += size;
    }
    // Reader may run on into the checksum bytes; comparing with body catches that as well as
    // leftover data.
    if (!r.ok || r.at != body) return {};
    return t;
}

bool SaveNavTiles(const std::string& path, uint64_t key, const NavTileSet& t) {
    std::string out(kMagic, sizeof kMagic);
    Put(out, key);
    Put(out, t.origin.x);
    Put(out, t.origin.y);
    Put(out, t.origin.z);
    Put(out, t.tileSize);
    Put(out, int32_t(t.tileCount));
    Put(out, int32_t(t.maxPolysPerTile));
    Put(out, uint32_t(t.tiles.size()));
    for (const auto& tile : t.tiles) {
        Put(out, uint32_t(tile.size()));
        out.append(reinterpret_cast<const char*>(tile.data()), tile.size());
    }
    Put(out, Checksum(out.data(), out.size()));
    return WriteFileAtomic(path, out).ok;
}

}  // namespace engine
