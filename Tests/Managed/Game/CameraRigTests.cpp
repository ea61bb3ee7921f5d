// The battle camera: the rig's height over its target and its roll, and the camera shake's
// strength over time and per enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Managed/Game/AppManager.h"
#include "Managed/Game/CameraShake.h"
#include "Managed/Game/EnemyBehavior.h"
#include "Managed/Game/PlanetCameraRig.h"
#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Managed/Game/TestDevice.h"
#include "Tests/Managed/Game/EnemyTags.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

// Runs the rig and the shake in a scene whose frames are stepped by hand, so a test decides how
// much time passes between an action and its check.
class CameraRigTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame();
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    ScriptRef<OrvexEngine::Transform> Placed(const char* name, Vector3 position) {
        ScriptRef<OrvexEngine::Transform> transform = OrvexTest::StepPaths::Managed(scene.Make(name))->get_transform();
        transform->set_position(position);
        return transform;
    }
    // A shake on its own object, shaking a camera that rests at (0, 0, -10).
    ScriptRef<CameraShake> Shake() {
        ScriptRef<CameraShake> shake = Add<CameraShake>(scene.Make("Shake"));
        // Set before the first frame, because start-up reads the resting place from the target;
        // one assigned later would come too late.
        shake->target = Placed("Camera", Vector3(0, 0, -10));
        scene.RunFrame();   // start-up takes the resting place
        return shake;
    }

    // Declared before the scene, so the tags are there when it is built and until it is gone.
    OrvexTest::EnemyTags tags;
    OrvexTest::BehaviourScene scene;
};

TEST(ShakeDamper, IsFullForThreeQuartersThenFadesLinearlyToNothing) {
    // The fade covers the last quarter: at 0.875 half of it is left, (1 - 0.875) / 0.25 = 0.5.
    // Past the end, at 1.2, the result stays 0 and does not turn negative, which would flip the
    // shake's direction.
    const struct { float progress, damper; } cases[] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.75f, 1.0f}, {0.875f, 0.5f}, {1.0f, 0.0f}, {1.2f, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CameraShake::Damper(c.progress), c.damper) << c.progress;
}

TEST_F(CameraRigTest, AHalfSecondShakeStaysWithinItsFadingStrengthThenPutsTheCameraBack) {
    ScriptRef<CameraShake> shake = Shake();
    // Taken one frame back, so that the elapsed time already includes the current frame's delta:
    // at the first check it is one frame, not zero.
    const float began = OrvexEngine::Time::get_time() - OrvexEngine::Time::get_deltaTime();
    shake->ShakeDefault();
    float strongest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        const Vector3 at = shake->target->get_position();
        // 0.1 is the full strength and 0.5 the duration in seconds. At 0.4375 s the progress is
        // 0.875, so the camera may be off by 0.05 at most; the last term is slack for rounding.
        const float bound = 0.1f * CameraShake::Damper((OrvexEngine::Time::get_time() - began) / 0.5f) + 1e-4f;
        // The bounds are checked up to just short of the shake's end. The remaining frames of the
        // loop let it finish and put the camera back.
        if (frame < 28) {
            EXPECT_LE(std::fabs(at.x), bound) << frame;
            EXPECT_LE(std::fabs(at.y), bound) << frame;
            EXPECT_EQ(at.z, -10.0f) << frame;
        }
        // 0.375 s is three quarters of the half second, the stretch at full strength.
        if (OrvexEngine::Time::get_time() - began < 0.375f) strongest = std::max(strongest, std::max(std::fabs(at.x), std::fabs(at.y)));
        scene.RunFrame();
    }
    // A camera that never moved would pass every bound above; this asks for a shake of at least
    // half strength.
    EXPECT_GT(strongest, 0.05f);
    // Zero tolerance: the camera has to return to its exact resting place, or repeated shakes
    // would let it drift.
    OrvexTest::ExpectNear(shake->target->get_position(), Vector3(0, 0, -10), 0.0f);
}

// A paused game stands still: the shake holds the camera where its last frame put it, and
// goes on with the time it had left once the game runs again.
TEST_F(CameraRigTest, AShakeHoldsTheCameraStillWhileTheGameIsPaused) {
    ScriptRef<CameraShake> shake = Shake();
    shake->ShakeDefault();
    Frames(3);
    OrvexEngine::Time::set_timeScale(0.0f);
    scene.RunFrame();
    // Read after a frame has run at time scale 0, so the comparison starts from a paused frame and
    // not from the last moving one.
    const Vector3 held = shake->target->get_position();
    for (int frame = 0; frame < 30; ++frame) {
        scene.RunFrame();
        OrvexTest::ExpectNear(shake->target->get_position(), held, 0.0f);
    }
    OrvexEngine::Time::set_timeScale(1.0f);
    Frames(30);   // the rest of the half second
    OrvexTest::ExpectNear(shake->target->get_position(), Vector3(0, 0, -10), 0.0f);
}

TEST_F(CameraRigTest, AnEnemysEndShakesByItsHealthUpToTheCapWhileTheShakeIsEnabled) {
    ScriptRef<CameraShake> shake = Shake();
    ScriptRef<EnemyBehavior> enemy = Add<EnemyBehavior>(scene.Make("Boss"));
    // The cases fit 0.04 per point of health: 1 gives 0.04, while 100 would give 4 and is capped
    // at 1. Zero comes last, so that the disabled check below starts from a magnitude of 0.
    const struct { float maxHealth, magnitude; } cases[] = {{100.0f, 1.0f}, {1.0f, 0.04f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        enemy->maxHealth = c.maxHealth;
        // A value no kill should leave behind, so the duration check cannot pass on what the
        // previous case set.
        shake->duration = 9.0f;
        RaiseEvent(EnemyBehavior::EnemyRemoved, enemy);
        EXPECT_FLOAT_EQ(shake->magnitude, c.magnitude) << c.maxHealth;
        EXPECT_EQ(shake->duration, shake->killDuration);
    }
    shake->set_enabled(false);
    // Had the disabled shake heard this enemy, its magnitude would be 1.
    enemy->maxHealth = 100.0f;
    RaiseEvent(EnemyBehavior::EnemyRemoved, enemy);
    EXPECT_EQ(shake->magnitude, 0.0f);   // the last case's: a disabled shake no longer hears
}

TEST_F(CameraRigTest, TheLongShakeLastsHalfAgainAndAPendingShakeRunsOnTheNextUpdate) {
    ScriptRef<CameraShake> shake = Shake();
    RaiseEvent(AppManager::BlowRelayed);
    // Half again the default: 1.5 times 0.5 s.
    EXPECT_FLOAT_EQ(shake->duration, 0.75f);
    // A stale duration that the pending shake has to replace with the default 0.5.
    shake->duration = 3.0f;
    shake->pending = true;
    scene.RunFrame();
    EXPECT_FALSE(shake->pending);
    EXPECT_FLOAT_EQ(shake->duration, 0.5f);
}

// The camera destroyed: a jolt, a pending shake and a shake under way find no target, and the
// event's raiser goes on undisturbed.
TEST_F(CameraRigTest, AShakeWhoseCameraIsDestroyedFindsNoTargetAndTheRaiserGoesOn) {
    ScriptRef<CameraShake> shake = Shake();
    // Stepped by hand instead of by the scene, so the camera can be destroyed exactly between two
    // steps. The first step has to run while the camera still exists.
    Enumerator underWay = shake->ShakeRoutine();
    ASSERT_TRUE(underWay->MoveNext());
    OrvexEngine::Object::DestroyImmediate(shake->target->get_gameObject());
    // The routine ends by answering false; it must not throw on the lost target.
    EXPECT_NO_THROW(EXPECT_FALSE(underWay->MoveNext()));
    EXPECT_NO_THROW(RaiseEvent(AppManager::DamageTaken));
    shake->pending = true;
    EXPECT_NO_THROW(scene.RunFrame());
    // The request is not used up while there is no target to shake.
    EXPECT_TRUE(shake->pending);
}

TEST_F(CameraRigTest, TheRigEasesTheCameraToFiveAboveItsTargetsAltitudeAndRollsWithItsSource) {
    GameObject& pivotObject = scene.Make("Pivot");
    // The rig takes its parent as the pivot, so it has to sit on a child object.
    GameObject& cameraObject = scene.MakeChild("RigCamera", pivotObject);
    ScriptRef<PlanetCameraRig> rig = Add<PlanetCameraRig>(cameraObject);
    scene.RunFrame();
    EXPECT_EQ(rig->GetPivot().Get(), rig->get_transform()->get_parent().Get());
    // Altitude is the distance from the origin, not y: the square root of 12² + 16² is 20, and
    // five above that gives the 25 expected below.
    ScriptRef<OrvexEngine::Transform> vehicle = Placed("Vehicle", Vector3(0, 12, 16));
    RaiseEvent(AppManager::TargetChanged, vehicle);
    EXPECT_EQ(rig->target.Get(), vehicle.Get());
    ScriptRef<OrvexEngine::Transform> source = Placed("VehicleRig", Vector3(0, 0, 0));
    source->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 40));
    rig->rollSource = source;
    Frames(1);
    const float first = rig->get_transform()->get_localPosition().y;
    // After one frame the height lies strictly between start and goal, which shows that the rig
    // eases and does not jump.
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 25.0f);
    // Enough frames for the easing to settle within a hundredth of the goal.
    Frames(300);
    EXPECT_NEAR(rig->get_transform()->get_localPosition().y, 25.0f, 1e-2f);
    EXPECT_NEAR(rig->GetPivot()->get_rotation().get_eulerAngles().z, 40.0f, 1e-3f);
}

TEST_F(CameraRigTest, TheLowEndEffectIsOffWhenTheRigKeepsItOff) {
    for (bool keepOff : {true, false}) {
        GameObject& object = scene.Make("Rig");
        ScriptRef<PlanetCameraRig> rig = Add<PlanetCameraRig>(object);
        rig->lowEndEffect = Add<CameraShake>(scene.Make("Effect"));
        rig->keepEffectOff = keepOff;
        // Called by hand once both fields are set, since they are still unset when Add returns.
        rig->SetUp();
        EXPECT_EQ(rig->lowEndEffect->get_enabled(), !keepOff);
    }
}

// The rig on a device of a given generation.
class DeviceRigTest : public CameraRigTest {
protected:
    // Puts the device back after each test, so a generation set here does not leak into later
    // ones.
    void TearDown() override { m_Device.Restore(); }
    void StartDevice(int generation) {
        ::DeviceProfile profile;
        profile.generation = generation;
        m_Device.Start(profile);
    }

private:
    OrvexTest::TestDevice m_Device;
};

TEST_F(DeviceRigTest, OnGenerationsSevenAndEightTheLowEndEffectStaysOff) {
    // 6 and 9 enclose the excluded pair, so a plain "7 and up" or "8 and down" test would fail.
    // The rig's own keep-off switch is left alone here.
    const struct { int generation; bool on; } cases[] = {{7, false}, {8, false}, {6, true}, {9, true}};
    for (const auto& c : cases) {
        // Comes before the rig is made, so its creation and its SetUp both see this generation.
        StartDevice(c.generation);
        ScriptRef<PlanetCameraRig> rig = Add<PlanetCameraRig>(scene.Make("Rig"));
        rig->lowEndEffect = Add<CameraShake>(scene.Make("Effect"));
        rig->SetUp();
        EXPECT_EQ(rig->lowEndEffect->get_enabled(), c.on) << c.generation;
    }
}

}}  // namespace ::ORVEX_FILE_ID
