// The shape every managed class follows, on small stand-ins for the managed engine API
// (Object, Component, Transform, GameObject, MonoBehaviour, WaitForSeconds) and a pretend
// engine behind their internal calls.
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/Coroutines/Enumerator.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/CycleCollector.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Core/Math/Vector3.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace OrvexEngine {
struct Vector3 { float x, y, z; };
struct Quaternion { float x, y, z, w; };
// The managed side passes a Vector3 pointer to an engine function that takes a Vector3f pointer,
// so the two must have the same layout. The size and the offset of the last member are checked at
// compile time.
static_assert(sizeof(Vector3) == sizeof(Vector3f) && offsetof(Vector3, z) == offsetof(Vector3f, z));

class Transform;
class Object : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Object);
public:
    int32_t m_InstanceID;
    // Address of the native object behind this wrapper, held without owning it. Null means that
    // there is none, and NativeOf then raises instead of following it.
    void* m_CachedPtr;
    static ScriptRef<Object> Instantiate(const ScriptRef<Object>& original, Vector3 position, Quaternion rotation);
};
class Component : public Object {
    ORVEX_SCRIPT_CLASS(Component);
public:
    ScriptRef<Transform> get_transform();
};
class Transform final : public Component {
    ORVEX_SCRIPT_CLASS(Transform);
public:
    Vector3 get_position();
    Vector3 get_localScale();   // a structure returned by value
    // Answers the identity rotation itself, without an internal call.
    Quaternion get_rotation() { return Quaternion{0, 0, 0, 1}; }
    ScriptRef<Transform> Find(const ScriptRef<ScriptString>& name);
};
class GameObject final : public Object {
    ORVEX_SCRIPT_CLASS(GameObject);
};
class Behaviour : public Component {
    ORVEX_SCRIPT_CLASS(Behaviour);
};
class MonoBehaviour : public Behaviour {
    ORVEX_SCRIPT_CLASS(MonoBehaviour);
};
class YieldInstruction : public ScriptObject {
    ORVEX_SCRIPT_CLASS(YieldInstruction);
};
class WaitForSeconds final : public YieldInstruction {
    ORVEX_SCRIPT_CLASS(WaitForSeconds);
public:
    float m_Seconds;
    void ctor(float seconds) { m_Seconds = seconds; }
};
}  // namespace OrvexEngine

// The pretend engine: native transforms that the wrappers point at.
namespace { namespace ORVEX_FILE_ID { namespace TestEngine {
// The children are plain pointers, so whoever builds the tree must keep the child structs alive
// while it is in use.
struct NativeTransform {
    std::string name;
    Vector3f position;
    std::vector<NativeTransform*> children;
    // Counted reference to the managed wrapper, while the wrapper points back with a plain
    // address. This is what get_transform and Find hand out, so it must be set before either is
    // asked for a result.
    ScriptRef<OrvexEngine::Transform> wrapper;
};
// Shared by the whole file, so a test that reads it sets it to zero first.
int g_Instantiated = 0;
// Turns a managed object into its native one. An object of the wrong class and a wrapper without a
// native pointer are treated alike: both raise NullReferenceException before the pointer is used.
NativeTransform* NativeOf(ScriptObject* self) {
    auto* o = Orvex::Script::DowncastObject<OrvexEngine::Object>(self);
    if (!o || !o->m_CachedPtr) RaiseSystemException("NullReferenceException", "");
    return static_cast<NativeTransform*>(o->m_CachedPtr);
}
}}}  // namespace ::ORVEX_FILE_ID::TestEngine

// The managed side of the internal calls.
OrvexEngine::Vector3 OrvexEngine::Transform::get_position() {
    Vector3 v{};
    // The name and the signature must both match the engine's registration. The result comes back
    // through the address of the local v.
    ORVEX_ICALL("OrvexEngine.Transform::INTERNAL_get_position", void(ScriptObject*, Vector3*))(this, &v);
    return v;
}
OrvexEngine::Vector3 OrvexEngine::Transform::get_localScale() {
    return ORVEX_ICALL("OrvexEngine.Transform::get_localScale", Vector3(ScriptObject*))(this);
}
ScriptRef<OrvexEngine::Transform> OrvexEngine::Transform::Find(const ScriptRef<ScriptString>& name) {
    return ScriptRef<Transform>::FromObject(
        ORVEX_ICALL("OrvexEngine.Transform::Find", ScriptObject*(ScriptObject*, ScriptString*))(this, name.Get()));
}
ScriptRef<OrvexEngine::Transform> OrvexEngine::Component::get_transform() {
    return ScriptRef<Transform>::FromObject(ORVEX_ICALL("OrvexEngine.Component::get_transform", ScriptObject*(ScriptObject*))(this));
}
// Position and rotation are taken by value and passed on by address. The addresses belong to this
// call's parameters, so the engine may use them only until the call returns.
ScriptRef<OrvexEngine::Object> OrvexEngine::Object::Instantiate(const ScriptRef<Object>& original, Vector3 position, Quaternion rotation) {
    return ScriptRef<Object>::FromObject(ORVEX_ICALL("OrvexEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle",
                                                     ScriptObject*(ScriptObject*, Vector3*, Quaternion*))(original.Get(), &position, &rotation));
}

// The engine side.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::INTERNAL_get_position", void, (ScriptObject* self, Vector3f* out)) {
    *out = TestEngine::NativeOf(self)->position;
}
// Returns twice the position, so the test can tell this result from that of get_position.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::get_localScale", Vector3f, (ScriptObject* self)) {
    return TestEngine::NativeOf(self)->position * 2.0f;
}
// Looks at direct children only, in order, and returns the first match. A null name matches
// nothing and ends in null, as does a name that no child has.
ORVEX_INTERNAL_CALL("OrvexEngine.Transform::Find", ScriptObject*, (ScriptObject* self, ScriptString* name)) {
    for (TestEngine::NativeTransform* child : TestEngine::NativeOf(self)->children)
        if (name && name->Equals(child->name)) return child->wrapper.Get();
    return nullptr;
}
// Works for any wrapper bound to the native transform: a Turret bound to the root gets the root's
// Transform wrapper, not itself.
ORVEX_INTERNAL_CALL("OrvexEngine.Component::get_transform", ScriptObject*, (ScriptObject* self)) {
    return TestEngine::NativeOf(self)->wrapper.Get();
}
ORVEX_INTERNAL_CALL("OrvexEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle", ScriptObject*,
                    (ScriptObject* original, OrvexEngine::Vector3*, OrvexEngine::Quaternion*)) {
    // Only counts the call. The original is returned in place of a copy, so the count is the
    // evidence that a shot was made.
    ++TestEngine::g_Instantiated;
    return original;
}

ORVEX_REGISTER(OrvexEngine::Object, kEngineImage, "OrvexEngine", "Object") {
    c.field(ORVEX_FIELD(Private, m_InstanceID)).field(ORVEX_FIELD(Private, m_CachedPtr));
}
ORVEX_REGISTER(OrvexEngine::Component, kEngineImage, "OrvexEngine", "Component") {}
ORVEX_REGISTER(OrvexEngine::Transform, kEngineImage, "OrvexEngine", "Transform") {}
ORVEX_REGISTER(OrvexEngine::GameObject, kEngineImage, "OrvexEngine", "GameObject") {}
ORVEX_REGISTER(OrvexEngine::Behaviour, kEngineImage, "OrvexEngine", "Behaviour") {}
ORVEX_REGISTER(OrvexEngine::MonoBehaviour, kEngineImage, "OrvexEngine", "MonoBehaviour") {}
ORVEX_REGISTER(OrvexEngine::YieldInstruction, kEngineImage, "OrvexEngine", "YieldInstruction") {}
ORVEX_REGISTER(OrvexEngine::WaitForSeconds, kEngineImage, "OrvexEngine", "WaitForSeconds") {
    c.field(ORVEX_FIELD(Private, m_Seconds)).ctor(ORVEX_METHOD(Public, ctor), {"seconds"});
}

// The reference class, as every managed class of the game is written.
namespace Game {
// Declared ahead because Turret names Enemy in the type of its target list before Enemy is
// defined.
class Enemy;
// Awake has to run before Fire gets going, because it sets muzzle and targets, and Fire follows
// both without a null check.
class Turret final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Turret);
public:
    float fireInterval;
    // May be null: Fire then skips the shot and its count but goes on waiting between rounds.
    ScriptRef<OrvexEngine::GameObject> shotPrefab;
    ScriptRef<System::List<ScriptRef<Enemy>>> targets;
    int get_shots() const { return shots; }
private:
    // No constructor or Awake sets it, so counting relies on the fields of a new object starting
    // at zero.
    int shots;
    ScriptRef<OrvexEngine::Transform> muzzle;
    void ctor();
    void Awake();
    Enumerator Fire(float delay);
};
class Enemy final : public OrvexEngine::MonoBehaviour {
    ORVEX_SCRIPT_CLASS(Enemy);
};
}  // namespace Game

// The constant below this line is computed as two lines further down and must land on the frame
// marker in Awake. A line inserted between the constant and the marker would make the expected
// stack trace wrong.
void Game::Turret::ctor() { fireInterval = 0.5f; }
namespace { namespace ORVEX_FILE_ID { constexpr int kAwakeLine = __LINE__ + 2; } }
void Game::Turret::Awake() {
    ORVEX_FRAME();
    // Throws when no transform wrapper is set. In that case the line below does not run and
    // targets keeps its old value.
    muzzle = get_transform()->Find("Muzzle"_s);
    targets = New<System::List<ScriptRef<Enemy>>>();
}
// Waits once for the start delay, then shoots and waits in turn until the targets are gone. The
// coroutine's state lives between calls of MoveNext, and each call runs on to the next co_yield or
// to the end.
Enumerator Game::Turret::Fire(float delay) {
    auto first = New<OrvexEngine::WaitForSeconds>(delay);
    co_yield first;
    // Tested again after each wait, so emptying the list takes effect when the coroutine is next
    // resumed and not during the wait.
    while (targets->get_Count() > 0) {
        if (shotPrefab) { Instantiate(shotPrefab, muzzle->get_position(), muzzle->get_rotation()); ++shots; }
        // Built anew in each round, so a changed fireInterval counts from the next wait on. It
        // stands outside the prefab check, which ensures that a round without a prefab still
        // yields.
        auto wait = New<OrvexEngine::WaitForSeconds>(fireInterval);
        co_yield wait;   // a named local, never a temporary
    }
}

// The order of the fields is checked by the first test below. The private methods need their
// records too, since the tests reach Awake and Fire by name through them.
ORVEX_REGISTER(Game::Turret, "TestGame", "", "Turret") {
    c.field(ORVEX_FIELD(Public, fireInterval)).field(ORVEX_FIELD(Public, shotPrefab)).field(ORVEX_FIELD(Public, targets))
     .field(ORVEX_FIELD(Private, shots)).field(ORVEX_FIELD(Private, muzzle))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, Fire), {"delay"});
}
ORVEX_REGISTER(Game::Enemy, "TestGame", "", "Enemy") {}

namespace { namespace ORVEX_FILE_ID {

using TestEngine::NativeTransform;

// Binds a wrapper of `klass` to a native transform, as the bridge does.
template <class T> ScriptRef<T> Wrap(NativeTransform& native, ScriptClass* klass) {
    // T and klass must agree, because klass decides what is created and T how it is seen. The
    // native struct has to outlive the use of the wrapper, which keeps only its address.
    auto o = ScriptRef<T>::FromObject(CreateScriptObject(klass).Object());
    o->m_CachedPtr = &native;
    return o;
}

TEST(ReferenceClass, IsRegisteredWithItsFieldsAndMethods) {
    ScriptClass* k = Domain::Get()->FindImage("TestGame")->FindClass("", "Turret");
    ASSERT_EQ(k, Game::Turret::StaticClass());
    EXPECT_EQ(k->parent, OrvexEngine::MonoBehaviour::StaticClass());
    std::vector<std::string> fields;
    // A plus marks a public field and a minus any other, so one comparison covers names, order and
    // access.
    for (const ScriptField& f : k->fields) fields.push_back(f.name + (f.IsPublic() ? "+" : "-"));
    EXPECT_EQ(fields, (std::vector<std::string>{"fireInterval+", "shotPrefab+", "targets+", "shots-", "muzzle-"}));
    // The field's class remembers the element type of the list, not just that it is a list.
    EXPECT_EQ(k->FindField("targets")->GetFieldClass()->genericArguments[0], Game::Enemy::StaticClass());
    EXPECT_EQ(k->FindMethod("Fire")->returnKind, ScriptKind::Enumerator);
    EXPECT_EQ(k->FindMethod("Fire")->params[0].name, "delay");
}

TEST(ReferenceClass, RunsAwakeAndItsCoroutineThroughItsMethodRecords) {
    TestEngine::g_Instantiated = 0;
    NativeTransform root{"Turret", {}, {}, nullptr}, muzzleNative{"Muzzle", {1, 2, 3}, {}, nullptr};
    root.children.push_back(&muzzleNative);
    // The turret and the Transform wrapper created next both point at root. Through that shared
    // address the turret's get_transform finds root.wrapper.
    ScriptRef<Game::Turret> turret = Wrap<Game::Turret>(root, Game::Turret::StaticClass());
    root.wrapper = Wrap<OrvexEngine::Transform>(root, OrvexEngine::Transform::StaticClass());
    muzzleNative.wrapper = Wrap<OrvexEngine::Transform>(muzzleNative, OrvexEngine::Transform::StaticClass());

    ScriptClass* k = Game::Turret::StaticClass();
    ScriptRef<ScriptObject> exception;
    // Wrap creates the object without New, and this call is what sets fireInterval to the 0.5
    // checked below.
    Invoke(k->FindMethod(".ctor"), turret.Get(), nullptr, &exception);
    Invoke(k->FindMethod("Awake"), turret.Get(), nullptr, &exception);
    ASSERT_FALSE(exception);
    EXPECT_EQ(turret->fireInterval, 0.5f);
    ASSERT_TRUE(turret->targets);

    turret->shotPrefab = New<OrvexEngine::GameObject>();
    // Bound to root merely to have a native pointer. What counts is that the list is no longer
    // empty, so that the loop in Fire is entered.
    turret->targets->Add(Wrap<Game::Enemy>(root, Game::Enemy::StaticClass()));
    float delay = 2.0f;
    // Arguments are passed as an array of addresses, one for each parameter, so delay has to stay
    // in scope for the call.
    void* args[] = {&delay};
    ScriptRef<ScriptObject> routine = Invoke(k->FindMethod("Fire"), turret.Get(), args, &exception);
    auto* fire = Orvex::Script::DowncastObject<CoroutineEnumerator>(routine.Object());
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->GetOwner(), turret);

    ASSERT_TRUE(fire->MoveNext());
    auto* wait = Orvex::Script::DowncastObject<OrvexEngine::WaitForSeconds>(fire->get_Current().Object());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->m_Seconds, 2.0f);
    // The first step stopped at the start delay before any shot. This one fires shot 1 and the
    // next fires shot 2, and both end at the wait inside the loop.
    ASSERT_TRUE(fire->MoveNext());
    ASSERT_TRUE(fire->MoveNext());
    EXPECT_EQ(turret->get_shots(), 2);
    EXPECT_EQ(TestEngine::g_Instantiated, 2);
    // Three yields have been reached: the start delay and two rounds. Once the coroutine has run
    // to its end the state is -1.
    EXPECT_EQ(fire->GetState(), 3);
    turret->targets->Clear();
    EXPECT_FALSE(fire->MoveNext());
    EXPECT_EQ(fire->GetState(), -1);

    // Lets go of the managed wrappers while the native structs they point at still exist.
    root.wrapper = nullptr;
    muzzleNative.wrapper = nullptr;
}

TEST(ReferenceClass, AMissingTransformRaisesInTheManagedCaller) {
    NativeTransform root{"Turret", {}, {}, nullptr};
    // The turret has its native pointer but root.wrapper is null, so get_transform itself succeeds
    // with a null result and the failure comes when Awake uses it.
    ScriptRef<Game::Turret> turret = Wrap<Game::Turret>(root, Game::Turret::StaticClass());
    ScriptRef<ScriptObject> exception;
    Invoke(Game::Turret::StaticClass()->FindMethod("Awake"), turret.Get(), nullptr, &exception);
    ASSERT_TRUE(exception);
    EXPECT_EQ(exception->GetClass()->name, "NullReferenceException");
    const std::string trace = ToUtf8(Orvex::Script::DowncastObject<System::Exception>(exception.Object())->stackTrace);
    // A null reference shows the line of the method's frame marker.
    EXPECT_EQ(trace, "  at Turret.Awake () [0x00000] in Tests/Platform/ScriptRuntime/ReferenceClassTests.cpp:" +
                         std::to_string(kAwakeLine) + "\n");
}

TEST(InternalCalls, EverySlotResolvesWithItsSignature) {
    EXPECT_TRUE(ResolveInternalCalls());
    // The text describes layout and not type names: p12 is a pointer to a 12-byte structure, s16 a
    // 16-byte structure by value, and a pointer to a script class is written as object whichever
    // class it is.
    EXPECT_EQ((Orvex::Script::SignatureOf<void(ScriptObject*, OrvexEngine::Vector3*)>::Text()), "void(object,p12)");
    EXPECT_EQ((Orvex::Script::SignatureOf<bool(int32_t, float, OrvexEngine::Transform*)>::Text()), "bool(i32,f32,object)");
    EXPECT_EQ((Orvex::Script::SignatureOf<OrvexEngine::Quaternion(ScriptObject*, float)>::Text()), "s16(object,f32)");
}

TEST(InternalCalls, AStructureComesBackByValue) {
    NativeTransform native{"Scaled", {1, -2, 0.5f}, {}, nullptr};
    ScriptRef<OrvexEngine::Transform> t = Wrap<OrvexEngine::Transform>(native, OrvexEngine::Transform::StaticClass());
    // The native position (1, -2, 0.5) is doubled by the engine side, and three different numbers
    // would show members that came back in the wrong order.
    const OrvexEngine::Vector3 scale = t->get_localScale();
    EXPECT_EQ(scale.x, 2.0f);
    EXPECT_EQ(scale.y, -4.0f);
    EXPECT_EQ(scale.z, 1.0f);
}

// Has an empty body because the table below needs only its address and signature.
void Native(ScriptObject*, Vector3f*) {}

TEST(InternalCalls, AMissingOrMistypedCallFailsTheResolution) {
    // A table of its own, so these invented names are looked up here and nowhere else.
    InternalCallTable table;
    table.Register("A::Get", Orvex::Script::SignatureOf<void(ScriptObject*, Vector3f*)>::Text(),
                   reinterpret_cast<Orvex::Script::AnyFunction>(&Native));
    Orvex::Script::InternalCallSlot<void(ScriptObject*, OrvexEngine::Vector3*)> good("A::Get", false);
    // Vector3f on one side and Vector3 on the other still match, because both pointers are
    // described as p12.
    EXPECT_TRUE(table.Resolve(&good));
    EXPECT_NE(good.function, nullptr);
    // Same name, but a Quaternion has 16 bytes where 12 were registered, so the signature texts
    // differ.
    Orvex::Script::InternalCallSlot<void(ScriptObject*, OrvexEngine::Quaternion*)> mistyped("A::Get", false);
    EXPECT_FALSE(table.Resolve(&mistyped));
    // A structure result of another size is another signature.
    struct Bounds { OrvexEngine::Vector3 center, extents; };
    // Registered with a null function, and the matching slot still resolves, so resolution here
    // rests on name and signature. Bounds takes 24 bytes and a lone Vector3 takes 12, which is why
    // the narrower slot fails.
    table.Register("A::GetBounds", Orvex::Script::SignatureOf<Bounds(ScriptObject*)>::Text(), nullptr);
    Orvex::Script::InternalCallSlot<Bounds(ScriptObject*)> bounds("A::GetBounds", false);
    EXPECT_TRUE(table.Resolve(&bounds));
    Orvex::Script::InternalCallSlot<OrvexEngine::Vector3(ScriptObject*)> narrower("A::GetBounds", false);
    EXPECT_FALSE(table.Resolve(&narrower));
    Orvex::Script::InternalCallSlot<void()> missing("A::Missing", false);
    EXPECT_FALSE(table.Resolve(&missing));
    // Asking an unresolved slot for its function raises an exception, so the caller does not get a
    // null pointer to call.
    EXPECT_THROW(missing.Get(), ScriptException);
}

}}  // namespace ::ORVEX_FILE_ID
