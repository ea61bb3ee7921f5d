/*
 * Keeps a binary tree of boxes in one growable array whose nodes are linked by index, so the links
 * still hold when the array moves. Creating a proxy fattens its box and inserts it as a leaf;
 * moving one takes the leaf out and puts it back, but only once the new box leaves the fat one.
 * InsertLeaf and RemoveLeaf then walk from the changed spot up to the root, rotating through
 * Balance and refitting boxes and heights. Nodes come from a free list threaded through the same
 * array and go back to it.
 */
#include "Runtime/Physics2D/Library/p2AABBTree.h"

#include <cstring>

// A full stack doubles, so the first growth goes from the 256 inline slots to 512 on the heap. The
// old block is released only after the copy, and not at all when it is the inline array, which is
// part of the object.
void p2TreeStack::Push(int32_t element) {
    if (m_count == m_capacity) {
        int32_t* old = m_stack;
        m_capacity *= 2;
        m_stack = (int32_t*)p2Alloc((size_t)m_capacity * sizeof(int32_t));
        memcpy(m_stack, old, (size_t)m_count * sizeof(int32_t));
        if (old != m_array)
            p2Free(old);
    }
    m_stack[m_count++] = element;
}

p2AABBTree::p2AABBTree() {
    m_root = p2NullNode;
    m_nodeCapacity = 16;
    m_nodeCount = 0;
    m_nodes = (p2TreeNode*)p2Alloc((size_t)m_nodeCapacity * sizeof(p2TreeNode));
    memset(m_nodes, 0, (size_t)m_nodeCapacity * sizeof(p2TreeNode));
    // Free nodes are chained through parent, 0 to 1 and so on up to 15, which ends the chain.
    // Height -1 marks them as free.
    for (int32_t i = 0; i < m_nodeCapacity - 1; ++i) {
        m_nodes[i].parent = i + 1;
        m_nodes[i].height = -1;
    }
    m_nodes[m_nodeCapacity - 1].parent = p2NullNode;
    m_nodes[m_nodeCapacity - 1].height = -1;
    m_freeList = 0;
}

p2AABBTree::~p2AABBTree() {
    p2Free(m_nodes);
}

// The box of the segment up to maxFraction. Its end as p1 + f (p2 - p1) loses an end near the
// origin when p1 is far away, and the box left out the shapes there; it also holds the end as
// (1 - f) p1 + f p2, which is p2 itself at f = 1.
p2AABB p2AABBTree::SegmentBox(const p2Vec2& p1, const p2Vec2& p2, float maxFraction) {
    // Taking x alone with p1 = 1e8, p2 = 1 and maxFraction = 1, p2 - p1 rounds to -1e8 in float,
    // so alongRun ends at 0 while betweenEnds gives exactly 1. The box spans both, so the true end
    // stays inside.
    const p2Vec2 alongRun = p1 + maxFraction * (p2 - p1);
    const p2Vec2 betweenEnds = (1.0f - maxFraction) * p1 + maxFraction * p2;
    p2AABB box;
    box.lowerBound = p2Min(p1, p2Min(alongRun, betweenEnds));
    box.upperBound = p2Max(p1, p2Max(alongRun, betweenEnds));
    return box;
}

// May replace m_nodes, so pointers and references into the array do not survive a call, while
// indices do. The node comes back as a leaf of height 0 whose box the caller still has to set.
int32_t p2AABBTree::AllocateNode() {
    // An empty free list means that all nodes are in use, so m_nodeCount equals the old capacity
    // and is the first new index. Growing from 16 to 32 chains nodes 16 to 31, and node 16 is the
    // one handed out below.
    if (m_freeList == p2NullNode) {
        p2TreeNode* oldNodes = m_nodes;
        m_nodeCapacity *= 2;
        m_nodes = (p2TreeNode*)p2Alloc((size_t)m_nodeCapacity * sizeof(p2TreeNode));
        memcpy(m_nodes, oldNodes, (size_t)m_nodeCount * sizeof(p2TreeNode));
        p2Free(oldNodes);
        for (int32_t i = m_nodeCount; i < m_nodeCapacity - 1; ++i) {
            m_nodes[i].parent = i + 1;
            m_nodes[i].height = -1;
        }
        m_nodes[m_nodeCapacity - 1].parent = p2NullNode;
        m_nodes[m_nodeCapacity - 1].height = -1;
        m_freeList = m_nodeCount;
    }
    int32_t nodeId = m_freeList;
    // While a node is free its parent holds the next free index, so it has to be read before it is
    // reset.
    m_freeList = m_nodes[nodeId].parent;
    m_nodes[nodeId].parent = p2NullNode;
    m_nodes[nodeId].child1 = p2NullNode;
    m_nodes[nodeId].child2 = p2NullNode;
    m_nodes[nodeId].height = 0;
    m_nodes[nodeId].userData = nullptr;
    ++m_nodeCount;
    return nodeId;
}

// The node goes to the head of the list and is the next one handed out. It must be unlinked from
// the tree beforehand, because its parent link is overwritten here.
void p2AABBTree::FreeNode(int32_t nodeId) {
    m_nodes[nodeId].parent = m_freeList;
    m_nodes[nodeId].height = -1;
    m_freeList = nodeId;
    --m_nodeCount;
}

// The stored box is larger than the given one by p2AABBExtension on each side, which lets small
// moves pass without touching the tree. The returned id is the leaf's node index and stays the
// same across MoveProxy.
int32_t p2AABBTree::CreateProxy(const p2AABB& box, void* userData) {
    int32_t proxyId = AllocateNode();
    p2Vec2 r(p2AABBExtension, p2AABBExtension);
    m_nodes[proxyId].box.lowerBound = box.lowerBound - r;
    m_nodes[proxyId].box.upperBound = box.upperBound + r;
    m_nodes[proxyId].userData = userData;
    m_nodes[proxyId].height = 0;
    InsertLeaf(proxyId);
    return proxyId;
}

void p2AABBTree::DestroyProxy(int32_t proxyId) {
    RemoveLeaf(proxyId);
    FreeNode(proxyId);
}

// Returns true only when the leaf was reinserted. The node itself is not freed in between, so the
// id and the user data are kept.
bool p2AABBTree::MoveProxy(int32_t proxyId, const p2AABB& box, const p2Vec2& displacement) {
    if (m_nodes[proxyId].box.Contains(box))
        return false;
    RemoveLeaf(proxyId);

    p2AABB b = box;
    p2Vec2 r(p2AABBExtension, p2AABBExtension);
    b.lowerBound = b.lowerBound - r;
    b.upperBound = b.upperBound + r;
    // The box is stretched only on the side of travel: a displacement of (-1, 0) lowers
    // lowerBound.x by p2AABBMultiplier and leaves the other bounds alone. A proxy that keeps its
    // direction then stays inside the fat box for longer, at the price of a larger box that
    // overlaps more.
    p2Vec2 d = p2AABBMultiplier * displacement;
    if (d.x < 0.0f)
        b.lowerBound.x += d.x;
    else
        b.upperBound.x += d.x;
    if (d.y < 0.0f)
        b.lowerBound.y += d.y;
    else
        b.upperBound.y += d.y;
    m_nodes[proxyId].box = b;
    InsertLeaf(proxyId);
    return true;
}

void p2AABBTree::InsertLeaf(int32_t leaf) {
    if (m_root == p2NullNode) {
        m_root = leaf;
        m_nodes[m_root].parent = p2NullNode;
        return;
    }

    // Find the best sibling by the perimeter cost.
    p2AABB leafBox = m_nodes[leaf].box;
    int32_t index = m_root;
    // Each round weighs stopping at this node, which would pair the leaf with the whole subtree,
    // against descending into either child. A leaf ends the descent in any case.
    while (!m_nodes[index].IsLeaf()) {
        int32_t child1 = m_nodes[index].child1;
        int32_t child2 = m_nodes[index].child2;
        float area = m_nodes[index].box.GetPerimeter();
        p2AABB combined;
        combined.Combine(m_nodes[index].box, leafBox);
        float combinedArea = combined.GetPerimeter();
        // With a node of perimeter 8 that grows to 12 around the new leaf, stopping here costs 24,
        // and going further down costs 8 for the growth of this node. If child1 is a leaf and its
        // union with the new box measures 9, cost1 is 17, so descending is cheaper.
        float cost = 2.0f * combinedArea;
        float inheritanceCost = 2.0f * (combinedArea - area);

        float cost1;
        p2AABB box1;
        box1.Combine(leafBox, m_nodes[child1].box);
        // Beside a leaf child a new parent is needed, so the full union counts; an inner child
        // already has a box, so only its growth counts.
        if (m_nodes[child1].IsLeaf())
            cost1 = box1.GetPerimeter() + inheritanceCost;
        else
            cost1 = (box1.GetPerimeter() - m_nodes[child1].box.GetPerimeter()) + inheritanceCost;

        float cost2;
        p2AABB box2;
        box2.Combine(leafBox, m_nodes[child2].box);
        if (m_nodes[child2].IsLeaf())
            cost2 = box2.GetPerimeter() + inheritanceCost;
        else
            cost2 = (box2.GetPerimeter() - m_nodes[child2].box.GetPerimeter()) + inheritanceCost;

        if (cost < cost1 && cost < cost2)
            break;
        index = cost1 < cost2 ? child1 : child2;
    }
    int32_t sibling = index;

    int32_t oldParent = m_nodes[sibling].parent;
    // The array may move in this call, which is why leafBox is a copy and the nodes are reached by
    // index throughout.
    int32_t newParent = AllocateNode();
    m_nodes[newParent].parent = oldParent;
    m_nodes[newParent].userData = nullptr;
    m_nodes[newParent].box.Combine(leafBox, m_nodes[sibling].box);
    m_nodes[newParent].height = m_nodes[sibling].height + 1;
    if (oldParent != p2NullNode) {
        if (m_nodes[oldParent].child1 == sibling)
            m_nodes[oldParent].child1 = newParent;
        else
            m_nodes[oldParent].child2 = newParent;
    } else {
        m_root = newParent;
    }
    m_nodes[newParent].child1 = sibling;
    m_nodes[newParent].child2 = leaf;
    m_nodes[sibling].parent = newParent;
    m_nodes[leaf].parent = newParent;

    // Heights and boxes are stale from the new parent up to the root. Balance may put another node
    // on top of the subtree, so the walk goes on from the index it returns.
    index = m_nodes[leaf].parent;
    while (index != p2NullNode) {
        index = Balance(index);
        int32_t child1 = m_nodes[index].child1;
        int32_t child2 = m_nodes[index].child2;
        m_nodes[index].height = 1 + p2MaxT(m_nodes[child1].height, m_nodes[child2].height);
        m_nodes[index].box.Combine(m_nodes[child1].box, m_nodes[child2].box);
        index = m_nodes[index].parent;
    }
}

// Takes the leaf out of the tree without freeing it, which lets MoveProxy insert the same node
// again. An inner node has exactly two children, so the leaf's parent is freed as well and the
// sibling moves up into its place.
void p2AABBTree::RemoveLeaf(int32_t leaf) {
    if (leaf == m_root) {
        m_root = p2NullNode;
        return;
    }
    int32_t parent = m_nodes[leaf].parent;
    int32_t grandParent = m_nodes[parent].parent;
    int32_t sibling = m_nodes[parent].child1 == leaf ? m_nodes[parent].child2 : m_nodes[parent].child1;

    if (grandParent != p2NullNode) {
        if (m_nodes[grandParent].child1 == parent)
            m_nodes[grandParent].child1 = sibling;
        else
            m_nodes[grandParent].child2 = sibling;
        m_nodes[sibling].parent = grandParent;
        FreeNode(parent);

        // Removing a leaf can shorten this side, so the ancestors are rebalanced and refitted from
        // the bottom up, as after an insertion.
        int32_t index = grandParent;
        while (index != p2NullNode) {
            index = Balance(index);
            int32_t child1 = m_nodes[index].child1;
            int32_t child2 = m_nodes[index].child2;
            m_nodes[index].box.Combine(m_nodes[child1].box, m_nodes[child2].box);
            m_nodes[index].height = 1 + p2MaxT(m_nodes[child1].height, m_nodes[child2].height);
            index = m_nodes[index].parent;
        }
    } else {
        // The parent was the root, so the sibling's subtree becomes the whole tree and there are
        // no ancestors to refit.
        m_root = sibling;
        m_nodes[sibling].parent = p2NullNode;
        FreeNode(parent);
    }
}

// Rotates the taller child above iA when the children's heights differ by more than one, and
// returns the index now on top of the subtree. It relies on the children's heights and boxes being
// current, which the callers' upward walks ensure. The node pointers stay valid because nothing is
// allocated here.
int32_t p2AABBTree::Balance(int32_t iA) {
    p2TreeNode* A = m_nodes + iA;
    if (A->IsLeaf() || A->height < 2)
        return iA;

    int32_t iB = A->child1;
    int32_t iC = A->child2;
    p2TreeNode* B = m_nodes + iB;
    p2TreeNode* C = m_nodes + iC;
    int32_t balance = C->height - B->height;

    // Rotate C up.
    if (balance > 1) {
        int32_t iF = C->child1;
        int32_t iG = C->child2;
        p2TreeNode* F = m_nodes + iF;
        p2TreeNode* G = m_nodes + iG;
        C->child1 = iA;
        C->parent = A->parent;
        A->parent = iC;
        // The old parent, or the root if there was none, still points to iA and has to be turned
        // to iC.
        if (C->parent != p2NullNode) {
            if (m_nodes[C->parent].child1 == iA)
                m_nodes[C->parent].child1 = iC;
            else
                m_nodes[C->parent].child2 = iC;
        } else {
            m_root = iC;
        }
        // The taller grandchild stays directly under C and the other goes to A. With B at height
        // 1, F at 2 and G at 1, A becomes 2 and C becomes 3, where A stood at 4 before. A is
        // refitted first because C's box and height are built from it.
        if (F->height > G->height) {
            C->child2 = iF;
            A->child2 = iG;
            G->parent = iA;
            A->box.Combine(B->box, G->box);
            C->box.Combine(A->box, F->box);
            A->height = 1 + p2MaxT(B->height, G->height);
            C->height = 1 + p2MaxT(A->height, F->height);
        } else {
            C->child2 = iG;
            A->child2 = iF;
            F->parent = iA;
            A->box.Combine(B->box, F->box);
            C->box.Combine(A->box, G->box);
            A->height = 1 + p2MaxT(B->height, F->height);
            C->height = 1 + p2MaxT(A->height, G->height);
        }
        return iC;
    }

    // Rotate B up.
    if (balance < -1) {
        // Mirror image of the case above: B takes A's place, keeps its taller child, and hands the
        // other to A as child1.
        int32_t iD = B->child1;
        int32_t iE = B->child2;
        p2TreeNode* D = m_nodes + iD;
        p2TreeNode* E = m_nodes + iE;
        B->child1 = iA;
        B->parent = A->parent;
        A->parent = iB;
        if (B->parent != p2NullNode) {
            if (m_nodes[B->parent].child1 == iA)
                m_nodes[B->parent].child1 = iB;
            else
                m_nodes[B->parent].child2 = iB;
        } else {
            m_root = iB;
        }
        if (D->height > E->height) {
            B->child2 = iD;
            A->child1 = iE;
            E->parent = iA;
            A->box.Combine(C->box, E->box);
            B->box.Combine(A->box, D->box);
            A->height = 1 + p2MaxT(C->height, E->height);
            B->height = 1 + p2MaxT(A->height, D->height);
        } else {
            B->child2 = iE;
            A->child1 = iD;
            D->parent = iA;
            A->box.Combine(C->box, D->box);
            B->box.Combine(A->box, E->box);
            A->height = 1 + p2MaxT(C->height, D->height);
            B->height = 1 + p2MaxT(A->height, E->height);
        }
        return iB;
    }
    return iA;
}
