/*
 * Gives scripts the component side of the engine's object model. Lookups on the component itself
 * pass it to a named engine function and wrap what comes back as a typed reference. Searches by
 * class name and through children go first to the owning game object and run there, so they depend
 * on the game object getter. The short message forms fill in defaults and end in the full form.
 * The registration at the end ties the C++ members to their script names, and the two must change
 * together.
 */
#include "Managed/OrvexEngine/Component.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

using namespace InternalCallForms;

// The property forwards to a second method because the engine function is bound under that
// method's name; scripts can call either one.
ScriptRef<Transform> Component::get_transform() { return InternalGetTransform(); }
ScriptRef<Transform> Component::InternalGetTransform() { return ObjectResult<Transform, "OrvexEngine.Component::InternalGetTransform">(this); }
// The string names the engine function to call, and the template's class types the result; a
// shortcut to a further class needs both, plus a property in the registration below.
ScriptRef<Rigidbody> Component::get_rigidbody() { return ObjectResult<Rigidbody, "OrvexEngine.Component::get_rigidbody">(this); }
ScriptRef<Camera> Component::get_camera() { return ObjectResult<Camera, "OrvexEngine.Component::get_camera">(this); }
ScriptRef<Light> Component::get_light() { return ObjectResult<Light, "OrvexEngine.Component::get_light">(this); }
ScriptRef<Animation> Component::get_animation() { return ObjectResult<Animation, "OrvexEngine.Component::get_animation">(this); }
ScriptRef<Renderer> Component::get_renderer() { return ObjectResult<Renderer, "OrvexEngine.Component::get_renderer">(this); }
ScriptRef<AudioSource> Component::get_audio() { return ObjectResult<AudioSource, "OrvexEngine.Component::get_audio">(this); }
ScriptRef<GUIText> Component::get_guiText() { return ObjectResult<GUIText, "OrvexEngine.Component::get_guiText">(this); }
ScriptRef<GUITexture> Component::get_guiTexture() { return ObjectResult<GUITexture, "OrvexEngine.Component::get_guiTexture">(this); }
ScriptRef<Collider> Component::get_collider() { return ObjectResult<Collider, "OrvexEngine.Component::get_collider">(this); }
ScriptRef<Collider2D> Component::get_collider2D() { return ObjectResult<Collider2D, "OrvexEngine.Component::get_collider2D">(this); }
ScriptRef<ParticleEmitter> Component::get_particleEmitter() {
    return ObjectResult<ParticleEmitter, "OrvexEngine.Component::get_particleEmitter">(this);
}
ScriptRef<ParticleSystem> Component::get_particleSystem() {
    return ObjectResult<ParticleSystem, "OrvexEngine.Component::get_particleSystem">(this);
}
ScriptRef<GameObject> Component::get_gameObject() { return InternalGetGameObject(); }
ScriptRef<GameObject> Component::InternalGetGameObject() {
    return ObjectResult<GameObject, "OrvexEngine.Component::InternalGetGameObject">(this);
}

ScriptRef<Component> Component::GetComponent(const ScriptRef<System::Type>& type) {
    // The type object goes to the engine as a plain object pointer, and the result is typed as the
    // base class; the generic form in the header narrows it.
    return ObjectResult<Component, "OrvexEngine.Component::GetComponent">(this, type.Object());
}
// Unlike the lookup by type, this one has no engine call of its own: it fetches the game object
// and searches from there.
ScriptRef<Component> Component::GetComponent(const ScriptRef<ScriptString>& type) { return get_gameObject()->GetComponent(type); }
ScriptRef<Component> Component::GetComponentInChildren(const ScriptRef<System::Type>& t) {
    return get_gameObject()->GetComponentInChildren(t);
}
ScriptRef<ScriptArrayOf<ScriptRef<Component>>> Component::GetComponentsInChildren(const ScriptRef<System::Type>& t) {
    // Callers who say nothing get includeInactive as false.
    return GetComponentsInChildren(t, false);
}
ScriptRef<ScriptArrayOf<ScriptRef<Component>>> Component::GetComponentsInChildren(const ScriptRef<System::Type>& t,
                                                                                  bool includeInactive) {
    return get_gameObject()->GetComponentsInChildren(t, includeInactive);
}
ScriptRef<ScriptArray> Component::GetComponentsInChildrenTyped(const ScriptRef<System::Type>& type, bool includeInactive) {
    // Asks the game object's internal search directly, since the generic form needs an array it
    // can cast to its element type, not the Component array that the public overload returns. Only
    // includeInactive varies here; the other flags are fixed, and their order matters because
    // swapped bools still compile.
    return get_gameObject()->GetComponentsInternal(type, true, true, includeInactive, false);
}
ScriptRef<ScriptArrayOf<ScriptRef<Component>>> Component::GetComponents(const ScriptRef<System::Type>& type) {
    // This result is declared as an array of Component whatever type was searched; the method
    // below returns an untyped array reference so that GetComponents<T> can cast it to T's array.
    return ObjectResult<ScriptArrayOf<ScriptRef<Component>>, "OrvexEngine.Component::GetComponents">(this, type.Object());
}
ScriptRef<ScriptArray> Component::GetComponentsWithCorrectReturnType(const ScriptRef<System::Type>& type) {
    return ObjectResult<ScriptArray, "OrvexEngine.Component::GetComponentsWithCorrectReturnType">(this, type.Object());
}

bool Component::get_active() { return FlagResult<"OrvexEngine.Component::get_active">(this); }
ScriptRef<ScriptString> Component::get_tag() {
    // The engine returns a bare string pointer, which is wrapped here so that callers hold it as a
    // reference.
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.Component::get_tag", ScriptString*(ScriptObject*))(this));
}
void Component::set_tag(const ScriptRef<ScriptString>& value) {
    ORVEX_ICALL("OrvexEngine.Component::set_tag", void(ScriptObject*, ScriptString*))(this, value.Get());
}

void Component::SendMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value,
                            SendMessageOptions options) {
    Message<"OrvexEngine.Component::SendMessage">(this, methodName, value, options);
}
// A value-initialised SendMessageOptions is 0, which is RequireReceiver, so this shortest form
// asks for a receiver; the message carries a null value.
void Component::SendMessage(const ScriptRef<ScriptString>& methodName) { SendMessage(methodName, nullptr, SendMessageOptions{}); }
void Component::SendMessage(const ScriptRef<ScriptString>& methodName, SendMessageOptions options) {
    SendMessage(methodName, nullptr, options);
}
void Component::BroadcastMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& parameter,
                                 SendMessageOptions options) {
    Message<"OrvexEngine.Component::BroadcastMessage">(this, methodName, parameter, options);
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::SendMessageOptions, kEngineImage, "OrvexEngine", "SendMessageOptions") {
    // These numbers repeat the C++ enum by hand; a change to one must be made in the other, or
    // scripts and C++ code will read an option differently.
    c.constant("RequireReceiver", 0).constant("DontRequireReceiver", 1);
}
ORVEX_REGISTER(OrvexEngine::Component, kEngineImage, "OrvexEngine", "Component") {
    using namespace OrvexEngine;
    using TypeRef = const ScriptRef<System::Type>&;
    using StringRef = const ScriptRef<ScriptString>&;
    // Overloaded members need their full signature here to pick one of several C++ functions with
    // the same name, and the aliases above keep those signatures short. A getter paired with
    // kNoAccessor makes a property that scripts can read but not assign; tag is the one with a
    // setter.
    c.property("transform", ORVEX_METHOD(Public, get_transform), kNoAccessor)
     .method(ORVEX_METHOD(Public, InternalGetTransform))
     .property("rigidbody", ORVEX_METHOD(Public, get_rigidbody), kNoAccessor)
     .property("camera", ORVEX_METHOD(Public, get_camera), kNoAccessor)
     .property("light", ORVEX_METHOD(Public, get_light), kNoAccessor)
     .property("animation", ORVEX_METHOD(Public, get_animation), kNoAccessor)
     .property("renderer", ORVEX_METHOD(Public, get_renderer), kNoAccessor)
     .property("audio", ORVEX_METHOD(Public, get_audio), kNoAccessor)
     .property("guiText", ORVEX_METHOD(Public, get_guiText), kNoAccessor)
     .property("guiTexture", ORVEX_METHOD(Public, get_guiTexture), kNoAccessor)
     .property("collider", ORVEX_METHOD(Public, get_collider), kNoAccessor)
     .property("collider2D", ORVEX_METHOD(Public, get_collider2D), kNoAccessor)
     .property("particleEmitter", ORVEX_METHOD(Public, get_particleEmitter), kNoAccessor)
     .property("particleSystem", ORVEX_METHOD(Public, get_particleSystem), kNoAccessor)
     .property("gameObject", ORVEX_METHOD(Public, get_gameObject), kNoAccessor)
     .method(ORVEX_METHOD(Public, InternalGetGameObject))
     .method(ORVEX_OVERLOAD(Public, GetComponent, ScriptRef<Component>(TypeRef)), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponent, ScriptRef<Component>(StringRef)), {"type"})
     .method(ORVEX_OVERLOAD(Public, GetComponentInChildren, ScriptRef<Component>(TypeRef)), {"t"})
     .method(ORVEX_OVERLOAD(Public, GetComponentsInChildren, ScriptRef<ScriptArrayOf<ScriptRef<Component>>>(TypeRef)), {"t"})
     .method(ORVEX_OVERLOAD(Public, GetComponentsInChildren, ScriptRef<ScriptArrayOf<ScriptRef<Component>>>(TypeRef, bool)),
             {"t", "includeInactive"})
     .method(ORVEX_OVERLOAD(Public, GetComponents, ScriptRef<ScriptArrayOf<ScriptRef<Component>>>(TypeRef)), {"type"})
     .method(ORVEX_METHOD(Public, GetComponentsWithCorrectReturnType), {"type"})
     .property("active", ORVEX_METHOD(Public, get_active), kNoAccessor)
     .property("tag", ORVEX_METHOD(Public, get_tag), ORVEX_METHOD(Public, set_tag))
     .method(ORVEX_OVERLOAD(Public, SendMessage, void(StringRef, const ScriptRef<ScriptObject>&, SendMessageOptions)),
             {"methodName", "value", "options"})
     .method(ORVEX_OVERLOAD(Public, SendMessage, void(StringRef)), {"methodName"})
     .method(ORVEX_OVERLOAD(Public, SendMessage, void(StringRef, SendMessageOptions)), {"methodName", "options"})
     .method(ORVEX_METHOD(Public, BroadcastMessage), {"methodName", "parameter", "options"});
}
