// The collection interfaces. The untyped pair (IEnumerable, IEnumerator) is what coroutines
// and the engine step; the typed forms add typed members under names of their own where C++
// cannot overload on the result:
//
//   IEnumerator<T>::Current()              the managed get_Current of IEnumerator`1
//   IEnumerable<T>::GetTypedEnumerator()   the managed GetEnumerator of IEnumerable`1
//
// Their untyped members answer the same walk with boxed values. Any IEnumerable<T> works in a
// C++ range-for. List<T> is an IList<T>, Dictionary<K, V> an IDictionary<K, V> (so an
// ICollection of its pairs), and an array
// is seen as a fixed-size IList<T> through ScriptArrayOf<T>::AsList().
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/KeyValuePair.h"
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace System::Collections::Generic {

template <class T> ScriptRef<ScriptObject> BoxItem(const T& item) {
    if constexpr (Orvex::Script::IsScriptRef<T>::value) return ScriptRef<ScriptObject>::FromObject(item.Object());
    else return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &item);
}

template <class T> class IEnumerator : public Collections::IEnumerator, public IDisposable {
    ORVEX_GENERIC_INTERFACE(IEnumerator);
public:
    virtual T Current() = 0;
    ScriptRef<ScriptObject> get_Current() override { return BoxItem(Current()); }
};

template <class T> class IEnumerable : public Collections::IEnumerable {
    ORVEX_GENERIC_INTERFACE(IEnumerable);
public:
    using ItemType = T;
    virtual ScriptRef<IEnumerator<T>> GetTypedEnumerator() = 0;
    ScriptRef<Collections::IEnumerator> GetEnumerator() override { return GetTypedEnumerator(); }

    // foreach in C++: the enumerator's walk, disposed at the end.
    class Iterator {
    public:
        explicit Iterator(ScriptRef<IEnumerator<T>> e) : m_Enumerator(std::move(e)) { Advance(); }
        Iterator() = default;
        ~Iterator() { if (m_Enumerator) m_Enumerator->Dispose(); }
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        T operator*() const { return m_Enumerator->Current(); }
        Iterator& operator++() { Advance(); return *this; }
        bool operator!=(const Iterator&) const { return m_More; }
    private:
        void Advance() { m_More = m_Enumerator && m_Enumerator->MoveNext(); }
        ScriptRef<IEnumerator<T>> m_Enumerator;
        bool m_More = false;
    };
    Iterator begin() { return Iterator(GetTypedEnumerator()); }
    Iterator end() { return Iterator(); }
};

template <class T> class ICollection : public IEnumerable<T> {
    ORVEX_GENERIC_INTERFACE(ICollection);
public:
    virtual int32_t get_Count() = 0;
    virtual bool get_IsReadOnly() = 0;
    virtual void Add(const T& item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) = 0;
    virtual bool Remove(const T& item) = 0;
};

template <class T> class IList : public ICollection<T> {
    ORVEX_GENERIC_INTERFACE(IList);
public:
    virtual T get_Item(int32_t index) = 0;
    virtual void set_Item(int32_t index, const T& item) = 0;
    virtual int32_t IndexOf(const T& item) = 0;
    virtual void Insert(int32_t index, const T& item) = 0;
    virtual void RemoveAt(int32_t index) = 0;
};

// A collection of key-value pairs: the pair members (count, read-only flag, add, contains and
// remove of a pair, clear) are its collection's. The pair's Add and Remove stay in view beside the
// key's, so a pair never reaches the key's overload through a conversion.
template <class K, class V> class IDictionary : public ICollection<KeyValuePair<K, V>> {
    ORVEX_GENERIC_INTERFACE(IDictionary);
public:
    using KeyItemType = K;
    using ValueItemType = V;
    using PairType = KeyValuePair<K, V>;
    using ICollection<PairType>::Add;
    using ICollection<PairType>::Remove;
    virtual V get_Item(const K& key) = 0;
    virtual void set_Item(const K& key, const V& value) = 0;
    virtual void Add(const K& key, const V& value) = 0;
    virtual bool ContainsKey(const K& key) = 0;
    virtual bool Remove(const K& key) = 0;
    virtual bool TryGetValue(const K& key, V& value) = 0;
};

}  // namespace System::Collections::Generic

ORVEX_REGISTER_GENERIC(System::Collections::Generic::IEnumerator, kCoreLibraryImage, "System.Collections.Generic", "IEnumerator`1") {
    c.template implements<System::Collections::IEnumerator>().template implements<System::IDisposable>()
     .method(ORVEX_INTERFACE_METHOD(Current).named("get_Current"));
}
ORVEX_REGISTER_GENERIC(System::Collections::Generic::IEnumerable, kCoreLibraryImage, "System.Collections.Generic", "IEnumerable`1") {
    c.template implements<System::Collections::IEnumerable>().method(ORVEX_INTERFACE_METHOD(GetTypedEnumerator).named("GetEnumerator"));
}
ORVEX_REGISTER_GENERIC(System::Collections::Generic::ICollection, kCoreLibraryImage, "System.Collections.Generic", "ICollection`1") {
    c.template implements<System::Collections::Generic::IEnumerable<typename Self::ItemType>>()
     .method(ORVEX_INTERFACE_METHOD(get_Count)).method(ORVEX_INTERFACE_METHOD(get_IsReadOnly)).method(ORVEX_INTERFACE_METHOD(Add), {"item"})
     .method(ORVEX_INTERFACE_METHOD(Clear)).method(ORVEX_INTERFACE_METHOD(Contains), {"item"}).method(ORVEX_INTERFACE_METHOD(Remove), {"item"});
}
ORVEX_REGISTER_GENERIC(System::Collections::Generic::IList, kCoreLibraryImage, "System.Collections.Generic", "IList`1") {
    c.template implements<System::Collections::Generic::ICollection<typename Self::ItemType>>()
     .method(ORVEX_INTERFACE_METHOD(get_Item), {"index"}).method(ORVEX_INTERFACE_METHOD(set_Item), {"index", "value"})
     .method(ORVEX_INTERFACE_METHOD(IndexOf), {"item"}).method(ORVEX_INTERFACE_METHOD(Insert), {"index", "item"})
     .method(ORVEX_INTERFACE_METHOD(RemoveAt), {"index"});
}
ORVEX_REGISTER_GENERIC(System::Collections::Generic::IDictionary, kCoreLibraryImage, "System.Collections.Generic", "IDictionary`2") {
    c.template implements<System::Collections::Generic::ICollection<typename Self::PairType>>()
     .method(ORVEX_INTERFACE_METHOD(get_Item), {"key"})
     .method(ORVEX_INTERFACE_METHOD(set_Item), {"key", "value"})
     .method(ORVEX_INTERFACE_OVERLOAD(Add, void(const typename Self::KeyItemType&, const typename Self::ValueItemType&)), {"key", "value"})
     .method(ORVEX_INTERFACE_METHOD(ContainsKey), {"key"})
     .method(ORVEX_INTERFACE_OVERLOAD(Remove, bool(const typename Self::KeyItemType&)), {"key"})
     .method(ORVEX_INTERFACE_METHOD(TryGetValue), {"key", "value"});
}
