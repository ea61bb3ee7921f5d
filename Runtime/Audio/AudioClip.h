// The audio asset: encoded or raw audio bytes with their format, opened as a kit sound that
// sources play. It decides how the kit opens the data (decoded, kept compressed, streamed from
// memory or from the streamed-resource file, or filled by script callbacks), hands channels to
// sources (one stream instance per simultaneous playback of a stream) and converts between the
// kit's PCM formats and float arrays for scripts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Platform/AudioKit/Voice.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Platform/Mutex.h"

namespace AudioKit { class Clip; }
class AudioSource;
class Domain;
class WWW;
struct ScriptingMethod;

class AudioClip final : public NamedObject {
public:
    enum LoadMode : int { kDecompressOnLoad = 0, kCompressedInMemory = 1, kStreamFromResource = 2 };
    enum LoadState : int { kLoaded = 0, kNotLoaded = 3 };

    explicit AudioClip(MemoryLabel label);
    ~AudioClip() override;

    void FinishLoad(int awakeMode) override;
    void FinishLoadOnLoadingThread() override;
    int GetClassID() const override { return kClassAudioClip; }

    static void RegisterClass();
    ORVEX_DECLARE_OBJECT_SERIALIZE(AudioClip)

    // A clip made at run time: an instance ID, then reset.
    static AudioClip* CreateAtRuntime();
    // The kit sound type of a lower-case file extension; 0 when it names none.
    static int TypeOfExtension(const std::string& extension);

    bool LoadSound();
    void ReleaseSounds();
    // A paused channel playing this clip, or a null voice.
    AudioKit::Voice CreateChannel(AudioSource* source);
    void SetIs3D(bool is3D);
    bool Is3D() const { return m_3D; }
    bool IsStreamed() const;
    float GetLength() const;
    unsigned int GetSampleCount() const;
    int GetChannelCount() const { return m_Channels; }
    int GetFrequency() const { return m_Frequency; }
    int GetBitsPerSample() const { return m_BitsPerSample; }
    int GetFormat() const { return m_Format; }
    int GetType() const { return m_Type; }
    int GetLoadMode() const { return m_Stream; }
    bool IsReadyToPlay();
    bool HasAudioData() const { return !m_AudioData.empty(); }
    AudioKit::Clip* GetSound() const { return m_Sound; }
    size_t GetStreamInstanceCount() const { return m_StreamPool.size(); }
    uint32_t GetSoundMode() const;

    void GetData(float* data, unsigned int frames, unsigned int offsetFrames);
    void SetData(const float* data, unsigned int frames, unsigned int offsetFrames);

    bool InitScriptClip(const char* name, unsigned int lengthSamples, int channels, int frequency, bool is3D,
                        bool stream);
    bool IsScriptClip() const { return m_IsScriptClip; }
    // A script's clip has neither bytes nor a file to open again after the kit restarts: the
    // samples of one held whole, to give back, and its sound opened again from its settings.
    std::vector<float> CopyScriptSamples();
    void ReopenScriptSound(const std::vector<float>& samples);
    // The caller sets the 3-D flag first (SetIs3D). False, logged, for a type that cannot play.
    bool InitFromDownload(WWW* download, bool playWhileLoading, int type);
    bool IsFedByDownload() const { return m_Download != nullptr; }
    bool InitFromMemory(const uint8_t* data, size_t size, bool is3D, bool hardware, int loadMode, int type, int format);

    // The builder's side: what a serialized clip holds.
    void SetAudioData(int type, int format, int loadMode, bool is3D, std::vector<uint8_t> data);
    const std::vector<uint8_t>& GetAudioData() const { return m_AudioData; }
    // Its bytes lie at `offset` in the streamed-resource file of the file it is written to.
    void SetStreamedResource(uint32_t size, uint32_t offset);
    const std::string& GetStreamedPath() const { return m_StreamedPath; }

private:
    uint32_t CalculateMode() const;
    // Null without a sound; `refusal`, when given, receives the kit's answer to the clip's own
    // bytes or range.
    AudioKit::Clip* CreateKitSound(AudioKit::Result* refusal = nullptr);
    void OpenScriptSound();
    void ReadBackFormat();
    void ReportStreamedRangeCutShort() const;
    static AudioKit::Result PcmReadCallback(AudioKit::Clip* sound, void* data, unsigned int length) noexcept;
    static AudioKit::Result PcmSetPositionCallback(AudioKit::Clip* sound, int subSound, unsigned int position,
                                                   uint32_t unit) noexcept;

    struct PooledStream {
        AudioKit::Clip* sound = nullptr;
        AudioKit::Voice channel;
    };

    int m_Format = AudioKit::kFormatNone;
    int m_Type = AudioKit::kTypeUnknown;
    bool m_3D = true;
    bool m_UseHardware = false;
    int m_Stream = kDecompressOnLoad;
    std::vector<uint8_t> m_AudioData;

    int m_Frequency = 0;
    int m_Channels = 0;
    int m_BitsPerSample = 0;
    std::string m_StreamedPath;
    uint32_t m_StreamedOffset = 0;
    uint32_t m_StreamedSize = 0;

    bool m_IsScriptClip = false;
    unsigned int m_ScriptLength = 0;
    bool m_ScriptStream = true;
    Domain* m_ScriptDomain = nullptr;
    const ScriptingMethod* m_ReaderCallback = nullptr;
    const ScriptingMethod* m_SetPositionCallback = nullptr;

    // A counted reference to the download that feeds the clip, and its byte buffer.
    WWW* m_Download = nullptr;
    bool m_PlayWhileDownloading = false;
    Mutex m_DownloadMutex;
    std::vector<uint8_t> m_DownloadBuffer;

    AudioKit::Clip* m_Sound = nullptr;
    int m_LoadState = kNotLoaded;
    std::vector<PooledStream> m_StreamPool;
};
