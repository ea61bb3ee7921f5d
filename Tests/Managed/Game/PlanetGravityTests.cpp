/*
 * Drops small bodies onto a sphere planet in a real physics scene and checks how they are pulled,
 * turned upright, landed, dragged and made to jump. The fixture builds the planet and its
 * attractor first, then hands that attractor to each body it makes. The tests run the script
 * callbacks by hand: Start once at creation, then FixedUpdate before each simulation step. Contact
 * counts and drag therefore change only as steps are run, and some tests call a method without a
 * step to see its own effect alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "Managed/Game/FauxGravityAttractor.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/GravityBody.h"
#include "Managed/Game/InputGravityBody.h"
#include "Managed/Game/SoundManager.h"
#include "Managed/Game/SurfaceBody.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Managed/OrvexEngine/Collision.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/SphereCollider.h"
#include "Tests/Managed/Game/MadeManagers.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using Game::FauxGravityAttractor;
using Game::GravityBody;
using OrvexEngine::Vector3;
using OrvexTest::PhysicsScene;

// The two radii fix where a landed body rests: its centre is 5 + 0.5 = 5.5 from the origin. A body
// made at height 6 has only half a unit to fall.
constexpr float kPlanetRadius = 5.0f;
constexpr float kBodyRadius = 0.5f;

template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }
template <class T> ScriptRef<T> Script(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// In degrees, from 0 to 180. Neither vector may be zero, since the dot product is divided by both
// lengths.
float AngleBetween(Vector3 a, Vector3 b) {
    const float cosine = (a.x * b.x + a.y * b.y + a.z * b.z) / (Length(a) * Length(b));
    // Rounding can put the cosine of two nearly parallel vectors just past 1, where acos gives
    // NaN, so it is clamped first.
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * 180.0f / float(M_PI);
}

// A sphere planet at the origin that pulls, and bodies that it pulls, set up as their start does.
class PlanetGravityTest : public testing::Test {
protected:
    void SetUp() override {
        // Tags outlive a single test, so the table is reset before the ground tag is registered.
        // The planet can take the tag's number only after that.
        ResetTagsAndLayers();
        RegisterTag(kFirstUserTag, Game::Names::kGroundTag);
        GameObject& planet = m_Scene.Make("planet", Vector3f(0, 0, 0), "SphereCollider", nullptr);
        planet.SetTag(kFirstUserTag);
        m_Scene.Get<SphereCollider>(planet, kClassSphereCollider).SetRadius(kPlanetRadius);
        m_Attractor = Script<FauxGravityAttractor>(m_Scene.AddScript(planet, ClassOf<FauxGravityAttractor>()));
    }
    // A body landing plays its sound, which makes the sound manager.
    void TearDown() override {
        OrvexTest::ReleaseMadeManager(Game::SoundManager::instance);
        OrvexTest::ForgetKeptObjects();
    }
    // The klass may be a class derived from GravityBody. The reference returned is still to the
    // base, so a test that needs the derived members casts it.
    ScriptRef<GravityBody> MakeBody(const Vector3f& position, float mass = 1.0f, ScriptClass* klass = ClassOf<GravityBody>()) {
        GameObject& object = m_Scene.Make("body", position, "SphereCollider", "Rigidbody", nullptr);
        m_Scene.Get<SphereCollider>(object, kClassSphereCollider).SetRadius(kBodyRadius);
        m_Scene.Get<Rigidbody>(object, kClassRigidbody).SetMass(mass);
        ScriptRef<GravityBody> body = Script<GravityBody>(m_Scene.AddScript(object, klass));
        // Set before Start, so that Start already finds the planet. A test that wants a body
        // without one clears it afterwards.
        body->attractor = m_Attractor;
        body->Start();
        return body;
    }
    // The player loop's fixed step: the behaviours' fixed update, then the simulation.
    void FixedSteps(std::initializer_list<ScriptRef<GravityBody>> bodies, int count) {
        for (int i = 0; i < count; ++i) {
            // Every body's script runs before the one simulation step they share, so a force added
            // here already counts in that step. A body left out of the list is still simulated,
            // but its script does not run.
            for (const ScriptRef<GravityBody>& body : bodies) body->FixedUpdate();
            m_Scene.Step();
        }
    }
    PhysicsScene m_Scene;
    ScriptRef<FauxGravityAttractor> m_Attractor;
};

TEST_F(PlanetGravityTest, TheStrengthAcceleratesTheBodyTowardTheCentreWhateverItsMass) {
    ScriptRef<GravityBody> body = MakeBody(Vector3f(0, 20, 0), 2.0f);
    EXPECT_FALSE(body->get_rigidbody()->get_useGravity());
    EXPECT_TRUE(body->get_rigidbody()->get_freezeRotation());
    FixedSteps({body}, 1);
    // A force of 20 on 2 kg: 10 units/s² toward the centre for one step.
    const float step = m_Scene.time.GetFixedDeltaTime();
    const Vector3 velocity = body->get_rigidbody()->get_velocity();
    // From rest, one step gives acceleration times step length: with a step of 0.02 s that would
    // be -0.2.
    EXPECT_NEAR(velocity.y, -10.0f * step, 1e-4f);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-5f);
}

TEST_F(PlanetGravityTest, ABodyTurnsATenthOfTheWayUprightPerPull) {
    ScriptRef<GravityBody> body = MakeBody(Vector3f(0, 20, 0));
    ScriptRef<OrvexEngine::Transform> transform = body->get_transform();
    // Lays the body on its side: its up axis now points along -x, a right angle from the planet's
    // outward direction.
    transform->set_rotation(OrvexEngine::Quaternion::AngleAxis(90.0f, Vector3{0, 0, 1}));
    ASSERT_NEAR(AngleBetween(transform->get_up(), Vector3{0, 1, 0}), 90.0f, 1e-3f);
    // Called directly and with no simulation step, so exactly one pull's turn is measured: a tenth
    // of 90 degrees is 9, which leaves 81.
    m_Attractor->Attract(body);
    EXPECT_NEAR(AngleBetween(transform->get_up(), Vector3{0, 1, 0}), 81.0f, 0.01f);
}

TEST_F(PlanetGravityTest, ABodyWhoseRotationIsFreeIsPulledButNotTurned) {
    ScriptRef<GravityBody> body = MakeBody(Vector3f(0, 20, 0));
    // MakeBody has already run Start, which leaves the rotation frozen, so it has to be freed
    // afterwards.
    body->get_rigidbody()->set_freezeRotation(false);
    ScriptRef<OrvexEngine::Transform> transform = body->get_transform();
    transform->set_rotation(OrvexEngine::Quaternion::AngleAxis(90.0f, Vector3{0, 0, 1}));
    m_Attractor->Attract(body);
    EXPECT_NEAR(AngleBetween(transform->get_up(), Vector3{0, 1, 0}), 90.0f, 1e-3f);
}

TEST_F(PlanetGravityTest, DroppedBodiesComeToRestOnTheSurfaceStandingUpright) {
    ScriptRef<GravityBody> above = MakeBody(Vector3f(0, 9, 0));
    // Off the axes and heavier: it starts about 7.28 from the centre, so landing and standing
    // upright are also checked along a slanted direction.
    ScriptRef<GravityBody> beside = MakeBody(Vector3f(-7, 0, 2), 3.0f);
    ScriptRef<GravityBody> floating = MakeBody(Vector3f(0, -9, 0));
    floating->attractor = nullptr;   // no planet: it floats
    ScriptRef<GravityBody> steered = MakeBody(Vector3f(0, 0, -9), 1.0f, ClassOf<Game::InputGravityBody>());
    FixedSteps({above, beside, floating, steered}, 400);
    for (const ScriptRef<GravityBody>& body : {above, beside}) {
        const Vector3 position = body->get_transform()->get_position();
        EXPECT_NEAR(Length(position), kPlanetRadius + kBodyRadius, 0.05f);
        EXPECT_LT(Length(body->get_rigidbody()->get_velocity()), 0.1f);
        // With the planet at the origin, a body's position is also its outward direction, so it
        // can be compared with the up axis.
        EXPECT_LT(AngleBetween(body->get_transform()->get_up(), position), 1.0f);
    }
    // Neither a body without a planet nor a steered one is pulled by the fixed step.
    EXPECT_NEAR(floating->get_transform()->get_position().y, -9.0f, 1e-4f);
    EXPECT_NEAR(steered->get_transform()->get_position().z, -9.0f, 1e-4f);
}

TEST_F(PlanetGravityTest, GroundContactsKeepTheDragAndLeavingTheGroundGivesTheAirDrag) {
    m_Attractor->airDrag = 0.25f;
    ScriptRef<GravityBody> body = MakeBody(Vector3f(0, 6, 0));
    FixedSteps({body}, 120);
    ASSERT_EQ(body->GetGroundContacts(), 1);
    // A value set by hand as a marker: it differs from the air drag, so finding it unchanged after
    // five steps shows that the contact did not overwrite it.
    body->get_rigidbody()->set_drag(3.0f);
    FixedSteps({body}, 5);
    EXPECT_EQ(body->get_rigidbody()->get_drag(), 3.0f);
    // Moving the transform does not itself end the contact. The steps that follow let the physics
    // report it and the body's script react.
    body->get_transform()->set_position(Vector3{0, 40, 0});
    FixedSteps({body}, 2);
    EXPECT_EQ(body->GetGroundContacts(), 0);
    EXPECT_EQ(body->get_rigidbody()->get_drag(), 0.25f);
}

// A ground destroyed while touched ends its touch with no collider: the body keeps its count and
// raises nothing.
TEST_F(PlanetGravityTest, ATouchEndedByAPartyThatIsGoneRaisesNothing) {
    ScriptRef<GravityBody> body = MakeBody(Vector3f(0, 6, 0));
    FixedSteps({body}, 120);
    ASSERT_EQ(body->GetGroundContacts(), 1);
    EXPECT_NO_THROW(body->OnCollisionExit(New<OrvexEngine::Collision>()));
    // The body still rests on the planet and no step was run, so the count could have changed only
    // through the call above.
    EXPECT_EQ(body->GetGroundContacts(), 1);
}

// The vehicle's body runs the pull in its drive step, once per fixed step.
TEST_F(PlanetGravityTest, ASurfaceBodyJumpsOnlyFromTheGroundAndNeverSlidesSideways) {
    auto surface = script_cast<Game::SurfaceBody>(MakeBody(Vector3f(0, 6, 0), 1.0f, ClassOf<Game::SurfaceBody>()));
    surface->JumpSpeed = 5.0f;
    // FixedSteps does not call DriveStep, so this loop puts it between the fixed update and the
    // simulation.
    const auto driveSteps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            surface->FixedUpdate();
            surface->DriveStep();
            m_Scene.Step();
        }
    };
    driveSteps(120);
    ASSERT_EQ(surface->GetGroundContacts(), 1);
    // Kept as the expected jump direction, since a landed body may lean slightly from the world's
    // y axis.
    const Vector3 up = surface->get_transform()->get_up();
    ScriptRef<OrvexEngine::Rigidbody> rigidbody = surface->get_rigidbody();
    // A purely sideways speed of 2 in the body's own axes. No simulation step follows, so the zero
    // read back is the work of DriveStep and not of friction.
    rigidbody->set_velocity(surface->get_transform()->TransformDirection(Vector3{2.0f, 0.0f, 0.0f}));
    surface->DriveStep();
    EXPECT_NEAR(Length(rigidbody->get_velocity()), 0.0f, 1e-3f);

    surface->Jump(true);
    // The jump is carried out here, not in Jump. The velocity was just brought to zero, so it
    // should now be JumpSpeed, 5, along the up axis, with the request used up.
    surface->DriveStep();
    const Vector3 jump = rigidbody->get_velocity();
    EXPECT_NEAR(jump.x, up.x * 5.0f, 1e-3f);
    EXPECT_NEAR(jump.y, up.y * 5.0f, 1e-3f);
    EXPECT_FALSE(surface->JumpRequested);

    surface->get_transform()->set_position(Vector3{0, 40, 0});
    // Clears the speed left from the jump, so the body starts its time in the air at rest.
    rigidbody->set_velocity(Vector3{0, 0, 0});
    driveSteps(2);
    ASSERT_EQ(surface->GetGroundContacts(), 0);
    surface->Jump(false);
    EXPECT_FALSE(surface->JumpRequested);
    EXPECT_FLOAT_EQ(surface->JumpScale, surface->LowJumpScale);
}

}}  // namespace ::ORVEX_FILE_ID
