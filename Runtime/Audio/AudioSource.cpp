// Audio source settings, their transfer and limits, the distance gain and the 3-D update.
#include "Runtime/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/AudioKit/Clip.h"
#include "Runtime/Animation/AnimationCurveTransfer.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSettingNumbers.h"
#include "Runtime/Core/Objects/MessageIdentifiers.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Settings/IPhysics.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Core/Settings/TimeManager.h"

namespace { namespace ORVEX_FILE_ID {

// Marks a channel's user data as a OneShot record instead of an AudioSource. Both are aligned to
// more than one byte, so the lowest bit of their addresses is free: a record at 0x1040 is stored
// as 0x1041.
constexpr uintptr_t kOneShotTag = 1;

AudioKit::Vector KitVector(const Vector3f& v) { return AudioKit::Vector{v.x, v.y, v.z}; }

// A setting that is no number, as a damaged file may hold, takes its default: the kit refuses it
// (a NaN minimum distance silences the source).
float NumberOr(float value, float fallback) { return std::isnan(value) ? fallback : value; }

// A unit direction, or zero when it is too short to have one.
Vector3f DirectionOrZero(const Vector3f& v) {
    // The length test also guards the division. A NaN length fails the comparison and gives zero
    // as well.
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}

// Keys are edited directly, behind the curve's back, so its caches must be dropped or it could
// still answer from the old keys.
void ResetCurve(AnimationCurve& curve) {
    curve.GetKeys().clear();
    curve.ResetCaches();
}

void AddKey(AnimationCurve& curve, float time, float value) {
    KeyframeTpl<float> key;
    key.time = time;
    key.value = value;
    // Flat slopes on both sides: the curve leaves and reaches the key level.
    key.inSlope = key.outSlope = 0.0f;
    curve.AddKey(key);
}

// No keys: the default keys; one key: its value limited to 0-1.
void LimitCurve(AnimationCurve& curve, std::initializer_list<std::pair<float, float>> defaults) {
    // Curves with two or more keys are left as they are, even where their values lie outside 0-1.
    if (curve.GetKeyCount() == 0) {
        for (const auto& [time, value] : defaults) AddKey(curve, time, value);
    } else if (curve.GetKeyCount() == 1) {
        curve.GetKeys()[0].value = std::clamp(curve.GetKeys()[0].value, 0.0f, 1.0f);
        curve.ResetCaches();
    }
}

// The distance over the range, at the listener 0 also for a range of 0 (whose 0 ÷ 0 is no number).
// A quotient past the float range (or infinity over an endless range) is held at the largest
// float: a curve read at infinity gives no number, where it should give its last key.
float DistanceRatio(float distance, float maxDistance) {
    // std::fmin returns its other argument when one is NaN, which is what turns infinity over
    // infinity into the largest float. A distance of 5 over a range of 0 gives infinity first and
    // ends at the same value.
    return distance > 0.0f ? std::fmin(distance / maxDistance, std::numeric_limits<float>::max()) : 0.0f;
}

float EvaluateOverDistance(const AnimationCurve& curve, float ratio) {
    // A single key makes the curve a constant, so the ratio does not matter and no evaluation is
    // needed.
    if (curve.GetKeyCount() == 1) return curve.GetKey(0).value;
    return curve.EvaluateClamped(ratio);
}

// Clip rate times pitch: 44100 at pitch 0.5 gives 22050, and a negative pitch gives a negative
// rate. Callers must test `known` first, since the result means nothing when the channel has no
// clip or the kit call failed.
float ClipFrequencyTimes(const AudioKit::Voice& channel, float pitch, bool& known) {
    AudioKit::Clip* sound = nullptr;
    float frequency = 0.0f;
    known = channel.GetCurrentClip(sound) == AudioKit::kOk && sound != nullptr &&
            sound->GetDefaults(&frequency, nullptr) == AudioKit::kOk;
    // A product past the float range, which the kit refuses, is the largest rate of its sign.
    constexpr float kLargest = std::numeric_limits<float>::max();
    return std::clamp(frequency * pitch, -kLargest, kLargest);
}

}}  // namespace ::ORVEX_FILE_ID

// Applying the settings here would reach no channel: there is none yet.
AudioSource::AudioSource(MemoryLabel label) : AudioBehaviour(label) { ResetSettings(); }

// The game object may be going too: only this source's own kit objects are released.
AudioSource::~AudioSource() {
    // Channels stop before anything they use is taken down: the one-shot records, which their user
    // data points at, live until the members are destroyed after this body, and the effect and
    // groups are released just below.
    if (m_Channel) m_Channel.Stop();
    for (const auto& shot : m_OneShots) shot->channel.Stop();
    ReleasePlayedEffect();
    ReleaseGroups();
    // Both nodes leave their lists here, or the manager would walk into a destroyed source.
    m_PlayingNode.RemoveFromList();
    m_ScheduledNode.RemoveFromList();
}

// ---- Settings and limits ----------------------------------------------------------------------

void AudioSource::ResetSettings() {
    using namespace ORVEX_FILE_ID;
    m_PlayOnAwake = true;
    m_Volume = 1.0f;
    m_Pitch = 1.0f;
    m_Loop = m_Mute = false;
    m_Priority = 128;
    m_DopplerLevel = 1.0f;
    m_MinDistance = 1.0f;
    m_MaxDistance = 500.0f;
    m_Pan = 0.0f;
    m_RolloffMode = kLogarithmic;
    m_BypassEffects = m_BypassListenerEffects = m_BypassReverbZones = false;
    m_ConeInsideAngle = m_ConeOutsideAngle = 360.0f;
    m_ConeOutsideVolume = 1.0f;
    // The curves are only emptied here; CheckConsistency below gives them their default keys and
    // publishes the rolloff to the mixer's copy, so it has to come last.
    ResetCurve(m_RolloffCustomCurve);
    ResetCurve(m_PanLevelCustomCurve);
    ResetCurve(m_SpreadCustomCurve);
    CheckConsistency();
}

// Changes fields alone: the clip reference stays, and channels already playing keep their values
// until ApplySettings runs.
void AudioSource::Reset() {
    AudioBehaviour::Reset();
    ResetSettings();
}

void AudioSource::CheckConsistency() {
    using namespace ORVEX_FILE_ID;
    AudioBehaviour::CheckConsistency();
    // NumberOr comes before the clamp because std::clamp lets a NaN through: its comparisons are
    // all false. An infinite volume needs no fallback and is clamped to 1.
    m_Volume = std::clamp(NumberOr(m_Volume, 1.0f), 0.0f, 1.0f);
    m_Priority = std::clamp(m_Priority, 0, 255);
    m_Pitch = std::clamp(NumberOr(m_Pitch, 1.0f), -3.0f, 3.0f);
    m_DopplerLevel = std::clamp(NumberOr(m_DopplerLevel, 1.0f), 0.0f, 5.0f);
    m_Pan = NumberOr(m_Pan, 0.0f);
    m_MinDistance = std::max(NumberOr(m_MinDistance, 1.0f), 0.0f);
    // Needs the minimum already corrected, as that is its floor: a minimum of 1 with a maximum of
    // 0.5 raises the maximum to just above 1.
    m_MaxDistance = std::max(NumberOr(m_MaxDistance, 500.0f), m_MinDistance + 0.000001f);
    // Curves without keys get a gain falling from 1 at the source to 0 at the maximum distance, a
    // pan level of 1 everywhere and a spread of 0 everywhere.
    LimitCurve(m_RolloffCustomCurve, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    LimitCurve(m_PanLevelCustomCurve, {{0.0f, 1.0f}});
    LimitCurve(m_SpreadCustomCurve, {{0.0f, 0.0f}});
    // Last, so that the mixer thread gets the limited values and never the raw ones.
    PublishRolloff();
}

void AudioSource::PublishRolloff() {
    // The same lock is held by ComputeRolloffGain, so the mixer thread sees distances, mode and
    // curve from one publication, never half of a change.
    Mutex::AutoLock guard(m_RolloffLock);
    m_Rolloff.minDistance = m_MinDistance;
    m_Rolloff.maxDistance = m_MaxDistance;
    m_Rolloff.mode = m_RolloffMode;
    // Only the keys are taken over. The snapshot has its own caches, which belong to the old keys
    // and are reset with them.
    m_Rolloff.curve.GetKeys() = m_RolloffCustomCurve.GetKeys();
    m_Rolloff.curve.ResetCaches();
}

void AudioSource::RolloffCurveChanged() { PublishRolloff(); }

// Takes a plain function pointer, so the lambdas passed in cannot capture and get the source as an
// argument. The main channel has scale 1, each one-shot the scale stored in its record.
void AudioSource::ApplyToChannels(void (*apply)(AudioSource&, const AudioKit::Voice&, float scale)) {
    if (m_Channel) apply(*this, m_Channel, 1.0f);
    for (const auto& shot : m_OneShots) apply(*this, shot->channel, shot->volumeScale);
}

void AudioSource::SetVolume(float volume) {
    // NaN has no place in 0-1: the volume stays, as the kit keeps the channels' own.
    if (std::isnan(volume)) return;
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    // A one-shot keeps its own loudness relative to the source: volume 0.5 and a scale of 0.8 give
    // 0.4.
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float scale) { c.SetVolume(s.m_Volume * scale); });
}

void AudioSource::SetPitch(float pitch) {
    using namespace ORVEX_FILE_ID;
    if (std::isinf(pitch)) {
        ErrorStringObject("Attempt to set pitch to infinite value in AudioSource::SetPitch ignored!", GetInstanceID());
        return;
    }
    if (std::isnan(pitch)) {
        ErrorStringObject("Attempt to set pitch to NaN value in AudioSource::SetPitch ignored!", GetInstanceID());
        return;
    }
    m_Pitch = pitch;
    // The kit takes a rate, not a pitch, so the value is worked out per channel: a one-shot may
    // play a clip with another rate than the main one. If the rate is unknown, the channel keeps
    // its frequency, as the product would not be based on any clip.
    auto apply = [](AudioSource& s, const AudioKit::Voice& c) {
        bool known = false;
        const float frequency = ClipFrequencyTimes(c, s.m_Pitch, known);
        if (known) c.SetFrequency(frequency);
    };
    // ApplyToChannels does not fit here, because the main channel also needs a clip on the source
    // while one-shots carry their own.
    if (m_Channel && GetClip() != nullptr) apply(*this, m_Channel);
    for (const auto& shot : m_OneShots) apply(*this, shot->channel);
}

void AudioSource::SetPriority(int priority) {
    m_Priority = std::clamp(priority, 0, 255);
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float) { c.SetPriority(s.m_Priority); });
}

void AudioSource::SetDopplerLevel(float level) {
    // A NaN would pass through the clamp into the field, so the old level stays.
    if (std::isnan(level)) return;
    m_DopplerLevel = std::clamp(level, 0.0f, 5.0f);
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float) { c.SetDopplerLevel(s.m_DopplerLevel); });
}

void AudioSource::SetMinDistance(float distance) {
    if (std::isnan(distance)) return;
    m_MinDistance = std::max(distance, 0.0f);
    // The range goes two ways: through the snapshot for the gain computed in RolloffCallback, and
    // to the channels for the kit's own use.
    PublishRolloff();
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float) { c.SetDistanceRange(s.m_MinDistance, s.m_MaxDistance); });
}

void AudioSource::SetMaxDistance(float distance) {
    if (std::isnan(distance)) return;
    // A maximum below the minimum is raised to it: with a minimum of 10, a request for 4 stores
    // 10.
    m_MaxDistance = std::max(distance, m_MinDistance);
    PublishRolloff();
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float) { c.SetDistanceRange(s.m_MinDistance, s.m_MaxDistance); });
}

// No channel call is needed: the mixer thread reads the mode from the snapshot when it next asks
// for a gain.
void AudioSource::SetRolloffMode(int mode) {
    m_RolloffMode = mode;
    PublishRolloff();
}

void AudioSource::SetPan(float pan) {
    if (std::isnan(pan)) return;
    m_Pan = std::clamp(pan, -1.0f, 1.0f);
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float) { c.SetPan(s.m_Pan); });
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    if (m_Channel) m_Channel.SetMode(loop ? AudioKit::kModeLoopNormal : AudioKit::kModeLoopOff);
    // One-shots never loop, whatever the source's setting; a looping one would have no natural
    // end.
    for (const auto& shot : m_OneShots) shot->channel.SetMode(AudioKit::kModeLoopOff);
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float) { c.SetMute(s.m_Mute); });
}

void AudioSource::ApplySettings() {
    // The cone has no setter of its own, so it is sent directly. The calls below pass each field
    // through its setter, which sends it to the channels.
    ApplyToChannels([](AudioSource& s, const AudioKit::Voice& c, float) {
        c.SetConeSettings(s.m_ConeInsideAngle, s.m_ConeOutsideAngle, s.m_ConeOutsideVolume);
    });
    SetupGroups();
    SetDopplerLevel(m_DopplerLevel);
    SetPitch(m_Pitch);
    SetPriority(m_Priority);
    // Minimum before maximum, because SetMaxDistance uses the stored minimum as its floor and so
    // has the final say on the range.
    SetMinDistance(m_MinDistance);
    SetMaxDistance(m_MaxDistance);
    SetPan(m_Pan);
    SetVolume(m_Volume);
    SetLoop(m_Loop);
    SetMute(m_Mute);
    // The 2-D or 3-D mode belongs to the source's clip, so it is set on the main channel alone;
    // one-shots are not touched.
    if (AudioClip* clip = GetClip(); clip != nullptr && m_Channel)
        m_Channel.SetMode(clip->Is3D() ? AudioKit::kMode3D : AudioKit::kMode2D);
}

float AudioSource::GetTime() const {
    if (m_Channel) {
        unsigned int position = 0;
        // A live channel gives the real position, converted from milliseconds: 1500 reads as 1.5.
        m_Channel.GetPosition(position, AudioKit::kUnitMilliseconds);
        return position / 1000.0f;
    }
    // With no channel, the answer is where the next play would start: sample 22050 at 44100 gives
    // 0.5. The rate test keeps a clip without a rate out of the division.
    if (AudioClip* clip = GetClip(); clip != nullptr && clip->GetFrequency() > 0)
        return float(m_StartSample) / float(clip->GetFrequency());
    return 0.0f;
}

void AudioSource::SetTime(float seconds) {
    // NaN and negative times count as 0; times past what a position holds stop at its end.
    const double time = seconds > 0.0f ? double(seconds) : 0.0;
    // Kept in double because a float cannot hold 4294967295: it would round up to 4294967296, and
    // a cast of that to unsigned int is undefined.
    constexpr double kLargest = double(std::numeric_limits<unsigned int>::max());
    // Seeking a script clip's stream runs its callbacks, which may destroy this source.
    const ObjectDestroyWatch self(*this);
    if (m_Channel) m_Channel.SetPosition(static_cast<unsigned int>(std::min(time * 1000.0, kLargest)), AudioKit::kUnitMilliseconds);
    // From here on members may be touched only if the source survived the seek.
    if (self.Gone()) return;
    AudioClip* clip = GetClip();
    // A clip whose bytes did not open has no rate: an endless time of it is no number, and the
    // first sample.
    const double sample = clip != nullptr ? double(clip->GetFrequency()) * time : 0.0;
    // The start sample is stored even while a channel plays: 2.5 seconds at 44100 gives 110250. A
    // NaN product fails the test and gives sample 0.
    m_StartSample = sample > 0.0 ? static_cast<unsigned int>(std::min(sample, kLargest)) : 0u;
}

// ---- Distance gain ----------------------------------------------------------------------------

AudioSource* AudioSource::OwnerOfChannel(const AudioKit::Voice& channel) {
    void* data = nullptr;
    // A channel without user data belongs to no source, so callers must handle null.
    if (channel.GetUserData(data) != AudioKit::kOk || data == nullptr) return nullptr;
    const uintptr_t bits = reinterpret_cast<uintptr_t>(data);
    // With the tag set, the bit is cleared to get the record's address back, and the record names
    // its source. This holds only while records stay at their addresses, which the unique_ptr
    // storage keeps true.
    if (bits & ORVEX_FILE_ID::kOneShotTag)
        return reinterpret_cast<OneShot*>(bits & ~ORVEX_FILE_ID::kOneShotTag)->source;
    // An untagged pointer must have been stored as an AudioSource pointer, not as one to a base
    // class, for this cast from void to be valid.
    return static_cast<AudioSource*>(data);
}

float AudioSource::RolloffCallback(const AudioKit::Voice& channel, float distance) {
    const AudioSource* source = OwnerOfChannel(channel);
    // A channel with no owner gets gain 0 and is silent.
    return source != nullptr ? source->ComputeRolloffGain(distance) : 0.0f;
}

float AudioSource::ComputeRolloffGain(float distance) const {
    AudioManager* manager = GetAudioManagerPtr();
    const float scale = manager != nullptr ? manager->GetRolloffScale() : 1.0f;
    Mutex::AutoLock guard(m_RolloffLock);
    // Reads the snapshot and not the members, which the main thread may be changing at this
    // moment.
    const float m = m_Rolloff.minDistance, M = m_Rolloff.maxDistance;
    float gain = 1.0f;
    // A mode outside the three leaves the gain at 1, so distance has no effect. Linear falls
    // evenly: with a range of 1 to 500, a distance of 250.5 gives 249.5 / 499 = 0.5.
    switch (m_Rolloff.mode) {
        case kLogarithmic:
            // The scale stretches only the part beyond the minimum distance. With a minimum of 1,
            // a scale of 2 and a distance of 3, the distance counts as 5 and the gain is 0.2
            // instead of 0.33.
            if (distance > m && scale != 1.0f) distance = m + scale * (distance - m);
            // The floor keeps a source right at the listener from dividing by zero. Inside the
            // minimum distance the quotient exceeds 1 and the final clamp brings it back to full
            // gain.
            gain = m / std::max(distance, 0.000001f);
            break;
        // A range without end falls nowhere; its ∞ ÷ ∞ is no number, which the kit takes as silence.
        case kLinear: gain = M - m > 0.0f && std::isfinite(M) ? (M - distance) / (M - m) : 1.0f; break;
        case kCustom: gain = M > 0.0f ? m_Rolloff.curve.Evaluate(ORVEX_FILE_ID::DistanceRatio(distance, M)) : 1.0f; break;
        default: break;
    }
    return std::clamp(gain, 0.0f, 1.0f);
}

// ---- 3-D update -------------------------------------------------------------------------------

int AudioSource::PhysicsAttachmentOf() {
    // Worked out on first use and then remembered, so the game object is not examined again while
    // the stored value is known.
    if (m_PhysicsAttachment == kAttachmentUnknown) m_PhysicsAttachment = ComputePhysicsAttachment(GetGameObject());
    return m_PhysicsAttachment;
}

void AudioSource::Update() {
    // Update and FixedUpdate test for different attachments, so a source is moved by one of them
    // and not both. A source on a rigidbody follows the physics steps.
    if (PhysicsAttachmentOf() == kNotAttached) UpdateChannels();
}

void AudioSource::FixedUpdate() {
    if (PhysicsAttachmentOf() == kAttachedToRigidbody) UpdateChannels();
}

bool AudioSource::UpdateChannel3D(const AudioKit::Voice& channel) {
    using namespace ORVEX_FILE_ID;
    bool playing = false;
    // False means that there is no channel to update: the handle is empty or the kit no longer
    // knows it. A channel that merely is not playing is still updated.
    if (!channel || channel.IsPlaying(playing) == AudioKit::kErrInvalidHandle) return false;
    Transform& transform = *GetGameObject().GetTransformPtr();
    const Vector3f position = transform.GetPosition();
    Vector3f velocity;
    Component* body = GetGameObject().QueryComponentDerived(kClassRigidbody);
    IPhysics* physics = GetPhysicsModule();
    // A body's own velocity is preferred; it takes both a rigidbody and a physics module.
    // Otherwise the move since the last update is divided by the frame time: 0.5 units at an
    // inverse delta of 60 gives 30 units per second.
    if (body != nullptr && physics != nullptr) {
        velocity = physics->GetVelocity(*body);
    } else {
        const TimeManager* time = GetTimeManagerPtr();
        velocity = (position - m_LastPosition) * (time != nullptr ? time->GetInvDeltaTime() : 1.0f);
    }
    // The cone points along the object's forward axis, local +z turned by its rotation.
    const Vector3f cone = DirectionOrZero(RotateVectorByQuat(transform.GetRotation(), Vector3f(0.0f, 0.0f, 1.0f)));
    channel.SetConeOrientation(KitVector(cone));
    // A velocity that is not finite is sent as zero, so the position still reaches the kit.
    const AudioKit::Vector p = KitVector(position), v = KitVector(FiniteVelocity(velocity));
    channel.SetSpatialAttributes(&p, &v);
    AudioManager* manager = GetAudioManagerPtr();
    if (AudioListener* listener = manager != nullptr ? manager->GetCurrentListener() : nullptr) {
        // One ratio serves the pan, spread and low-pass curves: 125 units away with a maximum of
        // 500 is 0.25. These curves are read here directly, so unlike the rolloff curve they need
        // no snapshot.
        const float ratio = DistanceRatio(Magnitude(position - listener->GetLastPosition()), m_MaxDistance);
        channel.SetSpatialPanLevel(EvaluateOverDistance(m_PanLevelCustomCurve, ratio));
        // The curve's 0-1 maps to 0-360, so a value of 0.25 spreads the sound over 90 degrees.
        if (GetClip() != nullptr) channel.SetSpread(360.0f * EvaluateOverDistance(m_SpreadCustomCurve, ratio));
        auto* lowPass = static_cast<AudioLowPassFilter*>(GetGameObject().QueryComponentDerived(kClassAudioLowPassFilter));
        // Level 0 gives a cutoff of 22000 and level 1 gives 10, with 0.5 at 11005. With fewer than
        // two keys the curve does not drive the filter, and its cutoff stays as set.
        if (lowPass != nullptr && lowPass->GetLevelCurve().GetKeyCount() >= 2)
            lowPass->SetCutoffFrequency(22000.0f - 21990.0f * lowPass->GetLevelCurve().EvaluateClamped(ratio));
    }
    // Stored only after the velocity was taken, which needs the earlier position.
    m_LastPosition = position;
    return true;
}

// Without this, a jump of 100 units made while idle would show up as 6000 units per second at an
// inverse delta of 60, and the next channel would start with a false Doppler shift.
void AudioSource::KeepPosition() { m_LastPosition = GetGameObject().GetTransformPtr()->GetPosition(); }

// ---- Class ------------------------------------------------------------------------------------

void AudioSource::RegisterClass() {
    // The parent's class must be registered before this one refers to it.
    if (Object::ClassIDToRTTI(kClassAudioBehaviour) == nullptr) AudioBehaviour::RegisterClass();
    Object::RegisterClass(kClassAudioSource, kClassAudioBehaviour, "AudioSource", sizeof(AudioSource),
                          &ProduceObject<AudioSource>, false);
}

// Values pass through raw: CheckConsistency is what limits them and refreshes the mixer's
// snapshot. The cone fields are not transferred and keep what ResetSettings gave them.
template <class TransferFunction>
void AudioSource::Transfer(TransferFunction& transfer) {
    AudioBehaviour::Transfer(transfer);
    transfer.SetVersion(3);
    // Several stored names differ from the members, such as "Loop" and "Pan2D", so renaming a
    // member must leave its string alone.
    transfer.Transfer(m_AudioClip, "m_audioClip");
    transfer.Transfer(m_PlayOnAwake, "m_PlayOnAwake", 2048);
    // Each run of bools in this function ends with an alignment before wider values follow; a bool
    // added to a run belongs before it.
    transfer.Align();
    transfer.Transfer(m_Volume, "m_Volume");
    transfer.Transfer(m_Pitch, "m_Pitch");
    transfer.Transfer(m_Loop, "Loop");
    transfer.Transfer(m_Mute, "Mute");
    transfer.Align();
    transfer.Transfer(m_Priority, "Priority");
    transfer.Transfer(m_DopplerLevel, "DopplerLevel");
    transfer.Transfer(m_MinDistance, "MinDistance");
    transfer.Transfer(m_MaxDistance, "MaxDistance");
    transfer.Transfer(m_Pan, "Pan2D");
    int mode = m_RolloffMode;
    transfer.Transfer(mode, "rolloffMode");
    m_RolloffMode = mode;
    transfer.Transfer(m_BypassEffects, "BypassEffects");
    transfer.Transfer(m_BypassListenerEffects, "BypassListenerEffects");
    transfer.Transfer(m_BypassReverbZones, "BypassReverbZones");
    transfer.Align();
    // A curve that arrives without keys is filled in by LimitCurve, not here.
    transfer.Transfer(m_RolloffCustomCurve, "rolloffCustomCurve");
    transfer.Transfer(m_PanLevelCustomCurve, "panLevelCustomCurve");
    transfer.Transfer(m_SpreadCustomCurve, "spreadCustomCurve");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioSource)
