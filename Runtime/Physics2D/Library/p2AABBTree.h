/*
 * Declares the tree and implements its two traversals, which are templates and call back into the
 * caller for each leaf they reach. Both start from the root on a p2TreeStack, skip subtrees whose
 * box misses the searched area, and push both children of an inner node. They hold node indices
 * across callbacks, so a callback must not create, move or destroy proxies.
 */
#pragma once
// Dynamic bounding-box tree: one leaf per proxy holding a fat box; kept balanced by rotations.
#include "Runtime/Physics2D/Library/p2Collision.h"

constexpr int32_t p2NullNode = -1;

// A node is a leaf, an inner node with two children, or free. Testing child1 alone is enough to
// tell a leaf because inner nodes have both children set.
struct p2TreeNode {
    bool IsLeaf() const { return child1 == p2NullNode; }

    p2AABB box;
    // The proxy's data in a leaf, null in an inner node.
    void* userData;
    int32_t parent; // next free node while the node is free
    int32_t child1;
    int32_t child2;
    int32_t height; // 0 leaf, -1 free
};

// Index stack that lives in the traversal's frame and moves to the heap only for deep trees.
class p2TreeStack {
public:
    p2TreeStack() : m_stack(m_array), m_count(0), m_capacity(kInitialCapacity) {}
    ~p2TreeStack() {
        if (m_stack != m_array)
            p2Free(m_stack);
    }
    // A copy would share the heap block, or point into the other object's inline array.
    p2TreeStack(const p2TreeStack&) = delete;
    p2TreeStack& operator=(const p2TreeStack&) = delete;

    void Push(int32_t element);
    // Must not be called on an empty stack; the traversals check Empty first.
    int32_t Pop() { return m_stack[--m_count]; }
    bool Empty() const { return m_count == 0; }

private:
    static constexpr int32_t kInitialCapacity = 256;
    int32_t* m_stack;
    int32_t m_array[kInitialCapacity];
    int32_t m_count;
    int32_t m_capacity;
};

class p2AABBTree {
public:
    p2AABBTree();
    ~p2AABBTree();
    p2AABBTree(const p2AABBTree&) = delete;
    p2AABBTree& operator=(const p2AABBTree&) = delete;

    int32_t CreateProxy(const p2AABB& box, void* userData);
    void DestroyProxy(int32_t proxyId);
    bool MoveProxy(int32_t proxyId, const p2AABB& box, const p2Vec2& displacement);

    void* GetUserData(int32_t proxyId) const { return m_nodes[proxyId].userData; }
    // The reference points into the node array and can dangle after CreateProxy or a MoveProxy
    // that reinserts.
    const p2AABB& GetFatAABB(int32_t proxyId) const { return m_nodes[proxyId].box; }
    int32_t GetNodeCapacity() const { return m_nodeCapacity; }
    // Counts inner nodes too: three proxies take five nodes.
    int32_t GetNodeCount() const { return m_nodeCount; }
    // An empty tree and a tree of one leaf both give 0.
    int32_t GetHeight() const { return m_root == p2NullNode ? 0 : m_nodes[m_root].height; }

    // callback->QueryCallback(proxyId) -> bool (false ends the query)
    template <typename T> void Query(T* callback, const p2AABB& box) const;
    // callback->RayCastCallback(input, proxyId) -> new maxFraction
    template <typename T> void RayCast(T* callback, const p2RayCastInput& input) const;

private:
    static p2AABB SegmentBox(const p2Vec2& p1, const p2Vec2& p2, float maxFraction);
    int32_t AllocateNode();
    void FreeNode(int32_t node);
    void InsertLeaf(int32_t leaf);
    void RemoveLeaf(int32_t leaf);
    int32_t Balance(int32_t index);

    int32_t m_root;
    p2TreeNode* m_nodes;
    int32_t m_nodeCount;
    int32_t m_nodeCapacity;
    int32_t m_freeList;
};

template <typename T> void p2AABBTree::Query(T* callback, const p2AABB& box) const {
    p2TreeStack stack;
    stack.Push(m_root);
    while (!stack.Empty()) {
        int32_t nodeId = stack.Pop();
        // This also covers the empty tree, whose root is p2NullNode.
        if (nodeId == p2NullNode)
            continue;
        const p2TreeNode* node = m_nodes + nodeId;
        if (!p2TestOverlap(node->box, box))
            continue;
        if (node->IsLeaf()) {
            if (!callback->QueryCallback(nodeId))
                return;
        } else {
            stack.Push(node->child1);
            stack.Push(node->child2);
        }
    }
}

template <typename T> void p2AABBTree::RayCast(T* callback, const p2RayCastInput& input) const {
    p2Vec2 p1 = input.p1;
    p2Vec2 p2 = input.p2;
    p2Vec2 r = p2 - p1;
    r.Normalize();
    // v is perpendicular to the ray and serves as a separating axis. For a ray along x from (0, 0)
    // to (10, 0) and a box centred at (5, 3) with extents (1, 1), the distance along v is 3 and
    // the box reaches 1, so the separation is 2 and the box is skipped.
    p2Vec2 v = p2Cross(1.0f, r);
    p2Vec2 absV = p2Abs(v);
    float maxFraction = input.maxFraction;

    p2AABB segmentBox = SegmentBox(p1, p2, maxFraction);

    p2TreeStack stack;
    stack.Push(m_root);
    while (!stack.Empty()) {
        int32_t nodeId = stack.Pop();
        if (nodeId == p2NullNode)
            continue;
        const p2TreeNode* node = m_nodes + nodeId;
        if (!p2TestOverlap(node->box, segmentBox))
            continue;
        p2Vec2 c = node->box.GetCenter();
        p2Vec2 h = node->box.GetExtents();
        // Measured from the nearer end too: from an end far away the box's centre is lost in float.
        float separation = p2MinT(std::fabs(p2Dot(v, p1 - c)), std::fabs(p2Dot(v, p2 - c))) - p2Dot(absV, h);
        if (separation > 0.0f)
            continue;
        if (node->IsLeaf()) {
            p2RayCastInput subInput;
            subInput.p1 = input.p1;
            subInput.p2 = input.p2;
            subInput.maxFraction = maxFraction;
            float value = callback->RayCastCallback(subInput, nodeId);
            // Zero ends the cast, a negative value leaves the range as it was, and a positive one
            // becomes the new maxFraction. Shrinking segmentBox with it lets the nodes still on
            // the stack be rejected early.
            if (value == 0.0f)
                return;
            if (value > 0.0f) {
                maxFraction = value;
                segmentBox = SegmentBox(p1, p2, maxFraction);
            }
        } else {
            stack.Push(node->child1);
            stack.Push(node->child2);
        }
    }
}
