// The managed handle of a scene object: creation, the transform and sibling-component shortcuts,
// component lookups on the object, its children and its parents, activation, layer and tag,
// search by name or tag, and messages to its script behaviours.
#pragma once
#include "Managed/OrvexEngine/Component.h"

namespace OrvexEngine {

// The declarations below use these types just as arguments to ScriptRef, so a forward declaration
// is enough here. Code that calls their members needs the full headers.
class AnimationClip;
class ConstantForce;
class GUIElement;
class HingeJoint;
class NetworkView;
class Rigidbody2D;

// The values are written out so that reordering the names cannot shift them: Plane stays 4 and
// Quad stays 5 wherever they stand in the list. The language does not range-check an int32_t cast
// to this type.
enum class PrimitiveType : int32_t { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// The templates hold no search logic of their own. Single-result forms call the overload that
// takes a System::Type and cast what comes back; array forms go through Typed to
// GetComponentsInternal. A change of behaviour in those non-template methods therefore reaches the
// template callers too.
class GameObject final : public Object {
    ORVEX_SCRIPT_CLASS(GameObject);
public:
    void ctor(const ScriptRef<ScriptString>& name);
    void ctor();
    // Each type is added in order; a null array raises once the object exists.
    void ctor(const ScriptRef<ScriptString>& name, const ScriptRef<ScriptArrayOf<ScriptRef<System::Type>>>& components);

    void SampleAnimation(const ScriptRef<AnimationClip>& animation, float time);
    static ScriptRef<GameObject> CreatePrimitive(PrimitiveType type);

    ScriptRef<Component> GetComponent(const ScriptRef<System::Type>& type);
    // TypeOfClass turns the compile-time T into the runtime type, which also selects the
    // System::Type overload rather than the string one. GetComponent<Light>() thus becomes
    // GetComponent(TypeOfClass<Light>()) followed by a cast to Light.
    template <class T> ScriptRef<T> GetComponent() { return as_cast<T>(GetComponent(TypeOfClass<T>())); }
    ScriptRef<Component> GetComponent(const ScriptRef<ScriptString>& type);
    ScriptRef<Component> GetComponentByName(const ScriptRef<ScriptString>& type);
    ScriptRef<Component> GetComponentInChildren(const ScriptRef<System::Type>& type);
    template <class T> ScriptRef<T> GetComponentInChildren() { return as_cast<T>(GetComponentInChildren(TypeOfClass<T>())); }
    ScriptRef<Component> GetComponentInParent(const ScriptRef<System::Type>& type);
    template <class T> ScriptRef<T> GetComponentInParent() { return as_cast<T>(GetComponentInParent(TypeOfClass<T>())); }
    bool get_isStatic();
    void set_isStatic(bool value);
    bool get_isStaticBatchable();

    // Elements are typed as Component here, so a caller wanting a derived class casts each one.
    // The template below returns an array whose element type is already T.
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponents(const ScriptRef<System::Type>& type);
    // Not recursive, so the search stays on this object. Include-inactive is passed as true,
    // unlike the default of the child and parent searches, so inactivity is no reason to leave a
    // component out.
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponents() { return Typed<T>(false, true, false); }
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponentsInChildren(const ScriptRef<System::Type>& type);
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponentsInChildren(const ScriptRef<System::Type>& type, bool includeInactive);
    // The search goes down the hierarchy because reverse is false.
    // GetComponentsInChildren<Collider>(true) becomes Typed<Collider>(true, true, false).
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponentsInChildren(bool includeInactive) {
        return Typed<T>(true, includeInactive, false);
    }
    // Without an argument inactive ones are not asked for; pass true explicitly to get them.
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponentsInChildren() { return GetComponentsInChildren<T>(false); }
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponentsInParent(const ScriptRef<System::Type>& type);
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponentsInParent(const ScriptRef<System::Type>& type, bool includeInactive);
    // Differs from the child search in the last flag alone: reverse is true, which turns the
    // recursion towards the parents.
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponentsInParent(bool includeInactive) {
        return Typed<T>(true, includeInactive, true);
    }
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponentsInParent() { return GetComponentsInParent<T>(false); }
    // Flags: typed result, recursive, include inactive, towards parents.
    ScriptRef<ScriptArray> GetComponentsInternal(const ScriptRef<System::Type>& type, bool useSearchTypeAsArrayReturnType,
                                                 bool recursive, bool includeInactive, bool reverse);

    // None of the component getters from here to get_particleSystem has a setter in this class; a
    // component is attached through AddComponent, not by assignment.
    ScriptRef<Transform> get_transform();
    ScriptRef<Rigidbody> get_rigidbody();
    ScriptRef<Rigidbody2D> get_rigidbody2D();
    ScriptRef<Camera> get_camera();
    ScriptRef<Light> get_light();
    ScriptRef<Animation> get_animation();
    ScriptRef<ConstantForce> get_constantForce();
    ScriptRef<Renderer> get_renderer();
    ScriptRef<AudioSource> get_audio();
    ScriptRef<GUIText> get_guiText();
    ScriptRef<NetworkView> get_networkView();
    ScriptRef<GUIElement> get_guiElement();
    ScriptRef<GUITexture> get_guiTexture();
    ScriptRef<Collider> get_collider();
    ScriptRef<Collider2D> get_collider2D();
    ScriptRef<HingeJoint> get_hingeJoint();
    ScriptRef<ParticleEmitter> get_particleEmitter();
    ScriptRef<ParticleSystem> get_particleSystem();

    int32_t get_layer();
    void set_layer(int32_t value);
    bool get_active();
    void set_active(bool value);
    void SetActive(bool value);
    bool get_activeSelf();
    bool get_activeInHierarchy();
    void SetActiveRecursively(bool state);
    ScriptRef<ScriptString> get_tag();
    void set_tag(const ScriptRef<ScriptString>& value);
    bool CompareTag(const ScriptRef<ScriptString>& tag);
    static ScriptRef<GameObject> FindGameObjectWithTag(const ScriptRef<ScriptString>& tag);
    static ScriptRef<GameObject> FindWithTag(const ScriptRef<ScriptString>& tag);
    // Returns an array, where the two tag searches above return a single reference.
    static ScriptRef<ScriptArrayOf<ScriptRef<GameObject>>> FindGameObjectsWithTag(const ScriptRef<ScriptString>& tag);

    // The full form. The three shorter overloads drop the options, the value or both, and
    // SendMessage and BroadcastMessage follow the same pattern, so a change to one signature
    // should be weighed for all three families.
    void SendMessageUpwards(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value, SendMessageOptions options);
    void SendMessageUpwards(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value);
    void SendMessageUpwards(const ScriptRef<ScriptString>& methodName);
    // An option given without a value lands here, because an exact match beats a conversion to a
    // ScriptObject reference. The option is therefore not mistaken for the value of the message.
    void SendMessageUpwards(const ScriptRef<ScriptString>& methodName, SendMessageOptions options);
    void SendMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value, SendMessageOptions options);
    void SendMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value);
    void SendMessage(const ScriptRef<ScriptString>& methodName);
    void SendMessage(const ScriptRef<ScriptString>& methodName, SendMessageOptions options);
    void BroadcastMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& parameter,
                          SendMessageOptions options);
    void BroadcastMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& parameter);
    void BroadcastMessage(const ScriptRef<ScriptString>& methodName);
    void BroadcastMessage(const ScriptRef<ScriptString>& methodName, SendMessageOptions options);

    ScriptRef<Component> AddComponent(const ScriptRef<ScriptString>& className);
    ScriptRef<Component> AddComponent(const ScriptRef<System::Type>& componentType);
    ScriptRef<Component> Internal_AddComponentWithType(const ScriptRef<System::Type>& componentType);
    // Goes through the System::Type overload, so adding by template and adding by runtime type
    // share one path; only the static type of the result differs.
    template <class T> ScriptRef<T> AddComponent() { return as_cast<T>(AddComponent(TypeOfClass<T>())); }
    // Being static, it receives the object to work on as mono instead of through this.
    static void Internal_CreateGameObject(const ScriptRef<GameObject>& mono, const ScriptRef<ScriptString>& name);
    void PlayAnimation(const ScriptRef<AnimationClip>& animation);
    void StopAnimation();
    static ScriptRef<GameObject> Find(const ScriptRef<ScriptString>& name);

private:
    // Puts true for useSearchTypeAsArrayReturnType in front of the caller's three flags. The cast
    // to an array of T relies on that: the array must have been created with T as its element
    // type, not merely be filled with T objects.
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> Typed(bool recursive, bool includeInactive, bool reverse) {
        // The flags are adjacent bools, so a swapped pair still compiles. Typed<Light>(true,
        // false, true) passes true, true, false, true: typed, recursive, active ones only, towards
        // parents.
        return script_cast<ScriptArrayOf<ScriptRef<T>>>(GetComponentsInternal(TypeOfClass<T>(), true, recursive, includeInactive, reverse));
    }
};

}  // namespace OrvexEngine
