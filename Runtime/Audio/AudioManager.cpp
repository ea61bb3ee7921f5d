/*
 * Runs the audio kit for the game: starts and closes the mixer, builds the bus tree, and steps
 * listeners, sources and reverb zones. FinishLoad starts the kit and, when the default speaker
 * mode has changed, restarts it through ReloadAudio, which closes the kit objects and then brings
 * back clips, script filters, sources, listeners and zones in that order. The registries are
 * circular lists whose nodes live inside the components, so walks run over copied member lists and
 * nodes must be unlinked before their owner dies. Failed kit calls checked here leave their code
 * in m_LastErrorCode.
 */
#include "Runtime/Audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/KitMemory.h"
#include "Platform/AudioKit/Mixer.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioDownloadFile.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioOutput.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSettingNumbers.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ObjectTransfers.h"
#include "Runtime/Core/Platform/CommandLine.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Platform/Utf8ToUtf16.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/PersistentManager.h"

namespace { namespace ORVEX_FILE_ID {

constexpr int kKitChannels = 100;
constexpr unsigned int kStreamBufferBytes = 64000;

// An empty list is a head that points to itself. The walks stop on reaching the head again, so a
// head with null links would crash them.
void MakeEmpty(BehaviourListNode& head) { head.prev = head.next = &head; }

// The owners of a registry at this moment: hooks may unlink themselves while they run.
template <class T>
std::vector<T*> Members(const BehaviourListNode& head) {
    // The cast from the node's owner is unchecked: T must be the type that the given list holds.
    std::vector<T*> members;
    for (BehaviourListNode* node = head.next; node != &head; node = node->next)
        members.push_back(static_cast<T*>(node->owner));
    return members;
}

// The same with a watch on each, for walks whose calls may destroy members still to come: a
// zone's activation mixes in lock-step, and a source's play may start a script clip's stream,
// whose script callbacks may destroy objects.
template <class T>
std::vector<std::pair<T*, ObjectDestroyWatch>> WatchedMembers(const BehaviourListNode& head) {
    // Test Gone() on the watch before touching each pointer, and again after a call that may
    // destroy it, since the copied pointer itself does not change.
    std::vector<std::pair<T*, ObjectDestroyWatch>> members;
    for (T* member : Members<T>(head)) members.emplace_back(member, ObjectDestroyWatch(*member));
    return members;
}

// Allocation, reallocation and release all choose their label here, so a block is freed under the
// label it was allocated with as long as the kit passes the same type.
MemoryLabel LabelForKitMemory(uint32_t type) {
    // Just the low 16 bits select the label; bits set above them do not send a block to another
    // one.
    switch (type & 0xFFFF) {
        case AudioKit::kMemoryNormal:
        case AudioKit::kMemoryStreamFile: return kMemAudio;
        case AudioKit::kMemoryStreamDecode: return kMemAudioProcessing;
        case AudioKit::kMemorySampleData: return kMemAudioData;
        default: return kMemFMOD;
    }
}

void* KitAllocate(unsigned int size, uint32_t type) {
    return LabelledAllocEx(size, 16, LabelForKitMemory(type), kAllocateOptionNone, __FILE__, __LINE__);
}
void* KitReallocate(void* ptr, unsigned int size, uint32_t type) {
    // Keeps the 16-byte alignment of KitAllocate, so a block does not lose it by growing.
    return LabelledRealloc(ptr, size, 16, LabelForKitMemory(type), kAllocateOptionNone, __FILE__, __LINE__);
}
void KitRelease(void* ptr, uint32_t type) { LabelledFree(ptr, LabelForKitMemory(type)); }

AudioKit::Result DeviceListChanged(AudioKit::Mixer* mixer, int type, void*, void*) {
    // Other notifications are answered with success and otherwise ignored.
    if (type != AudioKit::kSystemCallbackDeviceListChanged) return AudioKit::kOk;
    int drivers = 0;
    const AudioKit::Result counted = mixer->GetDriverCount(drivers);
    // With no device left there is nothing to switch to: the output stays as it is and the kit is
    // told that all is well.
    if (counted != AudioKit::kOk || drivers == 0) return counted;
    // Driver 0 is taken as the default device, so sound follows the system's choice.
    const AudioKit::Result selected = mixer->SetDriver(0);
    if (selected != AudioKit::kOk) {
        ErrorString(FormatString(
            "Default audio device was changed, but the audio system failed to initialize it (%s). This may be because "
            "the audio device that Orvex was started on and the device switched to have different sampling rates or "
            "speaker configurations. To get sound back you can either adjust the sampling rate on the new device (on "
            "Windows using the control panel, on Mac via the Audio MIDI Setup application), switch back to the old "
            "device or restart Orvex.",
            AudioKit::ResultText(selected)));
    }
    return selected;
}

template <class T, class Visit>
void ForEachObject(int classID, Visit visit) {
    // The pointers are gathered before the first visit and carry no watch, so a visit must not
    // destroy an object still to come.
    dynamic_array<Object*> objects(kMemTempAlloc);
    Object::FindAllDerivedObjectPointers(classID, &objects, true);
    for (Object* object : objects) visit(*static_cast<T*>(object));
}

}}  // namespace ::ORVEX_FILE_ID

// Can be null, and the callers in the filters and the listener test for it.
AudioManager* GetAudioManagerPtr() { return static_cast<AudioManager*>(GetManagerPtrFromContext(kAudioManagerIndex)); }
// Dereferences without a test: for use where the manager is known to exist.
AudioManager& GetAudioManager() { return *GetAudioManagerPtr(); }

AudioManager::AudioManager(MemoryLabel label) : GlobalGameManager(label) {
    using namespace ORVEX_FILE_ID;
    // The heads must be circular before a component registers or the destructor walks them.
    MakeEmpty(m_Playing);
    MakeEmpty(m_Paused);
    MakeEmpty(m_Listeners);
    MakeEmpty(m_Scheduled);
    MakeEmpty(m_ReverbZones);
}

AudioManager::~AudioManager() {
    // Sources, filters, zones and clips give up their kit objects first, while the mixer they
    // belong to still exists; only then is it released.
    CloseAudio();
    if (m_System != nullptr) m_System->Release();
    m_System = nullptr;
    // The nodes belong to components that may outlive the manager. Left linked, they would point
    // at heads in freed memory and corrupt it on their own later removal.
    for (BehaviourListNode* head : {&m_Playing, &m_Paused, &m_Listeners, &m_Scheduled, &m_ReverbZones}) {
        while (head->next != head) head->next->RemoveFromList();
    }
}

// ---- Kit results ------------------------------------------------------------------------------

bool AudioManager::RecordKitResult(int result) {
    // Success does not clear the stored code, so m_LastErrorCode keeps the latest failure until
    // another replaces it.
    if (result == AudioKit::kOk) return true;
    m_LastErrorCode.store(result, std::memory_order_relaxed);
    return false;
}

// Adds a log entry to RecordKitResult. The returned bool lets start-up steps be joined with && and
// stop at the first failure.
bool AudioManager::CheckKitResult(int result, const char* message) {
    if (RecordKitResult(result)) return true;
    ErrorString(std::string(message) + AudioKit::ResultText(result));
    return false;
}

// ---- Start-up and close -----------------------------------------------------------------------

bool AudioManager::InitializeAudio() {
    using namespace ORVEX_FILE_ID;
    AudioKit::SetDebugLevel(StringToInt(GetFirstCommandLineValue("fmoddebuglevel")));
    // After a close the mixer object is still there, so a restart skips its creation and just
    // configures and initializes it again.
    if (m_System == nullptr) {
        // Set before the mixer is created, so that the mixer's own memory already comes from these
        // callbacks; changing allocators later would mix blocks from two of them.
        AudioKit::SetMemoryCallbacks(&KitAllocate, &KitReallocate, &KitRelease, AudioKit::kMemoryAll);
        AudioKit::Mixer* system = nullptr;
        if (!CheckKitResult(AudioKit::Mixer::Create(system), "FMOD failed to initialize ... ")) return false;
        // Stored only on success: a null m_System is how the rest of the class knows that no mixer
        // could be made.
        m_System = system;
    }
    // Includes the mixer's Init, so the calls below work on an initialized mixer.
    if (!ConfigureOutput()) return false;
    if (!CheckKitResult(m_System->SetStreamBufferSize(kStreamBufferBytes, AudioKit::kUnitRawBytes),
                        "FMOD failed to initialize ... "))
        return false;
    if (!CheckKitResult(m_System->SetSystemCallback(&DeviceListChanged), "FMOD failed to setup system callbacks ... "))
        return false;
    if (!CheckKitResult(m_System->SetRolloffCallback(&AudioSource::RolloffCallback),
                        "FMOD failed to setup channel callbacks ... "))
        return false;
    // From here on filters may create effects, as AudioFilter::GetEffect tests this flag.
    m_KitStarted = true;
    if (!BuildChannelGroups()) return false;
    // Records the mode that was asked for, not the one the driver allowed. FinishLoad compares it
    // with the setting, and on a weaker driver the allowed mode would differ on each load and
    // restart the kit every time.
    m_ActiveSpeakerMode = m_DefaultSpeakerMode;
    return true;
}

// Chooses output, speaker mode, session and block length and then calls Init. The order matters,
// because these settings are made before the mixer starts.
bool AudioManager::ConfigureOutput() {
    const AudioOutputSettings& output = GetAudioOutputSettings();
    m_System->SetOutput(output.type);
    if (!output.file.empty()) m_System->SetOutputFile(output.file.c_str());
    m_System->SetLockStep(output.lockStep);
    int drivers = 0;
    if (!CheckKitResult(m_System->GetDriverCount(drivers), "FMOD failed to get number of drivers ... ")) return false;
    // A machine without a sound device gets the no-sound output, so start-up goes on instead of
    // failing.
    if (drivers == 0 &&
        !CheckKitResult(m_System->SetOutput(AudioKit::kOutputNoSound), "FMOD failed to initialize nosound device ... "))
        return false;
    int driver = 0;
    m_System->GetDriver(driver);
    if (!CheckKitResult(m_System->GetDriverCaps(driver, m_DriverCaps, m_DriverSpeakerMode),
                        "FMOD failed to get driver capabilities ... "))
        return false;
    // Takes the lower of the wished and the driver's mode by enum value: a wish of 5 on a driver
    // of 3 gives 3, a wish of 2 stays 2. The stereo matrix mode is exempt and is passed on as
    // asked.
    const int mode = m_DefaultSpeakerMode == AudioKit::kSpeakerStereoMatrix || m_DriverSpeakerMode >= m_DefaultSpeakerMode
                         ? m_DefaultSpeakerMode
                         : m_DriverSpeakerMode;
    // A refused mode is not fatal: stereo is tried next, and only its failure ends the start-up.
    if (m_System->SetSpeakerMode(mode) != AudioKit::kOk) {
        ErrorString("FMOD could not set speaker mode to the one specified in the project settings. Falling back to stereo.");
        if (!CheckKitResult(m_System->SetSpeakerMode(AudioKit::kSpeakerStereo), "FMOD failed to set speaker mode ... "))
            return false;
    }
    const bool profiler = HasCommandLineArgument("fmodprofiler");
    AudioKit::SessionRequest session;
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    // The settings object may be missing, in which case music is not overridden and the session
    // mixes with others.
    const bool overrideMusic = settings != nullptr && settings->overrideIPodMusic;
    if (settings != nullptr && settings->prepareIOSForRecording)
        session.category = 4;
    else
        session.category = overrideMusic ? 2 : 1;
    session.forceSpeakerOutput = false;
    // Set apart from the category: with both recording and music override on, recording decides
    // the category, but mixing with others is still off.
    session.mixWithOthers = !overrideMusic;
    // A block length the kit cannot take, as a damaged file may give, leaves the kit its own block:
    // failing the start-up there would leave the whole run without sound.
    if (m_DSPBufferSize != 0)
        CheckKitResult(m_System->SetDspBufferSize(static_cast<unsigned int>(m_DSPBufferSize), 4),
                       "FMOD failed to set DSP Buffer size ... ");
    return CheckKitResult(m_System->Init(ORVEX_FILE_ID::kKitChannels, profiler ? uint32_t(AudioKit::kInitProfile) : 0u, &session),
                          "FMOD failed to initialize ... ");
}

bool AudioManager::BuildChannelGroups() {
    const char* const message = "FMOD failed to setup channel groups ... ";
    // The chain stops at the first failure. Each UseVol bus hangs under its IgnoreVol bus, so
    // listener volume set on the UseVol buses spares sources that play straight into an IgnoreVol
    // one, while effects chained on FX_IgnoreVol process both FX buses. At volume 0.5, a sound in
    // FX_UseVol is halved and one in FX_IgnoreVol is not.
    return CheckKitResult(m_System->GetMasterBus(m_Master), message) &&
           CheckKitResult(m_System->CreateBus("FX_IgnoreVol", m_FXIgnoreVolume), message) &&
           CheckKitResult(m_System->CreateBus("FX_UseVol", m_FXUseVolume), message) &&
           CheckKitResult(m_System->CreateBus("NoFX_IgnoreVol", m_NoFXIgnoreVolume), message) &&
           CheckKitResult(m_System->CreateBus("NoFX_UseVol", m_NoFXUseVolume), message) &&
           CheckKitResult(m_Master->AddBus(m_FXIgnoreVolume), message) &&
           CheckKitResult(m_FXIgnoreVolume->AddBus(m_FXUseVolume), message) &&
           CheckKitResult(m_Master->AddBus(m_NoFXIgnoreVolume), message) &&
           CheckKitResult(m_NoFXIgnoreVolume->AddBus(m_NoFXUseVolume), message);
}

// Makes the components let go of their kit objects before the kit frees them, since a pointer left
// behind would dangle. With no mixer, only the filter buffers are dropped, so it can be called
// again.
void AudioManager::CloseAudio() {
    using namespace ORVEX_FILE_ID;
    if (m_System != nullptr) {
        // Sources go first, before the groups and clips they use are released further down.
        ForEachObject<AudioSource>(kClassAudioSource, [](AudioSource& source) { source.CloseKitObjects(); });
        // Every built-in filter lets go of the effect the close frees: those on the listener's object,
        // and those a file gave a game object with neither a source nor the listener.
        ForEachObject<AudioFilter>(kClassAudioFilter, [](AudioFilter& filter) { filter.ReleaseEffect(); });
        // The kit's close frees every effect: script filters that no source holds, as on the
        // listener's object, let go of theirs too.
        ForEachObject<MonoBehaviour>(kClassMonoBehaviour, [](MonoBehaviour& behaviour) { AudioCustomFilter::ReleaseEffectOf(behaviour); });
        ForEachObject<AudioReverbZone>(kClassAudioReverbZone, [](AudioReverbZone& zone) { zone.ReleaseReverb(); });
        // The pointers are cleared as well, because SetListenerVolume and the listener's
        // ApplyFilters take a null group to mean there is nothing to work on.
        for (AudioKit::Bus** group : {&m_FXIgnoreVolume, &m_NoFXIgnoreVolume, &m_FXUseVolume, &m_NoFXUseVolume}) {
            if (*group != nullptr) (*group)->Release();
            *group = nullptr;
        }
        // The master bus was fetched from the mixer, not created here, so it is forgotten without
        // a release.
        m_Master = nullptr;
        ForEachObject<AudioClip>(kClassAudioClip, [](AudioClip& clip) { clip.ReleaseSounds(); });
        // Closes the mixer without releasing it; InitializeAudio reuses the object and the
        // destructor releases it.
        m_System->Close();
        // Until the next start, filters asked for their effect now return null instead of creating
        // one on a closed kit.
        m_KitStarted = false;
        // The next start counts its mixer clock from 0: a pause in progress goes on from there,
        // and the pauses before count for a clock that is gone.
        m_PauseTotal = m_PauseStart = 0;
    }
    // The buffers were built for the mixer; GetCustomFilterBuffers makes new ones on demand.
    m_FilterBuffers.reset();
}

// Restarts the kit in place. What the close would lose is saved first, and afterwards the clips
// come back before the sources that play them.
void AudioManager::ReloadAudio() {
    using namespace ORVEX_FILE_ID;
    // The clips scripts made, and those a download feeds, have neither bytes nor a file: they were
    // silent after the restart.
    std::vector<std::pair<int, std::vector<float>>> scriptClips;
    // The samples have to be copied before CloseAudio releases the sounds that hold them. Instance
    // IDs are kept instead of pointers, because a clip may be destroyed before its turn below.
    ForEachObject<AudioClip>(kClassAudioClip, [&](AudioClip& clip) {
        if (clip.IsScriptClip()) scriptClips.emplace_back(clip.GetInstanceID(), clip.CopyScriptSamples());
    });
    CloseAudio();
    InitializeAudio();
    // Clips with bytes in memory or a download behind them load from those, and other persistent
    // clips are read again from their file. What is left, clips made by scripts, waits for the
    // loop below.
    ForEachObject<AudioClip>(kClassAudioClip, [](AudioClip& clip) {
        if (clip.HasAudioData() || clip.IsFedByDownload())
            clip.LoadSound();
        else if (clip.IsPersistent())
            GetPersistentManager().RereadFromFile(clip);
    });
    // Their readers run scripts, which may destroy clips.
    for (const auto& [id, samples] : scriptClips) {
        // An ID whose clip has been destroyed gives null; the class test guards the cast that
        // follows.
        Object* clip = Object::IDToPointer(id);
        if (clip != nullptr && clip->GetClassID() == kClassAudioClip) static_cast<AudioClip*>(clip)->ReopenScriptSound(samples);
    }
    // The script effects were released by the close. New ones are made here, with their bypass
    // state taken from whether the behaviour is enabled.
    ForEachObject<MonoBehaviour>(kClassMonoBehaviour, [](MonoBehaviour& behaviour) {
        if (AudioKit::Effect* effect = behaviour.GetOrCreateAudioFilter()) effect->SetBypass(!behaviour.GetEnabled());
    });
    ForEachObject<AudioSource>(kClassAudioSource, [](AudioSource& source) { source.FinishLoad(0); });
    // Collecting with creation on also brings back the effects of built-in filters on the
    // listener's object.
    for (AudioListener* listener : Members<AudioListener>(m_Listeners)) listener->ApplyFilters();
    for (AudioReverbZone* zone : Members<AudioReverbZone>(m_ReverbZones)) zone->ActivateReverb();
}

void AudioManager::FinishLoad(int awakeMode) {
    GlobalGameManager::FinishLoad(awakeMode);
    // The first load starts the kit; later ones only apply changed settings.
    if (m_System == nullptr) {
        InitializeAudio();
        m_IsPaused = false;
        // Null means that not even the mixer could be created. A mixer that exists but failed
        // later in start-up goes on to the settings below.
        if (m_System == nullptr) return;
    }
    // A kit that failed to start has no speaker mode to change from: restarting it at once
    // would only fail and log again.
    if (m_KitStarted && m_DefaultSpeakerMode != m_ActiveSpeakerMode) {
        ReloadAudio();
        if (m_System == nullptr) return;
    }
    m_Volume = FiniteSetting(m_Volume, 1.0f);
    // Must follow the repair above, as the value goes to both UseVol buses.
    SetListenerVolume(m_Volume);
    // The kit refuses both spatial settings for either one that is no finite number, and a scale
    // that is none would silence the sources the rolloff callback weighs.
    m_RolloffScale = FiniteSetting(m_RolloffScale, 1.0f);
    m_DopplerFactor = FiniteSetting(m_DopplerFactor, 1.0f);
    // An atomic copy for the rolloff callback, so that it need not read the serialized field while
    // this thread may be writing it.
    m_RolloffScaleForMixer.store(m_RolloffScale, std::memory_order_relaxed);
    m_System->SetSpatialSettings(m_DopplerFactor, 1.0f, m_RolloffScale);
}

// ---- Listener ---------------------------------------------------------------------------------

void AudioManager::SetListenerVolume(float volume) {
    if (m_System == nullptr) return;
    // A volume that is no number, which the groups refuse, leaves it as it is.
    volume = FiniteSetting(volume, m_ListenerVolume);
    // Only the UseVol buses are set; sounds that ignore listener volume run through the IgnoreVol
    // ones. Both may be null when start-up failed, and the volume is still remembered.
    if (m_FXUseVolume != nullptr) m_FXUseVolume->SetVolume(volume);
    if (m_NoFXUseVolume != nullptr) m_NoFXUseVolume->SetVolume(volume);
    m_ListenerVolume = volume;
}

void AudioManager::SetListenerAttributes(const Vector3f& position, const Vector3f& velocity, const Vector3f& up,
                                         const Vector3f& forward) {
    if (m_System == nullptr) return;
    const Vector3f finite = FiniteVelocity(velocity);
    const AudioKit::Vector p{position.x, position.y, position.z}, v{finite.x, finite.y, finite.z};
    const AudioKit::Vector f{forward.x, forward.y, forward.z}, u{up.x, up.y, up.z};
    // The kit takes forward before up, while this method's parameters have up first; swapping them
    // would turn the listener's orientation.
    m_System->SetListener(0, &p, &v, &f, &u);
}

// ---- Sounds -----------------------------------------------------------------------------------

AudioKit::Clip* AudioManager::CreateSound(const char* nameOrData, AudioKit::ClipInfo& info, uint32_t mode,
                                          bool hardwareDecoding, AudioKit::Result* result) {
    // This return does not write *result, so a caller that reads it should set it beforehand.
    if (m_System == nullptr) return nullptr;
    constexpr uint32_t kNotAPath =
        AudioKit::kModeOpenMemory | AudioKit::kModeOpenUser | AudioKit::kModeOpenMemoryPoint | AudioKit::kModeWidePath;
    // Declared outside the branch because nameOrData points into it until the last CreateClip call
    // has returned.
    dynamic_array<uint16_t> widePath(kMemTempAlloc);
    // In the modes excluded here nameOrData is memory, user data or an already wide path, and
    // converting it as UTF-8 would corrupt it. A null name is treated as an empty path.
    if ((mode & kNotAPath) == 0) {
        Utf8ToUtf16String(nameOrData != nullptr ? nameOrData : "", widePath);
        // The kit gets no length with the path, so it has to end in zeros.
        widePath.push_back(0);
        widePath.push_back(0);
        nameOrData = reinterpret_cast<const char*>(widePath.data());
        mode |= AudioKit::kModeWidePath;
    }
    // Only streams are steered to the audio queue type. The info belongs to the caller, who sees
    // the changed type and policy afterwards.
    if (mode & AudioKit::kModeStream) {
        if (info.suggestedType == AudioKit::kTypeMpeg) info.suggestedType = AudioKit::kTypeAudioQueue;
        info.codecPolicy = hardwareDecoding ? 0 : 1;
    }
    AudioKit::Clip* sound = nullptr;
    AudioKit::Result created = m_System->CreateClip(nameOrData, mode, &info, sound);
    // A format refusal gets one second try as MPEG, so a stream that was turned into the audio
    // queue type above can still open. Other errors are not retried.
    if (created == AudioKit::kErrFormat) {
        info.suggestedType = AudioKit::kTypeMpeg;
        created = m_System->CreateClip(nameOrData, mode, &info, sound);
    }
    // Reports the last attempt: after a successful second try the caller sees success, not the
    // format error.
    if (result != nullptr) *result = created;
    if (!RecordKitResult(created)) return nullptr;
    sound->SetMode(AudioKit::kModeLoopOff);
    return sound;
}

// Opens a sound whose bytes come from a download through file callbacks. The kit receives the raw
// download pointer twice, as user data and in the place of the name, so the download has to stay
// alive while the kit may still call back.
AudioKit::Clip* AudioManager::CreateStreamFromDownload(WWW* download, bool is3D, int type, int format, int frequency,
                                                      int channels, bool playWhileLoading) {
    using namespace AudioKit;
    if (m_System == nullptr || download == nullptr) return nullptr;
    ClipInfo info;
    info.decodeBufferSize = 16384;
    info.suggestedType = type;
    info.format = format;
    info.defaultFrequency = frequency;
    info.channels = channels;
    info.userData = download;
    info.fileOpen = &DownloadFileOpen;
    info.fileClose = &DownloadFileClose;
    info.fileRead = &DownloadFileRead;
    info.fileSeek = &DownloadFileSeek;
    uint32_t mode = is3D ? 0x2000050u : 0x2000048u;
    // MPEG data trades the ignore-tags bit for the MPEG search bit; the other types keep the base
    // mode.
    if (type == kTypeMpeg) mode = (mode & ~uint32_t(kModeIgnoreTags)) | kModeMpegSearch;
    mode += kModeCustomRolloff | kModeLoopNormal;
    if (type == kTypeRaw) mode |= kModeOpenMemory;
    // A clip that plays while loading has to be a stream, since its data is not all there yet;
    // otherwise it is loaded whole as a sample.
    mode |= playWhileLoading ? kModeStream : kModeSample;
    if (type == kTypeMpeg && !playWhileLoading) mode |= kModeAccurateTime;
    AudioKit::Clip* sound = nullptr;
    if (!RecordKitResult(m_System->CreateClip(reinterpret_cast<const char*>(download), mode, &info, sound))) return nullptr;
    // The loop mode was part of the creation flags, but the sound is handed out with looping off,
    // as in CreateSound.
    sound->SetMode(kModeLoopOff);
    return sound;
}

bool AudioManager::PlaySoundPaused(AudioKit::Clip* sound, bool paused, AudioKit::Voice& channel) {
    // Cleared first, so that after a failure the caller does not hold on to the voice of an
    // earlier sound.
    channel = AudioKit::Voice();
    if (m_System == nullptr || sound == nullptr) return false;
    // While the manager is paused, new sounds start paused even if the caller did not ask for it.
    return RecordKitResult(m_System->Play(sound, paused || m_IsPaused, channel));
}

// ---- Registries -------------------------------------------------------------------------------

void AudioManager::AddSourceToPlaying(AudioSource& source, bool paused) {
    // One node serves both lists, so a source is in the playing or the paused list but not in
    // both. Inserting before the head appends at the end.
    source.GetPlayingNode().InsertBefore(paused ? m_Paused : m_Playing);
}

void AudioManager::RemoveSource(AudioSource& source) {
    // Both nodes are unlinked, as a source can wait in the scheduled list as well as stand in one
    // of the others.
    source.GetPlayingNode().RemoveFromList();
    source.GetScheduledNode().RemoveFromList();
}

// The sign of startValue picks its meaning, decoded in ProcessScheduledSources: positive is a time
// in seconds on the clock without pauses, negative is a delay from now, and 0 sets no start clock.
// Scheduling again replaces the earlier request.
void AudioManager::ScheduleSource(AudioSource& source, double startValue) {
    source.GetScheduledNode().RemoveFromList();
    source.SetScheduledStartValue(startValue);
    source.GetScheduledNode().InsertBefore(m_Scheduled);
}

void AudioManager::AddListener(AudioListener& listener) { listener.GetListenerNode().InsertBefore(m_Listeners); }
void AudioManager::RemoveListener(AudioListener& listener) { listener.GetListenerNode().RemoveFromList(); }
void AudioManager::AddReverbZone(AudioReverbZone& zone) { zone.GetZoneNode().InsertBefore(m_ReverbZones); }
void AudioManager::RemoveReverbZone(AudioReverbZone& zone) { zone.GetZoneNode().RemoveFromList(); }

AudioListener* AudioManager::GetCurrentListener() const {
    // Listeners are appended, so the one before the head is the latest added; when it is removed,
    // the one added before it takes over. Null when there is none.
    return m_Listeners.prev != &m_Listeners ? static_cast<AudioListener*>(m_Listeners.prev->owner) : nullptr;
}

CustomFilterBuffers& AudioManager::GetCustomFilterBuffers() {
    // Made on first use with the current mixer, so it should be asked for while one exists.
    if (m_FilterBuffers == nullptr) m_FilterBuffers = std::make_unique<CustomFilterBuffers>(m_System);
    return *m_FilterBuffers;
}

// ---- Pause and steps --------------------------------------------------------------------------

void AudioManager::SetPause(bool pause) {
    using namespace ORVEX_FILE_ID;
    // A repeated call must not get through: a second pause would overwrite m_PauseStart and lose
    // the time already spent paused.
    if (m_IsPaused == pause) return;
    m_IsPaused = pause;
    uint64_t clock = 0;
    if (m_System != nullptr) m_System->GetMixerClock(clock);
    if (pause) {
        m_PauseStart = clock;
        // A copy, since the loop moves nodes to the other list. The same copy then serves the
        // one-shots, including those of the sources just moved.
        const std::vector<AudioSource*> playing = Members<AudioSource>(m_Playing);
        for (AudioSource* source : playing) {
            // A source without a playing main sound stays in the playing list; only its one-shots
            // are held, below.
            if (!source->IsPlaying()) continue;
            source->Pause();
            source->GetPlayingNode().InsertBefore(m_Paused);
        }
        for (AudioSource* source : playing) source->PauseOneShots();
        return;
    }
    // Paused at clock 48000 and resumed at 144000, the elapsed 96000 frames are added to the
    // total, by which absolute start times are shifted later on.
    const uint64_t elapsed = clock - m_PauseStart;
    m_PauseTotal += elapsed;
    for (const auto& [source, watch] : WatchedMembers<AudioSource>(m_Paused)) {
        if (watch.Gone()) continue;
        // A source here for one-shots alone has nothing to resume: playing it would start its
        // clip, or, without one, leave it here with its one-shots held.
        if (!source->GetMainChannel()) {
            AddSourceToPlaying(*source, false);
            continue;
        }
        source->Play(0.0);
        // A start still ahead moves back by the length of the pause, so the source waits as long
        // after the resume as it still had to. The watch is asked again because Play may have run
        // scripts.
        if (!watch.Gone() && source->HasScheduledStart()) source->DelayScheduledStart(elapsed);
    }
    // Runs after the loop, when resumed sources are back in the playing list, so their one-shots
    // are reached too.
    for (AudioSource* source : Members<AudioSource>(m_Playing)) source->ResumeOneShots();
}

// Gives each waiting source its start clock, unpauses it if nothing holds it and takes it off the
// list. The caller has already checked that the mixer exists.
void AudioManager::ProcessScheduledSources() {
    using namespace ORVEX_FILE_ID;
    uint64_t clock = 0;
    // Read once for the whole batch, so two sources scheduled with the same delay in one frame
    // start on the same mixer frame.
    m_System->GetMixerClock(clock);
    for (AudioSource* source : Members<AudioSource>(m_Scheduled)) {
        const double start = source->GetScheduledStartValue();
        if (start != 0.0) {
            int rate = 0, outputs = 0, inputs = 0;
            m_System->GetSoftwareFormat(rate, outputs, inputs);
            // Frames from the value, held below what the clock can count (NaN counts as now).
            const double frames = std::min(std::fabs(start) * rate, 9.0e18);
            const uint64_t offset = frames > 0.0 ? static_cast<uint64_t>(frames) : 0u;
            // At a rate of 48000, a value of 2.5 is 120000 frames: with 96000 frames of pauses so
            // far it starts at clock 216000. A value of -2.5 at clock 500000 starts at 620000,
            // with no pause total added since the clock already includes it.
            const uint64_t startClock = start > 0.0 ? m_PauseTotal + offset : clock + offset;
            source->SetScheduledStartClock(startClock);
        }
        const bool paused = source->IsPausedByCall() || m_IsPaused;
        // Comes after the start clock is set, so an unpaused voice does not sound before its time.
        source->SetMainChannelPaused(paused);
        // A source paused by call sits where that pause put it: in the paused list for the
        // manager's pause, which the resume ends, and in the playing list for a script's, which it
        // must not end.
        if (!source->IsPausedByCall()) AddSourceToPlaying(*source, paused);
        // Each request is handled once; leaving it here would compute a delay anew from each
        // frame's clock and never let it run out.
        source->GetScheduledNode().RemoveFromList();
    }
}

void AudioManager::UpdateAudio() {
    using namespace ORVEX_FILE_ID;
    if (m_System == nullptr) return;
    // Goes first, so that a source joining the playing list now gets its Update in this same
    // frame.
    ProcessScheduledSources();
    // Listeners move before the sources update, so the sources work with this frame's listener
    // position.
    for (AudioListener* listener : Members<AudioListener>(m_Listeners)) listener->Update();
    for (AudioSource* source : Members<AudioSource>(m_Playing)) source->Update();
    for (AudioReverbZone* zone : Members<AudioReverbZone>(m_ReverbZones)) zone->Update();
    const AudioOutputSettings& output = GetAudioOutputSettings();
    // In lock-step the frame's length in ticks has to be set before the mixer update below.
    if (output.lockStep && output.ticksPerFrame != nullptr)
        CheckKitResult(m_System->SetLockStepTicks(output.ticksPerFrame()), "The mix could not take the frame's ticks: ");
    // Last, so that the mixer takes in the positions and settings made above in the same frame.
    m_System->Update();
}

void AudioManager::FixedUpdateAudio() {
    using namespace ORVEX_FILE_ID;
    if (m_System == nullptr) return;
    // Listeners and sources get both kinds of step, and the listener acts on just the one that
    // fits its physics attachment.
    for (AudioListener* listener : Members<AudioListener>(m_Listeners)) listener->FixedUpdate();
    for (AudioSource* source : Members<AudioSource>(m_Playing)) source->FixedUpdate();
}

// ---- Class ------------------------------------------------------------------------------------

void AudioManager::RegisterClass() {
    if (Object::ClassIDToRTTI(kClassGlobalGameManager) == nullptr) GlobalGameManager::RegisterClass();
    Object::RegisterClass(kClassAudioManager, kClassGlobalGameManager, "AudioManager", sizeof(AudioManager),
                          &ProduceObject<AudioManager>, false);
}

template <class TransferFunction>
void AudioManager::Transfer(TransferFunction& transfer) {
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_Volume, "m_Volume", MetaHideInEditor);
    // Some stored names contain spaces and differ from the members; they are the names in the data
    // and must stay as they are.
    transfer.Transfer(m_RolloffScale, "Rolloff Scale");
    bool reduced = false;
    if constexpr (TransferFunction::IsWriting()) {
        // Data written for these two platforms leaves out the four fields below. When reading, the
        // flag stays false and the fields are asked for.
        reduced = transfer.GetTargetPlatform() == 18 || transfer.GetTargetPlatform() == 20;
    }
    if (!reduced) {
        transfer.Transfer(m_SpeedOfSound, "m_SpeedOfSound");
        transfer.Transfer(m_DopplerFactor, "Doppler Factor");
        transfer.Transfer(m_DefaultSpeakerMode, "Default Speaker Mode");
        transfer.Transfer(m_DSPBufferSize, "m_DSPBufferSize");
    }
    transfer.Transfer(m_DisableAudio, "m_DisableAudio");
}

ORVEX_IMPLEMENT_OBJECT_SERIALIZE(AudioManager)
