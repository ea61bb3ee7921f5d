// The built-in filter components: each wraps one kit effect, keeps its parameters as serialized
// fields within their limits and pushes them to the effect by the kit's parameter index. The
// source or listener on the same game object chains their effects in component order.
#pragma once
#include <cstdint>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Core/Objects/Behaviour.h"

namespace AudioKit { class Effect; }

// Ties a kit effect, which comes and goes with the kit, to a component that outlives it. The base
// decides when parameters are pushed; a subclass decides which ones and in what order. Code that
// chains effects borrows the pointer from GetEffect and must not keep it across ReleaseEffect.
class AudioFilter : public Behaviour {
public:
    // Makes no kit effect, so components can be built before the kit starts or without it.
    AudioFilter(MemoryLabel label, int effectType) : Behaviour(label), m_EffectType(effectType) {}
    // Releases the effect through a non-virtual call that does not reach ApplyParameters, so it
    // works although the subclass part is already gone.
    ~AudioFilter() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassAudioFilter; }
    // Pushes every parameter to the kit effect when it exists.
    void Update() override;
    // Creates the effect if needed, refreshes its parameters and lifts the bypass.
    void AddToManager() override;
    void RemoveFromManager() override;

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioFilter)

    // Created on first use, bypassed while the component is disabled.
    AudioKit::Effect* GetEffect();
    // Has to run before the kit closes, since the close frees the effect; the next GetEffect then
    // builds another.
    void ReleaseEffect();

protected:
    // Must push the whole parameter set, because a freshly made effect has the kit's defaults. It
    // may also change the filter's own fields, as the reverb does when a preset is selected.
    virtual void ApplyParameters(AudioKit::Effect& effect) = 0;

private:
    // Set once by the subclass's constructor; kEffectNone makes GetEffect return null without
    // trying the kit.
    int m_EffectType;
    // Owned by this component. Null before the first successful GetEffect and after ReleaseEffect.
    AudioKit::Effect* m_Effect = nullptr;
};

// Its seven floats are declared in the kit's index order, 0 to 6.
class AudioChorusFilter final : public AudioFilter {
public:
    // The parameter fields have no initializers, so Reset in the constructor is what gives them
    // defined values. The class is final, so the virtual call cannot miss a further override.
    explicit AudioChorusFilter(MemoryLabel label) : AudioFilter(label, AudioKit::kEffectChorus) { Reset(); }
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioChorusFilter; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioChorusFilter)

    float m_DryMix, m_WetMix1, m_WetMix2, m_WetMix3, m_Delay, m_Rate, m_Depth;

protected:
    void ApplyParameters(AudioKit::Effect& effect) override;
};

class AudioDistortionFilter final : public AudioFilter {
public:
    explicit AudioDistortionFilter(MemoryLabel label) : AudioFilter(label, AudioKit::kEffectDistortion) { Reset(); }
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioDistortionFilter; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioDistortionFilter)

    float m_DistortionLevel;

protected:
    void ApplyParameters(AudioKit::Effect& effect) override;
};

// The one filter here with an integer parameter: the delay is converted to float when it is
// pushed.
class AudioEchoFilter final : public AudioFilter {
public:
    explicit AudioEchoFilter(MemoryLabel label) : AudioFilter(label, AudioKit::kEffectEcho) { Reset(); }
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioEchoFilter; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioEchoFilter)

    uint32_t m_Delay;
    float m_DecayRatio, m_WetMix, m_DryMix;

protected:
    void ApplyParameters(AudioKit::Effect& effect) override;
};

class AudioHighPassFilter final : public AudioFilter {
public:
    explicit AudioHighPassFilter(MemoryLabel label) : AudioFilter(label, AudioKit::kEffectHighPass) { Reset(); }
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioHighPassFilter; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioHighPassFilter)

    float m_CutoffFrequency, m_HighpassResonanceQ;

protected:
    void ApplyParameters(AudioKit::Effect& effect) override;
};

// Besides its kit parameters it stores a level curve, which is not pushed to the effect: the
// curve's result comes back through SetCutoffFrequency.
class AudioLowPassFilter final : public AudioFilter {
public:
    // The curve is built by its member initializer before this body runs, so Reset can already
    // clear it and add the default key.
    explicit AudioLowPassFilter(MemoryLabel label) : AudioFilter(label, AudioKit::kEffectLowPass) { Reset(); }
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioLowPassFilter; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioLowPassFilter)

    // Stored and applied to the kit effect at once (the source's distance curve drives it).
    void SetCutoffFrequency(float frequency);
    const AnimationCurve& GetLevelCurve() const { return m_LowpassLevelCustomCurve; }
    // Edits through this reference push nothing to the kit; if they empty the curve, the next
    // CheckConsistency puts one key back.
    AnimationCurve& GetLevelCurve() { return m_LowpassLevelCustomCurve; }

    // SetCutoffFrequency overwrites the cutoff at run time, so the field holds the latest value
    // and not necessarily the loaded one.
    float m_CutoffFrequency, m_LowpassResonanceQ;

protected:
    void ApplyParameters(AudioKit::Effect& effect) override;

private:
    AnimationCurve m_LowpassLevelCustomCurve{kMemAudio};
};

// Pushing its parameters copies the selected preset into the fields first, so reading them
// afterwards shows what the effect got.
class AudioReverbFilter final : public AudioFilter {
public:
    explicit AudioReverbFilter(MemoryLabel label) : AudioFilter(label, AudioKit::kEffectSfxReverb) { Reset(); }
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioReverbFilter; }
    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioReverbFilter)

    // Presets 0-26 give the room, decay, reflection, reverb and reference fields.
    void CopyPreset();

    float m_DryLevel, m_Room, m_RoomHF, m_RoomRolloff, m_DecayTime, m_DecayHFRatio, m_ReflectionsLevel, m_ReverbLevel,
        m_ReverbDelay, m_Diffusion, m_Density, m_HFReference, m_RoomLF, m_LFReference, m_ReflectionsDelay;
    // 0 to 26 select a row; a negative number or one from 27 up, such as the default 27, keeps the
    // fields as they are.
    int m_ReverbPreset;

protected:
    void ApplyParameters(AudioKit::Effect& effect) override;
};
