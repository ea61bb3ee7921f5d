#include "Platform/ScriptRuntime/ClassLibrary/ArrayView.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"

void System::ThrowFixedSize() { RaiseSystemException("NotSupportedException", "Collection was of a fixed size."); }
void System::ThrowIndexArgument() { RaiseSystemException("ArgumentOutOfRangeException", "Argument is out of range.\nParameter name: index"); }
