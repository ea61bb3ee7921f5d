#include "Runtime/Graphics/TessellatorSweep.h"

#include <algorithm>
#include <new>

#include "Runtime/Graphics/Tessellator.h"
#include "Runtime/Graphics/TessellatorGeometry.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kMinimumExtraVertices = 8;

[[noreturn]] void Fail() { throw TessellatorFailure{}; }

template <class T>
T* Require(T* value) {
    if (!value) Fail();
    return value;
}

void Require(bool ok) {
    if (!ok) Fail();
}

struct Sweep {
    HalfEdgeMesh& mesh;
    EdgeDictionary*& dictionary;
    VertexEventQueue*& queue;
    TessVertex*& event;
    BucketAllocator& regionPool;
    const TessAllocator& allocator;
    int windingRule;
    float boxMin[2];
    float boxMax[2];

    // ---- geometry

    // Orders two regions by their upper edges at the current event.
    bool EdgeLeq(const ActiveRegion* reg1, const ActiveRegion* reg2) const {
        const HalfEdge* e1 = reg1->eUp;
        const HalfEdge* e2 = reg2->eUp;
        if (e1->Dst() == event) {
            if (e2->Dst() == event) {
                // Both edges start at the event: order them by slope.
                if (VertexLeq(e1->org, e2->org)) return EdgeSign(e2->Dst(), e1->org, e2->org) <= 0;
                return EdgeSign(e1->Dst(), e2->org, e1->org) >= 0;
            }
            return EdgeSign(e2->Dst(), event, e2->org) <= 0;
        }
        if (e2->Dst() == event) return EdgeSign(e1->Dst(), event, e1->org) >= 0;
        const float t1 = EdgeEval(e1->Dst(), event, e1->org);
        const float t2 = EdgeEval(e2->Dst(), event, e2->org);
        return t1 >= t2;
    }

    bool IsWindingInside(int n) const {
        switch (windingRule) {
            case WindingOdd: return (n & 1) != 0;
            case WindingNonZero: return n != 0;
            case WindingPositive: return n > 0;
            case WindingNegative: return n < 0;
            case WindingAbsGeqTwo: return n >= 2 || n <= -2;
            default: return false;
        }
    }

    // ---- dictionary

    DictionaryNode* InsertBefore(DictionaryNode* node, ActiveRegion* key) {
        do {
            node = node->prev;
        } while (node->key && !EdgeLeq(node->key, key));
        auto* created = static_cast<DictionaryNode*>(Require(BucketAllocate(*dictionary->nodePool)));
        created->key = key;
        created->next = node->next;
        node->next->prev = created;
        created->prev = node;
        node->next = created;
        return created;
    }

    DictionaryNode* Search(const ActiveRegion* key) {
        DictionaryNode* node = &dictionary->head;
        do {
            node = node->next;
        } while (node->key && !EdgeLeq(key, node->key));
        return node;
    }

    void RemoveNode(DictionaryNode* node) {
        node->next->prev = node->prev;
        node->prev->next = node->next;
        BucketFree(*dictionary->nodePool, node);
    }

    static ActiveRegion* RegionBelow(const ActiveRegion* r) { return r->nodeUp->prev->key; }
    static ActiveRegion* RegionAbove(const ActiveRegion* r) { return r->nodeUp->next->key; }

    // A region the sweep's invariants promise to exist; inconsistent input ends the call.
    static ActiveRegion* Below(const ActiveRegion* r) { return Require(RegionBelow(r)); }
    static ActiveRegion* Above(const ActiveRegion* r) { return Require(RegionAbove(r)); }

    // ---- mesh operations that must succeed

    void Splice(HalfEdge* a, HalfEdge* b) { Require(MeshSplice(mesh, a, b)); }
    void Delete(HalfEdge* e) { Require(MeshDelete(mesh, e)); }
    HalfEdge* SplitEdge(HalfEdge* e) { return Require(MeshSplitEdge(mesh, e)); }
    HalfEdge* Connect(HalfEdge* a, HalfEdge* b) { return Require(MeshConnect(mesh, a, b)); }

    static void AddWinding(HalfEdge* eDst, const HalfEdge* eSrc) {
        eDst->winding += eSrc->winding;
        eDst->sym->winding += eSrc->sym->winding;
    }

    // ---- regions

    void DeleteRegion(ActiveRegion* reg) {
        reg->eUp->activeRegion = nullptr;
        RemoveNode(reg->nodeUp);
        BucketFree(regionPool, reg);
    }

    // Replaces a temporary upper edge by a real one.
    void FixUpperEdge(ActiveRegion* reg, HalfEdge* newEdge) {
        Delete(reg->eUp);
        reg->fixUpperEdge = false;
        reg->eUp = newEdge;
        newEdge->activeRegion = reg;
    }

    ActiveRegion* TopLeftRegion(ActiveRegion* reg) {
        const TessVertex* org = reg->eUp->org;
        // Find the region above the uppermost edge with the same origin.
        do {
            reg = Above(reg);
        } while (reg->eUp->org == org);
        // A temporary edge there ends here: connect it to a real edge first.
        if (reg->fixUpperEdge) {
            HalfEdge* e = Connect(Below(reg)->eUp->sym, reg->eUp->lnext);
            FixUpperEdge(reg, e);
            reg = Above(reg);
        }
        return reg;
    }

    ActiveRegion* TopRightRegion(ActiveRegion* reg) {
        const TessVertex* dst = reg->eUp->Dst();
        do {
            reg = Above(reg);
        } while (reg->eUp->Dst() == dst);
        return reg;
    }

    ActiveRegion* AddRegionBelow(ActiveRegion* regAbove, HalfEdge* eNewUp) {
        auto* reg = static_cast<ActiveRegion*>(Require(BucketAllocate(regionPool)));
        *reg = ActiveRegion{};
        reg->eUp = eNewUp;
        reg->nodeUp = InsertBefore(regAbove->nodeUp, reg);
        eNewUp->activeRegion = reg;
        return reg;
    }

    void ComputeWinding(ActiveRegion* reg) {
        reg->windingNumber = Above(reg)->windingNumber + reg->eUp->winding;
        reg->inside = IsWindingInside(reg->windingNumber);
    }

    // The region is closed at the event: its face keeps the region's inside flag.
    void FinishRegion(ActiveRegion* reg) {
        HalfEdge* e = reg->eUp;
        TessFace* f = e->lface;
        f->inside = reg->inside;
        f->anEdge = e;
        DeleteRegion(reg);
    }

    // Finishes the regions from regFirst down to (not including) regLast whose edges end at the
    // event, joining the edges into one origin ring; returns the lowest left-going edge.
    HalfEdge* FinishLeftRegions(ActiveRegion* regFirst, ActiveRegion* regLast) {
        ActiveRegion* regPrev = regFirst;
        HalfEdge* ePrev = regFirst->eUp;
        while (regPrev != regLast) {
            regPrev->fixUpperEdge = false;  // placement was OK
            ActiveRegion* reg = Below(regPrev);
            HalfEdge* e = reg->eUp;
            if (e->org != ePrev->org) {
                if (!reg->fixUpperEdge) {
                    // Not a left-going edge of the event: the last region to finish.
                    FinishRegion(regPrev);
                    break;
                }
                // A temporary edge that now gets a real replacement.
                e = Connect(ePrev->Lprev(), e->sym);
                FixUpperEdge(reg, e);
            }
            // Relink the edges around the event in dictionary order.
            if (ePrev->onext != e) {
                Splice(e->Oprev(), e);
                Splice(ePrev, e);
            }
            FinishRegion(regPrev);
            ePrev = reg->eUp;
            regPrev = reg;
        }
        return ePrev;
    }

    // Adds the right-going edges eFirst .. eLast (exclusive, counter-clockwise around the event)
    // below regUp, and sets their winding numbers.
    void AddRightEdges(ActiveRegion* regUp, HalfEdge* eFirst, HalfEdge* eLast, HalfEdge* eTopLeft, bool cleanUp) {
        HalfEdge* e = eFirst;
        do {
            AddRegionBelow(regUp, e->sym);
            e = e->onext;
        } while (e != eLast);
        // Without left-going edges, the edge just above the event's right-going ones.
        if (!eTopLeft) eTopLeft = Below(regUp)->eUp->Rprev();
        ActiveRegion* regPrev = regUp;
        HalfEdge* ePrev = eTopLeft;
        bool firstTime = true;
        for (;;) {
            ActiveRegion* reg = Below(regPrev);
            e = reg->eUp->sym;
            if (e->org != ePrev->org) break;
            if (e->onext != ePrev) {
                // Unlink e from its current position and relink it below ePrev.
                Splice(e->Oprev(), e);
                Splice(ePrev->Oprev(), e);
            }
            reg->windingNumber = regPrev->windingNumber - e->winding;
            reg->inside = IsWindingInside(reg->windingNumber);
            // The edge ordering may be invalid at the right end of the new edge.
            regPrev->dirty = true;
            if (!firstTime && CheckForRightSplice(regPrev)) {
                AddWinding(e, ePrev);
                DeleteRegion(regPrev);
                Delete(ePrev);
            }
            firstTime = false;
            regPrev = reg;
            ePrev = e;
        }
        regPrev->dirty = true;
        if (cleanUp) WalkDirtyRegions(regPrev);
    }

    // ---- splices and intersections

    // Keeps the dictionary ordered at the right (origin) ends of regUp's edges.
    bool CheckForRightSplice(ActiveRegion* regUp) {
        ActiveRegion* regLo = Below(regUp);
        HalfEdge* eUp = regUp->eUp;
        HalfEdge* eLo = regLo->eUp;
        if (VertexLeq(eUp->org, eLo->org)) {
            if (EdgeSign(eLo->Dst(), eUp->org, eLo->org) > 0) return false;
            if (!VertexEqual(eUp->org, eLo->org)) {
                // eUp's origin lies below eLo: splice it into eLo.
                SplitEdge(eLo->sym);
                Splice(eUp, eLo->Oprev());
                regUp->dirty = regLo->dirty = true;
            } else if (eUp->org != eLo->org) {
                // The same position: merge the two vertices, dropping eUp's origin.
                VertexEventQueueDelete(*queue, eUp->org->queueHandle);
                Splice(eLo->Oprev(), eUp);
            }
        } else {
            if (EdgeSign(eUp->Dst(), eLo->org, eUp->org) < 0) return false;
            // eLo's origin lies above eUp: splice it into eUp.
            Above(regUp)->dirty = regUp->dirty = true;
            SplitEdge(eUp->sym);
            Splice(eLo->Oprev(), eUp);
        }
        return true;
    }

    // Keeps the dictionary ordered at the left (destination) ends of regUp's edges.
    bool CheckForLeftSplice(ActiveRegion* regUp) {
        ActiveRegion* regLo = Below(regUp);
        HalfEdge* eUp = regUp->eUp;
        HalfEdge* eLo = regLo->eUp;
        if (VertexLeq(eUp->Dst(), eLo->Dst())) {
            if (EdgeSign(eUp->Dst(), eLo->Dst(), eUp->org) < 0) return false;
            // eLo's destination lies above eUp: splice it into eUp.
            Above(regUp)->dirty = regUp->dirty = true;
            HalfEdge* e = SplitEdge(eUp);
            Splice(eLo->sym, e);
            e->lface->inside = regUp->inside;
        } else {
            if (EdgeSign(eLo->Dst(), eUp->Dst(), eLo->org) > 0) return false;
            // eUp's destination lies below eLo: splice it into eLo.
            regUp->dirty = regLo->dirty = true;
            HalfEdge* e = SplitEdge(eLo);
            Splice(eUp->lnext, eLo->sym);
            e->Rface()->inside = regUp->inside;
        }
        return true;
    }

    static float Interpolate(float a, float x, float b, float y) {
        a = a < 0 ? 0 : a;
        b = b < 0 ? 0 : b;
        if (a <= b) {
            if (b == 0) return (x + y) / 2;
            return x + (y - x) * (a / (a + b));
        }
        return y + (x - y) * (b / (a + b));
    }

    // One coordinate of the crossing of o1-d1 and o2-d2, between the two middle endpoints in the
    // order of the axes.
    template <class Axes>
    static float IntersectAlong(const TessVertex* o1, const TessVertex* d1, const TessVertex* o2, const TessVertex* d2) {
        if (!AxisLeq<Axes>(o1, d1)) std::swap(o1, d1);
        if (!AxisLeq<Axes>(o2, d2)) std::swap(o2, d2);
        if (!AxisLeq<Axes>(o1, o2)) {
            std::swap(o1, o2);
            std::swap(d1, d2);
        }
        if (!AxisLeq<Axes>(o2, d1)) return (Axes::Major(o2) + Axes::Major(d1)) / 2;  // the ranges do not overlap
        const bool nested = !AxisLeq<Axes>(d1, d2);
        float z1 = nested ? AxisSign<Axes>(o1, o2, d1) : AxisEval<Axes>(o1, o2, d1);
        float z2 = nested ? -AxisSign<Axes>(o1, d2, d1) : AxisEval<Axes>(o2, d1, d2);
        if (z1 + z2 < 0) {
            z1 = -z1;
            z2 = -z2;
        }
        return Interpolate(z1, Axes::Major(o2), z2, Axes::Major(nested ? d2 : d1));
    }

    static void EdgeIntersect(const TessVertex* o1, const TessVertex* d1, const TessVertex* o2, const TessVertex* d2,
                              TessVertex& v) {
        v.s = IntersectAlong<SweepAxes>(o1, d1, o2, d2);
        v.t = IntersectAlong<TransposedAxes>(o1, d1, o2, d2);
    }

    // Adds the edge's share of the crossing's coordinates, weighted by the L1 distances.
    static void AddWeightedCoordinates(TessVertex* isect, const TessVertex* org, const TessVertex* dst) {
        const float d0 = VertexL1Distance(org, isect);
        const float d1 = VertexL1Distance(dst, isect);
        const float w0 = 0.5f * d1 / (d0 + d1);
        const float w1 = 0.5f * d0 / (d0 + d1);
        for (int i = 0; i < 3; ++i) isect->coords[i] += w0 * org->coords[i] + w1 * dst->coords[i];
    }

    static void SetIntersectionCoordinates(TessVertex* isect, const TessVertex* orgUp, const TessVertex* dstUp,
                                           const TessVertex* orgLo, const TessVertex* dstLo) {
        isect->coords[0] = isect->coords[1] = isect->coords[2] = 0;
        isect->inputIndex = Tessellator::kUndefined;
        AddWeightedCoordinates(isect, orgUp, dstUp);
        AddWeightedCoordinates(isect, orgLo, dstLo);
    }

    static void MoveToEvent(TessVertex* v, const TessVertex* event) {
        v->s = event->s;
        v->t = event->t;
        for (int i = 0; i < 3; ++i) v->coords[i] = event->coords[i];
    }

    // Splits regUp's edges where they cross. True when it called WalkDirtyRegions itself.
    bool CheckForIntersect(ActiveRegion* regUp) {
        ActiveRegion* regLo = Below(regUp);
        HalfEdge* eUp = regUp->eUp;
        HalfEdge* eLo = regLo->eUp;
        TessVertex* orgUp = eUp->org;
        TessVertex* orgLo = eLo->org;
        TessVertex* dstUp = eUp->Dst();
        TessVertex* dstLo = eLo->Dst();
        if (orgUp == orgLo) return false;  // the right ends are one vertex
        const float tMinUp = std::min(orgUp->t, dstUp->t);
        const float tMaxLo = std::max(orgLo->t, dstLo->t);
        if (tMinUp > tMaxLo) return false;  // the t ranges do not overlap
        if (VertexLeq(orgUp, orgLo)) {
            if (EdgeSign(dstLo, orgUp, orgLo) > 0) return false;
        } else {
            if (EdgeSign(dstUp, orgLo, orgUp) < 0) return false;
        }

        TessVertex isect{};
        EdgeIntersect(dstUp, orgUp, dstLo, orgLo, isect);
        // Clamp the crossing between the event and the nearer right end.
        if (VertexLeq(&isect, event)) {
            isect.s = event->s;
            isect.t = event->t;
        }
        const TessVertex* orgMin = VertexLeq(orgUp, orgLo) ? orgUp : orgLo;
        if (VertexLeq(orgMin, &isect)) {
            isect.s = orgMin->s;
            isect.t = orgMin->t;
        }
        if (VertexEqual(&isect, orgUp) || VertexEqual(&isect, orgLo)) {
            CheckForRightSplice(regUp);
            return false;
        }

        if ((!VertexEqual(dstUp, event) && EdgeSign(dstUp, event, &isect) >= 0) ||
            (!VertexEqual(dstLo, event) && EdgeSign(dstLo, event, &isect) <= 0)) {
            // The new upper or lower edge would pass on the wrong side of the event.
            if (dstLo == event) {
                // Splice the event into eUp and process the new regions.
                SplitEdge(eUp->sym);
                Splice(eLo->sym, eUp);
                regUp = TopLeftRegion(regUp);
                eUp = Below(regUp)->eUp;
                FinishLeftRegions(Below(regUp), regLo);
                AddRightEdges(regUp, eUp->Oprev(), eUp, eUp, true);
                return true;
            }
            if (dstUp == event) {
                // Splice the event into eLo and process the new regions.
                SplitEdge(eLo->sym);
                Splice(eUp->lnext, eLo->Oprev());
                regLo = regUp;
                regUp = TopRightRegion(regUp);
                HalfEdge* e = Below(regUp)->eUp->Rprev();
                regLo->eUp = eLo->Oprev();
                eLo = FinishLeftRegions(regLo, nullptr);
                AddRightEdges(regUp, eLo->onext, eUp->Rprev(), e, true);
                return true;
            }
            // Split the edge that passes on the wrong side at the event; ConnectRightVertex
            // splices it there.
            if (EdgeSign(dstUp, event, &isect) >= 0) {
                Above(regUp)->dirty = regUp->dirty = true;
                SplitEdge(eUp->sym);
                MoveToEvent(eUp->org, event);
            }
            if (EdgeSign(dstLo, event, &isect) <= 0) {
                regUp->dirty = regLo->dirty = true;
                SplitEdge(eLo->sym);
                MoveToEvent(eLo->org, event);
            }
            return false;
        }

        // The general case: split both edges and join them at a new vertex.
        SplitEdge(eUp->sym);
        SplitEdge(eLo->sym);
        Splice(eLo->Oprev(), eUp);
        eUp->org->s = isect.s;
        eUp->org->t = isect.t;
        eUp->org->queueHandle = VertexEventQueueInsert(*queue, eUp->org);
        if (eUp->org->queueHandle == kInvalidQueueHandle) {
            DeleteVertexEventQueue(queue);
            queue = nullptr;
            Fail();
        }
        SetIntersectionCoordinates(eUp->org, orgUp, dstUp, orgLo, dstLo);
        Above(regUp)->dirty = regUp->dirty = regLo->dirty = true;
        return false;
    }

    // Restores the dictionary's invariants from the lowest dirty region upward.
    void WalkDirtyRegions(ActiveRegion* regUp) {
        ActiveRegion* regLo = Below(regUp);
        for (;;) {
            while (regLo->dirty) {
                regUp = regLo;
                regLo = Below(regLo);
            }
            if (!regUp->dirty) {
                regLo = regUp;
                regUp = RegionAbove(regUp);
                if (!regUp || !regUp->dirty) return;  // every dirty region is walked
            }
            regUp->dirty = false;
            HalfEdge* eUp = regUp->eUp;
            HalfEdge* eLo = regLo->eUp;
            if (eUp->Dst() != eLo->Dst()) {
                if (CheckForLeftSplice(regUp)) {
                    // A temporary edge is no longer needed once the vertex got a real one.
                    if (regLo->fixUpperEdge) {
                        DeleteRegion(regLo);
                        Delete(eLo);
                        regLo = Below(regUp);
                        eLo = regLo->eUp;
                    } else if (regUp->fixUpperEdge) {
                        DeleteRegion(regUp);
                        Delete(eUp);
                        regUp = Above(regLo);
                        eUp = regUp->eUp;
                    }
                }
            }
            if (eUp->org != eLo->org) {
                if (eUp->Dst() != eLo->Dst() && !regUp->fixUpperEdge && !regLo->fixUpperEdge &&
                    (eUp->Dst() == event || eLo->Dst() == event)) {
                    // The event lies between the edges, so a crossing can fall back on it.
                    if (CheckForIntersect(regUp)) return;
                } else {
                    CheckForRightSplice(regUp);
                }
            }
            if (eUp->org == eLo->org && eUp->Dst() == eLo->Dst()) {
                // A loop of two edges: drop one, keeping the winding.
                AddWinding(eLo, eUp);
                DeleteRegion(regUp);
                Delete(eUp);
                regUp = Above(regLo);
            }
        }
    }

    // The event has left-going edges but none going right.
    void ConnectRightVertex(ActiveRegion* regUp, HalfEdge* eBottomLeft) {
        HalfEdge* eTopLeft = eBottomLeft->onext;
        ActiveRegion* regLo = Below(regUp);
        HalfEdge* eUp = regUp->eUp;
        HalfEdge* eLo = regLo->eUp;
        bool degenerate = false;
        if (eUp->Dst() != eLo->Dst()) CheckForIntersect(regUp);
        // An edge may now pass through the event or meet a new crossing there.
        if (VertexEqual(eUp->org, event)) {
            Splice(eTopLeft->Oprev(), eUp);
            regUp = TopLeftRegion(regUp);
            eTopLeft = Below(regUp)->eUp;
            FinishLeftRegions(Below(regUp), regLo);
            degenerate = true;
        }
        if (VertexEqual(eLo->org, event)) {
            Splice(eBottomLeft, eLo->Oprev());
            eBottomLeft = FinishLeftRegions(regLo, nullptr);
            degenerate = true;
        }
        if (degenerate) {
            AddRightEdges(regUp, eBottomLeft->onext, eTopLeft, eTopLeft, true);
            return;
        }
        // A temporary edge to the nearer of the two right ends keeps the event connected.
        HalfEdge* eNew = VertexLeq(eLo->org, eUp->org) ? eLo->Oprev() : eUp;
        eNew = Connect(eBottomLeft->Lprev(), eNew);
        // No clean-up yet, or the new edge could vanish before it is marked.
        AddRightEdges(regUp, eNew, eNew->onext, eNew->onext, false);
        eNew->sym->activeRegion->fixUpperEdge = true;
        WalkDirtyRegions(regUp);
    }

    // The event lies on regUp's upper edge or at its processed left end.
    void ConnectLeftDegenerate(ActiveRegion* regUp, TessVertex* vEvent) {
        HalfEdge* e = regUp->eUp;
        if (VertexEqual(e->org, vEvent)) {
            // An unprocessed vertex at the same place: merge and wait for it.
            Splice(e, vEvent->anEdge);
            return;
        }
        if (!VertexEqual(e->Dst(), vEvent)) {
            // Splice the event into the edge that passes through it.
            SplitEdge(e->sym);
            if (regUp->fixUpperEdge) {
                Delete(e->onext);
                regUp->fixUpperEdge = false;
            }
            Splice(vEvent->anEdge, e);
            SweepEvent(vEvent);
            return;
        }
        // The event coincides with the processed left end: add its right-going edges there.
        regUp = TopRightRegion(regUp);
        ActiveRegion* reg = Below(regUp);
        HalfEdge* eTopRight = reg->eUp->sym;
        HalfEdge* eTopLeft = eTopRight->onext;
        HalfEdge* eLast = eTopLeft;
        if (reg->fixUpperEdge) {
            // The single temporary right-going edge gives way to real ones.
            DeleteRegion(reg);
            Delete(eTopRight);
            eTopRight = eTopLeft->Oprev();
        }
        Splice(vEvent->anEdge, eTopRight);
        if (!EdgeGoesLeft(eTopLeft)) eTopLeft = nullptr;
        AddRightEdges(regUp, eTopRight->onext, eLast, eTopLeft, true);
    }

    // The event has no edge in the dictionary yet.
    void ConnectLeftVertex(TessVertex* vEvent) {
        ActiveRegion probe{};
        probe.eUp = vEvent->anEdge->sym;
        ActiveRegion* regUp = Require(Search(&probe)->key);
        ActiveRegion* regLo = Below(regUp);
        HalfEdge* eUp = regUp->eUp;
        HalfEdge* eLo = regLo->eUp;
        if (EdgeSign(eUp->Dst(), vEvent, eUp->org) == 0) {
            ConnectLeftDegenerate(regUp, vEvent);
            return;
        }
        // Connect to the nearer of the two left ends.
        ActiveRegion* reg = VertexLeq(eLo->Dst(), eUp->Dst()) ? regUp : regLo;
        if (regUp->inside || reg->fixUpperEdge) {
            HalfEdge* eNew;
            if (reg == regUp) {
                eNew = Connect(vEvent->anEdge->sym, eUp->lnext);
            } else {
                eNew = Connect(eLo->Dnext(), vEvent->anEdge)->sym;
            }
            if (reg->fixUpperEdge) {
                FixUpperEdge(reg, eNew);
            } else {
                ComputeWinding(AddRegionBelow(regUp, eNew));
            }
            SweepEvent(vEvent);
        } else {
            // Outside the filled region the vertex needs no connection.
            AddRightEdges(regUp, vEvent->anEdge, vEvent->anEdge, nullptr, true);
        }
    }

    void SweepEvent(TessVertex* vEvent) {
        event = vEvent;
        // Is the event the right end of an edge already in the dictionary?
        HalfEdge* e = vEvent->anEdge;
        while (!e->activeRegion) {
            e = e->onext;
            if (e == vEvent->anEdge) {
                ConnectLeftVertex(vEvent);
                return;
            }
        }
        // Close the regions that end at the event, then add its right-going edges.
        ActiveRegion* regUp = TopLeftRegion(e->activeRegion);
        ActiveRegion* reg = Below(regUp);
        HalfEdge* eTopLeft = reg->eUp;
        HalfEdge* eBottomLeft = FinishLeftRegions(reg, nullptr);
        if (eBottomLeft->onext == eTopLeft) {
            ConnectRightVertex(regUp, eBottomLeft);
        } else {
            AddRightEdges(regUp, eBottomLeft->onext, eTopLeft, eTopLeft, true);
        }
    }

    // ---- set-up and tear-down

    // Zero-length edges go (the destination survives); contours of 1 or 2 edges go whole.
    void RemoveDegenerateEdges() {
        HalfEdge* eHead = &mesh.edgeHead.e;
        HalfEdge* eNext;
        for (HalfEdge* e = eHead->next; e != eHead; e = eNext) {
            eNext = e->next;
            HalfEdge* eLnext = e->lnext;
            if (VertexEqual(e->org, e->Dst()) && e->lnext->lnext != e) {
                Splice(eLnext, e);
                Delete(e);
                e = eLnext;
                eLnext = e->lnext;
            }
            if (eLnext->lnext == e) {
                if (eLnext != e) {
                    if (eLnext == eNext || eLnext == eNext->sym) eNext = eNext->next;
                    Delete(eLnext);
                }
                if (e == eNext || e == eNext->sym) eNext = eNext->next;
                Delete(e);
            }
        }
    }

    void InitEventQueue(int extraVertices) {
        int count = 0;
        for (TessVertex* v = mesh.vertexHead.next; v != &mesh.vertexHead; v = v->next) ++count;
        count += std::max(kMinimumExtraVertices, extraVertices);
        queue = Require(CreateVertexEventQueue(allocator, count));
        bool ok = true;
        for (TessVertex* v = mesh.vertexHead.next; v != &mesh.vertexHead && ok; v = v->next) {
            v->queueHandle = VertexEventQueueInsert(*queue, v);
            ok = v->queueHandle != kInvalidQueueHandle;
        }
        if (!ok || !InitVertexEventQueue(*queue)) {
            DeleteVertexEventQueue(queue);
            queue = nullptr;
            Fail();
        }
    }

    void AddSentinel(float sMin, float sMax, float t) {
        auto* reg = static_cast<ActiveRegion*>(Require(BucketAllocate(regionPool)));
        *reg = ActiveRegion{};
        HalfEdge* e = MeshMakeEdge(mesh);
        if (!e) {
            BucketFree(regionPool, reg);
            Fail();
        }
        e->org->s = sMax;
        e->org->t = t;
        e->Dst()->s = sMin;
        e->Dst()->t = t;
        event = e->Dst();
        reg->eUp = e;
        reg->sentinel = true;
        reg->nodeUp = InsertBefore(&dictionary->head, reg);
    }

    void InitEdgeDictionary(int& bucketSize) {
        auto* created = static_cast<EdgeDictionary*>(Require(allocator.allocate(allocator.userData, sizeof(EdgeDictionary))));
        created->head.key = nullptr;
        created->head.next = created->head.prev = &created->head;
        created->nodePool = CreateBucketAllocator(allocator, "Dict", sizeof(DictionaryNode), bucketSize);
        if (!created->nodePool) {
            allocator.free(allocator.userData, created);
            Fail();
        }
        dictionary = created;
        // The sentinels reach past the box by its own width and height.
        const float w = boxMax[0] - boxMin[0];
        const float h = boxMax[1] - boxMin[1];
        const float sMin = boxMin[0] - w;
        const float sMax = boxMax[0] + w;
        AddSentinel(sMin, sMax, boxMin[1] - h);
        AddSentinel(sMin, sMax, boxMax[1] + h);
    }

    void DoneEdgeDictionary() {
        ActiveRegion* reg;
        while ((reg = dictionary->head.next->key) != nullptr) DeleteRegion(reg);
        DeleteEdgeDictionary(allocator, dictionary);
        dictionary = nullptr;
    }

    static void DeleteEdgeDictionary(const TessAllocator& allocator, EdgeDictionary* dictionary) {
        DeleteBucketAllocator(dictionary->nodePool);
        allocator.free(allocator.userData, dictionary);
    }

    // Faces of two edges go; their windings move to the neighbouring edge.
    void RemoveDegenerateFaces() {
        TessFace* fNext;
        for (TessFace* f = mesh.faceHead.next; f != &mesh.faceHead; f = fNext) {
            fNext = f->next;
            HalfEdge* e = f->anEdge;
            if (e->lnext->lnext == e) {
                AddWinding(e->onext, e);
                Delete(e);
            }
        }
    }

    void Run(int extraVertices, int& dictionaryBucketSize) {
        RemoveDegenerateEdges();
        InitEventQueue(extraVertices);
        InitEdgeDictionary(dictionaryBucketSize);
        while (TessVertex* v = VertexEventQueueExtractMin(*queue)) {
            // Every vertex at the same place joins the first one extracted.
            for (;;) {
                TessVertex* vNext = VertexEventQueueMinimum(*queue);
                if (!vNext || !VertexEqual(vNext, v)) break;
                vNext = VertexEventQueueExtractMin(*queue);
                Splice(v->anEdge, vNext->anEdge);
            }
            SweepEvent(v);
        }
        DoneEdgeDictionary();
        DeleteVertexEventQueue(queue);
        queue = nullptr;
        RemoveDegenerateFaces();
    }
};

}}  // namespace ::ORVEX_FILE_ID

using namespace ORVEX_FILE_ID;

void TessellatorSweep::ComputeInterior(Tessellator& t) {
    Sweep sweep{*t.m_Mesh,      t.m_Dictionary,    t.m_EventQueue,
                t.m_Event,      *t.m_RegionPool,   t.m_Allocator,
                t.m_WindingRule, {t.m_BoxMin[0], t.m_BoxMin[1]}, {t.m_BoxMax[0], t.m_BoxMax[1]}};
    sweep.Run(t.m_Allocator.extraVertices, t.m_Allocator.dictionaryBucketSize);
}

void TessellatorSweep::ReleaseSweepState(Tessellator& t) {
    if (t.m_Dictionary) {
        // The regions go back to their pool with the nodes.
        for (DictionaryNode* node = t.m_Dictionary->head.next; node != &t.m_Dictionary->head; node = node->next) {
            BucketFree(*t.m_RegionPool, node->key);
        }
        Sweep::DeleteEdgeDictionary(t.m_Allocator, t.m_Dictionary);
        t.m_Dictionary = nullptr;
    }
    DeleteVertexEventQueue(t.m_EventQueue);
    t.m_EventQueue = nullptr;
    t.m_Event = nullptr;
}
