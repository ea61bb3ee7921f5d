// Turns an indexed triangle list into strips: an adjacency table of the triangles, greedy strips
// started at the triangle with the fewest neighbours (three start edges tried, the longest kept),
// every triangle keeping its winding, and all strips joined into one with repeated indices.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A triangle's vertex references and, per edge (0: A-B, 1: A-C, 2: B-C), the neighbour across it:
// its number in bits 0-29 and the shared edge's number in its own numbering in bits 30-31;
// kNoNeighbour on a boundary edge.
struct AdjacencyTriangle {
    static constexpr uint32_t kNoNeighbour = 0xFFFFFFFFu;
    uint32_t v[3];
    uint32_t links[3];

    // The edge joining a and b in either direction; 255 when it is not an edge.
    uint8_t FindEdgeNumber(uint32_t a, uint32_t b) const;
    // The edge running from a to b in the order A to B, C to A, B to C; 255 when none.
    uint8_t FindDirectedEdgeNumber(uint32_t a, uint32_t b) const;
    // The reference that is neither a nor b.
    uint32_t ThirdVertex(uint32_t a, uint32_t b) const;
};

class TriangleAdjacency {
public:
    // False when a byte size passes 32 bits, an edge joins more than two triangles, or an index
    // pair is not an edge of its triangle.
    bool Build(uint32_t triangleCount, const uint16_t* indices16, const uint32_t* indices32);

    uint32_t GetTriangleCount() const { return uint32_t(m_Triangles.size()); }
    const AdjacencyTriangle& GetTriangle(uint32_t t) const { return m_Triangles[t]; }

private:
    struct Edge {
        uint32_t smaller, larger, triangle;
    };
    void AddTriangle(uint32_t number, uint32_t a, uint32_t b, uint32_t c);
    bool LinkEdges();
    bool LinkPair(uint32_t t0, uint32_t t1, uint32_t a, uint32_t b);

    std::vector<AdjacencyTriangle> m_Triangles;
    std::vector<Edge> m_Edges;
};

// Stable ascending order of 32-bit keys by byte-wise passes; the order left by one call is where
// the next call starts, so chained sorts order by the last key, then the one before.
class RadixIndexSorter {
public:
    RadixIndexSorter& Sort(const uint32_t* keys, uint32_t count, bool isSigned);
    const uint32_t* GetIndices() const { return m_Indices.data(); }

private:
    std::vector<uint32_t> m_Indices;
    std::vector<uint32_t> m_Scratch;
};

// Append-only 32-bit values in a chain of blocks, each twice the one before (the first 4096
// bytes), so appending never copies what is stored.
class GrowingBlockArray {
public:
    GrowingBlockArray& Store(uint32_t value);
    // All values in one buffer (kept by the array); null when nothing was stored.
    const uint32_t* Flatten();
    size_t GetCount() const { return m_Count; }

private:
    std::vector<std::vector<uint32_t>> m_Blocks;
    std::vector<uint32_t> m_Flat;
    size_t m_Count = 0;
};

struct StripResult {
    uint32_t stripCount = 0;
    const uint32_t* lengths = nullptr;
    const uint32_t* indices = nullptr;
};

class TriangleStripper {
public:
    // 1 when the adjacency table was built from the 16-bit list, or the 32-bit one when that is null.
    int Init(uint32_t triangleCount, const uint16_t* indices16, const uint32_t* indices32);
    // Fills the result with one joined strip; 0 when the stripper is not initialised.
    int Compute(StripResult& result);
    void Release();

private:
    uint32_t BuildBestStripFrom(uint32_t triangle);
    // Indices written: 2 + the triangles walked.
    uint32_t WalkStrip(uint32_t triangle, uint32_t oldest, uint32_t middle, int parity, uint32_t* indices,
                       uint32_t* triangles);
    // A triangle counts as taken for the candidate being walked when it is used or was walked by it.
    bool IsTaken(uint32_t triangle) const { return m_Used[triangle] || m_Walked[triangle] == m_Candidate; }
    void JoinStrips(StripResult& result);

    bool m_Initialized = false;
    TriangleAdjacency m_Adjacency;
    std::vector<uint8_t> m_Used;
    // Per triangle the number of the last candidate that walked it, so no candidate copies the flags.
    std::vector<uint32_t> m_Walked;
    uint32_t m_Candidate = 0;
    // Per candidate: strip indices (triangle count + 5) and triangles (triangle count + 2).
    std::vector<uint32_t> m_CandidateIndices[3];
    std::vector<uint32_t> m_CandidateTriangles[3];
    uint32_t m_StripCount = 0;
    GrowingBlockArray m_StripLengths;
    GrowingBlockArray m_StripIndices;
    GrowingBlockArray m_Joined;
    uint32_t m_JoinedLength = 0;
};
