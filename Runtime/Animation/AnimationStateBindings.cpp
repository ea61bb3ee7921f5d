// Internal calls of the managed AnimationState class; its object holds the engine state's address.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingStrings.h"

namespace { namespace ORVEX_FILE_ID {

// Every call resolves its object here first. With no state behind the object this raises a
// null-reference exception, so the bodies below work on a reference and need no null check.
AnimationState& Self(ScriptObject* self) { return AnimationState::FromScriptingObject(self); }

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_enabled", void, (ScriptObject* self, bool value)) {
    ORVEX_FILE_ID::Self(self).SetEnabled(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_weight", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetWeight(); }
// SetWeight drops a NaN or infinite value, so the getter keeps returning the previous weight. It
// writes the weight alone: fade flags and fade target stay as they were.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_weight", void, (ScriptObject* self, float value)) {
    ORVEX_FILE_ID::Self(self).SetWeight(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_wrapMode", int32_t, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetWrapMode();
}
// The managed enum has to use the numbers of WrapMode, 0, 1, 2, 4 and 8, since the integer is
// passed on without translation.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_wrapMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).SetWrapMode(mode);
}
// Reads the running time, not the wrapped one, narrowed from double to float.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_time", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetTime(); }
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_time", void, (ScriptObject* self, float value)) {
    ORVEX_FILE_ID::Self(self).SetTime(value);
}
// The time divided by the end of the clip's range: time 3 on a range ending at 2 gives 1.5, as
// nothing is wrapped. A range ending at 0 gives 0.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_normalizedTime", float, (ScriptObject* self)) {
    return ORVEX_FILE_ID::Self(self).GetNormalizedTime();
}
// The inverse scaling: 0.25 on a range ending at 2 sets time 0.5.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_normalizedTime", void, (ScriptObject* self, float value)) {
    ORVEX_FILE_ID::Self(self).SetNormalizedTime(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_speed", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetSpeed(); }
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_speed", void, (ScriptObject* self, float value)) {
    ORVEX_FILE_ID::Self(self).SetSpeed(value);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_length", float, (ScriptObject* self)) { return ORVEX_FILE_ID::Self(self).GetLength(); }
// Also raises kLayersDirty, which stays set until the dirty flags are taken or cleared.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_layer", void, (ScriptObject* self, int32_t layer)) {
    ORVEX_FILE_ID::Self(self).SetLayer(layer);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_clip", ScriptObject*, (ScriptObject* self)) {
    return ObjectToScriptingObject(ORVEX_FILE_ID::Self(self).GetClip());
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::AddMixingTransform", void, (ScriptObject* self, ScriptObject* mix, bool recursive)) {
    // Resolved before `mix`, so a missing state is reported ahead of a bad transform.
    AnimationState& state = ORVEX_FILE_ID::Self(self);
    state.AddMixingTransform(*ScriptingObjectToObjectOrThrow<Transform>(mix), recursive);
}
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::get_name", ScriptString*, (ScriptObject* self)) {
    return CreateScriptingStringFromStdString(ORVEX_FILE_ID::Self(self).GetName()).Get();
}
// 0 blends and 1 is additive. Unlike the layer setter, this raises no dirty flag.
ORVEX_INTERNAL_CALL("OrvexEngine.AnimationState::set_blendMode", void, (ScriptObject* self, int32_t mode)) {
    ORVEX_FILE_ID::Self(self).SetBlendMode(mode);
}
