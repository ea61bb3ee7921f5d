// The path and orbit movers: polar placement around the parent's origin with the up axis pointing
// outward, the orbit's advance in the opposite sense to the placement, the plain mover's raw
// translation, and a launched mover following its path to the end.
#include <gtest/gtest.h>

#include "Managed/Game/OrbitMover.h"
#include "Managed/Game/PathMover.h"
#include "Managed/Game/StepDriver.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Tests/Managed/Game/StepPaths.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;
using OrvexTest::StepPaths;

// Compares axis by axis, so a failure names the one that is off. The default tolerance leaves room
// for rounding in the rotation maths.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PathMoverTest : public testing::Test {
protected:
    // Each call makes an object of its own, so no case inherits the angle or radius of another.
    // The name is also what the log check at the end looks for.
    template <class T> ScriptRef<T> AddMover(const char* name) {
        return StepPaths::Managed(scene.Make(name))->AddComponent<T>();
    }
    OrvexTest::BehaviourScene scene;
};

TEST_F(PathMoverTest, AnOrbitPlacesItsBodyByAngleAndRadiusWithItsUpAxisOutward) {
    struct Case {
        const char* what;
        void (*move)(OrbitMover&);
        Vector3 position;
        Vector3 up;
        float radius;
    };
    // Placing at 90 with radius 5 turns (0, 5, 0) counterclockwise to (-5, 0, 0), while advancing
    // by 90 from angle 0 ends at (5, 0, 0). The rise adds to the radius: 2 + 3 * 1 = 5, with the
    // angle still 0.
    const Case cases[] = {
        {"placed at 90", [](OrbitMover& m) { m.PlaceAt(90, 5); }, {-5, 0, 0}, {-1, 0, 0}, 5},
        {"advanced by 90", [](OrbitMover& m) { m.radius = 5; m.Advance(90, 0); }, {5, 0, 0}, {1, 0, 0}, 5},
        {"risen three times", [](OrbitMover& m) { m.radius = 2; for (int i = 0; i < 3; ++i) m.Advance(0, 1); },
         {0, 5, 0}, {0, 1, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRef<OrbitMover> mover = AddMover<OrbitMover>(c.what);
        // The mover moves its own object here, and that is the transform the checks read.
        mover->SetBodyTransform(mover->get_transform());
        c.move(*mover);
        mover->ApplyPlacement();
        EXPECT_EQ(mover->radius, c.radius);
        ExpectNear(mover->get_transform()->get_localPosition(), c.position);
        ExpectNear(mover->get_transform()->get_up(), c.up);
        // Forward stays on z because the body turns only within the xy plane.
        ExpectNear(mover->get_transform()->get_forward(), {0, 0, 1});
    }
}

TEST_F(PathMoverTest, APlainMoverTranslatesByTheRawDeltaInItsOwnAxes) {
    ScriptRef<PathMover> mover = AddMover<PathMover>("plain");
    mover->get_transform()->set_rotation(OrvexEngine::Quaternion::Euler(0, 0, 90));
    mover->SetBodyTransform(mover->get_transform());
    // After the turn of 90 degrees the mover's own x axis points along world y, so a delta of (2,
    // 0) ends at (0, 2, 0).
    mover->Move(2, 0);
    ExpectNear(mover->get_transform()->get_position(), {0, 2, 0});
}

TEST_F(PathMoverTest, ALaunchedOrbitFollowsItsPathAndLetsGoOfTheDriverAtTheEnd) {
    StepPaths paths(scene);
    // A quarter turn in the sense of the advance while rising by 2.
    paths.Animator("swoop", 0.24f, {90, 2, 0});
    ScriptRef<OrbitMover> mover = AddMover<OrbitMover>("orbiter");
    StepPaths::AddStep(mover->get_gameObject(), "Step1", "swoop");
    ScriptRef<StepDriver> driver = mover->get_gameObject()->AddComponent<StepDriver>();
    // The launch starts at angle 0 and radius 10. The path adds 90 degrees and 2 of radius, which
    // gives the (12, 0, 0) expected below.
    mover->Launch(driver, 0, 10);
    // Finished is set from the launch on and must be empty again once the path has ended.
    EXPECT_TRUE(driver->Finished);
    // The frames must outlast the clip: 30 of them cover 0.24 s if each lasts at least 8 ms. Tick
    // is called by hand after each frame, once the scene has moved on.
    for (int i = 0; i < 30; ++i) {
        scene.RunFrame();
        mover->Tick();
    }
    // The path's last sample lies a hair before its clip's end.
    ExpectNear(mover->get_transform()->get_localPosition(), {12, 0, 0}, 2e-3f);
    EXPECT_FALSE(driver->Finished);

    OrvexTest::LogCapture log;
    ScriptRef<OrbitMover> idle = AddMover<OrbitMover>("idle");
    // A null path is refused with a single message naming the object, and the mover takes no
    // driver.
    idle->FollowPath(nullptr);
    EXPECT_FALSE(idle->driver);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_NE(log.Get()[0].message.find("idle"), std::string::npos);
}

}}  // namespace ::ORVEX_FILE_ID
