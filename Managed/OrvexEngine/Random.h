// The engine's pseudo-random numbers for scripts: one generator for the whole process.
#pragma once
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Vector2.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

namespace OrvexEngine {

class Random final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Random);
public:
    static void set_seed(int32_t value);
    // Between min and max, both included, in either order.
    static float Range(float min, float max);
    // From min up to but not including max (or down to max + 1 when max is below).
    static int32_t Range(int32_t min, int32_t max);
    static float get_value();
    static Vector3 get_insideUnitSphere();
    static Vector2 get_insideUnitCircle();
    static Vector3 get_onUnitSphere();
    static Quaternion get_rotation();

private:
    static int32_t RandomRangeInt(int32_t min, int32_t max);
    static void GetRandomUnitCircle(Vector2& output);
};

}  // namespace OrvexEngine
