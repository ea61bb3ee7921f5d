#include "Runtime/Mono/ScriptingComponentSearch.h"

#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Objects/TransformChildWalk.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kClassAnimation = 111;
constexpr int kFirstGrowth = 10;

bool TakesPart(GameObject& gameObject, bool includeInactive) { return includeInactive || gameObject.IsActive(); }

Component* FindFirst(GameObject& gameObject, const ComponentKey& key, bool includeInactive) {
    if (!TakesPart(gameObject, includeInactive)) return nullptr;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        Component* component = gameObject.GetComponentOfItsClassAtIndex(i);
        if (component != nullptr && ComponentMatchesKey(*component, gameObject.GetComponentClassIDAtIndex(i), key)) return component;
    }
    return nullptr;
}

void CollectOwn(GameObject& gameObject, const ComponentKey& key, bool includeInactive, dynamic_array<Component*>& out) {
    if (!TakesPart(gameObject, includeInactive)) return;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i) {
        Component* component = gameObject.GetComponentOfItsClassAtIndex(i);
        if (component == nullptr || !ComponentMatchesKey(*component, gameObject.GetComponentClassIDAtIndex(i), key)) continue;
        if (out.capacity() == 0) out.reserve(kFirstGrowth);
        out.push_back(component);
    }
}

void CollectInChildren(GameObject& root, const ComponentKey& key, bool includeInactive, dynamic_array<Component*>& out) {
    ForEachInHierarchy(root, [&](GameObject& gameObject) { CollectOwn(gameObject, key, includeInactive, out); });
}

void CollectInParents(GameObject& gameObject, const ComponentKey& key, bool includeInactive, dynamic_array<Component*>& out) {
    for (GameObject* walk = &gameObject; walk != nullptr;) {
        CollectOwn(*walk, key, includeInactive, out);
        Transform* transform = walk->GetTransformPtr();
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        walk = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
    }
}

ScriptClass* ClassOfType(ScriptObject* type) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    return manager != nullptr ? manager->GetTypeRegistry().GetTypeFromReflectionType(type) : nullptr;
}

}}  // namespace ::ORVEX_FILE_ID

ComponentKey ScriptingClassToComponentKey(ScriptClass* klass) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    const int classID = manager != nullptr ? manager->ScriptingClassToClassID(klass) : -1;
    if (classID >= 0) return ComponentKey{ComponentKey::kClassID, classID, nullptr};
    return ComponentKey{ComponentKey::kScriptClass, -1, klass};
}

bool ComponentMatchesKey(Component& component, int componentClassID, const ComponentKey& key) {
    if (key.kind == ComponentKey::kScriptClass) {
        if (componentClassID != kClassMonoBehaviour || key.klass == nullptr) return false;
        ScriptClass* klass = static_cast<MonoBehaviour&>(component).GetClass();
        return klass != nullptr && ScriptingClassIsSubclassOf(klass, key.klass);
    }
    if (componentClassID == key.classID) return true;
    const bool exactOnly = key.classID == kClassTransform || key.classID == kClassCamera || key.classID == ORVEX_FILE_ID::kClassAnimation;
    return !exactOnly && Object::IsDerivedFromClassID(componentClassID, key.classID);
}

Component* FindFirstComponentWithClassID(GameObject& gameObject, int classID, bool includeInactive) {
    return ORVEX_FILE_ID::FindFirst(gameObject, ComponentKey{ComponentKey::kClassID, classID, nullptr}, includeInactive);
}

Component* FindFirstScriptComponentOfClass(GameObject& gameObject, ScriptClass* klass, bool includeInactive) {
    return ORVEX_FILE_ID::FindFirst(gameObject, ComponentKey{ComponentKey::kScriptClass, -1, klass}, includeInactive);
}

Component* FindComponentOfClass(GameObject& gameObject, ScriptClass* klass) {
    const ComponentKey key = ScriptingClassToComponentKey(klass);
    if (key.kind == ComponentKey::kClassID) return FindFirstComponentWithClassID(gameObject, key.classID, true);
    return FindFirstScriptComponentOfClass(gameObject, key.klass, true);
}

ScriptObject* FindComponentOfType(GameObject& gameObject, ScriptObject* type) {
    if (type == nullptr) RaiseArgumentException("Type cannot be null.");
    ScriptClass* klass = ORVEX_FILE_ID::ClassOfType(type);
    return klass != nullptr ? ObjectToScriptingObject(FindComponentOfClass(gameObject, klass)) : nullptr;
}

void CollectComponentsOfKey(GameObject& gameObject, const ComponentKey& key, bool recursive, bool includeInactive,
                            bool towardsParents, dynamic_array<Component*>& out) {
    using namespace ORVEX_FILE_ID;
    if (!recursive)
        CollectOwn(gameObject, key, includeInactive, out);
    else if (towardsParents)
        CollectInParents(gameObject, key, includeInactive, out);
    else
        CollectInChildren(gameObject, key, includeInactive, out);
}

ScriptRef<ScriptArray> GetComponentsOfType(GameObject& gameObject, ScriptObject* type, bool typedResult, bool recursive,
                                           bool includeInactive, bool towardsParents) {
    ScriptClass* klass = ORVEX_FILE_ID::ClassOfType(type);
    dynamic_array<Component*> found(kMemTempAlloc);
    if (klass != nullptr)
        CollectComponentsOfKey(gameObject, ScriptingClassToComponentKey(klass), recursive, includeInactive, towardsParents, found);
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* componentClass = manager != nullptr ? manager->ClassIDToScriptingClass(kClassComponent) : nullptr;
    ScriptClass* elementClass = typedResult && klass != nullptr ? klass : componentClass;
    ScriptRef<ScriptArray> result = CreateScriptingArray(elementClass, static_cast<int32_t>(found.size()));
    for (size_t i = 0; i < found.size(); ++i)
        SetScriptingArrayElement(result.Get(), static_cast<int32_t>(i), ObjectToScriptingObject(found[i]));
    return result;
}
