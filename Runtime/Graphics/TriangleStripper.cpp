/*
 * Turns a triangle list into one long triangle strip that keeps the winding of the triangles. Init
 * builds the adjacency by sorting all edges and linking the triangles that share one; it must
 * succeed before Compute does anything. Compute then starts from the triangles with the fewest
 * neighbours, tries three strips from each start, keeps the longest and marks its triangles as
 * used. JoinStrips finally connects the strips with repeated indices. The result points into
 * arrays owned by the stripper, so it lasts only until the next Init, Compute or Release.
 */
#include "Runtime/Graphics/TriangleStripper.h"

#include <algorithm>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

constexpr uint32_t kUnset = 0xFFFFFFFFu;
// A link keeps the neighbour's number in the low 30 bits and the neighbour's edge number, 0 to 2,
// in the top two. Build refuses triangle counts that would not fit.
constexpr uint32_t kTriangleMask = 0x3FFFFFFFu;
constexpr size_t kFirstBlockValues = 4096 / sizeof(uint32_t);

bool InOrder(const uint32_t* keys, const uint32_t* order, uint32_t count, bool isSigned) {
    for (uint32_t i = 1; i < count; ++i) {
        const uint32_t a = keys[order[i - 1]], b = keys[order[i]];
        if (isSigned ? int32_t(a) > int32_t(b) : a > b) return false;
    }
    return true;
}

}}  // namespace ::ORVEX_FILE_ID

// ---- adjacency

uint8_t AdjacencyTriangle::FindEdgeNumber(uint32_t a, uint32_t b) const {
    // Edges are numbered 0 for v0-v1, 1 for v0-v2 and 2 for v1-v2, whatever the direction. The
    // links array uses the same numbering, so the two must change together.
    auto joins = [&](uint32_t p, uint32_t q) { return (p == a && q == b) || (p == b && q == a); };
    if (joins(v[0], v[1])) return 0;
    if (joins(v[0], v[2])) return 1;
    if (joins(v[1], v[2])) return 2;
    return 255;
}

// Matches an edge only in the triangle's own winding, v0 to v1 to v2 and back to v0, under the
// same numbers as FindEdgeNumber.
uint8_t AdjacencyTriangle::FindDirectedEdgeNumber(uint32_t a, uint32_t b) const {
    if (v[0] == a && v[1] == b) return 0;
    if (v[2] == a && v[0] == b) return 1;
    if (v[1] == a && v[2] == b) return 2;
    return 255;
}

// With a repeated vertex there may be no third one, and v[2] is returned: {5, 5, 7} asked for 5
// and 7 gives 7.
uint32_t AdjacencyTriangle::ThirdVertex(uint32_t a, uint32_t b) const {
    if (v[0] != a && v[0] != b) return v[0];
    if (v[1] != a && v[1] != b) return v[1];
    return v[2];
}

void TriangleAdjacency::AddTriangle(uint32_t number, uint32_t a, uint32_t b, uint32_t c) {
    m_Triangles[number] = {{a, b, c}, {AdjacencyTriangle::kNoNeighbour, AdjacencyTriangle::kNoNeighbour, AdjacencyTriangle::kNoNeighbour}};
    // Ordering the two ends makes both triangles on a shared edge record the same pair, although
    // they run along it in opposite directions.
    m_Edges[3 * size_t(number)] = {std::min(a, b), std::max(a, b), number};
    m_Edges[3 * size_t(number) + 1] = {std::min(a, c), std::max(a, c), number};
    m_Edges[3 * size_t(number) + 2] = {std::min(b, c), std::max(b, c), number};
}

bool TriangleAdjacency::LinkPair(uint32_t t0, uint32_t t1, uint32_t a, uint32_t b) {
    const uint8_t e0 = m_Triangles[t0].FindEdgeNumber(a, b);
    const uint8_t e1 = m_Triangles[t1].FindEdgeNumber(a, b);
    if (e0 == 255 || e1 == 255) return false;
    // Example: a neighbour 5 that is joined through its edge 2 is stored as 0x80000005.
    m_Triangles[t0].links[e0] = t1 | (uint32_t(e1) << 30);
    m_Triangles[t1].links[e1] = t0 | (uint32_t(e0) << 30);
    return true;
}

bool TriangleAdjacency::LinkEdges() {
    const uint32_t count = uint32_t(m_Edges.size());
    std::vector<uint32_t> triangles(count), smaller(count), larger(count);
    for (uint32_t i = 0; i < count; ++i) {
        triangles[i] = m_Edges[i].triangle;
        smaller[i] = m_Edges[i].smaller;
        larger[i] = m_Edges[i].larger;
    }
    RadixIndexSorter sorter;
    // The sorter is stable and keeps its order between calls, so the last key weighs most: edges
    // end up by larger, then smaller, then triangle. Equal edges thus lie side by side, which the
    // loop below depends on.
    sorter.Sort(triangles.data(), count, true).Sort(smaller.data(), count, true).Sort(larger.data(), count, true);
    const uint32_t* order = sorter.GetIndices();
    for (uint32_t i = 0; i < count;) {
        const Edge& first = m_Edges[order[i]];
        uint32_t end = i + 1;
        while (end < count && m_Edges[order[end]].smaller == first.smaller && m_Edges[order[end]].larger == first.larger)
            ++end;
        if (end - i > 2) return false;  // an edge of more than two triangles
        // A run of one is a border edge and keeps kNoNeighbour on its triangle.
        if (end - i == 2 && !LinkPair(first.triangle, m_Edges[order[i + 1]].triangle, first.smaller, first.larger))
            return false;
        i = end;
    }
    return true;
}

bool TriangleAdjacency::Build(uint32_t triangleCount, const uint16_t* indices16, const uint32_t* indices32) {
    m_Triangles.clear();
    m_Edges.clear();
    if (uint64_t(triangleCount) * 3 * sizeof(Edge) > 0xFFFFFFFFull || triangleCount > ORVEX_FILE_ID::kTriangleMask) return false;
    m_Triangles.resize(triangleCount);
    m_Edges.resize(size_t(triangleCount) * 3);
    for (uint32_t t = 0; t < triangleCount; ++t) {
        const size_t i = size_t(t) * 3;
        // When both index arrays are given, the 16-bit one is used.
        if (indices16 != nullptr) {
            AddTriangle(t, indices16[i], indices16[i + 1], indices16[i + 2]);
        } else {
            AddTriangle(t, indices32[i], indices32[i + 1], indices32[i + 2]);
        }
    }
    const bool linked = LinkEdges();
    // Swapping with an empty vector gives the memory back, which clear() need not do; the edges
    // are needed only for linking.
    std::vector<Edge>().swap(m_Edges);
    if (!linked) m_Triangles.clear();
    return linked;
}

// ---- sorting and storage

RadixIndexSorter& RadixIndexSorter::Sort(const uint32_t* keys, uint32_t count, bool isSigned) {
    using namespace ORVEX_FILE_ID;
    // A new count starts from the identity order. The same count continues from the previous
    // order, which is what lets chained calls sort by several keys.
    if (count != m_Indices.size()) {
        m_Indices.resize(count);
        m_Scratch.resize(count);
        for (uint32_t i = 0; i < count; ++i) m_Indices[i] = i;
    }
    // One sweep fills the histograms of all four bytes. They stay valid through the passes,
    // because a pass reorders the keys without changing them.
    uint32_t histogram[4][256] = {};
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t key = keys[m_Indices[i]];
        for (int pass = 0; pass < 4; ++pass) ++histogram[pass][(key >> (8 * pass)) & 0xFF];
    }
    // This also returns for a count of 0, where the search for a used bucket below would run off
    // the histogram.
    if (InOrder(keys, m_Indices.data(), count, isSigned)) return *this;
    uint32_t negatives = 0;
    if (isSigned) {
        for (int b = 128; b < 256; ++b) negatives += histogram[3][b];
    }
    for (int pass = 0; pass < 4; ++pass) {
        const uint32_t* counts = histogram[pass];
        int firstUsed = 0;
        while (counts[firstUsed] == 0) ++firstUsed;
        // All keys share this byte, so the pass would not move anything.
        if (counts[firstUsed] == count) continue;
        uint32_t offsets[256];
        if (isSigned && pass == 3) {
            // Top bytes 128 to 255 belong to negative keys and must come first. For the keys 1 and
            // -1, negatives is 1, so 1 goes to slot 1 and -1 to slot 0.
            offsets[0] = negatives;
            for (int b = 1; b < 128; ++b) offsets[b] = offsets[b - 1] + counts[b - 1];
            offsets[128] = 0;
            for (int b = 129; b < 256; ++b) offsets[b] = offsets[b - 1] + counts[b - 1];
        } else {
            offsets[0] = 0;
            for (int b = 1; b < 256; ++b) offsets[b] = offsets[b - 1] + counts[b - 1];
        }
        // Reading in the current order keeps equal bytes in sequence; without that, later passes
        // would undo the earlier ones.
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t index = m_Indices[i];
            m_Scratch[offsets[(keys[index] >> (8 * pass)) & 0xFF]++] = index;
        }
        m_Indices.swap(m_Scratch);
    }
    return *this;
}

GrowingBlockArray& GrowingBlockArray::Store(uint32_t value) {
    // A full block is left alone and a new one of twice the capacity is opened, so stored values
    // are not copied as the array grows.
    if (m_Blocks.empty() || m_Blocks.back().size() == m_Blocks.back().capacity()) {
        const size_t capacity = m_Blocks.empty() ? ORVEX_FILE_ID::kFirstBlockValues : m_Blocks.back().capacity() * 2;
        m_Blocks.emplace_back();
        m_Blocks.back().reserve(capacity);
    }
    m_Blocks.back().push_back(value);
    ++m_Count;
    return *this;
}

const uint32_t* GrowingBlockArray::Flatten() {
    if (m_Count == 0) return nullptr;
    m_Flat.clear();
    m_Flat.reserve(m_Count);
    for (const std::vector<uint32_t>& block : m_Blocks) m_Flat.insert(m_Flat.end(), block.begin(), block.end());
    return m_Flat.data();
}

// ---- strips

void TriangleStripper::Release() {
    m_Initialized = false;
    m_Adjacency = TriangleAdjacency();
    m_Used.clear();
    m_StripCount = 0;
    m_StripLengths = GrowingBlockArray();
    m_StripIndices = GrowingBlockArray();
    m_Joined = GrowingBlockArray();
    m_JoinedLength = 0;
}

int TriangleStripper::Init(uint32_t triangleCount, const uint16_t* indices16, const uint32_t* indices32) {
    Release();
    if (triangleCount == 0 || (indices16 == nullptr && indices32 == nullptr)) return 0;
    m_Initialized = m_Adjacency.Build(triangleCount, indices16, indices32);
    return m_Initialized ? 1 : 0;
}

// Follows neighbours from one triangle until a border, a taken triangle or a mismatched winding
// stops it. It writes two starting indices and one more per triangle, so n triangles give n + 2
// indices and the return value is at least 3.
uint32_t TriangleStripper::WalkStrip(uint32_t triangle, uint32_t oldest, uint32_t middle, int parity,
                                     uint32_t* indices, uint32_t* triangles) {
    uint32_t written = 0;
    indices[written++] = oldest;
    indices[written++] = middle;
    for (uint32_t walked = 0;; ++walked) {
        const AdjacencyTriangle& current = m_Adjacency.GetTriangle(triangle);
        const uint32_t newest = current.ThirdVertex(oldest, middle);
        indices[written++] = newest;
        triangles[walked] = triangle;
        // Marking with the candidate's number lets the next candidate ignore these marks without
        // clearing the array.
        m_Walked[triangle] = m_Candidate;
        const uint8_t edge = current.FindEdgeNumber(middle, newest);
        if (edge == 255 || current.links[edge] == AdjacencyTriangle::kNoNeighbour) break;
        const uint32_t next = current.links[edge] & ORVEX_FILE_ID::kTriangleMask;
        if (IsTaken(next)) break;
        parity ^= 1;
        // The neighbour continues the strip only with its own winding.
        const AdjacencyTriangle& neighbour = m_Adjacency.GetTriangle(next);
        const uint8_t directed = parity == 1 ? neighbour.FindDirectedEdgeNumber(newest, middle)
                                             : neighbour.FindDirectedEdgeNumber(middle, newest);
        if (directed == 255) break;
        oldest = middle;
        middle = newest;
        triangle = next;
    }
    return written;
}

uint32_t TriangleStripper::BuildBestStripFrom(uint32_t triangle) {
    using namespace ORVEX_FILE_ID;
    const uint32_t count = m_Adjacency.GetTriangleCount();
    const AdjacencyTriangle& start = m_Adjacency.GetTriangle(triangle);
    const uint32_t pairs[3][2] = {{start.v[0], start.v[1]}, {start.v[2], start.v[0]}, {start.v[1], start.v[2]}};
    uint32_t lengths[3], firstLengths[3];
    int best = 0;
    for (int c = 0; c < 3; ++c) {
        // A strip over all triangles needs count + 2 indices, and the repeated first index added
        // further down takes one more.
        m_CandidateIndices[c].resize(size_t(count) + 5, kUnset);
        m_CandidateTriangles[c].resize(size_t(count) + 2, kUnset);
        ++m_Candidate;
        uint32_t* out = m_CandidateIndices[c].data();
        uint32_t* walked = m_CandidateTriangles[c].data();
        const uint32_t first = WalkStrip(triangle, pairs[c][0], pairs[c][1], 0, out, walked);
        // After the reversal the starting triangle is last, so the second walk can extend the
        // strip from its other side. That walk writes the starting triangle again over the same
        // three slots: walks of 5 and 4 indices give 5 + 4 - 3 = 6, or four triangles.
        std::reverse(out, out + first);
        std::reverse(walked, walked + (first - 2));
        const uint32_t second = WalkStrip(triangle, out[first - 3], out[first - 2], 1, out + first - 3, walked + first - 3);
        firstLengths[c] = first;
        lengths[c] = first + second - 3;
        if (lengths[c] > lengths[best]) best = c;
    }
    uint32_t length = lengths[best];
    // Taken before length can grow below, since the repeated index adds no real triangle.
    const uint32_t covered = length - 2;
    for (uint32_t i = 0; i < covered; ++i) m_Used[m_CandidateTriangles[best][i]] = 1;
    std::vector<uint32_t>& strip = m_CandidateIndices[best];
    // A strip whose first walk had odd length would start with its first triangle reversed.
    if (firstLengths[best] & 1) {
        if (length == 3 || length == 4) {
            std::swap(strip[1], strip[2]);
        } else {
            std::reverse(strip.begin(), strip.begin() + length);
            // An odd number of indices now precedes the first walk, which would flip its winding.
            // The move leaves the old first value in slot 0, so that index is doubled and the
            // parity is restored.
            if ((length - firstLengths[best]) & 1) {
                std::memmove(strip.data() + 1, strip.data(), length * sizeof(uint32_t));
                ++length;
            }
        }
    }
    for (uint32_t i = 0; i < length; ++i) m_StripIndices.Store(strip[i]);
    m_StripLengths.Store(length);
    return covered;
}

void TriangleStripper::JoinStrips(StripResult& result) {
    m_Joined = GrowingBlockArray();
    uint32_t total = 0;
    const uint32_t* strip = result.indices;
    for (uint32_t s = 0; s < result.stripCount; ++s) {
        uint32_t length = result.lengths[s];
        const uint32_t* indices = strip;
        strip += length;
        if (s > 0) {
            // A strip must begin at an even position to keep its winding. Joining 0 1 2 and 3 4 5
            // gives 0 1 2 2 3 3 3 4 5, where the second strip starts at position 6.
            const bool odd = (total & 1) != 0;
            m_Joined.Store(indices[-1]);  // the previous strip's last index
            m_Joined.Store(indices[0]);
            total += 2;
            if (odd) {
                if (indices[0] != indices[1]) {
                    m_Joined.Store(indices[0]);
                    ++total;
                } else {
                    // The strip already opens with a doubled index, so dropping one of the pair
                    // corrects the parity without adding another.
                    ++indices;
                    --length;
                }
            }
        }
        for (uint32_t i = 0; i < length; ++i) m_Joined.Store(indices[i]);
        total += length;
    }
    m_JoinedLength = total;
    result.stripCount = 1;
    // The length lives in a member because the result keeps a pointer to it after this function
    // returns.
    result.lengths = &m_JoinedLength;
    result.indices = m_Joined.Flatten();
}

int TriangleStripper::Compute(StripResult& result) {
    if (!m_Initialized) return 0;
    const uint32_t count = m_Adjacency.GetTriangleCount();
    m_StripLengths = GrowingBlockArray();
    m_StripIndices = GrowingBlockArray();
    m_Used.assign(count, 0);
    // Candidate numbers start above 0, which marks no triangle.
    m_Walked.assign(count, 0);
    m_Candidate = 0;
    std::vector<uint32_t> neighbours(count);
    for (uint32_t t = 0; t < count; ++t) {
        for (uint32_t link : m_Adjacency.GetTriangle(t).links) neighbours[t] += link != AdjacencyTriangle::kNoNeighbour;
    }
    RadixIndexSorter sorter;
    // Triangles with few neighbours come first, as they are the easiest to leave stranded once the
    // triangles around them are used.
    const uint32_t* order = sorter.Sort(neighbours.data(), count, true).GetIndices();
    m_StripCount = 0;
    uint32_t covered = 0;
    uint32_t position = 0;
    // Used marks are not cleared during the loop, so position only moves forward, and while
    // covered is below count an unused triangle remains to be found.
    while (covered < count) {
        while (m_Used[order[position]]) ++position;
        covered += BuildBestStripFrom(order[position]);
        ++m_StripCount;
    }
    std::vector<uint8_t>().swap(m_Used);
    std::vector<uint32_t>().swap(m_Walked);
    for (int c = 0; c < 3; ++c) {
        std::vector<uint32_t>().swap(m_CandidateIndices[c]);
        std::vector<uint32_t>().swap(m_CandidateTriangles[c]);
    }
    result.stripCount = m_StripCount;
    result.lengths = m_StripLengths.Flatten();
    result.indices = m_StripIndices.Flatten();
    JoinStrips(result);
    return 1;
}
