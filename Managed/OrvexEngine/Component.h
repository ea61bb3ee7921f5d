// The managed base of every component: the owning game object and its transform, shortcuts to
// sibling components of fixed engine classes, component lookups and messages to the owner.
#pragma once
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace OrvexEngine {

// Forward declarations are enough because the members only name these classes inside ScriptRef.
// Code that uses a returned reference as its class must include that class's header.
class Animation;
class AudioSource;
class Camera;
class Collider;
class Collider2D;
class GameObject;
class GUIText;
class GUITexture;
class Light;
class ParticleEmitter;
class ParticleSystem;
class Renderer;
class Rigidbody;
class Transform;

// Value 0 is what SendMessageOptions{} yields, so RequireReceiver must stay at 0 for the shortest
// SendMessage to keep its meaning.
enum class SendMessageOptions : int32_t { RequireReceiver = 0, DontRequireReceiver = 1 };

// Declares no data of its own: each answer comes from the engine or the owning game object when
// asked, so nothing is cached here and repeated calls repeat the search.
class Component : public Object {
    ORVEX_SCRIPT_CLASS(Component);
public:
    ScriptRef<Transform> get_transform();
    ScriptRef<Transform> InternalGetTransform();
    ScriptRef<Rigidbody> get_rigidbody();
    ScriptRef<Camera> get_camera();
    ScriptRef<Light> get_light();
    ScriptRef<Animation> get_animation();
    ScriptRef<Renderer> get_renderer();
    ScriptRef<AudioSource> get_audio();
    ScriptRef<GUIText> get_guiText();
    ScriptRef<GUITexture> get_guiTexture();
    ScriptRef<Collider> get_collider();
    ScriptRef<Collider2D> get_collider2D();
    ScriptRef<ParticleEmitter> get_particleEmitter();
    ScriptRef<ParticleSystem> get_particleSystem();
    ScriptRef<GameObject> get_gameObject();
    ScriptRef<GameObject> InternalGetGameObject();

    // The type is given as a script type object and the result comes back typed as Component, so
    // callers who know the class can use the generic form.
    ScriptRef<Component> GetComponent(const ScriptRef<System::Type>& type);
    // Searches with T's type object, then narrows the base reference with as_cast; the child
    // search below uses script_cast instead, so keep the two apart when editing.
    template <class T> ScriptRef<T> GetComponent() { return as_cast<T>(GetComponent(TypeOfClass<T>())); }
    ScriptRef<Component> GetComponent(const ScriptRef<ScriptString>& type);
    ScriptRef<Component> GetComponentInChildren(const ScriptRef<System::Type>& t);
    template <class T> ScriptRef<T> GetComponentInChildren() { return script_cast<T>(GetComponentInChildren(TypeOfClass<T>())); }
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponentsInChildren(const ScriptRef<System::Type>& t);
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponentsInChildren(const ScriptRef<System::Type>& t, bool includeInactive);
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponentsInChildren(bool includeInactive);
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponentsInChildren() { return GetComponentsInChildren<T>(false); }
    ScriptRef<ScriptArrayOf<ScriptRef<Component>>> GetComponents(const ScriptRef<System::Type>& type);
    // The array's element class is the searched type.
    ScriptRef<ScriptArray> GetComponentsWithCorrectReturnType(const ScriptRef<System::Type>& type);
    template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> GetComponents() {
        // The cast needs an array whose element class is already T, so this goes through
        // GetComponentsWithCorrectReturnType; the array from GetComponents(type) is declared with
        // Component elements.
        return script_cast<ScriptArrayOf<ScriptRef<T>>>(GetComponentsWithCorrectReturnType(TypeOfClass<T>()));
    }

    bool get_active();
    ScriptRef<ScriptString> get_tag();
    void set_tag(const ScriptRef<ScriptString>& value);
    void SendMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& value, SendMessageOptions options);
    void SendMessage(const ScriptRef<ScriptString>& methodName);
    void SendMessage(const ScriptRef<ScriptString>& methodName, SendMessageOptions options);
    void BroadcastMessage(const ScriptRef<ScriptString>& methodName, const ScriptRef<ScriptObject>& parameter,
                          SendMessageOptions options);

private:
    // The game object's typed children search, for the generic form above.
    ScriptRef<ScriptArray> GetComponentsInChildrenTyped(const ScriptRef<System::Type>& type, bool includeInactive);
};

template <class T> ScriptRef<ScriptArrayOf<ScriptRef<T>>> Component::GetComponentsInChildren(bool includeInactive) {
    // With T as Renderer, the search gets Renderer's type object and its result is cast to an
    // array of Renderer references; the one cast covers the array as a whole, not element by
    // element.
    return script_cast<ScriptArrayOf<ScriptRef<T>>>(GetComponentsInChildrenTyped(TypeOfClass<T>(), includeInactive));
}

}  // namespace OrvexEngine
