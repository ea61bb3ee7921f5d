// One ready-made tween on a game object, launched when the behaviour starts or on demand. Its
// arguments are stored as one array per value type beside the argument names, their positions in
// those arrays and type tags, so that the engine's script-field serialization can keep them.
#pragma once
#include "Managed/OrvexEngine/Color.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/TweenKit.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"

#include <cstdint>

template <class E> class ScriptArrayOf;

namespace OrvexEngine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace OrvexEngine

namespace Tween {

class IndexList;

class TweenKitEvent final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TweenKitEvent);
public:
    // The kinds, each launched by the builder of the same name.
    enum class TweenType : int32_t {
        SoundReturn, SoundToward, SoundFollow, ScreenFadeReturn, ScreenFadeToward, TintReturn, TintToward, TintFollow,
        FadeReturn, FadeToward, FadeFollow, FaceReturn, FaceToward, FaceFollow, TranslateOffset, TranslateRelative,
        TranslateReturn, TranslateToward, TranslateFollow, ImpulsePlace, ImpulseOrientation, ImpulseResize, SpinOffset,
        SpinRelative, SpinReturn, SpinToward, SpinFollow, ResizeOffset, ResizeRelative, ResizeReturn, ResizeToward,
        ResizeFollow, JitterPlace, JitterOrientation, JitterResize, OneShotSound
    };
    using Str = ScriptRef<ScriptString>;
    using Table = System::Dictionary<Str, ScriptRef<ScriptObject>>;
    template <class T> using Values = ScriptRef<ScriptArrayOf<T>>;

    Str tweenName;
    Values<Str> argNames;
    Values<int32_t> argPositions;
    Values<Str> argTypeTags;
    Values<int32_t> intValues;
    Values<float> floatValues;
    Values<bool> boolValues;
    Values<Str> stringValues;
    Values<OrvexEngine::Vector3> vector3Values;
    Values<OrvexEngine::Color> colorValues;
    Values<OrvexEngine::Space> spaceValues;
    Values<TweenKit::EaseType> easeTypeValues;
    Values<TweenKit::LoopType> loopTypeValues;
    Values<ScriptRef<OrvexEngine::GameObject>> gameObjectValues;
    Values<ScriptRef<OrvexEngine::Transform>> transformValues;
    Values<ScriptRef<OrvexEngine::AudioClip>> audioClipValues;
    Values<ScriptRef<OrvexEngine::AudioSource>> audioSourceValues;
    Values<ScriptRef<IndexList>> vector3Paths;
    Values<ScriptRef<IndexList>> transformPaths;
    ScriptRef<Table> values;
    Str runningTweenName;
    bool playAutomatically;
    float delay;
    TweenType type;
    bool showIconInScene;
    bool stopped;

    void ctor();
    // The first event of the object, in component order, under the name; ArgumentException when none.
    static ScriptRef<TweenKitEvent> GetEvent(const ScriptRef<OrvexEngine::GameObject>& obj, const Str& name);
    // Rebuilt from the stored arrays on first read; setting it rewrites the arrays.
    ScriptRef<Table> get_Values();
    void set_Values(const ScriptRef<Table>& table);
    void Play();
    void Stop();
    Enumerator StartEvent();

    void Start();
    void OnDrawGizmos();

    // One stored argument: the name to `keys`, the value (which must hold a T:
    // InvalidCastException, after the name went in) to its typed list, its position there to
    // `indexes`, and the extra string to `extras`.
    template <class T>
    void AppendTypedValue(const ScriptRef<System::List<Str>>& keys, const ScriptRef<System::List<int32_t>>& indexes,
                          const ScriptRef<System::List<T>>& typed, const ScriptRef<System::List<Str>>& extras, const Str& key,
                          const ScriptRef<ScriptObject>& value, const Str& extra);
    // The same with no extra string.
    template <class T>
    void AppendTypedValue(const ScriptRef<System::List<Str>>& keys, const ScriptRef<System::List<int32_t>>& indexes,
                          const ScriptRef<System::List<T>>& typed, const ScriptRef<System::List<Str>>& extras, const Str& key,
                          const ScriptRef<ScriptObject>& value) {
        AppendTypedValue<T>(keys, indexes, typed, extras, key, value, nullptr);
    }

private:
    void SerializeValues(const ScriptRef<Table>& table);
    void DeserializeValues();
    void LaunchTween(const ScriptRef<System::Hashtable>& table);
};

}  // namespace Tween
