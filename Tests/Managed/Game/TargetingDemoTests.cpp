// The targeting demonstration's steering, aim relay and range ring on the targeting library's
// components in a physics scene run frame by frame.
#include <gtest/gtest.h>

#include "Managed/Game/Demos/HomingThrustSteering.h"
#include "Managed/Game/Demos/RangeRingDisplay.h"
#include "Managed/Game/Demos/TwinAimRelay.h"
#include "Managed/Game/SwingTrail.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Shader.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/DetonatingTracker.h"
#include "Managed/Plugins/ExpandingAreaTracker.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/LookAtConstraint.h"
#include "Managed/Plugins/TargetArea.h"
#include "Managed/Plugins/Targetable.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Managed/Plugins/TargetingScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using Plugins::LookAtConstraint;

// These tests build small physics scenes, attach the demonstration's scripts beside the targeting
// library's components, and then either call a script directly or run frames and read what it
// wrote. The steering is judged by the body's drag, the aimer's target and the projectile's
// areaHit flag, the relay by its two aimers, and the ring by its scale and tint. Only objects on
// the target layer are meant to be tracked, so the drones are made on it while missiles stay on
// layer 0.
constexpr int kTargetLayer = 8;
// The tint starts as opaque white, so an alpha below 1 in the ring test must have been written by
// the ring, while a red of 1 shows that the colour itself was kept.
const char kRingShader[] = "Shader \"Test/Ring\" {\nProperties {\n_TintColor (\"Tint\", Color) = (1, 1, 1, 1)\n}\nSubShader { Pass { } }\n}\n";

class TargetingDemoTest : public testing::Test {
protected:
    // The trackers add their areas by type, which finds the script the scene holds.
    TargetingDemoTest() { scene.OwnScript(Orvex::Script::ScriptClassOf<Plugins::TargetArea>::Get()); }
    // Runs while the scene member is still alive. The shader is fetched first because it is
    // reached through the material, and the copy is destroyed separately only when it is a
    // different object, so nothing is destroyed twice. Tests that never set a material leave at
    // once.
    void TearDown() override {
        if (!material) return;
        const ScriptRef<OrvexEngine::Shader> shader = material->get_shader();
        if (instance && instance != material) OrvexEngine::Object::DestroyImmediate(instance);
        OrvexEngine::Object::DestroyImmediate(material);
        OrvexEngine::Object::DestroyImmediate(shader);
    }
    OrvexTest::PhysicsScene& physics() { return scene.physics(); }
    // Adds the script by its registered class and returns the typed managed handle, so a test can
    // set fields before the next frame runs.
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(physics().AddScript(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    // A sphere body of radius 0.5 that gravity leaves alone.
    GameObject& MakeBody(const char* name, const Vector3f& position, int layer = 0) {
        // The nullptr ends the list of component names, so an object without components passes
        // nullptr alone.
        GameObject& body = physics().Make(name, position, "SphereCollider", "Rigidbody", nullptr);
        body.SetLayer(layer);
        physics().Get<SphereCollider>(body, kClassSphereCollider).SetRadius(0.5f);
        physics().Get<Rigidbody>(body, kClassRigidbody).SetUseGravity(false);
        return body;
    }
    // A projectile that never goes off by itself, steered toward whatever it is given.
    ScriptRef<HomingThrustSteering> MakeMissile(const Vector3f& position) {
        GameObject& missile = MakeBody("missile", position);
        // As a trigger, the missile's sphere reports overlaps without being pushed by what it
        // touches, which keeps its motion down to the steering.
        physics().Get<SphereCollider>(missile, kClassSphereCollider).SetIsTrigger(true);
        Add<LookAtConstraint>(missile);
        Add<Plugins::DetonatingTracker>(missile)->detonateWhenAtRest = false;
        // The steering goes on last, so the aimer and the projectile it works with are already on
        // the object when it is added.
        return Add<HomingThrustSteering>(missile);
    }

    OrvexTest::TargetingScene scene;
    // The material the ring was given, and the renderer's own copy of it.
    ScriptRef<OrvexEngine::Material> material, instance;
};

TEST_F(TargetingDemoTest, SteeringLosesDragInStepsToItsFloorAndClearsTheAimWithoutATarget) {
    ScriptRef<HomingThrustSteering> steering = MakeMissile(Vector3f(0, 10, 0));
    ScriptRef<Plugins::DetonatingTracker> projectile = steering->GetComponent<Plugins::DetonatingTracker>();
    ScriptRef<LookAtConstraint> aimer = steering->GetComponent<LookAtConstraint>();
    ScriptRef<OrvexEngine::Rigidbody> body = steering->get_rigidbody();
    // No frame has run, so the event is raised by hand to put the steering into its starting
    // state, a drag of 40.
    RaiseEvent(projectile->onListenStart);
    EXPECT_FLOAT_EQ(body->get_drag(), 40.0f);
    body->set_drag(10.5f);
    // The aimer is pointed at the missile itself only so that there is a target to clear; the
    // projectile has none.
    aimer->set_target(steering->get_transform());
    steering->SteerTowardsTarget();
    // One call takes 0.75 off, 10.5 to 9.75, and the next call leaves 9.75 alone, so drag stops
    // falling there instead of going on towards 0.
    EXPECT_FLOAT_EQ(body->get_drag(), 9.75f);
    steering->SteerTowardsTarget();
    EXPECT_FLOAT_EQ(body->get_drag(), 9.75f);
    EXPECT_FALSE(aimer->get_target());
    EXPECT_TRUE(projectile->areaHit);
    // Two pushes of 500 along the facing (+z) for the next fixed step.
    physics().Step();
    EXPECT_GT(body->get_velocity().z, 0.0f);
    EXPECT_NEAR(body->get_velocity().x, 0.0f, 1e-4f);
}

TEST_F(TargetingDemoTest, SteeringAimsAtTheProjectilesLiveTargetEveryFlightStep) {
    ScriptRef<HomingThrustSteering> steering = MakeMissile(Vector3f(0, 10, 0));
    ScriptRef<Plugins::DetonatingTracker> projectile = steering->GetComponent<Plugins::DetonatingTracker>();
    // Set beforehand so that the false expected below proves that steering with a live target
    // resets the flag.
    projectile->areaHit = true;
    GameObject& drone = MakeBody("drone", Vector3f(8, 10, 0), kTargetLayer);
    ScriptRef<Plugins::Targetable> targetable = Add<Plugins::Targetable>(drone);
    // The target is handed over directly, so the test does not depend on the tracker finding the
    // drone.
    projectile->set_target(Plugins::TargetKit::Target(targetable->get_transform(), nullptr));
    scene.RunFrames(3);
    EXPECT_TRUE(steering->GetComponent<LookAtConstraint>()->get_target() == targetable->get_transform());
    EXPECT_FALSE(projectile->areaHit);
    EXPECT_LT(steering->get_rigidbody()->get_drag(), 40.0f);
    // Turned toward the drone, along +x.
    EXPECT_GT(steering->get_transform()->get_forward().x, 0.9f);
    // An inactive drone no longer counts as a live target, and a single frame must be enough for
    // the steering to drop it.
    Handle(drone)->SetActive(false);
    scene.RunFrame();
    EXPECT_FALSE(steering->GetComponent<LookAtConstraint>()->get_target());
    EXPECT_TRUE(projectile->areaHit);
}

TEST_F(TargetingDemoTest, TheRelayPointsBothAimersAtTheFirstTargetAndLetsGoWhenTheTrackerLosesIt) {
    GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
    ScriptRef<Plugins::TargetTracker> tracker = Add<Plugins::TargetTracker>(turret);
    // The mask holds one bit per layer: 1 << 8 is 256, which selects layer 8 alone.
    tracker->targetLayers.m_Mask = 1 << kTargetLayer;
    tracker->set_areaSize(Vector3(5, 5, 5));
    Add<Plugins::FireController>(turret)->notifyTargets = Plugins::FireController::NotifyTargets::EventsOnly;
    ScriptRef<TwinAimRelay> relay = Add<TwinAimRelay>(turret);
    // The barrels stand at x = -1 and x = 1 with the drone between them at (0, 0, 3), so the left
    // one has to turn towards +x and the right one towards -x. The signs tested below would catch
    // swapped or shared directions.
    relay->primaryAimer = Add<LookAtConstraint>(physics().Make("left barrel", Vector3f(-1, 0, 0), nullptr));
    relay->secondaryAimer = Add<LookAtConstraint>(physics().Make("right barrel", Vector3f(1, 0, 0), nullptr));
    GameObject& drone = MakeBody("drone", Vector3f(0, 0, 3), kTargetLayer);
    ScriptRef<Plugins::Targetable> targetable = Add<Plugins::Targetable>(drone);
    scene.RunFrames(3);
    EXPECT_TRUE(relay->primaryAimer->get_target() == targetable->get_transform());
    EXPECT_TRUE(relay->secondaryAimer->get_target() == targetable->get_transform());
    // The barrels now face the drone.
    EXPECT_GT(relay->primaryAimer->get_transform()->get_forward().x, 0.0f);
    EXPECT_LT(relay->secondaryAimer->get_transform()->get_forward().x, 0.0f);
    // The drone stays active and is only moved far outside the area, so the aimers must let go
    // because the tracker lost it, not because it vanished.
    Handle(drone)->get_transform()->set_position(Vector3(0, 0, 40));
    scene.RunFrames(3);
    EXPECT_FALSE(relay->primaryAimer->get_target());
    EXPECT_FALSE(relay->secondaryAimer->get_target());
}

// The alpha is 0.7 * (1 - range / limit), held at 0 from the limit outward: 2.5 of 5 gives 0.35,
// and 9 of 5 gives 0 instead of a negative value.
TEST(RangeRingAlpha, FadesFromItsMostOpaqueAtNoRangeToNothingAtTheLimit) {
    struct Case { float range, limit, alpha; };
    // A limit of 0 counts as reached instead of dividing by it.
    for (const Case& c : {Case{0, 5, 0.7f}, Case{2.5f, 5, 0.35f}, Case{5, 5, 0}, Case{9, 5, 0}, Case{0, 0, 0}, Case{3, 0, 0}})
        EXPECT_FLOAT_EQ(RangeRingDisplay::RingAlpha(c.range, c.limit), c.alpha) << c.range << " of " << c.limit;
}

TEST_F(TargetingDemoTest, TheRingFollowsTheGrowingAreaFlatAndFadesWithIt) {
    GameObject& blast = physics().Make("blast", Vector3f(0, 0, 0), nullptr);
    ScriptRef<Plugins::ExpandingAreaTracker> area = Add<Plugins::ExpandingAreaTracker>(blast);
    area->duration = 1.0f;
    area->fullSize = Vector3(4, 4, 4);
    GameObject& ringObject = physics().Make("ring", Vector3f(0, 0, 0), nullptr);
    ScriptRef<OrvexEngine::MeshRenderer> renderer = Handle(ringObject)->AddComponent<OrvexEngine::MeshRenderer>();
    // Made by the test rather than by the scene, so TearDown has to destroy it, along with its
    // shader.
    material = New<OrvexEngine::Material>(ScriptString::FromUtf8(kRingShader));
    renderer->set_sharedMaterial(material);
    ScriptRef<RangeRingDisplay> ring = Add<RangeRingDisplay>(ringObject);
    ring->rangeSource = area;
    const ScriptRef<ScriptString> tint = ScriptString::FromUtf8(SwingTrail::kTintProperty);
    // Held before it grows: no size, most opaque.
    Handle(blast)->SetActive(false);
    scene.RunFrame();
    // Read after the frame, once the ring has tinted the renderer; the tint is written to the
    // renderer's copy, so the material made above would not show it.
    instance = renderer->get_sharedMaterial();
    EXPECT_EQ(ring->get_transform()->get_localScale(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(instance->GetColor(tint).a, 0.7f);
    Handle(blast)->SetActive(true);
    scene.RunFrames(30);
    const Vector3 size = area->get_areaSize();
    // The area has to be caught partway through its growth. At size 0 or at the full 4 the checks
    // below would pass or fail without showing the fade.
    ASSERT_GT(size.x, 0.0f);
    ASSERT_LT(size.x, 4.0f);
    const Vector3 scale = ring->get_transform()->get_localScale();
    // At a size of 2, for example, the ring would be 4.2 wide and 0.84 high, with an alpha of
    // 0.35. The factor of 0.2 on y is what keeps it flat.
    EXPECT_FLOAT_EQ(scale.x, size.x * 2.1f);
    EXPECT_FLOAT_EQ(scale.y, size.y * 2.1f * 0.2f);
    EXPECT_FLOAT_EQ(instance->GetColor(tint).a, 0.7f * (1.0f - size.x / 4.0f));
    EXPECT_FLOAT_EQ(instance->GetColor(tint).r, 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID
