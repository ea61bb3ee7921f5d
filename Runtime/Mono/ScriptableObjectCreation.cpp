#include "Runtime/Mono/ScriptableObjectCreation.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace { namespace ORVEX_FILE_ID {

// A new, registered engine object carrying the class; `instance` is adopted when given.
MonoBehaviour* CreateScriptableObject(ScriptClass* klass, ScriptObject* instance) {
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    behaviour->SetClass(klass, instance);
    behaviour->Reset();
    behaviour->ResetWithAuthoredDefaults();
    behaviour->FinishLoad(kAwakeFromInstantiate);
    return behaviour;
}

}}  // namespace ::ORVEX_FILE_ID

ScriptObject* CreateScriptableObjectFromType(ScriptObject* type) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* klass = manager != nullptr ? manager->GetTypeRegistry().GetTypeFromReflectionType(type) : nullptr;
    if (klass == nullptr) return nullptr;
    const int instanceID = ORVEX_FILE_ID::CreateScriptableObject(klass, nullptr)->GetInstanceID();
    // Awake may have destroyed it.
    auto* behaviour = static_cast<MonoBehaviour*>(Object::IDToPointerNoLock(instanceID));
    return behaviour != nullptr ? behaviour->GetInstance() : nullptr;
}

void CreateScriptableObjectFromConstructor(ScriptObject* object) {
    if (object == nullptr || ScriptingWrapper::GetInstanceID(object) != 0) return;
    ScriptClass* klass = GetScriptingClassOfObject(object);
    const std::string& nameSpace = GetScriptingClassNamespace(klass);
    const std::string& name = GetScriptingClassName(klass);
    WarningString(FormatString("%s%s%s must be instantiated using the ScriptableObject.CreateInstance method instead of new %s.",
                               nameSpace.c_str(), nameSpace.empty() ? "" : ".", name.c_str(), name.c_str()));
    ORVEX_FILE_ID::CreateScriptableObject(klass, object);
}
