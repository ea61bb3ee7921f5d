/*
 * Looks up a script's field by name and reaches its storage directly, with reference fields stored
 * through the script runtime's own call.
 */
#include "Tools/DataBuilder/SavedScriptFields.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"

namespace { namespace ORVEX_FILE_ID {

ScriptField* SavedField(ScriptObject& script, const char* name) {
    // Starts at the script's own class, so its field wins over a base's of the same name.
    for (ScriptClass* klass = script.GetClass(); klass != nullptr; klass = klass->parent)
        if (ScriptField* field = klass->FindField(name)) return field;
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

void* SavedFieldAddress(ScriptObject& script, const char* name) {
    ScriptField* field = ORVEX_FILE_ID::SavedField(script, name);
    return field != nullptr ? FieldAddress(&script, *field) : nullptr;
}

bool SetSavedReference(ScriptObject& script, const char* name, ScriptObject* value) {
    ScriptField* field = ORVEX_FILE_ID::SavedField(script, name);
    // A refused store gives false too.
    return field != nullptr && StoreReferenceField(&script, *field, value);
}
