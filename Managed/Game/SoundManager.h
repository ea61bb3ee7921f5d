// The one behaviour that plays the game's sounds and music: a kind maps to a clip the scene
// assigned, played once on a pooled source or looped under the caller's key; enemy kinds are
// resolved per enemy sound set; music changes track by a cross-fade. The music and effect settings
// are saved and applied as the sources' mute. Kept across scene loads.
#pragma once
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Platform/ScriptRuntime/ClassLibrary/Dictionary.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace OrvexEngine {
class AudioClip;
class AudioSource;
}

namespace Game {

class SoundManager final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(SoundManager);
public:
    using Clip = ScriptRef<OrvexEngine::AudioClip>;
    using Source = ScriptRef<OrvexEngine::AudioSource>;
    using ClipList = System::List<Clip>;
    using Str = ScriptRef<ScriptString>;

    // The global kinds' clips.
    Clip kind0Clip, kind1Clip, kind2Clip, kind3Clip, kind4Clip, kind5Clip, kind7Clip, kind9Clip;
    ScriptRef<ClipList> kind6Clips, kind8Clips;
    Clip kind23Clip, kind24Clip, kind25Clip, kind26Clip, kind27Clip;
    // The enemy sets' clips, by set group and slot.
    Clip set8Clip0, set8Clip1, set8Clip2, set8Clip3, set8Clip4, set8Clip5, set8Clip6;
    Clip set01Clip0, set01Clip1, set01Clip2;
    Clip set56Clip0, set56Clip1, set56Clip2, set56Clip3, set5Clip, set6Clip;
    Clip set7Clip0, set7Clip1, set7Clip2, set7Clip3, set7Clip4, set7Clip5, set7Clip6;
    Clip set2Clip0, set2Clip1, set2Clip2, set2Clip3, set2Clip4, set2Clip5, set2Clip6, set2Clip7;
    Clip set34Clip0, set34Clip1, set34Clip2, set34Clip3, set34Clip4, set34Clip5, set34Clip6;
    Clip kind28Clip, kind29Clip;
    Clip musicTrack0, musicTrack1, musicTrack2, musicTrack3, musicTrack4, musicTrack5;
    // The effect sources: only grows.
    ScriptRef<System::List<Source>> effectSources;
    Source musicSource;
    ScriptRef<System::Dictionary<Str, Source>> loops;
    float effectVolume;

    static inline ScriptRef<SoundManager> instance;
    static inline bool musicEnabled;
    static inline bool soundEnabled;

    // The live sound manager; one is found or made when there is none.
    static ScriptRef<SoundManager> Instance();
    static bool Exists();
    // The live sound manager, else one made from the prefab (none, logged, when the prefab is
    // missing or carries no sound manager).
    static ScriptRef<SoundManager> CreateFromPrefab(const ScriptRef<OrvexEngine::GameObject>& prefab);
    static void PlaySound(int32_t kind, const Str& key);
    static void PlayIndexedSound(int32_t kind, int32_t set, const Str& key);
    static void StopLoop(const Str& key);
    static void PlayMusic(int32_t track, float stepInterval);
    static bool get_MusicEnabled();
    static void set_MusicEnabled(bool enabled);
    static bool get_SoundEnabled();
    static void set_SoundEnabled(bool enabled);

    void ResumeAudio(bool loopsToo, bool music);
    void SetPaused(bool loopsToo, bool music, bool pause);

private:
    // The fade that runs now: its new source, and a number a newer change moves on so that the
    // old fade's steps stop.
    Source fadingSource;
    int32_t fadeNumber;
    // Set while the loops are paused: a second pause keeps the paused loops' keys.
    bool loopsPaused;
    // Set from a game pause to its resume, and while the app is away: the engine then holds every
    // source itself and plays them all again on the return.
    bool gamePaused;
    bool appAway;

    void ctor();
    void Awake();
    void Start();
    void OnDestroy();
    void ToggleGamePauses(bool subscribe);
    void OnGamePaused();
    void OnGameResumed();
    void OnApplicationPause(bool paused);
    void OnLevelWasLoaded(int32_t level);
    Source GetFreeSource();
    Source CreateSource(const Str& name, bool isMusic);
    void PlayOneShot(const Clip& clip);
    void PlayLooped(const Clip& clip, const Str& key);
    void PlayRandom(const ScriptRef<ClipList>& clips);
    void PlayGlobal(int32_t kind, const Str& key);
    void PlayIndexed(int32_t kind, int32_t set, const Str& key);
    void ChangeMusic(int32_t track, float stepInterval);
    void SwitchMusic(const Clip& clip);
    Enumerator CrossfadeMusic(Clip clip, float stepInterval);
    // A fade still running is finished at once: its new source plays at full volume.
    void EndRunningFade();
    // The source becomes the music source; the old one is stopped and its object destroyed.
    void ReplaceMusicSource(const Source& source);
    void StopLoopKey(const Str& key);
    void StopLoopSource(const Source& source);
};

}  // namespace Game
