// The sound manager on audio sources of a lock-step audio kit: which clip each kind plays, loops
// by key, the music's cross-fade and switch, the two settings and the game pause, also one made
// while the app is away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/SaveStateManager.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Platform/ScriptRuntime/Delegates/TypedDelegate.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::SoundManager;
using Clip = SoundManager::Clip;
using Slot = Clip SoundManager::*;
using Game::IsLive;
using M = SoundManager;

constexpr int kRate = 44100;

// Every single-clip field of the manager but the music tracks.
const std::vector<Slot>& AllSlots() {
    static const std::vector<Slot> slots = {
        &M::kind0Clip, &M::kind1Clip, &M::kind2Clip, &M::kind3Clip, &M::kind4Clip, &M::kind5Clip, &M::kind7Clip,
        &M::kind9Clip, &M::kind23Clip, &M::kind24Clip, &M::kind25Clip, &M::kind26Clip, &M::kind27Clip,
        &M::set8Clip0, &M::set8Clip1, &M::set8Clip2, &M::set8Clip3, &M::set8Clip4, &M::set8Clip5, &M::set8Clip6,
        &M::set01Clip0, &M::set01Clip1, &M::set01Clip2,
        &M::set56Clip0, &M::set56Clip1, &M::set56Clip2, &M::set56Clip3, &M::set5Clip, &M::set6Clip,
        &M::set7Clip0, &M::set7Clip1, &M::set7Clip2, &M::set7Clip3, &M::set7Clip4, &M::set7Clip5, &M::set7Clip6,
        &M::set2Clip0, &M::set2Clip1, &M::set2Clip2, &M::set2Clip3, &M::set2Clip4, &M::set2Clip5, &M::set2Clip6,
        &M::set2Clip7,
        &M::set34Clip0, &M::set34Clip1, &M::set34Clip2, &M::set34Clip3, &M::set34Clip4, &M::set34Clip5,
        &M::set34Clip6, &M::kind28Clip, &M::kind29Clip};
    return slots;
}

class SoundManagerTest : public OrvexTest::FreshInstallTest {
protected:
    void SetUp() override {
        FreshInstallTest::SetUp();
        m_Scene.RunFrame();
        manager = MakeManager();
    }
    void TearDown() override {
        DropManager();
        FreshInstallTest::TearDown();
    }
    ScriptRef<SoundManager> MakeManager() {
        SoundManager::instance = nullptr;
        MonoBehaviour& behaviour = m_Scene.Add(m_Scene.Make("sound"), SoundManager::StaticClass());
        ScriptRef<SoundManager> made = ScriptRef<SoundManager>::FromObject(behaviour.GetInstance());
        m_Scene.RunFrame();   // its start reads the settings and subscribes to the pauses
        EXPECT_EQ(SoundManager::Instance(), made);   // the scene's manager is found
        return made;
    }
    void DropManager() {
        if (!manager) return;
        OrvexEngine::Object::DestroyImmediate(manager->get_gameObject());   // its handlers go with it
        manager = nullptr;
        SoundManager::instance = nullptr;
        m_Scene.RunFrame();
    }
    Clip MakeClip(float seconds) {
        return Clip::FromObject(ObjectToScriptingObject(&m_Audio.MakeConstantClip(0.25f, int(seconds * kRate))));
    }
    static ::AudioSource& Native(const SoundManager::Source& source) {
        return *ScriptingObjectToObject<::AudioSource>(source.Object());
    }
    // One-shots under way on the effect sources.
    size_t OneShots() const {
        size_t count = 0;
        if (!manager->effectSources) return 0;
        for (int32_t i = 0; i < manager->effectSources->get_Count(); ++i)
            count += Native(manager->effectSources->get_Item(i)).GetOneShotCount();
        return count;
    }
    int32_t Loops() const { return manager->loops ? manager->loops->get_Count() : 0; }
    SoundManager::Source LoopSource(const char* key) const {
        SoundManager::Source source;
        if (manager->loops) manager->loops->TryGetValue(ScriptString::FromUtf8(key), source);
        return source;
    }
    void Seconds(double seconds) {
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            m_Scene.RunFrame();
            m_Audio.Ticks(1);
        }
    }
    // The live music sources below the manager.
    int MusicSources() const {
        int count = 0;
        auto children = manager->get_transform();
        for (int32_t i = 0; i < children->get_childCount(); ++i)
            if (ToUtf8(children->GetChild(i)->get_name()) == Game::Names::kMusicSourceName) ++count;
        return count;
    }

    OrvexTest::AudioScene m_Audio;
    OrvexTest::BehaviourScene m_Scene;
    ScriptRef<SoundManager> manager;
};

// A cell of the kind tables: the clip field a kind (and enemy set) plays and whether it loops.
struct Cell {
    int kind;
    int set;   // -1: a global kind
    Slot slot;
    bool loop;
};

const std::vector<Cell>& PlayingCells() {
    static const std::vector<Cell> cells = {
        {0, -1, &M::kind0Clip, false}, {1, -1, &M::kind1Clip, false}, {2, -1, &M::kind2Clip, true},
        {3, -1, &M::kind3Clip, true}, {4, -1, &M::kind4Clip, false}, {5, -1, &M::kind5Clip, false},
        {7, -1, &M::kind7Clip, false}, {9, -1, &M::kind9Clip, false}, {23, -1, &M::kind23Clip, false},
        {24, -1, &M::kind24Clip, false}, {25, -1, &M::kind25Clip, false}, {26, -1, &M::kind26Clip, false},
        {27, -1, &M::kind27Clip, false}, {28, -1, &M::kind28Clip, false}, {29, -1, &M::kind29Clip, false},
        // set 8
        {10, 8, &M::set8Clip0, false}, {11, 8, &M::set8Clip4, false}, {12, 8, &M::set8Clip6, false},
        {19, 8, &M::set8Clip2, false}, {20, 8, &M::set8Clip3, true}, {21, 8, &M::set8Clip4, false},
        {22, 8, &M::set8Clip5, false},
        // sets 0 and 1
        {10, 0, &M::set01Clip0, false}, {11, 0, &M::set01Clip2, false}, {12, 0, &M::set01Clip1, false},
        {10, 1, &M::set01Clip0, false}, {11, 1, &M::set01Clip2, false}, {12, 1, &M::set01Clip1, false},
        // sets 5 and 6
        {10, 5, &M::set56Clip0, false}, {11, 5, &M::set56Clip1, false}, {12, 5, &M::set56Clip3, false},
        {13, 5, &M::set56Clip2, false}, {21, 5, &M::set5Clip, false},
        {10, 6, &M::set56Clip0, false}, {11, 6, &M::set56Clip1, false}, {12, 6, &M::set56Clip3, false},
        {13, 6, &M::set56Clip2, false}, {21, 6, &M::set6Clip, false},
        // set 7
        {10, 7, &M::set7Clip0, false}, {11, 7, &M::set7Clip1, false}, {12, 7, &M::set7Clip6, false},
        {13, 7, &M::set7Clip3, false}, {15, 7, &M::set7Clip4, false}, {19, 7, &M::set7Clip2, false},
        {20, 7, &M::set7Clip4, true}, {21, 7, &M::set7Clip5, false},
        // set 2
        {10, 2, &M::set2Clip0, false}, {11, 2, &M::set2Clip1, false}, {12, 2, &M::set2Clip7, false},
        {13, 2, &M::set2Clip3, false}, {18, 2, &M::set2Clip2, false}, {19, 2, &M::set2Clip4, false},
        {21, 2, &M::set2Clip6, false}, {22, 2, &M::set2Clip5, false},
        // sets 3 and 4
        {10, 3, &M::set34Clip0, false}, {11, 3, &M::set34Clip3, false}, {12, 3, &M::set34Clip5, false},
        {14, 3, &M::set34Clip6, false}, {16, 3, &M::set34Clip1, true}, {17, 3, &M::set34Clip4, false},
        {18, 3, &M::set34Clip2, false},
        {10, 4, &M::set34Clip0, false}, {11, 4, &M::set34Clip3, false}, {12, 4, &M::set34Clip5, false},
        {14, 4, &M::set34Clip6, false}, {16, 4, &M::set34Clip1, true}, {17, 4, &M::set34Clip4, false},
        {18, 4, &M::set34Clip2, false},
    };
    return cells;
}

TEST_F(SoundManagerTest, EveryKindAndEnemySetPlaysItsOwnClipAndEveryOtherCellNothing) {
    for (Slot slot : AllSlots()) (*manager).*slot = MakeClip(1);
    const Clip listed = MakeClip(1);
    manager->kind6Clips = New<SoundManager::ClipList>();
    manager->kind6Clips->Add(listed);
    manager->kind8Clips = New<SoundManager::ClipList>();
    manager->kind8Clips->Add(listed);
    const auto play = [](int kind, int set) {
        const ScriptRef<ScriptString> key = ScriptString::FromUtf8("k" + std::to_string(kind) + "s" + std::to_string(set));
        if (set < 0) SoundManager::PlaySound(kind, key);
        else SoundManager::PlayIndexedSound(kind, set, key);
    };
    // A source with one-shots only counts as free, so each cell starts from silent sources.
    const auto played = [&] {
        const size_t count = OneShots() + size_t(Loops());
        for (int32_t i = 0; manager->effectSources && i < manager->effectSources->get_Count(); ++i)
            manager->effectSources->get_Item(i)->Stop();
        if (manager->loops) manager->loops->Clear();
        return count;
    };
    for (const Cell& cell : PlayingCells()) {
        SCOPED_TRACE(testing::Message() << "kind " << cell.kind << " set " << cell.set);
        const Clip clip = (*manager).*cell.slot;
        (*manager).*cell.slot = nullptr;   // without its own clip the cell plays nothing at all
        play(cell.kind, cell.set);
        EXPECT_EQ(played(), 0u);
        (*manager).*cell.slot = clip;
        play(cell.kind, cell.set);
        if (cell.loop) {
            const std::string key = "k" + std::to_string(cell.kind) + "s" + std::to_string(cell.set);
            const SoundManager::Source source = LoopSource(key.c_str());
            ASSERT_TRUE(source);
            EXPECT_EQ(source->get_clip(), clip);
            EXPECT_TRUE(Native(source).GetLoop());
        }
        EXPECT_EQ(played(), 1u);
    }
    // The random kinds draw from their one-clip lists; the rest of both tables plays nothing.
    for (int kind : {6, 8}) {
        play(kind, -1);
        EXPECT_EQ(played(), 1u) << kind;
    }
    for (int kind = -1; kind <= 31; ++kind)
        for (int set = -1; set <= 9; ++set) {
            const bool listed = std::any_of(PlayingCells().begin(), PlayingCells().end(),
                                            [&](const Cell& c) { return c.kind == kind && c.set == set; });
            if (listed || (set == -1 && (kind == 6 || kind == 8))) continue;
            play(kind, set);
        }
    EXPECT_EQ(played(), 0u);
}

// The draw of an empty list answers index 0 without drawing: the list is never read then.
TEST_F(SoundManagerTest, ARandomKindWithAnEmptyOrMissingListPlaysNothingAndRaisesNothing) {
    for (int kind : {6, 8}) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << (missing ? " missing" : " empty"));
            const ScriptRef<SoundManager::ClipList> list = missing ? nullptr : New<SoundManager::ClipList>();
            (kind == 6 ? manager->kind6Clips : manager->kind8Clips) = list;
            OrvexTest::LogCapture log;
            SoundManager::PlaySound(kind, ""_s);
            EXPECT_EQ(OneShots(), 0u);
            EXPECT_TRUE(log.Get().empty()) << log.Get().front().message;
        }
    }
}

TEST_F(SoundManagerTest, ALoopPlaysOncePerKeyUntilItsKeyIsStoppedAndThePoolKeepsItsSource) {
    manager->kind2Clip = MakeClip(1);
    const ScriptRef<ScriptString> a = ScriptString::FromUtf8("a");
    SoundManager::PlaySound(2, a);
    SoundManager::PlaySound(2, a);
    SoundManager::PlaySound(2, ScriptString::FromUtf8("b"));
    ASSERT_EQ(Loops(), 2);
    const SoundManager::Source source = LoopSource("a");
    EXPECT_TRUE(source->get_isPlaying());
    EXPECT_NE(LoopSource("b"), source);
    SoundManager::StopLoop(ScriptString::FromUtf8("unknown"));
    EXPECT_EQ(Loops(), 2);
    SoundManager::StopLoop(a);
    EXPECT_EQ(Loops(), 1);
    EXPECT_FALSE(source->get_isPlaying());
    EXPECT_FALSE(Native(source).GetLoop());
    EXPECT_FALSE(source->get_clip());
    const int32_t pooled = manager->effectSources->get_Count();
    SoundManager::PlaySound(2, a);   // the stopped source is free again
    EXPECT_EQ(LoopSource("a"), source);
    EXPECT_GE(pooled, manager->effectSources->get_Count());
    EXPECT_EQ(ToUtf8(manager->effectSources->get_Item(0)->get_gameObject()->get_name()),
              std::string(Game::Names::kEffectSourcePrefix) + "0");
}

TEST_F(SoundManagerTest, ACrossFadeTakesTenStepsAndTrackFourSwitchesAtOnceAndPlaysOnce) {
    manager->musicTrack0 = MakeClip(30);
    manager->musicTrack1 = MakeClip(30);
    manager->musicTrack4 = MakeClip(30);
    SoundManager::PlayMusic(0, 0.1f);   // from a source without a clip: full volume at once
    ASSERT_TRUE(manager->musicSource);
    EXPECT_EQ(manager->musicSource->get_volume(), 1.0f);
    EXPECT_EQ(manager->musicSource->get_clip(), manager->musicTrack0);
    Seconds(0.1);
    const SoundManager::Source first = manager->musicSource;
    EXPECT_EQ(first->get_clip(), manager->musicTrack0);
    EXPECT_TRUE(first->get_isPlaying());
    EXPECT_TRUE(Native(first).GetLoop());

    SoundManager::PlayMusic(1, 0.1f);
    std::vector<float> oldVolumes;
    for (int frame = 0; frame < 120 && manager->musicSource == first; ++frame) {
        const float volume = first->get_volume();
        if (oldVolumes.empty() || oldVolumes.back() != volume) oldVolumes.push_back(volume);
        Seconds(1.0 / 60);
    }
    ASSERT_EQ(oldVolumes.size(), 10u);   // 0.9 after the first step ... 0 after the tenth
    EXPECT_NEAR(oldVolumes.front(), 0.9f, 1e-5f);
    EXPECT_EQ(oldVolumes.back(), 0.0f);
    const SoundManager::Source faded = manager->musicSource;
    EXPECT_EQ(faded->get_clip(), manager->musicTrack1);
    EXPECT_NEAR(faded->get_volume(), 1.0f, 1e-5f);
    Seconds(0.1);
    EXPECT_FALSE(IsLive(first));
    EXPECT_EQ(MusicSources(), 1);

    SoundManager::PlayMusic(4, 0.1f);
    const SoundManager::Source switched = manager->musicSource;
    EXPECT_NE(switched, faded);
    EXPECT_EQ(switched->get_clip(), manager->musicTrack4);
    EXPECT_EQ(switched->get_volume(), 1.0f);
    EXPECT_TRUE(switched->get_isPlaying());
    EXPECT_FALSE(Native(switched).GetLoop());
    Seconds(0.1);
    EXPECT_FALSE(IsLive(faded));
    EXPECT_EQ(MusicSources(), 1);
}

TEST_F(SoundManagerTest, AChangeDuringAFadeEndsThatFadeFirstSoOneMusicSourceIsLeft) {
    manager->musicTrack0 = MakeClip(30);
    manager->musicTrack1 = MakeClip(30);
    manager->musicTrack2 = MakeClip(30);
    manager->musicTrack4 = MakeClip(30);
    SoundManager::PlayMusic(0, 0.1f);
    Seconds(0.1);
    for (int second : {2, 4}) {
        SCOPED_TRACE(second);
        SoundManager::PlayMusic(1, 0.1f);
        Seconds(0.3);   // the fade to track 1 is under way
        SoundManager::PlayMusic(second, 0.1f);
        Seconds(2);
        ASSERT_TRUE(IsLive(manager->musicSource));
        EXPECT_EQ(manager->musicSource->get_clip(), second == 2 ? manager->musicTrack2 : manager->musicTrack4);
        EXPECT_NEAR(manager->musicSource->get_volume(), 1.0f, 1e-5f);
        EXPECT_TRUE(manager->musicSource->get_isPlaying());
        EXPECT_EQ(MusicSources(), 1);
    }
}

class SoundManagerFadeTest : public SoundManagerTest {
protected:
    // Track 0 playing, then a fade to track 1 under way; answers the track the fade brings in.
    SoundManager::Source FadeUnderWay() {
        manager->musicTrack0 = MakeClip(30);
        manager->musicTrack1 = MakeClip(30);
        SoundManager::PlayMusic(0, 0.1f);
        Seconds(0.1);
        SoundManager::PlayMusic(1, 0.1f);
        Seconds(0.3);
        const SoundManager::Source outgoing = manager->musicSource;
        for (int32_t i = 0; i < manager->get_transform()->get_childCount(); ++i) {
            const SoundManager::Source source = manager->get_transform()->GetChild(i)->GetComponent<OrvexEngine::AudioSource>();
            if (IsLive(source) && source != outgoing && source->get_clip() == manager->musicTrack1) return source;
        }
        return nullptr;
    }
};

// Music turned off while a fade is under way (a pause holds the fade where it is) silences the
// incoming track too, and it stays silent once the fade is over; turned on again, it plays.
TEST_F(SoundManagerFadeTest, MusicTurnedOffDuringAFadeMutesTheIncomingTrack) {
    const SoundManager::Source incoming = FadeUnderWay();
    ASSERT_TRUE(IsLive(incoming));
    SoundManager::set_MusicEnabled(false);
    EXPECT_TRUE(Native(incoming).GetMute());
    Seconds(2);
    ASSERT_EQ(manager->musicSource, incoming);
    EXPECT_TRUE(Native(manager->musicSource).GetMute());
    SoundManager::set_MusicEnabled(true);
    EXPECT_FALSE(Native(manager->musicSource).GetMute());
}

// A game paused during a fade holds both tracks of it, and the resume plays both again.
TEST_F(SoundManagerFadeTest, APauseDuringAFadeHoldsTheIncomingTrackToo) {
    const SoundManager::Source incoming = FadeUnderWay();
    ASSERT_TRUE(IsLive(incoming));
    const SoundManager::Source outgoing = manager->musicSource;
    manager->SetPaused(true, true, true);
    EXPECT_FALSE(outgoing->get_isPlaying());
    EXPECT_FALSE(incoming->get_isPlaying());
    manager->ResumeAudio(true, true);
    EXPECT_TRUE(outgoing->get_isPlaying());
    EXPECT_TRUE(incoming->get_isPlaying());
}

TEST_F(SoundManagerTest, MutingReachesTheSourcesThereAndLaterAndBothSettingsOutliveARestart) {
    manager->kind0Clip = MakeClip(1);
    manager->kind2Clip = MakeClip(1);
    manager->musicTrack0 = MakeClip(30);
    SoundManager::PlaySound(2, "loop"_s);
    SoundManager::PlayMusic(0, 0.1f);
    SoundManager::set_SoundEnabled(false);
    SoundManager::set_MusicEnabled(false);
    EXPECT_TRUE(Native(manager->effectSources->get_Item(0)).GetMute());
    EXPECT_TRUE(Native(manager->musicSource).GetMute());
    SoundManager::PlaySound(0, ""_s);   // the first source loops: a second one is made muted
    ASSERT_EQ(manager->effectSources->get_Count(), 2);
    EXPECT_TRUE(Native(manager->effectSources->get_Item(1)).GetMute());
    SoundManager::set_SoundEnabled(true);
    EXPECT_FALSE(Native(manager->effectSources->get_Item(1)).GetMute());
    EXPECT_TRUE(Native(manager->musicSource).GetMute());
    SoundManager::set_SoundEnabled(false);

    DropManager();
    SoundManager::soundEnabled = true;
    SoundManager::musicEnabled = true;
    GetUserDefaults().Close();
    ASSERT_TRUE(Restart());
    manager = MakeManager();
    EXPECT_FALSE(SoundManager::get_SoundEnabled());
    EXPECT_FALSE(SoundManager::get_MusicEnabled());
    SoundManager::set_SoundEnabled(true);
    SoundManager::set_MusicEnabled(true);
}

TEST_F(SoundManagerTest, ATwiceRaisedGamePauseKeepsThePausedLoopsSoTheResumePlaysThem) {
    manager->kind3Clip = MakeClip(5);
    manager->musicTrack0 = MakeClip(30);
    SoundManager::PlaySound(3, "engine"_s);
    SoundManager::PlaySound(3, "silent"_s);
    LoopSource("silent")->Stop();   // a loop whose source fell silent goes at the first pause
    SoundManager::PlayMusic(0, 0.1f);
    RaiseEvent(Game::HUDController::GamePaused);
    RaiseEvent(Game::HUDController::GamePaused);
    EXPECT_EQ(Loops(), 1);
    ASSERT_TRUE(LoopSource("engine"));
    EXPECT_FALSE(LoopSource("engine")->get_isPlaying());
    EXPECT_FALSE(manager->musicSource->get_isPlaying());
    RaiseEvent(Game::HUDController::GameResumed);
    EXPECT_TRUE(LoopSource("engine")->get_isPlaying());
    EXPECT_EQ(Game::HUDController::GamePaused->GetInvocationList().size(), 1u);   // the earlier tests' managers took theirs along
    EXPECT_TRUE(manager->musicSource->get_isPlaying());
    manager->SetPaused(true, true, true);
    manager->ResumeAudio(false, true);   // the head-up display's own call lets the music go on only
    EXPECT_FALSE(LoopSource("engine")->get_isPlaying());
    EXPECT_TRUE(manager->musicSource->get_isPlaying());
}

// Sent away, the engine holds every source and then the game pauses itself; on the return the
// engine plays them all again, and the game, still paused under its menu, holds its music and
// loops, which its resume lets go on and whose keys still stop them.
TEST_F(SoundManagerTest, AGamePauseMadeWhileTheAppIsAwayHoldsTheMusicAndLoopsPastTheReturn) {
    manager->kind2Clip = MakeClip(1);
    manager->musicTrack0 = MakeClip(30);
    SoundManager::PlayMusic(0, 0.1f);
    SoundManager::PlaySound(2, "bomb"_s);
    Seconds(0.1);
    ASSERT_TRUE(manager->musicSource->get_isPlaying());
    ASSERT_TRUE(LoopSource("bomb") && LoopSource("bomb")->get_isPlaying());
    auto appPause = [&](bool paused) {
        m_Audio.audio.SetPause(paused);   // the engine's own hold comes first
        manager->get_gameObject()->SendMessage("OnApplicationPause"_s, Orvex::Script::BoxValue(Orvex::Script::ClassOfType<bool>(), &paused),
                                               OrvexEngine::SendMessageOptions::RequireReceiver);
    };
    appPause(true);
    RaiseEvent(Game::HUDController::GamePaused);
    appPause(false);
    Seconds(0.1);
    EXPECT_EQ(Loops(), 1);
    ASSERT_TRUE(LoopSource("bomb"));
    EXPECT_FALSE(LoopSource("bomb")->get_isPlaying());
    EXPECT_FALSE(manager->musicSource->get_isPlaying());
    RaiseEvent(Game::HUDController::GameResumed);
    EXPECT_TRUE(LoopSource("bomb")->get_isPlaying());
    EXPECT_TRUE(manager->musicSource->get_isPlaying());
    const SoundManager::Source bomb = LoopSource("bomb");
    SoundManager::StopLoop("bomb"_s);
    EXPECT_FALSE(bomb->get_isPlaying());
    // Away and back without a game pause, everything plays on.
    appPause(true);
    appPause(false);
    EXPECT_TRUE(manager->musicSource->get_isPlaying());
}

// A battle is left under its pause (the pause menu's map or restart, a result panel's buttons), so
// the next scene loads with the game still paused: the loops the pause held, whose makers went
// with the battle, are stopped and forgotten, and the pause ends with it, so that the map's music
// plays on past a trip to the background and the next battle's resume brings no old loop back.
// A failed level's jingle, played once under its pause, does not play again at the load.
TEST_F(SoundManagerTest, ABattleLeftUnderItsPauseLeavesNeitherThePauseNorItsLoopsBehind) {
    manager->kind2Clip = MakeClip(1);
    manager->musicTrack0 = MakeClip(30);
    manager->musicTrack1 = MakeClip(30);
    manager->musicTrack4 = MakeClip(0.2f);
    SoundManager::PlayMusic(0, 0.1f);
    SoundManager::PlaySound(2, "bomb"_s);
    Seconds(0.1);
    RaiseEvent(Game::HUDController::GamePaused);   // the level is lost
    SoundManager::PlayMusic(4, 0.1f);
    Seconds(0.5);
    ASSERT_FALSE(manager->musicSource->get_isPlaying());
    const SoundManager::Source bomb = LoopSource("bomb");
    ASSERT_TRUE(bomb);
    auto send = [&](const char* message, auto value) {
        manager->get_gameObject()->SendMessage(ScriptString::FromUtf8(message),
                                               Orvex::Script::BoxValue(Orvex::Script::ClassOfType<decltype(value)>(), &value),
                                               OrvexEngine::SendMessageOptions::RequireReceiver);
    };
    send("OnLevelWasLoaded", int32_t{1});   // the loading scene comes in
    EXPECT_EQ(Loops(), 0);
    EXPECT_FALSE(bomb->get_isPlaying());
    EXPECT_FALSE(Native(bomb).GetLoop());
    EXPECT_FALSE(IsLive(bomb->get_clip()));
    EXPECT_FALSE(manager->musicSource->get_isPlaying());

    SoundManager::PlayMusic(1, 0.1f);   // the map's track
    Seconds(1.5);
    ASSERT_TRUE(manager->musicSource->get_isPlaying());
    for (const bool away : {true, false}) {
        m_Audio.audio.SetPause(away);
        send("OnApplicationPause", away);
    }
    EXPECT_TRUE(manager->musicSource->get_isPlaying());

    RaiseEvent(Game::HUDController::GamePaused);
    RaiseEvent(Game::HUDController::GameResumed);
    EXPECT_FALSE(bomb->get_isPlaying());
    SoundManager::PlaySound(2, "bomb"_s);   // the key is free for a loop of the next battle
    ASSERT_TRUE(LoopSource("bomb"));
    EXPECT_TRUE(LoopSource("bomb")->get_isPlaying());
}

}}  // namespace ::ORVEX_FILE_ID
