// Internal calls of the managed GameObject class: creation, sibling shortcuts, component lookups
// and additions, activation, layer and tag, search by name and tag, and messages.
#include <vector>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/GameObjectScriptCalls.h"
#include "Runtime/Core/Objects/TagSearch.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingComponentSearch.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingFindObjects.h"
#include "Runtime/Mono/ScriptingGameObjectTags.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingSendMessage.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

GameObject& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<GameObject>(self); }

template <int ClassID> ScriptObject* ExactSibling(ScriptObject* self) {
    return ObjectToScriptingObject(Self(self).QueryComponentExactClassID(ClassID));
}
template <int ClassID> ScriptObject* DerivedSibling(ScriptObject* self) {
    return ObjectToScriptingObject(Self(self).QueryComponentDerived(ClassID));
}

ScriptObject* GameObjectsToArray(const std::vector<GameObject*>& gameObjects) {
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptClass* gameObjectClass = manager != nullptr ? manager->ClassIDToScriptingClass(kClassGameObject) : nullptr;
    ScriptRef<ScriptArray> result = CreateScriptingArray(gameObjectClass, static_cast<int32_t>(gameObjects.size()));
    for (size_t i = 0; i < gameObjects.size(); ++i)
        SetScriptingArrayElement(result.Get(), static_cast<int32_t>(i), ObjectToScriptingObject(gameObjects[i]));
    return result.Get();
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_transform", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassTransform>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_rigidbody2D", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassRigidbody2D>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_camera", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassCamera>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_light", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassLight>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_animation", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassAnimation>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_rigidbody", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassRigidbody>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_constantForce", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassConstantForce>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_renderer", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassRenderer>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_audio", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassAudioSource>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_guiText", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassGUIText>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_networkView", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassNetworkView>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_guiElement", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassGUIElement>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_guiTexture", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassGUITexture>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_collider", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassCollider>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_collider2D", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassCollider2D>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_hingeJoint", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassHingeJoint>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_particleEmitter", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassParticleEmitter>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_particleSystem", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassParticleSystem>(self);
}

ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::GetComponent", ScriptObject*, (ScriptObject* self, ScriptObject* type)) {
    return FindComponentOfType(ORVEX_FILE_ID::Self(self), type);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::GetComponentsInternal", ScriptObject*,
                    (ScriptObject* self, ScriptObject* type, bool typedResult, bool recursive, bool includeInactive, bool towardsParents)) {
    return GetComponentsOfType(ORVEX_FILE_ID::Self(self), type, typedResult, recursive, includeInactive, towardsParents).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::GetComponentByName", ScriptObject*, (ScriptObject* self, ScriptString* name)) {
    return GetComponentByName(ORVEX_FILE_ID::Self(self), ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::AddComponent", ScriptObject*, (ScriptObject* self, ScriptString* className)) {
    return ObjectToScriptingObject(AddComponentForScript(ORVEX_FILE_ID::Self(self), ScriptingStringToCpp(className).c_str()));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::Internal_AddComponentWithType", ScriptObject*, (ScriptObject* self, ScriptObject* type)) {
    GameObject& gameObject = ORVEX_FILE_ID::Self(self);
    return ObjectToScriptingObject(AddComponentWithTypeForScript(gameObject, type != nullptr ? GetClassOfTypeObject(type) : nullptr));
}

ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_isStatic", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).IsStatic(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::set_isStatic", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetIsStatic(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_isStaticBatchable", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).IsStaticBatchable();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_layer", int32_t, (ScriptObject* self)) {
    return static_cast<int32_t>(ORVEX_FILE_ID::Self(self).GetLayer());
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::set_layer", void, (ScriptObject* self, int32_t layer)) {
    ORVEX_FILE_ID::Self(self).SetLayer(layer);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_active", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).IsActive(); }
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_activeInHierarchy", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).IsActive();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_activeSelf", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).IsSelfActive();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::set_active", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetActive(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::SetActive", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetActive(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::SetActiveRecursively", void, (ScriptObject* self, bool state)) {
    ORVEX_FILE_ID::Self(self).SetActiveRecursively(state);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::get_tag", ScriptString*, (ScriptObject* self)) {
    return GameObjectTagForScript(ORVEX_FILE_ID::Self(self)).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::set_tag", void, (ScriptObject* self, ScriptString* tag)) {
    SetGameObjectTagForScript(ORVEX_FILE_ID::Self(self), tag);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::CompareTag", bool, (ScriptObject* self, ScriptString* tag)) {
    GameObject& gameObject = ORVEX_FILE_ID::Self(self);
    return ScriptStringToTag(tag) == gameObject.GetTag();
}

// The options value is not used by any of the three.
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::SendMessage", void, (ScriptObject* self, ScriptString* methodName, ScriptObject* value, int32_t)) {
    SendMessageToBehaviours(ORVEX_FILE_ID::Self(self), ScriptingStringToCpp(methodName).c_str(), value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::SendMessageUpwards", void,
                    (ScriptObject* self, ScriptString* methodName, ScriptObject* value, int32_t)) {
    SendMessageUpwardsToBehaviours(ORVEX_FILE_ID::Self(self), ScriptingStringToCpp(methodName).c_str(), value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::BroadcastMessage", void,
                    (ScriptObject* self, ScriptString* methodName, ScriptObject* value, int32_t)) {
    BroadcastMessageToBehaviours(ORVEX_FILE_ID::Self(self), ScriptingStringToCpp(methodName).c_str(), value);
}

ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::Internal_CreateGameObject", void, (ScriptObject* self, ScriptString* name)) {
    // Scripts can call it themselves: without a wrapper to bind, nothing is made.
    if (self == nullptr) RaiseNullException("Internal_CreateGameObject needs the new GameObject to bind");
    const std::string text = ScriptingStringToCpp(name);
    ConnectScriptingWrapper(self, CreateGameObjectForScript(name != nullptr ? text.c_str() : nullptr));
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::Find", ScriptObject*, (ScriptString* name)) {
    Transform* found = Transform::FindActiveTransformByPath(ScriptingStringToCpp(name).c_str());
    return ObjectToScriptingObject(found != nullptr ? found->GetGameObjectPtr() : nullptr);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::FindGameObjectWithTag", ScriptObject*, (ScriptString* tag)) {
    return ObjectToScriptingObject(FindGameObjectWithTag(ScriptStringToTag(tag)));
}
// One list serves every call; it is emptied first.
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::FindGameObjectsWithTag", ScriptObject*, (ScriptString* tag)) {
    static std::vector<GameObject*> found;
    found.clear();
    FindGameObjectsWithTag(ScriptStringToTag(tag), found);
    return ORVEX_FILE_ID::GameObjectsToArray(found);
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::PlayAnimation", void, (ScriptObject*, ScriptObject*)) {
    ErrorString("gameObject.PlayAnimation(); is not supported anymore. Use animation.Stop();");
}
ORVEX_INTERNAL_CALL("OrvexEngine.GameObject::StopAnimation", void, (ScriptObject*)) {
    ErrorString("gameObject.StopAnimation(); is not supported anymore. Use animation.Stop();");
}
