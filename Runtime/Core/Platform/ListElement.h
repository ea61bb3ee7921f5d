// An intrusive link of a doubly linked ring: an element knows its neighbours, so linking and
// unlinking need no allocation. An unlinked element points at nothing.
#pragma once

class ListElement {
public:
    ListElement() = default;
    ListElement(const ListElement&) = delete;
    ListElement& operator=(const ListElement&) = delete;
    ~ListElement() { RemoveFromList(); }

    bool IsInList() const { return m_Next != nullptr; }
    ListElement* GetNext() const { return m_Next; }

    // Links this element right after `position`.
    void InsertAfter(ListElement& position) {
        RemoveFromList();
        m_Prev = &position;
        m_Next = position.m_Next;
        m_Next->m_Prev = this;
        position.m_Next = this;
    }
    void RemoveFromList() {
        if (m_Next == nullptr) return;
        m_Prev->m_Next = m_Next;
        m_Next->m_Prev = m_Prev;
        m_Prev = m_Next = nullptr;
    }

protected:
    friend class ListHead;
    ListElement* m_Prev = nullptr;
    ListElement* m_Next = nullptr;
};

// The head of a ring: points at itself while the ring is empty; destroying it unlinks every element.
class ListHead : public ListElement {
public:
    ListHead() { m_Prev = m_Next = this; }
    ~ListHead() { Clear(); }
    bool IsEmpty() const { return m_Next == this; }
    ListElement* Begin() const { return m_Next; }
    const ListElement* End() const { return this; }
    void PushFront(ListElement& element) { element.InsertAfter(*this); }
    void Clear() {
        while (!IsEmpty()) m_Next->RemoveFromList();
        m_Prev = m_Next = this;
    }
};
