/*
 * Holds a mesh of vertices, edges and faces as linked half-edges and edits it in place. The Mesh
 * functions take the records they need from the pools before they change a link, so a null or
 * false result leaves the mesh as it was. Splice then makes the topological change, and origins,
 * left faces and the `anEdge` entry points are repaired around it. Records return to their bucket
 * pool one by one, or all together when the mesh is deleted.
 */
#include "Runtime/Graphics/TessellatorMesh.h"

#include <cstring>
#include <new>

#include "Runtime/Graphics/Tessellator.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMinBucketSize = 16;
constexpr int kMaxBucketSize = 4096;

// A bucket is a link to the previous bucket followed by its records.
constexpr size_t kBucketHeader = sizeof(void*);

void* ReadLink(const void* record) {
    void* link;
    std::memcpy(&link, record, sizeof(link));
    return link;
}

void WriteLink(void* record, void* link) { std::memcpy(record, &link, sizeof(link)); }

// New records go in front of what the free list still holds. The do-while below needs at least one
// record per bucket, which the clamp in CreateBucketAllocator ensures.
bool CreateBucket(BucketAllocator& pool) {
    const size_t size = kBucketHeader + pool.recordSize * pool.bucketSize;
    auto* bucket = static_cast<unsigned char*>(pool.allocator->allocate(pool.allocator->userData, size));
    if (!bucket) return false;
    WriteLink(bucket, pool.buckets);
    pool.buckets = bucket;
    // Pushed from the last record to the first, so records are handed out in ascending order.
    unsigned char* head = bucket + kBucketHeader;
    unsigned char* record = head + pool.recordSize * pool.bucketSize;
    void* freeList = pool.freeList;
    do {
        record -= pool.recordSize;
        WriteLink(record, freeList);
        freeList = record;
    } while (record != head);
    pool.freeList = freeList;
    return true;
}

template <class T>
T* AllocateRecord(BucketAllocator& pool) {
    void* memory = BucketAllocate(pool);
    return memory ? new (memory) T{} : nullptr;
}

// Makes a detached edge, each half alone at its origin and both on one loop, and lists it before
// eNext. First halves chain forward through `next`, second halves backward. Origins and left faces
// are left for the caller to set.
HalfEdge* MakeEdge(HalfEdgeMesh& mesh, HalfEdge* eNext) {
    EdgePair* pair = AllocateRecord<EdgePair>(*mesh.edgePool);
    if (!pair) return nullptr;
    HalfEdge* e = &pair->e;
    HalfEdge* eSym = &pair->eSym;
    // The list is threaded through the first half-edge of each pair.
    if (eNext->sym < eNext) eNext = eNext->sym;
    HalfEdge* ePrev = eNext->sym->next;
    eSym->next = ePrev;
    ePrev->sym->next = e;
    e->next = eNext;
    eNext->sym->next = eSym;

    e->sym = eSym;
    e->onext = e;
    e->lnext = eSym;
    eSym->sym = e;
    eSym->onext = eSym;
    eSym->lnext = e;
    return e;
}

// Exchanges a->onext and b->onext, keeping the left-face rings consistent.
void Splice(HalfEdge* a, HalfEdge* b) {
    // Separate origin rings of a and b become one, and a shared ring is cut in two; their left
    // loops behave likewise. Repeating the splice undoes it. `org` and `lface` go stale here, so
    // callers correct them.
    HalfEdge* aOnext = a->onext;
    HalfEdge* bOnext = b->onext;
    aOnext->sym->lnext = b;
    bOnext->sym->lnext = a;
    a->onext = bOnext;
    b->onext = aOnext;
}

// Gives the whole origin ring of eOrig the new vertex. Coordinates are not copied, even when a
// vertex is split.
void MakeVertex(TessVertex* vertex, HalfEdge* eOrig, TessVertex* vNext) {
    TessVertex* vPrev = vNext->prev;
    vertex->prev = vPrev;
    vPrev->next = vertex;
    vertex->next = vNext;
    vNext->prev = vertex;
    vertex->anEdge = eOrig;
    vertex->inputIndex = Tessellator::kUndefined;
    HalfEdge* e = eOrig;
    do {
        e->org = vertex;
        e = e->onext;
    } while (e != eOrig);
}

// The face is listed before fNext, so a forward walk standing on fNext does not meet it.
void MakeFace(TessFace* face, HalfEdge* eOrig, TessFace* fNext) {
    TessFace* fPrev = fNext->prev;
    face->prev = fPrev;
    fPrev->next = face;
    face->next = fNext;
    fNext->prev = face;
    face->anEdge = eOrig;
    face->trail = nullptr;
    face->marked = false;
    // A face split off the interior is interior too.
    face->inside = fNext->inside;
    HalfEdge* e = eOrig;
    do {
        e->lface = face;
        e = e->lnext;
    } while (e != eOrig);
}

void KillEdge(HalfEdgeMesh& mesh, HalfEdge* eDel) {
    // The half at the lower address carries the forward link and is where the pair's record
    // starts, so it is also the pointer the pool must get back.
    if (eDel->sym < eDel) eDel = eDel->sym;
    HalfEdge* eNext = eDel->next;
    HalfEdge* ePrev = eDel->sym->next;
    eNext->sym->next = ePrev;
    ePrev->sym->next = eNext;
    BucketFree(*mesh.edgePool, eDel);
}

void KillVertex(HalfEdgeMesh& mesh, TessVertex* vDel, TessVertex* newOrg) {
    HalfEdge* eStart = vDel->anEdge;
    HalfEdge* e = eStart;
    do {
        e->org = newOrg;
        e = e->onext;
    } while (e != eStart);
    vDel->prev->next = vDel->next;
    vDel->next->prev = vDel->prev;
    BucketFree(*mesh.vertexPool, vDel);
}

void KillFace(HalfEdgeMesh& mesh, TessFace* fDel, TessFace* newLface) {
    HalfEdge* eStart = fDel->anEdge;
    HalfEdge* e = eStart;
    do {
        e->lface = newLface;
        e = e->lnext;
    } while (e != eStart);
    fDel->prev->next = fDel->next;
    fDel->next->prev = fDel->prev;
    BucketFree(*mesh.facePool, fDel);
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

// The clamped size is written back through bucketSize: 0 becomes 16, 10000 becomes 4096. The pool
// keeps the addresses of the allocator and the name, so both must outlive it.
BucketAllocator* CreateBucketAllocator(const TessAllocator& allocator, const char* name, size_t recordSize,
                                       int& bucketSize) {
    if (bucketSize < kMinBucketSize) bucketSize = kMinBucketSize;
    if (bucketSize > kMaxBucketSize) bucketSize = kMaxBucketSize;
    auto* pool = static_cast<BucketAllocator*>(allocator.allocate(allocator.userData, sizeof(BucketAllocator)));
    if (!pool) return nullptr;
    // Every record has room for the free-list link and keeps pointer alignment.
    recordSize = (recordSize + alignof(void*) - 1) / alignof(void*) * alignof(void*);
    pool->freeList = nullptr;
    pool->buckets = nullptr;
    pool->recordSize = recordSize < sizeof(void*) ? sizeof(void*) : recordSize;
    pool->bucketSize = size_t(bucketSize);
    pool->name = name;
    pool->allocator = &allocator;
    if (!CreateBucket(*pool)) {
        allocator.free(allocator.userData, pool);
        return nullptr;
    }
    return pool;
}

void* BucketAllocate(BucketAllocator& pool) {
    // A bucket is added while one free record is left: in a pool of 16 the sixteenth request makes
    // the second bucket, and the leftover stays last in the list.
    if (!pool.freeList || !ReadLink(pool.freeList)) {
        if (!CreateBucket(pool)) return nullptr;
    }
    void* record = pool.freeList;
    pool.freeList = ReadLink(record);
    return record;
}

void BucketFree(BucketAllocator& pool, void* record) {
    WriteLink(record, pool.freeList);
    pool.freeList = record;
}

// Whole buckets are freed, so records still in use go too. Each link is read before its bucket is
// released.
void DeleteBucketAllocator(BucketAllocator* pool) {
    if (!pool) return;
    const TessAllocator& allocator = *pool->allocator;
    void* bucket = pool->buckets;
    while (bucket) {
        void* previous = ReadLink(bucket);
        allocator.free(allocator.userData, bucket);
        bucket = previous;
    }
    allocator.free(allocator.userData, pool);
}

HalfEdgeMesh* CreateHalfEdgeMesh(TessAllocator& allocator) {
    auto* memory = allocator.allocate(allocator.userData, sizeof(HalfEdgeMesh));
    if (!memory) return nullptr;
    auto* mesh = new (memory) HalfEdgeMesh{};
    mesh->edgePool = CreateBucketAllocator(allocator, "Mesh Edges", sizeof(EdgePair), allocator.edgeBucketSize);
    mesh->vertexPool =
        CreateBucketAllocator(allocator, "Mesh Vertices", sizeof(TessVertex), allocator.vertexBucketSize);
    mesh->facePool = CreateBucketAllocator(allocator, "Mesh Faces", sizeof(TessFace), allocator.faceBucketSize);
    if (!mesh->edgePool || !mesh->vertexPool || !mesh->facePool) {
        DeleteHalfEdgeMesh(allocator, mesh);
        return nullptr;
    }
    // The list heads live inside the mesh and start linked to themselves. Records will hold their
    // addresses, so the mesh must not be moved.
    TessVertex& v = mesh->vertexHead;
    v.next = v.prev = &v;
    TessFace& f = mesh->faceHead;
    f.next = f.prev = &f;
    HalfEdge& e = mesh->edgeHead.e;
    HalfEdge& eSym = mesh->edgeHead.eSym;
    e.next = &e;
    e.sym = &eSym;
    eSym.next = &eSym;
    eSym.sym = &e;
    return mesh;
}

void DeleteHalfEdgeMesh(const TessAllocator& allocator, HalfEdgeMesh* mesh) {
    if (!mesh) return;
    DeleteBucketAllocator(mesh->edgePool);
    DeleteBucketAllocator(mesh->vertexPool);
    DeleteBucketAllocator(mesh->facePool);
    allocator.free(allocator.userData, mesh);
}

HalfEdge* MeshMakeEdge(HalfEdgeMesh& mesh) {
    TessVertex* v1 = AllocateRecord<TessVertex>(*mesh.vertexPool);
    TessVertex* v2 = AllocateRecord<TessVertex>(*mesh.vertexPool);
    TessFace* face = AllocateRecord<TessFace>(*mesh.facePool);
    HalfEdge* e = (v1 && v2 && face) ? MakeEdge(mesh, &mesh.edgeHead.e) : nullptr;
    if (!e) {
        if (v1) BucketFree(*mesh.vertexPool, v1);
        if (v2) BucketFree(*mesh.vertexPool, v2);
        if (face) BucketFree(*mesh.facePool, face);
        return nullptr;
    }
    MakeVertex(v1, e, &mesh.vertexHead);
    MakeVertex(v2, e->sym, &mesh.vertexHead);
    MakeFace(face, e, &mesh.faceHead);
    return e;
}

// Treats vertex and face separately: different ones merge into eOrg's, while a shared one is split
// and eDst's part gets a new record. Splicing two fresh edges at their origins turns four vertices
// and two faces into three vertices and one face.
bool MeshSplice(HalfEdgeMesh& mesh, HalfEdge* eOrg, HalfEdge* eDst) {
    if (eOrg == eDst) return true;
    const bool joiningVertices = eDst->org != eOrg->org;
    const bool joiningLoops = eDst->lface != eOrg->lface;
    TessVertex* newVertex = nullptr;
    TessFace* newFace = nullptr;
    if (!joiningVertices && !(newVertex = AllocateRecord<TessVertex>(*mesh.vertexPool))) return false;
    if (!joiningLoops && !(newFace = AllocateRecord<TessFace>(*mesh.facePool))) {
        if (newVertex) BucketFree(*mesh.vertexPool, newVertex);
        return false;
    }
    if (joiningVertices) KillVertex(mesh, eDst->org, eOrg->org);
    if (joiningLoops) KillFace(mesh, eDst->lface, eOrg->lface);
    Splice(eDst, eOrg);
    if (newVertex) {
        // The splice cut eOrg's origin ring in two: eDst's half gets a vertex of its own.
        MakeVertex(newVertex, eDst, eOrg->org);
        eOrg->org->anEdge = eOrg;
    }
    if (newFace) {
        MakeFace(newFace, eDst, eOrg->lface);
        // The old face's anEdge may lie in the part just given away, so it is reset to an edge
        // that stays.
        eOrg->lface->anEdge = eOrg;
    }
    return true;
}

// Detaches the origin, then the destination. The pair returns to the pool, so a caller walking the
// edges must read the next one beforehand.
bool MeshDelete(HalfEdgeMesh& mesh, HalfEdge* eDel) {
    HalfEdge* eDelSym = eDel->sym;
    const bool joiningLoops = eDel->lface != eDel->Rface();
    // With the same face on both sides, the edge holds one loop together and its removal leaves
    // two. On a path A-B-C with eDel from B to A, the new face takes the loop of eDel and is
    // killed below along with A.
    const bool splitsLoop = !joiningLoops && eDel->onext != eDel;
    TessFace* newFace = nullptr;
    if (splitsLoop && !(newFace = AllocateRecord<TessFace>(*mesh.facePool))) return false;
    if (joiningLoops) KillFace(mesh, eDel->lface, eDel->Rface());
    if (eDel->onext == eDel) {
        KillVertex(mesh, eDel->org, nullptr);
    } else {
        eDel->Rface()->anEdge = eDel->Oprev();
        eDel->org->anEdge = eDel->onext;
        Splice(eDel, eDel->Oprev());
        if (newFace) MakeFace(newFace, eDel, eDel->lface);
    }
    // eDel now hangs by its destination alone. If no other edge is there, the loop consists of
    // this edge, so its vertex and face go with it.
    if (eDelSym->onext == eDelSym) {
        KillVertex(mesh, eDelSym->org, nullptr);
        KillFace(mesh, eDelSym->lface, nullptr);
    } else {
        eDel->lface->anEdge = eDelSym->Oprev();
        eDelSym->org->anEdge = eDelSym->onext;
        Splice(eDelSym, eDelSym->Oprev());
    }
    KillEdge(mesh, eDel);
    return true;
}

// eNew runs from eOrg's destination to the new vertex and becomes eOrg->lnext. It is a dead end,
// so eOrg's left face lies on both its sides.
HalfEdge* MeshAddEdgeVertex(HalfEdgeMesh& mesh, HalfEdge* eOrg) {
    TessVertex* vertex = AllocateRecord<TessVertex>(*mesh.vertexPool);
    HalfEdge* eNew = vertex ? MakeEdge(mesh, eOrg) : nullptr;
    if (!eNew) {
        if (vertex) BucketFree(*mesh.vertexPool, vertex);
        return nullptr;
    }
    HalfEdge* eNewSym = eNew->sym;
    Splice(eNew, eOrg->lnext);
    eNew->org = eOrg->Dst();
    MakeVertex(vertex, eNewSym, eNew->org);
    eNew->lface = eNewSym->lface = eOrg->lface;
    return eNew;
}

// Turns A->B into A->N and N->B: eOrg now ends at the new vertex N, and the returned half-edge
// goes on to B. The caller has to place N.
HalfEdge* MeshSplitEdge(HalfEdgeMesh& mesh, HalfEdge* eOrg) {
    HalfEdge* added = MeshAddEdgeVertex(mesh, eOrg);
    if (!added) return nullptr;
    HalfEdge* eNew = added->sym;
    // Move eOrg's destination to the new vertex.
    Splice(eOrg->sym, eOrg->sym->Oprev());
    Splice(eOrg->sym, eNew);
    eOrg->sym->org = eNew->org;
    // B's anEdge may have been eOrg->sym, which now starts at N.
    eNew->Dst()->anEdge = eNew->sym;
    eNew->sym->lface = eOrg->Rface();
    eNew->winding = eOrg->winding;
    eNew->sym->winding = eOrg->sym->winding;
    return eNew;
}

// Links eOrg's destination to eDst's origin, so eOrg, eNew and eDst follow each other. Within one
// loop the face is split: in a quad ABCD with eOrg A->B and eDst D->A, the new face is ABD and the
// old one keeps BCD. Two separate loops join under eOrg's face.
HalfEdge* MeshConnect(HalfEdgeMesh& mesh, HalfEdge* eOrg, HalfEdge* eDst) {
    const bool joiningLoops = eDst->lface != eOrg->lface;
    TessFace* newFace = nullptr;
    if (!joiningLoops && !(newFace = AllocateRecord<TessFace>(*mesh.facePool))) return nullptr;
    HalfEdge* eNew = MakeEdge(mesh, eOrg);
    if (!eNew) {
        if (newFace) BucketFree(*mesh.facePool, newFace);
        return nullptr;
    }
    HalfEdge* eNewSym = eNew->sym;
    if (joiningLoops) KillFace(mesh, eDst->lface, eOrg->lface);
    Splice(eNew, eOrg->lnext);
    Splice(eNewSym, eDst);
    eNew->org = eOrg->Dst();
    eNewSym->org = eDst->org;
    eNew->lface = eNewSym->lface = eOrg->lface;
    // Make sure the old face points to a valid half-edge.
    eOrg->lface->anEdge = eNewSym;
    // This moves eOrg to the new face as well, so the old face's anEdge had to be set first, while
    // eOrg->lface still named it.
    if (newFace) MakeFace(newFace, eNew, eOrg->lface);
    return eNew;
}
