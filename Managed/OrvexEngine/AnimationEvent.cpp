#include "Managed/OrvexEngine/AnimationEvent.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::AnimationEvent::Finalize() {
    if (ownsNativeEvent != 0) Destroy();
}
void OrvexEngine::AnimationEvent::Destroy() { ORVEX_ICALL("OrvexEngine.AnimationEvent::Destroy", void(ScriptObject*))(this); }

ORVEX_REGISTER(OrvexEngine::AnimationEvent, kEngineImage, "OrvexEngine", "AnimationEvent") {
    c.field(ORVEX_FIELD(Internal, nativeEvent)).field(ORVEX_FIELD(Internal, ownsNativeEvent))
     .method(ORVEX_METHOD(Private, Finalize)).method(ORVEX_METHOD(Private, Destroy));
}
