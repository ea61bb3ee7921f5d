#include "Runtime/Mono/ScriptingAsyncOperation.h"

#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Serialize/AsyncOperation.h"

ScriptRef<ScriptObject> CreateScriptingAsyncOperation(AsyncOperation* operation) {
    if (operation == nullptr) return nullptr;
    ScriptClass* klass = Domain::Get() != nullptr ? Domain::Get()->FindClass("OrvexEngine", "AsyncOperation") : nullptr;
    const ScriptField* pointer = nullptr;
    for (const ScriptClass* c = klass; c != nullptr && pointer == nullptr; c = c->parent)
        for (const ScriptField& field : c->fields)
            if (!field.isStatic && field.kind == ScriptKind::IntPtr) {
                pointer = &field;
                break;
            }
    ScriptRef<ScriptObject> wrapper = pointer != nullptr ? CreateScriptObject(klass) : nullptr;
    if (!wrapper) {
        operation->Release();
        return nullptr;
    }
    *static_cast<AsyncOperation**>(FieldAddress(wrapper.Object(), *pointer)) = operation;
    return wrapper;
}
