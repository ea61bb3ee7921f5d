// System.Collections.Hashtable: object keys and values with object equality. Entries sit in
// insertion order and a removal closes its gap, so enumeration always follows insertion order.
#pragma once
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"

namespace System {

class ArrayList;

// System.Collections.DictionaryEntry: a key and a value, boxed where an object is needed.
struct DictionaryEntry {
    ScriptRef<ScriptObject> Key;
    ScriptRef<ScriptObject> Value;
};

class Hashtable final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Hashtable);
public:
    int32_t get_Count() const { return _count; }
    void Add(const ScriptRef<ScriptObject>& key, const ScriptRef<ScriptObject>& value) { Insert(key, value, true); }
    void set_Item(const ScriptRef<ScriptObject>& key, const ScriptRef<ScriptObject>& value) { Insert(key, value, false); }
    ScriptRef<ScriptObject> get_Item(const ScriptRef<ScriptObject>& key);   // null for a missing key
    bool ContainsKey(const ScriptRef<ScriptObject>& key) { return Find(key.Object()) >= 0; }
    bool Contains(const ScriptRef<ScriptObject>& key) { return ContainsKey(key); }
    void Remove(const ScriptRef<ScriptObject>& key);
    void Clear();
    // Object equality, as for keys.
    bool ContainsValue(const ScriptRef<ScriptObject>& value);
    // The keys and values in enumeration order.
    ScriptRef<ArrayList> get_Keys();
    ScriptRef<ArrayList> get_Values();
    // A new table with the same keys and values (the objects themselves are shared).
    ScriptRef<Hashtable> Clone();
    // The other table's entries in its order; ArgumentNullException for null.
    void ctor(const ScriptRef<Hashtable>& d);

    // foreach: a change to the table during the walk raises InvalidOperationException.
    class Iterator {
    public:
        Iterator(Hashtable* table, int32_t index) : m_Table(table), m_Index(index), m_Version(table->_version) {}
        DictionaryEntry operator*() const { Check(); return DictionaryEntry{m_Table->Key(m_Index), m_Table->Value(m_Index)}; }
        Iterator& operator++() { Check(); ++m_Index; return *this; }
        bool operator!=(const Iterator&) const { Check(); return m_Index < m_Table->_count; }
    private:
        void Check() const;
        Hashtable* m_Table;
        int32_t m_Index;
        int32_t m_Version;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, _count); }

    ScriptRef<ScriptArray> _buckets;   // Int32: first entry + 1 of each bucket, 0 for none
    ScriptRef<ScriptArray> _hashes;    // Int32
    ScriptRef<ScriptArray> _next;      // Int32: next entry in the bucket, -1 at the end
    ScriptRef<ScriptArray> _keys;
    ScriptRef<ScriptArray> _values;
    int32_t _count;
    int32_t _version;
private:
    ScriptRef<ScriptObject>& Key(int32_t i) { return reinterpret_cast<ScriptRef<ScriptObject>*>(_keys->Data())[i]; }
    ScriptRef<ScriptObject>& Value(int32_t i) { return reinterpret_cast<ScriptRef<ScriptObject>*>(_values->Data())[i]; }
    int32_t Find(const ScriptObject* key);
    int32_t Find(const ScriptObject* key, int32_t hash);
    void Insert(const ScriptRef<ScriptObject>& key, const ScriptRef<ScriptObject>& value, bool add);
    void Grow();
    void Relink();
};

}  // namespace System
