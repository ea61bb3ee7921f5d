// System.Collections.Generic.HashSet<T>: a set kept as the keys of a dictionary, so it
// enumerates in insertion order until a removal frees a slot.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace System {

class HashSetBase : public ScriptObject {
    ORVEX_SCRIPT_CLASS(HashSetBase);
public:
    int32_t get_Count() const;
    // Null until Items first needs it; get_Count reads that as 0.
    ScriptRef<DictionaryBase> _table;
};

template <class T> class HashSet final : public HashSetBase {
    using Table = Dictionary<T, bool>;
public:
    // False when the item was there already; the item is hashed once.
    bool Add(const T& item) { return Items().AddIfAbsent(item, true); }
    bool Contains(const T& item) { return Items().ContainsKey(item); }
    bool Remove(const T& item) { return Items().Remove(item); }
    void Clear() { Items().Clear(); }
    void UnionWith(const ScriptRef<HashSet>& other) {
        if (!other) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: other");
        // The walk over other ends before the first Add, so no Add can disturb it, even when other
        // is this set.
        std::vector<T> items;
        for (const T& item : *other) items.push_back(item);
        for (const T& item : items) Add(item);
    }
    ScriptRef<ScriptArrayOf<T>> ToArray() {
        // Sized from the count before the walk, which then fills each slot once in enumeration
        // order.
        auto array = ScriptArrayOf<T>::Create(get_Count());
        T* out = reinterpret_cast<T*>(array->Array()->Data());
        int32_t i = 0;
        for (const T& item : *this) out[i++] = item;
        return array;
    }

    // foreach: a change during the walk raises InvalidOperationException.
    class Iterator {
    public:
        explicit Iterator(typename Table::Iterator at) : m_At(at) {}
        // Const, since changing a key in place would leave it filed under its old hash.
        const T& operator*() const { return (*m_At).Key; }
        Iterator& operator++() { ++m_At; return *this; }
        bool operator!=(const Iterator& other) const { return m_At != other.m_At; }
    private:
        typename Table::Iterator m_At;
    };
    Iterator begin() { return Iterator(Items().begin()); }
    Iterator end() { return Iterator(Items().end()); }

private:
    // Creates the dictionary on first use, so even Contains or a foreach over an empty set
    // allocates one. The cast relies on _table holding a Table, as created here.
    Table& Items() {
        if (!_table) _table = ScriptRef<DictionaryBase>::FromObject(CreateScriptObject(Orvex::Script::ScriptClassOf<Table>::Get()).Object());
        return *static_cast<Table*>(_table.Get());
    }
};

}  // namespace System

namespace Orvex::Script {
template <class T> struct IsGenericClass<System::HashSet<T>> : std::true_type {};
template <class T> struct ScriptClassOf<System::HashSet<T>> {
    static ScriptClass* Get() {
        // The registered field layout is the base's, so an instantiation must not add fields.
        static_assert(sizeof(System::HashSet<T>) == sizeof(System::HashSetBase));
        // Made once for each T, on the first Get; the function static makes later calls answer the
        // same class.
        static ScriptClass* const k = GetGenericInstance(System::HashSetBase::StaticClass(), {ClassOfType<T>()}, sizeof(System::HashSet<T>),
                                                         [](void* memory) -> void* { return static_cast<ScriptObject*>(new (memory) System::HashSet<T>); });
        return k;
    }
};
}  // namespace Orvex::Script
