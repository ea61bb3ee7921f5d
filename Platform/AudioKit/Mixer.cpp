/*
 * Keeps the host's settings in a MixerState until Init builds the voice slots, the master bus and
 * the output from them; Close takes these down again, and another Init may follow. Play and
 * PlayEffect fill a voice slot for the mix to read and give the host a handle to it. Buses,
 * effects and reverbs made here are entered in the state's lists, through which Close deletes what
 * is left. Close and Update let go of the state's lock before they wait for the mixer thread,
 * which needs it for each block.
 */
#include "Platform/AudioKit/Mixer.h"

#include <algorithm>
#include <cmath>

#include "Platform/AudioKit/Bus.h"
#include "Platform/AudioKit/Clip.h"
#include "Platform/AudioKit/Decoder.h"
#include "Platform/AudioKit/Effect.h"
#include "Platform/AudioKit/KitMemory.h"
#include "Platform/AudioKit/MixerState.h"
#include "Platform/AudioKit/SpaceReverb.h"

namespace AudioKit {
namespace { namespace ORVEX_FILE_ID {

constexpr int kMaxVoices = 4096;
// Fits the 16-bit sample count that OpenOutput hands to SDL.
constexpr unsigned int kMaxDspLength = 16384;

// A null vector passes, since to SetListener it means that the value stays as it is.
bool Finite(const Vector* v) { return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z)); }

}}  // namespace ::ORVEX_FILE_ID

Result SetDebugLevel(int) { return kOk; }

Mixer::Mixer() : m_State(std::make_unique<MixerState>()) { m_State->owner = this; }
Mixer::~Mixer() = default;

Result Mixer::Create(Mixer*& mixer) {
    mixer = new Mixer();
    NoteMixerCreated();
    return kOk;
}

Result Mixer::Release() {
    // Asked here as well as in Close: a refusal by Close alone would not keep the delete below
    // from running under the caller that holds the lock.
    if (m_State->lock.HeldByCallingThread()) return kErrNotReady;
    Close();
    // Close returns early on a mixer that was never initialized, yet GetDriverCount may have
    // started SDL audio on it.
    m_State->ReleaseDevices();
    delete this;
    // The object is gone by now, so this may touch only the global count. Counting down last keeps
    // the memory callbacks in place until the buffers are freed.
    NoteMixerReleased();
    return kOk;
}

// The guard is declared in the method's own scope, so the lock stays held from the check to the
// method's return and Init cannot slip in between.
#define KIT_BEFORE_INIT()                       \
    KitLock::AutoLock guard(m_State->lock);       \
    if (m_State->initialized) return kErrInitialization

Result Mixer::SetOutput(int type) {
    KIT_BEFORE_INIT();
    if (type != kOutputAuto && type != kOutputNoSound && type != kOutputWaveFile && type != kOutputSdl) return kErrInvalidParam;
    m_State->outputType = type;
    return kOk;
}

Result Mixer::GetOutput(int& type) const {
    KitLock::AutoLock guard(m_State->lock);
    // Before Init this is the type asked for, which may be kOutputAuto; afterwards it is the one
    // OpenOutput settled on.
    type = m_State->initialized ? m_State->activeOutput : m_State->outputType;
    return kOk;
}

Result Mixer::SetOutputFile(const char* path) {
    KIT_BEFORE_INIT();
    if (!path || !*path) return kErrInvalidParam;
    m_State->outputFile = path;
    return kOk;
}

Result Mixer::SetLockStep(bool enabled, int ticksPerSecond) {
    KIT_BEFORE_INIT();
    // The lower bound also keeps the mixer thread's division by ticksPerSecond away from zero.
    if (ticksPerSecond < 1 || ticksPerSecond > 1000) return kErrInvalidParam;
    m_State->lockStep = enabled;
    m_State->ticksPerSecond = ticksPerSecond;
    return kOk;
}

Result Mixer::SetLockStepTicks(int ticks) {
    // As many ticks as there are in a second add up to exactly sampleRate frames, so one Update
    // mixes at most a second of sound.
    if (ticks < 1 || ticks > m_State->ticksPerSecond) return kErrInvalidParam;
    m_State->ticksPerUpdate = ticks;
    return kOk;
}

Result Mixer::SetDspBufferSize(unsigned int length, int count) {
    using namespace ORVEX_FILE_ID;
    KIT_BEFORE_INIT();
    // MixOutput cuts its work into blocks of this length, so a length of 0 would keep its loop
    // from ending.
    if (length < 64 || length > kMaxDspLength || count < 2 || count > 16) return kErrInvalidParam;
    m_State->dspLength = length;
    m_State->dspCount = count;
    return kOk;
}

Result Mixer::GetDspBufferSize(unsigned int& length, int& count) const {
    KitLock::AutoLock guard(m_State->lock);
    length = m_State->dspLength;
    count = m_State->dspCount;
    return kOk;
}

Result Mixer::SetStreamBufferSize(unsigned int size, uint32_t unit) {
    KitLock::AutoLock guard(m_State->lock);
    if (size == 0 || (unit != kUnitRawBytes && unit != kUnitPcmBytes && unit != kUnitPcm && unit != kUnitMilliseconds)) return kErrInvalidParam;
    m_State->streamBufferBytes = size;   // streams decode on demand; the size is kept for reporting
    return kOk;
}

Result Mixer::SetSpeakerMode(int mode) {
    KIT_BEFORE_INIT();
    if (mode < kSpeakerRaw || mode > kSpeakerStereoMatrix) return kErrInvalidParam;
    m_State->speakerMode = mode;
    return kOk;
}

Result Mixer::GetSpeakerMode(int& mode) const {
    KitLock::AutoLock guard(m_State->lock);
    mode = m_State->speakerMode;
    return kOk;
}

Result Mixer::GetDriverCount(int& count) {
    KitLock::AutoLock guard(m_State->lock);
    const int type = m_State->initialized ? m_State->activeOutput : m_State->outputType;
    // Counting may start SDL's audio subsystem, even before Init; ReleaseDevices ends it. The
    // outputs without a device count as one driver.
    count = type == kOutputSdl || type == kOutputAuto ? m_State->CountSdlDevices() : 1;
    if (type == kOutputAuto && count == 0) count = 1;   // the no-sound fallback
    return kOk;
}

Result Mixer::GetDriver(int& driver) const {
    KitLock::AutoLock guard(m_State->lock);
    driver = m_State->driver;
    return kOk;
}

Result Mixer::SetDriver(int driver) {
    KitLock::AutoLock guard(m_State->lock);
    if (driver < 0) return kErrInvalidParam;
    m_State->driver = driver;
    return kOk;
}

Result Mixer::GetDriverCaps(int driver, uint32_t& caps, int& speakerMode) {
    KitLock::AutoLock guard(m_State->lock);
    if (driver < 0) return kErrInvalidParam;
    caps = 0;
    speakerMode = kSpeakerStereo;
    return kOk;
}

Result Mixer::Init(int maxVoices, uint32_t, const SessionRequest* session) {
    using namespace ORVEX_FILE_ID;
    KitLock::AutoLock guard(m_State->lock);
    MixerState& s = *m_State;
    if (s.initialized) return kErrAlreadyStarted;
    if (maxVoices < 1 || maxVoices > kMaxVoices) return kErrInvalidParam;
    if (session) s.session = *session;
    s.voices.clear();
    // The slots are sized here once and stay put until Close, so indices and references to them
    // hold while voices come and go.
    s.voices.resize(static_cast<size_t>(maxVoices));
    s.master = new Bus();
    s.master->m_Mixer = this;
    s.master->m_Name = "master";
    s.clock = 0;
    s.tickCount = 0;
    s.environment = MakeEffectProcessor(kEffectSfxReverb, s.sampleRate);
    s.environment->SetParameter(0, -10000.0f);   // the environment adds its wet signal only
    s.streamWorker.Start();
    // The device or the mixer thread may start inside this call, but its first MixOutput waits for
    // the lock held here and so finds the set-up finished.
    const Result result = s.OpenOutput();
    // OpenOutput fails before a device or the thread runs, so only the stream worker and the
    // master bus need undoing. The next Init replaces the voices and the environment.
    if (result != kOk) {
        s.streamWorker.Stop();
        delete s.master;
        s.master = nullptr;
        return result;
    }
    s.initialized = true;
    return kOk;
}

Result Mixer::Close() {
    MixerState& s = *m_State;
    // From a callback of a call that holds the lock (the mix, or a stream's holder): ending or
    // ticking the output would wait for that call, which waits for the callback.
    if (s.lock.HeldByCallingThread()) return kErrNotReady;
    {
        // Held for this check alone: the mixer thread needs the lock to finish its block, and a
        // join under the lock would wait for it forever.
        KitLock::AutoLock guard(s.lock);
        if (!s.initialized) return kOk;
    }
    s.CloseOutput();   // joins the mixer thread outside the lock
    KitLock::AutoLock guard(s.lock);
    // Voices end before the clips and effects that their slots point to are deleted.
    for (uint32_t i = 0; i < s.voices.size(); ++i)
        if (s.voices[i].live) s.EndVoice(i);
    for (Clip* clip : s.clips) delete clip;
    for (Effect* effect : s.effects) delete effect;
    for (SpaceReverb* reverb : s.reverbs) delete reverb;
    for (Bus* bus : s.buses) delete bus;
    // The master is not in the list of buses, so it is deleted on its own.
    delete s.master;
    s.clips.clear();
    s.effects.clear();
    s.reverbs.clear();
    s.buses.clear();
    s.master = nullptr;
    s.voices.clear();
    s.initialized = false;
    s.streamWorker.Stop();
    return kOk;
}

Result Mixer::Update() {
    MixerState& s = *m_State;
    // From a callback of a call that holds the lock (the mix, or a stream's holder): ending or
    // ticking the output would wait for that call, which waits for the callback.
    if (s.lock.HeldByCallingThread()) return kErrNotReady;
    {
        // Let go before Tick, which in lock-step waits for the mixer thread to mix under this same
        // lock.
        KitLock::AutoLock guard(s.lock);
        if (!s.initialized) return kErrNotInitialized;
    }
    s.Tick();
    // Runs after the ticks and with the lock free, as it may call the host's system callback.
    s.CheckDevices();
    return kOk;
}

Result Mixer::SetSystemCallback(SystemCallback callback) {
    KitLock::AutoLock guard(m_State->lock);
    m_State->systemCallback = callback;
    return kOk;
}

Result Mixer::SetRolloffCallback(RolloffCallback callback) {
    KitLock::AutoLock guard(m_State->lock);
    m_State->rolloffCallback = callback;
    return kOk;
}

Result Mixer::SetListener(int listener, const Vector* position, const Vector* velocity, const Vector* forward, const Vector* up) {
    using namespace ORVEX_FILE_ID;
    KitLock::AutoLock guard(m_State->lock);
    if (listener != 0) return kErrInvalidParam;
    // All four are checked before the first is stored, so a refused call leaves the listener
    // unchanged.
    if (!Finite(position) || !Finite(velocity) || !Finite(forward) || !Finite(up)) return kErrInvalidParam;
    Listener& l = m_State->listener;
    if (position) l.position = *position;
    if (velocity) l.velocity = *velocity;
    if (forward) l.forward = *forward;
    if (up) l.up = *up;
    return kOk;
}

Result Mixer::GetListener(int listener, Vector* position, Vector* velocity, Vector* forward, Vector* up) const {
    KitLock::AutoLock guard(m_State->lock);
    if (listener != 0) return kErrInvalidParam;
    const Listener& l = m_State->listener;
    if (position) *position = l.position;
    if (velocity) *velocity = l.velocity;
    if (forward) *forward = l.forward;
    if (up) *up = l.up;
    return kOk;
}

Result Mixer::SetSpatialSettings(float dopplerScale, float distanceFactor, float rolloffScale) {
    KitLock::AutoLock guard(m_State->lock);
    // Written as negated comparisons so that NaN, for which each comparison is false, is refused
    // too. The distance factor must be above 0 because it scales the speed of sound in the Doppler
    // shift: with both factors at 1, a source nearing at 34 units a second gives 340 / (340 - 34),
    // a pitch of about 1.11.
    if (!(dopplerScale >= 0) || !(distanceFactor > 0) || !(rolloffScale >= 0)) return kErrInvalidParam;
    m_State->dopplerScale = dopplerScale;
    m_State->distanceFactor = distanceFactor;
    m_State->rolloffScale = rolloffScale;
    return kOk;
}

Result Mixer::GetMixerClock(uint64_t& clock) const {
    // An atomic read without the lock, so the caller does not wait for a block in progress. The
    // value moves on by a whole block at a time, once that block is mixed.
    clock = m_State->clock.load();
    return kOk;
}

Result Mixer::GetSoftwareFormat(int& sampleRate, int& outputChannels, int& maxInputChannels) const {
    KitLock::AutoLock guard(m_State->lock);
    sampleRate = m_State->sampleRate;
    // The mix itself is kMixChannels wide even for mono; Deliver folds it down when it writes a
    // WAV file.
    outputChannels = m_State->speakerMode == kSpeakerMono ? 1 : kMixChannels;
    maxInputChannels = kMaxSourceChannels;
    return kOk;
}

Result Mixer::GetMasterBus(Bus*& bus) {
    KitLock::AutoLock guard(m_State->lock);
    bus = m_State->master;
    // The master exists from Init to Close, and the pointer is null outside that span.
    return bus ? kOk : kErrNotInitialized;
}

Result Mixer::CreateBus(const char* name, Bus*& bus) {
    KitLock::AutoLock guard(m_State->lock);
    bus = nullptr;
    if (!m_State->initialized) return kErrNotInitialized;
    bus = new Bus();
    bus->m_Mixer = this;
    bus->m_Name = name ? name : "";
    bus->m_Parent = m_State->master;
    // The parent's list has the bus mixed, while the state's list below has it deleted by Close.
    // MixBus walks a copy of the children, so a bus made from a callback of the mix is first heard
    // in the next block.
    m_State->master->m_Children.push_back(bus);
    m_State->buses.push_back(bus);
    return kOk;
}

Result Mixer::Play(Clip* clip, bool paused, Voice& voice) {
    KitLock::AutoLock guard(m_State->lock);
    MixerState& s = *m_State;
    // Cleared first, so a refused call leaves the caller with a default handle and not with an
    // older voice.
    voice = Voice();
    if (!s.initialized) return kErrNotInitialized;
    if (!clip || clip->m_Mixer != this) return kErrInvalidParam;
    if (clip->m_Reading > 0) return kErrNotReady;   // from the clip's own stream callback
    // A stream has one reading position: a new voice takes it over from the old one.
    if (clip->m_Kind == Clip::Kind::Stream && clip->m_StreamVoice >= 0) s.EndVoice(static_cast<uint32_t>(clip->m_StreamVoice));
    uint32_t index = 0;
    Result result = s.AllocateVoice(clip->m_Priority, index);
    if (result != kOk) return result;
    VoiceSlot& slot = s.voices[index];
    slot.clip = clip;
    slot.channels = clip->m_Channels;
    slot.format = clip->m_Format;
    slot.length = clip->m_Frames;
    slot.pcm = clip->m_Pcm;
    if (clip->m_Kind == Clip::Kind::Compressed) {
        // A copy, so that setting the type for this one decoder leaves the clip's own info alone.
        ClipInfo info = clip->m_Info;
        info.suggestedType = clip->m_Type;
        // Each voice gets its own decoder over the clip's encoded bytes, so several voices can
        // play one compressed clip at different positions. A stream's voice borrows the clip's
        // single decoder instead.
        result = OpenDecoder(MakeMemorySource(clip->m_Encoded, clip->m_EncodedBytes), info, slot.ownDecoder);
        // The slot is already taken at this point, so a failure has to give it back.
        if (result != kOk) { s.EndVoice(index); return result; }
        slot.decoder = slot.ownDecoder.get();
    } else if (clip->m_Kind == Clip::Kind::Stream) {
        slot.decoder = clip->m_Stream.get();
        // Lets the next Play of this clip find the voice and end it.
        clip->m_StreamVoice = static_cast<int>(index);
    }
    slot.mode = clip->m_Mode;
    slot.frequency = clip->m_DefaultFrequency;
    slot.priority = clip->m_Priority;
    // Set while the lock is still held, so a voice asked to start paused is not heard in a block
    // of the mixer thread first.
    slot.paused = paused;
    result = s.StartVoice(index);
    if (result != kOk) { s.EndVoice(index); return result; }
    voice = s.HandleOf(index);
    return kOk;
}

Result Mixer::PlayEffect(Effect* effect, bool paused, Voice& voice) {
    KitLock::AutoLock guard(m_State->lock);
    MixerState& s = *m_State;
    voice = Voice();
    if (!s.initialized) return kErrNotInitialized;
    if (!effect || effect->m_Mixer != this) return kErrInvalidParam;
    // This comes before a slot is sought, so a failed AllocateVoice does not bring back what was
    // undone here.
    s.DetachEffect(effect);
    uint32_t index = 0;
    const Result result = s.AllocateVoice(128, index);
    if (result != kOk) return result;
    VoiceSlot& slot = s.voices[index];
    slot.effect = effect;
    slot.channels = kMixChannels;
    slot.mode = kModeLoopOff | kMode2D;
    // An effect makes one frame for each output frame, and MixVoice mixes it without resampling.
    // There is no source to run out, so MixBlock does not end such a voice by itself.
    slot.frequency = static_cast<float>(s.sampleRate);
    slot.paused = paused;
    effect->m_Voice = static_cast<int>(index);
    voice = s.HandleOf(index);
    return kOk;
}

Result Mixer::CreateEffect(int type, Effect*& effect) {
    KitLock::AutoLock guard(m_State->lock);
    effect = nullptr;
    if (!m_State->initialized) return kErrNotInitialized;
    // Made before the Effect, so an unknown type returns with nothing to clean up.
    std::unique_ptr<EffectProcessor> processor = MakeEffectProcessor(type, m_State->sampleRate);
    if (!processor) return kErrInvalidParam;
    effect = new Effect();
    effect->m_Mixer = this;
    effect->m_Processor = std::move(processor);
    effect->m_State.effect = effect;
    m_State->effects.push_back(effect);
    return kOk;
}

Result Mixer::CreateEffect(const EffectDescription& description, Effect*& effect) {
    KitLock::AutoLock guard(m_State->lock);
    effect = nullptr;
    if (!m_State->initialized) return kErrNotInitialized;
    effect = new Effect();
    effect->m_Mixer = this;
    // No processor is made here: the effect carries the host's description in its place.
    effect->m_Description = description;
    effect->m_UserData = description.userData;
    effect->m_State.effect = effect;
    m_State->effects.push_back(effect);
    return kOk;
}

Result Mixer::CreateSpaceReverb(SpaceReverb*& reverb) {
    KitLock::AutoLock guard(m_State->lock);
    reverb = nullptr;
    if (!m_State->initialized) return kErrNotInitialized;
    reverb = new SpaceReverb();
    reverb->m_Mixer = this;
    m_State->reverbs.push_back(reverb);
    return kOk;
}

}  // namespace AudioKit
#undef KIT_BEFORE_INIT
