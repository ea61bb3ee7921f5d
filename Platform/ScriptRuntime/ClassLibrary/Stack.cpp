/*
 * Raises the stack's two InvalidOperationExceptions outside the template, so that the code isn't
 * repeated for each element type.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Stack.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

void System::Collections::Generic::ThrowEmptyStack() { RaiseSystemException("InvalidOperationException", "Stack empty."); }
void System::Collections::Generic::ThrowStackModified() {
    RaiseSystemException("InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
}
