#include "Runtime/Mono/ScriptingFindObjects.h"

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/ResourceManager.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingComponentSearch.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kHideFlagsNotFound = 4;

ScriptClass* ClassOfType(ScriptObject* type) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    return manager != nullptr ? manager->GetTypeRegistry().GetTypeFromReflectionType(type) : nullptr;
}

bool IsActiveGameObject(GameObject* gameObject) { return gameObject != nullptr && gameObject->IsActive(); }

// Whether the running scene shows the object: no asset, no inactive game object, and components
// only on active game objects (scriptable objects need none).
bool IsSceneObject(Object& object) {
    if (object.IsPersistent()) return false;
    if (object.IsDerivedFrom(kClassGameObject)) return static_cast<GameObject&>(object).IsActive();
    if (!object.IsDerivedFrom(kClassComponent)) return true;
    auto& component = static_cast<Component&>(object);
    if (object.GetClassIDFromFlags() == kClassMonoBehaviour &&
        static_cast<MonoBehaviour&>(object).GetScriptType() == kScriptTypeScriptableObjectDerived)
        return true;
    return IsActiveGameObject(component.GetGameObjectPtr());
}

}}  // namespace ::ORVEX_FILE_ID

int GetClassIDForScriptingClass(ScriptClass* klass) {
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    ScriptClass* objectClass = common.Class(kCommonObject);
    ScriptClass* behaviourClass = common.Class(kCommonMonoBehaviour);
    const bool scriptClass = klass != nullptr && behaviourClass != nullptr && ScriptingClassIsSubclassOf(klass, behaviourClass);
    for (ScriptClass* walk = klass; walk != nullptr && objectClass != nullptr && ScriptingClassIsSubclassOf(walk, objectClass);
         walk = GetScriptingParentClass(walk)) {
        const bool isScriptableObject = walk->name == "ScriptableObject" && walk->nameSpace == "OrvexEngine";
        const int classID = Object::StringToClassID(isScriptableObject ? "MonoBehaviour" : walk->name);
        // A script class only maps to a script behaviour class.
        if (classID >= 0 && (!scriptClass || Object::IsDerivedFromClassID(classID, kClassMonoBehaviour))) return classID;
    }
    return -1;
}

ScriptRef<ScriptArray> FindAllObjectsOfType(ScriptObject* type, int mode) {
    using namespace ORVEX_FILE_ID;
    ScriptClass* klass = ClassOfType(type);
    if (klass == nullptr) {
        ErrorString("FindAllObjectsOfType: Invalid Type");
        return nullptr;
    }
    const int classID = GetClassIDForScriptingClass(klass);
    if (classID == -1) {
        ErrorString("FindAllObjectsOfType: The type has to be derived from OrvexEngine.Object. Type is " + klass->name + ".");
        return nullptr;
    }
    dynamic_array<int> ids(kMemTempAlloc);
    Object::FindAllDerivedObjects(classID, &ids, true);
    dynamic_array<ScriptObject*> kept(kMemTempAlloc);
    for (int id : ids) {
        Object* object = Object::IDToPointer(id);
        if (object == nullptr) continue;
        if ((object->GetHideFlags() & kHideFlagsNotFound) != 0 && mode != kFindAllObjects) continue;
        if (mode == kFindSceneObjects && !IsSceneObject(*object)) continue;
        ScriptObject* wrapper = ObjectToScriptingObject(object);
        if (wrapper == nullptr) continue;
        const int objectClass = object->GetClassIDFromFlags();
        if ((objectClass == kClassMonoBehaviour || objectClass == kClassCubemap) &&
            !ScriptingClassIsSubclassOf(GetScriptingClassOfObject(wrapper), klass))
            continue;
        kept.push_back(wrapper);
    }
    ScriptRef<ScriptArray> result = CreateScriptingArray(klass, static_cast<int32_t>(kept.size()));
    for (size_t i = 0; i < kept.size(); ++i) SetScriptingArrayElement(result.Get(), static_cast<int32_t>(i), kept[i]);
    return result;
}

ScriptObject* ResourcesLoad(ScriptString* path, ScriptObject* type) {
    ScriptingNullCheck(type);
    ScriptClass* klass = ORVEX_FILE_ID::ClassOfType(type);
    ResourceManager* resources = GetResourceManagerPtr();
    if (klass == nullptr || resources == nullptr) return nullptr;
    const ResourceManager::Range range = resources->GetResourcesWithPath(ScriptingStringToCpp(path));
    for (auto entry = range.first; entry != range.second; ++entry) {
        const int instanceID = entry->second.GetInstanceID();
        if (entry->second.Get() == nullptr) continue;
        // The dependencies' awakening may destroy the resource itself: look it up again after.
        resources->PreloadDependencies(instanceID);
        Object* object = Object::IDToPointer(instanceID);
        if (object == nullptr) continue;
        ScriptObject* wrapper = ObjectToScriptingObject(object);
        if (wrapper != nullptr && ScriptingClassIsSubclassOf(GetScriptingClassOfObject(wrapper), klass)) return wrapper;
        if (object->IsDerivedFrom(kClassGameObject))
            if (ScriptObject* component = FindComponentOfType(static_cast<GameObject&>(*object), type)) return component;
    }
    return nullptr;
}

ScriptObject* GetComponentByName(GameObject& gameObject, const std::string& name) {
    const int classID = Object::StringToClassID(name);
    if (classID >= 0 && Object::IsDerivedFromClassID(classID, kClassComponent))
        return ObjectToScriptingObject(gameObject.QueryComponentDerived(classID));
    ScriptingManager* manager = GetScriptingManagerPtr();
    MonoScript* script = manager != nullptr ? manager->FindScriptByClassName(name) : nullptr;
    ScriptClass* klass = script != nullptr ? script->GetClass() : nullptr;
    if (script == nullptr) {
        if (name.empty()) return nullptr;
        for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
            if (gameObject.GetComponentClassIDAtIndex(i) != kClassMonoBehaviour) continue;
            auto* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i));
            if (behaviour != nullptr && behaviour->GetScriptFullName() == name) klass = behaviour->GetClass();
        }
    }
    if (klass == nullptr) return nullptr;
    return ObjectToScriptingObject(FindFirstScriptComponentOfClass(gameObject, klass, true));
}
