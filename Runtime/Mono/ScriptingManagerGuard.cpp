#include "Runtime/Mono/ScriptingManagerGuard.h"

#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"

bool RefuseForGameManager(Object& object, const char* action) {
    if (!object.IsDerivedFrom(kClassGameManager)) return false;
    ErrorStringObject(FormatString("%s the game manager %s is not permitted", action, Object::GetClassName(&object).c_str()),
                      object.GetInstanceID());
    return true;
}
