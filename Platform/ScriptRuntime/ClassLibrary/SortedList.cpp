/*
 * Holds the parts of the sorted list that don't depend on the key and value types: the raising of
 * its exceptions and its script registration. The templates in the header call these helpers, so
 * the exception code is compiled once and not for each pair of types.
 */
#include "Platform/ScriptRuntime/ClassLibrary/SortedList.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace System {
void SortedListBase::ThrowDuplicateKey() { RaiseSystemException("ArgumentException", "An element with the same key already exists in the dictionary."); }
void SortedListBase::ThrowKeyNotFound() {
    RaiseScriptException(kCoreLibraryImage, "System.Collections.Generic", "KeyNotFoundException", "The given key was not present in the dictionary.");
}
void SortedListBase::ThrowNullKey() { RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: key"); }
void SortedListBase::ThrowModified() {
    RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}
// Valid indexes run from 0 to size - 1, so an empty list refuses every index.
void SortedListBase::CheckIndex(int32_t index, int32_t size) {
    if (index < 0 || index >= size) RaiseSystemException("ArgumentOutOfRangeException", "Argument is out of range.\nParameter name: index");
}
}  // namespace System

// The fields are registered on the base, which is where they are declared.
ORVEX_REGISTER(System::SortedListBase, kCoreLibraryImage, "System.Collections.Generic", "SortedList`2") {
    c.field(ORVEX_FIELD(Private, keys)).field(ORVEX_FIELD(Private, values)).field(ORVEX_FIELD(Private, _size))
     .field(ORVEX_FIELD(Private, version)).method(ORVEX_METHOD(Public, get_Count));
}
