// System.Collections.Generic.List<T>: an items array and a size, both reachable by the
// serializer through the class's fields "_items" and "_size".
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/Comparer.h"
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/ClassLibrary/IntroSort.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

#include <vector>

namespace System {

class ListBase : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ListBase);
public:
    int32_t get_Count() const { return _size; }
    int32_t get_Capacity() const { return _items ? _items->GetLength() : 0; }
    ScriptRef<ScriptArray> _items;
    int32_t _size;
    int32_t _version;
protected:
    template <class T> friend class ListEnumerator;
    void CheckIndex(int32_t index, int32_t limit) const;
    // ArgumentOutOfRangeException / ArgumentException for a range outside [0, size).
    void CheckRange(int32_t index, int32_t count) const;
    [[noreturn]] static void ThrowModified();
    [[noreturn]] static void ThrowNull(const char* parameter);
    [[noreturn]] static void ThrowOutOfRange(const char* parameter);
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

    // An empty list with room for `capacity` items; ArgumentOutOfRangeException below 0.
    void ctor(int32_t capacity) {
        if (capacity < 0) ThrowOutOfRange("capacity");
        if (capacity > 0) _items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), capacity);
    }
    // A list of a collection's items; ArgumentNullException for null.
    void ctor(const ScriptRef<List>& collection) { AddRange(collection); }
    void ctor(const ScriptRef<ScriptArrayOf<T>>& collection) { AddRange(collection); }
    // ArgumentOutOfRangeException below the count.
    void set_Capacity(int32_t value) {
        if (value < _size) ThrowOutOfRange("value");
        if (value == get_Capacity()) return;
        ScriptRef<ScriptArray> items = ScriptArray::Create(Orvex::Script::ClassOfType<T>(), value);
        for (int32_t i = 0; i < _size; ++i) reinterpret_cast<T*>(items->Data())[i] = Slot(i);
        _items = value > 0 ? items : ScriptRef<ScriptArray>();
    }
    void AddRange(const ScriptRef<List>& collection) {
        if (!collection) ThrowNull("collection");
        std::vector<T> items;   // the list may be this one
        for (int32_t i = 0; i < collection->_size; ++i) items.push_back(collection->Slot(i));
        Append(items);
    }
    void AddRange(const ScriptRef<ScriptArrayOf<T>>& collection) {
        if (!collection) ThrowNull("collection");
        const T* data = reinterpret_cast<const T*>(collection->Array()->Data());
        Append(std::vector<T>(data, data + collection->GetLength()));
    }
    ScriptRef<ScriptArrayOf<T>> ToArray() {
        auto array = ScriptArrayOf<T>::Create(_size);
        for (int32_t i = 0; i < _size; ++i) reinterpret_cast<T*>(array->Array()->Data())[i] = Slot(i);
        return array;
    }
    // ArgumentNullException for null, ArgumentException when the items do not fit from `arrayIndex`.
    void CopyTo(const ScriptRef<ScriptArrayOf<T>>& array) { CopyTo(array, 0); }
    void CopyTo(const ScriptRef<ScriptArrayOf<T>>& array, int32_t arrayIndex) {
        if (!array) ThrowNull("array");
        if (arrayIndex < 0) ThrowOutOfRange("arrayIndex");
        if (int64_t(arrayIndex) + _size > array->GetLength())
            RaiseSystemException("ArgumentException", "Destination array was not long enough.");
        for (int32_t i = 0; i < _size; ++i) reinterpret_cast<T*>(array->Array()->Data())[arrayIndex + i] = Slot(i);
    }
    void Reverse() { Reverse(0, _size); }
    void Reverse(int32_t index, int32_t count) {
        CheckRange(index, count);
        for (int32_t a = index, b = index + count - 1; a < b; ++a, --b) std::swap(Slot(a), Slot(b));
        ++_version;
    }

    // The predicate methods take a Predicate<T> (ArgumentNullException for null) or, from C++,
    // any callable answering bool for an item. A callback is handed copies of the items, as
    // arguments by value: one that changes the list keeps the items it was given.
    T Find(const ScriptRef<Predicate<T>>& match) { return Find(CallableOf(Checked(match, "match"))); }
    int32_t FindIndex(const ScriptRef<Predicate<T>>& match) { return FindIndex(CallableOf(Checked(match, "match"))); }
    ScriptRef<List> FindAll(const ScriptRef<Predicate<T>>& match) { return FindAll(CallableOf(Checked(match, "match"))); }
    bool Exists(const ScriptRef<Predicate<T>>& match) { return Exists(CallableOf(Checked(match, "match"))); }
    int32_t RemoveAll(const ScriptRef<Predicate<T>>& match) { return RemoveAll(CallableOf(Checked(match, "match"))); }
    template <class Match> T Find(Match match) {
        for (int32_t i = 0; i < _size; ++i)
            if (match(T(Slot(i)))) return SlotAfterCallback(i);
        return T();
    }
    template <class Match> int32_t FindIndex(Match match) {
        for (int32_t i = 0; i < _size; ++i)
            if (match(T(Slot(i)))) return i;
        return -1;
    }
    template <class Match> ScriptRef<List> FindAll(Match match) {
        auto found = ScriptRef<List>::FromObject(CreateScriptObject(GetClass()).Object());
        for (int32_t i = 0; i < _size; ++i)
            if (match(T(Slot(i)))) found->Add(SlotAfterCallback(i));
        return found;
    }
    template <class Match> bool Exists(Match match) { return FindIndex(match) >= 0; }
    // The items the predicate accepts go; the rest keep their order. Answers how many went.
    // The size is read again after every call of the predicate, which may change the list; one
    // that left fewer items than were kept raises IndexOutOfRangeException.
    template <class Match> int32_t RemoveAll(Match match) {
        int32_t kept = 0;
        while (kept < _size && !match(T(Slot(kept)))) ++kept;
        if (kept >= _size) return 0;
        for (int32_t i = kept + 1; i < _size; ++i)
            if (!match(T(Slot(i))) && i < _size) Slot(kept++) = Slot(i);
        if (kept > _size) RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
        const int32_t removed = _size - kept;
        for (int32_t i = kept; i < _size; ++i) Slot(i) = T();
        _size = kept;
        ++_version;
        return removed;
    }

    // In the items' default order (Comparer<T>.Default).
    void Sort() { Sort([](const T& a, const T& b) { return System::DefaultOrder<T>::Compare(a, b); }); }
    // With a Comparison<T> answering negative, zero or positive (ArgumentNullException for null)
    // or, from C++, any such callable: unstable, and the same order on every run.
    void Sort(const ScriptRef<Comparison<T>>& comparison) { Sort(CallableOf(Checked(comparison, "comparison"))); }
    // With an IComparer<T>; a null comparer sorts in the default order.
    void Sort(const ScriptRef<Collections::Generic::IComparer<T>>& comparer) {
        Collections::Generic::IComparer<T>* order = comparer.Get();
        if (!order) return Sort();
        Sort([order](const T& a, const T& b) { return order->Compare(a, b); });
    }
    template <class Compare> void Sort(Compare compare) {
        if (_size > 1) Orvex::Script::IntroSort(&Slot(0), _size, [&compare](const T& a, const T& b) { return compare(T(a), T(b)); });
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
    template <class D> static D* Checked(const ScriptRef<D>& d, const char* parameter) {
        if (!d) ThrowNull(parameter);
        return d.Get();
    }
    T& Slot(int32_t index) { return *reinterpret_cast<T*>(_items->Data() + uint64_t(index) * sizeof(T)); }
    // An item read again after a predicate ran: the predicate may have shrunk the items array.
    T& SlotAfterCallback(int32_t index) {
        if (index >= get_Capacity()) RaiseSystemException("IndexOutOfRangeException", "Array index is out of range.");
        return Slot(index);
    }
    void Append(const std::vector<T>& items) {
        EnsureCapacity(_size + static_cast<int32_t>(items.size()));
        for (const T& item : items) Slot(_size++) = item;
        ++_version;
    }
    void EnsureCapacity(int32_t needed) {
        const int32_t capacity = _items ? _items->GetLength() : 0;
        if (needed <= capacity) return;
        int64_t grown = capacity == 0 ? 4 : int64_t(capacity) * 2;
        if (grown < needed) grown = needed;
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
