// The trigger pass's broadphase: a uniform grid over x and z, kept sorted row by row from one
// fixed step to the next, that finds the overlapping boxes among shapes no wider than a cell.
// Shapes are kept in groups of one layer and kind (trigger or solid), and only groups that may
// pair are swept against each other: a crowd on a layer that ignores itself costs nothing.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/bounds.hpp"

namespace engine {

class PairGrid {
  public:
    // Per slot: in the world at all, a trigger, a sphere (whose box gives centre and radius).
    enum Flag : uint8_t { kPresent = 1, kTrigger = 2, kSphere = 4 };
    // Set in the low half of a pair already known to touch: two spheres are settled here.
    static constexpr uint64_t kTouching = 1u << 31;

    // Appends (lower slot << 32 | higher slot) for each overlapping pair with a trigger in it
    // whose layers may touch (bit b of layerMatrix[a]), once. Present shapes wider than a cell
    // are left to the caller in `large`.
    void Find(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& flags,
              const std::vector<uint8_t>& layers, const uint32_t* layerMatrix,
              std::vector<uint64_t>& out, std::vector<uint32_t>& large);
    float cell() const { return cell_; }

  private:
    // A copy of the box travels with the slot, so the sweep reads memory in order.
    struct Item {
        Bounds box;
        uint64_t cell;  // row-major key
        uint32_t slot;
        int32_t x, z;
        bool sphere;
        uint8_t group;  // layer * 2 + trigger
    };
    static constexpr int kGroups = 64;

    // False when no two small shapes could make a pair, so that sorting and sweeping are spared.
    bool Gather(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& flags,
                const std::vector<uint8_t>& layers, const uint32_t* layerMatrix,
                std::vector<uint32_t>& large);
    void Sort();
    // Sorts cells_[begin, end) by cell, keeping last step's order where it can.
    void SortRun(size_t begin, size_t end);
    void Sweep(const uint32_t* layerMatrix, std::vector<uint64_t>& out);
    // Every pair within one group's run; every pair across two runs.
    void SweepWithin(size_t begin, size_t end, std::vector<uint64_t>& out);
    void SweepAcross(size_t begin, size_t end, size_t otherBegin, size_t otherEnd,
                     std::vector<uint64_t>& out);

    std::vector<Item> cells_, sorted_;
    std::vector<uint32_t> order_, rowStart_;
    std::vector<uint8_t> seen_;
    std::vector<float> wide_;
    size_t groupStart_[kGroups + 1] = {};
    float cell_ = 2.0f;
    // The cell the mean width alone asks for, as of the last step.
    float baseline_ = 2.0f;
};

}  // namespace engine
