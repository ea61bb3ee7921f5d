// The component that plays clips at its game object: its serialized settings with their limits,
// the three distance curves, how each setting reaches its kit channels, the distance gain the
// kit asks for on its mixer thread, the per-frame 3-D update, and playback (immediate, delayed,
// scheduled, paused, one-shots, script-filter signal) through its own dry and wet groups.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/AudioKit/Voice.h"
#include "Runtime/Audio/AudioBehaviour.h"
#include "Runtime/Core/Math/AnimationCurve.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/PPtr.h"
#include "Runtime/Core/Platform/Mutex.h"

namespace AudioKit {
class Bus;
class Effect;
}
class AudioClip;
class AudioCustomFilter;

class AudioSource final : public AudioBehaviour {
public:
    enum RolloffMode : int { kLogarithmic = 0, kLinear = 1, kCustom = 2 };

    explicit AudioSource(MemoryLabel label);
    ~AudioSource() override;

    void FinishLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    int GetClassID() const override { return kClassAudioSource; }
    void Deactivate(int operation) override;
    void Update() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    static void RegisterClass();
    static void InitializeClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioSource)

    // Settings; each reaches the main channel and every one-shot at once.
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);
    float GetPitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    int GetPriority() const { return m_Priority; }
    void SetPriority(int priority);
    float GetDopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float level);
    float GetMinDistance() const { return m_MinDistance; }
    void SetMinDistance(float distance);
    float GetMaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance);
    float GetPan() const { return m_Pan; }
    void SetPan(float pan);
    bool GetLoop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool GetMute() const { return m_Mute; }
    void SetMute(bool mute);
    bool GetPlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    int GetRolloffMode() const { return m_RolloffMode; }
    void SetRolloffMode(int mode);
    void SetBypassEffects(bool bypass) { m_BypassEffects = bypass; }
    void SetBypassListenerEffects(bool bypass) { m_BypassListenerEffects = bypass; }
    void SetBypassReverbZones(bool bypass) { m_BypassReverbZones = bypass; }
    AnimationCurve& GetRolloffCurve() { return m_RolloffCustomCurve; }
    AnimationCurve& GetPanLevelCurve() { return m_PanLevelCustomCurve; }
    AnimationCurve& GetSpreadCurve() { return m_SpreadCustomCurve; }
    // Call after changing the rolloff curve in place: the mixer thread reads its own copy.
    void RolloffCurveChanged();
    float GetTime() const;
    void SetTime(float seconds);
    unsigned int GetStartSample() const { return m_StartSample; }
    void ApplySettings();

    // Playback. `startValue`: 0 now, negative a delay in seconds, positive an absolute mixer time.
    void Play(double startValue = 0.0);
    void PlayOneShot(AudioClip& clip, float volumeScale);
    void Stop(bool all);
    void Pause();
    bool IsPlaying() const;
    AudioClip* GetClip() const;
    void SetClip(AudioClip* clip);
    void SetupGroups();
    void ApplyFilters();
    void OnChannelEnded(const AudioKit::Voice& channel);
    void UpdateChannels();
    void PauseOneShots();
    void ResumeOneShots();
    const AudioKit::Voice& GetMainChannel() const { return m_Channel; }
    // A main channel or a one-shot plays through the groups: the effect chain is live.
    bool HasChannels() const { return m_Channel || !m_OneShots.empty(); }
    size_t GetOneShotCount() const { return m_OneShots.size(); }
    AudioKit::Bus* GetDryGroup() const { return m_DryGroup; }
    AudioKit::Bus* GetWetGroup() const { return m_WetGroup; }
    // The script filter played as the signal is played by this source no more: its channel is
    // gone, or another source took the filter over.
    void ForgetPlayedFilter();

    // The manager's side.
    BehaviourListNode& GetPlayingNode() { return m_PlayingNode; }
    BehaviourListNode& GetScheduledNode() { return m_ScheduledNode; }
    void SetScheduledStartValue(double value) { m_ScheduledStart = value; }
    double GetScheduledStartValue() const { return m_ScheduledStart; }
    bool HasScheduledStart() const { return m_HasScheduledStart; }
    void SetScheduledStartClock(uint64_t clock);
    void DelayScheduledStart(uint64_t frames);
    bool IsPausedByCall() const { return m_PausedByCall; }
    void SetMainChannelPaused(bool paused);
    // The manager closes: stop everything and release the effects and groups.
    void CloseKitObjects();

    // The source a kit channel belongs to (through a one-shot record for one-shots), or null.
    static AudioSource* OwnerOfChannel(const AudioKit::Voice& channel);
    // The kit's distance gain, on its mixer thread.
    static float RolloffCallback(const AudioKit::Voice& channel, float distance);
    float ComputeRolloffGain(float distance) const;

private:
    struct OneShot {
        AudioKit::Voice channel;
        PPtr<AudioClip> clip;
        float volumeScale = 1.0f;
        AudioSource* source = nullptr;
    };
    // What the mixer thread reads, copied under the lock whenever the main thread changes it.
    struct RolloffSnapshot {
        float minDistance = 1.0f;
        float maxDistance = 500.0f;
        int mode = kLogarithmic;
        AnimationCurve curve{kMemAudio};
    };

    void ResetSettings();
    void PublishRolloff();
    bool UpdateChannel3D(const AudioKit::Voice& channel);
    // The transform's position becomes the last one: a move made while no channel took its 3-D
    // update is no speed of the channel that takes the next.
    void KeepPosition();
    void ApplyToChannels(void (*apply)(AudioSource&, const AudioKit::Voice&, float scale));
    void ReleaseGroups();
    void ReleasePlayedEffect();
    void UnlinkWhenSilent();
    int PhysicsAttachmentOf();

    PPtr<AudioClip> m_AudioClip;
    bool m_PlayOnAwake = true;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    int m_Priority = 128;
    float m_DopplerLevel = 1.0f;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    float m_Pan = 0.0f;
    int m_RolloffMode = kLogarithmic;
    bool m_BypassEffects = false;
    bool m_BypassListenerEffects = false;
    bool m_BypassReverbZones = false;
    AnimationCurve m_RolloffCustomCurve{kMemAudio};
    AnimationCurve m_PanLevelCustomCurve{kMemAudio};
    AnimationCurve m_SpreadCustomCurve{kMemAudio};

    float m_ConeInsideAngle = 360.0f;
    float m_ConeOutsideAngle = 360.0f;
    float m_ConeOutsideVolume = 1.0f;

    AudioKit::Voice m_Channel;
    // Records keep their addresses: a channel's user data points at its record while the mixer runs.
    std::vector<std::unique_ptr<OneShot>> m_OneShots;
    AudioKit::Bus* m_DryGroup = nullptr;
    AudioKit::Bus* m_WetGroup = nullptr;
    unsigned int m_StartSample = 0;
    double m_ScheduledStart = 0.0;
    bool m_HasScheduledStart = false;
    bool m_HasScheduledEnd = false;
    bool m_PausedByCall = true;
    bool m_HeldForStart = false;   // paused by its play until the frame step sets its start clock
    AudioKit::Effect* m_PlayedEffect = nullptr;
    AudioCustomFilter* m_PlayedFilter = nullptr;
    int m_PhysicsAttachment = kAttachmentUnknown;
    Vector3f m_LastPosition;
    BehaviourListNode m_PlayingNode{this};
    BehaviourListNode m_ScheduledNode{this};

    mutable Mutex m_RolloffLock;
    RolloffSnapshot m_Rolloff;
};
