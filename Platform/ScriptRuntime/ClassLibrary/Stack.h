// System.Collections.Generic.Stack<T>: an items array whose end is the top.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System {

class StackBase : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StackBase);
public:
    int32_t get_Count() const { return _size; }
    ScriptRef<ScriptArray> _array;
    int32_t _size;
    int32_t _version;
protected:
    [[noreturn]] static void ThrowEmpty();
    [[noreturn]] static void ThrowModified();
};

template <class T> class Stack final : public StackBase {
public:
    void Push(const T& item) {
        const int32_t capacity = _array ? _array->GetLength() : 0;
        if (_size == capacity) {
            const int64_t grown = capacity == 0 ? 4 : int64_t(capacity) * 2;
            if (grown > INT32_MAX) throw std::bad_alloc();
            ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), static_cast<int32_t>(grown));
            for (int32_t i = 0; i < _size; ++i) reinterpret_cast<T*>(items->Data())[i] = Slot(i);
            _array = items;
        }
        Slot(_size++) = item;
        ++_version;
    }
    // InvalidOperationException when empty.
    T Pop() {
        if (_size == 0) ThrowEmpty();
        T item = Slot(--_size);
        Slot(_size) = T();
        ++_version;
        return item;
    }
    T Peek() {
        if (_size == 0) ThrowEmpty();
        return Slot(_size - 1);
    }
    bool Contains(const T& item) {
        for (int32_t i = 0; i < _size; ++i)
            if (DefaultEquality<T>::Equals(Slot(i), item)) return true;
        return false;
    }
    void Clear() {
        for (int32_t i = 0; i < _size; ++i) Slot(i) = T();
        _size = 0;
        ++_version;
    }
    // Top first.
    ScriptRef<ScriptArrayOf<T>> ToArray() {
        auto array = ScriptArrayOf<T>::Create(_size);
        T* out = reinterpret_cast<T*>(array->Array()->Data());
        for (int32_t i = 0; i < _size; ++i) out[i] = Slot(_size - 1 - i);
        return array;
    }

    // foreach, top first: a change during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(Stack* s, int32_t index) : m_Stack(s), m_Index(index), m_Version(s->_version) {}
        const T& operator*() const { Check(); return m_Stack->Slot(m_Stack->_size - 1 - m_Index); }
        Iterator& operator++() { Check(); ++m_Index; return *this; }
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_Stack->_size; }
    private:
        void Check() const { if (m_Version != m_Stack->_version) ThrowModified(); }
        Stack* m_Stack;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _size); }

private:
    T& Slot(int32_t index) { return reinterpret_cast<T*>(_array->Data())[index]; }
};

}  // namespace System

namespace Orvex::Script {
template <class T> struct IsGenericClass<System::Stack<T>> : std::true_type {};
template <class T> struct ScriptClassOf<System::Stack<T>> {
    static ScriptClass* Get() {
        using S = System::Stack<T>;
        static_assert(sizeof(S) == sizeof(System::StackBase));
        static ScriptClass* const k = GetGenericInstance(System::StackBase::StaticClass(), {ClassOfType<T>()}, sizeof(S),
                                                         [](void* memory) -> void* { return static_cast<ScriptObject*>(new (memory) S); });
        return k;
    }
};
}  // namespace Orvex::Script
