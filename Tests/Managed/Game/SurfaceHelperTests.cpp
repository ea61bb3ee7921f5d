// World helpers that need the physics scene: standing an object on the planet's surface, and a
// trigger that passes a message on when the expected object enters it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/Game/MessageForwarder.h"
#include "Managed/Game/SurfaceAligner.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::ExpectNear;
using OrvexTest::PhysicsScene;

// Gives a typed script handle to a behaviour the scene made on the engine side, so that a test can
// set its fields and call its methods directly.
template <class T> ScriptRef<T> Script(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }
template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }
ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
    return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
}

// Each test gets its own scene with a planet of radius 5 at the origin. The aligner is called by
// hand, so no frame has to run between placing an object and checking it.
class SurfaceAlignerTest : public testing::Test {
protected:
    void SetUp() override {
        scene.Get<SphereCollider>(planet, kClassSphereCollider).SetRadius(5.0f);
        scene.physics.SimulateZeroTimeScale();   // the planet's collider joins the physics world
    }
    ScriptRef<Game::SurfaceAligner> MakeAligner(Vector3 position, Vector3 forward) {
        // The object is made with no collider, so aligners left over from earlier cases add no
        // surface of their own to the scene.
        GameObject& object = scene.Make("aligned", Vector3f(position.x, position.y, position.z), nullptr);
        ScriptRef<Game::SurfaceAligner> aligner = Script<Game::SurfaceAligner>(scene.AddScript(object, ClassOf<Game::SurfaceAligner>()));
        aligner->get_transform()->set_rotation(OrvexEngine::Quaternion::LookRotation(forward));
        return aligner;
    }

    PhysicsScene scene;
    // Its initialiser uses scene, and members are initialised in the order they are declared, so
    // it has to stay below it.
    GameObject& planet = scene.Make("planet", Vector3f(0, 0, 0), "SphereCollider", nullptr);
};

TEST_F(SurfaceAlignerTest, ItStandsOnTheSurfaceBelowFacingAlongIt) {
    struct Case { Vector3 start, forward, surface, up, facing; } cases[] = {
        {{0, 8, 0}, {0, 0.6f, 0.8f}, {0, 5, 0}, {0, 1, 0}, {0, 0, 1}},
        {{6, 8, 0}, {0, 0, 1}, {3, 4, 0}, {0.6f, 0.8f, 0}, {0, 0, 1}},
        {{0, 0, -9}, {1, 0, 1}, {0, 0, -5}, {0, 0, -1}, {1, 0, 0}},
    };
    // In the second case the start (6, 8, 0) is 10 from the centre, so up is (0.6, 0.8, 0) and the
    // surface point is 5 times that, (3, 4, 0). In the first, the forward (0, 0.6, 0.8) loses its
    // part along up, which leaves (0, 0, 0.8), or (0, 0, 1) at unit length.
    for (const Case& c : cases) {
        ScriptRef<Game::SurfaceAligner> aligner = MakeAligner(c.start, c.forward);
        ASSERT_TRUE(aligner->Align());
        const ScriptRef<OrvexEngine::Transform> placed = aligner->get_transform();
        ExpectNear(placed->get_position(), c.surface, 1e-3f);
        ExpectNear(placed->get_up(), c.up, 1e-3f);
        ExpectNear(placed->get_forward(), c.facing, 1e-3f);
    }
}

TEST_F(SurfaceAlignerTest, WithNoSurfaceBelowItStaysAsItIs) {
    planet.Deactivate();
    // The forward is tilted on purpose: had the rotation been levelled before the surface was
    // looked for, it would read (0, 0, 1) below.
    ScriptRef<Game::SurfaceAligner> aligner = MakeAligner({0, 8, 0}, {0, 0.6f, 0.8f});
    EXPECT_FALSE(aligner->Align());
    ExpectNear(aligner->get_transform()->get_position(), {0, 8, 0}, 1e-3f);
    ExpectNear(aligner->get_transform()->get_forward(), {0, 0.6f, 0.8f}, 1e-3f);
}

TEST(MessageForwarderTest, OnlyTheExpectedObjectEnteringTheTriggerSendsTheMessage) {
    PhysicsScene scene;
    // The event list is shared by the tests that use these scripts, so entries from an earlier one
    // have to go first.
    OrvexTest::PhysicsEvents().clear();
    GameObject& gate = scene.Make("gate", Vector3f(0, 0, 0), "SphereCollider", nullptr);
    scene.Get<SphereCollider>(gate, kClassSphereCollider).SetIsTrigger(true);
    // The receiver stands 50 away and has no collider, so it gets no trigger event of its own. An
    // entry under its name can only come from the forwarder.
    GameObject& receiver = scene.Make("receiver", Vector3f(50, 0, 0), nullptr);
    scene.AddScript(receiver, ClassOf<PhysicsTestScripts::TriggerScript>());
    ScriptRef<Game::MessageForwarder> forwarder = Script<Game::MessageForwarder>(scene.AddScript(gate, ClassOf<Game::MessageForwarder>()));
    GameObject& expected = scene.Make("expected", Vector3f(30, 0, 0), "SphereCollider", "Rigidbody", nullptr);
    GameObject& stranger = scene.Make("stranger", Vector3f(0, 0.2f, 0), "SphereCollider", "Rigidbody", nullptr);
    // Without gravity the bodies stay where they are put: the stranger inside the gate, the
    // expected one 30 away until it is moved.
    for (GameObject* body : {&expected, &stranger}) scene.Get<Rigidbody>(*body, kClassRigidbody).SetUseGravity(false);
    forwarder->expected = Handle(expected);
    forwarder->receiver = Handle(receiver);
    forwarder->message = ScriptString::FromUtf8("OnTriggerStay");

    // The stranger already overlaps the gate in this step, and nothing may be sent for it.
    scene.Step();
    EXPECT_EQ(OrvexTest::PhysicsEvents(), std::vector<std::string>{});
    // Now the expected body is inside as well. The list must hold exactly one entry, so the
    // stranger, still in the gate, adds none.
    scene.Get<Rigidbody>(expected, kClassRigidbody).SetPosition(Vector3f(0, -0.2f, 0));
    scene.Step();
    EXPECT_EQ(OrvexTest::PhysicsEvents(), std::vector<std::string>{"receiver:OnTriggerStay"});
}

}}  // namespace ::ORVEX_FILE_ID
