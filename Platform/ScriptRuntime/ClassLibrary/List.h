// System.Collections.Generic.List<T>: an items array and a size, both reachable by the
// serializer through the class's fields "_items" and "_size".
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <vector>

namespace System {

class ListBase : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ListBase);
public:
    int32_t get_Count() const { return _size; }
    ScriptRef<ScriptArray> _items;
    int32_t _size;
    int32_t _version;
protected:
    template <class T> friend class ListEnumerator;
    void CheckIndex(int32_t index, int32_t limit) const;
    [[noreturn]] static void ThrowModified();
};

template <class T> class ListEnumerator;

// Managed classes may derive from a closed list (class Squad : public List<ScriptRef<Unit>>).
template <class T> class List : public ListBase, public Collections::Generic::IList<T> {
    ORVEX_GENERIC_CLASS(List);
public:
    int32_t get_Count() override { return _size; }
    bool get_IsReadOnly() override { return false; }
    ScriptRef<Collections::Generic::IEnumerator<T>> GetTypedEnumerator() override;
    void Add(const T& item) override {
        EnsureCapacity(_size + 1);
        Slot(_size++) = item;
        ++_version;
    }
    T get_Item(int32_t index) override {
        CheckIndex(index, _size);
        return Slot(index);
    }
    void set_Item(int32_t index, const T& item) override {
        CheckIndex(index, _size);
        Slot(index) = item;
        ++_version;
    }
    void Insert(int32_t index, const T& item) override {
        CheckIndex(index, _size + 1);
        EnsureCapacity(_size + 1);
        for (int32_t i = _size; i > index; --i) Slot(i) = Slot(i - 1);
        Slot(index) = item;
        ++_size;
        ++_version;
    }
    void RemoveAt(int32_t index) override {
        CheckIndex(index, _size);
        for (int32_t i = index; i + 1 < _size; ++i) Slot(i) = Slot(i + 1);
        Slot(--_size) = T();
        ++_version;
    }
    int32_t IndexOf(const T& item) override {
        for (int32_t i = 0; i < _size; ++i)
            if (Collections::Generic::EqualityComparer<T>::Equals(Slot(i), item)) return i;
        return -1;
    }
    bool Contains(const T& item) override { return IndexOf(item) >= 0; }
    bool Remove(const T& item) override {
        const int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    void Clear() override {
        for (int32_t i = 0; i < _size; ++i) Slot(i) = T();
        _size = 0;
        ++_version;
    }

    // foreach: a change to the list during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(List* list, int32_t index) : m_List(list), m_Index(index), m_Version(list->_version) {}
        const T& operator*() const { Check(); return m_List->Slot(m_Index); }
        Iterator& operator++() { Check(); ++m_Index; return *this; }
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_List->_size; }
    private:
        void Check() const { if (m_Version != m_List->_version) ThrowModified(); }
        List* m_List;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _size); }

private:
    friend class ListEnumerator<T>;
    T& Slot(int32_t index) { return *reinterpret_cast<T*>(_items->Data() + uint64_t(index) * sizeof(T)); }
    void EnsureCapacity(int32_t needed) {
        const int32_t capacity = _items ? _items->GetLength() : 0;
        if (needed <= capacity) return;
        const int64_t grown = capacity == 0 ? 4 : int64_t(capacity) * 2;
        if (grown > INT32_MAX) throw std::bad_alloc();
        ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), static_cast<int32_t>(grown));
        for (int32_t i = 0; i < _size; ++i)
            *reinterpret_cast<T*>(items->Data() + uint64_t(i) * sizeof(T)) = Slot(i);
        _items = items;
    }
};

// The enumerator a list hands out through its interfaces; a change to the list during the
// walk raises InvalidOperationException.
template <class T> class ListEnumerator final : public ScriptObject, public Collections::Generic::IEnumerator<T> {
    ORVEX_GENERIC_CLASS(ListEnumerator);
public:
    bool MoveNext() override {
        Check();
        if (index < list->_size) {
            current = list->Slot(index++);
            return true;
        }
        index = list->_size + 1;
        current = T();
        return false;
    }
    T Current() override { return current; }
    void Reset() override {
        Check();
        index = 0;
        current = T();
    }
    void Dispose() override {}

    ScriptRef<List<T>> list;
    T current;
    int32_t index;
    int32_t version;
private:
    void Check() { if (version != list->_version) ListBase::ThrowModified(); }
};

template <class T> ScriptRef<Collections::Generic::IEnumerator<T>> List<T>::GetTypedEnumerator() {
    ScriptRef<ListEnumerator<T>> e = New<ListEnumerator<T>>();
    e->list = this;
    e->version = _version;
    return e;
}

}  // namespace System

ORVEX_REGISTER_GENERIC(System::ListEnumerator, kCoreLibraryImage, "System.Collections.Generic", "ListEnumerator`1") {
    c.template implements<System::Collections::Generic::IEnumerator<decltype(Self::current)>>()
     .field(ORVEX_FIELD(Private, list)).field(ORVEX_FIELD(Private, current)).field(ORVEX_FIELD(Private, index))
     .field(ORVEX_FIELD(Private, version)).method(ORVEX_METHOD(Public, MoveNext)).method(ORVEX_METHOD(Public, Current).named("get_Current"))
     .method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, Dispose));
}

namespace Orvex::Script {

template <class T> struct ScriptClassOf<System::List<T>> {
    static ScriptClass* Get() {
        static_assert(sizeof(System::List<T>) == sizeof(System::ListBase) + sizeof(void*));
        static ScriptClass* const k = [] {
            ScriptClass* made = GetGenericInstance(System::ListBase::StaticClass(), {ClassOfType<T>()}, sizeof(System::List<T>),
                                                   [](void* memory) -> void* { return static_cast<ScriptObject*>(new (memory) System::List<T>); });
            if (made) AddInterface(*made, ScriptClassOf<System::Collections::Generic::IList<T>>::Get());
            return made;
        }();
        return k;
    }
};
}  // namespace Orvex::Script

template <class T> ScriptRef<System::List<T>> NewList() {
    return ScriptRef<System::List<T>>::FromObject(
        CreateScriptObject(Orvex::Script::ScriptClassOf<System::List<T>>::Get()).Object());
}
