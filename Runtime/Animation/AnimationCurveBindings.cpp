// Internal calls of the managed AnimationCurve class: its object holds the engine curve's address
// (made by its constructors through Init, freed by its finaliser through Cleanup).
#include <algorithm>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Animation/CurveKeyEditing.h"
#include "Runtime/Animation/ScriptingNativeRecord.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingExceptions.h"

namespace { namespace ORVEX_FILE_ID {

AnimationCurve& Self(ScriptObject* self) { return NativeRecordOrThrow<AnimationCurve>(self); }

// A negative index is reported before a missing curve.
AnimationCurve& KeyOwner(ScriptObject* self, int32_t index, const char* method) {
    if (index < 0) RaiseIndexOutOfRangeException("%s", method);
    AnimationCurve& curve = Self(self);
    if (index >= curve.GetKeyCount()) RaiseIndexOutOfRangeException("%s", method);
    return curve;
}

// A null array gives no keys; the order of keys of equal time is not kept.
void SetKeysFrom(AnimationCurve& curve, ScriptArray* keys) {
    const int32_t count = keys != nullptr ? GetScriptingArraySize(keys) : 0;
    AnimationCurve::KeyframeContainer& stored = curve.GetKeys();
    stored.clear();
    stored.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        const Keyframe& key = *static_cast<const Keyframe*>(ScriptingArrayElementAddress(keys, i, sizeof(Keyframe)));
        if (HasKeyTime(key)) stored.push_back(key);
    }
    if (stored.size() != size_t(count)) ErrorString("Curve keys whose time is not a number or infinite were left out of the curve.");
    std::sort(stored.begin(), stored.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    curve.ResetCaches();
}

}}  // namespace ::ORVEX_FILE_ID

// A new curve has no keys and clamps at both ends; a wrapper class without the field keeps none.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::Init", void, (ScriptObject* self, ScriptArray* keys)) {
    void** slot = FindNativeRecordSlot(self);
    if (slot == nullptr) return;
    auto* curve = ORVEX_NEW(AnimationCurve, kMemAnimation)(kMemAnimation);
    ORVEX_FILE_ID::SetKeysFrom(*curve, keys);
    *slot = curve;
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::Cleanup", void, (ScriptObject* self)) {
    void** slot = FindNativeRecordSlot(self);
    if (slot == nullptr || *slot == nullptr) return;
    ORVEX_DELETE(static_cast<AnimationCurve*>(*slot), kMemAnimation);
    *slot = nullptr;
}

ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::Evaluate", float, (ScriptObject* self, float time)) {
    return ORVEX_FILE_ID::Self(self).Evaluate(time);
}
// A time of no finite number is refused as a clash is: -1 and no change.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::AddKey", int32_t, (ScriptObject* self, float time, float value)) {
    return AddKeySmoothed(ORVEX_FILE_ID::Self(self), time, value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::INTERNAL_CALL_AddKey_Internal", int32_t, (ScriptObject* self, Keyframe* key)) {
    return ORVEX_FILE_ID::Self(self).AddKey(*key);
}
// A time of no finite number keeps the key's old time, as a time too near a neighbour does.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::INTERNAL_CALL_MoveKey", int32_t, (ScriptObject* self, int32_t index, Keyframe* key)) {
    AnimationCurve& curve = ORVEX_FILE_ID::KeyOwner(self, index, "MoveKey");
    Keyframe moved = *key;
    if (!HasKeyTime(moved)) moved.time = curve.GetKey(index).time;
    return MoveCurveKey(curve, index, moved);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::RemoveKey", void, (ScriptObject* self, int32_t index)) {
    ORVEX_FILE_ID::KeyOwner(self, index, "RemoveKey").RemoveKeys(index, index + 1);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::get_length", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetKeyCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::SetKeys", void, (ScriptObject* self, ScriptArray* keys)) {
    ORVEX_FILE_ID::SetKeysFrom(ORVEX_FILE_ID::Self(self), keys);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::GetKey_Internal", void, (ScriptObject* self, int32_t index, Keyframe* out)) {
    *out = ORVEX_FILE_ID::KeyOwner(self, index, "GetKey").GetKey(index);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::GetKeys", ScriptArray*, (ScriptObject* self)) {
    const AnimationCurve& curve = ORVEX_FILE_ID::Self(self);
    ScriptRef<ScriptArray> keys = CreateScriptingArray(GetCommonScriptingClasses().Class(kCommonKeyframe), curve.GetKeyCount());
    for (int32_t i = 0; keys && i < curve.GetKeyCount(); ++i)
        *static_cast<Keyframe*>(ScriptingArrayElementAddress(keys.Get(), i, sizeof(Keyframe))) = curve.GetKey(i);
    return keys.Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::SmoothTangents", void, (ScriptObject* self, int32_t index, float weight)) {
    SmoothKeyTangent(ORVEX_FILE_ID::KeyOwner(self, index, "SmoothTangents"), index, weight);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::get_preWrapMode", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetPreInfinity();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::set_preWrapMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).SetPreInfinity(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::get_postWrapMode", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetPostInfinity();
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationCurve::set_postWrapMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).SetPostInfinity(mode);
}
