/*
 * Keeps entries in parallel arrays (hash, next link, key, value), filled from index 0 without
 * gaps, with a bucket array that starts a chain of indices for each hash remainder. Lookups and
 * inserts walk one chain in Find. Insert grows the arrays when they are full; Grow, Remove and
 * Clear have Relink rebuild the chains from the stored hashes. Changes to the entries raise
 * _version, which iterators and Find compare to notice a table altered under them.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Hashtable.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/ObjectEquality.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace { namespace ORVEX_FILE_ID {
int32_t* Ints(const ScriptRef<ScriptArray>& a) { return reinterpret_cast<int32_t*>(a->Data()); }

ScriptRef<ScriptArray> NewArray(ScriptKind kind, int32_t length) {
    return ScriptArray::Create(Orvex::Script::GetPrimitiveClass(kind), length);
}

void CheckKey(const ScriptObject* key) {
    if (!key) RaiseSystemException("ArgumentNullException", "Key cannot be null.\nParameter name: key");
}
}}  // namespace ::ORVEX_FILE_ID

namespace System {

// A stored null and a missing key both answer null; ContainsKey tells them apart.
ScriptRef<ScriptObject> Hashtable::get_Item(const ScriptRef<ScriptObject>& key) {
    const int32_t i = Find(key.Object());
    return i >= 0 ? Value(i) : nullptr;
}

void Hashtable::Remove(const ScriptRef<ScriptObject>& key) {
    const int32_t found = Find(key.Object());
    if (found < 0) return;
    // Shifts the later entries down one, hashes included, to keep their order: removing index 1 of
    // 4 moves 2 to 1 and 3 to 2.
    for (int32_t i = found; i + 1 < _count; ++i) {
        Key(i) = Key(i + 1);
        Value(i) = Value(i + 1);
        ORVEX_FILE_ID::Ints(_hashes)[i] = ORVEX_FILE_ID::Ints(_hashes)[i + 1];
    }
    --_count;
    // The vacated last slot would otherwise keep its key and value referenced.
    Key(_count) = nullptr;
    Value(_count) = nullptr;
    // The shift changed indices that buckets and links refer to, so the chains are rebuilt.
    Relink();
    ++_version;
}

void Hashtable::Clear() {
    for (int32_t i = 0; i < _count; ++i) {
        Key(i) = nullptr;
        Value(i) = nullptr;
    }
    _count = 0;
    // A table that never held an entry has no buckets to reset. Otherwise the arrays keep their
    // capacity.
    if (_buckets) Relink();
    ++_version;
}

bool Hashtable::ContainsValue(const ScriptRef<ScriptObject>& value) {
    for (int32_t i = 0; i < _count; ++i)
        if (ScriptObjectEquals(Value(i).Object(), value.Object())) return true;
    return false;
}

ScriptRef<ArrayList> Hashtable::get_Keys() {
    auto keys = ScriptRef<ArrayList>::FromObject(CreateScriptObject(ArrayList::StaticClass()).Object());
    for (int32_t i = 0; i < _count; ++i) keys->Add(Key(i));
    return keys;
}

ScriptRef<ArrayList> Hashtable::get_Values() {
    auto values = ScriptRef<ArrayList>::FromObject(CreateScriptObject(ArrayList::StaticClass()).Object());
    for (int32_t i = 0; i < _count; ++i) values->Add(Value(i));
    return values;
}

ScriptRef<Hashtable> Hashtable::Clone() {
    auto copy = ScriptRef<Hashtable>::FromObject(CreateScriptObject(GetClass()).Object());
    copy->ctor(ScriptRef<Hashtable>(this));
    return copy;
}

void Hashtable::ctor(const ScriptRef<Hashtable>& d) {
    if (!d) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: d");
    // Insert hashes the keys anew, and the arrays of a new table grow from 8 rather than taking
    // d's size.
    for (int32_t i = 0; i < d->_count; ++i) Insert(d->Key(i), d->Value(i), true);
}

void Hashtable::Iterator::Check() const {
    if (m_Version != m_Table->_version)
        RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}

int32_t Hashtable::Find(const ScriptObject* key) {
    ORVEX_FILE_ID::CheckKey(key);
    return Find(key, ScriptObjectHashCode(key));
}

int32_t Hashtable::Find(const ScriptObject* key, int32_t hash) {
    using namespace ORVEX_FILE_ID;
    if (!_buckets) return -1;
    const int32_t version = _version;
    // Buckets hold index + 1, so subtracting 1 turns an empty bucket into -1 and the loop is
    // skipped.
    for (int32_t i = Ints(_buckets)[hash % _buckets->GetLength()] - 1; i >= 0; i = Ints(_next)[i]) {
        // Different hashes can share a bucket, such as 3 and 11 among 8; comparing them first
        // spares the call to Equals.
        if (Ints(_hashes)[i] != hash) continue;
        // A key's Equals may be a script's: one that emptied the table would leave `i` past its end.
        const bool equal = ScriptObjectEquals(Key(i).Object(), key);
        if (_version != version) RaiseChangedByKeyComparison();
        if (equal) return i;
    }
    return -1;
}

void Hashtable::Insert(const ScriptRef<ScriptObject>& key, const ScriptRef<ScriptObject>& value, bool add) {
    using namespace ORVEX_FILE_ID;
    CheckKey(key.Object());
    // Hashed once, before the room is counted: a script's GetHashCode that filled the table after
    // the count would have the entry written past its arrays.
    const int32_t hash = ScriptObjectHashCode(key.Object());
    const int32_t found = Find(key.Object(), hash);
    if (found >= 0) {
        if (add) {
            const std::string text = FormatScriptValue(key.Object(), "");
            RaiseSystemException("ArgumentException", "Item has already been added. Key in dictionary: '" + text + "'  Key being added: '" + text + "'");
        }
        // The key already stored stays; only the value is replaced. The version still rises, so
        // assigning to an existing key inside a foreach ends it with an exception.
        Value(found) = value;
        ++_version;
        return;
    }
    if (!_keys || _count == _keys->GetLength()) Grow();
    // Taken after Grow, which replaces _buckets. The new entry goes to the head of its chain: with
    // index 5 at the head (bucket 6) and _count 8, its next becomes 5 and the bucket 9.
    int32_t& bucket = Ints(_buckets)[hash % _buckets->GetLength()];
    Ints(_hashes)[_count] = hash;
    Ints(_next)[_count] = bucket - 1;
    Key(_count) = key;
    Value(_count) = value;
    bucket = ++_count;
    ++_version;
}

void Hashtable::Grow() {
    using namespace ORVEX_FILE_ID;
    // Doubled in 64 bits: 2^30 entries would give 2^31, which is past INT32_MAX and throws instead
    // of wrapping.
    const int64_t capacity = _keys ? int64_t(_keys->GetLength()) * 2 : 8;
    if (capacity > INT32_MAX) throw std::bad_alloc();
    const int32_t n = static_cast<int32_t>(capacity);
    ScriptRef<ScriptArray> keys = NewArray(ScriptKind::Object, n), values = NewArray(ScriptKind::Object, n);
    ScriptRef<ScriptArray> hashes = NewArray(ScriptKind::I4, n);
    for (int32_t i = 0; i < _count; ++i) {
        reinterpret_cast<ScriptRef<ScriptObject>*>(keys->Data())[i] = Key(i);
        reinterpret_cast<ScriptRef<ScriptObject>*>(values->Data())[i] = Value(i);
        Ints(hashes)[i] = Ints(_hashes)[i];
    }
    _keys = keys;
    _values = values;
    _hashes = hashes;
    // Links and buckets start fresh, because a new bucket count can change a hash's remainder: 11
    // falls in bucket 3 of 8 but 11 of 16.
    _next = NewArray(ScriptKind::I4, n);
    _buckets = NewArray(ScriptKind::I4, n);
    Relink();
}

// Rebuilds the bucket chains from the entries.
void Hashtable::Relink() {
    using namespace ORVEX_FILE_ID;
    int32_t* buckets = Ints(_buckets);
    const int32_t size = _buckets->GetLength();
    for (int32_t b = 0; b < size; ++b) buckets[b] = 0;
    // Later entries land ahead of earlier ones, the same chain order Insert makes.
    for (int32_t i = 0; i < _count; ++i) {
        int32_t& bucket = buckets[Ints(_hashes)[i] % size];
        Ints(_next)[i] = bucket - 1;
        bucket = i + 1;
    }
}

}  // namespace System

ORVEX_REGISTER(System::Hashtable, kCoreLibraryImage, "System.Collections", "Hashtable") {
    c.field(ORVEX_FIELD(Private, _buckets)).field(ORVEX_FIELD(Private, _hashes)).field(ORVEX_FIELD(Private, _next))
     .field(ORVEX_FIELD(Private, _keys)).field(ORVEX_FIELD(Private, _values)).field(ORVEX_FIELD(Private, _count))
     .field(ORVEX_FIELD(Private, _version)).method(ORVEX_METHOD(Public, get_Count))
     .ctor(ORVEX_METHOD(Public, ctor), {"d"}).method(ORVEX_METHOD(Public, ContainsValue), {"value"})
     .method(ORVEX_METHOD(Public, get_Keys)).method(ORVEX_METHOD(Public, get_Values)).method(ORVEX_METHOD(Public, Clone));
}
ORVEX_REGISTER(System::DictionaryEntry, kCoreLibraryImage, "System.Collections", "DictionaryEntry") {
    c.field(ORVEX_FIELD(Private, Key)).field(ORVEX_FIELD(Private, Value));
}
