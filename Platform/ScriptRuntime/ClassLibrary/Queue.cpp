/*
 * Raises the queue's exceptions and registers its fields, outside the template so that the code
 * does not depend on the item type.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Queue.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace System {
void QueueBase::ThrowEmpty() { RaiseSystemException("InvalidOperationException", "Queue empty."); }
void QueueBase::ThrowModified() {
    RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}
}  // namespace System

// Registered on the base, whose fields are the same for every item type.
ORVEX_REGISTER(System::QueueBase, kCoreLibraryImage, "System.Collections.Generic", "Queue`1") {
    c.field(ORVEX_FIELD(Private, _array)).field(ORVEX_FIELD(Private, _head)).field(ORVEX_FIELD(Private, _tail))
     .field(ORVEX_FIELD(Private, _size)).field(ORVEX_FIELD(Private, _version)).method(ORVEX_METHOD(Public, get_Count));
}
