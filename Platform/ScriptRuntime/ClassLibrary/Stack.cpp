#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace System {
void StackBase::ThrowEmpty() { RaiseSystemException("InvalidOperationException", "Stack empty."); }
void StackBase::ThrowModified() {
    RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}
}  // namespace System

ORVEX_REGISTER(System::StackBase, kCoreLibraryImage, "System.Collections.Generic", "Stack`1") {
    c.field(ORVEX_FIELD(Private, _array)).field(ORVEX_FIELD(Private, _size)).field(ORVEX_FIELD(Private, _version))
     .method(ORVEX_METHOD(Public, get_Count));
}
