#include "Runtime/Mono/ScriptableObjectCreation.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/CallbackNesting.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingWrapper.h"

namespace { namespace ORVEX_FILE_ID {

bool Exists(int instanceID) { return Object::IDToPointerNoLock(instanceID) != nullptr; }

// How deep creations nest through the Awakes of the objects they create (a singleton that creates
// its instance in its own Awake, before it has stored one).
thread_local int s_CreationNesting = 0;

// A new, registered engine object carrying the class; `instance` is adopted when given. Returns
// its instance ID: its script may destroy it on the way, in Reset, Awake or OnEnable. 0 when it is
// refused for nesting too deep.
int CreateScriptableObject(ScriptClass* klass, ScriptObject* instance) {
    if (CallbackNesting::TooDeep(s_CreationNesting)) {
        ErrorString(FormatString("Can't create the scriptable object '%s' because scriptable objects are being created "
                                 "from their own Awake %d levels deep.",
                                 GetScriptingClassName(klass).c_str(), CallbackNesting::kMaxDepth));
        return 0;
    }
    const CallbackNesting nesting(s_CreationNesting);
    auto* behaviour = static_cast<MonoBehaviour*>(Object::Produce(kClassMonoBehaviour, 0, kMemBaseObject, kCreateDefault));
    const int instanceID = behaviour->GetInstanceID();
    behaviour->SetClass(klass, instance);
    if (!Exists(instanceID)) return instanceID;
    behaviour->Reset();
    behaviour->ResetWithAuthoredDefaults();
    if (Exists(instanceID)) behaviour->FinishLoad(kAwakeFromInstantiate);
    return instanceID;
}

}}  // namespace ::ORVEX_FILE_ID

ScriptObject* CreateScriptableObjectFromType(ScriptObject* type) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* klass = manager != nullptr ? manager->GetTypeRegistry().GetTypeFromReflectionType(type) : nullptr;
    if (klass == nullptr) return nullptr;
    const int instanceID = ORVEX_FILE_ID::CreateScriptableObject(klass, nullptr);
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
