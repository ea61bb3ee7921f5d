#include "Managed/OrvexEngine/AnimatorStateInfo.h"

#include "Managed/OrvexEngine/Animator.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace OrvexEngine {

bool AnimatorStateInfo::IsName(const ScriptRef<ScriptString>& name) const {
    const int32_t hash = Animator::StringToHash(name);
    return hash == nameHash || hash == pathHash;
}
bool AnimatorStateInfo::IsTag(const ScriptRef<ScriptString>& tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::AnimatorStateInfo, kEngineImage, "OrvexEngine", "AnimatorStateInfo") {
    c.field(ORVEX_FIELD(Private, nameHash)).field(ORVEX_FIELD(Private, pathHash)).field(ORVEX_FIELD(Private, normalizedTime))
     .field(ORVEX_FIELD(Private, length)).field(ORVEX_FIELD(Private, tagHash)).field(ORVEX_FIELD(Private, loop))
     .method(ORVEX_METHOD(Public, IsName), {"name"})
     .property("pathHash", ORVEX_METHOD(Public, get_pathHash), kNoAccessor)
     .property("normalizedTime", ORVEX_METHOD(Public, get_normalizedTime), kNoAccessor)
     .property("length", ORVEX_METHOD(Public, get_length), kNoAccessor)
     .property("tagHash", ORVEX_METHOD(Public, get_tagHash), kNoAccessor)
     .method(ORVEX_METHOD(Public, IsTag), {"tag"})
     .property("loop", ORVEX_METHOD(Public, get_loop), kNoAccessor);
}
