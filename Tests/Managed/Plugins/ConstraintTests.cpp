// Constraint components stepping in a scene of script behaviours, frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/BillboardConstraint.h"
#include "Managed/Plugins/ConstraintUtilities.h"
#include "Managed/Plugins/LookAtConstraint.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/ScreenPositionConstraint.h"
#include "Managed/Plugins/SmoothLookAtConstraint.h"
#include "Managed/Plugins/SmoothTransformConstraint.h"
#include "Managed/Plugins/TransformConstraint.h"
#include "Managed/Plugins/TurntableConstraint.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Core/Objects/ComponentUtility.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using Plugins::ConstraintUtilities;
using ManagedTransform = OrvexEngine::Transform;

// Fetches the script-side wrapper of the native transform, so the tests set and read poses through
// the same script API that the constraints use.
ScriptRef<ManagedTransform> HandleOf(GameObject& gameObject) {
    return ScriptRef<ManagedTransform>::FromObject(ObjectToScriptingObject(gameObject.GetTransformPtr()));
}

// Looks the class up by name in the plugins image, with an empty namespace. A missing image gives
// null, and callers pass the result straight to scene.Add.
ScriptClass* PluginClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Plugins::kPluginsImage);
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

// The cast is unchecked: T has to be the class whose name was given to PluginClass, or the fields
// are read at the wrong offsets.
template <class T> T* InstanceOf(MonoBehaviour& behaviour) { return static_cast<T*>(behaviour.GetInstance()); }

// Degrees of a turn about the world vertical, 0 to 360.
float Yaw(const ScriptRef<ManagedTransform>& transform) { return transform->get_eulerAngles().y; }

// Compares each component by plain difference, with no wrapping of angles: an Euler angle of
// 359.9999 does not match an expected 0, though both describe nearly the same turn.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The objects the constraints make for themselves (internal targets, the shared scale helper),
// left once the scene's objects are gone.
void DestroyConstraintHelpers() {
    // Collects every game object the search still finds, so it may run only after the scene has
    // been reset; earlier it would destroy the scene's own objects too. The array is a snapshot,
    // which keeps the indices valid while objects are destroyed, and a null result ends the loop
    // at once.
    ScriptRef<ScriptArray> objects = OrvexEngine::Object::FindObjectsOfType(OrvexEngine::TypeOfClass<OrvexEngine::GameObject>());
    for (int32_t i = 0; objects && i < objects->GetLength(); ++i)
        OrvexEngine::Object::DestroyImmediate(script_cast<OrvexEngine::Object>(objects->GetReference(i)));
}

// Gives each test a fresh behaviour scene and a list of cameras. Tests add constraints to scene
// objects, step them with scene.RunFrame and read the resulting pose; everything made on the way
// is destroyed in TearDown, so nothing leaks into the next test.
class Constraints : public testing::Test {
protected:
    // Binding the reference to the result of emplace relies on m_Scene being declared before
    // scene: members are initialised in declaration order, so the optional must already exist
    // here.
    Constraints() : scene(m_Scene.emplace()) {}
    // A square window of fixed size keeps the aspect ratio at 1, so viewport positions do not
    // depend on the machine running the tests.
    void SetUp() override { GetRenderManager().SetWindowRect(Rectf(0, 0, 64, 64)); }
    // The order matters. The time scale is restored through scene, which dangles once m_Scene is
    // reset; the cameras go next, newest first; the sweep for leftover objects comes last, when
    // the scene no longer owns any.
    void TearDown() override {
        scene.time.SetTimeScale(1.0f);
        for (auto it = m_Cameras.rbegin(); it != m_Cameras.rend(); ++it) DestroyObjectHighLevel(*it);
        m_Scene.reset();
        DestroyConstraintHelpers();
    }

    // A camera at z = -10 looking along +z over the 64x64 window.
    ScriptRef<OrvexEngine::Camera> MakeCamera(const char* name, bool orthographic) {
        // The camera object is created directly and not through scene.Make, so it is recorded in
        // m_Cameras for TearDown to destroy. The closing nullptr ends the variable list of
        // component names.
        GameObject& object = *CreateGameObject(name, "Transform", "Camera", nullptr);
        m_Cameras.push_back(&object);
        // From z = -10 the plane z = 0 lies at depth 10, the depth the screen position tests pass
        // to ViewportToWorldPoint.
        object.GetTransformPtr()->SetLocalPosition(Vector3f(0, 0, -10));
        auto camera = ScriptRef<OrvexEngine::Camera>::FromObject(ObjectToScriptingObject(object.QueryComponentExactClassID(kClassCamera)));
        camera->set_orthographic(orthographic);
        return camera;
    }

private:
    std::optional<OrvexTest::BehaviourScene> m_Scene;

protected:
    OrvexTest::BehaviourScene& scene;

private:
    // Plain pointers that TearDown destroys, so a test must not destroy one of these cameras
    // itself.
    std::vector<GameObject*> m_Cameras;
};

// Each case turns a new object, because ApplyRotationAxes overwrites the rotation it reads.
// WorldY, for example, turns (30, 45, 10) into (0, 45, 0), while All leaves the three angles as
// they were.
TEST_F(Constraints, RotationAxesKeepOneEulerAxis) {
    struct Case { ConstraintUtilities::RotationAxes axes; Vector3 kept; };
    const Case cases[] = {
        {ConstraintUtilities::RotationAxes::All, {30, 45, 10}},
        {ConstraintUtilities::RotationAxes::WorldX, {30, 0, 0}},
        {ConstraintUtilities::RotationAxes::WorldY, {0, 45, 0}},
        {ConstraintUtilities::RotationAxes::WorldZ, {0, 0, 10}},
    };
    for (const Case& c : cases) {
        ScriptRef<ManagedTransform> t = HandleOf(scene.Make("Turned"));
        // Three different angles, none of them zero, make a mix-up of two axes show in the result.
        t->set_eulerAngles(Vector3(30, 45, 10));
        ConstraintUtilities::ApplyRotationAxes(t, c.axes);
        ExpectNear(t->get_eulerAngles(), c.kept);
    }
}

// The parent's turn of 90 separates local angles from world angles. Keeping the local yaw of 30
// gives a world yaw of 90 + 30 = 120; writing the world yaw into the local angles would give 90 +
// 120 = 210 instead.
TEST_F(Constraints, LocalRotationAxesReadAnglesRelativeToTheParent) {
    GameObject& parent = scene.Make("Parent");
    HandleOf(parent)->set_eulerAngles(Vector3(0, 90, 0));
    ScriptRef<ManagedTransform> child = HandleOf(scene.MakeChild("Child", parent));
    child->set_localEulerAngles(Vector3(20, 30, 0));
    ConstraintUtilities::ApplyRotationAxes(child, ConstraintUtilities::RotationAxes::LocalY);
    ExpectNear(child->get_localEulerAngles(), {0, 30, 0});
    EXPECT_NEAR(Yaw(child), 120.0f, 1e-3f);
}

// Calls the helper directly, with no frame run in between, so each call is one step. At time scale
// 1 the step is 5 degrees; at time scale 0 it is 5 * 0 = 0 and the yaw stays at 5. The goal of 90
// is far enough away not to cut the step short.
TEST_F(Constraints, ConstantSpeedTurnsAFixedAngleScaledByTheGameSpeed) {
    ScriptRef<ManagedTransform> t = HandleOf(scene.Make("Turning"));
    const Quaternion goal = Quaternion::Euler(0, 90, 0);
    ConstraintUtilities::InterpolateRotationTo(t, goal, ConstraintUtilities::RotationInterpolation::ConstantSpeed, 5.0f);
    EXPECT_NEAR(Yaw(t), 5.0f, 1e-3f);
    scene.time.SetTimeScale(0.0f);
    ConstraintUtilities::InterpolateRotationTo(t, goal, ConstraintUtilities::RotationInterpolation::ConstantSpeed, 5.0f);
    EXPECT_NEAR(Yaw(t), 5.0f, 1e-3f);
}

// Shows that the speed counts per frame and not per second: the same half second gives 30 * 2 = 60
// degrees at one refresh a frame, but 15 * 2 = 30 at two.
TEST_F(Constraints, TurntableTurnsItsSpeedInDegreesEveryFrame) {
    for (int refreshesPerFrame : {1, 2}) {
        GameObject& table = scene.Make("Turntable");
        MonoBehaviour& behaviour = scene.Add(table, PluginClass("TurntableConstraint"));
        InstanceOf<Plugins::TurntableConstraint>(behaviour)->speed = 2.0f;
        ScriptRef<ManagedTransform> t = HandleOf(table);
        scene.RunFrame(refreshesPerFrame);
        // The baseline is read after a first frame, so turning done while the component starts up
        // is left out of the difference. The largest turn measured is 60 degrees, which keeps the
        // yaw clear of the wrap at 360.
        const float start = Yaw(t);
        // Half a second: 30 frames at 60 frames a second, 15 at 30.
        const int frames = 30 / refreshesPerFrame;
        for (int i = 0; i < frames; ++i) scene.RunFrame(refreshesPerFrame);
        EXPECT_NEAR(Yaw(t) - start, 2.0f * frames, 1e-2f) << refreshesPerFrame;
    }
}

// The target has scale 1 and the parent scale 2, so matching the target in world terms takes a
// local scale of 1 / 2 = 0.5. Copying the target's scale unconverted would leave 1.
TEST_F(Constraints, TransformConstraintScaleUndoesTheParentsScale) {
    GameObject& target = scene.Make("Target");
    GameObject& parent = scene.Make("Parent");
    parent.GetTransformPtr()->SetLocalScale(Vector3f(2, 2, 2));
    GameObject& follower = scene.MakeChild("Follower", parent);
    auto* constraint = InstanceOf<Plugins::TransformConstraint>(scene.Add(follower, PluginClass("TransformConstraint")));
    constraint->constrainScale = true;
    constraint->constrainPosition = false;
    constraint->set_target(HandleOf(target));
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_localScale(), {0.5f, 0.5f, 0.5f});
}

// The follower starts at y = -1, a value the target does not have, so a kept y can be told from a
// copied 4. Of the target's angles (20, 60, 0) WorldY lets the yaw of 60 through and drops the
// pitch of 20.
TEST_F(Constraints, TransformConstraintCopiesOnlyTheFlaggedPositionComponentsAndTheYaw) {
    GameObject& target = scene.Make("Target");
    HandleOf(target)->set_position(Vector3(3, 4, 5));
    HandleOf(target)->set_eulerAngles(Vector3(20, 60, 0));
    GameObject& follower = scene.Make("Follower");
    HandleOf(follower)->set_position(Vector3(0, -1, 0));
    auto* constraint = InstanceOf<Plugins::TransformConstraint>(scene.Add(follower, PluginClass("TransformConstraint")));
    constraint->outputPosY = false;
    constraint->constrainRotation = true;
    constraint->outputAxes = ConstraintUtilities::RotationAxes::WorldY;
    constraint->set_target(HandleOf(target));
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {3, -1, 5});
    ExpectNear(HandleOf(follower)->get_eulerAngles(), {0, 60, 0});
}

// Takes one follower through the modes in turn, so each part starts from the pose and settings the
// previous one left; reordering the parts changes the expected positions. The first frame runs in
// the mode a new constraint has, which leaves the object alone.
TEST_F(Constraints, MissingTargetModes) {
    GameObject& follower = scene.Make("Follower");
    HandleOf(follower)->set_position(Vector3(1, 2, 3));
    auto* constraint = InstanceOf<Plugins::TransformConstraint>(scene.Add(follower, PluginClass("TransformConstraint")));
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {1, 2, 3});
    {
        // The mode is set before the capture starts, and two frames then give two errors, one a
        // frame. The inner block ends the capture before the next mode is tried.
        constraint->set_noTargetMode(Plugins::TargetConstraintBase::NoTargetMode::Error);
        OrvexTest::LogCapture log;
        scene.RunFrame();
        scene.RunFrame();
        // An assertion that stops the test, because the lines below index the first message.
        ASSERT_EQ(log.Get().size(), 2u);
        EXPECT_NE(log.Get()[0].message.find("TransformConstraint"), std::string::npos);
        EXPECT_NE(log.Get()[0].message.find("Follower"), std::string::npos);
        EXPECT_EQ(log.Get()[0].mode, kLogModeScriptError);
    }
    constraint->set_noTargetMode(Plugins::TargetConstraintBase::NoTargetMode::ReturnToDefault);
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {0, 0, 0});
    // The internal target is made once, at the object's pose, and followed from then on.
    constraint->set_noTargetMode(Plugins::TargetConstraintBase::NoTargetMode::UseInternalTarget);
    ScriptRef<ManagedTransform> internal = constraint->get_target();
    ASSERT_TRUE(internal);
    EXPECT_EQ(constraint->get_target().Get(), internal.Get());
    // This moves the internal target and not the follower, which catches up in the frame that
    // follows.
    constraint->set_position(Vector3(7, 8, 9));
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {7, 8, 9});
    // Manual: one step at once, then only when asked.
    constraint->set_updateMode(Plugins::TargetConstraintBase::ConstraintUpdateMode::Manual);
    // The switch to Manual has to come before this move. Its immediate step then still finds the
    // target at (7, 8, 9) and changes nothing; the other way round it would carry the follower to
    // (1, 1, 1) and the check after the two frames would fail.
    constraint->set_position(Vector3(1, 1, 1));
    scene.RunFrame();
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {7, 8, 9});
    constraint->UpdateConstraint();
    ExpectNear(HandleOf(follower)->get_position(), {1, 1, 1});
}

// No frame is run here, so the steps come from two calls alone: the switch to Manual and
// UpdateConstraint. In Error mode each logs once, which makes the expected count 2.
TEST_F(Constraints, AStepAskedForByHandMeetsAMissingTargetByItsMode) {
    using Mode = Plugins::TargetConstraintBase::NoTargetMode;
    struct Case { Mode mode; Vector3 position; size_t errors; };
    for (const Case& c : {Case{Mode::DoNothing, {1, 2, 3}, 0}, Case{Mode::Error, {1, 2, 3}, 2}, Case{Mode::ReturnToDefault, {0, 0, 0}, 0}}) {
        GameObject& follower = scene.Make("Follower");
        HandleOf(follower)->set_position(Vector3(1, 2, 3));
        auto* constraint = InstanceOf<Plugins::TransformConstraint>(scene.Add(follower, PluginClass("TransformConstraint")));
        constraint->set_noTargetMode(c.mode);
        // Created anew in each round and before the switch, so that it counts the errors of both
        // steps and none from earlier cases.
        OrvexTest::LogCapture log;
        // The switch to Manual takes one step at once, then one more by hand.
        constraint->set_updateMode(Plugins::TargetConstraintBase::ConstraintUpdateMode::Manual);
        constraint->UpdateConstraint();
        EXPECT_EQ(log.Get().size(), c.errors) << int(c.mode);
        for (const OrvexTest::LoggedMessage& message : log.Get()) EXPECT_NE(message.message.find("Follower"), std::string::npos);
        ExpectNear(HandleOf(follower)->get_position(), c.position);
    }
}

// A camera with yaw 90 looks along +x, so the board has to face -x. The board stands well off the
// view axis: turning towards the camera's position instead of its plane would give another
// direction and fail. No target is set, as the billboard finds the camera itself.
TEST_F(Constraints, BillboardFacesTheCameraPlane) {
    ScriptRef<OrvexEngine::Camera> camera = MakeCamera("Viewer", false);
    ScriptRef<ManagedTransform> view = camera->get_transform();
    view->set_rotation(Quaternion::Euler(0, 90, 0));
    GameObject& board = scene.Make("Board");
    HandleOf(board)->set_position(Vector3(3, 1, 7));
    scene.Add(board, PluginClass("BillboardConstraint"));
    scene.RunFrame();
    ExpectNear(HandleOf(board)->get_forward(), -view->get_forward());
    ExpectNear(HandleOf(board)->get_up(), view->get_up());
}

// The camera is pitched down by 30 degrees and looks along (0, -0.5, 0.866). Facing its plane
// fully would tilt the board to (0, 0.5, -0.866); with useCameraUp off the vertical part is
// dropped, leaving (0, 0, -1).
TEST_F(Constraints, UprightBillboardTurnsAboutTheVerticalOnly) {
    ScriptRef<OrvexEngine::Camera> camera = MakeCamera("Viewer", false);
    camera->get_transform()->set_rotation(Quaternion::Euler(30, 0, 0));
    GameObject& board = scene.Make("Board");
    InstanceOf<Plugins::BillboardConstraint>(scene.Add(board, PluginClass("BillboardConstraint")))->useCameraUp = false;
    scene.RunFrame();
    ExpectNear(HandleOf(board)->get_up(), {0, 1, 0});
    ExpectNear(HandleOf(board)->get_forward(), {0, 0, -1});
}

// The camera made first renders layer 0 alone, so taking whichever camera comes first gives the
// wrong answer. The target is read straight after the component is added, without a frame.
TEST_F(Constraints, BillboardFindsTheCameraThatRendersItsLayer) {
    MakeCamera("Other", false)->set_cullingMask(1);
    ScriptRef<OrvexEngine::Camera> high = MakeCamera("High", false);
    // Layer 31 is the sign bit, so the mask is negative as an int32_t. A search testing for a
    // masked value greater than zero would miss this camera. Shifting an unsigned 1 keeps the
    // shift itself well defined.
    high->set_cullingMask(static_cast<int32_t>(1u << 31));
    GameObject& board = scene.Make("Board");
    board.SetLayer(31);
    auto* billboard = InstanceOf<Plugins::BillboardConstraint>(scene.Add(board, PluginClass("BillboardConstraint")));
    EXPECT_EQ(billboard->get_target().Get(), high->get_transform().Get());
}

// With pointAxis set to x, the looker at the origin has to turn its local x axis, and not its
// forward axis, towards the target on world +z.
TEST_F(Constraints, LookAtPointsTheChosenAxisAtTheTarget) {
    GameObject& target = scene.Make("Target");
    HandleOf(target)->set_position(Vector3(0, 0, 5));
    GameObject& looker = scene.Make("Looker");
    auto* look = InstanceOf<Plugins::LookAtConstraint>(scene.Add(looker, PluginClass("LookAtConstraint")));
    look->pointAxis = Vector3(1, 0, 0);
    look->set_target(HandleOf(target));
    scene.RunFrame();
    ExpectNear(HandleOf(looker)->get_rotation() * Vector3(1, 0, 0), {0, 0, 1});
    // The internal target starts one unit along the pointing axis, so the facing stays.
    look->set_noTargetMode(Plugins::TargetConstraintBase::NoTargetMode::UseInternalTarget);
    // The looker is at the origin, so the internal target's position is just the turned axis, here
    // (0, 0, 1), with no offset to add.
    ExpectNear(look->get_position(), HandleOf(looker)->get_rotation() * Vector3(1, 0, 0));
}

// The target is both sideways and above, so a full look-at would also pitch the looker. At 10
// degrees a frame three frames stay far short of the 90 degree yaw, and pitch and roll are checked
// on the way and not only on arrival.
TEST_F(Constraints, SmoothLookAtKeepsOnlyTheYawAndSkipsAZeroLookVector) {
    GameObject& target = scene.Make("Target");
    HandleOf(target)->set_position(Vector3(5, 5, 0));
    GameObject& looker = scene.Make("Looker");
    auto* look = InstanceOf<Plugins::SmoothLookAtConstraint>(scene.Add(looker, PluginClass("SmoothLookAtConstraint")));
    look->outputAxes = ConstraintUtilities::RotationAxes::WorldY;
    look->interpolation = ConstraintUtilities::RotationInterpolation::ConstantSpeed;
    look->speed = 10.0f;
    look->set_target(HandleOf(target));
    for (int i = 0; i < 3; ++i) {
        scene.RunFrame();
        const Vector3 angles = HandleOf(looker)->get_eulerAngles();
        EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
        EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
    }
    EXPECT_GT(Yaw(HandleOf(looker)), 0.0f);
    const Quaternion before = HandleOf(looker)->get_rotation();
    // Puts the target exactly on the looker. The look vector then has no length and no direction,
    // so the step has to leave the rotation as it was.
    HandleOf(target)->set_position(Vector3(0, 0, 0));
    scene.RunFrame();
    EXPECT_TRUE(HandleOf(looker)->get_rotation() == before);
}

// The starting share is a tenth of the remaining distance: 0 + 10 * 0.1 = 1, then 1 + 9 * 0.1 =
// 1.9.
TEST_F(Constraints, SmoothTransformCoversAShareOfTheDistancePerFrameWhateverTheFrameTime) {
    GameObject& target = scene.Make("Target");
    HandleOf(target)->set_position(Vector3(10, 0, 0));
    GameObject& follower = scene.Make("Follower");
    auto* smooth = InstanceOf<Plugins::SmoothTransformConstraint>(scene.Add(follower, PluginClass("SmoothTransformConstraint")));
    // Adding it ran the first step, before the target was set.
    smooth->set_target(HandleOf(target));
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {1, 0, 0});
    // This frame spans three refreshes and still covers one share. Scaling the step by the frame
    // time would take the follower further than 1.9.
    scene.RunFrame(3);
    ExpectNear(HandleOf(follower)->get_position(), {1.9f, 0, 0});
    // A share of 1 covers all that remains, so the follower arrives in one frame.
    smooth->positionSpeed = 1.0f;
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {10, 0, 0});
}

// Adding the component runs a step too, but the mode is still the initial one and nothing moves.
// One frame then takes the position from 10 to 10 - 10 * 0.1 = 9, while the scale, which has a
// rate of its own, goes from 3 to 1 at once.
TEST_F(Constraints, SmoothTransformReturnsGraduallyToTheOriginWithoutATarget) {
    GameObject& follower = scene.Make("Follower");
    HandleOf(follower)->set_position(Vector3(10, 0, 0));
    HandleOf(follower)->set_localScale(Vector3(3, 3, 3));
    auto* smooth = InstanceOf<Plugins::SmoothTransformConstraint>(scene.Add(follower, PluginClass("SmoothTransformConstraint")));
    smooth->constrainScale = true;
    smooth->set_noTargetMode(Plugins::TargetConstraintBase::NoTargetMode::ReturnToDefault);
    scene.RunFrame();
    ExpectNear(HandleOf(follower)->get_position(), {9, 0, 0});
    ExpectNear(HandleOf(follower)->get_localScale(), {1, 1, 1});
}

// Adds what a marker needs: an interface camera and a target on a layer that camera leaves out, so
// that the constraint can tell its two cameras apart by layer.
class ScreenPositionConstraints : public Constraints {
protected:
    static constexpr int kSceneLayer = 8;
    ScriptRef<OrvexEngine::Camera> MakeInterfaceCamera() {
        ScriptRef<OrvexEngine::Camera> camera = MakeCamera("Interface", true);
        // Mask 1 holds bit 0 alone, so kSceneLayer, bit 8, falls outside it.
        camera->set_cullingMask(1);
        return camera;
    }

    // A marker whose Awake runs once its target is set, as a scene loads it. The target is on a
    // layer the interface camera does not render.
    Plugins::ScreenPositionConstraint* MakeMarker(GameObject& target) {
        target.SetLayer(kSceneLayer);
        // Made inactive, so adding the component does not wake it yet. An active marker would run
        // Awake before the target and its layer are known.
        marker = &scene.Make("Marker", false);
        auto* constraint =
            InstanceOf<Plugins::ScreenPositionConstraint>(scene.Add(*marker, PluginClass("ScreenPositionConstraint")));
        constraint->set_target(HandleOf(target));
        // The constraint looks for its cameras as it wakes, so a test has to create them before
        // calling MakeMarker.
        marker->Activate();
        return constraint;
    }
    // Set by MakeMarker and null before that; the scene owns the object.
    GameObject* marker = nullptr;
};

// Checks first that waking filled in both cameras, then drives the target far off screen. At x =
// 1000 the horizontal position is held at 0.9, while y = 0 stays at the middle, 0.5.
TEST_F(ScreenPositionConstraints, ClampToRangeHoldsTheMarkerAtTheEdgeOfTheRange) {
    ScriptRef<OrvexEngine::Camera> sceneCamera = MakeCamera("Scene", false);
    ScriptRef<OrvexEngine::Camera> ortho = MakeInterfaceCamera();
    GameObject& target = scene.Make("Target");
    Plugins::ScreenPositionConstraint* constraint = MakeMarker(target);
    EXPECT_EQ(constraint->orthoCamera.Get(), ortho.Get());
    EXPECT_EQ(constraint->targetCamera.Get(), sceneCamera.Get());
    constraint->offscreenMode = Plugins::ScreenPositionConstraint::OffscreenMode::ClampToRange;
    constraint->horizontalRange = OrvexEngine::Vector2(0.1f, 0.9f);
    constraint->verticalRange = OrvexEngine::Vector2(0.1f, 0.9f);
    HandleOf(target)->set_position(Vector3(1000, 0, 0));
    scene.RunFrame();
    // Where the interface camera shows 90 % of the width at the target's depth, on the plane z = 0.
    Vector3 expected = ortho->ViewportToWorldPoint(Vector3(0.9f, 0.5f, 10.0f));
    // An orthographic camera at z = -10 puts depth 10 on z = 0 already, so this removes no more
    // than rounding.
    expected.z = 0.0f;
    ExpectNear(HandleOf(*marker)->get_position(), expected, 1e-4f);
    // Leaves the range on both axes at once, to the left and above, which gives the corner (0.1,
    // 0.9).
    HandleOf(target)->set_position(Vector3(-1000, 1000, 0));
    scene.RunFrame();
    expected = ortho->ViewportToWorldPoint(Vector3(0.1f, 0.9f, 10.0f));
    expected.z = 0.0f;
    ExpectNear(HandleOf(*marker)->get_position(), expected, 1e-4f);
}

TEST_F(ScreenPositionConstraints, StopOutsideRangeLeavesTheMarkerWhereItWas) {
    MakeCamera("Scene", false);
    MakeInterfaceCamera();
    GameObject& target = scene.Make("Target");
    Plugins::ScreenPositionConstraint* constraint = MakeMarker(target);
    constraint->offscreenMode = Plugins::ScreenPositionConstraint::OffscreenMode::StopOutsideRange;
    scene.RunFrame();
    // Recorded after a step with the target at the origin, 10 units in front of the camera; moving
    // the target to z = -20 then puts it 10 units behind.
    const Vector3 onScreen = HandleOf(*marker)->get_position();
    // Behind the scene camera.
    HandleOf(target)->set_position(Vector3(0, 0, -20));
    scene.RunFrame();
    ExpectNear(HandleOf(*marker)->get_position(), onScreen);
}

// No camera exists in this test, so waking finds none and orthoCamera stays null. The marker is
// placed after waking, at a point other than the target's, so any following would show.
TEST_F(ScreenPositionConstraints, WithoutCamerasTheStepIsSkipped) {
    GameObject& target = scene.Make("Target");
    HandleOf(target)->set_position(Vector3(4, 4, 4));
    Plugins::ScreenPositionConstraint* constraint = MakeMarker(target);
    EXPECT_FALSE(constraint->orthoCamera);
    HandleOf(*marker)->set_position(Vector3(1, 2, 3));
    scene.RunFrame();
    ExpectNear(HandleOf(*marker)->get_position(), {1, 2, 3});
}

// A switch to every frame made while the constraint is off waits for it to be on: the object stays
// put meanwhile, and once on it follows at one step a frame.
TEST_F(Constraints, EveryFrameSetWhileSwitchedOffStartsOneLoopWhenSwitchedOn) {
    // Covers both ways of being off: the whole object deactivated, or the component alone
    // disabled.
    for (const bool objectOff : {false, true}) {
        GameObject& target = scene.Make("Target");
        HandleOf(target)->set_position(Vector3(10, 0, 0));
        GameObject& follower = scene.Make("Follower");
        auto* smooth = InstanceOf<Plugins::SmoothTransformConstraint>(scene.Add(follower, PluginClass("SmoothTransformConstraint")));
        smooth->set_target(HandleOf(target));
        if (objectOff) follower.Deactivate();
        else smooth->set_enabled(false);
        OrvexTest::LogCapture log;
        smooth->set_updateMode(Plugins::TargetConstraintBase::ConstraintUpdateMode::EveryFrame);
        // The argument makes this one frame of two refreshes, not two frames.
        scene.RunFrame(2);
        // The first message is read only when the check fails, which is when the log has one.
        EXPECT_TRUE(log.Get().empty()) << log.Get()[0].message;
        ExpectNear(HandleOf(follower)->get_position(), {0, 0, 0});
        // Switching on takes the first step at once, then one a frame.
        if (objectOff) follower.Activate();
        else smooth->set_enabled(true);
        ExpectNear(HandleOf(follower)->get_position(), {1, 0, 0});
        scene.RunFrame();
        // One loop gives 1 + 9 * 0.1 = 1.9. A second loop, left over from the mode change, would
        // add another step in this frame and reach 2.71.
        ExpectNear(HandleOf(follower)->get_position(), {1.9f, 0, 0});
    }
}

}}  // namespace ::ORVEX_FILE_ID

