#include "engine/physics/pair_grid.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>

namespace engine {
namespace {

// The cell follows the shapes' mean width, within these bounds.
constexpr float kMinCell = 0.5f, kMaxCell = 8.0f;
// Of the shapes up to twice that wide, at most this many are left large: a large shape asks the
// trees afresh whenever it moves, and a crowd of a few hundred wider memes walking through ten
// thousand others would cost more than a wider cell.
constexpr size_t kWideLeftLarge = 16;
// A cell widened for them gets this much room over the widest, so that it settles.
constexpr float kWideRoom = 1.05f;

// std::floor is a library call on the baseline instruction set; this is one compare. Far-off
// and broken coordinates land in the outermost cells rather than overflow.
int32_t FloorToInt(float v) {
    if (!(v > -1e9f)) v = -1e9f;
    if (!(v < 1e9f)) v = 1e9f;
    int32_t i = int32_t(v);
    return i - (float(i) > v);
}

}  // namespace

// Small shapes go into a uniform grid over x and z, each in the cell of its box's lower corner:
// a box no wider than a cell reaches one cell further at most, so its own cell and the four
// forward neighbours find every pair once. The cells are kept sorted row by row from one step
// to the next (movers rarely change cell), so the sweep reads memory in order.
void PairGrid::Find(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& flags,
                    const std::vector<uint8_t>& layers, const uint32_t* layerMatrix,
                    std::vector<uint64_t>& out, std::vector<uint32_t>& large) {
    if (!Gather(boxes, flags, layers, layerMatrix, large)) return;
    Sort();
    Sweep(layerMatrix, out);
}

bool PairGrid::Gather(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& flags,
                      const std::vector<uint8_t>& layers, const uint32_t* layerMatrix,
                      std::vector<uint32_t>& large) {
    large.clear();
    cells_.clear();
    const float cell = cell_, inverse = 1 / cell_;
    // First the sizes and layers alone: movers that may only meet large shapes (a layer that
    // ignores itself) need no grid at all.
    double widths = 0;
    size_t counted = 0;
    uint32_t smallLayers = 0, smallTriggerLayers = 0;
    wide_.clear();
    for (uint32_t s = 0; s < flags.size(); ++s) {
        if (!(flags[s] & kPresent)) continue;
        const Bounds& b = boxes[s];
        float w = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
        if (w <= kMaxCell) {
            widths += w;
            ++counted;
        }
        if (w > baseline_ && w <= 2 * baseline_) wide_.push_back(w);
        if (w > cell) {
            large.push_back(s);
            continue;
        }
        smallLayers |= 1u << layers[s];
        if (flags[s] & kTrigger) smallTriggerLayers |= 1u << layers[s];
    }
    // A cell a quarter wider than the mean shape keeps most shapes in the grid and few in each
    // cell, and it is widened for the shapes a little wider than that when they are many. It
    // changes only on a clear drift (taking effect next step), since a new size reshuffles
    // every cell.
    if (counted) {
        baseline_ = std::clamp(float(1.25 * widths / double(counted)), kMinCell, kMaxCell);
        float ideal = baseline_;
        if (wide_.size() > kWideLeftLarge) {
            std::nth_element(wide_.begin(), wide_.begin() + kWideLeftLarge, wide_.end(),
                             std::greater<float>());
            ideal = std::max(ideal, wide_[kWideLeftLarge]);
        }
        if (ideal > baseline_ && ideal > cell_)
            cell_ = std::min(kMaxCell, ideal * kWideRoom);
        else if (ideal > cell_ * 1.25f || ideal < cell_ / 1.25f)
            cell_ = ideal;
    }
    bool pairable = false;
    for (uint32_t t = smallTriggerLayers; t; t &= t - 1)
        if (layerMatrix[__builtin_ctz(t)] & smallLayers) pairable = true;
    if (!pairable) return false;

    seen_.assign(flags.size(), 0);
    auto add = [&](uint32_t s) {
        if (s >= flags.size() || !(flags[s] & kPresent) || seen_[s]) return;
        const Bounds& b = boxes[s];
        seen_[s] = 1;
        if (std::max(b.max.x - b.min.x, b.max.z - b.min.z) > cell) return;
        int32_t x = FloorToInt(b.min.x * inverse), z = FloorToInt(b.min.z * inverse);
        // Row-major, with the sign bits flipped so that negative cells sort first.
        uint64_t key = uint64_t(uint32_t(z) ^ 0x80000000u) << 32 | (uint32_t(x) ^ 0x80000000u);
        cells_.push_back({b, key, s, x, z, (flags[s] & kSphere) != 0,
                          uint8_t((layers[s] & 31) * 2 + ((flags[s] & kTrigger) != 0))});
    };
    // Last step's order first, then anything new.
    for (uint32_t s : order_) add(s);
    for (uint32_t s = 0; s < flags.size(); ++s) add(s);
    return true;
}

void PairGrid::Sort() {
    // Groups first by counting, each keeping last step's order, then each group's run by cell.
    size_t counts[kGroups + 1] = {};
    for (const Item& c : cells_) ++counts[c.group + 1];
    for (int g = 1; g <= kGroups; ++g) counts[g] += counts[g - 1];
    std::copy(std::begin(counts), std::end(counts), std::begin(groupStart_));
    sorted_.resize(cells_.size());
    for (const Item& c : cells_) sorted_[counts[c.group]++] = c;
    cells_.swap(sorted_);
    for (int g = 0; g < kGroups; ++g)
        if (groupStart_[g + 1] - groupStart_[g] > 1) SortRun(groupStart_[g], groupStart_[g + 1]);
    order_.clear();
    for (auto& c : cells_) order_.push_back(c.slot);
}

void PairGrid::SortRun(size_t begin, size_t end) {
    auto before = [](const Item& a, const Item& b) { return a.cell < b.cell; };
    auto first = cells_.begin() + long(begin), last = cells_.begin() + long(end);
    auto [lo, hi] = std::minmax_element(first, last, [](auto& a, auto& b) { return a.z < b.z; });
    const size_t count = end - begin;
    size_t rows = size_t(int64_t(hi->z) - lo->z) + 1;
    int32_t zmin = lo->z;
    if (rows > 4 * count + 64) {
        std::sort(first, last, before);
        return;
    }
    // Rows by counting, keeping last step's order inside each row, then a short insertion sort
    // for what moved sideways.
    rowStart_.assign(rows + 1, 0);
    for (auto it = first; it != last; ++it) ++rowStart_[size_t(it->z - zmin) + 1];
    for (size_t r = 1; r <= rows; ++r) rowStart_[r] += rowStart_[r - 1];
    sorted_.resize(count);
    for (auto it = first; it != last; ++it) sorted_[rowStart_[size_t(it->z - zmin)]++] = *it;
    std::copy(sorted_.begin(), sorted_.begin() + long(count), first);
    for (size_t i = begin + 1; i < end; ++i) {
        if (!before(cells_[i], cells_[i - 1])) continue;
        Item item = cells_[i];
        size_t j = i;
        for (; j > begin && before(item, cells_[j - 1]); --j) cells_[j] = cells_[j - 1];
        cells_[j] = item;
    }
}

namespace {

// Two grid shapes whose boxes overlap make a candidate; two spheres are settled here, from the
// boxes already at hand.
template <class Item>
void Emit(const Item& a, const Item& b, std::vector<uint64_t>& out) {
    if (!a.box.Intersects(b.box)) return;
    uint32_t confirmed = 0;
    if (a.sphere && b.sphere) {
        float r = (a.box.max.x - a.box.min.x + b.box.max.x - b.box.min.x) * 0.5f;
        if ((a.box.center() - b.box.center()).SqrMagnitude() > r * r) return;
        confirmed = uint32_t(PairGrid::kTouching);
    }
    out.push_back(a.slot < b.slot ? uint64_t(a.slot) << 32 | b.slot | confirmed
                                  : uint64_t(b.slot) << 32 | a.slot | confirmed);
}

uint64_t CellKey(int64_t x, int64_t z) {
    auto bits = [](int64_t v) {
        v = std::clamp<int64_t>(v, INT32_MIN, INT32_MAX);
        return uint64_t(uint32_t(int32_t(v)) ^ 0x80000000u);
    };
    return bits(z) << 32 | bits(x);
}

}  // namespace

void PairGrid::Sweep(const uint32_t* layerMatrix, std::vector<uint64_t>& out) {
    auto size = [&](int g) { return groupStart_[g + 1] - groupStart_[g]; };
    for (int g = 0; g < kGroups; ++g) {
        if (!size(g)) continue;
        const uint32_t mask = layerMatrix[g >> 1];
        for (int h = g; h < kGroups; ++h) {
            if (!size(h) || !((g | h) & 1) || !((mask >> (h >> 1)) & 1u)) continue;
            if (g == h)
                SweepWithin(groupStart_[g], groupStart_[g + 1], out);
            else if (size(g) <= size(h))
                SweepAcross(groupStart_[g], groupStart_[g + 1], groupStart_[h],
                            groupStart_[h + 1], out);
            else
                SweepAcross(groupStart_[h], groupStart_[h + 1], groupStart_[g],
                            groupStart_[g + 1], out);
        }
    }
}

void PairGrid::SweepWithin(size_t begin, size_t n, std::vector<uint64_t>& out) {
    for (size_t row = begin; row < n;) {
        int32_t z = cells_[row].z;
        size_t rowEnd = row;
        while (rowEnd < n && cells_[rowEnd].z == z) ++rowEnd;
        size_t nextEnd = rowEnd;
        while (nextEnd < n && cells_[nextEnd].z == z + 1) ++nextEnd;
        size_t p = rowEnd;
        for (size_t i = row; i < rowEnd; ++i) {
            const Item& a = cells_[i];
            for (size_t j = i + 1; j < rowEnd && cells_[j].x <= a.x + 1; ++j) Emit(a, cells_[j], out);
            while (p < nextEnd && cells_[p].x < a.x - 1) ++p;
            for (size_t j = p; j < nextEnd && cells_[j].x <= a.x + 1; ++j) Emit(a, cells_[j], out);
        }
        row = rowEnd;
    }
}

// Each shape of the smaller run looks up the 3 x 3 cells about its own in the other run, whose
// starts only move forward as the run is walked in cell order: a gallop from the last one.
void PairGrid::SweepAcross(size_t begin, size_t end, size_t otherBegin, size_t otherEnd,
                           std::vector<uint64_t>& out) {
    size_t cursor[3] = {otherBegin, otherBegin, otherBegin};
    auto below = [](const Item& it, uint64_t key) { return it.cell < key; };
    for (size_t i = begin; i < end; ++i) {
        const Item& a = cells_[i];
        for (int d = 0; d < 3; ++d) {
            const int64_t z = int64_t(a.z) + d - 1;
            const uint64_t lo = CellKey(int64_t(a.x) - 1, z), hi = CellKey(int64_t(a.x) + 1, z);
            size_t c = cursor[d];
            if (c < otherEnd && cells_[c].cell < lo) {
                size_t step = 1;
                while (c + step < otherEnd && cells_[c + step].cell < lo) {
                    c += step;
                    step *= 2;
                }
                auto from = cells_.begin() + long(c + 1),
                     to = cells_.begin() + long(std::min(c + step, otherEnd));
                c = size_t(std::lower_bound(from, to, lo, below) - cells_.begin());
            }
            cursor[d] = c;
            for (size_t j = c; j < otherEnd && cells_[j].cell <= hi; ++j) Emit(a, cells_[j], out);
        }
    }
}

}  // namespace engine
