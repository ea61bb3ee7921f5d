// System.Collections.Generic.SortedList<K, V>: keys and values in two arrays kept in key order
// (the keys' default order), found by binary search.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace System {

// Holds all the state of a sorted list without naming K or V, so one set of registered fields
// serves every instance of the template.
class SortedListBase : public ScriptObject {
    ORVEX_SCRIPT_CLASS(SortedListBase);
public:
    int32_t get_Count() const { return _size; }
    // Both arrays are null until the first insertion and are replaced together when they grow, so
    // they have the same length and a key's value sits at the same index.
    ScriptRef<ScriptArray> keys;
    ScriptRef<ScriptArray> values;
    // The number of entries in use; the arrays are often longer, and the slots from _size on hold
    // default values.
    int32_t _size;
    // Goes up with every change made through the methods; iterators and Search compare it to
    // notice one.
    int32_t version;
protected:
    [[noreturn]] static void ThrowDuplicateKey();
    [[noreturn]] static void ThrowKeyNotFound();
    [[noreturn]] static void ThrowNullKey();
    [[noreturn]] static void ThrowModified();
    static void CheckIndex(int32_t index, int32_t size);
};

template <class K, class V> class SortedList final : public SortedListBase {
public:
    // ArgumentException for a key that is there already.
    void Add(const K& key, const V& value) {
        const int32_t i = Search(key);
        if (i >= 0) ThrowDuplicateKey();
        // Search gives the complement of the insertion point on a miss. For the keys 10, 20, 30
        // and a new 25 it returns ~2, which is -3, and ~(-3) is 2, the place before 30.
        InsertAt(~i, key, value);
    }
    void set_Item(const K& key, const V& value) {
        const int32_t i = Search(key);
        if (i >= 0) {
            Value(i) = value;
            // Overwriting a value counts as a change too, so it ends a foreach that is under way.
            ++version;
        } else {
            InsertAt(~i, key, value);
        }
    }
    // KeyNotFoundException for a missing key.
    V get_Item(const K& key) {
        const int32_t i = Search(key);
        if (i < 0) ThrowKeyNotFound();
        return Value(i);
    }
    bool TryGetValue(const K& key, V& value) {
        const int32_t i = Search(key);
        // On a miss the caller's value is reset to the default, not left as it was.
        value = i >= 0 ? Value(i) : V();
        return i >= 0;
    }
    bool ContainsKey(const K& key) { return Search(key) >= 0; }
    bool ContainsValue(const V& value) { return IndexOfValue(value) >= 0; }
    int32_t IndexOfKey(const K& key) {
        const int32_t i = Search(key);
        return i >= 0 ? i : -1;
    }
    // Values aren't sorted, so this is a linear scan; among equal values the one with the lowest
    // key is found.
    int32_t IndexOfValue(const V& value) {
        for (int32_t i = 0; i < _size; ++i)
            if (Collections::Generic::EqualityComparer<V>::Equals(Value(i), value)) return i;
        return -1;
    }
    bool Remove(const K& key) {
        const int32_t i = Search(key);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    void RemoveAt(int32_t index) {
        CheckIndex(index, _size);
        // Moves the later entries down one place to keep the order without gaps, then clears the
        // slot left over at the end so that it doesn't keep a script object referenced. Removing
        // index 0 of 10, 20, 30 leaves 20, 30 and an empty third slot.
        for (int32_t i = index; i + 1 < _size; ++i) {
            Key(i) = Key(i + 1);
            Value(i) = Value(i + 1);
        }
        --_size;
        Key(_size) = K();
        Value(_size) = V();
        ++version;
    }
    void Clear() {
        // Clears the used slots to drop their references but keeps the arrays, so refilling up to
        // the same size needs no allocation.
        for (int32_t i = 0; i < _size; ++i) { Key(i) = K(); Value(i) = V(); }
        _size = 0;
        ++version;
    }
    // The key and value at a position of the key order (ArgumentOutOfRangeException outside).
    K GetKey(int32_t index) { CheckIndex(index, _size); return Key(index); }
    V GetByIndex(int32_t index) { CheckIndex(index, _size); return Value(index); }
    // Copies of the keys and values in key order.
    ScriptRef<List<K>> get_Keys() {
        ScriptRef<List<K>> list = NewList<K>();
        for (int32_t i = 0; i < _size; ++i) list->Add(Key(i));
        return list;
    }
    ScriptRef<List<V>> get_Values() {
        ScriptRef<List<V>> list = NewList<V>();
        for (int32_t i = 0; i < _size; ++i) list->Add(Value(i));
        return list;
    }

    // Refers straight into the arrays: assigning to Value writes to the list without raising
    // version. A Pair shouldn't be kept across an insertion or removal, which may move the entries
    // or replace the arrays.
    struct Pair { const K& Key; V& Value; };
    // foreach in key order: a change during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(SortedList* l, int32_t index) : m_List(l), m_Index(index), m_Version(l->version) {}
        Pair operator*() const { Check(); return Pair{m_List->Key(m_Index), m_List->Value(m_Index)}; }
        Iterator& operator++() { Check(); ++m_Index; return *this; }
        // Ignores the other iterator and compares with the list's current size, which is enough
        // for a range-based for but isn't a general comparison.
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_List->_size; }
    private:
        void Check() const { if (m_Version != m_List->version) ThrowModified(); }
        SortedList* m_List;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _size); }

private:
    // No bounds or null check: callers must pass an index inside an allocated array.
    K& Key(int32_t i) { return reinterpret_cast<K*>(keys->Data())[i]; }
    V& Value(int32_t i) { return reinterpret_cast<V*>(values->Data())[i]; }
    // The key's index, or the complement of where it would go.
    int32_t Search(const K& key) {
        // Only reference keys can be null, so for other key types the test isn't compiled at all.
        if constexpr (Orvex::Script::IsScriptRef<K>::value)
            if (!key) ThrowNullKey();
        int32_t low = 0, high = _size - 1;
        const int32_t before = version;
        while (low <= high) {
            // Written this way because low + high could overflow for a very large list.
            const int32_t mid = low + (high - low) / 2;
            const int32_t order = DefaultOrder<K>::Compare(Key(mid), key);
            // A key's CompareTo may be a script's: a list it shortened would take an insertion past its end.
            if (version != before) RaiseChangedByKeyComparison();
            if (order == 0) return mid;
            if (order < 0) low = mid + 1;
            else high = mid - 1;
        }
        return ~low;
    }
    // Expects the index that Search has just given for a missing key; any other index would break
    // the order that the search depends on.
    void InsertAt(int32_t index, const K& key, const V& value) {
        const int32_t capacity = keys ? keys->GetLength() : 0;
        if (_size == capacity) {
            // Capacity goes 4, 8, 16 and so on. The doubling is done in 64 bits so that 1073741824
            // * 2 is seen to pass INT32_MAX instead of wrapping.
            const int64_t grown = capacity == 0 ? 4 : int64_t(capacity) * 2;
            if (grown > INT32_MAX) throw std::bad_alloc();
            ScriptRef<ScriptArray> k = ScriptArray::Create(Orvex::Script::ClassOfType<K>(), static_cast<int32_t>(grown));
            ScriptRef<ScriptArray> v = ScriptArray::Create(Orvex::Script::ClassOfType<V>(), static_cast<int32_t>(grown));
            for (int32_t i = 0; i < _size; ++i) {
                reinterpret_cast<K*>(k->Data())[i] = Key(i);
                reinterpret_cast<V*>(v->Data())[i] = Value(i);
            }
            // The members are replaced only after both arrays are made and filled, so a failed
            // allocation leaves the list as it was.
            keys = k;
            values = v;
        }
        // Runs from the end down so that each entry is copied before its slot is overwritten.
        for (int32_t i = _size; i > index; --i) {
            Key(i) = Key(i - 1);
            Value(i) = Value(i - 1);
        }
        Key(index) = key;
        Value(index) = value;
        ++_size;
        ++version;
    }
};

}  // namespace System

namespace Orvex::Script {
template <class K, class V> struct IsGenericClass<System::SortedList<K, V>> : std::true_type {};
template <class K, class V> struct ScriptClassOf<System::SortedList<K, V>> {
    static ScriptClass* Get() {
        // The template must add no fields, because only those of the base are registered with the
        // script class.
        static_assert(sizeof(System::SortedList<K, V>) == sizeof(System::SortedListBase));
        // The generic instance is looked up once for each pair of types and then kept. The lambda
        // lets the runtime construct the C++ object in memory it supplies.
        static ScriptClass* const k = GetGenericInstance(
            System::SortedListBase::StaticClass(), {ClassOfType<K>(), ClassOfType<V>()}, sizeof(System::SortedList<K, V>),
            [](void* memory) -> void* { return static_cast<ScriptObject*>(new (memory) System::SortedList<K, V>); });
        return k;
    }
};
}  // namespace Orvex::Script
