// System.Collections.Generic.Queue<T>: a ring buffer over an items array.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System {

// Holds the queue state that does not depend on the item type. The live items are the _size slots
// from _head on, wrapping at the end of the array.
class QueueBase : public ScriptObject {
    ORVEX_SCRIPT_CLASS(QueueBase);
public:
    int32_t get_Count() const { return _size; }
    ScriptRef<ScriptArray> _array;
    int32_t _head;
    // The next slot to write. It equals _head both when the queue is empty and when it is full, so
    // _size must tell the two apart.
    int32_t _tail;
    int32_t _size;
    // Raised by Enqueue, Dequeue and Clear, so that iterators notice a change.
    int32_t _version;
protected:
    [[noreturn]] static void ThrowEmpty();
    [[noreturn]] static void ThrowModified();
};

template <class T> class Queue final : public QueueBase {
public:
    void Enqueue(const T& item) {
        // Must come first: a queue without an array has capacity 0, and the remainder below would
        // divide by zero.
        if (_size == Capacity()) Grow();
        Slot(_tail) = item;
        _tail = (_tail + 1) % Capacity();
        ++_size;
        ++_version;
    }
    // InvalidOperationException when empty.
    T Dequeue() {
        if (_size == 0) ThrowEmpty();
        T item = Slot(_head);
        // Overwrites the slot, so that the array does not keep hold of a removed item.
        Slot(_head) = T();
        _head = (_head + 1) % Capacity();
        --_size;
        ++_version;
        return item;
    }
    T Peek() {
        if (_size == 0) ThrowEmpty();
        return Slot(_head);
    }
    bool Contains(const T& item) {
        for (int32_t i = 0; i < _size; ++i)
            if (Collections::Generic::EqualityComparer<T>::Equals(At(i), item)) return true;
        return false;
    }
    void Clear() {
        // Runs before the reset, because At needs the old _head. The array is kept for reuse.
        for (int32_t i = 0; i < _size; ++i) At(i) = T();
        _head = _tail = _size = 0;
        ++_version;
    }
    // Oldest first.
    ScriptRef<ScriptArrayOf<T>> ToArray() {
        auto array = ScriptArrayOf<T>::Create(_size);
        T* out = reinterpret_cast<T*>(array->Array()->Data());
        for (int32_t i = 0; i < _size; ++i) out[i] = At(i);
        return array;
    }

    // foreach, oldest first: a change during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(Queue* q, int32_t index) : m_Queue(q), m_Index(index), m_Version(q->_version) {}
        const T& operator*() const { Check(); return m_Queue->At(m_Index); }
        Iterator& operator++() { Check(); ++m_Index; return *this; }
        // Ignores its argument and tests the index against the size, so it only serves to compare
        // with end().
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_Queue->_size; }
    private:
        void Check() const { if (m_Version != m_Queue->_version) ThrowModified(); }
        Queue* m_Queue;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _size); }

private:
    int32_t Capacity() const { return _array ? _array->GetLength() : 0; }
    T& Slot(int32_t index) { return reinterpret_cast<T*>(_array->Data())[index]; }
    // Maps a position counted from the oldest item to a slot: with _head 3 and capacity 4,
    // position 2 is slot 1. Needs a non-zero capacity.
    T& At(int32_t i) { return Slot((_head + i) % Capacity()); }
    void Grow() {
        // Doubles in 64 bits, so that the limit check sees the true value.
        const int64_t grown = Capacity() == 0 ? 4 : int64_t(Capacity()) * 2;
        if (grown > INT32_MAX) throw std::bad_alloc();
        ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), static_cast<int32_t>(grown));
        // Copies in queue order while _array and _head are still the old ones, since At reads
        // both.
        for (int32_t i = 0; i < _size; ++i) reinterpret_cast<T*>(items->Data())[i] = At(i);
        _array = items;
        _head = 0;
        _tail = _size;
    }
};

}  // namespace System

namespace Orvex::Script {
template <class T> struct IsGenericClass<System::Queue<T>> : std::true_type {};
template <class T> struct ScriptClassOf<System::Queue<T>> {
    static ScriptClass* Get() {
        using Q = System::Queue<T>;
        // Queue must add no fields of its own, or the layout registered for QueueBase would not
        // fit.
        static_assert(sizeof(Q) == sizeof(System::QueueBase));
        // Created once for each item type, on first use.
        static ScriptClass* const k = GetGenericInstance(System::QueueBase::StaticClass(), {ClassOfType<T>()}, sizeof(Q),
                                                         [](void* memory) -> void* { return static_cast<ScriptObject*>(new (memory) Q); });
        return k;
    }
};
}  // namespace Orvex::Script
