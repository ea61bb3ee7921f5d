/*
 * Opens a clip's sound in the audio kit from one of four origins: a download, script callbacks, a
 * range of a resource file or bytes in memory. CalculateMode picks the kit flags, CreateKitSound
 * opens the sound, and LoadSound or OpenScriptSound stores it in m_Sound. A streamed sound is also
 * kept in m_StreamPool, from which CreateChannel takes an idle stream for each playback or adds
 * another. GetData and SetData convert between floats and the kit's PCM under a lock. Script code
 * run by callbacks or log messages may destroy the clip, so several methods check that it still
 * exists before touching members again.
 */
#include "Runtime/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Platform/AudioKit/Clip.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/FileUtilities.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/WWW.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingThreadAttachment.h"
#include "Runtime/Serialize/BinaryReadTransfer.h"
#include "Runtime/Serialize/BinaryWriteTransfer.h"

namespace { namespace ORVEX_FILE_ID {

using namespace AudioKit;

// Types that CalculateMode lets the kit hold compressed in memory; other types are streamed from
// the clip's bytes instead.
bool KeepsCompressed(int type) {
    switch (type) {
        case 2: case kTypeImpulseTracker: case kTypeModule: case kTypeMpeg: case kTypeScreamTracker: case kTypeWave:
        case kTypeExtendedModule: case 22: return true;
        default: return false;
    }
}

// MPEG and tracker files do not in general state an exact playing length up front, so the kit is
// asked to work it out.
bool NeedsAccurateTime(int type) {
    return type == kTypeImpulseTracker || type == kTypeModule || type == kTypeMpeg || type == kTypeScreamTracker ||
           type == kTypeExtendedModule;
}

// A byte offset too far for the kit's 32 bits stays out of range rather than wrapping into the clip.
unsigned int LockOffset(unsigned int offsetFrames, unsigned int bytesPerFrame) {
    // The product is formed in 64 bits: 1200000000 frames of 4 bytes make 4800000000, which 32
    // bits would wrap to 505032704 and which is held at 4294967295 instead.
    return static_cast<unsigned int>(std::min<uint64_t>(uint64_t(offsetFrames) * bytesPerFrame, UINT32_MAX));
}

int BytesPerSample(int format) {
    switch (format) {
        case kFormatPcm8: return 1;
        case kFormatPcm16: return 2;
        case kFormatPcm24: return 3;
        case kFormatPcm32: case kFormatFloat: return 4;
        // 0 marks a format that cannot be converted sample by sample; callers must test for it
        // before dividing by the result.
        default: return 0;
    }
}

// Kit PCM in `format` to floats.
bool ConvertToFloats(const uint8_t* bytes, unsigned int samples, int format, float* out) {
    for (unsigned int i = 0; i < samples; ++i) {
        switch (format) {
            // 8-bit samples are signed here: the byte 0xC0 is -64 and gives -0.5.
            case kFormatPcm8: out[i] = static_cast<int8_t>(bytes[i]) / 128.0f; break;
            case kFormatPcm16: { int16_t v; std::memcpy(&v, bytes + 2 * i, 2); out[i] = v * (1.0f / 32768.0f); break; }
            case kFormatPcm24: {
                const uint8_t* p = bytes + 3 * i;
                // The three little-endian bytes go into the top of the word, so the shift back
                // down by 8 carries the sign along. Bytes 00 00 80 become -8388608 and give -1.0.
                int32_t v = static_cast<int32_t>(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
                out[i] = v * (1.0f / 8388608.0f);
                break;
            }
            // Positive full scale, 2147483647, rounds to exactly 1.0 as a float. memcpy is used
            // since the bytes need not be aligned for the wider type.
            case kFormatPcm32: { int32_t v; std::memcpy(&v, bytes + 4 * i, 4); out[i] = float(double(v) / 2147483648.0); break; }
            case kFormatFloat: std::memcpy(out + i, bytes + 4 * i, 4); break;
            default: return false;
        }
    }
    return true;
}

// Products outside the integer format's range stop at its ends; NaN stores 0.
template <class T>
T ScaledSample(float value, double scale) {
    // NaN passes through clamp unchanged, and casting it to an integer is undefined, so it has to
    // be caught first.
    if (std::isnan(value)) return 0;
    // Clamping comes before the cast because an out-of-range conversion is undefined too. For 16
    // bits, 1.0 scales to 32768 and is held at 32767, while -1.0 gives -32768 exactly. A double
    // holds the limits of all the integer types used here without rounding.
    const double scaled = std::clamp(double(value) * scale, double(std::numeric_limits<T>::min()),
                                     double(std::numeric_limits<T>::max()));
    return static_cast<T>(scaled);
}

// The inverse of ConvertToFloats, except that 24-bit PCM has no case and leaves the bytes as they
// are. Float samples are copied without clamping, so values beyond 1.0 survive in a float clip.
void ConvertFromFloats(const float* in, unsigned int samples, int format, uint8_t* bytes) {
    for (unsigned int i = 0; i < samples; ++i) {
        switch (format) {
            case kFormatPcm8: bytes[i] = static_cast<uint8_t>(ScaledSample<int8_t>(in[i], 128.0)); break;
            case kFormatPcm16: { const int16_t v = ScaledSample<int16_t>(in[i], 32768.0); std::memcpy(bytes + 2 * i, &v, 2); break; }
            case kFormatPcm32: { const int32_t v = ScaledSample<int32_t>(in[i], 2147483648.0); std::memcpy(bytes + 4 * i, &v, 4); break; }
            case kFormatFloat: std::memcpy(bytes + 4 * i, in + i, 4); break;
            default: return;
        }
    }
}

// CreateKitSound puts the clip into the sound's user data before the kit opens it, so callbacks
// made during opening already find it. The result is null once PcmReadCallback has cleared the
// entry for a destroyed clip.
AudioClip* ClipOfSound(AudioKit::Clip* sound) {
    void* data = nullptr;
    sound->GetUserData(data);
    return static_cast<AudioClip*>(data);
}

// Attaches a kit thread to the script runtime for one callback.
class KitThreadAttachment {
public:
    explicit KitThreadAttachment(Domain* domain)
        : m_Attached(!IsScriptMainThread() && Scripting::AttachCurrentThreadToScripting(domain)) {}
    // Detaches only what the constructor attached; the script main thread is never detached here.
    ~KitThreadAttachment() {
        if (m_Attached) Scripting::DetachCurrentThreadFromScripting();
    }

private:
    bool m_Attached;
};

// Script clip reads under way. The kit's reads run one at a time, but a reader that makes a clip
// held whole has that clip read through inside its own read: the inner read takes an array of its
// own, since setting the shared one to its length would leave the outer read filling that much.
int s_ReadsRunning = 0;

// Counts one read for as long as it is in scope, also when the read is left by an exception.
// Copying is ruled out because a copy would lower the count without having raised it.
class ReadRunning {
public:
    ReadRunning() { ++s_ReadsRunning; }
    ~ReadRunning() { --s_ReadsRunning; }
    ReadRunning(const ReadRunning&) = delete;
    ReadRunning& operator=(const ReadRunning&) = delete;
};

}}  // namespace ::ORVEX_FILE_ID

AudioClip::AudioClip(MemoryLabel label) : NamedObject(label) {}

AudioClip::~AudioClip() {
    // The sounds go before the download: a stream made from it was handed that same download,
    // which must outlive it. The release below balances the Retain in InitFromDownload.
    ReleaseSounds();
    if (m_Download != nullptr) m_Download->Release();
}

void AudioClip::FinishLoad(int awakeMode) {
    NamedObject::FinishLoad(awakeMode);
    // With the bit of value 2 set, no sound is opened here; FinishLoadOnLoadingThread is the other
    // way to LoadSound.
    if ((awakeMode & 2) == 0) LoadSound();
}

void AudioClip::FinishLoadOnLoadingThread() { LoadSound(); }

// ---- Kit sounds -------------------------------------------------------------------------------

uint32_t AudioClip::CalculateMode() const {
    using namespace ORVEX_FILE_ID;
    uint32_t mode = kModeLoopNormal | kModeSoftware | kModeMpegSearch | kModeCustomRolloff | (m_3D ? kMode3D : kMode2D);
    // The order of these tests is the precedence of the origins and must match the one in
    // CreateKitSound, which passes a path, bytes or callbacks according to the same choice.
    if (m_Download != nullptr) {
        mode |= kModeStream;
    } else if (m_IsScriptClip) {
        mode |= kModeOpenUser | (m_ScriptStream ? kModeStream : 0u);
    } else if (!m_StreamedPath.empty()) {
        mode |= kModeStream;
    } else if (m_Stream != kCompressedInMemory && m_Stream != kStreamFromResource) {
        // Neither streamed nor kept compressed, so LoadSound can drop the clip's own bytes once
        // the sound is open.
        mode |= kModeOpenMemory;
    } else if (KeepsCompressed(m_Type)) {
        mode |= kModeOpenMemory | kModeCompressedSample;
    } else {
        // The kit goes on reading from m_AudioData while it plays, so the bytes must stay;
        // LoadSound recognises this by the stream flag.
        mode |= kModeOpenMemory | kModeStream;
    }
    if (NeedsAccurateTime(m_Type)) mode |= kModeAccurateTime;
    return mode;
}

// Returns null without asking the kit when there is no manager, the download is unfinished or
// there is nothing to open. Only file and memory sounds fill in refusal; for downloads and script
// clips it keeps the caller's value. The caller owns the returned sound.
AudioKit::Clip* AudioClip::CreateKitSound(AudioKit::Result* refusal) {
    AudioManager* manager = GetAudioManagerPtr();
    if (manager == nullptr) return nullptr;
    AudioKit::ClipInfo info;
    info.suggestedType = m_Type;
    info.format = m_Format;
    info.length = static_cast<unsigned int>(m_AudioData.size());
    info.defaultFrequency = m_Frequency;
    info.channels = m_Channels;
    info.userData = this;
    const uint32_t mode = CalculateMode();
    if (m_Download != nullptr) {
        // A clip that must wait for its whole download has no sound until then; IsReadyToPlay
        // tries again later.
        if (!m_PlayWhileDownloading && !m_Download->IsDone()) return nullptr;
        return manager->CreateStreamFromDownload(m_Download, m_3D, m_Type, m_Format, m_Frequency, m_Channels,
                                                 m_PlayWhileDownloading);
    }
    if (m_IsScriptClip) {
        // The kit's length is 32-bit bytes: a longer clip keeps the most whole frames that fit.
        const uint64_t frameBytes = uint64_t(std::max(m_Channels, 1)) * 4u;
        // For stereo a frame is 8 bytes, so at most 536870911 frames fit and the length stops at
        // 4294967288 bytes. Dividing first keeps the limit on a frame boundary.
        const uint64_t fitting = std::numeric_limits<unsigned int>::max() / frameBytes;
        info.length = static_cast<unsigned int>(std::min<uint64_t>(m_ScriptLength, fitting) * frameBytes);
        info.pcmRead = &AudioClip::PcmReadCallback;
        info.pcmSetPosition = &AudioClip::PcmSetPositionCallback;
        // Called for its effect: PcmReadCallback only looks for existing buffers and would return
        // without reading if they had not been made by now.
        manager->GetCustomFilterBuffers();
        return manager->CreateSound(GetName(), info, mode, false);
    }
    if (m_StreamedPath.empty()) {
        if (m_AudioData.empty()) return nullptr;
        // The name argument carries the address of the bytes here. That holds because
        // CalculateMode sets the open-memory flag in each case that reaches this line; info.length
        // tells the kit where they end.
        return manager->CreateSound(reinterpret_cast<const char*>(m_AudioData.data()), info, mode, m_UseHardware, refusal);
    }
    // As with no bytes in the clip: the kit takes a length of 0 for the rest of the file.
    if (m_StreamedSize == 0) return nullptr;
    info.length = m_StreamedSize;
    info.fileOffset = m_StreamedOffset;
    return manager->CreateSound(m_StreamedPath.c_str(), info, mode, m_UseHardware, refusal);
}

bool AudioClip::LoadSound() {
    // Dropping earlier sounds first makes the method repeatable, which IsReadyToPlay depends on.
    ReleaseSounds();
    ReportStreamedRangeCutShort();
    // Stays kOk when CreateKitSound gives up before asking the kit, so an empty clip or a pending
    // download fails without an error message.
    AudioKit::Result refusal = AudioKit::kOk;
    AudioKit::Clip* sound = CreateKitSound(&refusal);
    if (sound == nullptr) {
        // The manager only records the kit's answer: a damaged clip would play as silence, unsaid.
        // A kit that failed to start said so once already.
        if (refusal != AudioKit::kOk && refusal != AudioKit::kErrNotInitialized)
            ErrorStringObject(FormatString("The audio clip '%s' could not be opened: %s", GetName(),
                                           AudioKit::ResultText(refusal)),
                              GetInstanceID());
        return false;
    }
    sound->SetUserData(this);
    m_Sound = sound;
    m_LoadState = kLoaded;
    // The flags are read back from the sound, so the decisions below follow what the kit really
    // opened rather than what was asked for.
    uint32_t mode = 0;
    sound->GetMode(mode);
    if (!m_IsScriptClip && m_StreamedPath.empty() && (mode & AudioKit::kModeStream) == 0) {
        // The kit keeps its own copy.
        std::vector<uint8_t>().swap(m_AudioData);
    }
    const bool hardwareStream = m_UseHardware && (mode & AudioKit::kModeStream) != 0;
    // The first stream enters the pool with an empty voice, so CreateChannel finds it idle and
    // uses it for the first playback. Sounds of a download in progress stay out, as CreateChannel
    // opens them anew each time.
    if ((mode & AudioKit::kModeStream) && !hardwareStream && !m_PlayWhileDownloading)
        m_StreamPool.push_back(PooledStream{sound, AudioKit::Voice()});
    // Has to run before the release below, since it asks m_Sound for the format.
    ReadBackFormat();
    // Device-decoded streams are made for each playback.
    if (hardwareStream) {
        m_Sound->Release();
        m_Sound = nullptr;
    }
    return true;
}

// The kit plays what a resource file cut short still holds of the range, unsaid.
void AudioClip::ReportStreamedRangeCutShort() const {
    if (m_StreamedPath.empty() || m_StreamedSize == 0) return;
    const int64_t length = GetFileLength(m_StreamedPath);
    // A negative length means the size could not be found, which is not reported here. The end is
    // summed in 64 bits: offset 4294967000 plus size 1000 would wrap to 704 in 32. A range ending
    // exactly at the end of the file is whole.
    if (length < 0 || uint64_t(m_StreamedOffset) + m_StreamedSize <= uint64_t(length)) return;
    ErrorStringObject(FormatString("The audio clip '%s' is cut short: its %u bytes from %u reach past the end of '%s', "
                                   "which holds %lld bytes",
                                   GetName(), m_StreamedSize, m_StreamedOffset, m_StreamedPath.c_str(),
                                   static_cast<long long>(length)),
                      GetInstanceID());
}

// Needs an open m_Sound. Channels, bits, frequency and the 3D flag are taken from the kit, while a
// type or format already given is kept and only 0 is filled in. GetData and SetData later size
// their samples by m_Format.
void AudioClip::ReadBackFormat() {
    int type = 0, format = 0;
    m_Sound->GetFormat(&type, &format, &m_Channels, &m_BitsPerSample);
    if (m_Type == 0) m_Type = type;
    if (m_Format == 0) m_Format = format;
    float frequency = 0;
    m_Sound->GetDefaults(&frequency, nullptr);
    m_Frequency = static_cast<int>(frequency);
    uint32_t mode = 0;
    m_Sound->GetMode(mode);
    m_3D = (mode & AudioKit::kMode3D) != 0;
}

void AudioClip::ReleaseSounds() {
    // When the pool is in use m_Sound is one of its entries, so releasing it separately as well
    // would release it twice.
    if (!m_StreamPool.empty()) {
        for (PooledStream& pooled : m_StreamPool) {
            // Each voice is stopped before the sound it plays is released.
            pooled.channel.Stop();
            pooled.sound->Release();
        }
        m_StreamPool.clear();
    } else if (m_Sound != nullptr) {
        m_Sound->Release();
    }
    m_Sound = nullptr;
}

// Without a sound the flags are 0, so IsStreamed answers false for a clip that is not loaded and
// for a device-decoded stream between playbacks.
uint32_t AudioClip::GetSoundMode() const {
    uint32_t mode = 0;
    if (m_Sound != nullptr) m_Sound->GetMode(mode);
    return mode;
}

bool AudioClip::IsStreamed() const { return (GetSoundMode() & AudioKit::kModeStream) != 0; }

// Returns a paused voice, or an empty one if nothing could be started. A sample shares its one
// sound among all voices, a download in progress or device-decoded stream is reopened, and other
// streams come from the pool.
AudioKit::Voice AudioClip::CreateChannel(AudioSource* /*source*/) {
    AudioManager* manager = GetAudioManagerPtr();
    AudioKit::Voice channel;
    // Asks CalculateMode rather than IsStreamed, because LoadSound leaves m_Sound null for
    // device-decoded streams.
    const bool hardwareStream = m_UseHardware && (CalculateMode() & AudioKit::kModeStream) != 0;
    if (manager == nullptr || (m_Sound == nullptr && !hardwareStream)) return channel;
    if (!hardwareStream && !IsStreamed()) {
        manager->PlaySoundPaused(m_Sound, true, channel);
    } else if (m_PlayWhileDownloading || hardwareStream) {
        // A download in progress opens what has arrived so far; a device-decoded stream is new each time.
        ReleaseSounds();
        m_Sound = CreateKitSound();
        if (m_Sound != nullptr) {
            m_Sound->SetUserData(this);
            manager->PlaySoundPaused(m_Sound, true, channel);
        }
    } else {
        // Starting a stream runs a script clip's callbacks on the kit's stream thread while this
        // one waits, and they may destroy this clip there.
        const ObjectDestroyWatch self(*this);
        // Once this returns true the clip's members are gone: the caller must return at once, and
        // the voice it returns has been stopped and emptied.
        auto abandoned = [&] {
            if (!self.Gone()) return false;
            channel.Stop();
            channel = AudioKit::Voice();
            return true;
        };
        // By index and by copy: the callbacks may play this clip again, which grows the pool.
        bool played = false;
        for (size_t i = 0; i < m_StreamPool.size() && !played; ++i) {
            const PooledStream pooled = m_StreamPool[i];
            bool playing = false, paused = false;
            // A stream is busy while its voice plays or is paused. A voice that cannot answer,
            // such as the empty one stored at loading, counts as free.
            if (pooled.channel.IsPlaying(playing) == AudioKit::kOk && playing) continue;
            if (pooled.channel.GetPaused(paused) == AudioKit::kOk && paused) continue;
            // A source that still holds the finished voice is told so before its stream is given
            // to a new playback.
            if (AudioSource* owner = AudioSource::OwnerOfChannel(pooled.channel)) owner->OnChannelEnded(pooled.channel);
            const bool started = manager->PlaySoundPaused(pooled.sound, true, channel);
            // Must come before m_StreamPool is touched again, since the pool dies with the clip.
            if (abandoned()) return channel;
            if (started) {
                m_StreamPool[i].channel = channel;
                played = true;
            }
        }
        // Reached when no pooled stream could be started. Three overlapping playbacks thus leave
        // three streams in the pool, which later playbacks reuse until ReleaseSounds.
        if (!played) {
            if (AudioKit::Clip* sound = CreateKitSound()) {
                sound->SetUserData(this);
                manager->PlaySoundPaused(sound, true, channel);
                if (abandoned()) {
                    // This sound was not in the pool yet, so the clip's destructor could not
                    // release it.
                    sound->Release();
                    return channel;
                }
                m_StreamPool.push_back(PooledStream{sound, channel});
            }
        }
    }
    // Set on the voice because SetIs3D may have changed the flag after a pooled stream was opened.
    if (channel) channel.SetMode(m_3D ? AudioKit::kMode3D : AudioKit::kMode2D);
    return channel;
}

// Changing m_Sound affects later playbacks, and the pooled voices follow at once. Voices of an
// unstreamed sound are not tracked by the clip and are not reached here.
void AudioClip::SetIs3D(bool is3D) {
    m_3D = is3D;
    const uint32_t mode = is3D ? AudioKit::kMode3D : AudioKit::kMode2D;
    if (m_Sound != nullptr) m_Sound->SetMode(mode);
    for (PooledStream& pooled : m_StreamPool) pooled.channel.SetMode(mode);
}

float AudioClip::GetLength() const {
    unsigned int length = 0;
    if (m_Sound == nullptr || m_Sound->GetLength(length, AudioKit::kUnitMilliseconds) != AudioKit::kOk) return 0.0f;
    // The kit answers in whole milliseconds: 2500 gives 2.5 seconds.
    return length / 1000.0f;
}

// Counts frames: one second of stereo at 44100 Hz gives 44100, not 88200. A missing sound or a
// failed query gives 0.
unsigned int AudioClip::GetSampleCount() const {
    unsigned int length = 0;
    if (m_Sound == nullptr || m_Sound->GetLength(length, AudioKit::kUnitPcm) != AudioKit::kOk) return 0;
    return length;
}

bool AudioClip::IsReadyToPlay() {
    // Clips not made from a download report ready even if their sound failed to open. For a
    // download each call tries LoadSound again until it succeeds once.
    if (m_Download == nullptr || m_LoadState == kLoaded) return true;
    const bool loaded = LoadSound();
    m_LoadState = loaded ? kLoaded : kNotLoaded;
    return loaded;
}

// ---- Script data ------------------------------------------------------------------------------

void AudioClip::GetData(float* data, unsigned int frames, unsigned int offsetFrames) {
    using namespace ORVEX_FILE_ID;
    if (m_Sound == nullptr) return;
    if (IsStreamed()) {
        ErrorStringObject("Cannot get data from streamed sample", GetInstanceID());
        return;
    }
    const unsigned int sampleCount = GetSampleCount();
    // The frame count is held to the length of the whole clip, not to what is left after the
    // offset.
    if (sampleCount < frames) {
        // A script told of it may destroy this clip.
        const ObjectDestroyWatch self(*this);
        WarningStringObject(FormatString("Data longer than the AudioClip: %s. %i sample(s) copied", GetName(),
                                         int(sampleCount)), GetInstanceID());
        if (self.Gone()) return;
        frames = sampleCount;
    }
    const unsigned int bytesPerFrame = unsigned(m_Channels) * unsigned(BytesPerSample(m_Format));
    // Catches formats without a fixed sample size before the division further down.
    if (bytesPerFrame == 0) {
        ErrorStringObject("Conversion from this format NOT supported", GetInstanceID());
        return;
    }
    void *first = nullptr, *second = nullptr;
    unsigned int firstLength = 0, secondLength = 0;
    const AudioKit::Result locked = m_Sound->Lock(LockOffset(offsetFrames, bytesPerFrame), frames * bytesPerFrame, &first, &second,
                                                  &firstLength, &secondLength);
    if (locked != AudioKit::kOk) {
        ErrorStringObject(AudioKit::ResultText(locked), GetInstanceID());
        return;
    }
    const unsigned int bytes = BytesPerSample(m_Format);
    ConvertToFloats(static_cast<uint8_t*>(first), firstLength / bytes, m_Format, data);
    // Lock may return the range in two pieces, and the second continues where the first ended:
    // 4000 bytes of 16-bit PCM are 2000 samples, so it starts at data + 2000.
    if (second != nullptr) ConvertToFloats(static_cast<uint8_t*>(second), secondLength / bytes, m_Format, data + firstLength / bytes);
    m_Sound->Unlock(first, second, firstLength, secondLength);
}

void AudioClip::SetData(const float* data, unsigned int frames, unsigned int offsetFrames) {
    using namespace ORVEX_FILE_ID;
    if (m_Sound == nullptr) return;
    if (IsStreamed()) {
        ErrorStringObject("Cannot set data on streamed sample", GetInstanceID());
        return;
    }
    const unsigned int sampleCount = GetSampleCount();
    // Summed in 64 bits so a large offset cannot wrap. With 1000 frames in the clip, 300 frames at
    // offset 900 exceed it by 200, and 100 are written.
    if (uint64_t(frames) + offsetFrames > sampleCount) {
        const uint64_t excess = uint64_t(frames) + offsetFrames - sampleCount;
        const ObjectDestroyWatch self(*this);
        WarningStringObject(FormatString("Data too long to fit the audioclip: %s. %i sample(s) discarded", GetName(),
                                         int(excess)), GetInstanceID());
        // The warning can run script code that destroys the clip, so no member may be used before
        // this check.
        if (self.Gone()) return;
        // An offset at or past the end leaves 0 frames, which the test below turns into a return
        // before anything is locked.
        frames = offsetFrames < sampleCount ? sampleCount - offsetFrames : 0;
    }
    const unsigned int bytes = BytesPerSample(m_Format);
    const unsigned int bytesPerFrame = unsigned(m_Channels) * bytes;
    if (bytesPerFrame == 0 || frames == 0 || m_Format == AudioKit::kFormatPcm24) return;
    void *first = nullptr, *second = nullptr;
    unsigned int firstLength = 0, secondLength = 0;
    const AudioKit::Result locked = m_Sound->Lock(LockOffset(offsetFrames, bytesPerFrame), frames * bytesPerFrame, &first, &second,
                                                  &firstLength, &secondLength);
    if (locked != AudioKit::kOk) {
        ErrorStringObject(AudioKit::ResultText(locked), GetInstanceID());
        return;
    }
    ConvertFromFloats(data, firstLength / bytes, m_Format, static_cast<uint8_t*>(first));
    m_Sound->Unlock(first, second, firstLength, secondLength);
}

// ---- Script clips -----------------------------------------------------------------------------

bool AudioClip::InitScriptClip(const char* name, unsigned int lengthSamples, int channels, int frequency, bool is3D,
                               bool stream) {
    // Reset must come first, as it would overwrite the settings made below.
    Reset();
    ReleaseSounds();
    m_IsScriptClip = true;
    m_ScriptLength = lengthSamples;
    m_ScriptStream = stream;
    m_Channels = channels;
    m_Frequency = frequency;
    m_3D = is3D;
    // Script callbacks exchange floats, and both CreateKitSound and PcmReadCallback count on 4
    // bytes per sample.
    m_Format = AudioKit::kFormatFloat;
    m_BitsPerSample = 32;
    SetName(name);
    // Kept for the callbacks, which may arrive on a kit thread that has to be attached to this
    // domain first.
    m_ScriptDomain = Domain::Get();
    // The methods are looked up before the sound is opened, because a clip held whole is read
    // during opening. A null reader makes PcmReadCallback return without filling anything.
    if (auto* instance = static_cast<ScriptObject*>(GetCachedScriptingObject())) {
        if (ScriptingManager* manager = GetMonoManagerPtr()) {
            m_ReaderCallback = manager->GetMethodRegistry().GetMethod(instance->GetClass(), "InvokePCMReaderCallback_Internal");
            m_SetPositionCallback =
                manager->GetMethodRegistry().GetMethod(instance->GetClass(), "InvokePCMSetPositionCallback_Internal");
        }
    }
    OpenScriptSound();
    return true;
}

void AudioClip::OpenScriptSound() {
    // A clip held whole is read through as the kit opens it: its reader may destroy it there.
    const ObjectDestroyWatch self(*this);
    AudioKit::Clip* sound = CreateKitSound();
    if (sound == nullptr) return;
    if (self.Gone()) {
        // The sound was known only to this method, so the destroyed clip cannot have released it.
        sound->Release();
        return;
    }
    sound->SetUserData(this);
    m_Sound = sound;
    uint32_t mode = 0;
    sound->GetMode(mode);
    // Makes the stream available to the first CreateChannel, as LoadSound does for other clips.
    if (mode & AudioKit::kModeStream) m_StreamPool.push_back(PooledStream{sound, AudioKit::Voice()});
}

std::vector<float> AudioClip::CopyScriptSamples() {
    // An empty result means there is nothing to restore, and ReopenScriptSound reads it that way.
    // Streams hold no samples that could be copied.
    if (!m_IsScriptClip || m_Sound == nullptr || IsStreamed()) return {};
    const unsigned int frames = GetSampleCount();
    std::vector<float> samples(size_t(frames) * size_t(std::max(m_Channels, 1)));
    GetData(samples.data(), frames, 0);
    return samples;
}

// The samples must be copied with CopyScriptSamples beforehand, as the old sound is released here.
void AudioClip::ReopenScriptSound(const std::vector<float>& samples) {
    ReleaseSounds();
    // A clip held whole is filled by its reader as the kit opens it, and the reader may destroy it.
    const int self = GetInstanceID();
    OpenScriptSound();
    // The lookup by ID comes before any member is used, so a clip destroyed by its reader, or
    // another object now found under that ID, ends the call.
    if (samples.empty() || Object::IDToPointer(self) != this) return;
    // Writes the saved samples over what the reader has just filled in, so changes made through
    // SetData survive the reopening.
    SetData(samples.data(), unsigned(samples.size() / size_t(std::max(m_Channels, 1))), 0);
}

// Called by the kit for the next length bytes of a script clip. It always answers kOk, and an
// exception must not leave it, since the kit's code is the caller. On each early return the kit's
// buffer stays as it was passed in.
AudioKit::Result AudioClip::PcmReadCallback(AudioKit::Clip* sound, void* data, unsigned int length) noexcept {
    using namespace ORVEX_FILE_ID;
    try {
        AudioClip* clip = ClipOfSound(sound);
        AudioManager* manager = GetAudioManagerPtr();
        CustomFilterBuffers* buffers = manager != nullptr ? manager->GetExistingCustomFilterBuffers() : nullptr;
        if (clip == nullptr || buffers == nullptr || clip->m_ReaderCallback == nullptr) return AudioKit::kOk;
        KitThreadAttachment attachment(clip->m_ScriptDomain);
        ScriptWorldScope world;
        auto* instance = static_cast<ScriptObject*>(clip->GetCachedScriptingObject());
        if (instance == nullptr) return AudioKit::kOk;
        // Bytes to floats: a request for 16384 bytes asks the script for 4096 values.
        const unsigned int count = length / 4;
        // The count is looked at before ReadRunning raises it, so the outermost read sees 0 and
        // takes the shared array.
        const ScriptRef<ScriptArray> array = s_ReadsRunning == 0 ? ScriptRef<ScriptArray>(buffers->ReaderArray(count))
                                                                : CustomFilterBuffers::MakeFloatArray(count);
        const ReadRunning running;
        ScriptingInvocation invocation(clip->m_ReaderCallback);
        invocation.object = instance;
        invocation.logContext = clip->GetInstanceID();
        invocation.raiseUnhandledOffMainThread = true;
        invocation.arguments.AddArray(array.Get());
        ScriptRef<ScriptObject> exception;
        // Set up before the call, since afterwards the clip may no longer exist; from here on only
        // locals are used.
        const ObjectDestroyWatch watch(*clip);
        invocation.InvokeChecked(&exception);
        // A reader that destroyed its clip leaves the kit's further reads no clip to reach: the kit
        // reads a clip held whole through as it opens it.
        if (watch.Gone()) sound->SetUserData(nullptr);
        // If the reader threw, its array may be half filled and is not copied. The reference keeps
        // the array alive even when the clip is gone.
        if (!exception) std::memcpy(data, array->Data(), size_t(count) * 4);
    } catch (...) {
    }
    return AudioKit::kOk;
}

// Tells the script that the kit has moved the reading position, with the same thread attachment
// and the same barrier against exceptions as the read callback.
AudioKit::Result AudioClip::PcmSetPositionCallback(AudioKit::Clip* sound, int, unsigned int position, uint32_t) noexcept {
    using namespace ORVEX_FILE_ID;
    try {
        AudioClip* clip = ClipOfSound(sound);
        if (clip == nullptr || clip->m_SetPositionCallback == nullptr) return AudioKit::kOk;
        KitThreadAttachment attachment(clip->m_ScriptDomain);
        ScriptWorldScope world;
        auto* instance = static_cast<ScriptObject*>(clip->GetCachedScriptingObject());
        if (instance == nullptr) return AudioKit::kOk;
        ScriptingInvocation invocation(clip->m_SetPositionCallback);
        invocation.object = instance;
        invocation.logContext = clip->GetInstanceID();
        invocation.raiseUnhandledOffMainThread = true;
        invocation.arguments.AddInt(static_cast<int32_t>(position));
        ScriptRef<ScriptObject> exception;
        invocation.InvokeChecked(&exception);
    } catch (...) {
    }
    return AudioKit::kOk;
}

// ---- Download clips -------------------------------------------------------------------------

bool AudioClip::InitFromDownload(WWW* download, bool playWhileLoading, int type) {
    const std::string url = download != nullptr && download->GetUrl() != nullptr ? download->GetUrl() : "";
    // The extension of the address's path: a query or fragment is not part of it.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    // Lower case lets the comparisons in TypeOfExtension match: Song.MP3?x=1 gives mp3.
    const std::string extension = ToLower(GetPathNameExtension(PathLastComponent(path)));
    // A type named by the caller wins; the extension is only consulted when none was given.
    if (type == AudioKit::kTypeUnknown) type = TypeOfExtension(extension);
    if (type == AudioKit::kTypeUnknown) {
        ErrorString(FormatString("Unable to determine the audio type from the URL (%s) . Please specify the type.",
                                 url.c_str()));
        return false;
    }
    const bool tracker = type == AudioKit::kTypeImpulseTracker || type == AudioKit::kTypeModule ||
                         type == AudioKit::kTypeScreamTracker || type == AudioKit::kTypeExtendedModule;
    if (playWhileLoading && tracker) {
        ErrorString("Tracker files (XM/IT/MOD/S3M) cannot be streamed in realtime but must be fully downloaded before "
                    "they can play.");
        return false;
    }
    if (type == AudioKit::kTypeOggVorbis) {
        ErrorString(FormatString("Streaming of '%s' on this platform is not supported", extension.c_str()));
        return false;
    }
    // The reference is taken after all the refusals, so a failed call leaves the clip without a
    // download to release.
    download->Retain();
    m_Download = download;
    m_Type = type;
    m_PlayWhileDownloading = playWhileLoading;
    {
        Mutex::AutoLock guard(m_DownloadMutex);
        m_DownloadBuffer.reserve(65536);
    }
    // The result is not needed: an unfinished download has no sound yet, and IsReadyToPlay opens
    // it later.
    LoadSound();
    return true;
}

// ---- Memory clips -----------------------------------------------------------------------------

bool AudioClip::InitFromMemory(const uint8_t* data, size_t size, bool is3D, bool hardware, int loadMode, int type,
                               int format) {
    // The bytes are copied, so the caller's buffer may go after the call. LoadSound frees the copy
    // again unless the kit streams from it.
    m_AudioData.assign(data, data + size);
    m_3D = is3D;
    m_UseHardware = hardware;
    m_Stream = loadMode;
    m_Type = type;
    m_Format = format;
    return LoadSound();
}

// Only stores the values and opens nothing; the sound appears with the next LoadSound, for
// instance through FinishLoad.
void AudioClip::SetAudioData(int type, int format, int loadMode, bool is3D, std::vector<uint8_t> data) {
    m_Type = type;
    m_Format = format;
    m_Stream = loadMode;
    m_3D = is3D;
    m_AudioData = std::move(data);
}

AudioClip* AudioClip::CreateAtRuntime() {
    auto* clip = static_cast<AudioClip*>(ProduceObject<AudioClip>(kMemAudio, kCreateDefault));
    Object::AllocateInstanceID(clip);
    clip->Reset();
    return clip;
}

// Expects the extension in lower case and without its dot. Anything not listed gives kTypeUnknown,
// which InitFromDownload reports as an error.
int AudioClip::TypeOfExtension(const std::string& extension) {
    using namespace AudioKit;
    if (extension == "ogg") return kTypeOggVorbis;
    if (extension == "mp2" || extension == "mp3") return kTypeMpeg;
    if (extension == "wav") return kTypeWave;
    if (extension == "it") return kTypeImpulseTracker;
    if (extension == "xm") return kTypeExtendedModule;
    if (extension == "s3m") return kTypeScreamTracker;
    if (extension == "mod") return kTypeModule;
    return kTypeUnknown;
}

void AudioClip::SetStreamedResource(uint32_t size, uint32_t offset) {
    m_Stream = kStreamFromResource;
    m_StreamedSize = size;
    m_StreamedOffset = offset;
    // With the bytes gone and a size other than 0, Transfer writes the size and offset instead of
    // the sample data.
    m_AudioData.clear();
}

// ---- Class ------------------------------------------------------------------------------------

void AudioClip::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassNamedObject) == nullptr) NamedObject::RegisterClass();
    Object::RegisterClass(kClassAudioClip, kClassNamedObject, "AudioClip", sizeof(AudioClip), &ProduceObject<AudioClip>,
                          false);
}

template <class TransferFunction>
void AudioClip::Transfer(TransferFunction& transfer) {
    NamedObject::Transfer(transfer);
    transfer.SetVersion(4);
    if constexpr (TransferFunction::IsWriting()) {
        const int platform = transfer.GetTargetPlatform();
        // These two targets get a shorter layout that ends here: the length in frames, the 3D flag
        // and the bytes. Only the second of them aligns after the flag.
        if (platform == 18 || platform == 20) {
            int samples = static_cast<int>(GetSampleCount());
            transfer.Transfer(samples, "m_Length");
            transfer.Transfer(m_3D, "m_3D");
            if (platform == 20) transfer.Align();
            transfer.Transfer(m_AudioData, "m_AudioData");
            transfer.Align();
            return;
        }
    }
    // The order of the fields and alignments is the stored layout, so moving one would make
    // existing data unreadable.
    transfer.Transfer(m_Format, "m_Format", 16);
    transfer.Transfer(m_Type, "m_Type", 16);
    transfer.Transfer(m_3D, "m_3D", 16);
    transfer.Transfer(m_UseHardware, "m_UseHardware", 16);
    transfer.Align();
    transfer.Transfer(m_Stream, "m_Stream", 16);
    if constexpr (TransferFunction::IsWriting()) {
        // A clip that has its bytes in memory writes them inline even if its load mode names a
        // resource.
        if (m_Stream == kStreamFromResource && m_AudioData.empty() && m_StreamedSize != 0) {
            transfer.Transfer(m_StreamedSize, "size");
            transfer.Transfer(m_StreamedOffset, "offset");
            return;
        }
    }
    if constexpr (TransferFunction::IsReading()) {
        StreamReadCursor& cursor = transfer.GetCursor();
        // A clip read a second time must not keep its old path, or CreateKitSound would open that
        // file instead of the new bytes.
        m_StreamedPath.clear();
        if (m_Stream == kStreamFromResource) cursor.SetActiveResourceImage(kResourceImageStreamed);
        if (cursor.GetActiveResourceImage() != nullptr) {
            uint32_t size = 0, offset = 0;
            // Size before offset, the order in which the writing branch stores them.
            cursor.Read(size);
            cursor.Read(offset);
            StreamedResource resource;
            cursor.GetStreamedRange(offset, size, resource);
            // Cleared after use so that data read later through this cursor is not taken for a
            // streamed range as well.
            cursor.ClearActiveResourceImage();
            m_StreamedPath = resource.path;
            m_StreamedOffset = offset;
            m_StreamedSize = size;
            return;
        }
    }
    transfer.Transfer(m_AudioData, "m_AudioData");
    transfer.Align();
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioClip)
