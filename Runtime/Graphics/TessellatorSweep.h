// The sweep of the tessellator: splits the projected mesh at every crossing and marks each face
// inside or outside by its winding number, leaving the inside faces monotone.
#pragma once

class Tessellator;
struct HalfEdge;
struct BucketAllocator;

// A region of the plane between two edges that cross the sweep line.
struct ActiveRegion {
    HalfEdge* eUp;  // its upper edge, running from right to left
    struct DictionaryNode* nodeUp;
    int windingNumber;
    bool inside;
    bool sentinel;
    bool dirty;  // the upper or lower edge changed: check them against each other
    // A temporary edge that only keeps a vertex without right-going edges connected.
    bool fixUpperEdge;
};

struct DictionaryNode {
    ActiveRegion* key;
    DictionaryNode* next;
    DictionaryNode* prev;
};

// The regions crossing the sweep line, bottom to top; the head's key is null.
struct EdgeDictionary {
    DictionaryNode head;
    BucketAllocator* nodePool;
};

// Thrown by the sweep and the triangulation when an allocation or a mesh operation fails; the
// tessellator catches it and reports 0.
struct TessellatorFailure {};

class TessellatorSweep {
public:
    static void ComputeInterior(Tessellator& tessellator);
    // The dictionary and the queue of an abandoned sweep.
    static void ReleaseSweepState(Tessellator& tessellator);
};
