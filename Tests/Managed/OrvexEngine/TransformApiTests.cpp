// Scripts moving, turning, parenting and searching transforms through the managed Transform.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Runtime/Core/Objects/DestroyObjects.h"
#include "Runtime/Core/Objects/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Mono/BehaviourScene.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace { namespace ORVEX_FILE_ID {

using namespace OrvexTest;
using OrvexEngine::Quaternion;
using OrvexEngine::Space;
using OrvexEngine::Vector3;
using ManagedTransform = OrvexEngine::Transform;

// Gives the script-side handle of the object's transform, so the tests call what a script calls
// while the scene still deals in engine objects.
ScriptRef<ManagedTransform> HandleOf(GameObject& gameObject) {
    return ScriptRef<ManagedTransform>::FromObject(ObjectToScriptingObject(gameObject.GetTransformPtr()));
}
ScriptRef<ScriptString> Path(const char* text) { return ScriptString::FromUtf8(text); }

// Compares within 1e-5 because rotations leave small rounding errors in float coordinates.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// The scene is built anew for each test and makes the objects in it.
class ManagedTransformApi : public testing::Test {
protected:
    BehaviourScene scene;
};

TEST_F(ManagedTransformApi, TranslateUsesOwnAxesUnlessWorldIsAsked) {
    ScriptRef<ManagedTransform> t = HandleOf(scene.Make("Turned"));
    // A quarter turn about up carries the own x axis from (1, 0, 0) to (0, 0, -1), so own and
    // world moves give different results below.
    t->set_rotation(Quaternion::AngleAxis(90.0f, Vector3::get_up()));
    t->Translate(Vector3{1, 0, 0});
    ExpectNear(t->get_position(), {0, 0, -1});
    t->Translate(Vector3{1, 0, 0}, Space::World);
    ExpectNear(t->get_position(), {1, 0, -1});
    // Any other space value counts as the own axes.
    t->Translate(Vector3{1, 0, 0}, static_cast<Space>(5));
    // The step went along the turned x axis: z falls from -1 to -2 while x stays 1. A world move
    // would have given x = 2.
    ExpectNear(t->get_position(), {1, 0, -2});
    // Relative to a destroyed or null transform: world axes.
    t->Translate(Vector3{0, 1, 0}, ScriptRef<ManagedTransform>());
    ExpectNear(t->get_position(), {1, 1, -2});
}

TEST_F(ManagedTransformApi, RotationsInDegreesAndRadians) {
    ScriptRef<ManagedTransform> t = HandleOf(scene.Make("Spinner"));
    t->Rotate(Vector3::get_up(), 90.0f);
    // Forward starts as (0, 0, 1), and 90 degrees about up brings it to (1, 0, 0). The radian form
    // below must reach the same result from a fresh rotation.
    ExpectNear(t->get_forward(), {1, 0, 0});
    t->set_rotation(Quaternion::get_identity());
    // The forwarder at the end of the list takes radians unchanged.
    t->RotateAround(Vector3::get_up(), 1.57079637f);
    ExpectNear(t->get_forward(), {1, 0, 0});
    // A zero axis changes nothing.
    const Quaternion before = t->get_rotation();
    t->RotateAround(Vector3::get_zero(), 1.0f);
    EXPECT_EQ(t->get_rotation().w, before.w);
    // About a point by a full turn: back where it was.
    t->set_position({2, 0, 0});
    t->RotateAround(Vector3::get_zero(), Vector3::get_up(), 360.0f);
    // The point is the origin, two units away, so the position travels a whole circle as well; a
    // turn that moved it but lost the offset would not end here.
    ExpectNear(t->get_position(), {2, 0, 0});
    // Euler rotation in world space equals q x r.
    t->set_rotation(Quaternion::AngleAxis(30.0f, Vector3::get_right()));
    // The earlier tilt about the right axis matters: from an unturned start, world and own-axis
    // rotation would give the same result and the order would not be tested.
    t->Rotate(Vector3{0, 45, 0}, Space::World);
    ExpectNear(t->get_forward(), (Quaternion::Euler(0, 45, 0) * Quaternion::AngleAxis(30.0f, Vector3::get_right())) * Vector3::get_forward());
}

// Only the axis's direction counts: one of no number has no squared length above the threshold and
// changes nothing; one too long to square turns as its unit copy does.
TEST_F(ManagedTransformApi, RotatingAboutAnAxisOfNoNumberOrTooLongToSquare) {
    using Turn = std::function<void(ManagedTransform&, Vector3, float)>;
    // The three ways to turn by an axis and an angle. Rotate takes degrees, so its entry
    // multiplies by 180 / pi (57.2957795) and all of them can be given the same radians. Starting
    // from an unturned object, own and world axes agree, which allows one expected result.
    const std::pair<const char*, Turn> turns[] = {
        {"RotateAround", [](ManagedTransform& t, Vector3 axis, float radians) { t.RotateAround(axis, radians); }},
        {"RotateAroundLocal", [](ManagedTransform& t, Vector3 axis, float radians) { t.RotateAroundLocal(axis, radians); }},
        {"Rotate", [](ManagedTransform& t, Vector3 axis, float radians) { t.Rotate(axis, radians * 57.2957795f); }},
    };
    for (const auto& [name, turn] : turns) {
        SCOPED_TRACE(name);
        // A fresh object for each way, so a turn made by one cannot hide a failure in the next.
        ScriptRef<ManagedTransform> t = HandleOf(scene.Make("Spinner"));
        // The squared length is NaN, and a comparison with NaN is false, so the length test fails
        // and the rotation stays the identity checked below.
        turn(*t, Vector3{std::nanf(""), 1, 0}, 1.0f);
        const Quaternion unturned = t->get_rotation();
        EXPECT_EQ(unturned.w, 1.0f);
        EXPECT_EQ(unturned.y, 0.0f);
        // 1e30 squared is 1e60, far above the float limit of about 3.4e38, so the plain squared
        // length would be infinite. The axis has to be scaled down first; the turn is then an
        // ordinary 90 degrees.
        turn(*t, Vector3{0, 1e30f, 0}, 1.57079637f);
        ExpectNear(t->get_forward(), {1, 0, 0});
    }
}

TEST_F(ManagedTransformApi, LookAtFallsBackWithoutTheUpHintAndIgnoresItsOwnPosition) {
    ScriptRef<ManagedTransform> t = HandleOf(scene.Make("Eye"));
    // The target lies straight along the default up direction, so up cannot fix the roll and
    // another way of building the rotation is needed.
    t->LookAt(Vector3{0, 5, 0});
    ExpectNear(t->get_forward(), {0, 1, 0});
    const Quaternion before = t->get_rotation();
    // The direction to its own position is zero and names no rotation, so the old one stays. A
    // null target below is ignored as well, without an exception.
    t->LookAt(t->get_position());
    EXPECT_EQ(t->get_rotation().x, before.x);
    EXPECT_EQ(t->get_rotation().w, before.w);
    t->LookAt(ScriptRef<ManagedTransform>());
    EXPECT_EQ(t->get_rotation().w, before.w);
    // A direction of no number has no length above the threshold either: nothing changes.
    t->LookAt(Vector3{std::nanf(""), 0, 0});
    EXPECT_EQ(t->get_rotation().x, before.x);
    EXPECT_EQ(t->get_rotation().w, before.w);
    // A point too far to square the distance to still gives the direction toward it.
    t->LookAt(Vector3{1e30f, 0, 1e30f});
    // Both offsets are equal, so the unit direction is (sqrt(0.5), 0, sqrt(0.5)). Squaring 1e30
    // directly would overflow a float and lose it.
    ExpectNear(t->get_forward(), {std::sqrt(0.5f), 0, std::sqrt(0.5f)});
}

TEST_F(ManagedTransformApi, ChildrenByIndexEnumerationAndOutOfBounds) {
    GameObject& root = scene.Make("Root");
    for (const char* name : {"a", "b", "c"}) scene.MakeChild(name, root);
    ScriptRef<ManagedTransform> t = HandleOf(root);
    EXPECT_EQ(t->get_childCount(), 3);
    // With three children the valid indices are 0 to 2, so these are the nearest bad ones on
    // either side.
    for (int32_t index : {3, -1})
        EXPECT_EQ(RaisedMessage([&] { t->GetChild(index); }), "OrvexException: Transform child out of bounds") << index;
    ScriptRef<System::Collections::IEnumerator> children = t->GetEnumerator();
    // The enumerator starts before the first child, so reading it ahead of MoveNext raises the
    // same error as a bad index.
    EXPECT_EQ(RaisedMessage([&] { children->get_Current(); }), "OrvexException: Transform child out of bounds");
    std::string walked;
    while (children->MoveNext()) walked += ScriptingObjectToObject<Transform>(children->get_Current().Object())->GetName();
    // Reset returns to the place before the first child, so another MoveNext is needed. The walk
    // gives "abc" and the step after the reset adds the final "a".
    children->Reset();
    ASSERT_TRUE(children->MoveNext());
    walked += ScriptingObjectToObject<Transform>(children->get_Current().Object())->GetName();
    EXPECT_EQ(walked, "abca");
}

TEST_F(ManagedTransformApi, FindFollowsPathsRelativeToTheTransform) {
    GameObject& root = scene.Make("FindRoot");
    // Two siblings share the name "a", and just the second has a child "b". Looking up "a/b"
    // therefore has to go on to the next match after the first one leads nowhere.
    GameObject& firstA = scene.MakeChild("a", root);
    GameObject& secondA = scene.MakeChild("a", root);
    GameObject& b = scene.MakeChild("b", secondA);
    GameObject& other = scene.Make("Elsewhere");
    ScriptRef<ManagedTransform> t = HandleOf(firstA);
    struct Case { const char* path; Transform* expected; };
    const Case cases[] = {
        {"", firstA.GetTransformPtr()},
        {"..", root.GetTransformPtr()},
        {"../a/b", b.GetTransformPtr()},
        {"/Elsewhere", other.GetTransformPtr()},
        {"missing", nullptr},
    };
    // The search starts at the first "a": empty text is the transform itself, ".." its parent, and
    // a leading slash starts from the top of the scene. A path without a match gives null, not an
    // exception.
    for (const Case& c : cases)
        EXPECT_EQ(ScriptingObjectToObject<Transform>(t->Find(Path(c.path)).Object()), c.expected) << c.path;
    EXPECT_EQ(ScriptingObjectToObject<Transform>(HandleOf(root)->Find(Path("a/b")).Object()), b.GetTransformPtr());
}

TEST_F(ManagedTransformApi, ParentingKeepsTheWorldPlacement) {
    ScriptRef<ManagedTransform> parent = HandleOf(scene.Make("Parent"));
    ScriptRef<ManagedTransform> child = HandleOf(scene.Make("Child"));
    // The parent is moved and turned before the child is attached, so keeping the child's local
    // values instead would show: (1, 2, 3) would land at (13, 2, -1).
    parent->set_position({10, 0, 0});
    parent->set_rotation(Quaternion::AngleAxis(90.0f, Vector3::get_up()));
    child->set_position({1, 2, 3});
    child->set_parent(parent);
    ExpectNear(child->get_position(), {1, 2, 3});
    EXPECT_TRUE(child->IsChildOf(parent));
    // Instance IDs name the engine object, so the check does not depend on both calls returning
    // the same handle.
    EXPECT_EQ(child->get_root()->GetInstanceID(), parent->GetInstanceID());
    // A transform cannot become its own descendant's child.
    parent->set_parent(child);
    // The request that would close a loop is dropped without an exception, and the parent stays a
    // root.
    EXPECT_FALSE(parent->get_parent());
    // Null detaches the child, and its world position is kept here too, so the local values must
    // be worked out again.
    child->set_parent(nullptr);
    ExpectNear(child->get_position(), {1, 2, 3});
    EXPECT_EQ(RaisedMessage([&] { child->IsChildOf(nullptr); }), "NullReferenceException");
    // A null receiver raises before the engine is entered.
    ScriptRef<ManagedTransform> none;
    EXPECT_EQ(RaisedMessage([&] { none->get_position(); }).rfind("NullReferenceException", 0), 0u);
}

TEST_F(ManagedTransformApi, ADestroyedTransformRaisesTheNullReferenceFromEveryMember) {
    GameObject& gameObject = scene.Make("Gone");
    ScriptRef<ManagedTransform> gone = HandleOf(gameObject);
    // The handle outlives the engine object it stands for. It is not null itself, yet the
    // conversion below reports false, as it would for null.
    DestroyObjectHighLevel(&gameObject);
    EXPECT_FALSE(OrvexEngine::Object::op_Implicit(gone));
    // A mix of getters, setters, moves and calculations, since each member has to check the engine
    // object before using it. A member that skipped the check would work on a destroyed transform.
    const std::function<void()> calls[] = {
        [&] { gone->get_position(); },
        [&] { gone->set_position({1, 2, 3}); },
        [&] { gone->get_rotation(); },
        [&] { gone->set_rotation(Quaternion::get_identity()); },
        [&] { gone->get_localRotation(); },
        [&] { gone->set_localRotation(Quaternion::get_identity()); },
        [&] { gone->Translate({1, 0, 0}); },
        [&] { gone->Rotate({0, 90, 0}); },
        [&] { gone->TransformDirection({1, 0, 0}); },
        [&] { gone->get_childCount(); },
    };
    // The whole text is compared, so the exception carries its type name and no added message.
    for (const std::function<void()>& call : calls) EXPECT_EQ(RaisedMessage(call), "NullReferenceException");
}

}}  // namespace ::ORVEX_FILE_ID
