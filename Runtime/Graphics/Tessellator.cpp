/*
 * Turns contours into a triangulation, merged convex polygons or boundary contours, held in result
 * arrays owned by the tessellator. AddContour collects the contours in one half-edge mesh;
 * Tessellate projects that mesh to (s, t), lets the sweep mark faces inside or outside, cuts or
 * strips the faces and writes the arrays. Once the output is written the mesh is deleted, so the
 * next run starts from new contours. Errors travel in two ways: the projection, sweep and
 * triangulation throw TessellatorFailure, which Tessellate catches, while AddContour and the
 * output steps set m_OutOfMemory. Memory taken directly here comes from the allocator copied at
 * creation.
 */
#include "Runtime/Graphics/Tessellator.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "Runtime/Graphics/TessellatorGeometry.h"
#include "Runtime/Graphics/TessellatorSweep.h"

namespace { namespace ORVEX_FILE_ID {

// The three heap functions ignore the user data argument, which is why the default allocator can
// pass nullptr for it.
void* HeapAllocate(void*, size_t size) { return std::malloc(size); }
void* HeapReallocate(void*, void* pointer, size_t size) { return std::realloc(pointer, size); }
void HeapFree(void*, void* pointer) { std::free(pointer); }

// The zero bucket sizes are placeholders: Create replaces them in the tessellator's own copy, so
// this constant is never written.
constexpr TessAllocator kDefaultAllocator = {HeapAllocate, HeapReallocate, HeapFree, nullptr, 0, 0, 0, 0, 0, 0};

// The sweep multiplies differences of coordinates across the sentinel box (three times the
// input's extent): below this magnitude those products stay finite.
constexpr float kMaxProjectedCoordinate = 1e18f;

// A polygon needs at least a triangle's worth of vertex numbers.
constexpr int kMinPolygonSize = 3;

// Throws instead of returning an error, so it may only be used below the try block in Tessellate.
// AddContour and the output steps run outside that block and report through m_OutOfMemory.
void Require(bool ok) {
    if (!ok) throw TessellatorFailure{};
}

// Index of the component with the largest magnitude; a tie keeps the lower index. For (1, -3, 2)
// the first test picks 1, and the second compares 2 with 3 and leaves it, so the sign plays no
// part.
int LongAxis(const float v[3]) {
    int i = 0;
    if (std::fabs(v[1]) > std::fabs(v[0])) i = 1;
    if (std::fabs(v[2]) > std::fabs(v[i])) i = 2;
    return i;
}

// Cuts triangles off the two chains of a monotone face, then fans the rest from its leftmost
// vertex. The new faces inherit the inside flag.
void TessellateMonotoneRegion(HalfEdgeMesh& mesh, TessFace* face) {
    // A face of fewer than three edges has nothing to cut, and the chain walk below relies on
    // there being two distinct chains, so such a face fails the whole call.
    HalfEdge* up = face->anEdge;
    Require(up->lnext != up && up->lnext->lnext != up);
    // Find the half-edge whose origin is the rightmost vertex of the face.
    while (VertexLeq(up->Dst(), up->org)) up = up->Lprev();
    while (VertexLeq(up->org, up->Dst())) up = up->lnext;
    // up starts at the rightmost vertex and lo ends there. From here up moves forward along one
    // chain and lo moves backward along the other, both heading left until they meet at the
    // leftmost vertex.
    HalfEdge* lo = up->Lprev();
    // Adds a diagonal from a's destination to b's origin, which closes a triangle on its own left
    // side. Its sym borders what is left of the face, so callers continue from the sym.
    auto connect = [&mesh](HalfEdge* a, HalfEdge* b) {
        HalfEdge* e = MeshConnect(mesh, a, b);
        Require(e != nullptr);
        return e;
    };
    // Each round works on the chain whose next vertex lies farther right, so everything to the
    // right of both ends has been cut as far as its bends allow. A bend that can't be cut yet
    // waits for a later vertex.
    while (up->lnext != lo) {
        if (VertexLeq(up->Dst(), lo->org)) {
            // up's destination is on the left: triangles from lo's origin are safe.
            while (lo->lnext != up &&
                   (EdgeGoesLeft(lo->lnext) || EdgeSign(lo->org, lo->Dst(), lo->lnext->Dst()) <= 0)) {
                // The new lo keeps its origin but now spans two former edges, so the loop tests
                // the next corner against the same origin.
                lo = connect(lo->lnext, lo)->sym;
            }
            lo = lo->Lprev();
        } else {
            // lo's origin is on the left: counter-clockwise triangles from up's destination.
            while (lo->lnext != up && (EdgeGoesRight(up->Lprev()) || EdgeSign(up->Dst(), up->org, up->Lprev()->org) >= 0)) {
                // Mirror case: the diagonal's sym runs from the origin of up's former predecessor
                // to up's destination, so up keeps its destination while its origin steps back
                // over the cut corner.
                up = connect(up, up->Lprev())->sym;
            }
            up = up->lnext;
        }
    }
    // Both chains now meet at lo's origin, the leftmost vertex. At least one triangle must remain;
    // the fan then cuts until exactly three edges are left. In total a face of 5 vertices gives 3
    // triangles.
    Require(lo->lnext != up);
    while (lo->lnext->lnext != up) lo = connect(lo->lnext, lo)->sym;
}

// Counts edges around the loop, so a vertex that the loop passes twice counts twice. The result is
// at least 1.
int CountFaceVertices(const TessFace* face) {
    const HalfEdge* e = face->anEdge;
    int n = 0;
    do {
        ++n;
        e = e->lnext;
    } while (e != face->anEdge);
    return n;
}

// Reads face numbers that OutputPolygons assigns, so it is valid only after its numbering pass has
// finished. An outside or absent neighbour gives kUndefined.
int NeighbourFace(const HalfEdge* edge) {
    const TessFace* other = edge->Rface();
    return other && other->inside ? other->number : Tessellator::kUndefined;
}

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

void* Tessellator::Allocate(size_t size) const { return m_Allocator.allocate(m_Allocator.userData, size); }

void Tessellator::Release(void* pointer) const {
    if (pointer) m_Allocator.free(m_Allocator.userData, pointer);
}

// The object itself lives in memory from the caller's allocator, hence placement new here and an
// explicit destructor call in Delete. Returns null if memory runs out.
Tessellator* Tessellator::Create(const TessAllocator* allocator) {
    if (!allocator) allocator = &kDefaultAllocator;
    void* memory = allocator->allocate(allocator->userData, sizeof(Tessellator));
    if (!memory) return nullptr;
    auto* tessellator = new (memory) Tessellator();
    TessAllocator& a = tessellator->m_Allocator;
    // A copy, so the caller's struct may go away after this call, although its functions and
    // userData must stay usable until Delete. Defaults are filled into the copy only.
    a = *allocator;
    if (a.edgeBucketSize == 0) a.edgeBucketSize = 512;
    if (a.vertexBucketSize == 0) a.vertexBucketSize = 512;
    if (a.faceBucketSize == 0) a.faceBucketSize = 256;
    if (a.dictionaryBucketSize == 0) a.dictionaryBucketSize = 512;
    if (a.regionBucketSize == 0) a.regionBucketSize = 256;
    tessellator->m_RegionPool = CreateBucketAllocator(a, "Regions", sizeof(ActiveRegion), a.regionBucketSize);
    if (!tessellator->m_RegionPool) {
        tessellator->~Tessellator();
        a.free(a.userData, memory);
        return nullptr;
    }
    return tessellator;
}

void Tessellator::Delete() {
    TessellatorSweep::ReleaseSweepState(*this);
    DeleteBucketAllocator(m_RegionPool);
    DeleteHalfEdgeMesh(m_Allocator, m_Mesh);
    FreeResults();
    // The allocator is a member, so it is copied out before the destructor ends its lifetime; the
    // copy then frees the object's own memory.
    const TessAllocator allocator = m_Allocator;
    this->~Tessellator();
    allocator.free(allocator.userData, this);
}

// Clears pointers and counts as well, so calling it again finds nothing to release. Tessellate
// calls it first, which means that arrays read from an earlier run are gone once a new run begins.
void Tessellator::FreeResults() {
    Release(m_Vertices);
    Release(m_VertexIndices);
    Release(m_Elements);
    m_Vertices = nullptr;
    m_VertexIndices = nullptr;
    m_Elements = nullptr;
    m_VertexCount = 0;
    m_ElementCount = 0;
}

// May be called repeatedly before Tessellate; the contours gather in one mesh. The stride is in
// bytes. Input numbers run on across contours: one of 4 vertices and then one of 3 get 0 to 3 and
// 4 to 6.
void Tessellator::AddContour(int coordinateCount, const void* vertices, int stride, int vertexCount) {
    if (!m_Mesh) m_Mesh = CreateHalfEdgeMesh(m_Allocator);
    if (!m_Mesh) {
        m_OutOfMemory = 1;
        return;
    }
    // The clamp keeps the copy below within the three floats of coords. With two coordinates the
    // third stays 0.
    if (coordinateCount < 2) coordinateCount = 2;
    if (coordinateCount > 3) coordinateCount = 3;
    const auto* source = static_cast<const unsigned char*>(vertices);
    HalfEdge* e = nullptr;
    for (int i = 0; i < vertexCount; ++i, source += stride) {
        if (!e) {
            // The first vertex: an edge whose two ends are one vertex.
            e = MeshMakeEdge(*m_Mesh);
            if (!e || !MeshSplice(*m_Mesh, e, e->sym)) {
                m_OutOfMemory = 1;
                return;
            }
        } else {
            // The next vertex follows the previous one around the contour's left face.
            if (!MeshSplitEdge(*m_Mesh, e)) {
                m_OutOfMemory = 1;
                return;
            }
            e = e->lnext;
        }
        float coords[3] = {0, 0, 0};
        std::memcpy(coords, source, sizeof(float) * size_t(coordinateCount));
        std::memcpy(e->org->coords, coords, sizeof(coords));
        e->org->inputIndex = m_VertexIndexCounter++;
        // A counter-clockwise contour adds 1 to the winding number of what it encloses.
        e->winding = 1;
        // The two directions of an edge carry opposite values, so crossing it one way undoes
        // crossing it the other way.
        e->sym->winding = -1;
    }
}

// Returns 1 with results ready, or 0 with none. A null normal leaves m_Normal as it was, so one
// given to an earlier call still applies.
int Tessellator::Tessellate(int windingRule, int elementType, int polygonSize, int vertexSize, const float* normal) {
    FreeResults();
    m_VertexIndexCounter = 0;
    if (normal) std::memcpy(m_Normal, normal, sizeof(m_Normal));
    m_WindingRule = windingRule;
    if (vertexSize < 2) vertexSize = 2;
    if (vertexSize > 3) vertexSize = 3;
    if (!m_Mesh || m_MeshAbandoned) return 0;
    // Fewer numbers than a triangle has would overrun the element array.
    if (elementType != ElementBoundaryContours && polygonSize < kMinPolygonSize) return 0;
    try {
        ProjectPolygon();
        TessellatorSweep::ComputeInterior(*this);
        if (elementType == ElementBoundaryContours) {
            // Only the edges between inside and outside stay.
            HalfEdge* eHead = &m_Mesh->edgeHead.e;
            HalfEdge* eNext;
            for (HalfEdge* e = eHead->next; e != eHead; e = eNext) {
                // MeshDelete destroys e, so its successor has to be read first.
                eNext = e->next;
                if (e->Rface()->inside != e->lface->inside) {
                    e->winding = e->lface->inside ? 1 : -1;
                } else {
                    // An edge with the same state on both sides is not part of the boundary.
                    // Removing it joins the monotone faces left by the sweep into whole regions.
                    Require(MeshDelete(*m_Mesh, e));
                }
            }
        } else {
            TessellateInterior();
        }
    } catch (const TessellatorFailure&) {
        TessellatorSweep::ReleaseSweepState(*this);
        FreeResults();
        // The mesh may be half changed, so it is kept but not swept again: later calls return 0 at
        // the check above, and Delete frees it.
        m_MeshAbandoned = true;
        return 0;
    }
    if (elementType == ElementBoundaryContours) {
        OutputContours(vertexSize);
    } else {
        OutputPolygons(elementType, polygonSize, vertexSize);
    }
    DeleteHalfEdgeMesh(m_Allocator, m_Mesh);
    m_Mesh = nullptr;
    // Covers a failed allocation in AddContour as well as in the output steps, so a contour that
    // was cut short never yields a result.
    if (m_OutOfMemory) {
        FreeResults();
        return 0;
    }
    return 1;
}

// Picks the two vertices farthest apart along the widest axis, then takes the cross product with
// the third vertex that gives the greatest length. The result is not normalized and its sign is
// arbitrary, which is why ProjectPolygon follows up with CheckOrientation.
void Tessellator::ComputeNormal(float normal[3]) const {
    const TessVertex* head = &m_Mesh->vertexHead;
    const TessVertex* first = head->next;
    float minValue[3], maxValue[3];
    const TessVertex* minVertex[3];
    const TessVertex* maxVertex[3];
    for (int i = 0; i < 3; ++i) {
        minValue[i] = maxValue[i] = first->coords[i];
        minVertex[i] = maxVertex[i] = first;
    }
    for (const TessVertex* v = head->next; v != head; v = v->next) {
        for (int i = 0; i < 3; ++i) {
            const float c = v->coords[i];
            if (c < minValue[i]) {
                minValue[i] = c;
                minVertex[i] = v;
            }
            if (c > maxValue[i]) {
                maxValue[i] = c;
                maxVertex[i] = v;
            }
        }
    }
    // Extents of 2, 5 and 3 select axis 1. Each later axis must be strictly wider to replace an
    // earlier one.
    int axis = 0;
    if (maxValue[1] - minValue[1] > maxValue[0] - minValue[0]) axis = 1;
    if (maxValue[2] - minValue[2] > maxValue[axis] - minValue[axis]) axis = 2;
    if (!(minValue[axis] < maxValue[axis])) {
        // All vertices coincide: any normal will do.
        normal[0] = 0;
        normal[1] = 0;
        normal[2] = 1;
        return;
    }
    // The third vertex that spans the largest triangle with the two extremes.
    const TessVertex* v1 = minVertex[axis];
    const TessVertex* v2 = maxVertex[axis];
    const float d1[3] = {v1->coords[0] - v2->coords[0], v1->coords[1] - v2->coords[1], v1->coords[2] - v2->coords[2]};
    float maxLength2 = 0;
    for (const TessVertex* v = head->next; v != head; v = v->next) {
        const float d2[3] = {v->coords[0] - v2->coords[0], v->coords[1] - v2->coords[1], v->coords[2] - v2->coords[2]};
        const float n[3] = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
        const float length2 = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
        if (length2 > maxLength2) {
            maxLength2 = length2;
            std::memcpy(normal, n, sizeof(n));
        }
    }
    if (maxLength2 <= 0) {
        // Collinear: the axis along which the extremes lie farthest apart.
        normal[0] = normal[1] = normal[2] = 0;
        normal[LongAxis(d1)] = 1;
    }
}

// Sums twice the signed area over the loops whose edges wind forward; the reverse side of each
// contour is skipped, as it would cancel the sum. The square (0,0), (1,0), (1,1), (0,1) gives 0 +
// 0 + 2 + 0 = 2, so it stays; reversed it gives -2 and is flipped.
void Tessellator::CheckOrientation() {
    float area = 0;
    for (TessFace* f = m_Mesh->faceHead.next; f != &m_Mesh->faceHead; f = f->next) {
        HalfEdge* e = f->anEdge;
        if (e->winding <= 0) continue;
        do {
            area += (e->org->s - e->Dst()->s) * (e->org->t + e->Dst()->t);
            e = e->lnext;
        } while (e != f->anEdge);
    }
    if (area < 0) {
        // Flip t so that the input runs counter-clockwise in (s, t).
        for (TessVertex* v = m_Mesh->vertexHead.next; v != &m_Mesh->vertexHead; v = v->next) v->t = -v->t;
        // The axis is negated together with the coordinates, so m_TAxis still describes how t
        // follows from coords.
        for (float& c : m_TAxis) c = -c;
    }
}

void Tessellator::ProjectPolygon() {
    float normal[3];
    std::memcpy(normal, m_Normal, sizeof(normal));
    // A zero normal asks for a computed one. Only the local copy is filled in, so m_Normal stays
    // zero and the next run computes afresh for its own contours.
    const bool computed = normal[0] == 0 && normal[1] == 0 && normal[2] == 0;
    if (computed) ComputeNormal(normal);
    // Drop the long axis of the normal rather than project onto the true plane.
    const int i = LongAxis(normal);
    m_SAxis[i] = 0;
    m_SAxis[(i + 1) % 3] = 1;
    m_SAxis[(i + 2) % 3] = 0;
    m_TAxis[i] = 0;
    m_TAxis[(i + 1) % 3] = 0;
    // The sign keeps the orientation as seen from the normal's side. Normal (0, 0, 1) gives s = x
    // and t = y; (0, 0, -1) gives s = x and t = -y.
    m_TAxis[(i + 2) % 3] = normal[i] > 0 ? 1.0f : -1.0f;
    TessVertex* head = &m_Mesh->vertexHead;
    for (TessVertex* v = head->next; v != head; v = v->next) {
        v->s = v->coords[0] * m_SAxis[0] + v->coords[1] * m_SAxis[1] + v->coords[2] * m_SAxis[2];
        v->t = v->coords[0] * m_TAxis[0] + v->coords[1] * m_TAxis[1] + v->coords[2] * m_TAxis[2];
        // Non-finite or huge input cannot be swept: the call fails instead.
        Require(std::fabs(v->s) <= kMaxProjectedCoordinate && std::fabs(v->t) <= kMaxProjectedCoordinate);
    }
    if (computed) CheckOrientation();
    // The box is taken after CheckOrientation because that may negate every t.
    bool first = true;
    for (const TessVertex* v = head->next; v != head; v = v->next) {
        if (first) {
            m_BoxMin[0] = m_BoxMax[0] = v->s;
            m_BoxMin[1] = m_BoxMax[1] = v->t;
            first = false;
            continue;
        }
        if (v->s < m_BoxMin[0]) m_BoxMin[0] = v->s;
        if (v->s > m_BoxMax[0]) m_BoxMax[0] = v->s;
        if (v->t < m_BoxMin[1]) m_BoxMin[1] = v->t;
        if (v->t > m_BoxMax[1]) m_BoxMax[1] = v->t;
    }
}

void Tessellator::TessellateInterior() {
    TessFace* next;
    for (TessFace* f = m_Mesh->faceHead.next; f != &m_Mesh->faceHead; f = next) {
        // The faces the triangulation adds go before f and are not visited again.
        next = f->next;
        if (f->inside) TessellateMonotoneRegion(*m_Mesh, f);
    }
}

// Greedily removes edges between inside faces while the union stays convex and within polygonSize.
// Joining two faces loses the two shared vertices once: two triangles make 3 + 3 - 2 = 4, which
// fits a limit of 4 but not a fifth vertex. The two VertexCCW tests check the corners formed at
// the ends of the removed edge.
void Tessellator::MergeConvexFaces(int polygonSize) {
    for (TessFace* f = m_Mesh->faceHead.next; f != &m_Mesh->faceHead; f = f->next) {
        if (!f->inside) continue;
        HalfEdge* eCur = f->anEdge;
        const TessVertex* vStart = eCur->org;
        for (;;) {
            HalfEdge* eNext = eCur->lnext;
            HalfEdge* eSym = eCur->sym;
            // A face met again across one of its own edges (two faces that shared two edges
            // and were merged across one) is no second face: deleting that edge would split it.
            if (eSym->lface && eSym->lface != f && eSym->lface->inside &&
                CountFaceVertices(f) + CountFaceVertices(eSym->lface) - 2 <= polygonSize &&
                VertexCCW(eCur->Lprev()->org, eCur->org, eSym->lnext->lnext->org) &&
                VertexCCW(eSym->Lprev()->org, eSym->org, eCur->lnext->lnext->org)) {
                // The walk resumes at the first edge taken over from the neighbour, so that the
                // grown face can absorb further faces across it. Clearing eCur skips the end test,
                // which would read the deleted edge.
                eNext = eSym->lnext;
                if (!MeshDelete(*m_Mesh, eSym)) {
                    m_OutOfMemory = 1;
                    return;
                }
                eCur = nullptr;
            }
            if (eCur && eCur->lnext->org == vStart) break;
            eCur = eNext;
        }
    }
}

// Counts are set only on success; on failure they remain 0 from FreeResults, and Tessellate
// releases whichever arrays were obtained.
bool Tessellator::AllocateResults(int elementCount, size_t elementNumbers, int vertexCount, int vertexSize) {
    const size_t vertexFloats = size_t(vertexCount) * size_t(vertexSize);
    // Nothing to publish needs no allocation.
    m_Elements = static_cast<int*>(elementNumbers ? Allocate(sizeof(int) * elementNumbers) : nullptr);
    m_Vertices = static_cast<float*>(vertexFloats ? Allocate(sizeof(float) * vertexFloats) : nullptr);
    m_VertexIndices = static_cast<int*>(vertexCount ? Allocate(sizeof(int) * size_t(vertexCount)) : nullptr);
    if ((elementNumbers && !m_Elements) || (vertexFloats && !m_Vertices) || (vertexCount && !m_VertexIndices)) {
        m_OutOfMemory = 1;
        return false;
    }
    m_ElementCount = elementCount;
    m_VertexCount = vertexCount;
    return true;
}

void Tessellator::OutputPolygons(int elementType, int polygonSize, int vertexSize) {
    if (polygonSize > kMinPolygonSize) {
        MergeConvexFaces(polygonSize);
        if (m_OutOfMemory) return;
    }
    TessVertex* vHead = &m_Mesh->vertexHead;
    TessFace* fHead = &m_Mesh->faceHead;
    // kUndefined marks a vertex as not yet used. Numbers are given at first use by an inside face,
    // so vertices touching only outside faces are left out of the arrays.
    for (TessVertex* v = vHead->next; v != vHead; v = v->next) v->number = kUndefined;
    int vertexCount = 0;
    int faceCount = 0;
    for (TessFace* f = fHead->next; f != fHead; f = f->next) {
        f->number = kUndefined;
        if (!f->inside) continue;
        const HalfEdge* edge = f->anEdge;
        do {
            TessVertex* v = edge->org;
            if (v->number == kUndefined) v->number = vertexCount++;
            edge = edge->lnext;
        } while (edge != f->anEdge);
        f->number = faceCount++;
    }
    // Connected polygons store a second block of the same length for neighbours: with polygonSize
    // 4 each face takes 8 numbers, four vertices and then four neighbours.
    const size_t stride = size_t(polygonSize) * (elementType == ElementConnectedPolygons ? 2 : 1);
    if (!AllocateResults(faceCount, size_t(faceCount) * stride, vertexCount, vertexSize)) return;
    for (TessVertex* v = vHead->next; v != vHead; v = v->next) {
        if (v->number == kUndefined) continue;
        float* out = m_Vertices + size_t(v->number) * size_t(vertexSize);
        for (int i = 0; i < vertexSize; ++i) out[i] = v->coords[i];
        m_VertexIndices[v->number] = v->inputIndex;
    }
    int* elements = m_Elements;
    for (TessFace* f = fHead->next; f != fHead; f = f->next) {
        if (!f->inside) continue;
        const HalfEdge* edge = f->anEdge;
        int count = 0;
        do {
            *elements++ = edge->org->number;
            ++count;
            edge = edge->lnext;
        } while (edge != f->anEdge);
        // Faces never exceed polygonSize here: they are triangles, or were merged under that
        // limit. Shorter ones are padded, so a triangle with polygonSize 6 gets three kUndefined
        // entries.
        for (int i = count; i < polygonSize; ++i) *elements++ = kUndefined;
        if (elementType != ElementConnectedPolygons) continue;
        edge = f->anEdge;
        do {
            *elements++ = NeighbourFace(edge);
            edge = edge->lnext;
        } while (edge != f->anEdge);
        for (int i = count; i < polygonSize; ++i) *elements++ = kUndefined;
    }
}

// Writes each contour's vertices in one run, without sharing: a vertex on two contours appears
// twice. Each element is a start and a count, both in vertices, so a triangle followed by a square
// gives 0, 3, 3, 4.
void Tessellator::OutputContours(int vertexSize) {
    TessFace* fHead = &m_Mesh->faceHead;
    int vertexCount = 0;
    int contourCount = 0;
    for (TessFace* f = fHead->next; f != fHead; f = f->next) {
        if (!f->inside) continue;
        vertexCount += CountFaceVertices(f);
        ++contourCount;
    }
    if (!AllocateResults(contourCount, size_t(contourCount) * 2, vertexCount, vertexSize)) return;
    float* vertices = m_Vertices;
    int* indices = m_VertexIndices;
    int* elements = m_Elements;
    int start = 0;
    for (TessFace* f = fHead->next; f != fHead; f = f->next) {
        if (!f->inside) continue;
        const HalfEdge* edge = f->anEdge;
        int count = 0;
        do {
            for (int i = 0; i < vertexSize; ++i) *vertices++ = edge->org->coords[i];
            *indices++ = edge->org->inputIndex;
            ++count;
            edge = edge->lnext;
        } while (edge != f->anEdge);
        *elements++ = start;
        *elements++ = count;
        start += count;
    }
}
