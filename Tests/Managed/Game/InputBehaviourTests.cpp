// Behaviours driven by keys and the pointer: the sphere ship's turns, moves and repeated fire, its
// bullet's flight and end, the yaw rig's limit and spring back, and the tap spawner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Managed/Game/GameNames.h"
#include "Managed/Game/KeyboardSphereShip.h"
#include "Managed/Game/KeyboardSphereShipBullet.h"
#include "Managed/Game/KeyboardYawTilt.h"
#include "Managed/Game/TapSpawner.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/KeyCode.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Core/Objects/TagsAndLayers.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/LoggedText.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/InputManagerFixture.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::KeyCode;
using OrvexEngine::Vector3;

class InputBehaviourTest : public OrvexTest::InputManagerFixture {
protected:
    // Past the clock's first frames, which are longer than a refresh.
    void SetUp() override {
        InputManagerFixture::SetUp();
        RunFrames(2);
    }
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    void Hold(KeyCode key, bool down) { m_Input->SetKeyState(static_cast<int>(key), down); }
    // Frames of the player loop; what went down or up is news for one frame only.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame();
            m_Input->ClearFrameInput();
        }
    }

    OrvexTest::LogCapture log;   // the rigs' debug lines stay off the console
    OrvexTest::BehaviourScene scene;
};

class KeyboardShipTest : public InputBehaviourTest {
protected:
    void SetUp() override {
        InputBehaviourTest::SetUp();
        ship = Add<KeyboardSphereShip>(scene.MakeChild("ship", world));
        // A root object of its own, so that only the ship's shots sit beside the ship.
        GameObject& prefab = scene.Make("bullet");
        Add<KeyboardSphereShipBullet>(prefab);
        ship->bulletPrefab = Handle(prefab);
    }
    std::vector<ScriptRef<KeyboardSphereShipBullet>> Bullets() {
        std::vector<ScriptRef<KeyboardSphereShipBullet>> bullets;
        ScriptRef<OrvexEngine::Transform> parent = Handle(world)->get_transform();
        for (int32_t i = 0; i < parent->get_childCount(); ++i)
            if (ScriptRef<KeyboardSphereShipBullet> bullet = parent->GetChild(i)->GetComponent<KeyboardSphereShipBullet>()) bullets.push_back(bullet);
        return bullets;
    }

    GameObject& world = scene.Make("world");
    ScriptRef<KeyboardSphereShip> ship;
};

TEST_F(KeyboardShipTest, TheFirstShotLeavesInTheFrameControlGoesDownAndTheNextEveryTwentiethOfASecondUntilItIsUp) {
    Hold(KeyCode::LeftControl, true);
    RunFrames(1);
    EXPECT_EQ(Bullets().size(), 1u);
    std::vector<int> shotFrames;
    size_t seen = 1;
    for (int frame = 1; frame <= 30; ++frame) {
        RunFrames(1);
        if (Bullets().size() > seen) shotFrames.push_back(frame);
        seen = Bullets().size();
    }
    // Shot k is due 0.05 k seconds, 3 k frames, after the first; a frame's rounding may put it in
    // the next one or the one before.
    ASSERT_GE(shotFrames.size(), 9u);
    for (size_t k = 1; k <= shotFrames.size(); ++k) EXPECT_LE(std::abs(shotFrames[k - 1] - 3 * int(k)), 1) << k;
    Hold(KeyCode::LeftControl, false);
    RunFrames(1);
    const size_t fired = Bullets().size();
    RunFrames(10);
    EXPECT_EQ(Bullets().size(), fired);
}

TEST_F(KeyboardShipTest, HeldKeysTurnTheHeadingAndCarryTheShipOverTheSphere) {
    // Up carries the ship along its heading, A and D across it; left turns the heading a quarter in
    // a quarter of a second, so up then carries it along +x.
    struct Case { std::vector<KeyCode> turn; KeyCode key; Vector3 expected; };
    const float r = 0.6f;
    const Case cases[] = {
        {{}, KeyCode::UpArrow, Vector3(0, r, 0)},   {{}, KeyCode::DownArrow, Vector3(0, -r, 0)},
        {{}, KeyCode::A, Vector3(r, 0, 0)},         {{}, KeyCode::D, Vector3(-r, 0, 0)},
        {{KeyCode::LeftArrow}, KeyCode::UpArrow, Vector3(r, 0, 0)},
        {{KeyCode::RightArrow}, KeyCode::UpArrow, Vector3(-r, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        ship->heading = 0.0f;
        ship->orientation = OrvexEngine::Quaternion::get_identity();
        for (KeyCode turn : c.turn) {
            Hold(turn, true);
            RunFrames(15);
            Hold(turn, false);
        }
        EXPECT_NEAR(std::fabs(ship->heading), c.turn.empty() ? 0.0f : float(M_PI) / 2.0f, 1e-4f);
        Hold(c.key, true);
        RunFrames(30);   // 90 degrees at 180 a second
        Hold(c.key, false);
        RunFrames(1);
        OrvexTest::ExpectNear(ship->get_transform()->get_localPosition(), c.expected);
    }
}

TEST_F(KeyboardShipTest, ABulletFliesStraightAheadOverTheSphereAndIsGoneASecondAfterItStarts) {
    ship->heading = float(M_PI) / 2.0f;
    Handle(world)->get_transform()->set_position(Vector3(10, 0, 0));
    ship->Fire();
    ASSERT_EQ(Bullets().size(), 1u);
    ScriptRef<KeyboardSphereShipBullet> bullet = Bullets()[0];
    EXPECT_EQ(bullet->heading, ship->heading);
    ScriptRef<OrvexEngine::GameObject> flying = bullet->get_gameObject();
    RunFrames(20);   // 90 degrees at 270 a second
    OrvexTest::ExpectNear(bullet->get_transform()->get_localPosition(), Vector3(0.6f, 0, 0));
    OrvexTest::ExpectNear(bullet->get_transform()->get_position(), Vector3(10.6f, 0, 0));
    RunFrames(39);
    EXPECT_TRUE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(flying)));
    RunFrames(2);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(ScriptRef<OrvexEngine::Object>(flying)));
}

class KeyboardYawTest : public InputBehaviourTest {
protected:
    void SetUp() override {
        InputBehaviourTest::SetUp();
        GameObject& rig = scene.Make("rig");
        child = Handle(scene.MakeChild(Names::kTiltChildName, rig))->get_transform();
        tilt = Add<KeyboardYawTilt>(rig);
        RunFrames(1);   // start finds the child
    }
    // The child's yaw in degrees, -180 to 180.
    float Yaw() {
        const float y = child->get_localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    ScriptRef<OrvexEngine::Transform> child;
    ScriptRef<KeyboardYawTilt> tilt;
};

TEST_F(KeyboardYawTest, AHeldKeyYawsTheChildToSixtyDegreesAndItSpringsBackToExactlyZero) {
    ASSERT_TRUE(tilt->tiltChild);
    for (const auto& [key, sign] : {std::pair{KeyCode::D, -1.0f}, std::pair{KeyCode::A, 1.0f}}) {
        SCOPED_TRACE(sign);
        Hold(key, true);
        RunFrames(10);
        EXPECT_NEAR(Yaw(), sign * 10.0f, 1e-3f);
        EXPECT_TRUE(tilt->returning);
        // Held on at the limit it goes no further than a degree past sixty.
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames(1);
            EXPECT_LE(std::fabs(Yaw()), 61.0f + 1e-3f) << frame;
        }
        EXPECT_GE(std::fabs(Yaw()), 59.0f - 1e-3f);
        Hold(key, false);
        const float released = Yaw();
        RunFrames(10);
        EXPECT_NEAR(Yaw(), released - sign * 10.0f, 1e-3f);
        RunFrames(60);
        EXPECT_EQ(child->get_localEulerAngles().y, 0.0f);
        EXPECT_FALSE(tilt->returning);
    }
}

// Mouse button 0 is key code 323; the touch emulation of the mouse drives it from the first touch.
class TapSpawnerTest : public InputBehaviourTest {
protected:
    void SetUp() override {
        InputBehaviourTest::SetUp();
        GetRenderManager().SetWindowRect(Rectf(0, 0, 100, 100));
        GameObject& spawnerObject = scene.Make("spawner");
        spawnerObject.GetTransformPtr()->SetLocalRotation(Quaternionf(0, 0.6f, 0, 0.8f));
        spawner = Add<TapSpawner>(spawnerObject);
        spawner->prefab = Handle(scene.Make("seed"));
    }
    // The copies are no objects of the scene.
    void TearDown() override {
        for (const ScriptRef<OrvexEngine::GameObject>& copy : Spawned()) OrvexEngine::Object::DestroyImmediate(copy);
        InputBehaviourTest::TearDown();
    }
    // An orthographic main camera at z = -10 showing 10 x 10 units.
    void MakeMainCamera() {
        GameObject& eye = scene.Make("Main Camera");
        auto& camera = *static_cast<Camera*>(AddComponentByName(eye, "Camera", nullptr));
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.0f);
        eye.SetTag(kMainCameraTag);
        eye.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -10));
    }
    void Press(float x, float y) {
        m_Input->mousePosition[0] = x;
        m_Input->mousePosition[1] = y;
        m_Input->SetKeyState(323, true);
    }
    std::vector<ScriptRef<OrvexEngine::GameObject>> Spawned() {
        std::vector<ScriptRef<OrvexEngine::GameObject>> spawned;
        auto all = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<OrvexEngine::GameObject>());
        for (int32_t i = 0; i < all->GetLength(); ++i) {
            ScriptRef<OrvexEngine::GameObject> object = script_cast<OrvexEngine::GameObject>(all->GetReference(i));
            if (ToUtf8(object->get_name()) == "seed(Clone)") spawned.push_back(object);
        }
        return spawned;
    }

    ScriptRef<TapSpawner> spawner;
};

TEST_F(TapSpawnerTest, APressSpawnsOneCopyBehindTheScenePointWithTheSpawnersRotation) {
    MakeMainCamera();
    Press(75, 50);
    RunFrames(1);
    std::vector<ScriptRef<OrvexEngine::GameObject>> spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    OrvexTest::ExpectNear(spawned[0]->get_transform()->get_position(), Vector3(2.5f, 0, -20));
    EXPECT_LE(OrvexEngine::Quaternion::Angle(spawned[0]->get_transform()->get_rotation(), spawner->get_transform()->get_rotation()),
              1e-3f);
    RunFrames(5);   // held, not pressed again
    EXPECT_EQ(Spawned().size(), 1u);
    m_Input->SetKeyState(323, false);
    RunFrames(1);
    Press(25, 0);
    RunFrames(1);
    ASSERT_EQ(Spawned().size(), 2u);
}

TEST_F(TapSpawnerTest, WithoutAMainCameraAPressSpawnsNothingAndRaisesNothing) {
    Press(75, 50);
    RunFrames(1);
    EXPECT_TRUE(Spawned().empty());
    EXPECT_FALSE(OrvexTest::Logged(log, "Exception"));
}

}}  // namespace ::ORVEX_FILE_ID
