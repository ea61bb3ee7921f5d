// The 16 index strips of a 17 x 17 patch, one per stitch mask (bit 0 -x, 1 +x, 2 +z, 3 -z; a set
// bit draws that edge at full resolution, a clear one joins a neighbour one level coarser), shared
// by every patch of every terrain and built on first use.
#pragma once
#include <cstdint>
#include <vector>

namespace PatchIndexCache {

constexpr int kMaskCount = 16;
constexpr int kPatchVertexSide = 17;

// The patch's triangles for a mask, every one wound as the interior cells are; vertex 17 x + z.
std::vector<uint32_t> BuildTriangleList(int mask);
// The mask's strip (empty when the list would not make a single strip).
const std::vector<uint16_t>& GetStrip(int mask);

// Start-up and shutdown of the cells.
void Initialize();
void Cleanup();

}  // namespace PatchIndexCache
