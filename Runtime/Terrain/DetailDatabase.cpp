/*
 * Checks a detail patch grid for consistency, and empties or resizes it. The mesh-building methods
 * index patches, counts and prototypes without checks of their own, so they rely on a grid that
 * Validate accepts.
 */
#include "Runtime/Terrain/DetailDatabase.h"

namespace { namespace ORVEX_FILE_ID {

// Keeps a patch's sample grid and its per-layer counts small enough to index with ints.
constexpr int kMaxPatchSamples = 256;
constexpr int kMaxPatchCount = 4096;

}}  // namespace ::ORVEX_FILE_ID

const char* DetailDatabase::Validate() const {
    using namespace ORVEX_FILE_ID;
    if (m_PatchCount < 0 || m_PatchCount > kMaxPatchCount) return "the detail patch count is out of range";
    if (m_PatchSamples < 0 || m_PatchSamples > kMaxPatchSamples) return "the detail patch size is out of range";
    if (m_Patches.size() != size_t(m_PatchCount) * size_t(m_PatchCount))
        return "the detail patch list does not match the patch count";
    // The range checks above keep both squares small: at most 4096 x 4096 patches and 256 x 256
    // cells.
    const size_t cells = size_t(m_PatchSamples) * size_t(m_PatchSamples);
    for (const DetailPatch& patch : m_Patches) {
        // The layer indices of an empty patch go unchecked; CountPatchGeometry returns before
        // reading them.
        if (patch.numberOfObjects.empty()) continue;
        // With 8 samples and 2 layers, a patch needs 2 * 64 = 128 counts.
        if (patch.numberOfObjects.size() != patch.layerIndices.size() * cells)
            return "a detail patch's counts do not match its layers";
        for (uint8_t layer : patch.layerIndices) {
            if (layer >= m_DetailPrototypes.size()) return "a detail patch names a layer that does not exist";
        }
    }
    return nullptr;
}

// A patch count of 0 has to go with the empty list, or Validate would find a mismatch.
void DetailDatabase::ClearPatches() {
    m_Patches.clear();
    m_PatchCount = 0;
}

// Every patch starts empty, so earlier counts are lost.
void DetailDatabase::SetPatchGrid(int patchCount, int patchSamples) {
    m_PatchCount = patchCount;
    m_PatchSamples = patchSamples;
    m_Patches.assign(size_t(patchCount) * size_t(patchCount), DetailPatch());
}
