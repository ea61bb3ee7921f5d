/*
 * Builds the runtime class for one key type and value type by taking the generic instance of the
 * registered definition and filling in its value layout.
 */
#include "Platform/ScriptRuntime/ClassLibrary/KeyValuePair.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"

namespace System {

ScriptClass* MakeKeyValuePairClass(ScriptClassResolver keyClass, ScriptKind keyKind, ScriptClassResolver valueClass, ScriptKind valueKind,
                                   size_t size, size_t alignment, size_t valueOffset, void* (*construct)(void*),
                                   void (*copy)(void*, const void*), void (*destroy)(void*)) {
    ScriptClass* definition = Orvex::Script::ClassSlot<KeyValuePairBase>::value;
    ScriptClass* k = Orvex::Script::GetGenericInstance(definition, {keyClass(), valueClass()}, 0, construct);
    if (k->isValueType) return k;   // made already
    // This flag also marks the class as filled in, so a later call that gets the same instance
    // returns at the check above.
    k->isValueType = true;
    k->kind = ScriptKind::GenericInstance;
    k->valueSize = size;
    k->alignment = alignment;
    k->copyValue = copy;
    k->destroyValue = destroy;
    k->fields.clear();
    k->fields.push_back(ScriptField{"key", keyKind, keyClass, k, kAccessPrivate, false, false, false, 0, nullptr, {}});
    // The offset comes from the C++ layout and so includes padding: a 4-byte key before an 8-byte
    // aligned value puts the value at 8.
    k->fields.push_back(ScriptField{"value", valueKind, valueClass, k, kAccessPrivate, false, false, false, uint32_t(valueOffset), nullptr, {}});
    Orvex::Script::FinishClassLayout(*k);
    return k;
}

}  // namespace System

ORVEX_REGISTER(System::KeyValuePairBase, kCoreLibraryImage, "System.Collections.Generic", "KeyValuePair`2") {}
