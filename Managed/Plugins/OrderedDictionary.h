// A dictionary that keeps its entries in insertion order in two parallel lists, reachable by
// key and by position. Keys are unique.
#pragma once
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/CollectionInterfaces.h"
#include "Platform/ScriptRuntime/ClassLibrary/KeyValuePair.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

namespace Plugins {

// Stores entry i as keys[i] and values[i], so both lists must have equal length and change at the
// same position in every operation. Lookups by key search the key list through IndexOfKey and then
// use the position found, so their cost grows with the count. set_Item is the path by which the
// copying constructor and AddRange add entries; it and Insert keep keys unique by looking first.
// Positions are not stable handles: inserting or removing shifts the entries behind. Nothing here
// locks.
template <class K, class V> class OrderedDictionary final : public ScriptObject, public System::Collections::Generic::IDictionary<K, V> {
    ORVEX_GENERIC_CLASS(OrderedDictionary);
public:
    using KeyType = K;
    using ValueType = V;
    using Pair = System::KeyValuePair<K, V>;
    using PairsEnumerator = System::Collections::Generic::IEnumerator<Pair>;
    using Pairs = System::Collections::Generic::IEnumerable<Pair>;

    void ctor() {
        keys = New<System::List<K>>();
        values = New<System::List<V>>();
    }
    // Adopts the two lists as they are.
    void ctor(const ScriptRef<System::List<K>>& keyList, const ScriptRef<System::List<V>>& valueList) {
        // The lists are shared, not copied, so changes made through the caller's references show
        // up here. Nothing checks them: the caller must pass lists of equal length without
        // repeated keys.
        keys = keyList;
        values = valueList;
    }
    // The pairs in the dictionary's enumeration order.
    void ctor(const ScriptRef<System::Collections::Generic::IDictionary<K, V>>& dictionary) {
        // Creates the empty lists first, since set_Item below searches and appends to them.
        ctor();
        for (const Pair& pair : *dictionary) set_Item(pair.key, pair.value);
    }

    V get_Item(const K& key) override {
        const int32_t at = IndexOfKey(key);
        // Does not return, so the read below sees only a valid position.
        if (at < 0) ThrowKeyNotFound(key);
        return values->get_Item(at);
    }
    // An existing key keeps its position.
    void set_Item(const K& key, const V& value) override {
        const int32_t at = IndexOfKey(key);
        if (at >= 0) {
            values->set_Item(at, value);
            return;
        }
        // A new key goes to the end of both lists, which gives key and value the same position.
        keys->Add(key);
        values->Add(value);
    }
    // Kept apart by name from get_Item: with int32_t as K, overloads taking a position and a key
    // would be ambiguous in C++. Scripts see both as get_Item through the registration.
    V GetAt(int32_t position) {
        CheckPosition(position);
        return values->get_Item(position);
    }
    void SetAt(int32_t position, const V& value) {
        // Replaces an existing entry's value only. A position equal to the count is refused, so
        // this cannot append.
        CheckPosition(position);
        values->set_Item(position, value);
    }
    bool TryGetValue(const K& key, V& value) override {
        const int32_t at = IndexOfKey(key);
        // On a miss the caller's variable is overwritten with a default V, so it does not keep its
        // earlier content.
        value = at >= 0 ? values->get_Item(at) : V();
        return at >= 0;
    }
    bool ContainsKey(const K& key) override { return keys->Contains(key); }
    bool ContainsValue(const V& value) { return values->Contains(value); }
    // Gives -1 for an absent key, which callers here test as a negative position.
    int32_t IndexOfKey(const K& key) { return keys->IndexOf(key); }
    // ArgumentException naming the key when it is present; nothing changes then.
    void Insert(int32_t position, const K& key, const V& value) {
        // Checked before either list is touched. Unlike set_Item, a present key is an error here
        // and its value is not replaced.
        if (ContainsKey(key)) RaiseSystemException("ArgumentException", "An entry with the key " + Text(key) + " already exists");
        // The range check is left to the list. The key list goes first, so a position it rejects
        // raises before the value list changes, and the two stay parallel. A position equal to the
        // count appends.
        keys->Insert(position, key);
        values->Insert(position, value);
    }
    void Insert(int32_t position, const Pair& pair) { Insert(position, pair.key, pair.value); }
    bool Remove(const K& key) override {
        const int32_t at = IndexOfKey(key);
        // An absent key raises instead of returning false, so the result is true whenever the call
        // returns. Test with ContainsKey first if the key may be missing.
        if (at < 0) ThrowKeyNotFound(key);
        RemoveAt(at);
        return true;
    }
    void RemoveAt(int32_t position) {
        // Both lists close the gap: after removing position 1 of 3, the entry that was at 2 is at
        // 1.
        keys->RemoveAt(position);
        values->RemoveAt(position);
    }
    void Clear() {
        keys->Clear();
        values->Clear();
    }
    void AddRange(const ScriptRef<Pairs>& pairs) {
        // Goes through set_Item, so a key already present takes the new value but keeps its place,
        // and the last of several pairs with one key wins.
        for (const Pair& pair : *pairs) set_Item(pair.key, pair.value);
    }
    int32_t get_Count() override { return keys->get_Count(); }
    bool get_IsReadOnly() { return false; }
    bool get_IsSynchronized() { return false; }
    // Hands out the key list itself, not a copy, so later changes to the dictionary show through
    // it. The same holds for get_Values.
    ScriptRef<System::Collections::Generic::IEnumerable<K>> get_Keys() { return keys; }
    ScriptRef<System::Collections::Generic::IEnumerable<V>> get_Values() { return values; }
    // The pairs in position order, as they are when the walk starts.
    ScriptRef<PairsEnumerator> GetTypedEnumerator() override {
        // Copies the pairs into a separate list, so the body of a walk may insert or remove
        // entries without disturbing it. Each walk costs one copy of all entries.
        ScriptRef<System::List<Pair>> pairs = New<System::List<Pair>>();
        for (int32_t i = 0; i < get_Count(); ++i) pairs->Add(Pair{keys->get_Item(i), values->get_Item(i)});
        return pairs->GetTypedEnumerator();
    }
    // Adding by the general interface is not offered: entries come in through the indexer or Insert.
    void Add(const K&, const V&) override { RaiseSystemException("NotSupportedException", "Add entries through the indexer or Insert"); }
    void Add(const Pair&) { RaiseSystemException("NotSupportedException", "Add entries through the indexer or Insert"); }
    bool Contains(const Pair&) { RaiseSystemException("NotSupportedException", "Look entries up by key"); }
    bool Remove(const Pair&) { RaiseSystemException("NotSupportedException", "Remove entries by key"); }
    ScriptRef<ScriptString> ToString() override {
        // Two entries a=1 and b=2 give "{ [a, 1], [b, 2] }". The separator goes before each entry
        // but the first, so none trails.
        std::string text = "{ ";
        for (int32_t i = 0; i < get_Count(); ++i)
            text += (i > 0 ? ", [" : "[") + Text(keys->get_Item(i)) + ", " + Text(values->get_Item(i)) + "]";
        return ScriptString::FromUtf8(text + " }");
    }

    ScriptRef<System::List<K>> keys;
    ScriptRef<System::List<V>> values;

private:
    template <class T> static std::string Text(const T& item) {
        // Boxing turns a K or V of any kind, value type or reference, into an object that the
        // common formatter takes.
        return FormatScriptValue(System::Collections::Generic::BoxItem(item).Object(), "");
    }
    void CheckPosition(int32_t position) {
        // With 3 entries, 0 to 2 pass, while -1 and 3 raise. In an empty dictionary every position
        // raises.
        if (position < 0 || position >= get_Count()) RaiseSystemException("IndexOutOfRangeException", "Index was outside the bounds of the array.");
    }
    [[noreturn]] static void ThrowKeyNotFound(const K& key) {
        RaiseScriptException(kCoreLibraryImage, "System.Collections.Generic", "KeyNotFoundException",
                             "The key " + Text(key) + " is not in the dictionary");
    }
};

}  // namespace Plugins

// The position accessors are registered under the names of the key indexer, with "index" as the
// parameter name. Overloaded methods need their signature spelled out, or the member pointer would
// be ambiguous.
ORVEX_REGISTER_GENERIC(Plugins::OrderedDictionary, Plugins::kPluginsImage, "", "OrderedDictionary`2") {
    using K = typename Self::KeyType;
    using V = typename Self::ValueType;
    using Pair = typename Self::Pair;
    c.template implements<System::Collections::Generic::IDictionary<K, V>>()
     .field(ORVEX_FIELD(Private, keys)).field(ORVEX_FIELD(Private, values))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<System::List<K>>&, const ScriptRef<System::List<V>>&)), {"keys", "values"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(const ScriptRef<System::Collections::Generic::IDictionary<K, V>>&)), {"dictionary"})
     .method(ORVEX_METHOD(Public, get_Item), {"key"}).method(ORVEX_METHOD(Public, set_Item), {"key", "value"})
     .method(ORVEX_METHOD(Public, GetAt).named("get_Item"), {"index"}).method(ORVEX_METHOD(Public, SetAt).named("set_Item"), {"index", "value"})
     .method(ORVEX_METHOD(Public, TryGetValue), {"key", "value"}).method(ORVEX_METHOD(Public, ContainsKey), {"key"})
     .method(ORVEX_METHOD(Public, ContainsValue), {"value"}).method(ORVEX_METHOD(Public, IndexOfKey), {"key"})
     .method(ORVEX_OVERLOAD(Public, Insert, void(int32_t, const K&, const V&)), {"index", "key", "value"})
     .method(ORVEX_OVERLOAD(Public, Insert, void(int32_t, const Pair&)), {"index", "item"})
     .method(ORVEX_OVERLOAD(Public, Remove, bool(const K&)), {"key"}).method(ORVEX_METHOD(Public, RemoveAt), {"index"})
     .method(ORVEX_METHOD(Public, Clear)).method(ORVEX_METHOD(Public, AddRange), {"items"})
     .method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, get_IsReadOnly)).method(ORVEX_METHOD(Public, get_IsSynchronized))
     .method(ORVEX_METHOD(Public, get_Keys)).method(ORVEX_METHOD(Public, get_Values))
     .method(ORVEX_METHOD(Public, GetTypedEnumerator).named("GetEnumerator"))
     .method(ORVEX_OVERLOAD(Public, Add, void(const K&, const V&)), {"key", "value"})
     .method(ORVEX_OVERLOAD(Public, Add, void(const Pair&)), {"item"})
     .method(ORVEX_METHOD(Public, Contains), {"item"}).method(ORVEX_OVERLOAD(Public, Remove, bool(const Pair&)), {"item"})
     .method(ORVEX_METHOD(Public, ToString));
}
