/*
 * Forwards work on a curve's keys and wrap modes to the engine, and builds two ready-made curves
 * from a pair of keys. Whole key arrays cross through ArgumentOf and ResultOf, while a single
 * Keyframe crosses by address. Both constructors end in Init and finalizing ends in Cleanup, so
 * these two calls bracket the life of the curve's engine side. The ready-made curves take the same
 * constructor path as a curve built from a script's own key array.
 */
#include "Managed/OrvexEngine/AnimationCurve.h"

#include "Managed/OrvexEngine/ScriptArrayCalls.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using KeyArray = ScriptArrayOf<OrvexEngine::Keyframe>;

// Both slots are filled before the curve is made, because its constructor hands the array to Init
// at once. The keys keep the order given; nothing here sorts them by time.
ScriptRef<OrvexEngine::AnimationCurve> TwoKeyCurve(OrvexEngine::Keyframe first, OrvexEngine::Keyframe second) {
    ScriptRef<KeyArray> keys = KeyArray::Create(2);
    (*keys)[0] = first;
    (*keys)[1] = second;
    return New<OrvexEngine::AnimationCurve>(keys);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace ScriptArrayCalls;
using KeyArrayRef = const ScriptRef<ScriptArrayOf<Keyframe>>&;

void AnimationCurve::ctor(KeyArrayRef keys) { Init(keys); }
// A curve without keys sends a null array reference, not an array of length 0, so both
// constructors share Init.
void AnimationCurve::ctor() { Init(nullptr); }
void AnimationCurve::Cleanup() { ORVEX_ICALL("OrvexEngine.AnimationCurve::Cleanup", void(ScriptObject*))(this); }
// Cleanup runs with no ownership test, unlike the finalizer of an event record that may borrow its
// data. A curve object is therefore taken to own what lies behind it.
void AnimationCurve::Finalize() { Cleanup(); }
float AnimationCurve::Evaluate(float time) {
    return ORVEX_ICALL("OrvexEngine.AnimationCurve::Evaluate", float(ScriptObject*, float))(this, time);
}
// Each read makes a new engine call for the whole array, so a loop over the keys should fetch it
// once and keep the reference.
ScriptRef<ScriptArrayOf<Keyframe>> AnimationCurve::get_keys() { return GetKeys(); }
void AnimationCurve::set_keys(KeyArrayRef value) { SetKeys(value); }
int32_t AnimationCurve::AddKey(float time, float value) {
    return ORVEX_ICALL("OrvexEngine.AnimationCurve::AddKey", int32_t(ScriptObject*, float, float))(this, time, value);
}
int32_t AnimationCurve::AddKey(Keyframe key) { return AddKey_Internal(key); }
// key is a by-value parameter and so a named object, which is what lets it bind to the non-const
// reference of the next step. Anything the engine wrote through that address would end in this
// copy, not in the caller's key.
int32_t AnimationCurve::AddKey_Internal(Keyframe key) { return INTERNAL_CALL_AddKey_Internal(ScriptRef<AnimationCurve>(this), key); }
int32_t AnimationCurve::INTERNAL_CALL_AddKey_Internal(const ScriptRef<AnimationCurve>& self, Keyframe& key) {
    return ORVEX_ICALL("OrvexEngine.AnimationCurve::INTERNAL_CALL_AddKey_Internal", int32_t(ScriptObject*, Keyframe*))(
        self.Object(), &key);
}
// The result is the engine's own number and not an echo of index, so a caller that goes on working
// with the key should use the returned value.
int32_t AnimationCurve::MoveKey(int32_t index, Keyframe key) { return INTERNAL_CALL_MoveKey(ScriptRef<AnimationCurve>(this), index, key); }
int32_t AnimationCurve::INTERNAL_CALL_MoveKey(const ScriptRef<AnimationCurve>& self, int32_t index, Keyframe& key) {
    return ORVEX_ICALL("OrvexEngine.AnimationCurve::INTERNAL_CALL_MoveKey", int32_t(ScriptObject*, int32_t, Keyframe*))(
        self.Object(), index, &key);
}
void AnimationCurve::RemoveKey(int32_t index) {
    ORVEX_ICALL("OrvexEngine.AnimationCurve::RemoveKey", void(ScriptObject*, int32_t))(this, index);
}
Keyframe AnimationCurve::get_Item(int32_t index) { return GetKey_Internal(index); }
int32_t AnimationCurve::get_length() { return ORVEX_ICALL("OrvexEngine.AnimationCurve::get_length", int32_t(ScriptObject*))(this); }
void AnimationCurve::SetKeys(KeyArrayRef keys) {
    ORVEX_ICALL("OrvexEngine.AnimationCurve::SetKeys", void(ScriptObject*, ScriptArray*))(this, ArgumentOf(keys));
}
Keyframe AnimationCurve::GetKey_Internal(int32_t index) {
    // The engine returns the key through the pointer, not as a result, so a zeroed local is
    // prepared first and then returned by value. index goes on without a range check here.
    Keyframe key{};
    ORVEX_ICALL("OrvexEngine.AnimationCurve::GetKey_Internal", void(ScriptObject*, int32_t, Keyframe*))(this, index, &key);
    return key;
}
ScriptRef<ScriptArrayOf<Keyframe>> AnimationCurve::GetKeys() {
    // The engine hands back an untyped ScriptArray, and ResultOf gives it the Keyframe element
    // type that callers index with.
    return ResultOf<Keyframe>(ORVEX_ICALL("OrvexEngine.AnimationCurve::GetKeys", ScriptArray*(ScriptObject*))(this));
}
void AnimationCurve::SmoothTangents(int32_t index, float weight) {
    ORVEX_ICALL("OrvexEngine.AnimationCurve::SmoothTangents", void(ScriptObject*, int32_t, float))(this, index, weight);
}
// The slope is taken in double and rounded once; equal times give an infinity or NaN, not an error.
ScriptRef<AnimationCurve> AnimationCurve::StraightLine(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // From time 1, value 2 to time 3, value 8 the slope is 6 / 2 = 3. Swapping the two end points
    // gives -6 / -2, the same 3, though the keys are then stored in the swapped order.
    const auto slope = static_cast<float>((double(valueEnd) - double(valueStart)) / (double(timeEnd) - double(timeStart)));
    // The slope goes on the sides of the two keys that face each other, and the outer sides get 0.
    // Both inner sides need the same value for the segment between them to be straight.
    return ORVEX_FILE_ID::TwoKeyCurve(Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f));
}
// All four tangents are 0, so the curve is level at both keys. No slope is computed, and equal
// times therefore cause no division by zero here.
ScriptRef<AnimationCurve> AnimationCurve::SmoothStep(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return ORVEX_FILE_ID::TwoKeyCurve(Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f));
}
WrapMode AnimationCurve::get_preWrapMode() {
    return WrapMode(ORVEX_ICALL("OrvexEngine.AnimationCurve::get_preWrapMode", int32_t(ScriptObject*))(this));
}
void AnimationCurve::set_preWrapMode(WrapMode value) {
    ORVEX_ICALL("OrvexEngine.AnimationCurve::set_preWrapMode", void(ScriptObject*, int32_t))(this, int32_t(value));
}
// The modes before the first key and after the last are held apart: each has its own engine call,
// and setting one here does not set the other.
WrapMode AnimationCurve::get_postWrapMode() {
    return WrapMode(ORVEX_ICALL("OrvexEngine.AnimationCurve::get_postWrapMode", int32_t(ScriptObject*))(this));
}
void AnimationCurve::set_postWrapMode(WrapMode value) {
    ORVEX_ICALL("OrvexEngine.AnimationCurve::set_postWrapMode", void(ScriptObject*, int32_t))(this, int32_t(value));
}
void AnimationCurve::Init(KeyArrayRef keys) {
    // The null from the empty constructor passes through here too, so ArgumentOf has to accept a
    // null reference as well as a real array.
    ORVEX_ICALL("OrvexEngine.AnimationCurve::Init", void(ScriptObject*, ScriptArray*))(this, ArgumentOf(keys));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AnimationCurve, kEngineImage, "OrvexEngine", "AnimationCurve") {
    using namespace OrvexEngine;
    using KeyArrayRef = const ScriptRef<ScriptArrayOf<Keyframe>>&;
    // ctor and AddKey have two forms each, so ORVEX_OVERLOAD spells out the signature that picks
    // one. A change to either parameter list has to be repeated in this table, along with the
    // names in braces.
    c.field(ORVEX_FIELD(Internal, m_Ptr))
     .ctor(ORVEX_OVERLOAD(Public, ctor, void(KeyArrayRef)), {"keys"})
     .ctor(ORVEX_OVERLOAD(Public, ctor, void()))
     .method(ORVEX_METHOD(Private, Cleanup))
     .method(ORVEX_METHOD(Private, Finalize))
     .method(ORVEX_METHOD(Public, Evaluate), {"time"})
     .property("keys", ORVEX_METHOD(Public, get_keys), ORVEX_METHOD(Public, set_keys))
     .method(ORVEX_OVERLOAD(Public, AddKey, int32_t(float, float)), {"time", "value"})
     .method(ORVEX_OVERLOAD(Public, AddKey, int32_t(Keyframe)), {"key"})
     .method(ORVEX_METHOD(Private, AddKey_Internal), {"key"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_AddKey_Internal), {"self", "key"})
     .method(ORVEX_METHOD(Public, MoveKey), {"index", "key"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_MoveKey), {"self", "index", "key"})
     .method(ORVEX_METHOD(Public, RemoveKey), {"index"})
     .property("Item", ORVEX_METHOD(Public, get_Item), kNoAccessor)
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .method(ORVEX_METHOD(Private, SetKeys), {"keys"})
     .method(ORVEX_METHOD(Private, GetKey_Internal), {"index"})
     .method(ORVEX_METHOD(Private, GetKeys))
     .method(ORVEX_METHOD(Public, SmoothTangents), {"index", "weight"})
     .method(ORVEX_STATIC_METHOD(Public, StraightLine), {"timeStart", "valueStart", "timeEnd", "valueEnd"})
     .method(ORVEX_STATIC_METHOD(Public, SmoothStep), {"timeStart", "valueStart", "timeEnd", "valueEnd"})
     .property("preWrapMode", ORVEX_METHOD(Public, get_preWrapMode), ORVEX_METHOD(Public, set_preWrapMode))
     .property("postWrapMode", ORVEX_METHOD(Public, get_postWrapMode), ORVEX_METHOD(Public, set_postWrapMode))
     .method(ORVEX_METHOD(Private, Init), {"keys"});
}
