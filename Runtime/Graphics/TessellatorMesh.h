// The tessellator's record pools and its half-edge mesh. Operations that allocate answer null or
// false when the allocator fails; the mesh is then still consistent enough to be deleted.
#pragma once
#include <cstddef>

struct TessAllocator;
struct ActiveRegion;
struct HalfEdge;

// A named pool of fixed-size records, one allocation per bucket; records go back to the pool's
// free list, never to the heap, until the pool is deleted.
struct BucketAllocator {
    void* freeList;
    void* buckets;
    size_t recordSize;
    size_t bucketSize;
    const char* name;
    const TessAllocator* allocator;
};

// `bucketSize` is clamped into 16..4096 and written back.
BucketAllocator* CreateBucketAllocator(const TessAllocator& allocator, const char* name, size_t recordSize,
                                       int& bucketSize);
void* BucketAllocate(BucketAllocator& pool);
void BucketFree(BucketAllocator& pool, void* record);
void DeleteBucketAllocator(BucketAllocator* pool);

struct TessVertex {
    TessVertex* next;
    TessVertex* prev;
    HalfEdge* anEdge;
    float coords[3];
    float s, t;
    int queueHandle;
    int number;
    int inputIndex;
};

struct TessFace {
    TessFace* next;
    TessFace* prev;
    HalfEdge* anEdge;
    TessFace* trail;
    int number;
    bool marked;
    bool inside;
};

struct HalfEdge {
    HalfEdge* next;   // edge list; the twin's next is the previous entry
    HalfEdge* sym;    // twin
    HalfEdge* onext;  // next counter-clockwise around the origin
    HalfEdge* lnext;  // next counter-clockwise around the left face
    TessVertex* org;
    TessFace* lface;
    ActiveRegion* activeRegion;
    int winding;  // change of the winding number from the right face to the left face

    TessVertex* Dst() const { return sym->org; }
    TessFace* Rface() const { return sym->lface; }
    HalfEdge* Oprev() const { return sym->lnext; }
    HalfEdge* Lprev() const { return onext->sym; }
    HalfEdge* Dprev() const { return lnext->sym; }
    HalfEdge* Rprev() const { return sym->onext; }
    HalfEdge* Dnext() const { return Rprev()->sym; }
    HalfEdge* Rnext() const { return Oprev()->sym; }
};

// One edge: its two half-edges side by side, the first at the lower address.
struct EdgePair {
    HalfEdge e;
    HalfEdge eSym;
};

struct HalfEdgeMesh {
    TessVertex vertexHead;
    TessFace faceHead;
    EdgePair edgeHead;
    BucketAllocator* edgePool;
    BucketAllocator* vertexPool;
    BucketAllocator* facePool;
};

// Bucket sizes in `allocator` are clamped and written back.
HalfEdgeMesh* CreateHalfEdgeMesh(TessAllocator& allocator);
void DeleteHalfEdgeMesh(const TessAllocator& allocator, HalfEdgeMesh* mesh);

// A new edge with two new vertices and one new face around it.
HalfEdge* MeshMakeEdge(HalfEdgeMesh& mesh);
// Joins or splits the origin rings and the face rings of the two edges.
bool MeshSplice(HalfEdgeMesh& mesh, HalfEdge* eOrg, HalfEdge* eDst);
// Removes the edge, joining or splitting faces as needed.
bool MeshDelete(HalfEdgeMesh& mesh, HalfEdge* eDel);
// A new edge from eOrg's destination to a new vertex, with eOrg's left face on both sides.
HalfEdge* MeshAddEdgeVertex(HalfEdgeMesh& mesh, HalfEdge* eOrg);
// Splits eOrg by a new vertex: eOrg ends there and the returned edge goes on to the old end.
HalfEdge* MeshSplitEdge(HalfEdgeMesh& mesh, HalfEdge* eOrg);
// A new edge from eOrg's destination to eDst's origin.
HalfEdge* MeshConnect(HalfEdgeMesh& mesh, HalfEdge* eOrg, HalfEdge* eDst);
