/*
 * Raises the list's script exceptions outside the template, so that its header needs only the
 * declarations and neither the exception header nor the message building.
 */
#include "Managed/OrvexEngine/ReadOnlyArrayList.h"

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

#include <string>

namespace OrvexEngine::ReadOnlyArrayListErrors {

void ThrowReadOnly() { RaiseSystemException("NotSupportedException", "Collection is read-only."); }

// The count is reported, not the capacity: index 5 in a list of 3 reads "Index 5 is out of range
// (count 3)."
void ThrowBadIndex(int32_t index, int32_t count) {
    RaiseSystemException("IndexOutOfRangeException",
                         "Index " + std::to_string(index) + " is out of range (count " + std::to_string(count) + ").");
}

void ThrowResetUnsupported() { RaiseSystemException("NotSupportedException", "The enumerator cannot be reset."); }

void ThrowBrokenInvariant() { RaiseSystemException("InvalidOperationException", "The count exceeds the capacity."); }

void ThrowWrongArrayType() {
    RaiseSystemException("ArrayTypeMismatchException", "The destination array's elements are not of the list's type.");
}

}  // namespace OrvexEngine::ReadOnlyArrayListErrors
