// One key of an animation curve, in the engine's layout ("time", "value", "inSlope", "outSlope").
#pragma once
#include <cstddef>

namespace OrvexEngine {

struct Keyframe {
    float m_Time;
    float m_Value;
    float m_InSlope;
    float m_OutSlope;

    Keyframe() = default;
    Keyframe(float time, float value) : m_Time(time), m_Value(value), m_InSlope(0), m_OutSlope(0) {}
    Keyframe(float time, float value, float inSlope, float outSlope)
        : m_Time(time), m_Value(value), m_InSlope(inSlope), m_OutSlope(outSlope) {}
};
static_assert(sizeof(Keyframe) == 16 && offsetof(Keyframe, m_OutSlope) == 12);

}  // namespace OrvexEngine
