// Members of another screen's class reached through their registered names: a method call, a
// handler added to or removed from an instance event, a reference field read. A member the class
// does not have is logged and skipped, so a screen built without it loses only that step.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptObject.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <string>
#include <vector>

namespace Game::NamedMembers {

using Arguments = std::vector<ScriptRef<ScriptObject>>;

// False when the target is gone or has no such method for the arguments.
bool Call(ScriptObject* target, const std::string& method, Arguments arguments = {});
bool AddHandler(ScriptObject* target, const std::string& eventName, const ScriptRef<ScriptObject>& handler);
bool RemoveHandler(ScriptObject* target, const std::string& eventName, const ScriptRef<ScriptObject>& handler);
// Null when the target is gone or has no reference field of that name.
ScriptRef<ScriptObject> ReferenceField(ScriptObject* target, const std::string& field);

}  // namespace Game::NamedMembers
