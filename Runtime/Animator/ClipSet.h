// The controller's clip records, one per leaf slot, as the blend trees read them: the muscle
// constant of the slot's clip, or none.
#pragma once
#include <cstdint>

struct ClipMuscleConstant;

namespace kinemar {

struct ClipSetClip {
    const ClipMuscleConstant* m_Clip = nullptr;
};

struct ClipSet {
    uint32_t m_Count = 0;
    const ClipSetClip* m_Clips = nullptr;
};

}  // namespace kinemar
