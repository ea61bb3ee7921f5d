// The signal processing behind the built-in effects; parameters are set by index.
#pragma once
#include <memory>

#include "Platform/AudioKit/AudioKitTypes.h"

namespace AudioKit {

class EffectProcessor {
public:
    virtual ~EffectProcessor() = default;
    virtual int ParameterCount() const = 0;
    // Values outside a parameter's range are refused with kErrInvalidParam.
    Result SetParameter(int index, float value);
    float GetParameter(int index) const { return m_Values[index]; }
    // in and out hold frames × channels interleaved samples and may be the same buffer.
    virtual void Process(const float* in, float* out, unsigned int frames, int channels) = 0;
    // Process, where a block whose sums overflowed into no number gives silence and the effect
    // starts again from silence: kept in its state, the overflow would give no number for ever.
    void ProcessFinite(const float* in, float* out, unsigned int frames, int channels);

protected:
    struct Range {
        float minimum, maximum, initial;
    };
    void InitParameters(const Range* ranges, int count);
    virtual void ParametersChanged() {}
    // Forgets the signal held in the effect's state.
    virtual void Clear() {}

    static constexpr int kMaxParameters = 16;
    static constexpr int kMaxChannels = 8;
    const Range* m_Ranges = nullptr;
    float m_Values[kMaxParameters] = {};
};

// Null for a type without a built-in effect.
std::unique_ptr<EffectProcessor> MakeEffectProcessor(int type, int sampleRate);

float MillibelsToGain(float millibels);

}  // namespace AudioKit
