// Script classes of a test assembly ("FieldTestScripts.dll") whose fields cover every kind that
// script-field serialization knows, and the ones it leaves out.
#pragma once
#include <cstdint>

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Managed/OrvexEngine/GUIStyle.h"
#include "Managed/OrvexEngine/Gradient.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ValueTypes.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Delegates/Delegate.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace FieldTestScripts {

inline constexpr const char* kImage = "FieldTestScripts";

enum class Mode : int32_t { Off, On, Auto };
enum class Small : uint8_t { A, B, C };
enum class Wide : int64_t { Far = 1 };

// Serializable.
class Inner final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Inner);
public:
    int32_t a;
    float b;
};
struct Pair {
    int32_t x;
    float y;
};
// Serializable, with no serialized field.
class Empty final : public ScriptObject { ORVEX_SCRIPT_CLASS(Empty); };
// Not marked serializable.
class Plain final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Plain);
public:
    int32_t value;
};

// A public int holding 5, a private string marked SerializeField, a public bool, a float array.
class Example final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Example);
public:
    int32_t number;
private:
    ScriptRef<ScriptString> letter;
public:
    bool flag;
    ScriptRef<ScriptArrayOf<float>> values;
    void SetLetter(const ScriptRef<ScriptString>& text) { letter = text; }
};

// One field of every serialized kind; a scriptable object so it can live in a serialized file.
class EveryKind final : public OrvexEngine::ScriptableObject {
    ORVEX_SCRIPT_CLASS(EveryKind);
public:
    bool flag;
    uint8_t byte;
    int32_t number;
    float single;
    double precise;
    ScriptRef<ScriptString> text;
    Mode mode;
    Small small;
    OrvexEngine::Vector2 v2;
    OrvexEngine::Vector3 v3;
    OrvexEngine::Vector4 v4;
    OrvexEngine::Rect rect;
    OrvexEngine::Quaternion rotation;
    OrvexEngine::Matrix4x4 matrix;
    OrvexEngine::Bounds bounds;
    OrvexEngine::Color color;
    OrvexEngine::Color32 color32;
    OrvexEngine::LayerMask mask;
    ScriptRef<OrvexEngine::AnimationCurve> curve;
    ScriptRef<OrvexEngine::Gradient> gradient;
    ScriptRef<OrvexEngine::RectOffset> offset;
    ScriptRef<OrvexEngine::GUIStyle> style;
    ScriptRef<OrvexEngine::ScriptableObject> other;
    ScriptRef<Inner> inner;
    Pair pair;
    ScriptRef<ScriptArrayOf<int32_t>> numbers;
    ScriptRef<System::List<int32_t>> numberList;
    ScriptRef<ScriptArrayOf<bool>> flags;
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptString>>> texts;
    ScriptRef<ScriptArrayOf<OrvexEngine::Matrix4x4>> matrices;
    ScriptRef<ScriptArrayOf<Pair>> pairs;
    ScriptRef<ScriptArrayOf<ScriptRef<Inner>>> inners;
    ScriptRef<System::List<ScriptRef<Inner>>> innerList;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::ScriptableObject>>> others;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::RectOffset>>> offsets;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::GUIStyle>>> styles;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::AnimationCurve>>> curves;
};

// A scriptable object that other fields may refer to.
class Target final : public OrvexEngine::ScriptableObject {
    ORVEX_SCRIPT_CLASS(Target);
public:
    int32_t value;
};
// References typed to Target, for objects of the wrong class.
class TargetHolder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TargetHolder);
public:
    ScriptRef<Target> target;
    ScriptRef<ScriptArrayOf<ScriptRef<Target>>> targets;
};

// Fields that are never serialized, beside one that is.
class Skipped : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Skipped);
public:
    int32_t kept;
    int32_t hidden;                                  // private
    static int32_t shared;                           // static
    int32_t transientValue;                          // not serialized
    ScriptRef<System::MulticastDelegate> callback;   // a delegate
    ScriptRef<Skipped> self;                         // its own class
    int16_t shortValue;
    uint32_t unsignedValue;
    int64_t longValue;
    char16_t character;
    ScriptRef<Plain> plain;                          // not serializable
    ScriptRef<ScriptArrayOf<ScriptRef<ScriptArrayOf<int32_t>>>> jagged;
    Wide wide;                                       // logged, no bytes
    Small small;
};
class DerivedSkipped final : public Skipped {
    ORVEX_SCRIPT_CLASS(DerivedSkipped);
public:
    int32_t own;
};
// Every field serialized, private ones included; the base's private fields follow its own mark.
class PrivateFields final : public Skipped {
    ORVEX_SCRIPT_CLASS(PrivateFields);
    int32_t secret;
};

// Counts its callbacks.
class Callbacks final : public ScriptObject, public OrvexEngine::ISerializationCallbackReceiver {
    ORVEX_SCRIPT_CLASS(Callbacks);
public:
    int32_t value;
    int32_t before;
    int32_t after;
    void OnBeforeSerialize() override { ++before; }
    void OnAfterDeserialize() override { ++after; }
};

// Destroys itself from a serialization callback: before it is written (when `destroyWhen` is 1) or
// after it is read (2), once; or after the next read of any instance while `destroyOnNextRead` is set.
class DestroyedWhileCopied final : public OrvexEngine::ScriptableObject, public OrvexEngine::ISerializationCallbackReceiver {
    ORVEX_SCRIPT_CLASS(DestroyedWhileCopied);
public:
    int32_t value;
    int32_t destroyWhen;
    static inline bool destroyOnNextRead = false;
    void OnBeforeSerialize() override { DestroyIf(1); }
    void OnAfterDeserialize() override { DestroyIf(2); }

private:
    void DestroyIf(int32_t when);
};

// Destroys the object its field refers to after it is read.
class DestroysOtherWhenRead final : public OrvexEngine::ScriptableObject, public OrvexEngine::ISerializationCallbackReceiver {
    ORVEX_SCRIPT_CLASS(DestroysOtherWhenRead);
public:
    ScriptRef<OrvexEngine::ScriptableObject> other;
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;
};

// Mutually recursive classes: what a class reached at nesting level 8 holds is not serialized.
class Pong;
class Ping final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Ping);
public:
    ScriptRef<Pong> pong;
    int32_t depth;
};
class Pong final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Pong);
public:
    ScriptRef<Ping> ping;
};
class Wide6B;
class Wide6A final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Wide6A);
public:
    ScriptRef<Wide6B> b0, b1, b2, b3, b4, b5;
};
class Wide6B final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Wide6B);
public:
    ScriptRef<Wide6A> a0, a1, a2, a3, a4, a5;
};

// Wrapper fields and arrays of them.
class Wrappers final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Wrappers);
public:
    ScriptRef<OrvexEngine::GUIStyle> style;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::RectOffset>>> offsets;
    ScriptRef<OrvexEngine::AnimationCurve> curve;
};

// Nested classes, wrappers, arrays and lists that start null.
class NullHolder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(NullHolder);
public:
    ScriptRef<Inner> inner;
    ScriptRef<OrvexEngine::GUIStyle> style;
    ScriptRef<OrvexEngine::AnimationCurve> curve;
    ScriptRef<ScriptArrayOf<ScriptRef<Inner>>> inners;
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::ScriptableObject>>> others;
    ScriptRef<System::List<int32_t>> numbers;
    ScriptRef<ScriptArrayOf<ScriptRef<Empty>>> empties;
    ScriptRef<Ping> ping;
};

}  // namespace FieldTestScripts
