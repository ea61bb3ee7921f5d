// The audio kit's system object: output, voices, buses, the 3-D listener and the mixer clock.
// Every call may come from any thread; a mix holds the kit's lock while it runs, so a call that
// changes a voice waits for the block (and the callbacks it runs) in progress. The mix's own
// callbacks (effect reads, the rolloff) may call into the kit: a voice they end ends at once, and
// an effect or bus they release goes at the block's end.
// Streams read on the kit's stream thread while the caller that needs the frames waits and lends
// it the kit's lock, so their callbacks may call into the kit; from there, and from the mix's
// callbacks, Close, Update and Release answer not-ready, as does moving or playing the clip whose
// stream is being read.
#pragma once
#include <cstdint>
#include <memory>

#include "Platform/AudioKit/AudioKitTypes.h"
#include "Platform/AudioKit/Voice.h"

namespace AudioKit {

class Bus;
class Clip;
class Effect;
class SpaceReverb;
struct MixerState;

// Accepted and ignored: the kit has no debug output.
Result SetDebugLevel(int level);

class Mixer {
public:
    static Result Create(Mixer*& mixer);
    // Closes the mixer and frees everything it still holds.
    Result Release();

    // Before Init.
    Result SetOutput(int type);
    Result GetOutput(int& type) const;
    Result SetOutputFile(const char* path);
    // Each Update then mixes whole ticks of frames (one unless SetLockStepTicks says more), so a
    // run's output repeats exactly.
    Result SetLockStep(bool enabled, int ticksPerSecond = 60);
    // In lock-step, the ticks the next Update mixes, one by one (a frame that stands for several
    // display ticks); any other Update mixes one. Any time.
    Result SetLockStepTicks(int ticks);
    Result SetDspBufferSize(unsigned int length, int count);
    Result GetDspBufferSize(unsigned int& length, int& count) const;
    Result SetStreamBufferSize(unsigned int size, uint32_t unit);
    Result SetSpeakerMode(int mode);
    Result GetSpeakerMode(int& mode) const;
    Result GetDriverCount(int& count);
    Result GetDriver(int& driver) const;
    Result SetDriver(int driver);
    Result GetDriverCaps(int driver, uint32_t& caps, int& speakerMode);

    Result Init(int maxVoices, uint32_t flags, const SessionRequest* session);
    // Stops output and voices and frees buses, clips, effects and reverbs; Init may follow.
    Result Close();
    Result Update();

    Result SetSystemCallback(SystemCallback callback);
    Result SetRolloffCallback(RolloffCallback callback);
    Result SetListener(int listener, const Vector* position, const Vector* velocity, const Vector* forward, const Vector* up);
    Result GetListener(int listener, Vector* position, Vector* velocity, Vector* forward, Vector* up) const;
    Result SetSpatialSettings(float dopplerScale, float distanceFactor, float rolloffScale);
    Result GetMixerClock(uint64_t& clock) const;
    Result GetSoftwareFormat(int& sampleRate, int& outputChannels, int& maxInputChannels) const;

    Result GetMasterBus(Bus*& bus);
    Result CreateBus(const char* name, Bus*& bus);
    // nameOrData is a path (UTF-16 with kModeWidePath), memory (kModeOpenMemory) or unused (kModeOpenUser).
    Result CreateClip(const char* nameOrData, uint32_t mode, const ClipInfo* info, Clip*& clip);
    Result Play(Clip* clip, bool paused, Voice& voice);
    Result PlayEffect(Effect* effect, bool paused, Voice& voice);
    Result CreateEffect(int type, Effect*& effect);
    Result CreateEffect(const EffectDescription& description, Effect*& effect);
    Result CreateSpaceReverb(SpaceReverb*& reverb);

    MixerState& State() const { return *m_State; }

private:
    Mixer();
    ~Mixer();
    std::unique_ptr<MixerState> m_State;
};

}  // namespace AudioKit
