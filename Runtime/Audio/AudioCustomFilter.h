// A script behaviour with "OnAudioFilterRead" as a kit effect: the kit's mixer thread hands each
// mix block to the script as a managed float array and takes the result back. Also the pair of
// managed float arrays that these callbacks and script clips' PCM reading borrow instead of
// allocating per block.
#pragma once
#include "Platform/AudioKit/AudioKitTypes.h"
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"
#include "Runtime/Core/Settings/IAudio.h"

namespace AudioKit {
class Effect;
class Mixer;
}
class AudioSource;
class Component;
class Domain;
class MonoBehaviour;
class ScriptArray;

class AudioCustomFilter final : public AudioFilterUnit {
public:
    explicit AudioCustomFilter(MonoBehaviour& behaviour);
    ~AudioCustomFilter() override;

    AudioKit::Effect* GetOrCreateEffect();
    AudioKit::Effect* GetEffect() const { return m_Effect; }
    void ReleaseEffect();
    void SetPlayingSource(AudioSource* source) { m_PlayingSource = source; }
    AudioSource* GetPlayingSource() const { return m_PlayingSource; }
    // On each enable of the behaviour: the chains of its game object's playing source and
    // registered listener take the effect in, unless a source plays it as its signal.
    void JoinLiveChains();

    // The filter whose effect this is, or null for a built-in effect.
    static AudioCustomFilter* FromEffect(AudioKit::Effect* effect);
    // Releases the effect of a script behaviour's filter, when it has one.
    static void ReleaseEffectOf(Component& behaviour);

private:
    static AudioKit::Result ReadCallback(AudioKit::EffectState* state, float* in, float* out, unsigned int length,
                                         int inChannels, int outChannels) noexcept;

    Domain* m_Domain;
    AudioKit::Effect* m_Effect = nullptr;
    MonoBehaviour* m_Behaviour;
    AudioSource* m_PlayingSource = nullptr;
};

// Two managed float arrays, one for script clips' PCM reads and one for script filters. Each
// is handed out with exactly the length asked for; it is made again only when that length
// changes, so a steady block length allocates nothing per block, and a longer block than any
// before gets a longer array instead of overrunning.
struct CustomFilterBuffers {
    explicit CustomFilterBuffers(AudioKit::Mixer* mixer);
    // The array shown at `samples` floats: the same one each call while it holds them, so a mix
    // block makes no managed array; a larger one only past its capacity.
    ScriptArray* ReaderArray(unsigned int samples) { return Take(reader, readerCapacity, samples); }
    // An array of the read's own: for a read made inside another read, which holds the shared one.
    static ScriptRef<ScriptArray> MakeFloatArray(unsigned int samples);
    ScriptArray* FilterArray(unsigned int samples) { return Take(filter, filterCapacity, samples); }

    ScriptRef<ScriptArray> reader;
    unsigned int readerCapacity = 0;
    ScriptRef<ScriptArray> filter;
    unsigned int filterCapacity = 0;

private:
    static ScriptArray* Take(ScriptRef<ScriptArray>& array, unsigned int& capacity, unsigned int samples);
};
