/*
 * Holds what dictionaries of all key and value types share: table sizes, exceptions, integer
 * arrays and the registered fields. The templates call in here when they grow or refuse an
 * operation.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace { namespace ORVEX_FILE_ID {
bool IsPrime(int64_t n) {
    if (n < 2) return false;
    // The 64-bit divisor keeps d * d from overflowing for candidates near INT32_MAX, where d
    // passes 46340.
    for (int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}
}}  // namespace ::ORVEX_FILE_ID

namespace System {

void RaiseChangedByKeyComparison() {
    RaiseSystemException("InvalidOperationException", "The collection was changed while it compared a key.");
}

// Gives the first prime at or above the request, and at least 3: 0 gives 3, 8 gives 11. Resize
// uses it for both buckets and entries.
int32_t DictionaryBase::NextCapacity(int32_t atLeast) {
    for (int64_t n = atLeast < 3 ? 3 : atLeast; n < INT32_MAX; ++n)
        if (ORVEX_FILE_ID::IsPrime(n)) return static_cast<int32_t>(n);
    throw std::bad_alloc();
}

void DictionaryBase::ThrowDuplicateKey() { RaiseSystemException("ArgumentException", "An element with the same key already exists in the dictionary."); }
void DictionaryBase::ThrowKeyNotFound() {
    RaiseScriptException(kCoreLibraryImage, "System.Collections.Generic", "KeyNotFoundException", "The given key was not present in the dictionary.");
}
void DictionaryBase::ThrowNullKey() { RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: key"); }
void DictionaryBase::ThrowModified() {
    RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}

// The fill has to suit the table: 0 marks an empty bucket, since buckets store entry + 1, while -1
// marks a free hash or a chain's end.
ScriptRef<ScriptArray> DictionaryBase::NewIntArray(int32_t length, int32_t fill) {
    ScriptRef<ScriptArray> a = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), length);
    for (int32_t i = 0; i < length; ++i) Ints(a)[i] = fill;
    return a;
}

}  // namespace System

ORVEX_REGISTER(System::DictionaryBase, kCoreLibraryImage, "System.Collections.Generic", "Dictionary`2") {
    c.field(ORVEX_FIELD(Private, _buckets)).field(ORVEX_FIELD(Private, _hashes)).field(ORVEX_FIELD(Private, _next))
     .field(ORVEX_FIELD(Private, _keys)).field(ORVEX_FIELD(Private, _values)).field(ORVEX_FIELD(Private, _count))
     .field(ORVEX_FIELD(Private, _freeList)).field(ORVEX_FIELD(Private, _freeCount)).field(ORVEX_FIELD(Private, _version))
     .method(ORVEX_METHOD(Public, get_Count));
}
