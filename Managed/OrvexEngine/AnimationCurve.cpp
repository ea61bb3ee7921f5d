#include "Managed/OrvexEngine/AnimationCurve.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

void OrvexEngine::AnimationCurve::ctor() { ORVEX_ICALL("OrvexEngine.AnimationCurve::Init", void(ScriptObject*))(this); }

void OrvexEngine::AnimationCurve::Finalize() { ORVEX_ICALL("OrvexEngine.AnimationCurve::Cleanup", void(ScriptObject*))(this); }

ORVEX_REGISTER(OrvexEngine::AnimationCurve, kEngineImage, "OrvexEngine", "AnimationCurve") {
    c.field(ORVEX_FIELD(Internal, m_Ptr)).ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Finalize));
}
