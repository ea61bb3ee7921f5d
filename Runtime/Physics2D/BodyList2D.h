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
    // Visits every owner; the visit may unlink the node it is given.
    template <class Visit>
    void ForEach(Visit visit) {
        for (BodyListNode2D* node = m_Root.next; node != &m_Root;) {
            BodyListNode2D* next = node->next;
            visit(*node->owner);
            node = next;
        }
    }

private:
    BodyListNode2D m_Root;
};
