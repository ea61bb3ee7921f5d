#include "Managed/OrvexEngine/Animator.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

int32_t OrvexEngine::Animator::StringToHash(const ScriptRef<ScriptString>& name) {
    return ORVEX_ICALL("OrvexEngine.Animator::StringToHash", int32_t(ScriptString*))(name.Get());
}

ORVEX_REGISTER(OrvexEngine::Animator, kEngineImage, "OrvexEngine", "Animator") {
    c.method(ORVEX_STATIC_METHOD(Public, StringToHash), {"name"});
}
