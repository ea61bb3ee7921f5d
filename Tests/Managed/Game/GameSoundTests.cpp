// The game's sounds through the sound manager: the capture weapon's shot let go before it grew to
// 0.8 of its full size plays the weak release, a fuller one the strong release; every blaster shot
// sounds, tapped or held; a won level changes the music to its own track and leaves no effect
// looping.
#include <gtest/gtest.h>

#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/BlasterWeapon.h"
#include "Managed/Game/CaptureWeapon.h"
#include "Managed/Game/GameFlowController.h"
#include "Managed/Game/GameSingleton.h"
#include "Managed/Game/LevelManager.h"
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

}}  // namespace ::ORVEX_FILE_ID
