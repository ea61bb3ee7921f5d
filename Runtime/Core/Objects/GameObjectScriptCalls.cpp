#include "Runtime/Core/Objects/GameObjectScriptCalls.h"

#include <string>

#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"

namespace { namespace ORVEX_FILE_ID {

// A refused add is no exception for the script: the reason goes to the log as a plain line. A
// component whose own script code destroyed it while it was added comes back without one, and
// logs no empty line.
Component* LogRefusal(const std::string& error, int gameObjectID) {
    if (error.empty()) return nullptr;
    LogStringObject(error, Object::IDToPointer(gameObjectID) != nullptr ? gameObjectID : 0);
    return nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

GameObject* CreateGameObjectForScript(const char* name) {
    return CreateGameObject(name != nullptr ? name : "New Game Object", "Transform", nullptr);
}

Component* AddComponentForScript(GameObject& gameObject, const char* className) {
    const int gameObjectID = gameObject.GetInstanceID();
    std::string error;
    if (Component* component = AddComponentByName(gameObject, className, &error)) return component;
    return ORVEX_FILE_ID::LogRefusal(error, gameObjectID);
}

Component* AddComponentWithTypeForScript(GameObject& gameObject, ScriptingClassPtr klass) {
    IScriptComponents* scripts = GetIScriptComponents();
    if (klass == nullptr || scripts == nullptr) return nullptr;
    const int gameObjectID = gameObject.GetInstanceID();
    std::string error;
    Component* component = nullptr;
    ScriptingClassPtr scriptBase = scripts->GetCommonClass(kClassMonoBehaviour);
    if (scriptBase != nullptr && scripts->IsSubclassOf(klass, scriptBase)) {
        scripts->FindScriptForClass(klass, true);
        component = AddComponent(gameObject, kClassMonoBehaviour, klass, &error);
    } else {
        component = AddComponent(gameObject, Object::StringToClassID(scripts->GetClassName(klass)), nullptr, &error);
    }
    if (component != nullptr) return component;
    return ORVEX_FILE_ID::LogRefusal(error, gameObjectID);
}

void InitializeScriptingBindings() { RunRuntimeInitializeCallbacks(); }
