#include "Runtime/Mono/ScriptingManagerGuard.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/BuiltinResourceManager.h"

bool RefuseForGameManager(Object& object, const char* action) {
    if (!object.IsDerivedFrom(kClassGameManager)) return false;
    ErrorStringObject(FormatString("%s the game manager %s is not permitted", action, Object::GetClassName(&object).c_str()),
                      object.GetInstanceID());
    return true;
}

bool RefuseDestroyingBuiltinResource(Object& object) {
    if (!GetBuiltinResourceManager().IsBuiltinResource(object.GetInstanceID())) return false;
    ErrorStringObject(FormatString("Destroying the built-in resource %s '%s' is not permitted", Object::GetClassName(&object).c_str(),
                                   object.GetName()),
                      object.GetInstanceID());
    return true;
}
