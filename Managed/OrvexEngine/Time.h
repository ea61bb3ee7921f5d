// The engine's frame clock as scripts read it.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

class Time final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Time);
public:
    static float get_time();
    static float get_timeSinceLevelLoad();
    static float get_deltaTime();
    static float get_fixedTime();
    static float get_fixedDeltaTime();
    static float get_smoothDeltaTime();
    static float get_timeScale();
    // Outside 0 to 100 the scale stays and the engine logs why.
    static void set_timeScale(float value);
    static int32_t get_frameCount();
    static float get_realtimeSinceStartup();
};

}  // namespace OrvexEngine
