// Trackers in a physics scene: what their areas take in, the order they hand targets out in,
// the area's collider, lost targets and the line-of-sight filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Managed/OrvexEngine/BoxCollider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Rigidbody.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/Plugins/FireController.h"
#include "Managed/Plugins/LineOfSightFilter.h"
#include "Managed/Plugins/TargetArea.h"
#include "Managed/Plugins/TargetList.h"
#include "Managed/Plugins/TargetTracker.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/CapsuleCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Managed/Plugins/TargetingFixture.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using OrvexTest::kTargetLayer;
using OrvexTest::kWallLayer;
using OrvexTest::TargetingEvents;
using Plugins::SortingStyle;
using Plugins::Targetable;
using Plugins::TargetTracker;

using Trackers = OrvexTest::TargetingTest;

// All three bodies stand 2 units from the turret, well inside the range of 5, so distance cannot
// be what keeps one out. The bird is a targetable on the neighbouring layer, and the rock is a
// bare body without a Targetable. The single event shows that neither was taken in and dropped
// again later.
TEST_F(Trackers, OnlyTargetablesOnTheTargetLayersAreTakenIn) {
    ScriptRef<TargetTracker> tracker = MakeTracker(physics().Make("turret", Vector3f(0, 0, 0), nullptr), 5);
    MakeTarget("drone", Vector3f(2, 0, 0));
    MakeTarget("bird", Vector3f(-2, 0, 0), kTargetLayer + 1);
    MakeBody("rock", Vector3f(0, 0, 2));
    scene.RunFrames(3);
    EXPECT_EQ(Names(tracker->get_targets()), std::vector<std::string>{"drone"});
    EXPECT_EQ(Events("detected:"), std::vector<std::string>{"detected:turret"});
}

TEST_F(Trackers, TheFirstTargetsInSortedOrderAreHandedOut) {
    ScriptRef<TargetTracker> tracker = MakeTracker(physics().Make("turret", Vector3f(0, 0, 0), nullptr), 10);
    // The names are shuffled against their distances, so a list left in creation order would not
    // pass for a sorted one.
    const char* names[] = {"five", "one", "four", "two", "three"};
    const float distances[] = {5, 1, 4, 2, 3};
    // The small z offset sets the bodies slightly off one line. At most 0.04, it is far too little
    // to change the order of distances that lie a whole unit apart.
    for (int i = 0; i < 5; ++i) MakeTarget(names[i], Vector3f(distances[i], 0, i * 0.01f));
    scene.RunFrames(20);
    struct Case { int32_t numberOfTargets; std::vector<std::string> names; };
    // A count of 3 cuts the sorted list after the third target, -1 stands for no limit and 0 hands
    // out nothing. No frame runs between the cases, so a new count has to take effect on the next
    // read.
    for (const Case& c : {Case{3, {"one", "two", "three"}}, Case{-1, {"one", "two", "three", "four", "five"}}, Case{0, {}}}) {
        tracker->numberOfTargets = c.numberOfTargets;
        EXPECT_EQ(Names(tracker->get_targets()), c.names) << c.numberOfTargets;
    }
    // The tracker gets some frames to settle into the new order before it is read. With a limit of
    // 2 the farthest targets are those at 5 and 4, which also shows that the limit is applied
    // after sorting.
    tracker->set_sortingStyle(SortingStyle::Farthest);
    tracker->numberOfTargets = 2;
    scene.RunFrames(10);
    EXPECT_EQ(Names(tracker->get_targets()), (std::vector<std::string>{"five", "four"}));
    // The same list object every time.
    EXPECT_EQ(tracker->get_targets().Get(), tracker->targets.Get());
}

// The same arrivals are played to a tracker without sorting and to one that sorts by distance.
// Only the order of the names may differ between the two cases.
TEST_F(Trackers, WithoutSortingTargetsComeBackInArrivalOrder) {
    struct Case { SortingStyle style; std::vector<std::string> names; };
    for (const Case& c : {Case{SortingStyle::None, {"far", "near", "middle"}}, Case{SortingStyle::Nearest, {"near", "middle", "far"}}}) {
        GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
        ScriptRef<TargetTracker> tracker = MakeTracker(turret, 10);
        tracker->set_sortingStyle(c.style);
        const std::pair<const char*, float> arrivals[] = {{"far", 4}, {"near", 1}, {"middle", 2}};
        std::vector<GameObject*> bodies;
        // The bodies start at x = 50, 55 and 60, outside the range of 10, so that creating them
        // does not count as arriving.
        for (int i = 0; i < 3; ++i) bodies.push_back(&MakeBody(arrivals[i].first, Vector3f(50 + i * 5.0f, 0, 0)));
        for (GameObject* body : bodies) Add<Targetable>(*body);
        for (int i = 0; i < 3; ++i) {
            // One body is moved in at a time with two frames in between. Moved together, they
            // could enter in the same physics step, and their arrival order would not be defined.
            Teleport(*bodies[i], Vector3f(arrivals[i].second, 0, 0));
            scene.RunFrames(2);
        }
        scene.RunFrames(10);
        EXPECT_EQ(Names(tracker->get_targets()), c.names) << int(c.style);
        // The turret and the bodies go away at the end of each case, or the next tracker would
        // find the old bodies in its range.
        OrvexEngine::Object::DestroyImmediate(tracker->get_gameObject());
        for (GameObject* body : bodies) DestroyObjectHighLevel(body, true);
    }
}

// No frame runs in this test: the area object exists as soon as the tracker is added, and each
// change of shape or size reaches the collider at once.
TEST_F(Trackers, TheAreaIsAKinematicTriggerSizedByItsShape) {
    ScriptRef<TargetTracker> tracker = Add<TargetTracker>(physics().Make("turret", Vector3f(0, 0, 0), nullptr));
    ScriptRef<OrvexEngine::GameObject> area = tracker->area->get_gameObject();
    // A search that may only match at position 0 is a test for a prefix, so the area's name may go
    // on after the turret's.
    EXPECT_EQ(area->get_name()->ToUtf8().rfind("turret", 0), 0u);
    EXPECT_TRUE(area->get_transform()->get_parent() == tracker->get_transform());
    ASSERT_TRUE(area->get_rigidbody());
    EXPECT_TRUE(ScriptingObjectToObject<Rigidbody>(area->get_rigidbody().Object())->GetIsKinematic());
    tracker->set_areaShape(TargetTracker::kBox);
    // For a box the x and z of the size are half widths and y is the full height: (2, 3, 4) gives
    // a collider of 4 by 3 by 8.
    tracker->set_areaSize(Vector3(2, 3, 4));
    ScriptRef<OrvexEngine::BoxCollider> box = as_cast<OrvexEngine::BoxCollider>(area->get_collider());
    // The cast gives null for a collider of another kind, so this has to stop the test before the
    // box is used.
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->get_isTrigger());
    const Vector3 size = box->get_size();
    EXPECT_EQ((std::vector<float>{size.x, size.y, size.z}), (std::vector<float>{4, 3, 8}));
    tracker->set_areaShape(TargetTracker::kCapsule);
    // The collider is fetched again because the change of shape puts another one in the box's
    // place. From the same size, the capsule takes x as its radius of 2 and twice y as its height
    // of 6.
    auto* capsule = ScriptingObjectToObject<CapsuleCollider>(area->get_collider().Object());
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->GetRadius(), 2);
    EXPECT_FLOAT_EQ(capsule->GetHeight(), 6);
    EXPECT_TRUE(capsule->GetIsTrigger());
}

// The drone stands 1 unit from both trackers, whose range is 3, so both hold it at the same time.
// Its own list of areas counts the holders, and switching it off has to empty that list as well as
// both trackers.
TEST_F(Trackers, ATargetSwitchedOffInsideTwoTrackersIsLostByEach) {
    ScriptRef<TargetTracker> left = MakeTracker(physics().Make("left", Vector3f(-1, 0, 0), nullptr), 3);
    ScriptRef<TargetTracker> right = MakeTracker(physics().Make("right", Vector3f(1, 0, 0), nullptr), 3);
    ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(0, 0, 0));
    scene.RunFrames(3);
    ASSERT_EQ(Events("detected:").size(), 2u);
    EXPECT_EQ(drone->areas->get_Count(), 2);
    drone->get_gameObject()->SetActive(false);
    scene.RunFrames(3);
    std::vector<std::string> lost = Events("lost:");
    // Which tracker hears of the loss first is not part of the rule, so the events are sorted
    // before they are compared.
    std::sort(lost.begin(), lost.end());
    EXPECT_EQ(lost, (std::vector<std::string>{"lost:left", "lost:right"}));
    EXPECT_EQ(drone->areas->get_Count(), 0);
    EXPECT_EQ(left->get_targets()->get_Count(), 0);
    EXPECT_EQ(right->get_targets()->get_Count(), 0);
}

TEST_F(Trackers, SwitchingATrackerOffLosesEveryHeldTarget) {
    ScriptRef<TargetTracker> tracker = MakeTracker(physics().Make("turret", Vector3f(0, 0, 0), nullptr), 5);
    ScriptRef<Targetable> a = MakeTarget("a", Vector3f(2, 0, 0));
    ScriptRef<Targetable> b = MakeTarget("b", Vector3f(-2, 0, 0));
    scene.RunFrames(3);
    // No frame follows this call, so the losses have to be reported before it returns. The link is
    // cleared at both ends: the targets forget the area and the area forgets the targets.
    tracker->set_enabled(false);
    EXPECT_EQ(Events("lost:"), (std::vector<std::string>{"lost:turret", "lost:turret"}));
    EXPECT_EQ(a->areas->get_Count() + b->areas->get_Count(), 0);
    EXPECT_EQ(tracker->area->get_Count(), 0);
}

TEST_F(Trackers, ANewAreaShapeHoldsEachTargetOnceAndOnlyThoseInsideIt) {
    ScriptRef<TargetTracker> tracker = MakeTracker(physics().Make("turret", Vector3f(0, 0, 0), nullptr), 5);
    ScriptRef<Targetable> low = MakeTarget("low", Vector3f(3, 0, 0));
    // Inside the sphere, above the box of height 5 that takes its place.
    MakeTarget("high", Vector3f(0, 4, 0));
    scene.RunFrames(3);
    ASSERT_EQ(tracker->area->get_Count(), 2);
    // The new box is 5 high around the turret, so it reaches from -2.5 to 2.5 and leaves out the
    // target at height 4. The one at x = 3 lies inside the half width of 5 and stays.
    tracker->set_areaShape(TargetTracker::kBox);
    scene.RunFrames(3);
    EXPECT_EQ(Names(tracker->get_targets()), std::vector<std::string>{"low"});
    // A second entry for the same area would show here as 2, and one exit would then not be enough
    // to release the target.
    EXPECT_EQ(low->areas->get_Count(), 1);
    Teleport(*FindObject("low"), Vector3f(50, 0, 0));
    scene.RunFrames(3);
    EXPECT_EQ(tracker->get_targets()->get_Count(), 0);
    EXPECT_EQ(low->areas->get_Count(), 0);
    // Over the whole test each detection is matched by a loss, whether the change of shape or the
    // teleport caused it.
    EXPECT_EQ(Events("detected:").size(), Events("lost:").size());
}

// In each case one side is switched off and the other is on: first the tracker, then the
// targetable.
TEST_F(Trackers, ASwitchedOffTrackerOrTargetableTakesNothingIn) {
    struct Case { const char* name; bool trackerOn; };
    for (const Case& c : {Case{"off tracker", false}, Case{"off targetable", true}}) {
        TargetingEvents().clear();
        GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
        ScriptRef<TargetTracker> tracker = MakeTracker(turret, 5);
        // The drone starts out of range, so that it crosses the border of the area only after one
        // side has been switched off.
        ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(50, 0, 0));
        tracker->set_enabled(c.trackerOn);
        drone->set_enabled(!c.trackerOn);
        scene.RunFrames(2);
        Teleport(*FindObject("drone"), Vector3f(2, 0, 0));
        scene.RunFrames(3);
        EXPECT_EQ(tracker->area->get_Count(), 0) << c.name;
        EXPECT_TRUE(Events("detected:").empty()) << c.name;
        // Switched off again by its object, neither would let go of what it took in.
        (c.trackerOn ? drone->get_gameObject() : tracker->get_gameObject())->SetActive(false);
        // Both components are enabled again, but one of them now sits on an inactive object. That
        // one still has to count as off, so the area stays empty although the drone is within
        // range.
        tracker->set_enabled(true);
        drone->set_enabled(true);
        scene.RunFrames(2);
        EXPECT_EQ(tracker->area->get_Count(), 0) << c.name;
        // Both objects are destroyed so that the next case finds its own drone by name and not
        // this one.
        OrvexEngine::Object::DestroyImmediate(tracker->get_gameObject());
        OrvexEngine::Object::DestroyImmediate(drone->get_gameObject());
    }
}

// Counting, Contains and reading by index work. The other list members tried here raise, even the
// read-only query and IndexOf, which would change nothing.
TEST_F(Trackers, TheAreaIsAListReadersCannotChange) {
    ScriptRef<TargetTracker> tracker = MakeTracker(physics().Make("turret", Vector3f(0, 0, 0), nullptr), 5);
    ScriptRef<Targetable> drone = MakeTarget("drone", Vector3f(2, 0, 0));
    scene.RunFrames(3);
    ScriptRef<Plugins::TargetArea> area = tracker->area;
    ASSERT_EQ(area->get_Count(), 1);
    EXPECT_TRUE(area->Contains(drone->get_transform()));
    EXPECT_EQ(area->get_Item(0).gameObject->get_name()->ToUtf8(), "drone");
    const Plugins::TargetKit::Target held = area->get_Item(0);
    // Each call is wrapped so that its exception can be caught and read as text, which has to
    // start with the exception's name. The count afterwards shows that no call did part of its
    // work before raising.
    for (auto change : std::initializer_list<std::function<void()>>{
             [&] { area->get_IsReadOnly(); }, [&] { area->IndexOf(held); }, [&] { area->Insert(0, held); },
             [&] { area->RemoveAt(0); }, [&] { area->set_Item(0, held); }})
        EXPECT_EQ(OrvexTest::RaisedMessage(change).rfind("NotSupportedException", 0), 0u);
    EXPECT_EQ(area->get_Count(), 1);
}

TEST_F(Trackers, TheLineOfSightFilterDropsTargetsBehindAWall) {
    GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
    ScriptRef<TargetTracker> tracker = MakeTracker(turret, 10);
    ScriptRef<Plugins::LineOfSightFilter> filter = Add<Plugins::LineOfSightFilter>(turret);
    // The field is a mask with one bit for each layer, so the layer number has to be shifted into
    // place.
    filter->trackerBlockingLayers.m_Mask = 1 << kWallLayer;
    GameObject& wall = physics().Make("wall", Vector3f(2.5f, 0, 0), "BoxCollider", nullptr);
    wall.SetLayer(kWallLayer);
    // The wall is 1 high and 1 wide around the axis, so a line passing it more than 0.5 off the
    // axis is clear.
    physics().Get<BoxCollider>(wall, kClassBoxCollider).SetSize(Vector3f(0.2f, 1, 1));
    MakeTarget("hidden", Vector3f(5, 0, 0));
    MakeTarget("open", Vector3f(-5, 0, 0));
    scene.RunFrames(3);
    EXPECT_EQ(Names(tracker->get_targets()), std::vector<std::string>{"open"});
    // Two units above the target the line passes over the wall.
    filter->testMode = Plugins::LineOfSightFilter::kSixPointTest;
    // The line to a point 2 above the target at x = 5 has risen to about 1 where it meets the wall
    // at x = 2.5, over the top edge at 0.5. One clear point is enough to keep the target.
    filter->testRadius = 2;
    EXPECT_EQ(tracker->get_targets()->get_Count(), 2);
    // With a radius of 0.1 the lines are only 0.05 off the axis at the wall, so all of them are
    // blocked again. No frame has run since the first read: the filter's settings count at the
    // moment the targets are asked for.
    filter->testRadius = 0.1f;
    EXPECT_EQ(Names(tracker->get_targets()), std::vector<std::string>{"open"});
}

// Only the fire mask is set here, so the wall blocks shots but not tracking.
TEST_F(Trackers, TheFireSideOfTheFilterVetoesShotsAtHiddenTargets) {
    GameObject& turret = physics().Make("turret", Vector3f(0, 0, 0), nullptr);
    MakeTracker(turret, 10);
    ScriptRef<Plugins::FireController> controller = Add<Plugins::FireController>(turret);
    controller->add_onFire(BindDelegate<Plugins::FireController::TargetsHandler>(recorder, "Fired"));
    ScriptRef<Plugins::LineOfSightFilter> filter = Add<Plugins::LineOfSightFilter>(turret);
    filter->fireBlockingLayers.m_Mask = 1 << kWallLayer;
    GameObject& wall = physics().Make("wall", Vector3f(2.5f, 0, 0), "BoxCollider", nullptr);
    wall.SetLayer(kWallLayer);
    MakeTarget("hidden", Vector3f(5, 0, 0));
    scene.RunFrames(3);
    // Silence alone could also mean a controller that never fires. The end of the test rules that
    // out, where the same set-up fires once the wall is gone.
    EXPECT_TRUE(Events("fire:").empty());
    // The tracker side still hands the target out.
    EXPECT_EQ(filter->tracker->get_targets()->get_Count(), 1);
    wall.Deactivate(kNormalDeactivate);
    scene.RunFrames(2);
    EXPECT_FALSE(Events("fire:").empty());
}

}}  // namespace ::ORVEX_FILE_ID
