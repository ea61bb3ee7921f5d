#pragma once
// The contacts of the continuous-collision pass: those whose impact time is to be found, and those
// whose impact time is known and lies within the step, earliest first. Ties go to the contact
// nearer the head of the world's contact list, as a walk of the list would pick it.
#include <cstdint>

class p2Contact;

class p2TOIQueue {
public:
    p2TOIQueue() = default;
    ~p2TOIQueue();
    p2TOIQueue(const p2TOIQueue&) = delete;
    p2TOIQueue& operator=(const p2TOIQueue&) = delete;

    // Everything emptied; the found contacts lose their marks and counts of the pass.
    void Clear();

    // A contact whose impact time the pass has found (marked so, until its bodies move).
    void MarkFound(p2Contact* contact);

    // A contact whose impact time is unknown, to be found in the next TakePending (once however
    // often it is asked for).
    void AddPending(p2Contact* contact);
    // The pending contacts in list order, which is the order their impact times are found in (finding
    // one advances its bodies' sweeps). Valid until the next AddPending; the list is empty after it.
    p2Contact* const* TakePending(int32_t* count);

    // A contact whose impact time (m_toi) is known and before the step's end.
    void Push(p2Contact* contact);
    // Out of the queue, if in it.
    void Remove(p2Contact* contact);
    // The queued contact of the earliest impact, or null; it stays queued.
    p2Contact* Earliest() const { return m_heapCount > 0 ? m_heap[0] : nullptr; }

private:
    static bool Before(const p2Contact* a, const p2Contact* b);
    static void Reserve(p2Contact**& items, int32_t& capacity, int32_t needed);
    void Place(int32_t index, p2Contact* contact);
    void SiftUp(int32_t index);
    void SiftDown(int32_t index);

    p2Contact** m_heap = nullptr;
    int32_t m_heapCount = 0;
    int32_t m_heapCapacity = 0;
    p2Contact** m_pending = nullptr;
    int32_t m_pendingCount = 0;
    int32_t m_pendingCapacity = 0;
    // Every contact found this pass, some more than once.
    p2Contact** m_found = nullptr;
    int32_t m_foundCount = 0;
    int32_t m_foundCapacity = 0;
};
