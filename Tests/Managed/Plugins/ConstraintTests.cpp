// Constraint components stepping in a scene of script behaviours, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/ConstraintUtilities.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Managed/Plugins/TurntableConstraint.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Core/Settings/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Quaternion;
using OrvexEngine::Vector3;
using Plugins::ConstraintUtilities;
using ManagedTransform = OrvexEngine::Transform;

ScriptRef<ManagedTransform> HandleOf(GameObject& gameObject) {
    return ScriptRef<ManagedTransform>::FromObject(ObjectToScriptingObject(gameObject.GetTransformPtr()));
}

ScriptClass* PluginClass(const char* name) {
    Orvex::Script::Image* image = Domain::Get()->FindImage(Plugins::kPluginsImage);
    return image != nullptr ? image->FindClass("", name) : nullptr;
}

template <class T> T* InstanceOf(MonoBehaviour& behaviour) { return static_cast<T*>(behaviour.GetInstance()); }

// Degrees of a turn about the world vertical, 0 to 360.
float Yaw(const ScriptRef<ManagedTransform>& transform) { return transform->get_eulerAngles().y; }

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Constraints : public testing::Test {
protected:
    void TearDown() override { scene.time.SetTimeScale(1.0f); }
    OrvexTest::BehaviourScene scene;
};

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
        t->set_eulerAngles(Vector3(30, 45, 10));
        ConstraintUtilities::ApplyRotationAxes(t, c.axes);
        ExpectNear(t->get_eulerAngles(), c.kept);
    }
}

TEST_F(Constraints, LocalRotationAxesReadAnglesRelativeToTheParent) {
    GameObject& parent = scene.Make("Parent");
    HandleOf(parent)->set_eulerAngles(Vector3(0, 90, 0));
    ScriptRef<ManagedTransform> child = HandleOf(scene.MakeChild("Child", parent));
    child->set_localEulerAngles(Vector3(20, 30, 0));
    ConstraintUtilities::ApplyRotationAxes(child, ConstraintUtilities::RotationAxes::LocalY);
    ExpectNear(child->get_localEulerAngles(), {0, 30, 0});
    EXPECT_NEAR(Yaw(child), 120.0f, 1e-3f);
}

TEST_F(Constraints, ConstantSpeedTurnsAFixedAngleScaledByTheGameSpeed) {
    ScriptRef<ManagedTransform> t = HandleOf(scene.Make("Turning"));
    const Quaternion goal = Quaternion::Euler(0, 90, 0);
    ConstraintUtilities::InterpolateRotationTo(t, goal, ConstraintUtilities::RotationInterpolation::ConstantSpeed, 5.0f);
    EXPECT_NEAR(Yaw(t), 5.0f, 1e-3f);
    scene.time.SetTimeScale(0.0f);
    ConstraintUtilities::InterpolateRotationTo(t, goal, ConstraintUtilities::RotationInterpolation::ConstantSpeed, 5.0f);
    EXPECT_NEAR(Yaw(t), 5.0f, 1e-3f);
}

TEST_F(Constraints, TurntableTurnsItsSpeedInDegreesEveryFrame) {
    for (int refreshesPerFrame : {1, 2}) {
        GameObject& table = scene.Make("Turntable");
        MonoBehaviour& behaviour = scene.Add(table, PluginClass("TurntableConstraint"));
        InstanceOf<Plugins::TurntableConstraint>(behaviour)->speed = 2.0f;
        ScriptRef<ManagedTransform> t = HandleOf(table);
        scene.RunFrame(refreshesPerFrame);
        const float start = Yaw(t);
        // Half a second: 30 frames at 60 frames a second, 15 at 30.
        const int frames = 30 / refreshesPerFrame;
        for (int i = 0; i < frames; ++i) scene.RunFrame(refreshesPerFrame);
        EXPECT_NEAR(Yaw(t) - start, 2.0f * frames, 1e-2f) << refreshesPerFrame;
    }
}

}}  // namespace ::ORVEX_FILE_ID
