/*
 * Gives scripts the animation component as a thin layer over native calls: playback, fading,
 * clips, states and settings are handled natively, and no playback state is kept here. Short
 * overloads fill in defaults and hand on to the fullest one, which makes the call. References
 * cross as raw object pointers and enums as 32-bit integers. Enumerator walks the states by index,
 * using GetStateCount and GetStateAtIndex.
 */
#include "Managed/OrvexEngine/Animation.h"

#include <limits>

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/AnimationState.h"
#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

// Shared by the CrossFade, Blend and CrossFadeQueued overloads that take no fade length, so a
// change here alters all three.
constexpr float kDefaultFadeLength = 0.3f;

// Name is the native method's full name, fixed at compile time, so each name gets its own
// instantiation. ByName, SetFlag and SetInt cover the calls that take one argument and return
// nothing.
template <Orvex::Script::LiteralText Name> void ByName(ScriptObject* self, const ScriptRef<ScriptString>& name) {
    ORVEX_ICALL(Name, void(ScriptObject*, ScriptString*))(self, name.Get());
}
template <Orvex::Script::LiteralText Name> void SetFlag(ScriptObject* self, bool value) {
    ORVEX_ICALL(Name, void(ScriptObject*, bool))(self, value);
}
// Also carries enum values, which the callers cast to int32_t first.
template <Orvex::Script::LiteralText Name> void SetInt(ScriptObject* self, int32_t value) {
    ORVEX_ICALL(Name, void(ScriptObject*, int32_t))(self, value);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;
using StringRef = const ScriptRef<ScriptString>&;

ScriptRef<AnimationClip> Animation::get_clip() { return ObjectResult<AnimationClip, "OrvexEngine.Animation::get_clip">(this); }
void Animation::set_clip(const ScriptRef<AnimationClip>& value) {
    ORVEX_ICALL("OrvexEngine.Animation::set_clip", void(ScriptObject*, ScriptObject*))(this, value.Object());
}
bool Animation::get_playAutomatically() { return FlagResult<"OrvexEngine.Animation::get_playAutomatically">(this); }
void Animation::set_playAutomatically(bool value) { ORVEX_FILE_ID::SetFlag<"OrvexEngine.Animation::set_playAutomatically">(this, value); }
// The enum travels as a plain integer in both directions, and the number is cast without a check
// that it names a WrapMode constant.
WrapMode Animation::get_wrapMode() { return WrapMode(CountResult<"OrvexEngine.Animation::get_wrapMode">(this)); }
void Animation::set_wrapMode(WrapMode value) { ORVEX_FILE_ID::SetInt<"OrvexEngine.Animation::set_wrapMode">(this, int32_t(value)); }
// The calls without arguments go through a static INTERNAL_CALL_ method that takes the component
// as an explicit self, so the instance wraps itself in a reference first.
void Animation::Stop() { INTERNAL_CALL_Stop(ScriptRef<Animation>(this)); }
void Animation::INTERNAL_CALL_Stop(const ScriptRef<Animation>& self) { Command<"OrvexEngine.Animation::INTERNAL_CALL_Stop">(self.Object()); }
// Stopping by name uses a native method of its own, apart from the one that stops without a name;
// Rewind is split in the same way.
void Animation::Stop(StringRef name) { Internal_StopByName(name); }
void Animation::Internal_StopByName(StringRef name) { ORVEX_FILE_ID::ByName<"OrvexEngine.Animation::Internal_StopByName">(this, name); }
void Animation::Rewind(StringRef name) { Internal_RewindByName(name); }
void Animation::Internal_RewindByName(StringRef name) { ORVEX_FILE_ID::ByName<"OrvexEngine.Animation::Internal_RewindByName">(this, name); }
void Animation::Rewind() { INTERNAL_CALL_Rewind(ScriptRef<Animation>(this)); }
void Animation::INTERNAL_CALL_Rewind(const ScriptRef<Animation>& self) {
    Command<"OrvexEngine.Animation::INTERNAL_CALL_Rewind">(self.Object());
}
// Follows the same static route as Stop and Rewind without a name.
void Animation::Sample() { INTERNAL_CALL_Sample(ScriptRef<Animation>(this)); }
void Animation::INTERNAL_CALL_Sample(const ScriptRef<Animation>& self) {
    Command<"OrvexEngine.Animation::INTERNAL_CALL_Sample">(self.Object());
}
bool Animation::get_isPlaying() { return FlagResult<"OrvexEngine.Animation::get_isPlaying">(this); }
bool Animation::IsPlaying(StringRef name) {
    return ORVEX_ICALL("OrvexEngine.Animation::IsPlaying", bool(ScriptObject*, ScriptString*))(this, name.Get());
}
// The indexer scripts use to look up a state by name; it gives whatever GetState returns.
ScriptRef<AnimationState> Animation::get_Item(StringRef name) { return GetState(name); }
// Calls without an animation name end in PlayDefaultAnimation, while those with a name end in the
// native Play. Both default to StopSameLayer.
bool Animation::Play() { return Play(PlayMode::StopSameLayer); }
bool Animation::Play(PlayMode mode) { return PlayDefaultAnimation(mode); }
// The result is the native side's answer, passed through unchanged.
bool Animation::Play(StringRef animation, PlayMode mode) {
    return ORVEX_ICALL("OrvexEngine.Animation::Play", bool(ScriptObject*, ScriptString*, int32_t))(this, animation.Get(), int32_t(mode));
}
bool Animation::Play(StringRef animation) { return Play(animation, PlayMode::StopSameLayer); }
// The two shorter overloads end here, so this is the single place where a direct cross-fade
// reaches native code.
void Animation::CrossFade(StringRef animation, float fadeLength, PlayMode mode) {
    ORVEX_ICALL("OrvexEngine.Animation::CrossFade", void(ScriptObject*, ScriptString*, float, int32_t))(
        this, animation.Get(), fadeLength, int32_t(mode));
}
void Animation::CrossFade(StringRef animation, float fadeLength) { CrossFade(animation, fadeLength, PlayMode::StopSameLayer); }
void Animation::CrossFade(StringRef animation) { CrossFade(animation, ORVEX_FILE_ID::kDefaultFadeLength, PlayMode::StopSameLayer); }
// Unlike CrossFade, this takes a target weight and no PlayMode.
void Animation::Blend(StringRef animation, float targetWeight, float fadeLength) {
    ORVEX_ICALL("OrvexEngine.Animation::Blend", void(ScriptObject*, ScriptString*, float, float))(
        this, animation.Get(), targetWeight, fadeLength);
}
void Animation::Blend(StringRef animation, float targetWeight) { Blend(animation, targetWeight, ORVEX_FILE_ID::kDefaultFadeLength); }
// Without a weight, the target is the full weight of 1, reached over the default 0.3 fade.
void Animation::Blend(StringRef animation) { Blend(animation, 1.0f, ORVEX_FILE_ID::kDefaultFadeLength); }
// The queued forms return the AnimationState the native call hands back, wrapped in a typed
// reference, where plain CrossFade returns nothing.
ScriptRef<AnimationState> Animation::CrossFadeQueued(StringRef animation, float fadeLength, QueueMode queue, PlayMode mode) {
    return ScriptRef<AnimationState>::FromObject(
        ORVEX_ICALL("OrvexEngine.Animation::CrossFadeQueued", ScriptObject*(ScriptObject*, ScriptString*, float, int32_t, int32_t))(
            this, animation.Get(), fadeLength, int32_t(queue), int32_t(mode)));
}
ScriptRef<AnimationState> Animation::CrossFadeQueued(StringRef animation, float fadeLength, QueueMode queue) {
    return CrossFadeQueued(animation, fadeLength, queue, PlayMode::StopSameLayer);
}
// The defaults are CompleteOthers and StopSameLayer; a caller who wants PlayNow has to name the
// queue mode.
ScriptRef<AnimationState> Animation::CrossFadeQueued(StringRef animation, float fadeLength) {
    return CrossFadeQueued(animation, fadeLength, QueueMode::CompleteOthers, PlayMode::StopSameLayer);
}
ScriptRef<AnimationState> Animation::CrossFadeQueued(StringRef animation) {
    return CrossFadeQueued(animation, ORVEX_FILE_ID::kDefaultFadeLength, QueueMode::CompleteOthers, PlayMode::StopSameLayer);
}
// Has the same queue and play modes as CrossFadeQueued but no fade length.
ScriptRef<AnimationState> Animation::PlayQueued(StringRef animation, QueueMode queue, PlayMode mode) {
    return ScriptRef<AnimationState>::FromObject(
        ORVEX_ICALL("OrvexEngine.Animation::PlayQueued", ScriptObject*(ScriptObject*, ScriptString*, int32_t, int32_t))(
            this, animation.Get(), int32_t(queue), int32_t(mode)));
}
ScriptRef<AnimationState> Animation::PlayQueued(StringRef animation, QueueMode queue) {
    return PlayQueued(animation, queue, PlayMode::StopSameLayer);
}
ScriptRef<AnimationState> Animation::PlayQueued(StringRef animation) {
    return PlayQueued(animation, QueueMode::CompleteOthers, PlayMode::StopSameLayer);
}
// The whole clip, without a loop frame.
void Animation::AddClip(const ScriptRef<AnimationClip>& clip, StringRef newName) {
    // The integer limits serve as first and last frame, so any frame number falls within the
    // range.
    AddClip(clip, newName, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), false);
}
void Animation::AddClip(const ScriptRef<AnimationClip>& clip, StringRef newName, int32_t firstFrame, int32_t lastFrame,
                        bool addLoopFrame) {
    ORVEX_ICALL("OrvexEngine.Animation::AddClip", void(ScriptObject*, ScriptObject*, ScriptString*, int32_t, int32_t, bool))(
        this, clip.Object(), newName.Get(), firstFrame, lastFrame, addLoopFrame);
}
// Cuts out a range of frames, again without a loop frame; only the five-argument overload can ask
// for one.
void Animation::AddClip(const ScriptRef<AnimationClip>& clip, StringRef newName, int32_t firstFrame, int32_t lastFrame) {
    AddClip(clip, newName, firstFrame, lastFrame, false);
}
void Animation::RemoveClip(const ScriptRef<AnimationClip>& clip) {
    ORVEX_ICALL("OrvexEngine.Animation::RemoveClip", void(ScriptObject*, ScriptObject*))(this, clip.Object());
}
// Removal by name needs a second native name, RemoveClip2, because the name string carries no
// parameter types and RemoveClip already stands for the overload that takes a clip.
void Animation::RemoveClip(StringRef clipName) { RemoveClip2(clipName); }
int32_t Animation::GetClipCount() { return CountResult<"OrvexEngine.Animation::GetClipCount">(this); }
void Animation::RemoveClip2(StringRef clipName) { ORVEX_FILE_ID::ByName<"OrvexEngine.Animation::RemoveClip2">(this, clipName); }
bool Animation::PlayDefaultAnimation(PlayMode mode) {
    return ORVEX_ICALL("OrvexEngine.Animation::PlayDefaultAnimation", bool(ScriptObject*, int32_t))(this, int32_t(mode));
}
// The cast keeps the number. StopSameLayer (0) and StopAll (4) mean the same in both enums; Queue
// (1) has no PlayMode constant and is passed on as 1.
bool Animation::Play(LegacyPlayMode mode) { return PlayDefaultAnimation(PlayMode(mode)); }
bool Animation::Play(StringRef animation, LegacyPlayMode mode) { return Play(animation, PlayMode(mode)); }
// Takes the static self route too, with the layer number as its extra argument.
void Animation::SyncLayer(int32_t layer) { INTERNAL_CALL_SyncLayer(ScriptRef<Animation>(this), layer); }
void Animation::INTERNAL_CALL_SyncLayer(const ScriptRef<Animation>& self, int32_t layer) {
    ORVEX_FILE_ID::SetInt<"OrvexEngine.Animation::INTERNAL_CALL_SyncLayer">(self.Object(), layer);
}
// Each call makes a new enumerator with its own index, so nested loops over one component do not
// disturb each other.
ScriptRef<System::Collections::IEnumerator> Animation::GetEnumerator() { return New<Enumerator>(ScriptRef<Animation>(this)); }
ScriptRef<AnimationState> Animation::GetState(StringRef name) {
    return ScriptRef<AnimationState>::FromObject(
        ORVEX_ICALL("OrvexEngine.Animation::GetState", ScriptObject*(ScriptObject*, ScriptString*))(this, name.Get()));
}
// The index is handed on unchecked; Enumerator keeps it between 0 and GetStateCount() - 1 while
// MoveNext returns true.
ScriptRef<AnimationState> Animation::GetStateAtIndex(int32_t index) {
    return ScriptRef<AnimationState>::FromObject(
        ORVEX_ICALL("OrvexEngine.Animation::GetStateAtIndex", ScriptObject*(ScriptObject*, int32_t))(this, index));
}
int32_t Animation::GetStateCount() { return CountResult<"OrvexEngine.Animation::GetStateCount">(this); }
// Finds the clip through its state. TrackedReference's own truth test decides whether the state
// can be asked; if it fails, the result is null and get_clip is not called.
ScriptRef<AnimationClip> Animation::GetClip(StringRef name) {
    const ScriptRef<AnimationState> state = GetState(name);
    return TrackedReference::op_Implicit(state) ? state->get_clip() : nullptr;
}
bool Animation::get_animatePhysics() { return FlagResult<"OrvexEngine.Animation::get_animatePhysics">(this); }
void Animation::set_animatePhysics(bool value) { ORVEX_FILE_ID::SetFlag<"OrvexEngine.Animation::set_animatePhysics">(this, value); }
bool Animation::get_animateOnlyIfVisible() { return FlagResult<"OrvexEngine.Animation::get_animateOnlyIfVisible">(this); }
void Animation::set_animateOnlyIfVisible(bool value) { ORVEX_FILE_ID::SetFlag<"OrvexEngine.Animation::set_animateOnlyIfVisible">(this, value); }
// Converted like wrapMode: an integer on the native side, the enum on the script side.
AnimationCullingType Animation::get_cullingType() {
    return AnimationCullingType(CountResult<"OrvexEngine.Animation::get_cullingType">(this));
}
void Animation::set_cullingType(AnimationCullingType value) { ORVEX_FILE_ID::SetInt<"OrvexEngine.Animation::set_cullingType">(this, int32_t(value)); }
// Bounds crosses by address: the native getter writes into the caller's struct, and the setter
// below reads from it.
void Animation::INTERNAL_get_localBounds(Bounds& value) {
    ORVEX_ICALL("OrvexEngine.Animation::INTERNAL_get_localBounds", void(ScriptObject*, Bounds*))(this, &value);
}
void Animation::INTERNAL_set_localBounds(Bounds& value) {
    ORVEX_ICALL("OrvexEngine.Animation::INTERNAL_set_localBounds", void(ScriptObject*, Bounds*))(this, &value);
}
Bounds Animation::get_localBounds() {
    // Zeroed first, so the value is defined before the native side writes to it.
    Bounds value{};
    INTERNAL_get_localBounds(value);
    return value;
}
// value is a copy of the caller's bounds, which gives the non-const reference something to bind to
// and keeps the caller's own struct out of reach.
void Animation::set_localBounds(Bounds value) { INTERNAL_set_localBounds(value); }

// Starts one before the first state, so MoveNext has to run before get_Current is read. The
// reference in outer also keeps the animation object reachable during the walk.
void Animation::Enumerator::ctor(const ScriptRef<Animation>& outerAnimation) {
    currentIndex = -1;
    outer = outerAnimation;
}
// Looks the state up anew on each read instead of caching it, so two reads in one step make two
// native calls.
ScriptRef<ScriptObject> Animation::Enumerator::get_Current() { return outer->GetStateAtIndex(currentIndex); }
bool Animation::Enumerator::MoveNext() {
    // The count is read again at each step, so states added or removed during the walk move its
    // end.
    const int32_t count = outer->GetStateCount();
    // Raises the index before comparing: with two states, the calls give 0 and 1 with true, then 2
    // with false.
    return ++currentIndex < count;
}
// Back to the position before the first state; the next MoveNext leads to index 0 again.
void Animation::Enumerator::Reset() { currentIndex = -1; }

}  // namespace OrvexEngine

// These numbers are what scripts see and what crosses to native code after the cast, so they have
// to agree with the C++ enum. StopAll is 4, not the next number after 0.
ORVEX_REGISTER(OrvexEngine::PlayMode, kEngineImage, "OrvexEngine", "PlayMode") { c.constant("StopSameLayer", 0).constant("StopAll", 4); }
// Shares 0 and 4 with PlayMode, which the casts in the LegacyPlayMode overloads of Play rely on.
ORVEX_REGISTER(OrvexEngine::LegacyPlayMode, kEngineImage, "OrvexEngine", "LegacyPlayMode") {
    c.constant("StopSameLayer", 0).constant("Queue", 1).constant("StopAll", 4);
}
ORVEX_REGISTER(OrvexEngine::QueueMode, kEngineImage, "OrvexEngine", "QueueMode") { c.constant("CompleteOthers", 0).constant("PlayNow", 1); }
ORVEX_REGISTER(OrvexEngine::AnimationCullingType, kEngineImage, "OrvexEngine", "AnimationCullingType") {
    c.constant("AlwaysAnimate", 0).constant("BasedOnRenderers", 1);
}
// Describes the class to the script runtime. Overloaded methods are listed with their full
// signature, since the name alone would not tell which one is meant, and the strings in braces
// give the parameter names in order.
ORVEX_REGISTER(OrvexEngine::Animation, kEngineImage, "OrvexEngine", "Animation") {
    using namespace OrvexEngine;
    using StringRef = const ScriptRef<ScriptString>&;
    using ClipRef = const ScriptRef<AnimationClip>&;
    using StateRef = ScriptRef<AnimationState>;
    // Implementing IEnumerable, together with GetEnumerator, is what lets scripts loop over the
    // component. Properties with kNoAccessor, isPlaying and Item, are read-only. The native
    // helpers are private to scripts, and the state lookups used by Enumerator are internal.
    c.implements<System::Collections::IEnumerable>()
     .ctor(ORVEX_METHOD(Public, ctor))
     .property("clip", ORVEX_METHOD(Public, get_clip), ORVEX_METHOD(Public, set_clip))
     .property("playAutomatically", ORVEX_METHOD(Public, get_playAutomatically), ORVEX_METHOD(Public, set_playAutomatically))
     .property("wrapMode", ORVEX_METHOD(Public, get_wrapMode), ORVEX_METHOD(Public, set_wrapMode))
     .method(ORVEX_OVERLOAD(Public, Stop, void()))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Stop), {"self"})
     .method(ORVEX_OVERLOAD(Public, Stop, void(StringRef)), {"name"})
     .method(ORVEX_METHOD(Private, Internal_StopByName), {"name"})
     .method(ORVEX_OVERLOAD(Public, Rewind, void(StringRef)), {"name"})
     .method(ORVEX_METHOD(Private, Internal_RewindByName), {"name"})
     .method(ORVEX_OVERLOAD(Public, Rewind, void()))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Rewind), {"self"})
     .method(ORVEX_METHOD(Public, Sample))
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_Sample), {"self"})
     .property("isPlaying", ORVEX_METHOD(Public, get_isPlaying), kNoAccessor)
     .method(ORVEX_METHOD(Public, IsPlaying), {"name"})
     .property("Item", ORVEX_METHOD(Public, get_Item), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, Play, bool()))
     .method(ORVEX_OVERLOAD(Public, Play, bool(PlayMode)), {"mode"})
     .method(ORVEX_OVERLOAD(Public, Play, bool(StringRef, PlayMode)), {"animation", "mode"})
     .method(ORVEX_OVERLOAD(Public, Play, bool(StringRef)), {"animation"})
     .method(ORVEX_OVERLOAD(Public, CrossFade, void(StringRef, float, PlayMode)), {"animation", "fadeLength", "mode"})
     .method(ORVEX_OVERLOAD(Public, CrossFade, void(StringRef, float)), {"animation", "fadeLength"})
     .method(ORVEX_OVERLOAD(Public, CrossFade, void(StringRef)), {"animation"})
     .method(ORVEX_OVERLOAD(Public, Blend, void(StringRef, float, float)), {"animation", "targetWeight", "fadeLength"})
     .method(ORVEX_OVERLOAD(Public, Blend, void(StringRef, float)), {"animation", "targetWeight"})
     .method(ORVEX_OVERLOAD(Public, Blend, void(StringRef)), {"animation"})
     .method(ORVEX_OVERLOAD(Public, CrossFadeQueued, StateRef(StringRef, float, QueueMode, PlayMode)),
             {"animation", "fadeLength", "queue", "mode"})
     .method(ORVEX_OVERLOAD(Public, CrossFadeQueued, StateRef(StringRef, float, QueueMode)), {"animation", "fadeLength", "queue"})
     .method(ORVEX_OVERLOAD(Public, CrossFadeQueued, StateRef(StringRef, float)), {"animation", "fadeLength"})
     .method(ORVEX_OVERLOAD(Public, CrossFadeQueued, StateRef(StringRef)), {"animation"})
     .method(ORVEX_OVERLOAD(Public, PlayQueued, StateRef(StringRef, QueueMode, PlayMode)), {"animation", "queue", "mode"})
     .method(ORVEX_OVERLOAD(Public, PlayQueued, StateRef(StringRef, QueueMode)), {"animation", "queue"})
     .method(ORVEX_OVERLOAD(Public, PlayQueued, StateRef(StringRef)), {"animation"})
     .method(ORVEX_OVERLOAD(Public, AddClip, void(ClipRef, StringRef)), {"clip", "newName"})
     .method(ORVEX_OVERLOAD(Public, AddClip, void(ClipRef, StringRef, int32_t, int32_t, bool)),
             {"clip", "newName", "firstFrame", "lastFrame", "addLoopFrame"})
     .method(ORVEX_OVERLOAD(Public, AddClip, void(ClipRef, StringRef, int32_t, int32_t)), {"clip", "newName", "firstFrame", "lastFrame"})
     .method(ORVEX_OVERLOAD(Public, RemoveClip, void(ClipRef)), {"clip"})
     .method(ORVEX_OVERLOAD(Public, RemoveClip, void(StringRef)), {"clipName"})
     .method(ORVEX_METHOD(Public, GetClipCount))
     .method(ORVEX_METHOD(Private, RemoveClip2), {"clipName"})
     .method(ORVEX_METHOD(Private, PlayDefaultAnimation), {"mode"})
     .method(ORVEX_OVERLOAD(Public, Play, bool(LegacyPlayMode)), {"mode"})
     .method(ORVEX_OVERLOAD(Public, Play, bool(StringRef, LegacyPlayMode)), {"animation", "mode"})
     .method(ORVEX_METHOD(Public, SyncLayer), {"layer"})
     .method(ORVEX_STATIC_METHOD(Private, INTERNAL_CALL_SyncLayer), {"self", "layer"})
     .method(ORVEX_METHOD(Public, GetEnumerator))
     .method(ORVEX_METHOD(Internal, GetState), {"name"})
     .method(ORVEX_METHOD(Internal, GetStateAtIndex), {"index"})
     .method(ORVEX_METHOD(Internal, GetStateCount))
     .method(ORVEX_METHOD(Public, GetClip), {"name"})
     .property("animatePhysics", ORVEX_METHOD(Public, get_animatePhysics), ORVEX_METHOD(Public, set_animatePhysics))
     .property("animateOnlyIfVisible", ORVEX_METHOD(Public, get_animateOnlyIfVisible), ORVEX_METHOD(Public, set_animateOnlyIfVisible))
     .property("cullingType", ORVEX_METHOD(Public, get_cullingType), ORVEX_METHOD(Public, set_cullingType))
     .method(ORVEX_METHOD(Private, INTERNAL_get_localBounds), {"value"})
     .method(ORVEX_METHOD(Private, INTERNAL_set_localBounds), {"value"})
     .property("localBounds", ORVEX_METHOD(Public, get_localBounds), ORVEX_METHOD(Public, set_localBounds));
}
// Registered as a type nested in Animation, with its own namespace left empty. Both fields are
// listed as private, although outer and currentIndex make up the whole state of a walk.
ORVEX_REGISTER(OrvexEngine::Animation::Enumerator, kEngineImage, "", "Enumerator") {
    c.nestedIn<OrvexEngine::Animation>()
     .implements<System::Collections::IEnumerator>()
     .field(ORVEX_FIELD(Private, outer))
     .field(ORVEX_FIELD(Private, currentIndex))
     .ctor(ORVEX_METHOD(Public, ctor), {"outer"})
     .method(ORVEX_METHOD(Public, get_Current))
     .method(ORVEX_METHOD(Public, MoveNext))
     .method(ORVEX_METHOD(Public, Reset));
}
