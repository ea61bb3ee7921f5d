// Sampling a muscle clip's curves at a time: the streamed cubics read forward through a
// per-instance cache, the dense frames interpolated linearly, and the constants.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Animation/ClipMuscleConstant.h"
#include "Runtime/Animator/MemoryAllocators.h"

namespace kinemar {

struct StreamedCacheEntry {
    float m_Time = 0.0f;
    float m_Coefficients[4] = {};
};

struct ClipMemory {
    StreamedCacheEntry* m_Cache = nullptr;
    uint32_t m_CachedCurveCount = 0;
    float m_CachedTime = 0.0f;
    uint32_t m_ReadPosition = 0;
    uint32_t m_ConstantCount = 0;
};

struct ClipOutput {
    float* m_Values = nullptr;
    uint32_t m_Count = 0;
};

// Empty when the clip's curves can be sampled safely, else what is wrong: a key naming a curve the
// stream lacks, a stream without its closing frame, frames that do not fill the samples.
std::string ValidateClip(const Clip& clip);

// Null, logged, for a clip that fails ValidateClip; with `refusals` the line is held there instead,
// for a caller that tells it once nothing it builds can be destroyed by the script told.
ClipMemory* CreateClipMemory(const Clip& clip, uint32_t totalCurveCount, memory::Allocator& allocator,
                             std::vector<std::string>* refusals = nullptr);
void DestroyClipMemory(ClipMemory* memory, memory::Allocator& allocator);
ClipOutput* CreateClipOutput(uint32_t curveCount, memory::Allocator& allocator);
void DestroyClipOutput(ClipOutput* output, memory::Allocator& allocator);

void EvaluateClip(const Clip& clip, float time, ClipMemory& memory, ClipOutput& output);
float EvaluateClipCurve(const Clip& clip, float time, ClipMemory& memory, uint32_t curveIndex);

void SeekStreamedClip(const StreamedClip& stream, ClipMemory& cache, float time);
void SampleStreamedClip(const StreamedClip& stream, ClipMemory& cache, float time, float* output);
float SampleStreamedClipCurve(const StreamedClip& stream, ClipMemory& cache, float time, uint32_t curve);

struct DenseFrames {
    const float* m_Frame0 = nullptr;
    const float* m_Frame1 = nullptr;
    float m_Fraction = 0.0f;
};
DenseFrames DenseClipFrames(const DenseClip& dense, float time);
void SampleDenseClip(const DenseClip& dense, float time, float* output);
float SampleDenseClipCurve(const DenseClip& dense, float time, uint32_t curve);

void SampleConstantClip(const ConstantClip& constants, uint32_t count, float* output);
float SampleConstantClipCurve(const ConstantClip& constants, uint32_t curve);

}  // namespace kinemar
