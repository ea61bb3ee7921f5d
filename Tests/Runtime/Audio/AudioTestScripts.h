// Script classes of the audio tests' assembly: script audio filters and a clip feeder.
#pragma once
#include <atomic>

#include "Managed/OrvexEngine/EngineObjectClasses.h"

class ScriptArray;
namespace OrvexEngine {
class AudioClip;
class AudioSource;
class MonoBehaviour;
class Object;
}

namespace OrvexTest {

inline constexpr const char* kAudioScriptsImage = "AudioTestScripts";

// What CallingFilter does through the audio API on its third block.
enum class FilterCall { None, SetSourceVolume, StopSource, PlaySource, PauseSource, PlayOneShot, SetListenerVolume,
                        DestroyTheOtherFilter, DestroyTheClip, DisableItself, DestroyItself, DestroyItsGameObject,
                        DestroyTheDoomed };

// What the filters and the feeder saw, read by the tests after the kit ran them.
struct AudioScriptRecord {
    std::atomic<int> blocks{0};
    std::atomic<int> lastLength{0};
    std::atomic<int> lastChannels{0};
    std::atomic<bool> offMainThread{false};
    std::atomic<bool> attached{false};
    // What FillAsking asks and sets through the audio API; set while no reader runs.
    OrvexEngine::AudioClip* askedClip = nullptr;
    OrvexEngine::AudioSource* askedSource = nullptr;
    std::atomic<int> askedSamples{-1};
    // What FillDestroying destroys at once on its first call (cleared by the call), and what
    // CallingFilter's DestroyTheDoomed destroys.
    OrvexEngine::Object* doomed = nullptr;
    // What FillPlaying plays on its first call (cleared by the call).
    OrvexEngine::AudioSource* played = nullptr;
    // What FillDisabling disables on its first call (cleared by the call); its game object is
    // deactivated instead when deactivate is set.
    OrvexEngine::AudioSource* disabled = nullptr;
    bool deactivate = false;
    // FillRampCreating's frames written so far, its reads, the read on which it first makes a
    // clip held whole (read through inside its own read), and that clip's instance ID.
    int rampFrames = 0;
    int rampReads = 0;
    int createOnRead = -1;
    int createdClip = 0;
    // CallingFilter's call, its source, the source's clip and the other filter; its runs.
    FilterCall filterCall = FilterCall::None;
    OrvexEngine::AudioSource* callingSource = nullptr;
    OrvexEngine::AudioClip* oneShot = nullptr;
    OrvexEngine::MonoBehaviour* otherFilter = nullptr;
    std::atomic<int> callingRuns{0};
};
AudioScriptRecord& AudioScripts();

// The texts of the caused failure: "mix failed", caused by "bad sample".
inline constexpr const char* kFailureMessage = "mix failed";
inline constexpr const char* kFailureCauseMessage = "bad sample";

}  // namespace OrvexTest

namespace AudioTestScripts {

// Negates every sample.
class NegateFilter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(NegateFilter);
public:
    void OnAudioFilterRead(const ScriptRef<ScriptArray>& data, int32_t channels);
};

// Writes 0.75 into the block, then raises.
class ThrowingFilter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(ThrowingFilter);
public:
    void OnAudioFilterRead(const ScriptRef<ScriptArray>& data, int32_t channels);
};

// Raises an exception caused by another, as a script failing deep in its own code does.
class CausedFailureFilter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CausedFailureFilter);
public:
    void OnAudioFilterRead(const ScriptRef<ScriptArray>& data, int32_t channels);
};

// Passes the block through; on its third block makes the recorded call through the audio API.
class CallingFilter final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(CallingFilter);
public:
    void OnAudioFilterRead(const ScriptRef<ScriptArray>& data, int32_t channels);
};

// Fills a script clip's samples with 0.25.
class ClipFeeder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(ClipFeeder);
public:
    void Fill(const ScriptRef<ScriptArray>& data);
    // Fills, then reads the asked clip's samples and halves the asked source's volume.
    void FillAsking(const ScriptRef<ScriptArray>& data);
    // Fills, then destroys the recorded object at once, as a script may from its reader.
    void FillDestroying(const ScriptRef<ScriptArray>& data);
    // Fills, then plays the recorded source, as a script may from its reader.
    void FillPlaying(const ScriptRef<ScriptArray>& data);
    // Fills, then disables the recorded source or deactivates its game object.
    void FillDisabling(const ScriptRef<ScriptArray>& data);
    // Writes a stereo ramp rising 1e-5 a frame across its reads; on the recorded read it first
    // makes a mono clip of 100 samples held whole, fed by Fill.
    void FillRampCreating(const ScriptRef<ScriptArray>& data);
    // Writes 0.75 into the samples, then raises the caused failure.
    void Fail(const ScriptRef<ScriptArray>& data);
};

}  // namespace AudioTestScripts
