// System.Collections.Generic.Stack<T>: last in, first out, over an items array. Managed
// classes may derive from a closed stack. Written in the generic registration form.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace System::Collections::Generic {
[[noreturn]] void ThrowEmptyStack();
}

namespace System {

template <class T> class Stack : public ScriptObject {
    ORVEX_GENERIC_CLASS(Stack);
public:
    int32_t get_Count() const { return _size; }
    void Push(const T& item) {
        const int32_t capacity = _array ? _array->GetLength() : 0;
        if (_size == capacity) {
            const int64_t grown = capacity == 0 ? 16 : int64_t(capacity) * 2;
            if (grown > INT32_MAX) throw std::bad_alloc();
            ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), static_cast<int32_t>(grown));
            for (int32_t i = 0; i < _size; ++i) *reinterpret_cast<T*>(items->Data() + uint64_t(i) * sizeof(T)) = Slot(i);
            _array = items;
        }
        Slot(_size++) = item;
        ++_version;
    }
    // InvalidOperationException when empty.
    T Pop() {
        if (_size == 0) Collections::Generic::ThrowEmptyStack();
        T item = Slot(--_size);
        Slot(_size) = T();
        ++_version;
        return item;
    }
    T Peek() {
        if (_size == 0) Collections::Generic::ThrowEmptyStack();
        return Slot(_size - 1);
    }
    bool Contains(const T& item) {
        for (int32_t i = 0; i < _size; ++i)
            if (Collections::Generic::EqualityComparer<T>::Equals(Slot(i), item)) return true;
        return false;
    }
    void Clear() {
        for (int32_t i = 0; i < _size; ++i) Slot(i) = T();
        _size = 0;
        ++_version;
    }

    ScriptRef<ScriptArray> _array;
    int32_t _size;
    int32_t _version;

private:
    T& Slot(int32_t index) { return *reinterpret_cast<T*>(_array->Data() + uint64_t(index) * sizeof(T)); }
};

}  // namespace System

ORVEX_REGISTER_GENERIC(System::Stack, kCoreLibraryImage, "System.Collections.Generic", "Stack`1") {
    c.field(ORVEX_FIELD(Private, _array)).field(ORVEX_FIELD(Private, _size)).field(ORVEX_FIELD(Private, _version))
     .method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, Push), {"item"}).method(ORVEX_METHOD(Public, Pop))
     .method(ORVEX_METHOD(Public, Peek)).method(ORVEX_METHOD(Public, Contains), {"item"}).method(ORVEX_METHOD(Public, Clear));
}
