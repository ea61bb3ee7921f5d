// Small behaviours of the screens and the test rigs: the idle sway, the nearest child, the
// shortest turn between headings and the keyboard ship's repeated shot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Managed/Game/AngleDeltaSelfTest.h"
#include "Managed/Game/ComponentValueSetter.h"
#include "Managed/Game/GameName.h"
#include "Managed/Game/GameNames.h"
#include "Managed/Game/IdleSway.h"
#include "Managed/Game/KeyboardSphereShip.h"
#include "Managed/Game/KeyboardSphereShipBullet.h"
#include "Managed/Game/NearestChildFinder.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Time.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Objects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Managed/Game/VectorExpect.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"

namespace { namespace ORVEX_FILE_ID {

using namespace Game;
using OrvexEngine::Vector3;

// Gives the tests a scene of their own and two bridges from its native objects to script handles:
// Add for a new component, Handle for the object itself.
class SmallBehaviourTest : public testing::Test {
protected:
    template <class T> ScriptRef<T> Add(GameObject& gameObject) {
        return ScriptRef<T>::FromObject(scene.Add(gameObject, Orvex::Script::ScriptClassOf<T>::Get()).GetInstance());
    }
    static ScriptRef<OrvexEngine::GameObject> Handle(GameObject& gameObject) {
        return ScriptRef<OrvexEngine::GameObject>::FromObject(ObjectToScriptingObject(&gameObject));
    }
    OrvexTest::BehaviourScene scene;
};

// Needs no scene, because ShortestTurn is a static function of two headings in degrees.
TEST(ShortestTurn, TurnsTheShortWayRoundAndHalfATurnTheSameBothWays) {
    // From 350 to 10 the plain difference is -340, so the short way is 20 forwards, direction 1.
    // Equal headings give direction 0. At exactly half a turn the direction follows the sign of
    // the difference: 10 to 190 gives 1, and 190 to 10 gives -1.
    const struct { float from, to; int direction; float distance; } cases[] = {
        {350, 10, 1, 20}, {10, 350, -1, 20}, {90, 90, 0, 0}, {30, 100, 1, 70}, {100, 30, -1, 70},
        {10, 190, 1, 180}, {190, 10, -1, 180},   // half a turn apart: the same distance from either side
    };
    OrvexTest::LogCapture log;
    for (const auto& c : cases) {
        const AngleDeltaSelfTest::Turn turn = AngleDeltaSelfTest::ShortestTurn(c.from, c.to);
        EXPECT_EQ(turn.direction, c.direction) << c.from << " to " << c.to;
        EXPECT_EQ(turn.distance, c.distance) << c.from << " to " << c.to;
    }
    // The right answers are not enough: none of the calls may have logged a turn of more than half
    // a circle.
    for (const auto& message : log.Get()) EXPECT_EQ(message.message.find("more than half a turn"), std::string::npos);
}

TEST_F(SmallBehaviourTest, TheSelfTestFindsBothWaysAgreeingAllRoundTheCircle) {
    // Capture starts before the component is added, so lines logged on waking and on starting are
    // both caught.
    OrvexTest::LogCapture log;
    Add<AngleDeltaSelfTest>(scene.Make("self test"));
    scene.RunFrame();
    int lines = 0;
    for (const auto& message : log.Get()) {
        EXPECT_EQ(message.message.find("differ"), std::string::npos) << message.message;
        // A match at position 0 means the line begins with the prefix, and the comparison adds 1
        // or 0 to the count.
        lines += message.message.find("AngleDeltaSelfTest: ") == 0;
    }
    // The exact count keeps the test from passing when the self test logs nothing, as the check
    // for "differ" alone would.
    EXPECT_EQ(lines, 30);
}

TEST_F(SmallBehaviourTest, TheSwayTurnsOnlyTheChosenAxisAndStartsAtZero) {
    GameObject& object = scene.Make("sway");
    ScriptRef<IdleSway> sway = Add<IdleSway>(object);
    EXPECT_EQ(sway->swaySpeed, 0.05f);
    // Axis 1 is y. The angles of 10 and 20 set below on x and z must come through the frames
    // unchanged.
    sway->swayAxis = 1;
    sway->swayAngle = 30.0f;
    sway->get_transform()->set_eulerAngles(Vector3(10, 0, 20));
    scene.RunFrame(60);
    // The sway is a sine of the scene's time, so it is zero at time 0. At 1 second it would be 30
    // * sin(0.05), about 1.5 degrees.
    const float expected = 30.0f * std::sin(0.05f * OrvexEngine::Time::get_time());
    const Vector3 euler = sway->get_transform()->get_eulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f);
    EXPECT_NEAR(euler.y, expected, 1e-3f);
    EXPECT_NEAR(euler.z, 20.0f, 1e-3f);
}

TEST_F(SmallBehaviourTest, TheValueSetterWritesItsValueIntoTheSwayBesideIt) {
    GameObject& object = scene.Make("set sway");
    ScriptRef<IdleSway> sway = Add<IdleSway>(object);
    ScriptRef<ComponentValueSetter> setter = Add<ComponentValueSetter>(object);
    EXPECT_EQ(setter->value, 0.5f);
    // This differs from the setter's default of 0.5 and the sway's default of 0.05, so finding it
    // in the sway proves that it was written there.
    setter->value = 0.25f;
    scene.RunFrame();
    EXPECT_EQ(sway->swaySpeed, 0.25f);
}

TEST_F(SmallBehaviourTest, TheNearestChildIsTheOneWhoseLocalXIsClosest) {
    GameObject& parent = scene.Make("row");
    ScriptRef<NearestChildFinder> finder = Add<NearestChildFinder>(parent);
    // With no children listed the result is null, not an error.
    EXPECT_FALSE(finder->FindNearest(1.0f));
    for (float x : {-4.0f, 1.5f, 6.0f}) {
        GameObject& child = scene.MakeChild(("child " + std::to_string(int(x))).c_str(), parent);
        Handle(child)->get_transform()->set_localPosition(Vector3(x, 0, 0));
        // Each child is put in the finder's list explicitly, besides being parented to its object.
        finder->children->Add(Handle(child)->get_transform());
    }
    // From 2.5 the children at -4, 1.5 and 6 are 6.5, 1 and 3.5 away, so the middle one wins.
    EXPECT_EQ(finder->FindNearest(2.5f)->get_localPosition().x, 1.5f);
    // A position beyond the whole row still finds its nearest end: -4 is 5 away.
    EXPECT_EQ(finder->FindNearest(-9.0f)->get_localPosition().x, -4.0f);
}

TEST_F(SmallBehaviourTest, TheShipsRepeatedShotIsReachedByNameAndGivesEachBulletItsHeading) {
    // The ship gets a parent because its bullets are looked for among that parent's children,
    // beside the ship.
    GameObject& world = scene.Make("world");
    GameObject& shipObject = scene.MakeChild("ship", world);
    // Disabled, so that no frame reads the keyboard, which this scene has none of.
    ScriptRef<KeyboardSphereShip> ship = ScriptRef<KeyboardSphereShip>::FromObject(
        scene.AddDisabled(shipObject, KeyboardSphereShip::StaticClass()).GetInstance());
    // Made outside the world object, so the prefab itself is not counted among the bullets below.
    GameObject& prefab = scene.Make("bullet");
    Add<KeyboardSphereShipBullet>(prefab);
    ship->bulletPrefab = Handle(prefab);
    // Set before the shot, as the bullet must carry the heading the ship has when it fires.
    ship->heading = 0.5f;
    Handle(shipObject)->SendMessage(Name<Names::kFireMethod>());   // the name the repeated invoke uses
    ScriptRef<OrvexEngine::Transform> worldTransform = Handle(world)->get_transform();
    int bullets = 0;
    for (int32_t i = 0; i < worldTransform->get_childCount(); ++i) {
        ScriptRef<KeyboardSphereShipBullet> bullet = worldTransform->GetChild(i)->GetComponent<KeyboardSphereShipBullet>();
        // The ship is also a child of the world and carries no bullet component, so it is passed
        // over.
        if (!bullet) continue;
        ++bullets;
        EXPECT_EQ(bullet->heading, 0.5f);
    }
    EXPECT_EQ(bullets, 1);
}

}}  // namespace ::ORVEX_FILE_ID
