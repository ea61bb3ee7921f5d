#include "Managed/OrvexEngine/AnimationInfo.h"

#include "Managed/OrvexEngine/AnimationClip.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

ScriptRef<AnimationClip> AnimationInfo::get_clip() const {
    return clipInstanceId != 0 ? ClipInstanceToScriptingObject(clipInstanceId) : nullptr;
}
ScriptRef<AnimationClip> AnimationInfo::ClipInstanceToScriptingObject(int32_t instanceId) {
    return ScriptRef<AnimationClip>::FromObject(
        ORVEX_ICALL("OrvexEngine.AnimationInfo::ClipInstanceToScriptingObject", ScriptObject*(int32_t))(instanceId));
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AnimationInfo, kEngineImage, "OrvexEngine", "AnimationInfo") {
    c.field(ORVEX_FIELD(Private, clipInstanceId)).field(ORVEX_FIELD(Private, weight))
     .property("clip", ORVEX_METHOD(Public, get_clip), kNoAccessor)
     .property("weight", ORVEX_METHOD(Public, get_weight), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, ClipInstanceToScriptingObject), {"instanceId"});
}
