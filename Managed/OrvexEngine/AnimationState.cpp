#include "Managed/OrvexEngine/AnimationState.h"

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Managed/OrvexEngine/InternalCallForms.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace { namespace ORVEX_FILE_ID {

template <Orvex::Script::LiteralText Name> float FloatResult(ScriptObject* self) { return ORVEX_ICALL(Name, float(ScriptObject*))(self); }
template <Orvex::Script::LiteralText Name> void SetFloat(ScriptObject* self, float value) {
    ORVEX_ICALL(Name, void(ScriptObject*, float))(self, value);
}
template <Orvex::Script::LiteralText Name> void SetInt(ScriptObject* self, int32_t value) {
    ORVEX_ICALL(Name, void(ScriptObject*, int32_t))(self, value);
}

}}  // namespace ::ORVEX_FILE_ID

namespace OrvexEngine {

using namespace InternalCallForms;

void AnimationState::set_enabled(bool value) {
    ORVEX_ICALL("OrvexEngine.AnimationState::set_enabled", void(ScriptObject*, bool))(this, value);
}
float AnimationState::get_weight() { return ORVEX_FILE_ID::FloatResult<"OrvexEngine.AnimationState::get_weight">(this); }
void AnimationState::set_weight(float value) { ORVEX_FILE_ID::SetFloat<"OrvexEngine.AnimationState::set_weight">(this, value); }
WrapMode AnimationState::get_wrapMode() { return WrapMode(CountResult<"OrvexEngine.AnimationState::get_wrapMode">(this)); }
void AnimationState::set_wrapMode(WrapMode value) { ORVEX_FILE_ID::SetInt<"OrvexEngine.AnimationState::set_wrapMode">(this, int32_t(value)); }
float AnimationState::get_time() { return ORVEX_FILE_ID::FloatResult<"OrvexEngine.AnimationState::get_time">(this); }
void AnimationState::set_time(float value) { ORVEX_FILE_ID::SetFloat<"OrvexEngine.AnimationState::set_time">(this, value); }
float AnimationState::get_normalizedTime() { return ORVEX_FILE_ID::FloatResult<"OrvexEngine.AnimationState::get_normalizedTime">(this); }
void AnimationState::set_normalizedTime(float value) { ORVEX_FILE_ID::SetFloat<"OrvexEngine.AnimationState::set_normalizedTime">(this, value); }
float AnimationState::get_speed() { return ORVEX_FILE_ID::FloatResult<"OrvexEngine.AnimationState::get_speed">(this); }
void AnimationState::set_speed(float value) { ORVEX_FILE_ID::SetFloat<"OrvexEngine.AnimationState::set_speed">(this, value); }
float AnimationState::get_length() { return ORVEX_FILE_ID::FloatResult<"OrvexEngine.AnimationState::get_length">(this); }
void AnimationState::set_layer(int32_t value) { ORVEX_FILE_ID::SetInt<"OrvexEngine.AnimationState::set_layer">(this, value); }
ScriptRef<AnimationClip> AnimationState::get_clip() { return ObjectResult<AnimationClip, "OrvexEngine.AnimationState::get_clip">(this); }
void AnimationState::AddMixingTransform(const ScriptRef<Transform>& mix, bool recursive) {
    ORVEX_ICALL("OrvexEngine.AnimationState::AddMixingTransform", void(ScriptObject*, ScriptObject*, bool))(this, mix.Object(), recursive);
}
void AnimationState::AddMixingTransform(const ScriptRef<Transform>& mix) { AddMixingTransform(mix, true); }
ScriptRef<ScriptString> AnimationState::get_name() {
    return ScriptRef<ScriptString>::FromObject(ORVEX_ICALL("OrvexEngine.AnimationState::get_name", ScriptString*(ScriptObject*))(this));
}
void AnimationState::set_blendMode(AnimationBlendMode value) {
    ORVEX_FILE_ID::SetInt<"OrvexEngine.AnimationState::set_blendMode">(this, int32_t(value));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AnimationBlendMode, kEngineImage, "OrvexEngine", "AnimationBlendMode") {
    c.constant("Blend", 0).constant("Additive", 1);
}
ORVEX_REGISTER(OrvexEngine::AnimationState, kEngineImage, "OrvexEngine", "AnimationState") {
    using TransformRef = const ScriptRef<OrvexEngine::Transform>&;
    c.property("enabled", kNoAccessor, ORVEX_METHOD(Public, set_enabled))
     .property("weight", ORVEX_METHOD(Public, get_weight), ORVEX_METHOD(Public, set_weight))
     .property("wrapMode", ORVEX_METHOD(Public, get_wrapMode), ORVEX_METHOD(Public, set_wrapMode))
     .property("time", ORVEX_METHOD(Public, get_time), ORVEX_METHOD(Public, set_time))
     .property("normalizedTime", ORVEX_METHOD(Public, get_normalizedTime), ORVEX_METHOD(Public, set_normalizedTime))
     .property("speed", ORVEX_METHOD(Public, get_speed), ORVEX_METHOD(Public, set_speed))
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .property("layer", kNoAccessor, ORVEX_METHOD(Public, set_layer))
     .property("clip", ORVEX_METHOD(Public, get_clip), kNoAccessor)
     .method(ORVEX_OVERLOAD(Public, AddMixingTransform, void(TransformRef, bool)), {"mix", "recursive"})
     .method(ORVEX_OVERLOAD(Public, AddMixingTransform, void(TransformRef)), {"mix"})
     .property("name", ORVEX_METHOD(Public, get_name), kNoAccessor)
     .property("blendMode", kNoAccessor, ORVEX_METHOD(Public, set_blendMode));
}
