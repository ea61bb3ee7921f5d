// The controller's clip table, one entry per clip, as the blend trees and the leaf sampling read
// it: the clip's muscle constant, where each of its curves lands in the animated-value table, and
// the table itself with its per-layer masks and the parameter map.
#pragma once
#include <cstdint>

struct ClipMuscleConstant;

namespace kinemar {

struct ValueArrayConstant;
struct ValueArrayMask;

struct ClipSetClip {
    const ClipMuscleConstant* m_Clip = nullptr;
    int32_t m_ClipIndex = -1;
    // Curves past this count are constant in every clip and never sampled.
    uint32_t m_CurveCount = 0;
    // Per animated value of each kind the clip's curve index, -1 when the clip does not animate it.
    int16_t* m_PositionIndex = nullptr;
    int16_t* m_QuaternionIndex = nullptr;
    int16_t* m_ScaleIndex = nullptr;
    int16_t* m_FloatIndex = nullptr;
    int16_t* m_IntIndex = nullptr;
    // Instance IDs that the clip's object-reference curves index.
    const int32_t* m_ObjectTable = nullptr;
    uint32_t m_ObjectTableCount = 0;
};

struct ClipSet {
    // Per leaf slot of the controller (a state's leaves from its index offset on) the entry of
    // the slot's clip; the per-clip entries own what they point at.
    uint32_t m_Count = 0;
    const ClipSetClip* m_Clips = nullptr;
    uint32_t m_ClipCount = 0;
    const ClipSetClip* m_ClipTable = nullptr;
    const ValueArrayConstant* m_Values = nullptr;  // the animated values of every clip together
    uint32_t m_ParameterCount = 0;
    int32_t* m_ParameterMap = nullptr;  // per controller parameter its animated value, or -1
    uint32_t m_LayerCount = 0;
    ValueArrayMask** m_LayerMasks = nullptr;
    int32_t m_GravityWeightIndex = -1;
    uint32_t m_ObjectTableEntrySize = 4;
};

}  // namespace kinemar
