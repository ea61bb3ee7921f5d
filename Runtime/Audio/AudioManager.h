// The global manager that owns the audio kit: start-up from the project's audio settings, the
// channel-group tree every sound passes through, the registries of listeners, playing, paused
// and scheduled sources and reverb zones, the frame and fixed steps, the global pause and the
// recording of kit errors.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Core/Objects/BehaviourManager.h"
#include "Runtime/Core/Objects/GameManager.h"

namespace AudioKit {
class Bus;
class Clip;
class Mixer;
class Voice;
}
class AudioListener;
class AudioReverbZone;
class AudioSource;
class WWW;
struct CustomFilterBuffers;

class AudioManager final : public GlobalGameManager {
public:
    explicit AudioManager(MemoryLabel label);
    ~AudioManager() override;

    void FinishLoad(int awakeMode) override;
    int GetClassID() const override { return kClassAudioManager; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioManager)

    bool InitializeAudio();
    void CloseAudio();
    void ReloadAudio();
    void SetPause(bool pause);
    bool IsPaused() const { return m_IsPaused; }
    void UpdateAudio();
    void FixedUpdateAudio();

    void SetListenerVolume(float volume);
    float GetListenerVolume() const { return m_ListenerVolume; }
    void SetListenerAttributes(const Vector3f& position, const Vector3f& velocity, const Vector3f& up,
                               const Vector3f& forward);

    // Null (error recorded) on failure; `result` receives the kit's answer when given.
    AudioKit::Clip* CreateSound(const char* nameOrData, AudioKit::ClipInfo& info, uint32_t mode, bool hardwareDecoding,
                                AudioKit::Result* result = nullptr);
    // A kit sound that reads the download through file callbacks; null (error recorded) on failure.
    AudioKit::Clip* CreateStreamFromDownload(WWW* download, bool is3D, int type, int format, int frequency, int channels,
                                             bool playWhileLoading);
    // The channel comes back paused (callers always ask for that); false on a kit failure.
    bool PlaySoundPaused(AudioKit::Clip* sound, bool paused, AudioKit::Voice& channel);

    void AddSourceToPlaying(AudioSource& source, bool paused);
    void RemoveSource(AudioSource& source);
    void ScheduleSource(AudioSource& source, double startValue);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);
    void AddReverbZone(AudioReverbZone& zone);
    void RemoveReverbZone(AudioReverbZone& zone);
    AudioListener* GetCurrentListener() const;
    // Made on the main thread: the kit's threads may not call into the kit, which making it does.
    CustomFilterBuffers& GetCustomFilterBuffers();
    // What the kit's callbacks use: the record made before, or null.
    CustomFilterBuffers* GetExistingCustomFilterBuffers() const { return m_FilterBuffers.get(); }

    // Code 0 is success; any other stores the kit's code and logs the message followed by its
    // text. False on failure.
    bool CheckKitResult(int result, const char* message);
    // The same without the log (sound creation, on the loading thread too).
    bool RecordKitResult(int result);
    std::string GetLastErrorText() const { return AudioKit::ResultText(GetLastErrorCode()); }
    int GetLastErrorCode() const { return m_LastErrorCode.load(std::memory_order_relaxed); }

    AudioKit::Mixer* GetKitSystem() const { return m_System; }
    // Between a successful start-up and the next close: kit objects may be made.
    bool IsKitStarted() const { return m_System != nullptr && m_KitStarted; }
    AudioKit::Bus* GetFXUseVolumeGroup() const { return m_FXUseVolume; }
    AudioKit::Bus* GetNoFXUseVolumeGroup() const { return m_NoFXUseVolume; }
    AudioKit::Bus* GetFXIgnoreVolumeGroup() const { return m_FXIgnoreVolume; }
    float GetRolloffScale() const { return m_RolloffScaleForMixer.load(std::memory_order_relaxed); }
    bool IsAudioDisabled() const { return m_DisableAudio; }
    int GetRequestedSpeakerMode() const { return m_DefaultSpeakerMode; }
    void SetRequestedSpeakerMode(int mode) { m_DefaultSpeakerMode = mode; }
    uint64_t GetTotalPauseTime() const { return m_PauseTotal; }

private:
    bool ConfigureOutput();
    bool BuildChannelGroups();
    void ProcessScheduledSources();
    void ReleaseKitObjects();

    // Serialized.
    float m_Volume = 1.0f;
    float m_RolloffScale = 1.0f;
    float m_SpeedOfSound = 347.0f;
    float m_DopplerFactor = 1.0f;
    int m_DefaultSpeakerMode = AudioKit::kSpeakerStereo;
    int m_DSPBufferSize = 0;
    bool m_DisableAudio = false;

    float m_ListenerVolume = 1.0f;
    // What the mixer thread's rolloff reads.
    std::atomic<float> m_RolloffScaleForMixer{1.0f};
    bool m_IsPaused = false;
    BehaviourListNode m_Playing;
    BehaviourListNode m_Paused;
    BehaviourListNode m_Listeners;
    BehaviourListNode m_Scheduled;
    BehaviourListNode m_ReverbZones;
    AudioKit::Mixer* m_System = nullptr;
    bool m_KitStarted = false;
    AudioKit::Bus* m_Master = nullptr;
    AudioKit::Bus* m_FXIgnoreVolume = nullptr;
    AudioKit::Bus* m_FXUseVolume = nullptr;
    AudioKit::Bus* m_NoFXIgnoreVolume = nullptr;
    AudioKit::Bus* m_NoFXUseVolume = nullptr;
    int m_ActiveSpeakerMode = -1;
    uint32_t m_DriverCaps = 0;
    int m_DriverSpeakerMode = AudioKit::kSpeakerStereo;
    // Written by the loading thread's clips as well as the main thread.
    std::atomic<int> m_LastErrorCode{0};
    std::unique_ptr<CustomFilterBuffers> m_FilterBuffers;
    uint64_t m_PauseTotal = 0;
    uint64_t m_PauseStart = 0;
};

AudioManager* GetAudioManagerPtr();
AudioManager& GetAudioManager();
