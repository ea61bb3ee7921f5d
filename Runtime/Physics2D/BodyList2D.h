// An intrusive doubly linked list of rigid bodies: each body carries its own nodes, so linking
// and unlinking never allocate. Walked from the head, in insertion order.
#pragma once

class Rigidbody2D;

struct BodyListNode2D {
    BodyListNode2D* previous = nullptr;
    BodyListNode2D* next = nullptr;
    Rigidbody2D* owner = nullptr;
    bool IsLinked() const { return previous != nullptr; }
};

class BodyList2D {
public:
    BodyList2D() { m_Root.previous = m_Root.next = &m_Root; }
    BodyList2D(const BodyList2D&) = delete;
    BodyList2D& operator=(const BodyList2D&) = delete;
    ~BodyList2D() { Clear(); }

    bool IsEmpty() const { return m_Root.next == &m_Root; }
    // Unlinks the node wherever it is linked, then appends it.
    void PushBack(BodyListNode2D& node) {
        Unlink(node);
        node.previous = m_Root.previous;
        node.next = &m_Root;
        m_Root.previous->next = &node;
        m_Root.previous = &node;
    }
    static void Unlink(BodyListNode2D& node) {
        if (!node.IsLinked()) return;
        node.previous->next = node.next;
        node.next->previous = node.previous;
        node.previous = node.next = nullptr;
    }
    void Clear() {
        while (!IsEmpty()) Unlink(*m_Root.next);
    }
    // Visits every owner. A visit may unlink any node, or destroy its body (a write-back moves what
    // the transform carries, which may log, and a script told of the line may destroy bodies): the
    // walk keeps its place in a node of its own after the one it visits.
    template <class Visit>
    void ForEach(Visit visit) {
        BodyListNode2D place;
        for (BodyListNode2D* node = m_Root.next; node != &m_Root;) {
            InsertAfter(*node, place);
            visit(*node->owner);
            node = place.next;
            Unlink(place);
        }
    }

private:
    static void InsertAfter(BodyListNode2D& node, BodyListNode2D& inserted) {
        inserted.previous = &node;
        inserted.next = node.next;
        node.next->previous = &inserted;
        node.next = &inserted;
    }

    BodyListNode2D m_Root;
};
