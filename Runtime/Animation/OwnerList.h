// A doubly linked ring of nodes that each name their owner; the head is a node of its own.
// Linking and unlinking allocate nothing, and the order of the ring is the order of insertion.
#pragma once

template <class Owner>
class OwnerListNode {
public:
    explicit OwnerListNode(Owner* owner = nullptr) : m_Owner(owner) {}
    ~OwnerListNode() { Unlink(); }
    OwnerListNode(const OwnerListNode&) = delete;
    OwnerListNode& operator=(const OwnerListNode&) = delete;

    bool IsLinked() const { return m_Next != nullptr; }
    Owner* GetOwner() const { return m_Owner; }
    OwnerListNode* GetNext() const { return m_Next; }
    void Unlink() {
        if (m_Next == nullptr) return;
        m_Prev->m_Next = m_Next;
        m_Next->m_Prev = m_Prev;
        m_Prev = m_Next = nullptr;
    }

private:
    template <class>
    friend class OwnerList;
    Owner* m_Owner;
    OwnerListNode* m_Prev = nullptr;
    OwnerListNode* m_Next = nullptr;
};

template <class Owner>
class OwnerList {
public:
    using Node = OwnerListNode<Owner>;
    OwnerList() { m_Head.m_Prev = m_Head.m_Next = &m_Head; }
    ~OwnerList() { Clear(); }
    OwnerList(const OwnerList&) = delete;
    OwnerList& operator=(const OwnerList&) = delete;

    bool IsEmpty() const { return m_Head.m_Next == &m_Head; }
    Node* First() const { return IsEmpty() ? nullptr : m_Head.m_Next; }
    // The node after `node`, null at the end.
    Node* Next(const Node* node) const { return node->m_Next == &m_Head ? nullptr : node->m_Next; }
    void PushBack(Node& node) {
        node.Unlink();
        node.m_Prev = m_Head.m_Prev;
        node.m_Next = &m_Head;
        m_Head.m_Prev->m_Next = &node;
        m_Head.m_Prev = &node;
    }
    // Moves every node of `other` to the end of this list.
    void TakeAll(OwnerList& other) {
        while (Node* node = other.First()) PushBack(*node);
    }
    void Clear() {
        while (Node* node = First()) node->Unlink();
    }

private:
    Node m_Head;
};
