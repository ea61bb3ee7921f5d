/*
 * Plays effects and music through audio sources it creates itself: effects take a silent source
 * from a growing pool, keyed loops hold one until stopped, and music has its own source, with a
 * second during a fade. The static calls go through Instance, and the instance methods turn a
 * kind, set or track number into a clip through constant tables of member pointers. Three flags,
 * gamePaused, appAway and loopsPaused, let pauses by the game and by the app overlap. A fade
 * number lets a newer music change end a coroutine that is still waiting.
 */
#include "Managed/Game/SoundManager.h"

#include "Managed/Game/GameImage.h"
#include "Managed/Game/GameLog.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/Random.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <string>

namespace { namespace ORVEX_FILE_ID {

using Game::SoundManager;
using Slot = SoundManager::Clip SoundManager::*;
using List = ScriptRef<SoundManager::ClipList> SoundManager::*;

// How a kind plays: once, looped under the caller's key, or a random clip of a list.
enum class Playback { None, Once, Loop };

// Either `slot` or `list` is set, and in kNothing neither. The members are pointers to fields, so
// one constant table serves whatever clips the instance holds.
struct GlobalKind {
    Slot slot;
    List list;
    Playback playback;
};

// Fills the places of kinds that PlaySound does not play, so that a kind can index the table
// directly.
constexpr GlobalKind kNothing{nullptr, nullptr, Playback::None};
constexpr GlobalKind Once(Slot slot) { return {slot, nullptr, Playback::Once}; }
constexpr GlobalKind Loop(Slot slot) { return {slot, nullptr, Playback::Loop}; }
// Marked Once, but PlayGlobal looks at `list` first and picks a clip from it.
constexpr GlobalKind Random(List list) { return {nullptr, list, Playback::Once}; }

// Kinds 0 to 29 of PlaySound; 10 to 22 are the enemy sets' kinds.
constexpr GlobalKind kGlobalKinds[30] = {
    Once(&SoundManager::kind0Clip), Once(&SoundManager::kind1Clip), Loop(&SoundManager::kind2Clip),
    Loop(&SoundManager::kind3Clip), Once(&SoundManager::kind4Clip), Once(&SoundManager::kind5Clip),
    Random(&SoundManager::kind6Clips), Once(&SoundManager::kind7Clip), Random(&SoundManager::kind8Clips),
    Once(&SoundManager::kind9Clip),
    kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing,
    kNothing, kNothing,
    Once(&SoundManager::kind23Clip), Once(&SoundManager::kind24Clip), Once(&SoundManager::kind25Clip),
    Once(&SoundManager::kind26Clip), Once(&SoundManager::kind27Clip), Once(&SoundManager::kind28Clip),
    Once(&SoundManager::kind29Clip),
};

// One cell of the table by kind and group. It needs no list, as no set kind plays a random clip.
struct SetSlot {
    Slot slot;
    Playback playback;
};

constexpr SetSlot kNone{nullptr, Playback::None};
constexpr SetSlot O(Slot slot) { return {slot, Playback::Once}; }
constexpr SetSlot L(Slot slot) { return {slot, Playback::Loop}; }

// The enemy sets share clip groups: set 8, sets 0 and 1, sets 5 and 6, set 7, set 2, sets 3 and 4.
constexpr int kGroupOfSet[9] = {1, 1, 4, 5, 5, 2, 2, 3, 0};
// Row 0 of kSetKinds belongs to this kind, and its 13 rows end at kind 22. Changing either limit
// means changing the table with it.
constexpr int kFirstSetKind = 10;
constexpr int kLastSetKind = 22;
// Kind 21 of sets 5 and 6 plays each set's own slot.
constexpr int kOwnSlotKind = 21;
// The group kGroupOfSet gives to sets 5 and 6. Their cell for kind 21 is kNone, so PlayIndexed has
// to handle that kind before it reads the table.
constexpr int kSharedFiveSixGroup = 2;

using M = SoundManager;
// Kinds 10 to 22 by group.
constexpr SetSlot kSetKinds[13][6] = {
    {O(&M::set8Clip0), O(&M::set01Clip0), O(&M::set56Clip0), O(&M::set7Clip0), O(&M::set2Clip0), O(&M::set34Clip0)},
    {O(&M::set8Clip4), O(&M::set01Clip2), O(&M::set56Clip1), O(&M::set7Clip1), O(&M::set2Clip1), O(&M::set34Clip3)},
    {O(&M::set8Clip6), O(&M::set01Clip1), O(&M::set56Clip3), O(&M::set7Clip6), O(&M::set2Clip7), O(&M::set34Clip5)},
    {kNone, kNone, O(&M::set56Clip2), O(&M::set7Clip3), O(&M::set2Clip3), kNone},
    {kNone, kNone, kNone, kNone, kNone, O(&M::set34Clip6)},
    {kNone, kNone, kNone, O(&M::set7Clip4), kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone, L(&M::set34Clip1)},
    {kNone, kNone, kNone, kNone, kNone, O(&M::set34Clip4)},
    {kNone, kNone, kNone, kNone, O(&M::set2Clip2), O(&M::set34Clip2)},
    {O(&M::set8Clip2), kNone, kNone, O(&M::set7Clip2), O(&M::set2Clip4), kNone},
    {L(&M::set8Clip3), kNone, kNone, L(&M::set7Clip4), kNone, kNone},
    {O(&M::set8Clip4), kNone, kNone, O(&M::set7Clip5), O(&M::set2Clip6), kNone},
    {O(&M::set8Clip5), kNone, kNone, kNone, O(&M::set2Clip5), kNone},
};

// The position in this array is the track number that PlayMusic takes.
constexpr Slot kMusicTracks[6] = {&M::musicTrack0, &M::musicTrack1, &M::musicTrack2,
                                  &M::musicTrack3, &M::musicTrack4, &M::musicTrack5};
// This track plays once and switches without a fade.
constexpr int kSwitchedTrack = 4;
// Volume moved per step of a crossfade. From full volume that makes about ten steps, so a step
// interval of 0.2 seconds gives a fade of about 2 seconds.
constexpr float kFadeStep = 0.1f;

}}  // namespace ::ORVEX_FILE_ID

namespace Game {

using namespace ORVEX_FILE_ID;
using OrvexEngine::AudioSource;
using OrvexEngine::GameObject;
using OrvexEngine::Object;

// Applies to effect sources when they are created; a later change does not reach those already in
// the pool.
void SoundManager::ctor() { effectVolume = 0.7f; }

// The instance is the one made from the prefab, else the scene's first: a manager placed in a scene
// that is itself a prefab's source must not stand in for the clone.
void SoundManager::Awake() {
    // Keeps the object across scene loads and gives it the name that Instance passes to
    // FindOrCreate.
    Object::DontDestroyOnLoad(get_gameObject());
    get_gameObject()->set_name(Name<Names::kSoundManagerObject>());
}

void SoundManager::Start() {
    // Goes through the setters, not the fields, so that sources which already exist are muted to
    // match the saved choice.
    set_SoundEnabled(SaveStateManager::IsSoundEnabled());
    set_MusicEnabled(SaveStateManager::IsMusicEnabled());
    ToggleGamePauses(true);
}

// A manager that goes takes its handlers with it, so a later pause reaches no destroyed one.
void SoundManager::OnDestroy() { ToggleGamePauses(false); }

// Binds the same two methods for adding and for removing. Removal works with fresh delegates
// because they compare by target and method, so Start and OnDestroy must pass through here as a
// pair.
void SoundManager::ToggleGamePauses(bool subscribe) {
    ScriptRef<SoundManager> self(this);
    const auto paused = BindDelegate<System::Action<>>(self, "OnGamePaused");
    const auto resumed = BindDelegate<System::Action<>>(self, "OnGameResumed");
    if (subscribe) {
        HUDController::add_GamePaused(paused);
        HUDController::add_GameResumed(resumed);
    } else {
        HUDController::remove_GamePaused(paused);
        HUDController::remove_GameResumed(resumed);
    }
}

// A game pause holds the loops and the music; a game resume lets both go on.
void SoundManager::OnGamePaused() {
    // Recorded even while the app is away, because OnApplicationPause reads it on the return and
    // then applies the pause that is skipped here.
    gamePaused = true;
    // Held by the engine, a loop reads as silent and would lose its key; the return holds them.
    if (!appAway) SetPaused(true, true, true);
}

void SoundManager::OnGameResumed() {
    // Cleared before the audio resumes, so a later return of the app does not pause it again.
    gamePaused = false;
    ResumeAudio(true, true);
}

// The game pauses itself when the app goes away (its message follows this manager's, which the
// scene's objects come after); the engine's return plays every source it held, so a game still
// paused holds its loops and music again.
void SoundManager::OnApplicationPause(bool paused) {
    // Set on the way out as well as on the return: OnGamePaused needs to know that the app is
    // away.
    appAway = paused;
    if (!paused && gamePaused) SetPaused(true, true, true);
}

ScriptRef<SoundManager> SoundManager::Instance() {
    // Tests for a live instance, not just a reference, so a destroyed manager is replaced at the
    // next call.
    if (!Exists()) instance = FindOrCreate<SoundManager>(Name<Names::kSoundManagerObject>());
    return instance;
}

// Lets callers ask without creating a manager, as Instance would.
bool SoundManager::Exists() { return IsLive(instance); }

// Answers the existing manager, if there is one, without looking at the prefab. On failure it
// returns null and leaves `instance` as it was, so a later call can try again.
ScriptRef<SoundManager> SoundManager::CreateFromPrefab(const ScriptRef<GameObject>& prefab) {
    if (Exists()) return instance;
    if (!IsLive(prefab)) {
        LogErrorLine("SoundManager: the sound manager prefab is missing");
        return nullptr;
    }
    ScriptRef<GameObject> made = as_cast<GameObject>(Object::Instantiate(prefab));
    ScriptRef<SoundManager> component = made->GetComponent<SoundManager>();
    if (!IsLive(component)) {
        LogErrorLine("SoundManager: the prefab " + ToUtf8(prefab->get_name()) + " has no sound manager");
        // The clone is of no use without the component, so it is removed and not left in the
        // scene.
        Object::Destroy(made);
        return nullptr;
    }
    Object::DontDestroyOnLoad(made);
    instance = component;
    return instance;
}

// The static entry points go through Instance, so the first sound asked for may also create the
// manager.
void SoundManager::PlaySound(int32_t kind, const Str& key) { Instance()->PlayGlobal(kind, key); }
void SoundManager::PlayIndexedSound(int32_t kind, int32_t set, const Str& key) { Instance()->PlayIndexed(kind, set, key); }
void SoundManager::StopLoop(const Str& key) { Instance()->StopLoopKey(key); }
void SoundManager::PlayMusic(int32_t track, float stepInterval) { Instance()->ChangeMusic(track, stepInterval); }

bool SoundManager::get_MusicEnabled() { return musicEnabled; }
bool SoundManager::get_SoundEnabled() { return soundEnabled; }

// The choice is static and saved even when no manager exists; sources made later take it up when
// they are created for a track. Muting, unlike stopping, lets the track run on, so it is heard
// again from its current place.
void SoundManager::set_MusicEnabled(bool enabled) {
    musicEnabled = enabled;
    SaveStateManager::SetMusicEnabled(enabled);
    if (!Exists()) return;
    if (IsLive(instance->musicSource)) instance->musicSource->set_mute(!enabled);
    // The track a fade brings in is music too; a paused game holds the fade with it playing.
    if (IsLive(instance->fadingSource)) instance->fadingSource->set_mute(!enabled);
}

// Saves the choice, then mutes the whole pool. The sources of running loops come from that pool
// too, so they fall silent without losing their keys.
void SoundManager::set_SoundEnabled(bool enabled) {
    soundEnabled = enabled;
    SaveStateManager::SetSoundEnabled(enabled);
    if (!Exists() || !instance->effectSources) return;
    for (int32_t i = 0; i < instance->effectSources->get_Count(); ++i) {
        const Source source = instance->effectSources->get_Item(i);
        if (IsLive(source)) source->set_mute(!enabled);
    }
}

// Plays a kind from the global table. Kinds out of range are ignored, and so are 10 to 22, whose
// entries hold no list and no playback. The key matters to looped kinds alone.
void SoundManager::PlayGlobal(int32_t kind, const Str& key) {
    if (kind < 0 || kind >= int32_t(std::size(kGlobalKinds))) return;
    const GlobalKind& entry = kGlobalKinds[kind];
    if (entry.list) PlayRandom(this->*entry.list);
    else if (entry.playback == Playback::Once) PlayOneShot(this->*entry.slot);
    else if (entry.playback == Playback::Loop) PlayLooped(this->*entry.slot, key);
}

// Plays a kind that depends on the enemy set. The set gives a group, and kind and group give the
// cell: kind 12 with set 4 reads row 2, column 5, and plays set34Clip5 once. An empty cell plays
// nothing.
void SoundManager::PlayIndexed(int32_t kind, int32_t set, const Str& key) {
    if (kind < kFirstSetKind || kind > kLastSetKind || set < 0 || set >= int32_t(std::size(kGroupOfSet))) return;
    const int group = kGroupOfSet[set];
    // The group is shared, but here the set number itself chooses the clip: set 5 plays set5Clip
    // and set 6 plays set6Clip.
    if (kind == kOwnSlotKind && group == kSharedFiveSixGroup) {
        PlayOneShot(set == 5 ? set5Clip : set6Clip);
        return;
    }
    const SetSlot& entry = kSetKinds[kind - kFirstSetKind][group];
    if (entry.playback == Playback::Once) PlayOneShot(this->*entry.slot);
    else if (entry.playback == Playback::Loop) PlayLooped(this->*entry.slot, key);
}

// Returns the first live source that is not playing, or adds a new one, so the pool grows to the
// largest number of sounds heard at once.
SoundManager::Source SoundManager::GetFreeSource() {
    if (!effectSources) effectSources = New<System::List<Source>>();
    for (int32_t i = 0; i < effectSources->get_Count(); ++i) {
        const Source source = effectSources->get_Item(i);
        if (IsLive(source) && !source->get_isPlaying()) return source;
    }
    // Numbered by the pool's size before the new source joins it: the first gets 0, the next 1.
    const std::string name = Names::kEffectSourcePrefix + std::to_string(effectSources->get_Count());
    Source made = CreateSource(ScriptString::FromUtf8(name), false);
    effectSources->Add(made);
    return made;
}

// Makes a source on an object of its own, under this manager. The mute follows the sound setting
// even for music, so SwitchMusic and CrossfadeMusic set it again from the music setting. Music
// also gets its volume from them.
SoundManager::Source SoundManager::CreateSource(const Str& name, bool isMusic) {
    ScriptRef<GameObject> object = New<GameObject>(name);
    Source source = object->AddComponent<AudioSource>();
    Object::DontDestroyOnLoad(object);
    object->get_transform()->set_parent(get_transform());
    object->get_transform()->set_position(OrvexEngine::Vector3::get_zero());
    source->set_mute(!soundEnabled);
    if (!isMusic) source->set_volume(effectVolume);
    return source;
}

void SoundManager::PlayOneShot(const Clip& clip) {
    // A clip that was not assigned, or is gone, is skipped before a source is taken for it.
    if (!IsLive(clip)) return;
    GetFreeSource()->PlayOneShot(clip, 1.0f);
}

// Starts a loop that stays tied to its key until StopLoopKey, a pause that finds it silent, or a
// level load removes it.
void SoundManager::PlayLooped(const Clip& clip, const Str& key) {
    if (!IsLive(clip)) return;
    const Source source = GetFreeSource();
    if (!loops) loops = New<System::Dictionary<Str, Source>>();
    // A second start under a running key leaves the first loop alone, so the caller must stop that
    // one before changing its clip.
    if (loops->ContainsKey(key)) return;
    loops->Add(key, source);
    source->set_clip(clip);
    source->Play();
    source->set_loop(true);
}

void SoundManager::PlayRandom(const ScriptRef<ClipList>& clips) {
    if (!clips || clips->get_Count() == 0) return;
    // Counts on Range leaving out its upper bound: with 3 clips the index runs from 0 to 2.
    PlayOneShot(clips->get_Item(OrvexEngine::Random::Range(0, clips->get_Count())));
}

// An unknown key does nothing. The entry is removed even if its source has been destroyed, which
// frees the key for a new loop.
void SoundManager::StopLoopKey(const Str& key) {
    Source source;
    if (!loops || !loops->TryGetValue(key, source)) return;
    StopLoopSource(source);
    loops->Remove(key);
}

// Hands a source back to the pool. Looping is switched off and the clip cleared, so that the next
// effect to take the source starts from a plain one. The dictionary is left to the caller.
void SoundManager::StopLoopSource(const Source& source) {
    if (!IsLive(source)) return;
    source->Stop();
    source->set_loop(false);
    source->set_clip(nullptr);
}

// A single load takes away the scene whose objects started the loops, and a battle is left under
// its pause, which no resume then ends: nothing would stop those loops, and the pause held the next
// scene's music again on every return from the background. The music the pause holds stays held
// (a failed level's jingle that has played would start again); the next scene's track fades in.
void SoundManager::OnLevelWasLoaded(int32_t) {
    if (loops) {
        // StopLoopSource does not change the dictionary, so it can be called while walking it; the
        // entries are cleared afterwards.
        for (const auto& pair : *loops) StopLoopSource(pair.Value);
        loops->Clear();
    }
    loopsPaused = false;
    gamePaused = false;
}

// Starts a track, either by a direct switch or by a crossfade. A track number out of range changes
// nothing.
void SoundManager::ChangeMusic(int32_t track, float stepInterval) {
    if (track < 0 || track >= int32_t(std::size(kMusicTracks))) return;
    // Settles an earlier fade first, so that musicSource is the track last asked for and no more
    // than one fade runs.
    EndRunningFade();
    if (!IsLive(musicSource)) musicSource = CreateSource(Name<Names::kMusicSourceName>(), true);
    const Clip clip = this->*kMusicTracks[track];
    // With no clip for the track, the current music plays on.
    if (!IsLive(clip)) return;
    if (track == kSwitchedTrack) {
        SwitchMusic(clip);
        return;
    }
    StartCoroutine(ScriptRef<System::Collections::IEnumerator>(CrossfadeMusic(clip, stepInterval).TakeObject()));
}

// Sets up a new source completely, lets it replace the old one, which stops that track, and then
// plays it, so the two are never heard together.
void SoundManager::SwitchMusic(const Clip& clip) {
    const Source source = CreateSource(Name<Names::kMusicSourceName>(), true);
    source->set_volume(1.0f);
    source->set_clip(clip);
    source->set_loop(false);
    source->set_mute(!musicEnabled);
    ReplaceMusicSource(source);
    source->Play();
}

// Raises a new looping source while the old one falls, then makes the new one the music source.
// Between steps it waits, so other calls can change the shared fields; they are checked again
// after each wait.
Enumerator SoundManager::CrossfadeMusic(Clip clip, float stepInterval) {
    // Remembers which fade this is. EndRunningFade raises the counter, and the mismatch tells this
    // coroutine to stop.
    const int32_t number = ++fadeNumber;
    const Source next = CreateSource(Name<Names::kMusicSourceName>(), true);
    next->set_volume(0.0f);
    next->set_clip(clip);
    next->set_loop(true);
    next->set_mute(!musicEnabled);
    next->Play();
    // Published before the first wait, so that muting, pausing and EndRunningFade can reach the
    // incoming track.
    fadingSource = next;
    // A fade needs an old track. The source ChangeMusic makes for the very first one has no clip,
    // so that track starts at full volume.
    if (IsLive(musicSource) && IsLive(musicSource->get_clip())) {
        while (musicSource->get_volume() > 0.0f) {
            // From volumes 1 and 0, the first step gives 0.9 and 0.1.
            musicSource->set_volume(musicSource->get_volume() - kFadeStep);
            next->set_volume(next->get_volume() + kFadeStep);
            auto wait = New<OrvexEngine::WaitForSeconds>(stepInterval);
            co_yield wait;
            // A newer change finished this fade already.
            if (number != fadeNumber) co_return;
            // The old source may be destroyed during the wait, and the loop condition would then
            // read a dead one.
            if (!IsLive(musicSource)) break;
        }
    } else {
        next->set_volume(1.0f);
    }
    // Cleared before the replacement: from here on the track is the music source, and
    // EndRunningFade has nothing to finish.
    fadingSource = nullptr;
    ReplaceMusicSource(next);
    ScriptRef<ScriptObject> frame;
    co_yield frame;
}

// Finishes a fade at once: the incoming track gets full volume and takes over, and the old one is
// destroyed. Does nothing when no fade is running.
void SoundManager::EndRunningFade() {
    if (!fadingSource) return;
    // Must change here, or the waiting coroutine would wake up and go on altering volumes.
    ++fadeNumber;
    const Source source = fadingSource;
    fadingSource = nullptr;
    if (!IsLive(source)) return;
    source->set_volume(1.0f);
    ReplaceMusicSource(source);
}

void SoundManager::ReplaceMusicSource(const Source& source) {
    // The same source passed again must not be destroyed, as it is about to be kept.
    if (IsLive(musicSource) && musicSource != source) {
        if (musicSource->get_isPlaying()) musicSource->Stop();
        // Destroys the whole object, because CreateSource makes one for each source.
        Object::Destroy(musicSource->get_gameObject());
    }
    musicSource = source;
}

void SoundManager::ResumeAudio(bool loopsToo, bool music) { SetPaused(loopsToo, music, false); }

// Pauses or resumes the loops, the music or both. A pause also drops loops found silent, since
// they have ended and their keys should be free again, unless an earlier pause is what silenced
// them.
void SoundManager::SetPaused(bool loopsToo, bool music, bool pause) {
    if (loopsToo && loops) {
        if (pause) {
            // Keys are collected first and removed after the walk, because removing them during it
            // would disturb the iteration.
            auto silent = New<System::List<Str>>();
            for (const auto& pair : *loops) {
                if (IsLive(pair.Value) && pair.Value->get_isPlaying()) pair.Value->Pause();
                else if (!(loopsPaused && IsLive(pair.Value))) silent->Add(pair.Key);
            }
            for (int32_t i = 0; i < silent->get_Count(); ++i) loops->Remove(silent->get_Item(i));
        } else {
            for (const auto& pair : *loops)
                if (IsLive(pair.Value)) pair.Value->Play();
        }
    }
    // Set after the walk above, which needs the former value: on a second pause in a row, the
    // loops are silent because of the first and must keep their keys.
    if (loopsToo) loopsPaused = pause;
    if (!music) return;
    // A fade under way has two tracks playing: the pause holds both.
    for (const Source& source : {musicSource, fadingSource}) {
        // Outside a fade fadingSource is null, and before the first track musicSource is too.
        if (!IsLive(source)) continue;
        if (pause && source->get_isPlaying()) source->Pause();
        else if (!pause && !source->get_isPlaying()) source->Play();
    }
}

}  // namespace Game

// ToggleGamePauses binds OnGamePaused and OnGameResumed by name, so these entries must keep the
// same names as its strings. The two enabled settings are registered as properties, so setting one
// by name also saves it and mutes the sources.
ORVEX_REGISTER(Game::SoundManager, Game::kGameImage, "", "SoundManager") {
    c.field(ORVEX_FIELD(Public, kind0Clip)).field(ORVEX_FIELD(Public, kind1Clip)).field(ORVEX_FIELD(Public, kind2Clip))
     .field(ORVEX_FIELD(Public, kind3Clip)).field(ORVEX_FIELD(Public, kind4Clip)).field(ORVEX_FIELD(Public, kind5Clip))
     .field(ORVEX_FIELD(Public, kind7Clip)).field(ORVEX_FIELD(Public, kind9Clip))
     .field(ORVEX_FIELD(Public, kind6Clips)).field(ORVEX_FIELD(Public, kind8Clips))
     .field(ORVEX_FIELD(Public, kind23Clip)).field(ORVEX_FIELD(Public, kind24Clip)).field(ORVEX_FIELD(Public, kind25Clip))
     .field(ORVEX_FIELD(Public, kind26Clip)).field(ORVEX_FIELD(Public, kind27Clip))
     .field(ORVEX_FIELD(Public, set8Clip0)).field(ORVEX_FIELD(Public, set8Clip1)).field(ORVEX_FIELD(Public, set8Clip2))
     .field(ORVEX_FIELD(Public, set8Clip3)).field(ORVEX_FIELD(Public, set8Clip4)).field(ORVEX_FIELD(Public, set8Clip5))
     .field(ORVEX_FIELD(Public, set8Clip6))
     .field(ORVEX_FIELD(Public, set01Clip0)).field(ORVEX_FIELD(Public, set01Clip1)).field(ORVEX_FIELD(Public, set01Clip2))
     .field(ORVEX_FIELD(Public, set56Clip0)).field(ORVEX_FIELD(Public, set56Clip1)).field(ORVEX_FIELD(Public, set56Clip2))
     .field(ORVEX_FIELD(Public, set56Clip3)).field(ORVEX_FIELD(Public, set5Clip)).field(ORVEX_FIELD(Public, set6Clip))
     .field(ORVEX_FIELD(Public, set7Clip0)).field(ORVEX_FIELD(Public, set7Clip1)).field(ORVEX_FIELD(Public, set7Clip2))
     .field(ORVEX_FIELD(Public, set7Clip3)).field(ORVEX_FIELD(Public, set7Clip4)).field(ORVEX_FIELD(Public, set7Clip5))
     .field(ORVEX_FIELD(Public, set7Clip6))
     .field(ORVEX_FIELD(Public, set2Clip0)).field(ORVEX_FIELD(Public, set2Clip1)).field(ORVEX_FIELD(Public, set2Clip2))
     .field(ORVEX_FIELD(Public, set2Clip3)).field(ORVEX_FIELD(Public, set2Clip4)).field(ORVEX_FIELD(Public, set2Clip5))
     .field(ORVEX_FIELD(Public, set2Clip6)).field(ORVEX_FIELD(Public, set2Clip7))
     .field(ORVEX_FIELD(Public, set34Clip0)).field(ORVEX_FIELD(Public, set34Clip1)).field(ORVEX_FIELD(Public, set34Clip2))
     .field(ORVEX_FIELD(Public, set34Clip3)).field(ORVEX_FIELD(Public, set34Clip4)).field(ORVEX_FIELD(Public, set34Clip5))
     .field(ORVEX_FIELD(Public, set34Clip6))
     .field(ORVEX_FIELD(Public, kind28Clip)).field(ORVEX_FIELD(Public, kind29Clip))
     .field(ORVEX_FIELD(Public, musicTrack0)).field(ORVEX_FIELD(Public, musicTrack1)).field(ORVEX_FIELD(Public, musicTrack2))
     .field(ORVEX_FIELD(Public, musicTrack3)).field(ORVEX_FIELD(Public, musicTrack4)).field(ORVEX_FIELD(Public, musicTrack5))
     .field(ORVEX_FIELD(Public, effectSources)).field(ORVEX_FIELD(Public, musicSource)).field(ORVEX_FIELD(Public, loops))
     .field(ORVEX_FIELD(Public, effectVolume))
     .field(ORVEX_FIELD(Private, fadingSource)).field(ORVEX_FIELD(Private, fadeNumber)).field(ORVEX_FIELD(Private, loopsPaused))
     .field(ORVEX_FIELD(Private, gamePaused)).field(ORVEX_FIELD(Private, appAway))
     .field(ORVEX_FIELD(Private, instance)).field(ORVEX_FIELD(Private, musicEnabled)).field(ORVEX_FIELD(Private, soundEnabled))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnDestroy))
     .method(ORVEX_METHOD(Private, OnGamePaused)).method(ORVEX_METHOD(Private, OnGameResumed))
     .method(ORVEX_METHOD(Private, OnApplicationPause), {"paused"})
     .method(ORVEX_METHOD(Private, OnLevelWasLoaded), {"level"})
     .method(ORVEX_STATIC_METHOD(Public, Instance)).method(ORVEX_STATIC_METHOD(Public, Exists))
     .method(ORVEX_STATIC_METHOD(Public, CreateFromPrefab), {"prefab"})
     .method(ORVEX_STATIC_METHOD(Public, PlaySound), {"kind", "key"})
     .method(ORVEX_STATIC_METHOD(Public, PlayIndexedSound), {"kind", "set", "key"})
     .method(ORVEX_STATIC_METHOD(Public, StopLoop), {"key"})
     .method(ORVEX_STATIC_METHOD(Public, PlayMusic), {"track", "stepInterval"})
     .property("MusicEnabled", ORVEX_STATIC_METHOD(Public, get_MusicEnabled), ORVEX_STATIC_METHOD(Public, set_MusicEnabled))
     .property("SoundEnabled", ORVEX_STATIC_METHOD(Public, get_SoundEnabled), ORVEX_STATIC_METHOD(Public, set_SoundEnabled))
     .method(ORVEX_METHOD(Public, ResumeAudio), {"loopsToo", "music"})
     .method(ORVEX_METHOD(Public, SetPaused), {"loopsToo", "music", "pause"})
     .method(ORVEX_METHOD(Private, CrossfadeMusic), {"clip", "stepInterval"});
}
