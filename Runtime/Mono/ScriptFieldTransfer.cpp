/*
 * Runs the command list of a script class over one managed instance. Each overload pairs its
 * transfer type with the matching kind constant, and that pairing is what keeps the run valid: the
 * transfer travels on as a void pointer, and the operations cast it back by kind alone. A new
 * overload therefore has to pass the kind whose operations cast to exactly its type.
 */
#include "Runtime/Mono/ScriptFieldTransfer.h"

#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptFieldCommands.h"

namespace { namespace ORVEX_FILE_ID {

// Without a script class cache the list is built for this one call.
void Transfer(void* transfer, uint16_t kind, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache) {
    // This also applies to type trees: without an instance no script fields are described.
    if (!instance || !klass) return;
    // Opened before the list is fetched or built and held until the run has ended.
    ScriptWorldScope world;
    const ScriptInstanceRef root = ScriptInstanceRef::Object(instance);
    if (const ScriptFieldCommandList* list = GetScriptFieldCommands(cache, kind)) {
        RunScriptFieldCommands(*list, transfer, root);
        return;
    }
    // The temporary cache is a local of this function, so it outlives the run that uses the list
    // it built.
    ScriptFieldCommandCache temporary;
    RunScriptFieldCommands(*temporary.Build(klass, GetCommonScriptingClasses(), kind), transfer, root);
}

}}  // namespace ::ORVEX_FILE_ID

void TransferScriptFields(BinaryWriteTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache) {
    ORVEX_FILE_ID::Transfer(&transfer, kScriptFieldWrite, instance, klass, cache);
}
void TransferScriptFields(BinaryReadTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache) {
    ORVEX_FILE_ID::Transfer(&transfer, kScriptFieldRead, instance, klass, cache);
}
void TransferScriptFields(ReferenceRemapTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache) {
    ORVEX_FILE_ID::Transfer(&transfer, kScriptFieldRemap, instance, klass, cache);
}
void TransferScriptFields(TypeTreeTransfer& transfer, ScriptObject* instance, ScriptClass* klass, MonoScriptCache* cache) {
    ORVEX_FILE_ID::Transfer(&transfer, kScriptFieldTypeTree, instance, klass, cache);
}
