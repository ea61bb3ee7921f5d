/*
 * Implements the built-in filter components on one shared pattern. The base holds a single kit
 * effect, made lazily by GetEffect and dropped by ReleaseEffect, and calls the subclass's
 * ApplyParameters when the effect is made and again on load, update and joining the manager. A
 * subclass gives its defaults in Reset, its ranges in CheckConsistency, the mapping from fields to
 * kit parameter indexes in ApplyParameters and the stored names in Transfer. The fields are the
 * lasting state and the effect a disposable copy of them, so values set while the kit is down
 * reach it once an effect exists.
 */
#include "Runtime/Audio/AudioFilter.h"

#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/Mixer.h"
#include "Runtime/Animation/AnimationCurveTransfer.h"
#include "Runtime/Audio/AudioEffectChain.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSettingNumbers.h"
#include "Runtime/Audio/ReverbPresets.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"

namespace { namespace ORVEX_FILE_ID {

// Within the limits; a value that is no number, which the kit refuses and a clamp keeps, loads as
// the default (as the limits hold it).
void Limit(float& value, float low, float high, float fallback) {
    // The fallback is clamped before use, so a default outside the range cannot slip past it: the
    // reverb rolloff passes 10 with a top of 0, and a NaN there loads as 0. std::clamp needs low
    // to be no greater than high.
    value = FiniteSetting(value, std::clamp(fallback, low, high), low, high);
}

// Shared by the subclasses' RegisterClass: the template argument supplies both the instance size
// and the factory, so the class ID and name passed in must belong to that same type.
template <class Filter>
void RegisterFilter(int classID, const char* name) {
    // The parent must be known before a class derived from it is registered; testing for it here
    // lets the filters register in whatever order the caller likes.
    if (Object::ClassIDToRTTI(kClassAudioFilter) == nullptr) AudioFilter::RegisterClass();
    Object::RegisterClass(classID, kClassAudioFilter, name, sizeof(Filter), &ProduceObject<Filter>, false);
}

}}  // namespace ::ORVEX_FILE_ID

// ---- Common -----------------------------------------------------------------------------------

AudioFilter::~AudioFilter() { ReleaseEffect(); }

// Gives the effect, making it on the first call that finds the kit running. A null result is not
// remembered as a failure, so a call made before the kit starts costs nothing and a later one
// tries again.
AudioKit::Effect* AudioFilter::GetEffect() {
    // For kEffectNone the pointer is still null, so such a filter returns null without asking the
    // kit.
    if (m_Effect != nullptr || m_EffectType == AudioKit::kEffectNone) return m_Effect;
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == nullptr || !manager->IsKitStarted()) return nullptr;
    if (!LogKitError(manager->GetKitSystem()->CreateEffect(m_EffectType, m_Effect))) return nullptr;
    // The effect may be made while the component is disabled, as when the listener collects
    // filters with creation on, so the bypass state has to come from the component and not from
    // the kit.
    m_Effect->SetBypass(!GetEnabled());
    // Made again after the kit restarts, it would otherwise run on the kit's defaults.
    ApplyParameters(*m_Effect);
    return m_Effect;
}

// Clearing the pointer makes a second call harmless and lets GetEffect build a new effect after a
// restart. AudioManager::CloseAudio calls this before the kit closes, as the pointer would dangle
// afterwards.
void AudioFilter::ReleaseEffect() {
    if (m_Effect != nullptr) m_Effect->Release();
    m_Effect = nullptr;
}

// Does not create an effect: without one the fields just wait until GetEffect pushes them.
void AudioFilter::Update() {
    if (m_Effect != nullptr) ApplyParameters(*m_Effect);
}

void AudioFilter::FinishLoad(int awakeMode) {
    Behaviour::FinishLoad(awakeMode);
    // Loading may have changed the fields under an effect that already exists, which would
    // otherwise go on with the old values.
    Update();
}

void AudioFilter::AddToManager() {
    if (AudioKit::Effect* effect = GetEffect()) {
        // GetEffect applies parameters just to an effect it makes itself; one kept from an earlier
        // enable gets the current fields here.
        ApplyParameters(*effect);
        // Bypass is lifted after the parameters are in place, so the effect does not come in with
        // stale ones.
        effect->SetBypass(false);
    }
}

void AudioFilter::RemoveFromManager() {
    // The effect is bypassed, not released: it keeps its place in whatever chain holds it, and
    // enabling the component again needs no new chaining.
    if (m_Effect != nullptr) m_Effect->SetBypass(true);
}

void AudioFilter::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassBehaviour) == nullptr) Behaviour::RegisterClass();
    // No factory is passed because ApplyParameters is pure virtual and the class cannot be
    // instantiated.
    Object::RegisterClass(kClassAudioFilter, kClassBehaviour, "AudioFilter", sizeof(AudioFilter), nullptr, true);
}

template <class TransferFunction>
void AudioFilter::Transfer(TransferFunction& transfer) {
    // The base adds no stored fields of its own: the effect type comes from the subclass's
    // constructor and the effect pointer lives only at run time.
    Behaviour::Transfer(transfer);
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioFilter)

// ---- Chorus -----------------------------------------------------------------------------------

void AudioChorusFilter::Reset() {
    // These defaults appear again as the fallbacks in CheckConsistency; change both together, or a
    // damaged value will load as something other than a fresh component has.
    m_DryMix = m_WetMix1 = m_WetMix2 = m_WetMix3 = 0.5f;
    m_Delay = 40.0f;
    m_Rate = 0.8f;
    m_Depth = 0.03f;
}

void AudioChorusFilter::CheckConsistency() {
    using ORVEX_FILE_ID::Limit;
    AudioFilter::CheckConsistency();
    Limit(m_DryMix, 0, 1, 0.5f);
    Limit(m_WetMix1, 0, 1, 0.5f);
    Limit(m_WetMix2, 0, 1, 0.5f);
    Limit(m_WetMix3, 0, 1, 0.5f);
    // A stored 250 is held at 100, while a NaN becomes 40.
    Limit(m_Delay, 0.1f, 100, 40);
    Limit(m_Rate, 0, 20, 0.8f);
    Limit(m_Depth, 0, 1, 0.03f);
}

void AudioChorusFilter::ApplyParameters(AudioKit::Effect& effect) {
    // The position in the array is the kit's parameter index, so m_Delay goes to index 4.
    // Reordering the entries would send values to the wrong parameters, and the loop's 7 has to
    // match the number of entries.
    const float values[] = {m_DryMix, m_WetMix1, m_WetMix2, m_WetMix3, m_Delay, m_Rate, m_Depth};
    for (int i = 0; i < 7; ++i) effect.SetParameter(i, values[i]);
}

void AudioChorusFilter::RegisterClass() { ORVEX_FILE_ID::RegisterFilter<AudioChorusFilter>(kClassAudioChorusFilter, "AudioChorusFilter"); }

template <class TransferFunction>
void AudioChorusFilter::Transfer(TransferFunction& transfer) {
    AudioFilter::Transfer(transfer);
    transfer.Transfer(m_DryMix, "m_DryMix");
    transfer.Transfer(m_WetMix1, "m_WetMix1");
    transfer.Transfer(m_WetMix2, "m_WetMix2");
    transfer.Transfer(m_WetMix3, "m_WetMix3");
    transfer.Transfer(m_Delay, "m_Delay");
    transfer.Transfer(m_Rate, "m_Rate");
    transfer.Transfer(m_Depth, "m_Depth");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioChorusFilter)

// ---- Distortion -------------------------------------------------------------------------------

void AudioDistortionFilter::Reset() { m_DistortionLevel = 0.5f; }

void AudioDistortionFilter::CheckConsistency() {
    AudioFilter::CheckConsistency();
    ORVEX_FILE_ID::Limit(m_DistortionLevel, 0, 1, 0.5f);
}

void AudioDistortionFilter::ApplyParameters(AudioKit::Effect& effect) { effect.SetParameter(0, m_DistortionLevel); }

void AudioDistortionFilter::RegisterClass() {
    ORVEX_FILE_ID::RegisterFilter<AudioDistortionFilter>(kClassAudioDistortionFilter, "AudioDistortionFilter");
}

template <class TransferFunction>
void AudioDistortionFilter::Transfer(TransferFunction& transfer) {
    AudioFilter::Transfer(transfer);
    transfer.Transfer(m_DistortionLevel, "m_DistortionLevel");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioDistortionFilter)

// ---- Echo -------------------------------------------------------------------------------------

void AudioEchoFilter::Reset() {
    m_Delay = 500;
    m_DecayRatio = 0.5f;
    m_WetMix = m_DryMix = 1.0f;
}

void AudioEchoFilter::CheckConsistency() {
    using ORVEX_FILE_ID::Limit;
    AudioFilter::CheckConsistency();
    // An integer cannot be NaN, so a plain clamp is enough: 0 becomes 10 and 9000 becomes 5000.
    m_Delay = std::clamp<uint32_t>(m_Delay, 10, 5000);
    Limit(m_DecayRatio, 0, 1, 0.5f);
    Limit(m_WetMix, 0, 1, 1);
    Limit(m_DryMix, 0, 1, 1);
}

void AudioEchoFilter::ApplyParameters(AudioKit::Effect& effect) {
    effect.SetParameter(0, float(m_Delay));
    effect.SetParameter(1, m_DecayRatio);
    // Index 2 is not written and keeps the kit's value. Dry goes to 3 and wet to 4, the reverse of
    // the order in which Transfer stores them.
    effect.SetParameter(3, m_DryMix);
    effect.SetParameter(4, m_WetMix);
}

void AudioEchoFilter::RegisterClass() { ORVEX_FILE_ID::RegisterFilter<AudioEchoFilter>(kClassAudioEchoFilter, "AudioEchoFilter"); }

template <class TransferFunction>
void AudioEchoFilter::Transfer(TransferFunction& transfer) {
    AudioFilter::Transfer(transfer);
    transfer.Transfer(m_Delay, "m_Delay");
    transfer.Transfer(m_DecayRatio, "m_DecayRatio");
    transfer.Transfer(m_WetMix, "m_WetMix");
    transfer.Transfer(m_DryMix, "m_DryMix");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioEchoFilter)

// ---- High-pass --------------------------------------------------------------------------------

void AudioHighPassFilter::Reset() {
    m_CutoffFrequency = 5000.0f;
    m_HighpassResonanceQ = 1.0f;
}

void AudioHighPassFilter::CheckConsistency() {
    AudioFilter::CheckConsistency();
    ORVEX_FILE_ID::Limit(m_CutoffFrequency, 10, 22000, 5000);
    ORVEX_FILE_ID::Limit(m_HighpassResonanceQ, 1, 10, 1);
}

void AudioHighPassFilter::ApplyParameters(AudioKit::Effect& effect) {
    effect.SetParameter(0, m_CutoffFrequency);
    effect.SetParameter(1, m_HighpassResonanceQ);
}

void AudioHighPassFilter::RegisterClass() {
    ORVEX_FILE_ID::RegisterFilter<AudioHighPassFilter>(kClassAudioHighPassFilter, "AudioHighPassFilter");
}

template <class TransferFunction>
void AudioHighPassFilter::Transfer(TransferFunction& transfer) {
    AudioFilter::Transfer(transfer);
    transfer.Transfer(m_CutoffFrequency, "m_CutoffFrequency");
    transfer.Transfer(m_HighpassResonanceQ, "m_HighpassResonanceQ");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioHighPassFilter)

// ---- Low-pass ---------------------------------------------------------------------------------

void AudioLowPassFilter::Reset() {
    m_CutoffFrequency = 5000.0f;
    m_LowpassResonanceQ = 1.0f;
    m_LowpassLevelCustomCurve.GetKeys().clear();
    // The keys were removed through the array that GetKeys hands out, so the curve's caches are
    // reset explicitly.
    m_LowpassLevelCustomCurve.ResetCaches();
    // Has to come last: with no keys left, CheckConsistency derives the single default key from
    // the cutoff set above.
    CheckConsistency();
}

void AudioLowPassFilter::CheckConsistency() {
    AudioFilter::CheckConsistency();
    ORVEX_FILE_ID::Limit(m_CutoffFrequency, 10, 22000, 5000);
    ORVEX_FILE_ID::Limit(m_LowpassResonanceQ, 1, 10, 1);
    // A curve that has keys is left alone; an empty one gets a single key, so the level curve is
    // not without keys after this call.
    if (m_LowpassLevelCustomCurve.GetKeyCount() == 0) {
        KeyframeTpl<float> key;
        key.time = 0.0f;
        // The cutoff was limited just above, so the level stays between 0 and 1: 5000 gives about
        // 0.773, and 22000 gives 0.
        key.value = 1.0f - m_CutoffFrequency / 22000.0f;
        key.inSlope = key.outSlope = 0.0f;
        m_LowpassLevelCustomCurve.AddKey(key);
    }
}

void AudioLowPassFilter::SetCutoffFrequency(float frequency) {
    // A level curve of damaged keys gives no number, which the kit refuses: the cutoff stays.
    if (!std::isfinite(frequency)) return;
    m_CutoffFrequency = frequency;
    // Pushes cutoff and resonance together if the effect exists; otherwise the new cutoff waits in
    // the field for GetEffect.
    Update();
}

void AudioLowPassFilter::ApplyParameters(AudioKit::Effect& effect) {
    effect.SetParameter(0, m_CutoffFrequency);
    effect.SetParameter(1, m_LowpassResonanceQ);
}

void AudioLowPassFilter::RegisterClass() {
    ORVEX_FILE_ID::RegisterFilter<AudioLowPassFilter>(kClassAudioLowPassFilter, "AudioLowPassFilter");
}

template <class TransferFunction>
void AudioLowPassFilter::Transfer(TransferFunction& transfer) {
    AudioFilter::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_CutoffFrequency, "m_CutoffFrequency");
    transfer.Transfer(m_LowpassResonanceQ, "m_LowpassResonanceQ");
    // The stored name differs from the member's, so the two must not be brought into line by a
    // rename. A stored curve without keys is filled by the next CheckConsistency.
    transfer.Transfer(m_LowpassLevelCustomCurve, "lowpassLevelCustomCurve");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioLowPassFilter)

// ---- Reverb -----------------------------------------------------------------------------------

void AudioReverbFilter::Reset() {
    m_DryLevel = m_Room = m_RoomHF = 0.0f;
    m_RoomRolloff = 10.0f;
    m_DecayTime = 1.0f;
    m_DecayHFRatio = 0.5f;
    m_ReflectionsLevel = -10000.0f;
    m_ReverbLevel = 0.0f;
    m_ReverbDelay = 0.04f;
    m_Diffusion = m_Density = 100.0f;
    m_HFReference = 5000.0f;
    m_RoomLF = 0.0f;
    m_LFReference = 250.0f;
    m_ReflectionsDelay = 0.0f;
    // 27 lies just past the last preset row, 26, so CopyPreset leaves the defaults above as they
    // are.
    m_ReverbPreset = 27;
}

void AudioReverbFilter::CheckConsistency() {
    using ORVEX_FILE_ID::Limit;
    AudioFilter::CheckConsistency();
    Limit(m_DryLevel, -10000, 0, 0);
    Limit(m_Room, -10000, 0, 0);
    Limit(m_RoomHF, -10000, 0, 0);
    Limit(m_RoomRolloff, -10000, 0, 10);
    Limit(m_DecayTime, 0.1f, 20, 1);
    Limit(m_DecayHFRatio, 0.1f, 2, 0.5f);
    Limit(m_ReflectionsLevel, -10000, 1000, -10000);
    Limit(m_ReverbLevel, -10000, 2000, 0);
    Limit(m_ReverbDelay, 0, 0.1f, 0.04f);
    Limit(m_Diffusion, 0, 100, 100);
    Limit(m_Density, 0, 100, 100);
    Limit(m_HFReference, 20, 20000, 5000);
    Limit(m_RoomLF, -10000, 0, 0);
    Limit(m_LFReference, 20, 10000, 250);
    // No limits are passed here, unlike for the other fields: just a value that is no finite
    // number is replaced, by 0.
    m_ReflectionsDelay = FiniteSetting(m_ReflectionsDelay, 0);
}

void AudioReverbFilter::CopyPreset() {
    // A negative preset has no row and keeps the filter's own values.
    const AudioKit::ReverbSettings* p = m_ReverbPreset <= 26 ? GetReverbPreset(m_ReverbPreset) : nullptr;
    // From 27 up the lookup is not even made, and the filter's own values stand.
    if (p == nullptr) return;
    // The preset overwrites the serialized fields themselves, so values set by hand do not survive
    // while a preset with a row is selected. The dry level, room rolloff and reflections delay are
    // not part of a preset and stay as set.
    m_Room = float(p->room);
    m_RoomHF = float(p->roomHighFrequency);
    m_DecayTime = p->decayTime;
    m_DecayHFRatio = p->decayHighFrequencyRatio;
    m_ReflectionsLevel = float(p->reflections);
    m_ReverbLevel = float(p->reverb);
    m_ReverbDelay = p->reverbDelay;
    m_Diffusion = p->diffusion;
    m_Density = p->density;
    m_HFReference = p->highFrequencyReference;
    m_RoomLF = float(p->roomLowFrequency);
    m_LFReference = p->lowFrequencyReference;
}

void AudioReverbFilter::ApplyParameters(AudioKit::Effect& effect) {
    // Must precede the array below, which copies the fields: the other way round, a newly chosen
    // preset would reach the kit one push late.
    CopyPreset();
    // The order is the kit's index order and not that of the declaration: m_ReflectionsDelay,
    // declared last, sits at index 6 before m_ReverbLevel. m_RoomRolloff has no place in it, which
    // is why the 15 float fields give 14 values.
    const float values[] = {m_DryLevel,    m_Room,         m_RoomHF,         m_DecayTime,   m_DecayHFRatio,
                            m_ReflectionsLevel, m_ReflectionsDelay, m_ReverbLevel, m_ReverbDelay, m_Diffusion,
                            m_Density,     m_HFReference,  m_RoomLF,         m_LFReference};
    for (int i = 0; i < 14; ++i) effect.SetParameter(i, values[i]);
}

void AudioReverbFilter::RegisterClass() {
    ORVEX_FILE_ID::RegisterFilter<AudioReverbFilter>(kClassAudioReverbFilter, "AudioReverbFilter");
}

template <class TransferFunction>
void AudioReverbFilter::Transfer(TransferFunction& transfer) {
    AudioFilter::Transfer(transfer);
    transfer.Transfer(m_DryLevel, "m_DryLevel");
    transfer.Transfer(m_Room, "m_Room");
    transfer.Transfer(m_RoomHF, "m_RoomHF");
    transfer.Transfer(m_RoomRolloff, "m_RoomRolloff");
    transfer.Transfer(m_DecayTime, "m_DecayTime");
    transfer.Transfer(m_DecayHFRatio, "m_DecayHFRatio");
    transfer.Transfer(m_ReflectionsLevel, "m_ReflectionsLevel");
    transfer.Transfer(m_ReverbLevel, "m_ReverbLevel");
    transfer.Transfer(m_ReverbDelay, "m_ReverbDelay");
    transfer.Transfer(m_Diffusion, "m_Diffusion");
    transfer.Transfer(m_Density, "m_Density");
    transfer.Transfer(m_HFReference, "m_HFReference");
    transfer.Transfer(m_RoomLF, "m_RoomLF");
    transfer.Transfer(m_LFReference, "m_LFReference");
    // The stored order is separate from the kit's parameter order; changing one does not call for
    // changing the other.
    transfer.Transfer(m_ReflectionsDelay, "m_ReflectionsDelay");
    transfer.Transfer(m_ReverbPreset, "m_ReverbPreset");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioReverbFilter)
