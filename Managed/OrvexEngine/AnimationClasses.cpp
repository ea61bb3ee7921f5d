/*
 * Script calls enter through the tables at the end, reach a short member here and leave through an
 * internal call that is bound by a text name and a signature written out by hand. The object
 * itself goes first as a ScriptObject pointer, reference arguments are unwrapped to raw pointers,
 * and object results are wrapped again as typed references. No property value is kept on the
 * managed side, so a setter and the getter of the same property meet in the engine. The one piece
 * of managed state read here is the ownership flag of an event record.
 */
#include "Managed/OrvexEngine/AnimationClasses.h"

#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace OrvexEngine {

// A record with ownsEvent 0 borrows the clip's own event, so calling Destroy for it would free
// something the clip still uses; with 1 the call is made. The flag stays set afterwards, so this
// counts on running once per record.
void AnimationEvent::Finalize() {
    if (ownsEvent != 0) ORVEX_ICALL("OrvexEngine.AnimationEvent::Destroy", void(ScriptObject*))(this);
}

// The new object passes itself and gets nothing back, so whatever ties it to an engine clip has to
// happen inside the call.
void AnimationClip::ctor() { ORVEX_ICALL("OrvexEngine.AnimationClip::Internal_CreateAnimationClip", void(ScriptObject*))(this); }
float AnimationClip::get_length() { return ORVEX_ICALL("OrvexEngine.AnimationClip::get_length", float(ScriptObject*))(this); }
float AnimationClip::get_frameRate() {
    return ORVEX_ICALL("OrvexEngine.AnimationClip::get_frameRate", float(ScriptObject*))(this);
}
void AnimationClip::set_frameRate(float value) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::set_frameRate", void(ScriptObject*, float))(this, value);
}
// The mode crosses as a plain int32_t and is neither checked nor mapped on the way, so callers of
// this pair work with raw numbers.
int32_t AnimationClip::get_wrapMode() {
    return ORVEX_ICALL("OrvexEngine.AnimationClip::get_wrapMode", int32_t(ScriptObject*))(this);
}
void AnimationClip::set_wrapMode(int32_t value) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::set_wrapMode", void(ScriptObject*, int32_t))(this, value);
}
void AnimationClip::SetCurve(const ScriptRef<ScriptString>& relativePath, const ScriptRef<System::Type>& type,
                             const ScriptRef<ScriptString>& propertyName, const ScriptRef<AnimationCurve>& curve) {
    // The compiler checks the arguments against the signature given here, not against the engine
    // function behind the text name. relativePath and propertyName have the same type, so swapping
    // them would still compile.
    ORVEX_ICALL("OrvexEngine.AnimationClip::SetCurve",
                void(ScriptObject*, ScriptString*, ScriptObject*, ScriptString*, ScriptObject*))(
        this, relativePath.Get(), type.Object(), propertyName.Get(), curve.Object());
}
void AnimationClip::ClearCurves() {
    // The bound name carries an INTERNAL_CALL_ prefix that the method lacks. The text picks the
    // engine function, so it must not be shortened to match the method.
    ORVEX_ICALL("OrvexEngine.AnimationClip::INTERNAL_CALL_ClearCurves", void(ScriptObject*))(this);
}
void AnimationClip::AddEvent(const ScriptRef<AnimationEvent>& event) {
    ORVEX_ICALL("OrvexEngine.AnimationClip::AddEvent", void(ScriptObject*, ScriptObject*))(this, event.Object());
}

void AnimationState::set_enabled(bool value) {
    ORVEX_ICALL("OrvexEngine.AnimationState::set_enabled", void(ScriptObject*, bool))(this, value);
}
float AnimationState::get_weight() { return ORVEX_ICALL("OrvexEngine.AnimationState::get_weight", float(ScriptObject*))(this); }
void AnimationState::set_weight(float value) {
    ORVEX_ICALL("OrvexEngine.AnimationState::set_weight", void(ScriptObject*, float))(this, value);
}
float AnimationState::get_time() { return ORVEX_ICALL("OrvexEngine.AnimationState::get_time", float(ScriptObject*))(this); }
void AnimationState::set_time(float value) {
    ORVEX_ICALL("OrvexEngine.AnimationState::set_time", void(ScriptObject*, float))(this, value);
}
// Time and normalized time use separate engine calls. No conversion by length is done here, so the
// relation between the two is the engine's to keep.
float AnimationState::get_normalizedTime() {
    return ORVEX_ICALL("OrvexEngine.AnimationState::get_normalizedTime", float(ScriptObject*))(this);
}
void AnimationState::set_normalizedTime(float value) {
    ORVEX_ICALL("OrvexEngine.AnimationState::set_normalizedTime", void(ScriptObject*, float))(this, value);
}
float AnimationState::get_speed() { return ORVEX_ICALL("OrvexEngine.AnimationState::get_speed", float(ScriptObject*))(this); }
void AnimationState::set_speed(float value) {
    ORVEX_ICALL("OrvexEngine.AnimationState::set_speed", void(ScriptObject*, float))(this, value);
}
float AnimationState::get_length() { return ORVEX_ICALL("OrvexEngine.AnimationState::get_length", float(ScriptObject*))(this); }
void AnimationState::set_layer(int32_t value) {
    ORVEX_ICALL("OrvexEngine.AnimationState::set_layer", void(ScriptObject*, int32_t))(this, value);
}
// The engine returns a raw ScriptString pointer, and FromObject turns it into the typed reference
// that callers hold.
ScriptRef<ScriptString> AnimationState::get_name() {
    return ScriptRef<ScriptString>::FromObject(
        ORVEX_ICALL("OrvexEngine.AnimationState::get_name", ScriptString*(ScriptObject*))(this));
}
ScriptRef<AnimationClip> AnimationState::get_clip() {
    return ScriptRef<AnimationClip>::FromObject(
        ORVEX_ICALL("OrvexEngine.AnimationState::get_clip", ScriptObject*(ScriptObject*))(this));
}

ScriptRef<AnimationClip> Animation::get_clip() {
    return ScriptRef<AnimationClip>::FromObject(ORVEX_ICALL("OrvexEngine.Animation::get_clip", ScriptObject*(ScriptObject*))(this));
}
void Animation::set_clip(const ScriptRef<AnimationClip>& value) {
    ORVEX_ICALL("OrvexEngine.Animation::set_clip", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
bool Animation::get_isPlaying() { return ORVEX_ICALL("OrvexEngine.Animation::get_isPlaying", bool(ScriptObject*))(this); }
bool Animation::IsPlaying(const ScriptRef<ScriptString>& name) {
    return ORVEX_ICALL("OrvexEngine.Animation::IsPlaying", bool(ScriptObject*, ScriptString*))(this, name.Get());
}
// mode is passed on as it comes: 0 stops the states of the same layer, 4 those of every layer. The
// 1 of LegacyPlayMode gets no special handling here and is not turned into a queue request.
bool Animation::Play(const ScriptRef<ScriptString>& animation, int32_t mode) {
    return ORVEX_ICALL("OrvexEngine.Animation::Play", bool(ScriptObject*, ScriptString*, int32_t))(this, animation.Get(), mode);
}
void Animation::CrossFade(const ScriptRef<ScriptString>& animation, float fadeLength, int32_t mode) {
    ORVEX_ICALL("OrvexEngine.Animation::CrossFade", void(ScriptObject*, ScriptString*, float, int32_t))(
        this, animation.Get(), fadeLength, mode);
}
// queue comes before mode and both are int32_t, so the compiler can't catch a swap. With queue 0
// and mode 4 the state waits for the others and stops every layer; written the other way round, 4
// would arrive as the queue mode.
ScriptRef<AnimationState> Animation::PlayQueued(const ScriptRef<ScriptString>& animation, int32_t queue, int32_t mode) {
    return ScriptRef<AnimationState>::FromObject(
        ORVEX_ICALL("OrvexEngine.Animation::PlayQueued", ScriptObject*(ScriptObject*, ScriptString*, int32_t, int32_t))(
            this, animation.Get(), queue, mode));
}
void Animation::Stop() { ORVEX_ICALL("OrvexEngine.Animation::INTERNAL_CALL_Stop", void(ScriptObject*))(this); }
// The frame range goes on as given: a range from 10 to 5 is not reordered here.
void Animation::AddClip(const ScriptRef<AnimationClip>& clip, const ScriptRef<ScriptString>& newName, int32_t firstFrame,
                        int32_t lastFrame, bool addLoopFrame) {
    ORVEX_ICALL("OrvexEngine.Animation::AddClip", void(ScriptObject*, ScriptObject*, ScriptString*, int32_t, int32_t, bool))(
        this, clip.Object(), newName.Get(), firstFrame, lastFrame, addLoopFrame);
}
void Animation::RemoveClip(const ScriptRef<AnimationClip>& clip) {
    ORVEX_ICALL("OrvexEngine.Animation::RemoveClip", void(ScriptObject*, ScriptObject*))(this, clip.Object());
}
int32_t Animation::GetClipCount() { return ORVEX_ICALL("OrvexEngine.Animation::GetClipCount", int32_t(ScriptObject*))(this); }
// The indexer is bound to the engine's GetState, so there is no internal call named after
// get_Item. A name without a state gives null, which callers must test for before using the
// result.
ScriptRef<AnimationState> Animation::get_Item(const ScriptRef<ScriptString>& name) {
    return ScriptRef<AnimationState>::FromObject(
        ORVEX_ICALL("OrvexEngine.Animation::GetState", ScriptObject*(ScriptObject*, ScriptString*))(this, name.Get()));
}
int32_t Animation::GetStateCount() { return ORVEX_ICALL("OrvexEngine.Animation::GetStateCount", int32_t(ScriptObject*))(this); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AnimationEvent, kEngineImage, "OrvexEngine", "AnimationEvent") {
    c.field(ORVEX_FIELD(Internal, nativeEvent)).field(ORVEX_FIELD(Internal, ownsEvent)).method(ORVEX_METHOD(Private, Finalize));
}
// The names in braces follow the order of the C++ parameters, but the text itself is free:
// AddEvent publishes evt where the member says event.
ORVEX_REGISTER(OrvexEngine::AnimationClip, kEngineImage, "OrvexEngine", "AnimationClip") {
    c.ctor(ORVEX_METHOD(Public, ctor))
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .property("frameRate", ORVEX_METHOD(Public, get_frameRate), ORVEX_METHOD(Public, set_frameRate))
     .property("wrapMode", ORVEX_METHOD(Public, get_wrapMode), ORVEX_METHOD(Public, set_wrapMode))
     .method(ORVEX_METHOD(Public, SetCurve), {"relativePath", "type", "propertyName", "curve"})
     .method(ORVEX_METHOD(Public, ClearCurves))
     .method(ORVEX_METHOD(Public, AddEvent), {"evt"});
}
// The getter slot comes before the setter slot, and kNoAccessor fills the missing half: enabled
// and layer can be set but not read, while length, name and clip can be read but not set. No
// constructor is registered; in this file states come from PlayQueued and the indexer.
ORVEX_REGISTER(OrvexEngine::AnimationState, kEngineImage, "OrvexEngine", "AnimationState") {
    c.property("enabled", kNoAccessor, ORVEX_METHOD(Public, set_enabled))
     .property("weight", ORVEX_METHOD(Public, get_weight), ORVEX_METHOD(Public, set_weight))
     .property("time", ORVEX_METHOD(Public, get_time), ORVEX_METHOD(Public, set_time))
     .property("normalizedTime", ORVEX_METHOD(Public, get_normalizedTime), ORVEX_METHOD(Public, set_normalizedTime))
     .property("speed", ORVEX_METHOD(Public, get_speed), ORVEX_METHOD(Public, set_speed))
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .property("layer", kNoAccessor, ORVEX_METHOD(Public, set_layer))
     .property("name", ORVEX_METHOD(Public, get_name), kNoAccessor)
     .property("clip", ORVEX_METHOD(Public, get_clip), kNoAccessor);
}
// Each method name has a single form in this class, so ORVEX_METHOD can take it without a
// signature. A second overload of Play, for example, would make the bare name ambiguous.
ORVEX_REGISTER(OrvexEngine::Animation, kEngineImage, "OrvexEngine", "Animation") {
    c.property("clip", ORVEX_METHOD(Public, get_clip), ORVEX_METHOD(Public, set_clip))
     .property("isPlaying", ORVEX_METHOD(Public, get_isPlaying), kNoAccessor)
     .method(ORVEX_METHOD(Public, IsPlaying), {"name"})
     .method(ORVEX_METHOD(Public, Play), {"animation", "mode"})
     .method(ORVEX_METHOD(Public, CrossFade), {"animation", "fadeLength", "mode"})
     .method(ORVEX_METHOD(Public, PlayQueued), {"animation", "queue", "mode"})
     .method(ORVEX_METHOD(Public, Stop))
     .method(ORVEX_METHOD(Public, AddClip), {"clip", "newName", "firstFrame", "lastFrame", "addLoopFrame"})
     .method(ORVEX_METHOD(Public, RemoveClip), {"clip"})
     .method(ORVEX_METHOD(Public, GetClipCount))
     .property("Item", ORVEX_METHOD(Public, get_Item), kNoAccessor)
     .method(ORVEX_METHOD(Public, GetStateCount));
}
