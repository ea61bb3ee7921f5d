// The managed Time API, bound to the time manager.
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Settings/TimeManager.h"

ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_time", float, ()) {
    return static_cast<float>(GetTimeManager().GetCurTime());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_timeSinceLevelLoad", float, ()) {
    return static_cast<float>(GetTimeManager().GetTimeSinceLevelLoad());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_deltaTime", float, ()) { return GetTimeManager().GetDeltaTime(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_fixedTime", float, ()) {
    return static_cast<float>(GetTimeManager().GetFixedTime());
}
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_fixedDeltaTime", float, ()) { return GetTimeManager().GetFixedDeltaTime(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_smoothDeltaTime", float, ()) {
    return GetTimeManager().GetSmoothDeltaTime();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_timeScale", float, ()) { return GetTimeManager().GetTimeScale(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Time::set_timeScale", void, (float scale)) { GetTimeManager().SetTimeScale(scale); }
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_frameCount", int32_t, ()) { return GetTimeManager().GetFrameCount(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Time::get_realtimeSinceStartup", float, ()) {
    return static_cast<float>(GetTimeManager().GetRealtimeSinceStartup());
}
