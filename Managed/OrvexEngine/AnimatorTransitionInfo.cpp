#include "Managed/OrvexEngine/AnimatorTransitionInfo.h"

#include "Managed/OrvexEngine/Animator.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

bool AnimatorTransitionInfo::IsName(const ScriptRef<ScriptString>& name) const { return Animator::StringToHash(name) == nameHash; }
bool AnimatorTransitionInfo::IsUserName(const ScriptRef<ScriptString>& name) const {
    return Animator::StringToHash(name) == userNameHash;
}

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AnimatorTransitionInfo, kEngineImage, "OrvexEngine", "AnimatorTransitionInfo") {
    c.field(ORVEX_FIELD(Private, nameHash)).field(ORVEX_FIELD(Private, userNameHash)).field(ORVEX_FIELD(Private, normalizedTime))
     .method(ORVEX_METHOD(Public, IsName), {"name"})
     .method(ORVEX_METHOD(Public, IsUserName), {"name"})
     .property("nameHash", ORVEX_METHOD(Public, get_nameHash), kNoAccessor)
     .property("userNameHash", ORVEX_METHOD(Public, get_userNameHash), kNoAccessor)
     .property("normalizedTime", ORVEX_METHOD(Public, get_normalizedTime), kNoAccessor);
}
