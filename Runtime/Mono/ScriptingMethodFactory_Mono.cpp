/*
 * Wraps a script runtime method in a heap record that pairs it with whether it takes a `this`.
 * GetMethod picks a method by name from the class's own list and hands it to Produce, which makes
 * a record once the classes in the signature resolve and otherwise logs a TypeLoadException. The
 * caller holds the record until it passes it to Release, which frees it under the memory label it
 * was allocated with.
 */
#include "Runtime/Mono/ScriptingMethodFactory_Mono.h"

#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Mono/ScriptingExceptions.h"

namespace { namespace ORVEX_FILE_ID {
bool NeedsClass(ScriptKind kind) {
    return kind == ScriptKind::Class || kind == ScriptKind::ValueType || kind == ScriptKind::GenericInstance;
}
}}  // namespace ::ORVEX_FILE_ID

bool IsMethodSignatureReadable(const ScriptMethod& method) {
    using namespace ORVEX_FILE_ID;
    for (const ScriptParam& p : method.params)
        if (NeedsClass(p.kind) && (!p.resolveClass || !p.resolveClass())) return false;
    if (NeedsClass(method.returnKind) && !method.GetReturnClass()) return false;
    return true;
}

// Bases are not searched here, so kMethodNoBaseClasses has no effect; the caller walks the
// parents.
ScriptingMethod* ScriptingMethodFactory_Mono::GetMethod(ScriptClass* klass, const std::string& name, int flags) {
    if (!klass) return nullptr;
    for (const auto& m : klass->methods) {
        if (m->name != name) continue;
        const bool instance = !m->isStatic;
        if ((flags & kMethodInstanceOnly) && !instance) continue;
        if ((flags & kMethodStaticOnly) && instance) continue;
        if ((flags & kMethodNoParameters) && m->GetParamCount() != 0) continue;
        // The first match decides: if its signature is unreadable the answer is null, and later
        // overloads are not tried.
        return Produce(m.get());
    }
    return nullptr;
}

ScriptingMethod* ScriptingMethodFactory_Mono::Produce(const ScriptMethod* method) {
    if (!method) return nullptr;
    if (!IsMethodSignatureReadable(*method)) {
        const std::string name = method->declaringClass ? method->declaringClass->GetFullName() : std::string();
        ScriptRef<System::Exception> error = CreateScriptException(
            kCoreLibraryImage, "System", "TypeLoadException",
            "Could not load a type of the signature of " + name + "::" + method->name);
        LogScriptingException(error.Get(), 0, "");
        return nullptr;
    }
    return ORVEX_NEW(ScriptingMethod, kMemScriptManager)(ScriptingMethod{method, !method->isStatic});
}

void ScriptingMethodFactory_Mono::Release(ScriptingMethod* method) { ORVEX_DELETE(method, kMemScriptManager); }
