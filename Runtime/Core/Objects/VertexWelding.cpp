/*
 * Welds in one pass with a chained hash table: a position already seen maps to its earlier slot,
 * and a new one is packed to the front of the same array. The index list is rewritten only after
 * the pass, once the remap is complete. Both refusals come before the first write to an array.
 */
#include "Runtime/Core/Objects/VertexWelding.h"

#include <cstring>
#include <vector>

#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

namespace { namespace ORVEX_FILE_ID {

constexpr size_t kMaxVertices = 65536;

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// Computed unsigned, so the wrap-around is defined.
uint32_t HashPosition(const Vector3f& p) {
    uint32_t h = Bits(p.x) + 11u * Bits(p.y) - 17u * Bits(p.z);
    h &= 0x7FFFFFFFu;
    return h ^ (h >> 12) ^ (h >> 22);
}

}}  // namespace ::ORVEX_FILE_ID

bool WeldVertices(dynamic_array<Vector3f>& positions, dynamic_array<uint16_t>& indices, dynamic_array<uint16_t>& remap) {
    using namespace ORVEX_FILE_ID;
    const size_t vertexCount = positions.size();
    if (vertexCount > kMaxVertices) {
        ErrorString(FormatString("WeldVertices: %zu vertices do not fit 16-bit indices", vertexCount));
        return false;
    }
    for (uint16_t index : indices) {
        if (index < vertexCount) continue;
        ErrorString(FormatString("WeldVertices: index %u is beyond the vertex count %zu", (unsigned)index, vertexCount));
        return false;
    }
    size_t buckets = 1;
    while (buckets < vertexCount) buckets <<= 1;
    // One allocation holds the chain heads, then one link per vertex; -1 ends a chain. The bucket
    // count is a power of two so that the hash can be masked: 5 vertices get 8 buckets.
    std::vector<int32_t> table(buckets + vertexCount, -1);
    int32_t* heads = table.data();
    int32_t* next = table.data() + buckets;
    remap.resize(vertexCount);
    size_t unique = 0;
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vector3f p = positions[i];
        const size_t bucket = HashPosition(p) & (buckets - 1);
        int32_t match = -1;
        for (int32_t u = heads[bucket]; u != -1; u = next[u]) {
            const Vector3f& q = positions[static_cast<size_t>(u)];
            if (q.x == p.x && q.y == p.y && q.z == p.z) {
                match = u;
                break;
            }
        }
        if (match >= 0) {
            remap[i] = static_cast<uint16_t>(match);
            continue;
        }
        remap[i] = static_cast<uint16_t>(unique);
        // unique never exceeds i, so packing in place cannot overwrite a vertex not yet read.
        // Positions A, B, A, C give the remap 0, 1, 0, 2 and leave A, B, C.
        positions[unique] = p;
        next[unique] = heads[bucket];
        heads[bucket] = static_cast<int32_t>(unique);
        ++unique;
    }
    // Without duplicates the remap is the identity, so the indices already hold.
    if (unique == vertexCount) return false;
    positions.resize(unique);
    for (uint16_t& index : indices) index = remap[index];
    return true;
}
