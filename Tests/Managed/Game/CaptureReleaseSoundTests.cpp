// The capture weapon's release is heard through the sound manager: a shot let go before it grew to
// 0.8 of its full size plays the weak release, a fuller one the strong release.
#include <gtest/gtest.h>

#include "Managed/Game/CaptureProjectile.h"
#include "Managed/Game/CaptureWeapon.h"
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

// Puts an equipped capture weapon and a sound manager in one scene. The tests press and release by
// raising the HUD's events and read the outcome from the manager's effect sources.
class CaptureReleaseSoundTest : public OrvexTest::FreshInstallTest {
protected:
    void SetUp() override {
        FreshInstallTest::SetUp();
        scene.RunFrame();
        // The instance is static and outlives a test, so it is cleared before the new manager is
        // made and again in TearDown.
        SoundManager::instance = nullptr;
        sounds = ScriptRef<SoundManager>::FromObject(scene.Add(scene.Make("sound"), SoundManager::StaticClass()).GetInstance());
        scene.RunFrame();
        ScriptRef<CaptureProjectile> prefab = world.Prefab<CaptureProjectile>("Orb");
        capture = world.Weapon<CaptureWeapon>("Catcher", prefab, 1);
        // With tap fire off and hold fire on, the press starts a charge and the shot waits for the
        // release.
        capture->TapFire = false;
        capture->HoldFire = true;
        world.Equip(capture);
        world.Frames(7);
    }
    void TearDown() override {
        // The weapon is put away while the sound manager still exists. The base class is torn down
        // last, in the reverse of SetUp's order.
        capture->Unequip();
        OrvexEngine::Object::DestroyImmediate(sounds->get_gameObject());
        SoundManager::instance = nullptr;
        scene.RunFrame();
        FreshInstallTest::TearDown();
    }
    SoundManager::Clip MakeClip() {
        return SoundManager::Clip::FromObject(ObjectToScriptingObject(&audio.MakeConstantClip(0.25f, 44100)));
    }
    // Charges for that many frames and lets go; answers the one-shots the release started.
    size_t ReleaseAfter(int frames) {
        RaiseEvent(HUDController::FireAreaDown);
        world.Frames(frames);
        // Stops whatever sounded during the charge, so the count below belongs to the release
        // alone.
        StopEffects();
        RaiseEvent(HUDController::FireAreaUp);
        size_t count = 0;
        // A list that does not exist counts as no sound.
        for (int32_t i = 0; sounds->effectSources && i < sounds->effectSources->get_Count(); ++i)
            count += ScriptingObjectToObject<::AudioSource>(sounds->effectSources->get_Item(i).Object())->GetOneShotCount();
        // A shot still held is removed, so the next call starts a new charge.
        if (capture->HeldShot) capture->HeldShot->Despawn();
        world.Frames(7);
        return count;
    }
    void StopEffects() {
        for (int32_t i = 0; sounds->effectSources && i < sounds->effectSources->get_Count(); ++i)
            sounds->effectSources->get_Item(i)->Stop();
    }

    OrvexTest::AudioScene audio;
    OrvexTest::BehaviourScene scene;
    // Built from the scene, so it has to stay declared after it: members are initialized in order
    // of declaration.
    OrvexTest::ShotWorld world{scene};
    ScriptRef<SoundManager> sounds;
    ScriptRef<CaptureWeapon> capture;
};

TEST_F(CaptureReleaseSoundTest, AnEarlyReleasePlaysTheWeakReleaseAndAFullOneTheStrongRelease) {
    // With one of the two clips set, the count tells which release was chosen: 1 if it was the one
    // with a clip, 0 if it was the other.
    sounds->kind4Clip = MakeClip();   // the weak release only
    EXPECT_EQ(ReleaseAfter(30), 1u);
    // The charge can still be read after the release. Thirty frames leave it under the 0.8
    // threshold.
    EXPECT_LT(capture->ChargeScale / capture->MaxScale, 0.8f);
    EXPECT_EQ(ReleaseAfter(90), 0u);
    // Exact equality: ninety frames are more than enough, and growth stops at the maximum.
    EXPECT_EQ(capture->ChargeScale, capture->MaxScale);
    sounds->kind4Clip = nullptr;
    // The same two charges with the clips swapped must give the opposite counts, so the 0 above
    // cannot come from a release that never sounds.
    sounds->kind5Clip = MakeClip();   // the strong release only
    EXPECT_EQ(ReleaseAfter(30), 0u);
    EXPECT_EQ(ReleaseAfter(90), 1u);
}

}}  // namespace ::ORVEX_FILE_ID
