// The toolkit's static helpers: UI sounds through a shared listener and a saved volume, object
// creation, activation and destruction, layers, colour codes in text, cameras by layer, small
// files and the system copy buffer.
#pragma once
#include <cstdint>
#include <string>

#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace OrvexEngine {
// These are named here only inside ScriptRef signatures, so a declaration is enough. A file that
// calls PlaySound or OpenURL and then uses the result must include the real header itself.
class AudioClip; class AudioListener; class AudioSource; class BoxCollider; class Camera; class WebForm; class WWW;
}

namespace UIToolkit {

// The templates below are instantiated in the including file. AddWidget turns a T pointer into a
// UIWidget pointer, so a caller must have the full definition of its widget type in view.
class UIAtlas;
class UISprite;
class UIWidget;

// The engine's liveness test, reading only the fields the tested object's class has.
template <class T> bool IsAlive(const ScriptRef<T>& object) { return OrvexEngine::IsLiveReference(object); }

// All members are static, so the volume and the listener kept at the bottom are one shared set for
// all callers, not state per scene or per object.
class UITools final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(UITools);
public:
    using Color = OrvexEngine::Color;
    using GameObject = OrvexEngine::GameObject;
    using Transform = OrvexEngine::Transform;
    using Bytes = ScriptArrayOf<uint8_t>;

    static float get_soundVolume();
    static void set_soundVolume(float value);
    static bool get_fileAccess();
    static ScriptRef<OrvexEngine::AudioSource> PlaySound(const ScriptRef<OrvexEngine::AudioClip>& clip);
    static ScriptRef<OrvexEngine::AudioSource> PlaySound(const ScriptRef<OrvexEngine::AudioClip>& clip, float volume);
    static ScriptRef<OrvexEngine::AudioSource> PlaySound(const ScriptRef<OrvexEngine::AudioClip>& clip, float volume, float pitch);
    static ScriptRef<OrvexEngine::WWW> OpenURL(const ScriptRef<ScriptString>& url);
    static ScriptRef<OrvexEngine::WWW> OpenURL(const ScriptRef<ScriptString>& url, const ScriptRef<OrvexEngine::WebForm>& form);
    static int32_t RandomRange(int32_t min, int32_t max);
    static ScriptRef<ScriptString> GetHierarchyPath(const ScriptRef<GameObject>& obj);
    static Color ParseHexColor(const ScriptRef<ScriptString>& text, int32_t offset);
    static ScriptRef<ScriptString> ColorToHex(Color c);
    // The length of the colour code at index (0 when there is none); pushes or pops the stack.
    static int32_t ParseColorCode(const ScriptRef<ScriptString>& text, int32_t index,
                                  const ScriptRef<System::List<Color>>& colors, bool premultiply);
    static ScriptRef<ScriptString> StripColorCodes(const ScriptRef<ScriptString>& text);
    // The result can be missing. UITooltip fills its own camera from this by layer and still tests
    // it with IsAlive at each use, falling back to plain screen pixels.
    static ScriptRef<OrvexEngine::Camera> FindCameraForLayer(int32_t layer);
    static ScriptRef<OrvexEngine::BoxCollider> AddWidgetCollider(const ScriptRef<GameObject>& go);
    // A new sprite widget under the object, sliced when the named image has borders.
    static ScriptRef<UISprite> AddSprite(const ScriptRef<GameObject>& go, const ScriptRef<UIAtlas>& atlas,
                                         const ScriptRef<ScriptString>& spriteName);
    static ScriptRef<GameObject> AddChild(const ScriptRef<GameObject>& parent);
    static ScriptRef<GameObject> AddChild(const ScriptRef<GameObject>& parent, const ScriptRef<GameObject>& prefab);
    // AddWidget relies on this being above the depths already in use under the object, and asks
    // before it adds anything there.
    static int32_t NextFreeDepth(const ScriptRef<GameObject>& go);
    static ScriptRef<GameObject> GetRoot(const ScriptRef<GameObject>& go);
    static void Destroy(const ScriptRef<OrvexEngine::Object>& obj);
    static void DestroyImmediate(const ScriptRef<OrvexEngine::Object>& obj);
    static void Broadcast(const ScriptRef<ScriptString>& funcName);
    static void Broadcast(const ScriptRef<ScriptString>& funcName, const ScriptRef<ScriptObject>& param);
    static bool IsChild(const ScriptRef<Transform>& parent, const ScriptRef<Transform>& child);
    static void SetActive(const ScriptRef<GameObject>& go, bool state);
    static void SetChildrenActive(const ScriptRef<GameObject>& go, bool state);
    static bool IsActive(const ScriptRef<GameObject>& go);
    static void SetActiveSelf(const ScriptRef<GameObject>& go, bool state);
    static void SetLayer(const ScriptRef<GameObject>& go, int32_t layer);
    static OrvexEngine::Vector3 Round(OrvexEngine::Vector3 v);
    static void MakePixelPerfect(const ScriptRef<Transform>& t);
    static bool SaveFile(const ScriptRef<ScriptString>& fileName, const ScriptRef<Bytes>& bytes);
    static ScriptRef<Bytes> LoadFile(const ScriptRef<ScriptString>& fileName);
    static Color PremultiplyAlpha(Color c);
    static void NotifyParentChanged(const ScriptRef<GameObject>& go);
    static ScriptRef<ScriptString> get_clipboard();
    static void set_clipboard(const ScriptRef<ScriptString>& value);

    // Active objects of the type.
    template <class T> static ScriptRef<ScriptArrayOf<ScriptRef<T>>> FindAllOfType() {
        // The engine call takes its type as a run-time value and so can't return an array typed on
        // T. The cast restores the element type for the caller.
        return script_cast<ScriptArrayOf<ScriptRef<T>>>(OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<T>()));
    }
    // Without the toolkit's "UI" prefix, or else the engine's namespace.
    template <class T> static ScriptRef<ScriptString> GetTypeName() {
        // Only the class lookup depends on T. The text work is done in one ordinary function that
        // reads the class's metadata.
        return TypeNameWithoutPrefix(Orvex::Script::ScriptClassOf<T>::Get());
    }
    // Reached only when the type is spelled out, as in AddChild<T>(go): T can't be deduced from
    // the argument. The plain call in the body therefore picks the ordinary overload and doesn't
    // recurse.
    template <class T> static ScriptRef<T> AddChild(const ScriptRef<GameObject>& parent) {
        ScriptRef<GameObject> go = AddChild(parent);
        // The name is given before the component is added, so code that the component runs while
        // it is being added already sees the final name.
        go->set_name(GetTypeName<T>());
        return go->AddComponent<T>();
    }
    // A child widget drawn above every widget already under the object.
    template <class T> static ScriptRef<T> AddWidget(const ScriptRef<GameObject>& go) {
        // Read before the child exists. Taken afterwards, the new widget's own depth would be
        // among those scanned for the free one.
        const int32_t depth = NextFreeDepth(go);
        ScriptRef<T> widget = AddChild<T>(go);
        // The remaining setup needs nothing of T, so it goes through the base class in one
        // function shared by all widget kinds.
        PlaceNewWidget(ScriptRef<UIWidget>(widget.Get()), depth, go);
        return widget;
    }
    // The nearest component wins, starting with the object itself and then going up one parent at
    // a time. A dead or null object gives null. After a failed search the last lookup's result is
    // returned, so test it with IsAlive.
    template <class T> static ScriptRef<T> FindInParents(const ScriptRef<GameObject>& go) {
        if (!IsAlive(go)) return nullptr;
        ScriptRef<T> found = go->GetComponent<T>();
        // The condition is tested before each climb, so a hit on the object itself visits no
        // parent. With the component on the grandparent there are three lookups: object, parent,
        // grandparent. With none, the climb ends above the root, where no live parent is left.
        for (ScriptRef<Transform> t = go->get_transform()->get_parent(); !IsAlive(found) && IsAlive(t); t = t->get_parent())
            found = t->get_gameObject()->template GetComponent<T>();
        return found;
    }

private:
    // Static storage starts as false, so at first the volume of 1 below is a default and not a
    // loaded value.
    static inline bool volumeLoaded;
    static inline float volume = 1.0f;
    static inline Color invisibleColor;
    // A static reference can outlast the scene object it names, so test it with IsAlive before
    // use: being set doesn't mean being alive.
    static inline ScriptRef<OrvexEngine::AudioListener> audioListener;

    // Takes the class as metadata so that GetTypeName stays a thin template over a single body.
    static ScriptRef<ScriptString> TypeNameWithoutPrefix(ScriptClass* klass);
    static void PlaceNewWidget(const ScriptRef<UIWidget>& widget, int32_t depth, const ScriptRef<GameObject>& parent);
    static void ActivateHierarchy(const ScriptRef<Transform>& t);
};

}  // namespace UIToolkit
