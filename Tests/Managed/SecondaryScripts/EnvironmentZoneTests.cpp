// Environment zones: the live look turning towards the zone entered last, a long frame clamping
// the blend, the object groups switched only on a change, the nearest zone with ties to the
// first child, and a zone without a blender.
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/EnvironmentBlender.h"
#include "Managed/SecondaryScripts/EnvironmentProfile.h"
#include "Managed/SecondaryScripts/EnvironmentZone.h"
#include "Managed/SecondaryScripts/FlashGlowEffect.h"
#include "Managed/SecondaryScripts/TiledGrainEffect.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Color;
using SecondaryGame::EnvironmentBlender;
using SecondaryGame::EnvironmentProfile;
using SecondaryGame::EnvironmentZone;

// Zones with made-up profiles are placed under a blender, frames are run, and the blender's live
// profile is compared with values worked out from the frame time. Activating a zone makes it
// current and may switch the tagged object groups at once, while the numbers move in the frames
// that follow. The current zone is a static and the tags and the time step limit are global, so
// the fixture resets them around each test. Objects start inactive and are activated after the
// set-up, because the blender gathers its groups at start-up.
constexpr int kGroupATag = kFirstUserTag;
constexpr int kGroupBTag = kFirstUserTag + 1;

class EnvironmentZones : public testing::Test {
protected:
    void SetUp() override {
        ResetTagsAndLayers();
        RegisterTag(kGroupATag, "ZoneGroupA");
        RegisterTag(kGroupBTag, "ZoneGroupB");
        EnvironmentBlender::currentZone = nullptr;
        scene.RunFrame();
    }
    // The static current zone would otherwise still refer to a zone of the scene that is about to
    // go, and a raised time step limit would carry over into other tests.
    void TearDown() override {
        EnvironmentBlender::currentZone = nullptr;
        GetTimeManager().SetMaximumTimestep(m_MaximumStep);
        ResetTagsAndLayers();
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    // The blender on an inactive parent; activate it once its zones are in place.
    ScriptRef<EnvironmentBlender> MakeBlender() {
        root = &scene.Make("Zones", false);
        return Add<EnvironmentBlender>(*root);
    }
    // Several profile values follow from two numbers, so a test can predict them: grain 0.9 gives
    // glow 1.8 and a tint red of 0.9, and fog level 30 gives a fog blue of 0.3. A negative fog
    // level gives a negative blue, -0.5 for -50, which the expected blends use as it is.
    ScriptRef<EnvironmentZone> MakeZone(const char* name, GameObject& parent, float grain, float fogLevel, bool show) {
        GameObject& object = scene.MakeChild(name, parent);
        ScriptRef<EnvironmentZone> zone = Add<EnvironmentZone>(object);
        zone->profile = New<EnvironmentProfile>();
        zone->profile->grainAmount = grain;
        zone->profile->glowIntensity = grain * 2;
        zone->profile->glowTint = Color{grain, 0, 0, 1};
        zone->profile->fogLevel = fogLevel;
        zone->profile->fogColour = Color{0, 0, fogLevel / 100, 1};
        zone->profile->showObjects = show;
        return zone;
    }
    // Effects that stay inactive, so that only the blender drives them.
    void AddEffects(const ScriptRef<EnvironmentBlender>& blender) {
        blender->glowEffect = Add<SecondaryGame::FlashGlowEffect>(scene.Make("Glow", false));
        blender->grainEffect = Add<SecondaryGame::TiledGrainEffect>(scene.Make("Grain", false));
    }
    OrvexTest::BehaviourScene scene;
    // This stays null until MakeBlender has run, so a test calls that before it passes *root to
    // MakeZone.
    GameObject* root = nullptr;
    // The limit is read when the fixture is constructed, before a test body can change it, so
    // TearDown puts back the value from before the test.
    const float m_MaximumStep = GetTimeManager().GetMaximumTimestep();
};

TEST_F(EnvironmentZones, EnteringBMidBlendTurnsTowardsBFromTheLiveValues) {
    ScriptRef<EnvironmentBlender> blender = MakeBlender();
    ScriptRef<EnvironmentZone> a = MakeZone("A", *root, 1.0f, 50, false);
    ScriptRef<EnvironmentZone> b = MakeZone("B", *root, 0.0f, -50, true);
    AddEffects(blender);
    blender->initialZone = a;
    root->Activate();
    scene.RunFrame();   // start-up blends once
    for (int frame = 0; frame < 20; ++frame) scene.RunFrame();
    ScriptRef<EnvironmentProfile> live = blender->getLiveProfile();
    EXPECT_GT(live->grainAmount, 0.375f);
    EXPECT_LT(live->grainAmount, 1.0f) << "still on its way to A";
    // These are copied as numbers because live refers to the blender's own profile, which the next
    // frame changes.
    const float grain = live->grainAmount, fog = live->fogLevel;
    const Color fogColour = live->fogColour;

    b->activate();
    EXPECT_EQ(EnvironmentBlender::currentZone.Object(), b.Object());
    EXPECT_FLOAT_EQ(live->grainAmount, grain) << "activating changes no value";
    scene.RunFrame();
    const float dt = 1.0f / 60;
    EXPECT_NEAR(live->grainAmount, grain + (0.0f - grain) * dt, 1e-5f);
    EXPECT_NEAR(live->fogLevel, fog + (-50 - fog) * dt * 1.5f, 1e-4f);
    EXPECT_NEAR(live->fogColour.b, fogColour.b + (-0.5f - fogColour.b) * dt * 0.25f, 1e-5f);
    EXPECT_TRUE(live->showObjects) << "at once";
    EXPECT_EQ(blender->lastZone.Object(), b.Object());
    // The blender passes the blended values on to the effects in the same frame, so they match the
    // live profile exactly.
    EXPECT_FLOAT_EQ(blender->grainEffect->intensityOffset, live->grainAmount);
    EXPECT_FLOAT_EQ(blender->glowEffect->intensity, live->glowIntensity);
    EXPECT_FLOAT_EQ(blender->glowEffect->tint.r, live->glowTint.r);
}

TEST_F(EnvironmentZones, ATwoSecondHitchClampsTheBlendFactors) {
    // The limit is raised above the two seconds used below, as a lower one would cut the long
    // frame short and the shares would never pass 1.
    GetTimeManager().SetMaximumTimestep(5);
    ScriptRef<EnvironmentBlender> blender = MakeBlender();
    ScriptRef<EnvironmentZone> a = MakeZone("A", *root, 0.9f, 30, false);
    blender->initialZone = a;
    ScriptRef<EnvironmentProfile> live = blender->getLiveProfile();
    // A known fog blue of 0.1 leaves a gap to the zone's 0.3, so that covering half of it can be
    // measured.
    live->fogColour = Color{0, 0, 0.1f, 1};
    root->Activate();
    scene.RunFrame();
    const float fogBlue = live->fogColour.b;
    // The grain share would be 2 x 1 = 2, which without a clamp would overshoot: from 0.5 towards
    // 0.9 it would reach 1.3. Clamped to 1 it lands on 0.9. The fog colour share is 2 x 0.25 = 0.5
    // and stays below the clamp.
    scene.RunFrame(120);   // two seconds in one frame
    EXPECT_FLOAT_EQ(live->grainAmount, 0.9f);
    EXPECT_FLOAT_EQ(live->glowIntensity, 1.8f);
    EXPECT_FLOAT_EQ(live->glowTint.r, 0.9f);
    EXPECT_FLOAT_EQ(live->fogLevel, 30.0f);
    EXPECT_NEAR(live->fogColour.b, fogBlue + (0.3f - fogBlue) * 0.5f, 1e-5f) << "the fog colour covers half";
}

// The choice compares the live profile with the entered zone. No frame runs between the
// activations here, so the live profile goes on hiding throughout, even after the shown zone has
// been entered.
TEST_F(EnvironmentZones, TheGroupsSwitchOnlyWhenTheZoneChangesWhatShows) {
    ScriptRef<EnvironmentBlender> blender = MakeBlender();
    ScriptRef<EnvironmentZone> shown = MakeZone("Shown", *root, 0.5f, 0, true);
    ScriptRef<EnvironmentZone> hidden = MakeZone("Hidden", *root, 0.5f, 0, false);
    GameObject& first = scene.Make("first");
    first.SetTag(kGroupATag);
    GameObject& second = scene.Make("second");
    second.SetTag(kGroupBTag);
    root->Activate();
    scene.RunFrame();
    ASSERT_EQ(blender->groupA->GetLength(), 1);
    ASSERT_EQ(blender->groupB->GetLength(), 1);

    // Live and zone both hide: the groups are left as they are, even when changed meanwhile.
    hidden->activate();
    EXPECT_TRUE(first.IsActive());
    shown->activate();   // the live profile still hides: both groups show
    EXPECT_TRUE(first.IsActive() && second.IsActive());
    // Switching off one object by hand makes interference visible: showing the groups again would
    // turn first back on, and hiding them would turn second off.
    first.Deactivate();
    hidden->activate();   // live hidden still (no blend yet) and the zone hides: untouched
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
}

TEST_F(EnvironmentZones, AGroupMemberDestroyedSinceStartUpIsPassedByAndTheZoneIsEntered) {
    ScriptRef<EnvironmentBlender> blender = MakeBlender();
    ScriptRef<EnvironmentZone> shown = MakeZone("Shown", *root, 0.5f, 0, true);
    GameObject& gone = scene.Make("gone");
    gone.SetTag(kGroupBTag);
    GameObject& kept = scene.Make("kept");
    kept.SetTag(kGroupATag);
    root->Activate();
    scene.RunFrame();
    // This makes sure the group really holds the object before it is destroyed, so that the
    // activation has a dead entry to pass by.
    ASSERT_EQ(blender->groupB->GetLength(), 1);
    // The surviving member is switched off so that finding it active later proves the groups were
    // switched despite the dead entry.
    kept.Deactivate();
    DestroyObjectHighLevel(&gone, true);
    shown->activate();   // threw on the destroyed member before the zone became current
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(EnvironmentBlender::currentZone.Object(), shown.Object());
}

// Left and right are both 3 from the eye and far is 9 away, so the tie is settled by child order
// and left wins. The request flag works once: without it the call changes nothing, and a
// successful snap clears it.
TEST_F(EnvironmentZones, TheNearestZoneWinsAndATieGoesToTheFirstChild) {
    GameObject& eye = *CreateGameObject("Eye", "Transform", "Camera", nullptr);
    eye.SetTag(kMainCameraTag);
    ScriptRef<EnvironmentBlender> blender = MakeBlender();
    ScriptRef<EnvironmentZone> left = MakeZone("Left", *root, 0, 0, false);
    ScriptRef<EnvironmentZone> right = MakeZone("Right", *root, 0, 0, false);
    ScriptRef<EnvironmentZone> far = MakeZone("Far", *root, 0, 0, false);
    left->get_transform()->set_position(OrvexEngine::Vector3{-3, 0, 0});
    right->get_transform()->set_position(OrvexEngine::Vector3{3, 0, 0});
    far->get_transform()->set_position(OrvexEngine::Vector3{0, 0, 9});
    root->Activate();
    blender->snapToNearestZone();
    EXPECT_EQ(EnvironmentBlender::currentZone.Object(), nullptr) << "only on request";
    blender->snapToNearest = true;
    blender->snapToNearestZone();
    EXPECT_EQ(EnvironmentBlender::currentZone.Object(), left.Object());
    EXPECT_FALSE(blender->snapToNearest);
    // The eye was created outside the scene helper, so the test removes it itself; otherwise a
    // main camera would remain for later tests.
    DestroyObjectHighLevel(&eye);
}

// The zone has no blender above it, so its start-up reports the object's name and disables the
// zone. A later activate must not make it current, since there is nothing to blend towards it.
TEST_F(EnvironmentZones, AZoneWithoutABlenderLogsAndSwitchesItselfOff) {
    GameObject& loose = scene.Make("Loose Zone", false);
    ScriptRef<EnvironmentZone> zone = Add<EnvironmentZone>(loose);
    zone->profile = New<EnvironmentProfile>();
    // The capture begins after the object is built and before it is activated, so the single
    // message expected below comes from the zone's start-up.
    OrvexTest::LogCapture log;
    loose.Activate();
    scene.RunFrame();
    EXPECT_FALSE(zone->get_enabled());
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("Loose Zone"), std::string::npos);
    zone->activate();
    EXPECT_EQ(EnvironmentBlender::currentZone.Object(), nullptr);
}

}}  // namespace ::ORVEX_FILE_ID
