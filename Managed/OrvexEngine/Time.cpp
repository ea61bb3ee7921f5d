#include "Managed/OrvexEngine/Time.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

float Time::get_time() { return ORVEX_ICALL("OrvexEngine.Time::get_time", float())(); }
float Time::get_timeSinceLevelLoad() { return ORVEX_ICALL("OrvexEngine.Time::get_timeSinceLevelLoad", float())(); }
float Time::get_deltaTime() { return ORVEX_ICALL("OrvexEngine.Time::get_deltaTime", float())(); }
float Time::get_fixedTime() { return ORVEX_ICALL("OrvexEngine.Time::get_fixedTime", float())(); }
float Time::get_fixedDeltaTime() { return ORVEX_ICALL("OrvexEngine.Time::get_fixedDeltaTime", float())(); }
float Time::get_smoothDeltaTime() { return ORVEX_ICALL("OrvexEngine.Time::get_smoothDeltaTime", float())(); }
float Time::get_timeScale() { return ORVEX_ICALL("OrvexEngine.Time::get_timeScale", float())(); }
void Time::set_timeScale(float value) { ORVEX_ICALL("OrvexEngine.Time::set_timeScale", void(float))(value); }
int32_t Time::get_frameCount() { return ORVEX_ICALL("OrvexEngine.Time::get_frameCount", int32_t())(); }
float Time::get_realtimeSinceStartup() { return ORVEX_ICALL("OrvexEngine.Time::get_realtimeSinceStartup", float())(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Time, kEngineImage, "OrvexEngine", "Time") {
    c.property("time", ORVEX_STATIC_METHOD(Public, get_time), kNoAccessor)
     .property("timeSinceLevelLoad", ORVEX_STATIC_METHOD(Public, get_timeSinceLevelLoad), kNoAccessor)
     .property("deltaTime", ORVEX_STATIC_METHOD(Public, get_deltaTime), kNoAccessor)
     .property("fixedTime", ORVEX_STATIC_METHOD(Public, get_fixedTime), kNoAccessor)
     .property("fixedDeltaTime", ORVEX_STATIC_METHOD(Public, get_fixedDeltaTime), kNoAccessor)
     .property("smoothDeltaTime", ORVEX_STATIC_METHOD(Public, get_smoothDeltaTime), kNoAccessor)
     .property("timeScale", ORVEX_STATIC_METHOD(Public, get_timeScale), ORVEX_STATIC_METHOD(Public, set_timeScale))
     .property("frameCount", ORVEX_STATIC_METHOD(Public, get_frameCount), kNoAccessor)
     .property("realtimeSinceStartup", ORVEX_STATIC_METHOD(Public, get_realtimeSinceStartup), kNoAccessor);
}
