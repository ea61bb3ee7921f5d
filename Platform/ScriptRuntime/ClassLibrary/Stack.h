// System.Collections.Generic.Stack<T>: last in, first out, over an items array. Managed
// classes may derive from a closed stack. Written in the generic registration form.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System::Collections::Generic {
// Marked noreturn, so the callers below need no path after a failed check.
[[noreturn]] void ThrowEmptyStack();
[[noreturn]] void ThrowStackModified();
}

namespace System {

// The items in use are slots 0 to _size - 1 with the top at the end, so Push and Pop move no other
// items. The array is null until the first Push, and _version goes up with each Push, Pop and
// Clear.
template <class T> class Stack : public ScriptObject {
    ORVEX_GENERIC_CLASS(Stack);
public:
    int32_t get_Count() const { return _size; }
    void Push(const T& item) {
        const int32_t capacity = _array ? _array->GetLength() : 0;
        if (_size == capacity) {
            // Starts at 16 and doubles, in 64 bits so that a capacity beyond INT32_MAX is caught
            // before the cast. The new array is filled before it replaces the old one, so a failed
            // allocation leaves the stack unchanged.
            const int64_t grown = capacity == 0 ? 16 : int64_t(capacity) * 2;
            if (grown > INT32_MAX) throw std::bad_alloc();
            ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), static_cast<int32_t>(grown));
            for (int32_t i = 0; i < _size; ++i) *reinterpret_cast<T*>(items->Data() + uint64_t(i) * sizeof(T)) = Slot(i);
            _array = items;
        }
        // Writes to the slot at the old size, then counts it.
        Slot(_size++) = item;
        ++_version;
    }
    // InvalidOperationException when empty.
    T Pop() {
        if (_size == 0) Collections::Generic::ThrowEmptyStack();
        // The item is copied out before its slot is reset; the reset keeps the array from holding
        // on to a popped script object.
        T item = Slot(--_size);
        Slot(_size) = T();
        ++_version;
        return item;
    }
    T Peek() {
        if (_size == 0) Collections::Generic::ThrowEmptyStack();
        // Returns a copy and leaves _version alone, so peeking during a foreach is allowed.
        return Slot(_size - 1);
    }
    bool Contains(const T& item) {
        // Scans from the bottom up; an empty stack never enters the loop, so its null array isn't
        // touched.
        for (int32_t i = 0; i < _size; ++i)
            if (Collections::Generic::EqualityComparer<T>::Equals(Slot(i), item)) return true;
        return false;
    }
    void Clear() {
        // Resets only the used slots and keeps the array for later pushes.
        for (int32_t i = 0; i < _size; ++i) Slot(i) = T();
        _size = 0;
        ++_version;
    }

    // Top first.
    ScriptRef<ScriptArrayOf<T>> ToArray() {
        auto array = ScriptArrayOf<T>::Create(_size);
        T* out = reinterpret_cast<T*>(array->Array()->Data());
        // Reverses the storage order: after pushing 1, 2, 3, out[0] takes slot 2 and the result is
        // 3, 2, 1.
        for (int32_t i = 0; i < _size; ++i) out[i] = Slot(_size - 1 - i);
        return array;
    }

    // foreach, top first: a change during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(Stack* s, int32_t index) : m_Stack(s), m_Index(index), m_Version(s->_version) {}
        // m_Index counts from the top, so with three items index 0 reads slot 2 and index 2 reads
        // slot 0.
        const T& operator*() const { Check(); return m_Stack->Slot(m_Stack->_size - 1 - m_Index); }
        Iterator& operator++() { Check(); ++m_Index; return *this; }
        // Compares with the stack's current size and ignores the other iterator, which suits a
        // range-based for only.
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_Stack->_size; }
    private:
        void Check() const { if (m_Version != m_Stack->_version) Collections::Generic::ThrowStackModified(); }
        Stack* m_Stack;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _size); }

    ScriptRef<ScriptArray> _array;
    int32_t _size;
    int32_t _version;

private:
    // The byte offset is computed in 64 bits because index times the element size can exceed an
    // int32_t. The index isn't checked, so callers must stay within the array.
    T& Slot(int32_t index) { return *reinterpret_cast<T*>(_array->Data() + uint64_t(index) * sizeof(T)); }
};

}  // namespace System

// Registers the fields and methods once for the generic class, with the element type left open.
ORVEX_REGISTER_GENERIC(System::Stack, kCoreLibraryImage, "System.Collections.Generic", "Stack`1") {
    c.field(ORVEX_FIELD(Private, _array)).field(ORVEX_FIELD(Private, _size)).field(ORVEX_FIELD(Private, _version))
     .method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, Push), {"item"}).method(ORVEX_METHOD(Public, Pop))
     .method(ORVEX_METHOD(Public, Peek)).method(ORVEX_METHOD(Public, Contains), {"item"}).method(ORVEX_METHOD(Public, Clear));
}
