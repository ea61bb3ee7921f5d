// Fills closed contours (2-D or 3-D, possibly self-intersecting, overlapping or nested) by a
// winding rule with a sweep line, and returns triangles, convex polygons or the boundary contours
// of the filled region in flat arrays. One thread uses a tessellator at a time.
#pragma once
#include <cstddef>
#include <memory>

// Every allocation of a tessellator goes through this record (copied at creation). Zero bucket
// sizes take the defaults; each pool clamps its size into 16..4096 when it is created.
struct TessAllocator {
    void* (*allocate)(void* userData, size_t size);
    // Grows the event queue; without it the queue cannot grow.
    void* (*reallocate)(void* userData, void* pointer, size_t size);
    void (*free)(void* userData, void* pointer);
    void* userData;
    int edgeBucketSize;
    int vertexBucketSize;
    int faceBucketSize;
    int dictionaryBucketSize;
    int regionBucketSize;
    // Event-queue slots reserved beyond the input vertices (at least 8).
    int extraVertices;
};

enum TessWindingRule {
    WindingOdd = 0,
    WindingNonZero = 1,
    WindingPositive = 2,
    WindingNegative = 3,
    WindingAbsGeqTwo = 4,
};

enum TessElementType {
    // polygon size vertex numbers per polygon, padded with -1
    ElementPolygons = 0,
    // the same, then per edge the polygon on its other side (-1 for outside), padded with -1
    ElementConnectedPolygons = 1,
    // pairs (first vertex, vertex count), one per contour
    ElementBoundaryContours = 2,
};

struct HalfEdgeMesh;
struct BucketAllocator;
struct EdgeDictionary;
struct VertexEventQueue;
struct TessVertex;
class TessellatorSweep;

class Tessellator {
public:
    static constexpr int kUndefined = -1;

    // Null allocator: the C runtime heap. Null when an allocation fails.
    static Tessellator* Create(const TessAllocator* allocator);
    // Frees the pools, any mesh left by a failed call, the results and the tessellator itself.
    void Delete();

    // `coordinateCount` 2 or 3 floats per vertex (z = 0 for 2), `stride` bytes between vertices.
    // An allocation failure marks the tessellator: every later Tessellate answers 0.
    void AddContour(int coordinateCount, const void* vertices, int stride, int vertexCount);
    // Consumes the contours added since the last call. 1 on success; 0 on failure, with no result
    // published (counts 0, arrays null). `normal` (3 floats) fixes the projection and is kept for
    // later calls; (0, 0, 0) or never given means it is computed from the vertices.
    int Tessellate(int windingRule, int elementType, int polygonSize, int vertexSize, const float* normal);

    const float* GetVertices() const { return m_Vertices; }
    // The input index of each output vertex (counted over the contours of the call, -1 for a
    // vertex made where edges cross).
    const int* GetVertexIndices() const { return m_VertexIndices; }
    int GetVertexCount() const { return m_VertexCount; }
    const int* GetElements() const { return m_Elements; }
    int GetElementCount() const { return m_ElementCount; }

private:
    friend class TessellatorSweep;
    Tessellator() = default;
    ~Tessellator() = default;

    void* Allocate(size_t size) const;
    void Release(void* pointer) const;
    void FreeResults();
    void ProjectPolygon();
    void ComputeNormal(float normal[3]) const;
    void CheckOrientation();
    void TessellateInterior();
    void MergeConvexFaces(int polygonSize);
    // The result arrays; false, with the out-of-memory flag set, when one cannot be allocated.
    bool AllocateResults(int elementCount, size_t elementNumbers, int vertexCount, int vertexSize);
    void OutputPolygons(int elementType, int polygonSize, int vertexSize);
    void OutputContours(int vertexSize);

    HalfEdgeMesh* m_Mesh = nullptr;
    int m_OutOfMemory = 0;
    float m_Normal[3] = {0, 0, 0};
    float m_SAxis[3] = {0, 0, 0};
    float m_TAxis[3] = {0, 0, 0};
    float m_BoxMin[2] = {0, 0};
    float m_BoxMax[2] = {0, 0};
    int m_WindingRule = WindingOdd;
    EdgeDictionary* m_Dictionary = nullptr;
    VertexEventQueue* m_EventQueue = nullptr;
    TessVertex* m_Event = nullptr;
    BucketAllocator* m_RegionPool = nullptr;
    int m_VertexIndexCounter = 0;
    float* m_Vertices = nullptr;
    int* m_VertexIndices = nullptr;
    int m_VertexCount = 0;
    int* m_Elements = nullptr;
    int m_ElementCount = 0;
    TessAllocator m_Allocator{};
    // A failed sweep leaves its mesh half-swept: it is only released, never swept again.
    bool m_MeshAbandoned = false;
};

struct TessellatorDeleter {
    void operator()(Tessellator* tessellator) const { tessellator->Delete(); }
};
using TessellatorPtr = std::unique_ptr<Tessellator, TessellatorDeleter>;
