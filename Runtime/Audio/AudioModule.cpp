/*
 * Connects the core's audio slot to the audio manager and gives the class registry the callbacks
 * of the audio classes. RegisterAudioModule queues InitializeAudioModule for start-up; that call
 * makes the single module and installs it, and CleanupAudioModule undoes both. The pause, frame
 * and fixed-step entries look the manager up at each call and do nothing while there is none.
 * Script filters travel through the core as plain filter units and are cast back here, while the
 * clip entries make a clip, fill it and hand it over only if filling succeeded.
 */
#include "Runtime/Audio/AudioModule.h"

#include "Platform/AudioKit/Effect.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/Memory/RuntimeInitializeCallbacks.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Platform/PathUtilities.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Runtime/Core/Settings/ModuleInterfaces.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace { namespace ORVEX_FILE_ID {

// Owned here; the core's slot holds the same pointer without owning it. Null means no module is
// installed by this code.
AudioModule* s_Module = nullptr;
// Stays true even after CleanupAudioModule, so the start-up callback is queued at most once in a
// process.
bool s_InStartUpList = false;

}}  // namespace ::ORVEX_FILE_ID

// Only AudioListener and AudioSource supply a class initialization step besides their
// registration; the other classes pass null for it.
ORVEX_REGISTER_CLASS_CALLBACKS(AudioManager, kClassAudioManager, &AudioManager::RegisterClass, nullptr, nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioListener, kClassAudioListener, &AudioListener::RegisterClass,
                               &AudioListener::InitializeClass, nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioSource, kClassAudioSource, &AudioSource::RegisterClass, &AudioSource::InitializeClass,
                               nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioClip, kClassAudioClip, &AudioClip::RegisterClass, nullptr, nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioBehaviour, kClassAudioBehaviour, &AudioBehaviour::RegisterClass, nullptr, nullptr,
                               nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioReverbFilter, kClassAudioReverbFilter, &AudioReverbFilter::RegisterClass, nullptr,
                               nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioHighPassFilter, kClassAudioHighPassFilter, &AudioHighPassFilter::RegisterClass,
                               nullptr, nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioChorusFilter, kClassAudioChorusFilter, &AudioChorusFilter::RegisterClass, nullptr,
                               nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioReverbZone, kClassAudioReverbZone, &AudioReverbZone::RegisterClass, nullptr, nullptr,
                               nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioEchoFilter, kClassAudioEchoFilter, &AudioEchoFilter::RegisterClass, nullptr, nullptr,
                               nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioLowPassFilter, kClassAudioLowPassFilter, &AudioLowPassFilter::RegisterClass, nullptr,
                               nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioDistortionFilter, kClassAudioDistortionFilter, &AudioDistortionFilter::RegisterClass,
                               nullptr, nullptr, nullptr)
ORVEX_REGISTER_CLASS_CALLBACKS(AudioFilter, kClassAudioFilter, &AudioFilter::RegisterClass, nullptr, nullptr, nullptr)

void RegisterAudioModule() {
    using namespace ORVEX_FILE_ID;
    if (s_InStartUpList) return;
    s_InStartUpList = true;
    RegisterRuntimeInitializeCallback({nullptr, &InitializeAudioModule});
}

void InitializeAudioModule() {
    using namespace ORVEX_FILE_ID;
    // Without this test a second call would leak the first module and replace it in the slot while
    // callers may still hold it.
    if (s_Module != nullptr) return;
    s_Module = new AudioModule;
    SetAudioModule(s_Module);
}

void CleanupAudioModule() {
    using namespace ORVEX_FILE_ID;
    // The slot is cleared before the delete so that it never points at a freed module, and only if
    // it still holds this one: a different module put there since is left in place.
    if (GetAudioModule() == s_Module) SetAudioModule(nullptr);
    delete s_Module;
    s_Module = nullptr;
}

namespace { namespace ORVEX_FILE_ID {

// A function-local static is built on first use, so a library that installs its calls during its
// own static initialization finds the table ready, whatever the order of initialization.
VideoTextureCalls& VideoCalls() {
    static VideoTextureCalls calls;
    return calls;
}

// A null entry means no video library has installed that call, and the request is then silently
// dropped.
void Call(void (*call)()) {
    if (call != nullptr) call();
}

}}  // namespace ::ORVEX_FILE_ID

// Replaces all three calls together, so passing a default-constructed struct uninstalls them.
void SetVideoTextureCalls(const VideoTextureCalls& calls) { ORVEX_FILE_ID::VideoCalls() = calls; }

void AudioModule::StopVideoTextures() { ORVEX_FILE_ID::Call(ORVEX_FILE_ID::VideoCalls().stop); }
void AudioModule::UpdateVideoTextures() { ORVEX_FILE_ID::Call(ORVEX_FILE_ID::VideoCalls().update); }
void AudioModule::PauseVideoTextures() { ORVEX_FILE_ID::Call(ORVEX_FILE_ID::VideoCalls().pause); }

// With no manager the request is lost, not remembered: a manager made later does not learn of it
// from here.
void AudioModule::SetPaused(bool paused) {
    if (AudioManager* manager = GetAudioManagerPtr()) manager->SetPause(paused);
}

void AudioModule::FixedUpdate() {
    if (AudioManager* manager = GetAudioManagerPtr()) manager->FixedUpdateAudio();
}

void AudioModule::Update() {
    if (AudioManager* manager = GetAudioManagerPtr()) manager->UpdateAudio();
}

// The cast is unchecked, so the behaviour must really be a MonoBehaviour. The caller owns the new
// filter and gives it back through ReleaseCustomFilter.
AudioFilterUnit* AudioModule::CreateCustomFilter(Behaviour& behaviour) {
    return new AudioCustomFilter(static_cast<MonoBehaviour&>(behaviour));
}

// The unit must be one made by CreateCustomFilter, since the downcast is not checked.
AudioKit::Effect* AudioModule::GetFilterDSP(AudioFilterUnit& unit) {
    return static_cast<AudioCustomFilter&>(unit).GetOrCreateEffect();
}

// The bypass flag is set on whatever effect is given; joining the live chains follows only when
// bypass is cleared and the effect belongs to a script filter.
void AudioModule::SetBypass(AudioKit::Effect& dsp, bool bypass) {
    dsp.SetBypass(bypass);
    // A script behaviour clears its filter's bypass whenever it is enabled.
    if (!bypass)
        if (AudioCustomFilter* filter = AudioCustomFilter::FromEffect(&dsp)) filter->JoinLiveChains();
}

void AudioModule::ReleaseCustomFilter(AudioFilterUnit* unit) { delete unit; }

AudioClip* AudioModule::CreateClipFromDownload(WWW* download, bool is3D, bool playWhileLoading, int type) {
    AudioClip* clip = AudioClip::CreateAtRuntime();
    clip->SetIs3D(is3D);
    if (!clip->InitFromDownload(download, playWhileLoading, type)) {
        // The caller receives only null and could not destroy the clip itself, so it has to go
        // here.
        Object::DestroySingleObject(clip);
        return nullptr;
    }
    return clip;
}

AudioClip* AudioModule::CreateClipFromMemory(const uint8_t* data, size_t size, const std::string& name) {
    AudioClip* clip = AudioClip::CreateAtRuntime();
    // A name such as "music/theme.ogg" becomes "theme.ogg".
    clip->SetName(PathLastComponent(name).c_str());
    // The type is stated, not detected from the bytes, so the data has to be Ogg Vorbis.
    if (!clip->InitFromMemory(data, size, false, false, AudioClip::kCompressedInMemory, AudioKit::kTypeOggVorbis,
                              AudioKit::kFormatPcm16)) {
        Object::DestroySingleObject(clip);
        return nullptr;
    }
    return clip;
}

bool AudioModule::IsFormatSupportedByExtension(const std::string& extension) {
    // Lower-casing first makes "WAV" and "wav" give the same answer. Ogg Vorbis extensions are
    // answered with false, just as unknown ones are.
    const int type = AudioClip::TypeOfExtension(ToLower(extension));
    return type != AudioKit::kTypeUnknown && type != AudioKit::kTypeOggVorbis;
}

void AudioModule::ManagerFinishLoad(int mode) {
    if (AudioManager* manager = GetAudioManagerPtr()) manager->FinishLoad(mode);
}
