/*
 * Decides whether a transition may be taken this frame. EvaluateConditions requires every
 * condition to hold: exit times are tested against the source state's time interval, parameters
 * against the value arrays by way of their description. An exit time also reports how far it was
 * passed, which the state machine uses to place the destination's start.
 */
#include <cmath>

#include "Runtime/Animator/StateMachine.h"
#include "Runtime/Animator/ValueArray.h"

namespace { namespace ORVEX_FILE_ID {

using namespace kinemar;

// Whether the source state crossed the exit time this frame, and by how much.
bool ExitTimeReached(float e, float p, float c, float& overshoot) {
    // The interval excludes the previous time and includes the current one, so a time landed on
    // exactly counts once. Above 1 the unwrapped time is compared, which matches in a single loop:
    // from 2.4 to 2.6, an exit time of 2.5 overshoots by 0.1.
    if (e > 1.0f) {
        if (!(p < e && e <= c)) return false;
        overshoot = c - e;
        return true;
    }
    // Up to 1 the exit time recurs in each loop. From 0.95 to 1.05, lo is -0.05 and hi is 1.05: an
    // exit time of 0.02 passes the first test with overshoot 0.03, and 0.98 the second with 0.07.
    const float previous = std::fmod(p, 1.0f), current = std::fmod(c, 1.0f);
    const bool wrapped = previous > current;
    const float lo = wrapped ? previous - 1.0f : previous;
    const float hi = wrapped ? current + 1.0f : current;
    if (lo < e && e <= current) {
        overshoot = current - e;
        return true;
    }
    if (previous < e && e <= hi) {
        overshoot = hi - e;
        return true;
    }
    return false;
}

bool ParameterHolds(const ConditionConstant& condition, const ValueArray& values, const ValueArrayConstant* description) {
    const int32_t found = FindValueIndex(description, condition.m_EventID);
    // An unknown parameter fails the condition, even for IfNot.
    if (found < 0) return false;
    const ValueConstant& value = description->m_ValueArray[uint32_t(found)];
    switch (condition.m_ConditionMode) {
        case kConditionModeIf: return values.m_BoolValues[value.m_Index];
        case kConditionModeIfNot: return !values.m_BoolValues[value.m_Index];
        case kConditionModeEquals: return float(values.m_IntValues[value.m_Index]) == condition.m_EventThreshold;
        case kConditionModeNotEqual: return float(values.m_IntValues[value.m_Index]) != condition.m_EventThreshold;
        case kConditionModeGreater:
        case kConditionModeLess: {
            float parameter = 0.0f;
            if (value.m_Type == kInt32Type)
                parameter = float(values.m_IntValues[value.m_Index]);
            else if (value.m_Type == kFloatType)
                parameter = values.m_FloatValues[value.m_Index];
            else
                return false;
            return condition.m_ConditionMode == kConditionModeGreater ? parameter > condition.m_EventThreshold
                                                                      : parameter < condition.m_EventThreshold;
        }
        default: return false;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace kinemar {

void EvaluateConditions(const TransitionConstant& transition, const ConditionContext& context, ConditionResult& result,
                        const ValueArrayConstant* values) {
    // This value survives only for an empty list, so a transition without conditions does not
    // pass.
    result.m_Passed = !transition.m_ConditionConstantArray.empty();
    result.m_Overshoot = 0.0f;
    for (const OffsetPtr<ConditionConstant>& pointer : transition.m_ConditionConstantArray) {
        const ConditionConstant& condition = *pointer;
        result.m_Passed = false;
        bool holds = false;
        if (condition.m_ConditionMode == kConditionModeExitTime)
            holds = ORVEX_FILE_ID::ExitTimeReached(condition.m_ExitTime, context.m_PreviousStateTime, context.m_StateTime,
                                                   result.m_Overshoot);
        else if (condition.m_ConditionMode >= kConditionModeIf && condition.m_ConditionMode <= kConditionModeNotEqual)
            holds = ORVEX_FILE_ID::ParameterHolds(condition, *context.m_Values, values);
        // The first failure ends the walk; a mode that fits neither branch fails too.
        if (!holds) return;
        result.m_Passed = true;
    }
}

}  // namespace kinemar
