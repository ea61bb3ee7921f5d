// The game's sounds through the sound manager: the capture weapon's shot let go before it grew to
// 0.8 of its full size plays the weak release, a fuller one the strong release, and its charge loop
// ends when the weapon is switched away mid-charge; every blaster shot sounds, tapped or held; a
// won level changes the music to its own track and leaves no effect looping; a battle that the
// loading screen brought in keeps the track that screen chose.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/BattleStarter.h"
#include "Managed/Game/BlasterWeapon.h"
#include "Managed/Game/CaptureWeapon.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
#include "Managed/Game/LevelStartPanel.h"
#include "Managed/Game/LoadingScreen.h"
#include "Managed/Game/StraightProjectile.h"
#include "Managed/Game/HUDController.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/OrvexEngine/AudioClip.h"
#include "Managed/OrvexEngine/AudioSource.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Object.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/FreshInstall.h"
#include "Tests/Managed/Game/GameWorld.h"
#include "Tests/Managed/Game/ShotWorld.h"
#include "Tests/Runtime/Audio/AudioScene.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;

// A sound manager of its own in the scene, the shots' world beside it.
class GameSoundTest : public OrvexTest::FreshInstallTest {
protected:
    void SetUp() override {
        FreshInstallTest::SetUp();
        scene.RunFrame();
        SoundManager::instance = nullptr;
        sounds = ScriptRef<SoundManager>::FromObject(scene.Add(scene.Make("sound"), SoundManager::StaticClass()).GetInstance());
        scene.RunFrame();
    }
    void TearDown() override {
        OrvexEngine::Object::DestroyImmediate(sounds->get_gameObject());
        SoundManager::instance = nullptr;
        scene.RunFrame();
        FreshInstallTest::TearDown();
    }
    SoundManager::Clip MakeClip(int samples = 44100) {
        return SoundManager::Clip::FromObject(ObjectToScriptingObject(&audio.MakeConstantClip(0.25f, samples)));
    }
    // The one-shots started on the effect sources, which are stopped so that later ones count anew.
    size_t TakeOneShots() {
        size_t count = 0;
        for (int32_t i = 0; sounds->effectSources && i < sounds->effectSources->get_Count(); ++i) {
            count += ScriptingObjectToObject<::AudioSource>(sounds->effectSources->get_Item(i).Object())->GetOneShotCount();
            sounds->effectSources->get_Item(i)->Stop();
        }
        return count;
    }

    OrvexTest::AudioScene audio;
    OrvexTest::BehaviourScene scene;
    OrvexTest::ShotWorld world{scene};
    ScriptRef<SoundManager> sounds;
};

class CaptureReleaseSoundTest : public GameSoundTest {
protected:
    void SetUp() override {
        GameSoundTest::SetUp();
        ScriptRef<CaptureProjectile> prefab = world.Prefab<CaptureProjectile>("Orb");
        capture = world.Weapon<CaptureWeapon>("Catcher", prefab, 1);
        capture->TapFire = false;
        capture->HoldFire = true;
        world.Equip(capture);
        world.Frames(7);
    }
    void TearDown() override {
        capture->Unequip();
        GameSoundTest::TearDown();
    }
    // Charges for that many frames and lets go; answers the one-shots the release started.
    size_t ReleaseAfter(int frames) {
        RaiseEvent(HUDController::FireAreaDown);
        world.Frames(frames);
        TakeOneShots();
        RaiseEvent(HUDController::FireAreaUp);
        const size_t count = TakeOneShots();
        if (capture->HeldShot) capture->HeldShot->Despawn();
        world.Frames(7);
        return count;
    }

    ScriptRef<CaptureWeapon> capture;
};

TEST_F(CaptureReleaseSoundTest, AnEarlyReleasePlaysTheWeakReleaseAndAFullOneTheStrongRelease) {
    sounds->kind4Clip = MakeClip();   // the weak release only
    EXPECT_EQ(ReleaseAfter(30), 1u);
    EXPECT_LT(capture->ChargeScale / capture->MaxScale, 0.8f);
    EXPECT_EQ(ReleaseAfter(90), 0u);
    EXPECT_EQ(capture->ChargeScale, capture->MaxScale);
    sounds->kind4Clip = nullptr;
    sounds->kind5Clip = MakeClip();   // the strong release only
    EXPECT_EQ(ReleaseAfter(30), 0u);
    EXPECT_EQ(ReleaseAfter(90), 1u);
}

// A switch to another weapon mid-charge takes the release away: the charge's loop goes with the
// weapon, or it would play on under the one chosen.
TEST_F(CaptureReleaseSoundTest, AWeaponSwitchMidChargeStopsTheChargeLoop) {
    sounds->kind3Clip = MakeClip();
    RaiseEvent(HUDController::FireAreaDown);
    world.Frames(20);
    ASSERT_TRUE(IsLive(capture->HeldShot));
    ASSERT_EQ(sounds->loops ? sounds->loops->get_Count() : 0, 1);
    const SoundManager::Source loop = sounds->loops->get_Item(capture->get_gameObject()->get_name());
    capture->get_gameObject()->SetActive(false);   // the vehicle's switch
    capture->Unequip();
    RaiseEvent(HUDController::FireAreaUp);
    world.Frames(2);
    EXPECT_EQ(sounds->loops->get_Count(), 0);
    EXPECT_FALSE(loop->get_isPlaying());
}

// A blaster that fires on a tap and while a finger is held, its clip the only one the manager has.
TEST_F(GameSoundTest, EveryBlasterShotSoundsOnceWhetherTappedOrHeld) {
    sounds->kind9Clip = MakeClip();
    ScriptRef<BlasterWeapon> blaster = world.Weapon<BlasterWeapon>("Blaster", world.Prefab<StraightProjectile>("Bolt"), 100);
    blaster->HoldFire = true;
    world.Equip(blaster);
    world.Frames(30);
    TakeOneShots();
    for (int tap = 0; tap < 3; ++tap) {
        const int32_t shots = blaster->ShotsSinceStart;
        RaiseEvent(HUDController::FireAreaTapped);
        EXPECT_EQ(blaster->ShotsSinceStart, shots + 1) << "tap " << tap;
        EXPECT_EQ(TakeOneShots(), 1u) << "tap " << tap;
        world.Frames(10);   // past the fire interval
    }
    // A tap within the interval fires nothing and sounds nothing.
    RaiseEvent(HUDController::FireAreaTapped);
    RaiseEvent(HUDController::FireAreaTapped);
    EXPECT_EQ(TakeOneShots(), 1u);
    world.Frames(10);
    const int32_t beforeHold = blaster->ShotsSinceStart;
    size_t held = 0;
    RaiseEvent(HUDController::FireAreaDown);
    for (int frame = 0; frame < 40; ++frame) {
        world.Frames(1);
        held += TakeOneShots();
    }
    RaiseEvent(HUDController::FireAreaUp);
    EXPECT_GT(blaster->ShotsSinceStart - beforeHold, 2);
    EXPECT_EQ(held, size_t(blaster->ShotsSinceStart - beforeHold));
    blaster->Unequip();
}

// The won level's sound is its music track, cross-faded in; the looped kind of the same number,
// which nothing would ever stop, stays silent.
TEST_F(GameSoundTest, AWonLevelChangesTheMusicToItsLoopingTrackAndLeavesNoSoundLooping) {
    sounds->kind3Clip = MakeClip();
    sounds->musicTrack3 = MakeClip(30 * 44100);
    ScriptRef<GameFlowController> flow =
        ScriptRef<GameFlowController>::FromObject(scene.Add(scene.Make("flow"), GameFlowController::StaticClass()).GetInstance());
    scene.RunFrame();
    flow->ShowOutcome(true);
    world.Frames(3);
    EXPECT_EQ(sounds->loops ? sounds->loops->get_Count() : 0, 0);
    EXPECT_EQ(TakeOneShots(), 0u);
    ASSERT_TRUE(IsLive(sounds->musicSource));
    EXPECT_EQ(sounds->musicSource->get_clip(), sounds->musicTrack3);
    EXPECT_TRUE(sounds->musicSource->get_isPlaying());
    EXPECT_TRUE(ScriptingObjectToObject<::AudioSource>(sounds->musicSource.Object())->GetLoop());
    OrvexEngine::Object::DestroyImmediate(flow->get_gameObject());
    LevelManager::set_Coins(0);
}

// The game's managers with a sound manager of their own, as the battle scene's starter needs
// them.
class BattleMusicTest : public OrvexTest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        MakeConfig();
        scene.RunFrame();
        SoundManager::instance = nullptr;
        sounds = Add<SoundManager>("sound");
        scene.RunFrame();
        sounds->musicTrack1 = Clip();
        sounds->musicTrack2 = Clip();
        flow = Add<GameFlowController>("flow");
        LevelStartPanel::gated = true;   // the level itself does not begin
    }
    void TearDown() override {
        LevelStartPanel::gated = false;
        LoadingScreen::IsLoading = false;
        OrvexEngine::Object::DestroyImmediate(flow->get_gameObject());
        OrvexEngine::Object::DestroyImmediate(sounds->get_gameObject());
        SoundManager::instance = nullptr;
        scene.RunFrame();
        GameWorldTest::TearDown();
    }
    template <class T> ScriptRef<T> Add(const char* name) {
        return ScriptRef<T>::FromObject(scene.Add(scene.Make(name), Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    SoundManager::Clip Clip() {
        return SoundManager::Clip::FromObject(ObjectToScriptingObject(&audio.MakeConstantClip(0.25f, 30 * 44100)));
    }
    void Seconds(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60.0f); ++i) {
            scene.RunFrame();
            audio.Ticks(1);
        }
    }
    // A starter for the flow runs its first frames and goes.
    void StartBattle() {
        ScriptRef<BattleStarter> starter = Add<BattleStarter>("starter");
        starter->flow = flow;
        Seconds(1.5f);
        OrvexEngine::Object::DestroyImmediate(starter->get_gameObject());
    }

    OrvexTest::AudioScene audio;
    ScriptRef<SoundManager> sounds;
    ScriptRef<GameFlowController> flow;
};

// The battle scene's starter starts the level's music only when the level was booted on its own:
// under the loading screen, whose scene is still the loaded level, the battle's track that screen
// chose plays on.
TEST_F(BattleMusicTest, TheStarterLeavesTheTrackTheLoadingScreenChoseAndStartsOneWhenBootedAlone) {
    LoadingScreen::IsLoading = true;
    LoadingScreen::PlayMusicFor(ScriptString::FromUtf8("LevelP01"));
    Seconds(1.5f);   // past the cross-fade
    const SoundManager::Source battleTrack = sounds->musicSource;
    ASSERT_TRUE(IsLive(battleTrack));
    ASSERT_EQ(battleTrack->get_clip(), sounds->musicTrack2);
    StartBattle();
    EXPECT_EQ(sounds->musicSource, battleTrack);
    EXPECT_TRUE(battleTrack->get_isPlaying());
    LoadingScreen::IsLoading = false;
    StartBattle();
    EXPECT_NE(sounds->musicSource, battleTrack);
    EXPECT_TRUE(IsLive(sounds->musicSource) && sounds->musicSource->get_isPlaying());
}

}}  // namespace ::ORVEX_FILE_ID
