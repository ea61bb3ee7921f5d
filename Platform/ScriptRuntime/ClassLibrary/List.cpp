/*
 * Holds the parts of the list that do not depend on the item type: the argument checks, the
 * exceptions they raise and the registration of the shared fields.
 */
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace System {

// The limit is exclusive. Insert passes the size plus one, so on a list of 3 items index 3 is
// accepted and appends.
void ListBase::CheckIndex(int32_t index, int32_t limit) const {
    if (index < 0 || index >= limit) RaiseSystemException("ArgumentOutOfRangeException", "Argument is out of range.\nParameter name: index");
}

void ListBase::CheckRange(int32_t index, int32_t count) const {
    if (index < 0) ThrowOutOfRange("index");
    if (count < 0) ThrowOutOfRange("count");
    // The sum is taken in 64 bits because index 1 with count INT32_MAX would overflow 32. Index
    // equal to the size with count 0 passes.
    if (int64_t(index) + count > _size) RaiseSystemException("ArgumentException", "The index and count do not denote a valid range of elements.");
}

void ListBase::ThrowNull(const char* parameter) {
    RaiseSystemException("ArgumentNullException", std::string("Argument cannot be null.\nParameter name: ") + parameter);
}

void ListBase::ThrowOutOfRange(const char* parameter) {
    RaiseSystemException("ArgumentOutOfRangeException", std::string("Argument is out of range.\nParameter name: ") + parameter);
}

void ListBase::ThrowModified() {
    RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}

}  // namespace System

ORVEX_REGISTER(System::ListBase, kCoreLibraryImage, "System.Collections.Generic", "List`1") {
    c.field(ORVEX_FIELD(Private, _items)).field(ORVEX_FIELD(Private, _size)).field(ORVEX_FIELD(Private, _version))
     .method(ORVEX_METHOD(Public, get_Count)).method(ORVEX_METHOD(Public, get_Capacity));
}
