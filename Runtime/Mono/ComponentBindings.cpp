// Internal calls of the managed Component class: the owner and its transform, the sibling
// shortcuts, lookups by type, the owner's tag and messages to its behaviours.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/ScriptingGameObjectTags.h"
#include "Runtime/Mono/ScriptingComponentSearch.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingSendMessage.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

GameObject& GetGameObjectOrThrow(ScriptObject* self) {
    GameObject* gameObject = ScriptingObjectToObjectOrThrow<Component>(self)->GetGameObjectPtr();
    if (gameObject == nullptr) RaiseOrvexException("The component is not attached to any game object!");
    return *gameObject;
}

template <int ClassID> ScriptObject* ExactSibling(ScriptObject* self) {
    return ObjectToScriptingObject(GetGameObjectOrThrow(self).QueryComponentExactClassID(ClassID));
}
template <int ClassID> ScriptObject* DerivedSibling(ScriptObject* self) {
    return ObjectToScriptingObject(GetGameObjectOrThrow(self).QueryComponentDerived(ClassID));
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Component::InternalGetGameObject", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ScriptingObjectToObjectOrThrow<Component>(self)->GetGameObjectPtr());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::InternalGetTransform", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassTransform>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_camera", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassCamera>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_light", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassLight>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_animation", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::ExactSibling<kClassAnimation>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_rigidbody", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassRigidbody>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_renderer", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassRenderer>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_audio", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassAudioSource>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_guiText", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassGUIText>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_guiTexture", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassGUITexture>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_collider", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassCollider>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_collider2D", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassCollider2D>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_particleEmitter", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassParticleEmitter>(self);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_particleSystem", ScriptObject*, (ScriptObject* self)) {
    return ORVEX_FILE_ID::DerivedSibling<kClassParticleSystem>(self);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Component::GetComponent", ScriptObject*, (ScriptObject* self, ScriptObject* type)) {
    return FindComponentOfType(ORVEX_FILE_ID::GetGameObjectOrThrow(self), type);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::GetComponents", ScriptObject*, (ScriptObject* self, ScriptObject* type)) {
    return GetComponentsOfType(ORVEX_FILE_ID::GetGameObjectOrThrow(self), type, false, false, true, false).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::GetComponentsWithCorrectReturnType", ScriptObject*, (ScriptObject* self, ScriptObject* type)) {
    return GetComponentsOfType(ORVEX_FILE_ID::GetGameObjectOrThrow(self), type, true, false, true, false).Get();
}

ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_active", bool, (ScriptObject* self)) {
    GameObject* gameObject = ScriptingObjectToObjectOrThrow<Component>(self)->GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_tag", ScriptString*, (ScriptObject* self)) {
    return GameObjectTagForScript(ORVEX_FILE_ID::GetGameObjectOrThrow(self)).Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::set_tag", void, (ScriptObject* self, ScriptString* tag)) {
    SetGameObjectTagForScript(ORVEX_FILE_ID::GetGameObjectOrThrow(self), tag);
}

// The options value is not used.
ORVEX_INTERNAL_CALL("OrvexEngine.Component::SendMessage", void, (ScriptObject* self, ScriptString* methodName, ScriptObject* value, int32_t)) {
    SendMessageToBehaviours(ORVEX_FILE_ID::GetGameObjectOrThrow(self), ScriptingStringToCpp(methodName).c_str(), value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Component::BroadcastMessage", void,
                    (ScriptObject* self, ScriptString* methodName, ScriptObject* value, int32_t)) {
    BroadcastMessageToBehaviours(ORVEX_FILE_ID::GetGameObjectOrThrow(self), ScriptingStringToCpp(methodName).c_str(), value);
}
