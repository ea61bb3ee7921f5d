/*
 * Reaches an object's members by name at run time. Event handlers go through the same path as
 * method calls, because an event is added to or removed from by calling its accessor method.
 */
#include "Managed/Game/NamedMembers.h"

#include "Managed/Game/GameLog.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/FieldAccess.h"

namespace Game::NamedMembers {

bool Call(ScriptObject* target, const std::string& method, Arguments arguments) {
    if (target == nullptr) return false;
    ScriptClass* klass = target->GetClass();
    // Binding is tried first, so that a missing name or unfitting arguments end in a warning and
    // not in the invocation.
    if (BindMethod(klass, method, true, arguments) == nullptr) {
        LogWarningLine("No " + method + " on " + klass->name + ": the step is skipped");
        return false;
    }
    InvokeMember(klass, method, target, arguments);
    return true;
}

bool AddHandler(ScriptObject* target, const std::string& eventName, const ScriptRef<ScriptObject>& handler) {
    // For an event named "Hurt" this calls "add_Hurt".
    return Call(target, "add_" + eventName, {handler});
}

bool RemoveHandler(ScriptObject* target, const std::string& eventName, const ScriptRef<ScriptObject>& handler) {
    return Call(target, "remove_" + eventName, {handler});
}

ScriptRef<ScriptObject> ReferenceField(ScriptObject* target, const std::string& field) {
    if (target == nullptr) return nullptr;
    for (ScriptClass* klass = target->GetClass(); klass != nullptr; klass = klass->parent) {
        const ScriptField* found = klass->FindField(field);
        // The walk goes from the object's own class towards its base, so the most derived instance
        // field wins; a static field of that name is passed over.
        if (found == nullptr || found->isStatic) continue;
        return LoadReferenceField(target, *found);
    }
    LogWarningLine("No field " + field + " on " + target->GetClass()->name);
    return nullptr;
}

}  // namespace Game::NamedMembers
