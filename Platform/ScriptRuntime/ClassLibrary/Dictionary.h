// System.Collections.Generic.Dictionary<K, V>: buckets over an entry table, so enumeration
// follows insertion order until a removal frees an entry that a later insertion reuses.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/EqualityComparer.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

#include <functional>

namespace System { class StringComparer; }

namespace System {

// InvalidOperationException for a table that a key's equality changed: the lookup's walk of its
// chains is no longer the table's, and a removal through it would unlink the wrong entries.
[[noreturn]] void RaiseChangedByKeyComparison();

class DictionaryBase : public ScriptObject {
    ORVEX_SCRIPT_CLASS(DictionaryBase);
public:
    int32_t get_Count() const { return _count - _freeCount; }
    ScriptRef<ScriptArray> _buckets;   // Int32: first entry + 1 of each bucket, 0 for none
    ScriptRef<ScriptArray> _hashes;    // Int32: -1 for a free entry
    ScriptRef<ScriptArray> _next;      // Int32: next entry in the bucket or the free list, -1 at the end
    ScriptRef<ScriptArray> _keys;
    ScriptRef<ScriptArray> _values;
    int32_t _count;
    int32_t _freeList;
    int32_t _freeCount;
    int32_t _version;
protected:
    template <class K, class V> friend class DictionaryEnumerator;
    static int32_t NextCapacity(int32_t atLeast);
    [[noreturn]] static void ThrowDuplicateKey();
    [[noreturn]] static void ThrowKeyNotFound();
    [[noreturn]] static void ThrowNullKey();
    [[noreturn]] static void ThrowModified();
    static ScriptRef<ScriptArray> NewIntArray(int32_t length, int32_t fill);
    static int32_t* Ints(const ScriptRef<ScriptArray>& a) { return reinterpret_cast<int32_t*>(a->Data()); }
};

// Keys hash and compare as EqualityComparer<K>.Default does; a null reference key is refused.
template <class K> struct DictionaryKey {
    static int32_t Hash(const K& key) { return Collections::Generic::EqualityComparer<K>::GetHashCode(key); }
    static bool Equal(const K& a, const K& b) { return Collections::Generic::EqualityComparer<K>::Equals(a, b); }
    static bool IsNull(const K& key) {
        if constexpr (Orvex::Script::IsScriptRef<K>::value) return !key;
        else return false;
    }
};

// Managed classes may derive from a closed dictionary.
template <class K, class V> class DictionaryEnumerator;

template <class K, class V> class Dictionary : public DictionaryBase, public Collections::Generic::IDictionary<K, V> {
    ORVEX_GENERIC_CLASS(Dictionary);
public:
    ScriptRef<Collections::Generic::IEnumerator<KeyValuePair<K, V>>> GetTypedEnumerator() override;
    int32_t get_Count() override { return _count - _freeCount; }
    void Add(const K& key, const V& value) override { Insert(key, value, Duplicate::Raise); }
    void set_Item(const K& key, const V& value) override { Insert(key, value, Duplicate::Replace); }
    // For a set kept as keys: false, with nothing changed, when the key is there already.
    bool AddIfAbsent(const K& key, const V& value) { return Insert(key, value, Duplicate::Keep); }
    V get_Item(const K& key) override {
        const int32_t i = Find(key);
        if (i < 0) ThrowKeyNotFound();
        return Value(i);
    }
    bool TryGetValue(const K& key, V& value) override {
        const int32_t i = Find(key);
        value = i >= 0 ? Value(i) : V();
        return i >= 0;
    }
    bool ContainsKey(const K& key) override { return Find(key) >= 0; }
    bool get_IsReadOnly() override { return false; }
    // The pair members: a pair is held when its key is, with a value equal to its value.
    void Add(const KeyValuePair<K, V>& pair) override { Add(pair.key, pair.value); }
    bool Contains(const KeyValuePair<K, V>& pair) override {
        const int32_t i = Find(pair.key);
        return i >= 0 && Collections::Generic::EqualityComparer<V>::Equals(Value(i), pair.value);
    }
    bool Remove(const KeyValuePair<K, V>& pair) override { return Contains(pair) && Remove(pair.key); }
    bool Remove(const K& key) override {
        if (DictionaryKey<K>::IsNull(key)) ThrowNullKey();
        if (!_buckets) return false;
        const int32_t hash = DictionaryKey<K>::Hash(key);
        int32_t* buckets = Ints(_buckets);
        int32_t* hashes = Ints(_hashes);
        int32_t* next = Ints(_next);
        const int32_t bucket = hash % _buckets->GetLength();
        const int32_t version = _version;
        int32_t last = -1;
        for (int32_t i = buckets[bucket] - 1; i >= 0; last = i, i = next[i]) {
            if (hashes[i] != hash || !KeysEqual(i, key, version)) continue;
            if (last < 0) buckets[bucket] = next[i] + 1;
            else next[last] = next[i];
            hashes[i] = -1;
            next[i] = _freeList;
            Key(i) = K();
            Value(i) = V();
            _freeList = i;
            ++_freeCount;
            ++_version;
            return true;
        }
        return false;
    }
    void Clear() override {
        if (_count == 0) return;
        for (int32_t i = 0; i < _count; ++i) { Key(i) = K(); Value(i) = V(); Ints(_hashes)[i] = -1; }
        for (int32_t b = 0; b < _buckets->GetLength(); ++b) Ints(_buckets)[b] = 0;
        _count = 0;
        _freeList = -1;
        _freeCount = 0;
        ++_version;
    }

    // Through the values' default equality.
    bool ContainsValue(const V& value) {
        for (int32_t i = 0; i < _count; ++i)
            if (Ints(_hashes)[i] >= 0 && Collections::Generic::EqualityComparer<V>::Equals(Value(i), value)) return true;
        return false;
    }
    // Room for `capacity` entries; ArgumentOutOfRangeException below 0.
    void ctor(int32_t capacity) {
        if (capacity < 0) RaiseSystemException("ArgumentOutOfRangeException", "Argument is out of range.\nParameter name: capacity");
        if (capacity > 0) Resize(NextCapacity(capacity));
    }
    // With the ordinal string comparer (which is how string keys compare already) or null for
    // the default; ArgumentException for keys that are no strings.
    void ctor(const ScriptRef<StringComparer>& comparer) {
        if (comparer && !std::is_same_v<K, ScriptRef<ScriptString>> && !std::is_same_v<K, ScriptRef<ScriptObject>>)
            RaiseSystemException("ArgumentException", "The comparer does not compare keys of this type.\nParameter name: comparer");
    }
    // The other dictionary's entries in its enumeration order; ArgumentNullException for null.
    void ctor(const ScriptRef<Dictionary>& dictionary) {
        if (!dictionary) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: dictionary");
        ctor(dictionary->get_Count());
        for (const Pair& p : *dictionary) Add(p.Key, p.Value);
    }

    // Live views of the keys and values in enumeration order (a change to the dictionary
    // during a walk raises InvalidOperationException).
    template <bool Keys> class View {
    public:
        explicit View(Dictionary* d) : m_Dictionary(d) {}
        int32_t get_Count() const { return m_Dictionary->get_Count(); }
        class Iterator {
        public:
            explicit Iterator(typename Dictionary::Iterator at) : m_At(at) {}
            decltype(auto) operator*() const {
                if constexpr (Keys) return (*m_At).Key;
                else return (*m_At).Value;
            }
            Iterator& operator++() { ++m_At; return *this; }
            bool operator!=(const Iterator& other) const { return m_At != other.m_At; }
        private:
            typename Dictionary::Iterator m_At;
        };
        Iterator begin() const { return Iterator(m_Dictionary->begin()); }
        Iterator end() const { return Iterator(m_Dictionary->end()); }
    private:
        Dictionary* m_Dictionary;
    };
    View<true> get_Keys() { return View<true>(this); }
    View<false> get_Values() { return View<false>(this); }

    struct Pair { const K& Key; V& Value; };
    // foreach: a change to the dictionary during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(Dictionary* d, int32_t index) : m_Dictionary(d), m_Index(index), m_Version(d->_version) { Skip(); }
        Pair operator*() const { Check(); return Pair{m_Dictionary->Key(m_Index), m_Dictionary->Value(m_Index)}; }
        Iterator& operator++() { Check(); ++m_Index; Skip(); return *this; }
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_Dictionary->_count; }
    private:
        void Skip() { while (m_Index < m_Dictionary->_count && Ints(m_Dictionary->_hashes)[m_Index] < 0) ++m_Index; }
        void Check() const { if (m_Version != m_Dictionary->_version) ThrowModified(); }
        Dictionary* m_Dictionary;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _count); }

private:
    friend class DictionaryEnumerator<K, V>;
    K& Key(int32_t i) { return reinterpret_cast<K*>(_keys->Data())[i]; }
    V& Value(int32_t i) { return reinterpret_cast<V*>(_values->Data())[i]; }

    int32_t Find(const K& key) {
        if (DictionaryKey<K>::IsNull(key)) ThrowNullKey();
        if (!_buckets) return -1;
        return Find(key, DictionaryKey<K>::Hash(key));
    }
    int32_t Find(const K& key, int32_t hash) {
        const int32_t* hashes = Ints(_hashes);
        const int32_t* next = Ints(_next);
        const int32_t version = _version;
        for (int32_t i = Ints(_buckets)[hash % _buckets->GetLength()] - 1; i >= 0; i = next[i])
            if (hashes[i] == hash && KeysEqual(i, key, version)) return i;
        return -1;
    }
    // A key's Equals may be a script's, and may change this dictionary.
    bool KeysEqual(int32_t i, const K& key, int32_t version) {
        const bool equal = DictionaryKey<K>::Equal(Key(i), key);
        if (_version != version) RaiseChangedByKeyComparison();
        return equal;
    }

    enum class Duplicate { Raise, Replace, Keep };
    // The key is hashed once, before anything changes: a hash that raises leaves no entry half
    // made, and a hash that changes from call to call cannot find a duplicate a lookup missed.
    bool Insert(const K& key, const V& value, Duplicate duplicate) {
        if (DictionaryKey<K>::IsNull(key)) ThrowNullKey();
        const int32_t hash = DictionaryKey<K>::Hash(key);
        const int32_t found = _buckets ? Find(key, hash) : -1;
        if (found >= 0) {
            if (duplicate == Duplicate::Raise) ThrowDuplicateKey();
            if (duplicate == Duplicate::Keep) return false;
            Value(found) = value;
            ++_version;
            return true;
        }
        if (!_buckets) Resize(NextCapacity(0));
        int32_t index;
        if (_freeCount > 0) {
            index = _freeList;
            _freeList = Ints(_next)[index];
            --_freeCount;
        } else {
            if (_count == _keys->GetLength()) Resize(NextCapacity(_count * 2));
            index = _count++;
        }
        int32_t& bucket = Ints(_buckets)[hash % _buckets->GetLength()];
        Ints(_hashes)[index] = hash;
        Ints(_next)[index] = bucket - 1;
        Key(index) = key;
        Value(index) = value;
        bucket = index + 1;
        ++_version;
        return true;
    }

    void Resize(int32_t capacity) {
        ScriptRef<ScriptArray> keys = ScriptArray::Create(Orvex::Script::ClassOfType<K>(), capacity);
        ScriptRef<ScriptArray> values = ScriptArray::Create(Orvex::Script::ClassOfType<V>(), capacity);
        ScriptRef<ScriptArray> hashes = NewIntArray(capacity, -1), next = NewIntArray(capacity, -1);
        ScriptRef<ScriptArray> buckets = NewIntArray(capacity, 0);
        for (int32_t i = 0; i < _count; ++i) {
            reinterpret_cast<K*>(keys->Data())[i] = Key(i);
            reinterpret_cast<V*>(values->Data())[i] = Value(i);
            const int32_t hash = Ints(_hashes)[i];
            Ints(hashes)[i] = hash;
            if (hash < 0) {
                Ints(next)[i] = Ints(_next)[i];
                continue;
            }
            int32_t& bucket = Ints(buckets)[hash % capacity];
            Ints(next)[i] = bucket - 1;
            bucket = i + 1;
        }
        _keys = keys;
        _values = values;
        _hashes = hashes;
        _next = next;
        _buckets = buckets;
        if (_count == 0) _freeList = -1;
    }
};

// The enumerator a dictionary hands out through its interfaces: its entries in order as
// pairs; a change to the dictionary during the walk raises InvalidOperationException.
template <class K, class V> class DictionaryEnumerator final : public ScriptObject,
                                                               public Collections::Generic::IEnumerator<KeyValuePair<K, V>> {
    ORVEX_GENERIC_CLASS(DictionaryEnumerator);
public:
    bool MoveNext() override {
        Check();
        while (index < dictionary->_count) {
            const int32_t i = index++;
            if (DictionaryBase::Ints(dictionary->_hashes)[i] < 0) continue;
            current = KeyValuePair<K, V>{dictionary->Key(i), dictionary->Value(i)};
            return true;
        }
        index = dictionary->_count + 1;
        current = KeyValuePair<K, V>();
        return false;
    }
    KeyValuePair<K, V> Current() override { return current; }
    void Reset() override {
        Check();
        index = 0;
        current = KeyValuePair<K, V>();
    }
    void Dispose() override {}

    ScriptRef<Dictionary<K, V>> dictionary;
    KeyValuePair<K, V> current;
    int32_t index;
    int32_t version;
private:
    void Check() { if (version != dictionary->_version) DictionaryBase::ThrowModified(); }
};

template <class K, class V> ScriptRef<Collections::Generic::IEnumerator<KeyValuePair<K, V>>> Dictionary<K, V>::GetTypedEnumerator() {
    ScriptRef<DictionaryEnumerator<K, V>> e = New<DictionaryEnumerator<K, V>>();
    e->dictionary = this;
    e->version = _version;
    return e;
}

}  // namespace System

ORVEX_REGISTER_GENERIC(System::DictionaryEnumerator, kCoreLibraryImage, "System.Collections.Generic", "DictionaryEnumerator`2") {
    c.template implements<System::Collections::Generic::IEnumerator<decltype(Self::current)>>()
     .field(ORVEX_FIELD(Private, dictionary)).field(ORVEX_FIELD(Private, current)).field(ORVEX_FIELD(Private, index))
     .field(ORVEX_FIELD(Private, version)).method(ORVEX_METHOD(Public, MoveNext)).method(ORVEX_METHOD(Public, Current).named("get_Current"))
     .method(ORVEX_METHOD(Public, Reset)).method(ORVEX_METHOD(Public, Dispose));
}

namespace Orvex::Script {
template <class K, class V> struct ScriptClassOf<System::Dictionary<K, V>> {
    static ScriptClass* Get() {
        static_assert(sizeof(System::Dictionary<K, V>) == sizeof(System::DictionaryBase) + sizeof(void*));
        static ScriptClass* const k = [] {
            ScriptClass* made = GetGenericInstance(
                System::DictionaryBase::StaticClass(), {ClassOfType<K>(), ClassOfType<V>()}, sizeof(System::Dictionary<K, V>),
                [](void* memory) -> void* { return static_cast<ScriptObject*>(new (memory) System::Dictionary<K, V>); });
            if (made) {
                AddInterface(*made, ScriptClassOf<System::Collections::Generic::IDictionary<K, V>>::Get());
                AddInterface(*made, ScriptClassOf<System::Collections::Generic::IEnumerable<System::KeyValuePair<K, V>>>::Get());
            }
            return made;
        }();
        return k;
    }
};
}  // namespace Orvex::Script
