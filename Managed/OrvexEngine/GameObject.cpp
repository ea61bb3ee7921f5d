/*
 * Gives scripts the GameObject class, mostly by passing each call straight to the engine through
 * an internal call looked up by name. Script references are unwrapped to raw pointers on the way
 * in and wrapped again on the way out, and this code keeps no state of its own between calls.
 * Convenience overloads fill in default arguments and end in one full form. The two
 * single-component searches through children and parents are the exception: they walk the
 * hierarchy here, built from the simpler calls. The registrations at the end publish the members
 * by name to the script runtime.
 */
#include "Managed/OrvexEngine/GameObject.h"

#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

// Shared form for static engine calls that take one string and return one GameObject. The entry
// point's name is a template argument, so each name gets its own instantiation. There is no
// instance argument, which is why the non-static calls below cannot use it.
template <Orvex::Script::LiteralText Name> ScriptRef<OrvexEngine::GameObject> StaticStringCall(const ScriptRef<ScriptString>& text) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ORVEX_ICALL(Name, ScriptObject*(ScriptString*))(text.Get()));
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;
using ComponentArray = ScriptRef<ScriptArrayOf<ScriptRef<Component>>>;

// The constructors are ordinary methods named ctor, run on a script object that already exists;
// the engine call then creates the game object that belongs to it.
void GameObject::ctor(const ScriptRef<ScriptString>& name) { Internal_CreateGameObject(this, name); }
// Passes a null name on to the engine instead of choosing a default one here.
void GameObject::ctor() { Internal_CreateGameObject(this, nullptr); }
// The game object must be created before the loop, since AddComponent works on it. Components are
// added one by one in array order, so a type listed twice is requested twice, and an empty array
// adds nothing. The returned components are not kept, and a null result does not stop the loop.
void GameObject::ctor(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptArrayOf<ScriptRef<System::Type>>>& components) {
    Internal_CreateGameObject(this, name);
    for (int32_t i = 0; i < components->GetLength(); ++i) AddComponent(components->Get(i));
}

// The signature written in each internal call has to match the engine's function exactly, with the
// instance as first argument for non-static methods. The compiler cannot check it against the name
// in the string.
void GameObject::SampleAnimation(const ScriptRef<AnimationClip>& animation, float time) {
    ORVEX_ICALL("OrvexEngine.GameObject::SampleAnimation", void(ScriptObject*, ScriptObject*, float))(this, animation.Object(), time);
}

// The enum value goes to the engine as it is, with no range check here.
ScriptRef<GameObject> GameObject::CreatePrimitive(PrimitiveType type) {
    return ScriptRef<GameObject>::FromObject(ORVEX_ICALL("OrvexEngine.GameObject::CreatePrimitive", ScriptObject*(PrimitiveType))(type));
}

// Looks at this object alone. The result can be null, so the searches below test it before
// returning it.
ScriptRef<Component> GameObject::GetComponent(const ScriptRef<System::Type>& type) {
    return ScriptRef<Component>::FromObject(
        ORVEX_ICALL("OrvexEngine.GameObject::GetComponent", ScriptObject*(ScriptObject*, ScriptObject*))(this, type.Object()));
}
// A string argument selects the lookup by class name, so this overload and GetComponentByName give
// the same answer.
ScriptRef<Component> GameObject::GetComponent(const ScriptRef<ScriptString>& type) { return GetComponentByName(type); }
ScriptRef<Component> GameObject::GetComponentByName(const ScriptRef<ScriptString>& type) {
    return ScriptRef<Component>::FromObject(
        ORVEX_ICALL("OrvexEngine.GameObject::GetComponentByName", ScriptObject*(ScriptObject*, ScriptString*))(this, type.Get()));
}

// Depth first, pre-order; an inactive object and everything below it are skipped. The children
// still to search wait on a list rather than a call per level, so that a hierarchy of any depth is
// searched.
ScriptRef<Component> GameObject::GetComponentInChildren(const ScriptRef<System::Type>& type) {
    // Holds the transforms still to be visited and is used as a stack: children are added at the
    // end and the next one is taken from the end.
    auto pending = New<System::List<ScriptRef<Transform>>>();
    // The loop has no condition of its own. It ends by returning either the first match or null
    // once nothing is pending.
    for (ScriptRef<GameObject> next(this);;) {
        // Only the component lookup depends on this test; the children of an inactive object are
        // still put on the list below. They drop out in their turn because an object under an
        // inactive parent is not active in the hierarchy either.
        if (next->get_activeInHierarchy()) {
            ScriptRef<Component> own = next->GetComponent(type);
            // Uses the engine's own comparison for objects, not a bare test of the reference, as
            // do the other null checks on engine objects here.
            if (Object::op_Inequality(own, nullptr)) return own;
        }
        // Say A has children B and C, and B has child D. After A the list holds C, B; B is taken
        // and adds D, giving C, D; then D and C follow. The visiting order is A, B, D, C.
        ScriptRef<Transform> transform = next->get_transform();
        // Last child first onto the list, so that the first is taken next.
        if (Object::op_Inequality(transform, nullptr))
            for (int32_t i = transform->get_childCount(); i-- > 0;) pending->Add(transform->GetChild(i));
        // Read after the children have been added, so that count - 1 is the newest entry both for
        // the read and for the removal below.
        const int32_t count = pending->get_Count();
        // Nothing matched and no transform is left, so the whole hierarchy has been searched.
        if (count == 0) return nullptr;
        // The entry has to be read before it is removed. Taking the last one also means that
        // RemoveAt has no later elements to shift.
        next = pending->get_Item(count - 1)->get_gameObject();
        pending->RemoveAt(count - 1);
    }
}

// The nearest match upwards; an inactive ancestor is skipped, its own parent still searched.
ScriptRef<Component> GameObject::GetComponentInParent(const ScriptRef<System::Type>& type) {
    // The object itself comes first, but only if it is active. An inactive object under an active
    // parent is passed over, and the parent can still supply the match.
    if (get_activeInHierarchy()) {
        ScriptRef<Component> own = GetComponent(type);
        if (Object::op_Inequality(own, nullptr)) return own;
    }
    // Starts at the parent because the object itself has been dealt with above. For a root the
    // parent is null and the body never runs.
    for (ScriptRef<Transform> walk = get_transform()->get_parent(); Object::op_Inequality(walk, nullptr); walk = walk->get_parent()) {
        ScriptRef<GameObject> owner = walk->get_gameObject();
        // The continue still runs the loop's step to the next parent, so an inactive ancestor does
        // not end the search.
        if (!owner->get_activeInHierarchy()) continue;
        ScriptRef<Component> found = owner->GetComponent(type);
        if (Object::op_Inequality(found, nullptr)) return found;
    }
    // Reached when the walk has gone past the root without a match.
    return nullptr;
}

// FlagResult is the common form for getters that return a bool; setters spell out their internal
// call because they also pass a value.
bool GameObject::get_isStatic() { return FlagResult<"OrvexEngine.GameObject::get_isStatic">(this); }
void GameObject::set_isStatic(bool value) { ORVEX_ICALL("OrvexEngine.GameObject::set_isStatic", void(ScriptObject*, bool))(this, value); }
bool GameObject::get_isStaticBatchable() { return FlagResult<"OrvexEngine.GameObject::get_isStaticBatchable">(this); }

// Not recursive, so only this object is searched. It passes true for includeInactive, unlike the
// one-argument child and parent searches, so the caller need not activate the object first.
ComponentArray GameObject::GetComponents(const ScriptRef<System::Type>& type) {
    return script_cast<ScriptArrayOf<ScriptRef<Component>>>(GetComponentsInternal(type, false, false, true, false));
}
// Leaves inactive objects out unless the caller asks for them through the two-argument overload.
ComponentArray GameObject::GetComponentsInChildren(const ScriptRef<System::Type>& type) { return GetComponentsInChildren(type, false); }
ComponentArray GameObject::GetComponentsInChildren(const ScriptRef<System::Type>& type, bool includeInactive) {
    // The internal call returns a plain ScriptArray, and the cast gives it the element type the
    // caller expects. The first flag is false in all three callers here, so none of them asks for
    // an array of the searched type.
    return script_cast<ScriptArrayOf<ScriptRef<Component>>>(GetComponentsInternal(type, false, true, includeInactive, false));
}
ComponentArray GameObject::GetComponentsInParent(const ScriptRef<System::Type>& type) { return GetComponentsInParent(type, false); }
// Differs from the search through children only in the last flag: reverse is true, which turns the
// recursive search upwards.
ComponentArray GameObject::GetComponentsInParent(const ScriptRef<System::Type>& type, bool includeInactive) {
    return script_cast<ScriptArrayOf<ScriptRef<Component>>>(GetComponentsInternal(type, false, true, includeInactive, true));
}
// Common end point of the plural searches. The four bools are told apart by position alone, so
// swapping two of them would still compile and would quietly change which objects are searched.
ScriptRef<ScriptArray> GameObject::GetComponentsInternal(const ScriptRef<System::Type>& type, bool useSearchTypeAsArrayReturnType,
                                                         bool recursive, bool includeInactive, bool reverse) {
    return ScriptRef<ScriptArray>::FromObject(
        ORVEX_ICALL("OrvexEngine.GameObject::GetComponentsInternal", ScriptObject*(ScriptObject*, ScriptObject*, bool, bool, bool, bool))(
            this, type.Object(), useSearchTypeAsArrayReturnType, recursive, includeInactive, reverse));
}

// This and the component getters below ask the engine on every call and cache nothing here, so
// code that needs the result repeatedly can keep it in a local. The template arguments give the
// type of the result and the entry point, and both have to be changed together.
ScriptRef<Transform> GameObject::get_transform() { return ObjectResult<Transform, "OrvexEngine.GameObject::get_transform">(this); }
ScriptRef<Rigidbody> GameObject::get_rigidbody() { return ObjectResult<Rigidbody, "OrvexEngine.GameObject::get_rigidbody">(this); }
ScriptRef<Rigidbody2D> GameObject::get_rigidbody2D() { return ObjectResult<Rigidbody2D, "OrvexEngine.GameObject::get_rigidbody2D">(this); }
ScriptRef<Camera> GameObject::get_camera() { return ObjectResult<Camera, "OrvexEngine.GameObject::get_camera">(this); }
ScriptRef<Light> GameObject::get_light() { return ObjectResult<Light, "OrvexEngine.GameObject::get_light">(this); }
ScriptRef<Animation> GameObject::get_animation() { return ObjectResult<Animation, "OrvexEngine.GameObject::get_animation">(this); }
ScriptRef<ConstantForce> GameObject::get_constantForce() {
    return ObjectResult<ConstantForce, "OrvexEngine.GameObject::get_constantForce">(this);
}
ScriptRef<Renderer> GameObject::get_renderer() { return ObjectResult<Renderer, "OrvexEngine.GameObject::get_renderer">(this); }
ScriptRef<AudioSource> GameObject::get_audio() { return ObjectResult<AudioSource, "OrvexEngine.GameObject::get_audio">(this); }
ScriptRef<GUIText> GameObject::get_guiText() { return ObjectResult<GUIText, "OrvexEngine.GameObject::get_guiText">(this); }
ScriptRef<NetworkView> GameObject::get_networkView() { return ObjectResult<NetworkView, "OrvexEngine.GameObject::get_networkView">(this); }
ScriptRef<GUIElement> GameObject::get_guiElement() { return ObjectResult<GUIElement, "OrvexEngine.GameObject::get_guiElement">(this); }
ScriptRef<GUITexture> GameObject::get_guiTexture() { return ObjectResult<GUITexture, "OrvexEngine.GameObject::get_guiTexture">(this); }
ScriptRef<Collider> GameObject::get_collider() { return ObjectResult<Collider, "OrvexEngine.GameObject::get_collider">(this); }
ScriptRef<Collider2D> GameObject::get_collider2D() { return ObjectResult<Collider2D, "OrvexEngine.GameObject::get_collider2D">(this); }
ScriptRef<HingeJoint> GameObject::get_hingeJoint() { return ObjectResult<HingeJoint, "OrvexEngine.GameObject::get_hingeJoint">(this); }
ScriptRef<ParticleEmitter> GameObject::get_particleEmitter() {
    return ObjectResult<ParticleEmitter, "OrvexEngine.GameObject::get_particleEmitter">(this);
}
ScriptRef<ParticleSystem> GameObject::get_particleSystem() {
    return ObjectResult<ParticleSystem, "OrvexEngine.GameObject::get_particleSystem">(this);
}

// Layer values pass through in both directions without a range check on this side.
int32_t GameObject::get_layer() { return ORVEX_ICALL("OrvexEngine.GameObject::get_layer", int32_t(ScriptObject*))(this); }
void GameObject::set_layer(int32_t value) { ORVEX_ICALL("OrvexEngine.GameObject::set_layer", void(ScriptObject*, int32_t))(this, value); }
// The active, activeSelf and activeInHierarchy getters are three separate engine queries. The
// searches above use activeInHierarchy because they must also respect inactive parents.
bool GameObject::get_active() { return FlagResult<"OrvexEngine.GameObject::get_active">(this); }
void GameObject::set_active(bool value) { ORVEX_ICALL("OrvexEngine.GameObject::set_active", void(ScriptObject*, bool))(this, value); }
// Has its own entry point and does not go through set_active, so a change to one of them does not
// affect the other.
void GameObject::SetActive(bool value) { ORVEX_ICALL("OrvexEngine.GameObject::SetActive", void(ScriptObject*, bool))(this, value); }
bool GameObject::get_activeSelf() { return FlagResult<"OrvexEngine.GameObject::get_activeSelf">(this); }
bool GameObject::get_activeInHierarchy() { return FlagResult<"OrvexEngine.GameObject::get_activeInHierarchy">(this); }
void GameObject::SetActiveRecursively(bool state) {
    ORVEX_ICALL("OrvexEngine.GameObject::SetActiveRecursively", void(ScriptObject*, bool))(this, state);
}
ScriptRef<ScriptString> GameObject::get_tag() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.GameObject::get_tag", ScriptString*(ScriptObject*))(this));
}
void GameObject::set_tag(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.GameObject::set_tag", void(ScriptObject*, ScriptString*))(this, value.Get());
}
// The comparison is made in the engine, so the object's tag need not be fetched as a string first.
bool GameObject::CompareTag(const ScriptRef<ScriptString>& tag) {
    return ORVEX_ICALL("OrvexEngine.GameObject::CompareTag", bool(ScriptObject*, ScriptString*))(this, tag.Get());
}
ScriptRef<GameObject> GameObject::FindGameObjectWithTag(const ScriptRef<ScriptString>& tag) {
    return ORVEX_FILE_ID::StaticStringCall<"OrvexEngine.GameObject::FindGameObjectWithTag">(tag);
}
// Second name for FindGameObjectWithTag, with the same result.
ScriptRef<GameObject> GameObject::FindWithTag(const ScriptRef<ScriptString>& tag) { return FindGameObjectWithTag(tag); }
// Makes its own internal call because StaticStringCall wraps its result as a single GameObject,
// while this one returns an array.
ScriptRef<ScriptArrayOf<ScriptRef<GameObject>>> GameObject::FindGameObjectsWithTag(const ScriptRef<ScriptString>& tag) {
    return ScriptRef<ScriptArrayOf<ScriptRef<GameObject>>>::FromObject(
        ORVEX_ICALL("OrvexEngine.GameObject::FindGameObjectsWithTag", ScriptObject*(ScriptString*))(tag.Get()));
}

// Full form of this message; the three shorter overloads end here. SendMessage and
// BroadcastMessage below are built the same way, each with its own entry point.
void GameObject::SendMessageUpwards(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value,
                                    SendMessageOptions options) {
    Message<"OrvexEngine.GameObject::SendMessageUpwards">(this, methodName, value, options);
}
// An omitted options argument becomes a value-initialised SendMessageOptions, so changing that
// default means changing it in every short overload.
void GameObject::SendMessageUpwards(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value) {
    SendMessageUpwards(methodName, value, SendMessageOptions{});
}
void GameObject::SendMessageUpwards(const ScriptRef<ScriptString>& methodName) { SendMessageUpwards(methodName, nullptr, SendMessageOptions{}); }
// Chosen when the second argument is a SendMessageOptions, which lets a caller set the options
// without a value; null is sent as the value.
void GameObject::SendMessageUpwards(const ScriptRef<ScriptString>& methodName, SendMessageOptions options) {
    SendMessageUpwards(methodName, nullptr, options);
}
void GameObject::SendMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value,
                             SendMessageOptions options) {
    Message<"OrvexEngine.GameObject::SendMessage">(this, methodName, value, options);
}
void GameObject::SendMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value) {
    SendMessage(methodName, value, SendMessageOptions{});
}
// A call with only the name "Jump" becomes SendMessage("Jump", nullptr, SendMessageOptions{}).
void GameObject::SendMessage(const ScriptRef<ScriptString>& methodName) { SendMessage(methodName, nullptr, SendMessageOptions{}); }
void GameObject::SendMessage(const ScriptRef<ScriptString>& methodName, SendMessageOptions options) {
    SendMessage(methodName, nullptr, options);
}
void GameObject::BroadcastMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& parameter,
                                  SendMessageOptions options) {
    Message<"OrvexEngine.GameObject::BroadcastMessage">(this, methodName, parameter, options);
}
void GameObject::BroadcastMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& parameter) {
    BroadcastMessage(methodName, parameter, SendMessageOptions{});
}
void GameObject::BroadcastMessage(const ScriptRef<ScriptString>& methodName) { BroadcastMessage(methodName, nullptr, SendMessageOptions{}); }
// As in the other two families, the options are passed on unchanged and only the parameter is
// filled in with null.
void GameObject::BroadcastMessage(const ScriptRef<ScriptString>& methodName, SendMessageOptions options) {
    BroadcastMessage(methodName, nullptr, options);
}

// Adding by class name has its own entry point and does not pass through
// Internal_AddComponentWithType, which serves only the overload taking a type.
ScriptRef<Component> GameObject::AddComponent(const ScriptRef<ScriptString>& className) {
    return ScriptRef<Component>::FromObject(
        ORVEX_ICALL("OrvexEngine.GameObject::AddComponent", ScriptObject*(ScriptObject*, ScriptString*))(this, className.Get()));
}
ScriptRef<Component> GameObject::AddComponent(const ScriptRef<System::Type>& componentType) {
    return Internal_AddComponentWithType(componentType);
}
// Returns the new component as the engine hands it back; the constructor taking a component array
// reaches this call through AddComponent.
ScriptRef<Component> GameObject::Internal_AddComponentWithType(const ScriptRef<System::Type>& componentType) {
    return ScriptRef<Component>::FromObject(ORVEX_ICALL("OrvexEngine.GameObject::Internal_AddComponentWithType",
                                                        ScriptObject*(ScriptObject*, ScriptObject*))(this, componentType.Object()));
}
// Static, so the object being set up is passed as mono and not as this. It returns nothing because
// the script object exists already and the engine only attaches its game object to it. All three
// constructors come through here.
void GameObject::Internal_CreateGameObject(const ScriptRef<GameObject>& mono, const ScriptRef<ScriptString>& name) {
    ORVEX_ICALL("OrvexEngine.GameObject::Internal_CreateGameObject", void(ScriptObject*, ScriptString*))(mono.Object(), name.Get());
}
void GameObject::PlayAnimation(const ScriptRef<AnimationClip>& animation) {
    ORVEX_ICALL("OrvexEngine.GameObject::PlayAnimation", void(ScriptObject*, ScriptObject*))(this, animation.Object());
}
void GameObject::StopAnimation() { ORVEX_ICALL("OrvexEngine.GameObject::StopAnimation", void(ScriptObject*))(this); }
ScriptRef<GameObject> GameObject::Find(const ScriptRef<ScriptString>& name) {
    return ORVEX_FILE_ID::StaticStringCall<"OrvexEngine.GameObject::Find">(name);
}

}  // namespace OrvexEngine

// The numbers have to agree with the C++ enumerators, because CreatePrimitive hands the value
// straight to the engine: a script's Cube arrives there as 3.
ORVEX_REGISTER(OrvexEngine::PrimitiveType, kEngineImage, "OrvexEngine", "PrimitiveType") {
    c.constant("Sphere", 0).constant("Capsule", 1).constant("Cylinder", 2).constant("Cube", 3).constant("Plane", 4).constant("Quad", 5);
}
// Publishes the members under the names scripts use. Overloaded methods state their full
// signature, since the name alone would not tell the compiler which one is meant. The strings in
// braces name the parameters in order, so they have to follow any change to a signature.
// Properties with kNoAccessor in second place can be read but not set.
ORVEX_REGISTER(OrvexEngine::GameObject, kEngineImage, "OrvexEngine", "GameObject") {
    using namespace OrvexEngine;
    using TypeRef = const ScriptRef<System::Type>&;
    using StringRef = const ScriptRef<ScriptString>&;
    using ValueRef = const ScriptRef<ScriptObject>&;
    using Components = ScriptRef<ScriptArrayOf<ScriptRef<Component>>>;
    c.ctor(ORVEX_OVERLOAD(Public, ctor, void(StringRef)), {"name"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(StringRef, const ScriptRef<ScriptArrayOf<ScriptRef<System::Type>>>&)), {"name", "components"})
     .method(ORVEX_METHOD(Public, SampleAnimation), {"animation", "time"})
     .method(ORVEX_STATIC_METHOD(Public, CreatePrimitive), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponent, ScriptRef<Component>(TypeRef)), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponent, ScriptRef<Component>(StringRef)), {"type"})
     .method(ORVEX_METHOD(Public, GetComponentByName), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponentInChildren, ScriptRef<Component>(TypeRef)), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponentInParent, ScriptRef<Component>(TypeRef)), {"type"})
     .property("isStatic", ORVEX_METHOD(Public, get_isStatic), ORVEX_METHOD(Public, set_isStatic))
     .property("isStaticBatchable", ORVEX_METHOD(Public, get_isStaticBatchable), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, GetComponents, Components(TypeRef)), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponentsInChildren, Components(TypeRef)), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponentsInChildren, Components(TypeRef, bool)), {"type", "includeInactive"})
     .method(ORVEX_OVERLOAD(Public, GetComponentsInParent, Components(TypeRef)), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponentsInParent, Components(TypeRef, bool)), {"type", "includeInactive"})
     .method(ORVEX_METHOD(Public, GetComponentsInternal), {"type", "useSearchTypeAsArrayReturnType", "recursive", "includeInactive", "reverse"})
     .property("transform", ORVEX_METHOD(Public, get_transform), kNoAccessor)
     .property("rigidbody", ORVEX_METHOD(Public, get_rigidbody), kNoAccessor)
     .property("rigidbody2D", ORVEX_METHOD(Public, get_rigidbody2D), kNoAccessor)
     .property("camera", ORVEX_METHOD(Public, get_camera), kNoAccessor)
     .property("light", ORVEX_METHOD(Public, get_light), kNoAccessor)
     .property("animation", ORVEX_METHOD(Public, get_animation), kNoAccessor)
     .property("constantForce", ORVEX_METHOD(Public, get_constantForce), kNoAccessor)
     .property("renderer", ORVEX_METHOD(Public, get_renderer), kNoAccessor)
     .property("audio", ORVEX_METHOD(Public, get_audio), kNoAccessor)
     .property("guiText", ORVEX_METHOD(Public, get_guiText), kNoAccessor)
     .property("networkView", ORVEX_METHOD(Public, get_networkView), kNoAccessor)
     .property("guiElement", ORVEX_METHOD(Public, get_guiElement), kNoAccessor)
     .property("guiTexture", ORVEX_METHOD(Public, get_guiTexture), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("collider2D", ORVEX_METHOD(Public, get_collider2D), kNoAccessor)
     .property("hingeJoint", ORVEX_METHOD(Public, get_hingeJoint), kNoAccessor)
     .property("particleEmitter", ORVEX_METHOD(Public, get_particleEmitter), kNoAccessor)
     .property("particleSystem", ORVEX_METHOD(Public, get_particleSystem), kNoAccessor)
     .property("layer", ORVEX_METHOD(Public, get_layer), ORVEX_METHOD(Public, set_layer))
     .property("active", ORVEX_METHOD(Public, get_active), ORVEX_METHOD(Public, set_active))
     .method(ORVEX_METHOD(Public, SetActive), {"value"})
     .property("activeSelf", ORVEX_METHOD(Public, get_activeSelf), kNoAccessor)
     .property("activeInHierarchy", ORVEX_METHOD(Public, get_activeInHierarchy), kNoAccessor)
     .method(ORVEX_METHOD(Public, SetActiveRecursively), {"state"})
     .property("tag", ORVEX_METHOD(Public, get_tag), ORVEX_METHOD(Public, set_tag))
     .method(ORVEX_METHOD(Public, CompareTag), {"tag"})
     .method(ORVEX_STATIC_METHOD(Public, FindGameObjectWithTag), {"tag"})
     .method(ORVEX_STATIC_METHOD(Public, FindWithTag), {"tag"})
     .method(ORVEX_STATIC_METHOD(Public, FindGameObjectsWithTag), {"tag"})
     .method(ORVEX_OVERLOAD(Public, SendMessageUpwards, void(StringRef, ValueRef, SendMessageOptions)), {"methodName", "value", "options"})
     .method(ORVEX_OVERLOAD(Public, SendMessageUpwards, void(StringRef, ValueRef)), {"methodName", "value"})
     .method(ORVEX_OVERLOAD(Public, SendMessageUpwards, void(StringRef)), {"methodName"})
     .method(ORVEX_OVERLOAD(Public, SendMessageUpwards, void(StringRef, SendMessageOptions)), {"methodName", "options"})
     .method(ORVEX_OVERLOAD(Public, SendMessage, void(StringRef, ValueRef, SendMessageOptions)), {"methodName", "value", "options"})
     .method(ORVEX_OVERLOAD(Public, SendMessage, void(StringRef, ValueRef)), {"methodName", "value"})
     .method(ORVEX_OVERLOAD(Public, SendMessage, void(StringRef)), {"methodName"})
     .method(ORVEX_OVERLOAD(Public, SendMessage, void(StringRef, SendMessageOptions)), {"methodName", "options"})
     .method(ORVEX_OVERLOAD(Public, BroadcastMessage, void(StringRef, ValueRef, SendMessageOptions)), {"methodName", "parameter", "options"})
     .method(ORVEX_OVERLOAD(Public, BroadcastMessage, void(StringRef, ValueRef)), {"methodName", "parameter"})
     .method(ORVEX_OVERLOAD(Public, BroadcastMessage, void(StringRef)), {"methodName"})
     .method(ORVEX_OVERLOAD(Public, BroadcastMessage, void(StringRef, SendMessageOptions)), {"methodName", "options"})
     .method(ORVEX_OVERLOAD(Public, AddComponent, ScriptRef<Component>(StringRef)), {"className"})
     .method(ORVEX_OVERLOAD(Public, AddComponent, ScriptRef<Component>(TypeRef)), {"componentType"})
     .method(ORVEX_METHOD(Public, Internal_AddComponentWithType), {"componentType"})
     .method(ORVEX_STATIC_METHOD(Public, Internal_CreateGameObject), {"mono", "name"})
     .method(ORVEX_METHOD(Public, PlayAnimation), {"animation"})
     .method(ORVEX_METHOD(Public, StopAnimation))
     .method(ORVEX_STATIC_METHOD(Public, Find), {"name"});
}
