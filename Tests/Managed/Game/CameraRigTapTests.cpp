// The camera rig's taps over boxes in the physics scene: only an object on the tap layer within
// reach hears them.
#include <gtest/gtest.h>

#include "Managed/Game/PlanetCameraRig.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/MonoBehaviour.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"
#include "Tests/Runtime/Physics/PhysicsTestScripts.h"

namespace OrvexTest {

// Counts the taps its object hears.
class TapRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(TapRecorder);
public:
    int32_t taps;
    // The test never calls this itself, so a count rises only when a tap from the rig gets
    // through.
    void OnTapped() { ++taps; }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::TapRecorder, kPhysicsScriptsImage, "", "TapRecorder") {
    c.field(ORVEX_FIELD(Public, taps)).method(ORVEX_METHOD(Public, OnTapped));
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::TapRecorder;

// T has to be the class the behaviour was added with, as Box and SetUp do by naming the same type
// twice.
template <class T> ScriptRef<T> Script(MonoBehaviour& behaviour) { return ScriptRef<T>::FromObject(behaviour.GetInstance()); }
template <class T> ScriptClass* ClassOf() { return Orvex::Script::ScriptClassOf<T>::Get(); }

class CameraRigTapTest : public testing::Test {
protected:
    void SetUp() override {
        // The camera sits ten units back on z, so boxes placed around z = 0 lie in front of it.
        GameObject& cameraObject = scene.Make("camera", Vector3f(0, 0, -10), "Camera", nullptr);
        rig = Script<Game::PlanetCameraRig>(scene.AddScript(cameraObject, ClassOf<Game::PlanetCameraRig>()));
        scene.physics.SimulateZeroTimeScale();   // the boxes join the physics world
    }
    // A box on that layer, hearing taps.
    ScriptRef<TapRecorder> Box(const char* name, Vector3f position, int layer) {
        GameObject& box = scene.Make(name, position, "BoxCollider", nullptr);
        box.SetLayer(layer);
        return Script<TapRecorder>(scene.AddScript(box, ClassOf<TapRecorder>()));
    }
    void TapOver(const ScriptRef<TapRecorder>& box) {
        // Projects the box's centre through the rig's own camera and taps that pixel. The rig gets
        // two screen coordinates and no hint of the box, so it has to find the object itself.
        const Vector3 screen = rig->get_camera()->WorldToScreenPoint(box->get_transform()->get_position());
        rig->TapAt(screen.x, screen.y);
    }

    // Declared before the rig reference, so the scene is destroyed after it.
    OrvexTest::PhysicsScene scene;
    ScriptRef<Game::PlanetCameraRig> rig;
};

TEST_F(CameraRigTapTest, OnlyTheTappedObjectOnTheTapLayerWithinReachHearsTheTap) {
    ScriptRef<TapRecorder> tappable = Box("tappable", Vector3f(-3, 0, 0), 8);
    // Mirrors the first box at the same distance from the camera, so the layer alone can rule it
    // out.
    ScriptRef<TapRecorder> otherLayer = Box("other layer", Vector3f(3, 0, 0), 9);
    // Shares the tap layer with the first box, so distance alone can rule it out: from z = -10 it
    // is about 160 units away, the first box about 10.4.
    ScriptRef<TapRecorder> beyondReach = Box("beyond reach", Vector3f(0, 3, 150), 8);
    // The boxes were made after SetUp's step, so the physics world needs another one before the
    // taps.
    scene.physics.SimulateZeroTimeScale();
    TapOver(tappable);
    TapOver(otherLayer);
    TapOver(beyondReach);
    // Negative coordinates lie off the screen. This tap must leave the counts as they are.
    rig->TapAt(-500, -500);
    EXPECT_EQ(tappable->taps, 1);
    EXPECT_EQ(otherLayer->taps, 0);
    EXPECT_EQ(beyondReach->taps, 0);
}

}}  // namespace ::ORVEX_FILE_ID
