// Internal calls of the managed Animation class.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

Animation& Self(ScriptObject* self) { return *ScriptingObjectToObjectOrThrow<Animation>(self); }

ScriptObject* StateObject(AnimationState* state) { return state != nullptr ? state->GetScriptingObject() : nullptr; }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Animation::get_clip", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetClip().Get());
}
// A null clip is allowed: it clears the default clip.
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::set_clip", void, (ScriptObject* self, ScriptObject* clip)) {
    ORVEX_FILE_ID::Self(self).SetClip(PPtr<AnimationClip>(clip != nullptr ? ScriptingObjectInstanceID(clip) : 0));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::get_playAutomatically", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetPlayAutomatically();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::set_playAutomatically", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetPlayAutomatically(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::get_wrapMode", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetWrapMode();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::set_wrapMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).SetWrapMode(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::INTERNAL_CALL_Stop", void, (ScriptObject* self)) { ORVEX_FILE_ID::Self(self).Stop(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::Internal_StopByName", void, (ScriptObject* self, ScriptString* name)) {
    ORVEX_FILE_ID::Self(self).Stop(ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::Internal_RewindByName", void, (ScriptObject* self, ScriptString* name)) {
    ORVEX_FILE_ID::Self(self).Rewind(ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::INTERNAL_CALL_Rewind", void, (ScriptObject* self)) { ORVEX_FILE_ID::Self(self).Rewind(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::INTERNAL_CALL_Sample", void, (ScriptObject* self)) { ORVEX_FILE_ID::Self(self).Sample(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::get_isPlaying", bool, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).IsPlaying(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::IsPlaying", bool, (ScriptObject* self, ScriptString* name)) {
    return ORVEX_FILE_ID::Self(self).IsPlaying(ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::Play", bool, (ScriptObject* self, ScriptString* name, int32_t mode)) {
    return ORVEX_FILE_ID::Self(self).Play(ScriptingStringToCpp(name), mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::CrossFade", void, (ScriptObject* self, ScriptString* name, float fadeLength, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).CrossFade(ScriptingStringToCpp(name), fadeLength, mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::Blend", void, (ScriptObject* self, ScriptString* name, float targetWeight, float fadeLength)) {
    ORVEX_FILE_ID::Self(self).Blend(ScriptingStringToCpp(name), targetWeight, fadeLength);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::CrossFadeQueued", ScriptObject*,
                    (ScriptObject* self, ScriptString* name, float fadeLength, int32_t queue, int32_t mode)) {
    Animation& animation = ORVEX_FILE_ID::Self(self);
    return ORVEX_FILE_ID::StateObject(animation.QueueCrossFade(ScriptingStringToCpp(name), fadeLength, queue, mode));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::PlayQueued", ScriptObject*, (ScriptObject* self, ScriptString* name, int32_t queue, int32_t mode)) {
    Animation& animation = ORVEX_FILE_ID::Self(self);
    return ORVEX_FILE_ID::StateObject(animation.QueueCrossFade(ScriptingStringToCpp(name), 0.0f, queue, mode));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::AddClip", void,
                    (ScriptObject* self, ScriptObject* clip, ScriptString* name, int32_t firstFrame, int32_t lastFrame, bool addLoopFrame)) {
    Animation& animation = ORVEX_FILE_ID::Self(self);
    AnimationClip& source = *ScriptingObjectToObjectOrThrow<AnimationClip>(clip);
    animation.AddClip(source, ScriptingStringToCpp(name), firstFrame, lastFrame, addLoopFrame);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::RemoveClip", void, (ScriptObject* self, ScriptObject* clip)) {
    Animation& animation = ORVEX_FILE_ID::Self(self);
    animation.RemoveClip(*ScriptingObjectToObjectOrThrow<AnimationClip>(clip));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::GetClipCount", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetClipCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::RemoveClip2", void, (ScriptObject* self, ScriptString* name)) {
    ORVEX_FILE_ID::Self(self).RemoveClip(ScriptingStringToCpp(name));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::PlayDefaultAnimation", bool, (ScriptObject* self, int32_t mode)) {
    return ORVEX_FILE_ID::Self(self).PlayDefault(mode);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::INTERNAL_CALL_SyncLayer", void, (ScriptObject* self, int32_t layer)) {
    ORVEX_FILE_ID::Self(self).AddSyncedLayer(layer);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::GetState", ScriptObject*, (ScriptObject* self, ScriptString* name)) {
    Animation& animation = ORVEX_FILE_ID::Self(self);
    return ORVEX_FILE_ID::StateObject(animation.GetState(ScriptingStringToCpp(name)));
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::GetStateAtIndex", ScriptObject*, (ScriptObject* self, int32_t index)) {
    AnimationState* state = ORVEX_FILE_ID::Self(self).GetStateAtIndex(index);
    if (state == nullptr) RaiseOrvexException("Animation State out of bounds!");
    return state->GetScriptingObject();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::GetStateCount", int32_t, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetStateCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::get_animatePhysics", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetAnimatePhysics();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::set_animatePhysics", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetAnimatePhysics(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::get_animateOnlyIfVisible", bool, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetCullingType() == kAnimateWhenVisible;
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::set_animateOnlyIfVisible", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetCullingType(value ? kAnimateWhenVisible : kAnimateAlways);
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::get_cullingType", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetCullingType();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::set_cullingType", void, (ScriptObject* self, int32_t type)) {
    ORVEX_FILE_ID::Self(self).SetCullingType(type);
}
// The legacy component keeps no bounds of its own.
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::INTERNAL_get_localBounds", void, (ScriptObject* self, AABB* out)) {
    ORVEX_FILE_ID::Self(self);
    *out = AABB();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Animation::INTERNAL_set_localBounds", void, (ScriptObject* self, AABB*)) { ORVEX_FILE_ID::Self(self); }
