// Ground enemies: the ranged attack's approach and muzzles, the patrol's waypoint order on looping and back-and-forth paths, the nearest
// waypoint with its look-ahead, inserting waypoints, the alert controller's sight and arming, and
// the walk home.
#include <gtest/gtest.h>

#include <functional>

#include "Managed/OrvexEngine/Behaviour.h"
#include "Managed/OrvexEngine/Component.h"
#include "Managed/OrvexEngine/Collider.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/SecondaryScripts/DirectMotor.h"
#include "Managed/SecondaryScripts/EnemyAlertController.h"
#include "Managed/SecondaryScripts/PatrolBehaviour.h"
#include "Managed/SecondaryScripts/RangedAttackBehaviour.h"
#include "Managed/SecondaryScripts/SecondaryScriptsImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Managed/SecondaryScripts/ReturnHomeBehaviour.h"
#include "Managed/SecondaryScripts/Waypoint.h"
#include "Managed/SecondaryScripts/WaypointPath.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Tests/Runtime/Physics/PhysicsScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace SecondaryGame;
using OrvexEngine::Vector3;

// Small scenes are built by hand and the enemy scripts in them are driven by direct calls to their
// steering, sight and firing methods, so a result depends on positions the test has just set and
// not on frame timing. Patrol wires a path, a rig with its motor and a patrol brain; Guard wires
// an alert controller with a player and two behaviours to switch between. The ranged attack tests
// build their own scenes and share MuzzleRecorder, whose static record and hook outlive a test, so
// the tests that use them put them back to empty before ending.
template <class T> ScriptRef<T> Attach(OrvexTest::PhysicsScene& scene, GameObject& object) {
    return ScriptRef<T>::FromObject(scene.AddScript(object, T::StaticClass()).GetInstance());
}

template <class T> ScriptRef<T> Managed(Object* object) { return ScriptRef<T>::FromObject(ObjectToScriptingObject(object)); }

// Members are built in declaration order, so the scene comes first and the objects and scripts
// made from it follow. For the same reason it is destroyed last, after the destructor body has
// taken the patrol off its path.
struct Patrol {
    OrvexTest::PhysicsScene scene;
    GameObject& pathObject = scene.Make("path", Vector3f(0, 0, 0), nullptr);
    ScriptRef<WaypointPath> path = Attach<WaypointPath>(scene, pathObject);
    GameObject& rig = scene.Make("rig", Vector3f(0, 0, 0), nullptr);
    GameObject& brain = scene.Make("brain", Vector3f(0, 0, 0), nullptr);
    ScriptRef<DirectMotor> motor = Attach<DirectMotor>(scene, rig);
    ScriptRef<PatrolBehaviour> patrol;

    // The order matters: the brain is put under the rig and given its motor and path before
    // registerWithPath, which needs the path to register with and lists the root above the brain
    // as the agent.
    explicit Patrol(std::initializer_list<Vector3f> points, bool pingPong) {
        path->pingPong = pingPong;
        for (const Vector3f& at : points) {
            GameObject& point = scene.Make("point", at, nullptr);
            path->waypoints->Add(Attach<Waypoint>(scene, point));
        }
        brain.GetTransformPtr()->SetParent(rig.GetTransformPtr(), 0);
        patrol = Attach<PatrolBehaviour>(scene, brain);
        patrol->motor = motor;
        patrol->path = path;
        patrol->registerWithPath();
    }
    // This body runs before the members are destroyed, so the path and the patrol still exist when
    // the registration is withdrawn.
    ~Patrol() {
        patrol->unregisterFromPath();
    }
    // The waypoints approached, arriving at each in turn.
    std::vector<int32_t> Visits(int steps) {
        // The starting index goes in first, so the result holds steps + 1 entries: Visits(4) on
        // three looping waypoints gives 0, 1, 2, 0, 1.
        std::vector<int32_t> order{patrol->currentIndex};
        for (int i = 0; i < steps; ++i) {
            const Vector3 at = path->waypoints->get_Item(patrol->currentIndex)->position;
            // The rig is put exactly on the current waypoint, so the following steer counts as an
            // arrival and may move the index by one turn of the path.
            rig.GetTransformPtr()->SetPosition(Vector3f(at.x, at.y, at.z));
            patrol->steer();
            order.push_back(patrol->currentIndex);
        }
        return order;
    }
};

// With three waypoints the loop wraps from 2 to 0, while the back-and-forth path turns at 2 and
// again at 0 without visiting either end twice in a row.
TEST(EnemyPatrol, ALoopRunsRoundAndABackAndForthPathTurnsAtItsEnds) {
    Patrol loop({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, false);
    EXPECT_EQ(loop.Visits(4), (std::vector<int32_t>{0, 1, 2, 0, 1}));
    Patrol back({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, true);
    EXPECT_EQ(back.Visits(5), (std::vector<int32_t>{0, 1, 2, 1, 0, 1}));
    // One waypoint on a back-and-forth path: the patrol stays at it.
    Patrol single({{2, 0, 2}}, true);
    EXPECT_EQ(single.Visits(2), (std::vector<int32_t>{0, 0, 0}));
    // The registered agent is the rig's root.
    EXPECT_EQ(loop.path->agents->get_Count(), 1);
    // The script that registered sits on the brain, yet the entry is the rig, because the
    // constructor made the rig its parent.
    EXPECT_EQ(loop.path->agents->get_Item(0).Object(), ObjectToScriptingObject(&loop.rig));
}

// The loop is left with one waypoint and the back-and-forth path with two, so index 2 is out of
// range on both. The loop starts again at 0. The other acts as if it had reached its last
// waypoint, 1: it turns, direction becomes -1, and the next index is 0.
TEST(EnemyPatrol, WaypointsRemovedFromUnderThePatrolCountAsItsEndReached) {
    Patrol loop({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, false);
    Patrol back({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    for (Patrol* patrol : {&loop, &back}) {
        patrol->patrol->currentIndex = 2;
        // The higher index is removed first, since taking out 1 would shift the old waypoint 2
        // down to 1.
        patrol->path->removeWaypoint(2);
        patrol->path->removeWaypoint(1);
        // At this distance an ordinary arrival cannot explain a change of index, so the change
        // must come from the index being out of range.
        patrol->rig.GetTransformPtr()->SetPosition(Vector3f(10, 0, 10));   // far from every waypoint
        patrol->patrol->steer();   // read past the end
    }
    EXPECT_EQ(loop.patrol->currentIndex, 0);
    EXPECT_EQ(back.patrol->currentIndex, 0);
    EXPECT_EQ(back.patrol->direction, -1);
    // The patrol is usable again afterwards: from 0 it turns forward to 1, the last of the two
    // that remain, and then back to 0.
    EXPECT_EQ(back.Visits(2), (std::vector<int32_t>{0, 1, 0}));
}

// The plain nearest waypoint is wrong for a walker that has already passed it, as it would be sent
// back. At (3.6, 0, 4) waypoint 2 is 0.4 away and waypoint 3 is 3.6 away, but the answer is 3
// because the point lies on the stretch from 2 to 3. At (4, 0, 3.9) the walker is still short of
// 2, so 2 stands.
TEST(EnemyPatrol, TheNearestWaypointLooksAheadPastOneAlreadyLeftBehind) {
    Patrol loop({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, false);
    EXPECT_EQ(loop.path->closestWaypointIndex(Vector3{4, 0, 3.9f}), 2);
    EXPECT_EQ(loop.path->closestWaypointIndex(Vector3{3.6f, 0, 4}), 3);   // just past 2 towards 3
    Patrol back({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, true);
    EXPECT_EQ(back.path->closestWaypointIndex(Vector3{3.9f, 0, 4.2f}), 2);   // the last: no look-ahead
}

// A waypoint's object destroyed by other means than the path's removal leaves its entry: the
// patrol still walks to where it stood, the nearest-waypoint search and an insertion beside it
// keep that place, and the path's removal takes the entry out.
TEST(EnemyPatrol, AWaypointDestroyedUnderItsPathKeepsItsPlaceUntilThePathRemovesIt) {
    Patrol loop({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, false);
    // The object goes without the path being told, so the list still has four entries and entry 2
    // refers to a destroyed waypoint.
    OrvexEngine::Object::DestroyImmediate(loop.path->waypoints->get_Item(2)->get_gameObject());
    EXPECT_EQ(loop.path->closestWaypointIndex(Vector3{4, 0, 3.9f}), 2);
    EXPECT_EQ(loop.path->closestWaypointIndex(Vector3{3.6f, 0, 4}), 3);
    // Inserting at 3 uses the entries on both sides, the destroyed one at (4, 0, 4) and the live
    // one at (0, 0, 4), and so gives the midpoint (2, 0, 4).
    const Vector3 between = loop.path->addWaypoint(3)->get_transform()->get_position();
    EXPECT_FLOAT_EQ(between.x, 2.0f);
    EXPECT_FLOAT_EQ(between.z, 4.0f);
    // The inserted waypoint at 3 goes first, which leaves the destroyed entry at 2 for the next
    // call. The old waypoint 3 then moves down to index 2, as the last search confirms.
    loop.path->removeWaypoint(3);
    loop.path->removeWaypoint(2);
    EXPECT_EQ(loop.path->waypoints->get_Count(), 3);
    EXPECT_EQ(loop.path->closestWaypointIndex(Vector3{0.1f, 0, 4.1f}), 2);
}

// Inserting at 0 has no earlier neighbour in the list. A loop takes the last waypoint instead, so
// (0, 0, 4) and (0, 0, 0) give (0, 0, 2). A back-and-forth path has nothing before its start and
// extends its first stretch backwards: with points at x 0 and 4 the new one lands at -4.
TEST(EnemyPatrol, AWaypointAddedAtTheStartOfALoopGoesBetweenItsLastAndFirst) {
    Patrol loop({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, false);
    ScriptRef<OrvexEngine::GameObject> added = loop.path->addWaypoint(0);
    EXPECT_EQ(loop.path->waypoints->get_Count(), 5);
    const Vector3 at = added->get_transform()->get_position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 2.0f);
    EXPECT_EQ(loop.path->indexOf(added->GetComponent<Waypoint>()), 0);
    Patrol back({{0, 0, 0}, {4, 0, 0}}, true);
    const Vector3 before = back.path->addWaypoint(0)->get_transform()->get_position();
    EXPECT_FLOAT_EQ(before.x, -4.0f);
    back.path->removeWaypoint(0);
    EXPECT_EQ(back.path->waypoints->get_Count(), 2);
}

// The player's box stands six units in front of the enemy with nothing between them. The tests
// look at the enabled flags of the two behaviours and not at what they do, so plain Waypoint
// scripts are enough. beginPatrol comes last because it switches both behaviours, which must be
// assigned by then.
struct Guard {
    OrvexTest::PhysicsScene scene;
    GameObject& player = scene.Make("player", Vector3f(0, 0, 6), "BoxCollider", nullptr);
    GameObject& enemy = scene.Make("enemy", Vector3f(0, 0, 0), nullptr);
    GameObject& patrolObject = scene.Make("patrolling", Vector3f(0, 0, 0), nullptr);
    GameObject& attackObject = scene.Make("attacking", Vector3f(0, 0, 0), nullptr);
    ScriptRef<EnemyAlertController> controller;
    MonoBehaviour& patrol = scene.AddScript(patrolObject, Waypoint::StaticClass());
    MonoBehaviour& attack = scene.AddScript(attackObject, Waypoint::StaticClass());
    Guard() {
        controller = Attach<EnemyAlertController>(scene, enemy);
        controller->patrolBehaviour = Managed<OrvexEngine::Behaviour>(&patrol);
        controller->attackBehaviour = Managed<OrvexEngine::Behaviour>(&attack);
        controller->player = Managed<OrvexEngine::Transform>(player.GetTransformPtr());
        controller->beginPatrol();
    }
    void PlayerTouches() {
        // The trigger handler is called directly with the player's collider, so no physics step is
        // needed. The lookup is by the base collider class, which finds the BoxCollider.
        controller->onTriggerEntered(Managed<OrvexEngine::Collider>(player.QueryComponentDerived(kClassCollider)));
    }
};

// Touching the trigger is not enough for an alert: the enemy must also be armed and have a clear
// line to the player. Disarming works on an enemy already attacking too, and sends it back to
// patrol.
TEST(EnemyAlert, APlayerInSightAlertsAnArmedEnemyAndAWallOrDisarmingKeepsItOnPatrol) {
    Guard guard;
    EXPECT_TRUE(guard.patrol.GetEnabled());
    EXPECT_FALSE(guard.attack.GetEnabled());
    guard.controller->armed = false;
    guard.PlayerTouches();
    EXPECT_TRUE(guard.patrol.GetEnabled());
    guard.controller->arm();
    guard.PlayerTouches();
    EXPECT_TRUE(guard.attack.GetEnabled());
    EXPECT_FALSE(guard.patrol.GetEnabled());
    guard.controller->disarm();
    EXPECT_TRUE(guard.patrol.GetEnabled());
    EXPECT_FALSE(guard.controller->armed);

    // The enemy is armed again first, otherwise being disarmed would explain why it stays on
    // patrol and the wall would prove nothing.
    guard.controller->arm();
    GameObject& wall = guard.scene.Make("wall", Vector3f(0, 0, 3), "BoxCollider", nullptr);
    guard.PlayerTouches();
    EXPECT_TRUE(guard.patrol.GetEnabled());
    // The wall has to go before the next check, or it would block the line at z = 3 and the shield
    // would never be the thing that is hit.
    DestroyObjectHighLevel(&wall, true);
    // A collider on a child of the player does not count as seeing the player.
    GameObject& shield = guard.scene.Make("shield", Vector3f(0, 0, 5), "BoxCollider", nullptr);
    shield.GetTransformPtr()->SetParent(guard.player.GetTransformPtr(), 0);
    // The position is set again after the parenting, so the shield stands at world z = 5, between
    // the enemy and the player at 6, whatever the new parent did to it.
    shield.GetTransformPtr()->SetPosition(Vector3f(0, 0, 5));
    EXPECT_FALSE(guard.controller->canSeePlayer());
}

// Direction and distance home are taken on the ground plane. From (3, 2, 0) the direction is
// exactly -1 in x, where counting the height would give about -0.83. At x = 0.09 the rig is within
// 0.1 although it stands 2 above home, so it snaps to (0, 2, 0) and the behaviour switches itself
// off.
TEST(EnemyAlert, TheWalkHomeSnapsToHomeWithinATenthAndKeepsItsHeight) {
    OrvexTest::PhysicsScene scene;
    GameObject& rig = scene.Make("rig", Vector3f(0, 0, 0), "Rigidbody", nullptr);
    ScriptRef<DirectMotor> motor = Attach<DirectMotor>(scene, rig);
    GameObject& brain = scene.Make("home", Vector3f(0, 0, 0), nullptr);
    ScriptRef<ReturnHomeBehaviour> home = Attach<ReturnHomeBehaviour>(scene, brain);
    home->motor = motor;
    // This runs while the rig and the brain both stand at the origin, which is the home that the
    // later steps measure from.
    home->initialise();
    rig.GetTransformPtr()->SetPosition(Vector3f(3, 2, 0));
    home->steerHome();
    EXPECT_FLOAT_EQ(motor->moveDirection.x, -1.0f);
    EXPECT_TRUE(home->get_enabled());
    rig.GetTransformPtr()->SetPosition(Vector3f(0.09f, 2, 0));
    home->steerHome();
    EXPECT_FALSE(home->get_enabled());
    EXPECT_EQ(rig.GetTransformPtr()->GetPosition(), Vector3f(0, 2, 0));
}

}}  // namespace ::ORVEX_FILE_ID

namespace SecondaryTests {
// A muzzle that records its fire messages.
class MuzzleRecorder final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(MuzzleRecorder);
public:
    // The record is static, so shots from several muzzles land in one list in firing order, and
    // entries remain until a test clears them.
    static inline std::vector<std::string> fired;
    static inline std::function<void()> onFire;   // what the muzzle's own script does as it fires
    // The name is recorded before the hook runs, so the shot counts even if the hook changes the
    // attack that sent it.
    void Fire() {
        fired.push_back(get_gameObject()->get_name()->ToUtf8());
        if (onFire) onFire();
    }
};
}  // namespace SecondaryTests

// The attack holds its muzzles as plain Component references, so Fire has to be registered by name
// for the fire message to find it.
ORVEX_REGISTER(SecondaryTests::MuzzleRecorder, SecondaryGame::kSecondaryScriptsImage, "SecondaryTests", "MuzzleRecorder") {
    c.method(ORVEX_METHOD(Public, Fire));
}

namespace { namespace ORVEX_FILE_ID {

// Starting and stopping use different distances. At 3.5 the enemy keeps moving while it closes in,
// but after stopping at 2.9 the same 3.5 leaves it standing, and it moves again at 4.1. One
// threshold for both would make it stutter around that distance.
TEST(RangedAttack, ItClosesInBelowNearHoldsUntilPastFarAndFiresItsMuzzlesInTurn) {
    OrvexTest::PhysicsScene scene;
    GameObject& rig = scene.Make("rig", Vector3f(0, 0, 0), "Rigidbody", nullptr);
    GameObject& player = scene.Make("player", Vector3f(0, 0, 5), nullptr);
    GameObject& brain = scene.Make("attack", Vector3f(0, 0, 0), nullptr);
    auto attack = Attach<RangedAttackBehaviour>(scene, brain);
    attack->motor = Attach<DirectMotor>(scene, rig);
    attack->selfTransform = attack->motor->get_transform();
    attack->player = Managed<OrvexEngine::Transform>(player.GetTransformPtr());
    attack->enableTime = -10;        // past the turn-only phase
    attack->nextSightCheck = 1e9f;   // no sight checks here
    struct Step { float z; bool moving; };
    const Step steps[] = {{5, true}, {3.5f, true}, {2.9f, false}, {3.5f, false}, {4.1f, true}};
    for (const Step& step : steps) {
        player.GetTransformPtr()->SetPosition(Vector3f(0, 0, step.z));
        attack->attack();
        EXPECT_EQ(attack->motor->moveDirection.get_magnitude() > 0.5f, step.moving) << step.z;
        EXPECT_NEAR(attack->motor->faceDirection.z, 1.0f, 1e-5f);
    }
    attack->muzzles = ScriptArrayOf<ScriptRef<OrvexEngine::Component>>::Create(3);
    for (int32_t i = 0; i < 3; ++i) {
        GameObject& muzzle = scene.Make(i == 0 ? "m0" : i == 1 ? "m1" : "m2", Vector3f(0, 0, 0), nullptr);
        attack->muzzles->Set(i, Managed<OrvexEngine::Component>(&scene.AddScript(muzzle, SecondaryTests::MuzzleRecorder::StaticClass())));
    }
    // These references are kept because the array is replaced further down and the same two
    // muzzles go into the shorter one.
    const ScriptRef<OrvexEngine::Component> first = attack->muzzles->Get(0), second = attack->muzzles->Get(1);
    SecondaryTests::MuzzleRecorder::fired.clear();
    for (int i = 0; i < 4; ++i) attack->fire();
    EXPECT_EQ(SecondaryTests::MuzzleRecorder::fired, (std::vector<std::string>{"m0", "m1", "m2", "m0"}));
    // A missing muzzle blocks the turn.
    attack->muzzles->Set(2, nullptr);
    // Four shots over three muzzles left the turn at 1. This call fires m1 as the fifth shot; the
    // next two find the empty slot 2, fire nothing and do not advance.
    attack->fire();
    attack->fire();
    attack->fire();
    EXPECT_EQ(SecondaryTests::MuzzleRecorder::fired.size(), 5u);
    EXPECT_EQ(attack->nextMuzzle, 2);
    // A turn past the muzzles (a shorter array put in, or scene data) or below them takes its place
    // in the turn: 5 of 2 is muzzle 1, -1 of 2 is muzzle 1 too.
    attack->muzzles = ScriptArrayOf<ScriptRef<OrvexEngine::Component>>::Create(2);
    attack->muzzles->Set(0, first);
    attack->muzzles->Set(1, second);
    SecondaryTests::MuzzleRecorder::fired.clear();
    // With two muzzles, 2 wraps to 0 and 5 to 1. A C++ remainder keeps the sign, so -1 % 2 is -1
    // and must be brought up to 1. INT32_MIN is even and gives 0; it has no positive counterpart
    // in 32 bits, so a wrap that negated the turn would fail on it.
    for (int32_t turn : {2, 5, -1, INT32_MIN}) {
        attack->nextMuzzle = turn;
        attack->fire();
    }
    EXPECT_EQ(SecondaryTests::MuzzleRecorder::fired, (std::vector<std::string>{"m0", "m1", "m1", "m0"}));
    EXPECT_EQ(attack->nextMuzzle, 1);
    SecondaryTests::MuzzleRecorder::fired.clear();
}

// The muzzle's fire message runs its script, which may empty the muzzles under the turn: the
// step to the next muzzle is the runtime's division error, not the end of the process.
TEST(RangedAttack, AMuzzleThatEmptiesTheMuzzlesAsItFiresRaisesTheDivisionError) {
    OrvexTest::PhysicsScene scene;
    GameObject& brain = scene.Make("attack", Vector3f(0, 0, 0), nullptr);
    auto attack = Attach<RangedAttackBehaviour>(scene, brain);
    GameObject& muzzle = scene.Make("m0", Vector3f(0, 0, 0), nullptr);
    attack->muzzles = ScriptArrayOf<ScriptRef<OrvexEngine::Component>>::Create(1);
    attack->muzzles->Set(0, Managed<OrvexEngine::Component>(&scene.AddScript(muzzle, SecondaryTests::MuzzleRecorder::StaticClass())));
    // The hook swaps in an empty array in the middle of the shot, so the length used to work out
    // the next turn is 0.
    SecondaryTests::MuzzleRecorder::onFire = [&] { attack->muzzles = ScriptArrayOf<ScriptRef<OrvexEngine::Component>>::Create(0); };
    std::string raised;
    try {
        attack->fire();
    } catch (const ScriptException& e) {
        raised = e.GetException()->GetClass()->name;
    }
    // The hook refers to this test's local attack, so it must be dropped before the test returns
    // or a later Fire would use a dead reference.
    SecondaryTests::MuzzleRecorder::onFire = nullptr;
    SecondaryTests::MuzzleRecorder::fired.clear();
    EXPECT_EQ(raised, "DivideByZeroException");
}

// A player at (0, 3, 0) has no ground direction from the enemy, so both directions must come out
// as exact zeros; dividing by the zero length would give NaN, which equals nothing.
TEST(RangedAttack, APlayerStraightAboveOrDestroyedLeavesTheEnemyStandingWithNumbersForItsWay) {
    OrvexTest::PhysicsScene scene;
    GameObject& rig = scene.Make("rig", Vector3f(0, 0, 0), "Rigidbody", nullptr);
    GameObject& player = scene.Make("player", Vector3f(0, 3, 0), nullptr);
    GameObject& brain = scene.Make("attack", Vector3f(0, 0, 0), nullptr);
    auto attack = Attach<RangedAttackBehaviour>(scene, brain);
    attack->motor = Attach<DirectMotor>(scene, rig);
    attack->selfTransform = attack->motor->get_transform();
    attack->player = Managed<OrvexEngine::Transform>(player.GetTransformPtr());
    attack->enableTime = -10;
    attack->nextSightCheck = 1e9f;
    attack->attack();
    EXPECT_EQ(attack->motor->faceDirection, OrvexEngine::Vector3::get_zero());
    EXPECT_EQ(attack->motor->moveDirection, OrvexEngine::Vector3::get_zero());
    // Firing is set beforehand so that the last check shows the attack call itself clearing it
    // once the player is gone.
    attack->firing = true;
    DestroyObjectHighLevel(&player, true);
    attack->attack();   // throws without its player
    EXPECT_EQ(attack->motor->moveDirection, OrvexEngine::Vector3::get_zero());
    EXPECT_FALSE(attack->firing);
}

}}  // namespace ::ORVEX_FILE_ID
