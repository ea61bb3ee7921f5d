/*
 * Exercises script reflection on a few types registered here: a structure, an enum, a base class
 * and a class derived from it. The registration blocks supply the names, visibility and order that
 * lookups report; the tests then find members by name and flags, read and write them through boxed
 * values, and invoke methods. Tests that need an instance make their own Keeper, while the static
 * s_Made is shared by the whole process. Refused operations are checked by the name of the script
 * exception they raise.
 */
#include "Platform/ScriptRuntime/ClassLibrary/KeyValuePair.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/Assembly.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/FieldInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/ParameterInfo.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/PropertyInfo.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <gtest/gtest.h>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

#include <algorithm>

namespace ReflectedScripts {
struct Spot { int32_t x; int32_t y; };
// Angry is 3 rather than 1, so a constant's value cannot be confused with its position in the
// list.
enum class Mood : int32_t { Calm = 0, Angry = 3 };

// Gives Keeper one inherited public field, one inherited private field and a virtual method, which
// the lookup and invoke tests tell apart.
class Base : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Base);
public:
    int32_t baseShown;
    virtual ScriptRef<ScriptString> Describe() { return ScriptString::FromUtf8("base"); }
private:
    int32_t baseHidden;
};

// The main subject of the tests. Its members cover a counted reference, a structure, an enum, a
// static, private fields, by-reference parameters and a method that raises.
class Keeper final : public Base {
    ORVEX_SCRIPT_CLASS(Keeper);
public:
    ScriptRef<ScriptString> label;
    Spot spot;
    Mood mood;
    static inline int32_t s_Made = 0;
    int32_t get_Score() { return score; }
    void set_Score(int32_t value) { score = value; }
    ScriptRef<ScriptString> get_Secret() { return ScriptString::FromUtf8("hush"); }
    ScriptRef<ScriptString> Describe() override { return ScriptString::FromUtf8("keeper"); }
    // Adds to the counter; the label comes back through the reference.
    int32_t Bump(int32_t& counter, ScriptRef<ScriptString>& text, int32_t by) {
        // With counter 4 and by 3 the counter becomes 7 and the result is 70, so the returned
        // number and the written-back number cannot be mistaken for each other.
        counter += by;
        text = ScriptString::FromUtf8(ToUtf8(text) + "!");
        return counter * 10;
    }
    // Raises a script exception from inside an invoked method, so the wrapping done by Invoke can
    // be observed.
    void Fail() { RaiseSystemException("InvalidOperationException", "refused"); }
    static int32_t Twice(int32_t value) { return value * 2; }
    // Not const in C++; reflection reports it as init-only because it is registered through
    // initOnly.
    int32_t fixedOne;
private:
    int32_t score;
    ScriptRef<ScriptString> hidden;
};
}  // namespace ReflectedScripts

ORVEX_REGISTER(ReflectedScripts::Spot, "TestScripts", "Reflected", "Spot") { c.field(ORVEX_FIELD(Public, x)).field(ORVEX_FIELD(Public, y)); }
ORVEX_REGISTER(ReflectedScripts::Mood, "TestScripts", "Reflected", "Mood") { c.constant("Calm", 0).constant("Angry", 3); }
// Describe is registered here and again in Keeper; method listings of Keeper must still show it
// once.
ORVEX_REGISTER(ReflectedScripts::Base, "TestScripts", "Reflected", "Base") {
    c.field(ORVEX_FIELD(Public, baseShown)).field(ORVEX_FIELD(Private, baseHidden)).method(ORVEX_METHOD(Public, Describe));
}
// The order of these calls matters: the tests compare field and method lists in registration
// order. Visibility is what is stated here, not the C++ access, so get_Secret is private to
// reflection although it is a public C++ method.
ORVEX_REGISTER(ReflectedScripts::Keeper, "TestScripts", "Reflected", "Keeper") {
    c.field(ORVEX_FIELD(Public, label)).field(ORVEX_FIELD(Public, spot)).field(ORVEX_FIELD(Public, mood))
     .field(ORVEX_FIELD(Public, s_Made)).initOnly(ORVEX_FIELD(Public, fixedOne))
     .field(ORVEX_FIELD(Private, score)).field(ORVEX_FIELD(Private, hidden))
     .property("Score", ORVEX_METHOD(Public, get_Score), ORVEX_METHOD(Public, set_Score))
     .property("Secret", ORVEX_METHOD(Private, get_Secret), Orvex::Script::kNoAccessor)
     .method(ORVEX_METHOD(Public, Describe)).method(ORVEX_METHOD(Public, Bump), {"counter", "text", "by"})
     .method(ORVEX_METHOD(Public, Fail)).method(ORVEX_STATIC_METHOD(Public, Twice), {"value"});
}

namespace { namespace ORVEX_FILE_ID {

using namespace System::Reflection;
using ReflectedScripts::Keeper;
using Objects = ScriptArrayOf<ScriptRef<ScriptObject>>;

ScriptRef<ScriptString> S(const char* text) { return ScriptString::FromUtf8(text); }
// The script class comes from the static type T, so Box<int16_t>(7) and Box<int32_t>(7) are
// different boxes. Tests spell out T when the exact primitive matters.
template <class T> ScriptRef<ScriptObject> Box(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }
System::Type* KeeperType() { return System::Type::Of(Keeper::StaticClass()); }
// Leaves out Static and DeclaredOnly, so lookups with it miss s_Made but do reach inherited public
// members.
constexpr BindingFlags kAllInstance = BindingFlags::Public | BindingFlags::NonPublic | BindingFlags::Instance;

// Keeps the array's order, so comparing the result with a list checks the order as well as the
// names.
template <class Info> std::vector<std::string> Names(const ScriptRef<ScriptArrayOf<ScriptRef<Info>>>& infos) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < infos->GetLength(); ++i) names.push_back(ToUtf8(infos->Get(i)->get_Name()));
    return names;
}

TEST(Reflection, ReadsAndWritesPrivateStaticAndValueFields) {
    auto keeper = New<Keeper>();
    ScriptRef<FieldInfo> score = KeeperType()->GetField(S("score"), kAllInstance);
    ASSERT_TRUE(score);
    EXPECT_TRUE(score->get_IsPrivate());
    EXPECT_FALSE(KeeperType()->GetField(S("score")));   // public lookups miss it
    // Writing through reflection must land in the real member, which the next line reads back
    // through the ordinary getter.
    score->SetValue(keeper, Box<int32_t>(41));
    EXPECT_EQ(keeper->get_Score(), 41);
    EXPECT_EQ(Unbox<int32_t>(score->GetValue(keeper)), 41);
    score->SetValue(keeper, Box<int16_t>(7));   // a primitive that widens
    EXPECT_EQ(keeper->get_Score(), 7);
    // The type decides, not the value: 1.0 is a whole number, yet a Double does not go into an
    // Int32 field.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { score->SetValue(keeper, Box<double>(1.0)); }), "ArgumentException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { score->SetValue(keeper, S("text")); }), "ArgumentException");
    // A missing target and a target of the wrong class are told apart: null gives TargetException,
    // a string gives ArgumentException.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { score->GetValue(nullptr); }), "TargetException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { score->GetValue(S("not a keeper")); }), "ArgumentException");
    score->SetValue(keeper, nullptr);   // null is the type's default
    EXPECT_EQ(keeper->get_Score(), 0);

    ScriptRef<FieldInfo> made = KeeperType()->GetField(S("s_Made"), BindingFlags::Public | BindingFlags::Static);
    ASSERT_TRUE(made);
    // A static field has no target, so null is accepted here although the instance field above
    // refuses it.
    made->SetValue(nullptr, Box<int32_t>(5));
    EXPECT_EQ(Keeper::s_Made, 5);
    EXPECT_EQ(Unbox<int32_t>(made->GetValue(nullptr)), 5);
    // The Public flag alone is not enough; without Static the lookup returns null for a static
    // field.
    EXPECT_FALSE(KeeperType()->GetField(S("s_Made"), BindingFlags::Public | BindingFlags::Instance));

    ScriptRef<FieldInfo> hidden = KeeperType()->GetField(S("hidden"), kAllInstance);
    ScriptRef<ScriptString> text = S("kept");
    // The count is taken before the store, so the checks below measure only what the field adds
    // and releases.
    const int32_t before = text->GetRefCount();
    hidden->SetValue(keeper, text);   // a reference goes through the counted store
    EXPECT_EQ(text->GetRefCount(), before + 1);
    // The same object must come back, not an equal string.
    EXPECT_EQ(hidden->GetValue(keeper).Object(), text.Object());
    hidden->SetValue(keeper, nullptr);
    // Storing null must release the old reference; otherwise the count would stay one too high and
    // the string would leak.
    EXPECT_EQ(text->GetRefCount(), before);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { hidden->SetValue(keeper, Box<int32_t>(1)); }), "ArgumentException");
    // A script object of an unrelated class is refused as well, so the check is on the field's
    // class and not just on being a reference.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { hidden->SetValue(keeper, keeper); }), "ArgumentException");
    EXPECT_EQ(ToUtf8(hidden->get_FieldType()->get_Name()), "String");

    ScriptRef<FieldInfo> spot = KeeperType()->GetField(S("spot"));
    // A structure field is written whole from its box: x 3 and y 4 arrive together.
    spot->SetValue(keeper, Box(ReflectedScripts::Spot{3, 4}));
    EXPECT_EQ(keeper->spot.y, 4);
    EXPECT_EQ(Unbox<ReflectedScripts::Spot>(spot->GetValue(keeper)).x, 3);
    EXPECT_EQ(ToUtf8(spot->get_FieldType()->get_FullName()), "Reflected.Spot");
}

TEST(Reflection, FieldsOfABoxedStructureAreReadAndWrittenInItsValue) {
    ScriptRef<ScriptObject> spot = Box(ReflectedScripts::Spot{3, 4});
    System::Type* spotType = System::Type::Of(spot->GetClass());
    ScriptRef<FieldInfo> y = spotType->GetField(S("y"));
    EXPECT_EQ(Unbox<int32_t>(y->GetValue(spot)), 4);
    // The write goes into the value held by the box itself, so later unboxing sees 9 while the
    // neighbouring x keeps 3.
    y->SetValue(spot, Box<int32_t>(9));
    EXPECT_EQ(Unbox<ReflectedScripts::Spot>(spot).y, 9);
    EXPECT_EQ(Unbox<ReflectedScripts::Spot>(spot).x, 3);

    using Pair = System::KeyValuePair<ScriptRef<ScriptString>, int32_t>;
    // A generic structure with a reference inside it, so field offsets and the reference store are
    // both tested within a box. Its fields need the non-public flag to be found.
    ScriptRef<ScriptObject> pair = Box(Pair{S("name"), 7});
    System::Type* pairType = System::Type::Of(pair->GetClass());
    ScriptRef<FieldInfo> key = pairType->GetField(S("key"), kAllInstance);
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(key->GetValue(pair).Object())), "name");
    EXPECT_EQ(Unbox<int32_t>(pairType->GetField(S("value"), kAllInstance)->GetValue(pair)), 7);
    key->SetValue(pair, S("other"));
    EXPECT_EQ(ToUtf8(Unbox<Pair>(pair).key), "other");
}

// The runtime stores an enum as its underlying integer: a field of either takes the other, with
// the same primitive widenings and no narrowing.
TEST(Reflection, AnEnumFieldAndAnIntegerFieldTakeEachOther) {
    using ReflectedScripts::Mood;
    auto keeper = New<Keeper>();
    ScriptRef<FieldInfo> mood = KeeperType()->GetField(S("mood"));
    ScriptRef<FieldInfo> score = KeeperType()->GetField(S("score"), kAllInstance);
    mood->SetValue(keeper, Box<int32_t>(3));
    EXPECT_EQ(keeper->mood, Mood::Angry);
    // A smaller integer widens into the enum's Int32 storage; 0 turns Angry back into Calm.
    mood->SetValue(keeper, Box<int16_t>(0));
    EXPECT_EQ(keeper->mood, Mood::Calm);
    score->SetValue(keeper, Box(Mood::Angry));
    EXPECT_EQ(keeper->get_Score(), 3);
    // An Int64 would narrow, a Double is not an integer, and the name of a constant is not parsed,
    // so all three are refused even though each stands for Angry.
    for (const ScriptRef<ScriptObject>& refused : {Box<int64_t>(3), Box<double>(3.0), ScriptRef<ScriptObject>(S("Angry"))})
        EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { mood->SetValue(keeper, refused); }), "ArgumentException");
    // The refused stores must leave the field as it was; a partial write would show Angry here.
    EXPECT_EQ(keeper->mood, Mood::Calm);

    // Arguments of an invoke go through the same store.
    ScriptRef<MethodInfo> twice = KeeperType()->GetMethod(S("Twice"));
    auto args = Objects::Create(1);
    args->Set(0, Box(Mood::Angry));
    // Angry is stored as 3, so Twice returns 6.
    EXPECT_EQ(Unbox<int32_t>(twice->Invoke(nullptr, args)), 6);
    // The binder takes the enum for the integer parameter too.
    std::vector<ScriptRef<ScriptObject>> byName{Box(Mood::Angry)};
    // This path finds the method by name and matches the arguments itself, unlike the Invoke
    // above, which already holds the method.
    EXPECT_EQ(Unbox<int32_t>(InvokeMember(Keeper::StaticClass(), "Twice", nullptr, byName)), 6);
}

TEST(Reflection, FieldFlagsAndEnumConstants) {
    EXPECT_TRUE(KeeperType()->GetField(S("fixedOne"))->get_IsInitOnly());
    EXPECT_FALSE(KeeperType()->GetField(S("label"))->get_IsInitOnly());
    System::Type* mood = System::Type::Of(Orvex::Script::ClassOfType<ReflectedScripts::Mood>());
    ScriptRef<FieldInfo> angry = mood->GetField(S("Angry"));
    ASSERT_TRUE(angry);
    EXPECT_TRUE(angry->get_IsLiteral());
    EXPECT_TRUE(angry->get_IsStatic());
    // A constant is read like a static field, with no target, and comes back boxed as the enum
    // rather than as a plain Int32.
    EXPECT_EQ(Unbox<ReflectedScripts::Mood>(angry->GetValue(nullptr)), ReflectedScripts::Mood::Angry);
    // The value has the right type, so the refusal comes from the field being a constant.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { angry->SetValue(nullptr, Box(ReflectedScripts::Mood::Calm)); }), "FieldAccessException");
    EXPECT_EQ(Names(mood->GetFields(BindingFlags::Public | BindingFlags::Static)), (std::vector<std::string>{"Calm", "Angry"}));
}

TEST(Reflection, BindingFlagsChooseInheritedMembersAsTheRuntimeDoes) {
    // Each row lists the exact fields for one flag set. Fields declared by Keeper come first in
    // registration order, then the inherited ones.
    const struct { BindingFlags flags; std::vector<std::string> fields; } cases[] = {
        {BindingFlags::Public | BindingFlags::Instance, {"label", "spot", "mood", "fixedOne", "baseShown"}},
        {kAllInstance, {"label", "spot", "mood", "fixedOne", "score", "hidden", "baseShown"}},   // no inherited private
        {kAllInstance | BindingFlags::DeclaredOnly, {"label", "spot", "mood", "fixedOne", "score", "hidden"}},
        {BindingFlags::NonPublic | BindingFlags::Instance, {"score", "hidden"}},
        {BindingFlags::Public | BindingFlags::Static, {"s_Made"}},
        {BindingFlags::Public, {}},   // neither instance nor static
    };
    for (const auto& c : cases) EXPECT_EQ(Names(KeeperType()->GetFields(c.flags)), c.fields) << int(c.flags);
    // The same flags do find baseHidden on the class that declares it, so its absence above comes
    // from the inheritance rule and not from a missing registration.
    EXPECT_TRUE(System::Type::Of(ReflectedScripts::Base::StaticClass())->GetField(S("baseHidden"), kAllInstance));
    EXPECT_TRUE(KeeperType()->GetField(S("LABEL"), BindingFlags::Public | BindingFlags::Instance | BindingFlags::IgnoreCase));

    // The override stands for the base method; accessors are methods too.
    std::vector<std::string> methods = Names(KeeperType()->GetMethods(BindingFlags::Public | BindingFlags::Instance | BindingFlags::DeclaredOnly));
    // Accessors take the place of their property in the registration order. get_Secret is left out
    // as private and Twice as static.
    EXPECT_EQ(methods, (std::vector<std::string>{"get_Score", "set_Score", "Describe", "Bump", "Fail"}));
    methods = Names(KeeperType()->GetMethods());
    // Without DeclaredOnly the base class is searched too, and its Describe must not be listed
    // beside the override.
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "Describe"), 1);
    // The lookup without flags includes public statics.
    EXPECT_EQ(std::count(methods.begin(), methods.end(), "Twice"), 1);
    // Names are case-sensitive by default: "score" finds only the private field, and "Score" finds
    // the property.
    EXPECT_EQ(KeeperType()->GetMember(S("score"), kAllInstance)->GetLength(), 1);
    EXPECT_EQ(KeeperType()->GetMember(S("Score"))->Get(0)->get_MemberType(), MemberTypes::Property);
}

TEST(Reflection, PropertiesReadAndWriteThroughTheirAccessors) {
    auto keeper = New<Keeper>();
    ScriptRef<PropertyInfo> score = KeeperType()->GetProperty(S("Score"));
    ASSERT_TRUE(score);
    EXPECT_TRUE(score->get_CanRead() && score->get_CanWrite());
    EXPECT_EQ(ToUtf8(score->get_PropertyType()->get_Name()), "Int32");
    // The last argument holds index values; Score has none, so null is passed.
    score->SetValue(keeper, Box<int32_t>(12), nullptr);
    EXPECT_EQ(keeper->get_Score(), 12);
    EXPECT_EQ(Unbox<int32_t>(score->GetValue(keeper, nullptr)), 12);

    // A property whose only accessor is private counts as non-public, so the default lookup
    // returns null.
    EXPECT_FALSE(KeeperType()->GetProperty(S("Secret")));
    ScriptRef<PropertyInfo> secret = KeeperType()->GetProperty(S("Secret"), kAllInstance);
    ASSERT_TRUE(secret);
    // The flag asks for non-public accessors; without it a private getter is reported as null
    // rather than raising.
    EXPECT_FALSE(secret->GetGetMethod(false));
    ASSERT_TRUE(secret->GetGetMethod(true));
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(secret->GetGetMethod(true)->Invoke(keeper, nullptr).Object())), "hush");
    EXPECT_FALSE(secret->get_CanWrite());
    // Secret is registered with no setter, so a write raises even though the value has the right
    // type.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { secret->SetValue(keeper, S("x"), nullptr); }), "ArgumentException");
}

TEST(Reflection, InvokeWritesByRefArgumentsBackAndWrapsExceptions) {
    auto keeper = New<Keeper>();
    ScriptRef<MethodInfo> bump = KeeperType()->GetMethod(S("Bump"));
    ASSERT_TRUE(bump);
    auto params = bump->GetParameters();
    ASSERT_EQ(params->GetLength(), 3);
    EXPECT_TRUE(params->Get(0)->get_IsByRef());
    // The parameter type is the plain String; that it is passed by reference shows in get_IsByRef
    // and as the "&" in the method's text.
    EXPECT_EQ(ToUtf8(params->Get(1)->get_ParameterType()->get_Name()), "String");
    EXPECT_EQ(ToUtf8(params->Get(2)->get_Name()), "by");
    EXPECT_EQ(ToUtf8(bump->ToString()), "Int32 Bump(Int32&, String&, Int32)");

    auto args = Objects::Create(3);
    args->Set(0, Box<int32_t>(4));
    args->Set(1, S("hi"));
    args->Set(2, Box<uint8_t>(3));   // widened to Int32
    // 4 plus 3 is 7, and Bump returns ten times that. The next lines check that slots 0 and 1 of
    // the same array now hold the updated counter and text.
    EXPECT_EQ(Unbox<int32_t>(bump->Invoke(keeper, args)), 70);
    EXPECT_EQ(Unbox<int32_t>(args->Get(0)), 7);
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(args->Get(1).Object())), "hi!");

    // Virtual methods run the target's override; statics take no target.
    ScriptRef<MethodInfo> describe = System::Type::Of(ReflectedScripts::Base::StaticClass())->GetMethod(S("Describe"));
    // The method was looked up on Base, but the target is a Keeper, so its override must run.
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(describe->Invoke(keeper, nullptr).Object())), "keeper");
    auto one = Objects::Create(1);
    one->Set(0, Box<int32_t>(21));
    EXPECT_EQ(Unbox<int32_t>(KeeperType()->GetMethod(S("Twice"))->Invoke(nullptr, one)), 42);

    try {
        KeeperType()->GetMethod(S("Fail"))->Invoke(keeper, nullptr);
        // Reached only if Invoke did not throw; without it a missing exception would let the test
        // pass.
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.GetException()->GetClass()->name, "TargetInvocationException");
        // An assertion rather than an expectation, because the next line dereferences the inner
        // exception.
        ASSERT_TRUE(e.GetException()->innerException);
        EXPECT_EQ(e.GetException()->innerException->GetClass()->name, "InvalidOperationException");
    }
    // One argument for three parameters: the count mismatch has its own exception, distinct from a
    // wrong type.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { bump->Invoke(keeper, one); }), "TargetParameterCountException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { bump->Invoke(nullptr, args); }), "TargetException");
    // Only slot 1 is spoiled: an Int32 where a String is needed. The other slots still hold valid
    // arguments.
    args->Set(1, Box<int32_t>(1));
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { bump->Invoke(keeper, args); }), "ArgumentException");
}

TEST(Reflection, TypesAreFoundByFullNameAndListedInRegistrationOrder) {
    // An assembly name after the comma restricts the search, so the right type name with the wrong
    // assembly gives null instead of an exception.
    const struct { const char* name; const ScriptClass* klass; } cases[] = {
        {"Reflected.Keeper", Keeper::StaticClass()},
        {"Reflected.Keeper, TestScripts", Keeper::StaticClass()},
        {"System.Int32", Orvex::Script::GetPrimitiveClass(ScriptKind::I4)},
        {"Reflected.Keeper, mscorlib", nullptr},
        {"Reflected.Nothing", nullptr},
    };
    for (const auto& c : cases) {
        ScriptRef<System::Type> t = System::Type::GetType(S(c.name));
        EXPECT_EQ(t ? t->GetTypeClass() : nullptr, c.klass) << c.name;
    }
    EXPECT_EQ(ToUtf8(KeeperType()->get_Assembly()->get_FullName()), "TestScripts");
    std::vector<std::string> names;
    auto types = KeeperType()->get_Assembly()->GetTypes();
    for (int32_t i = 0; i < types->GetLength(); ++i) names.push_back(ToUtf8(types->Get(i)->get_FullName()));
    // Other types of the assembly may come before Spot, so the comparison starts where Spot is
    // found and covers it and the three types registered after it.
    const auto spot = std::find(names.begin(), names.end(), "Reflected.Spot");
    ASSERT_NE(spot, names.end());
    EXPECT_EQ(std::vector<std::string>(spot, spot + 4),
              (std::vector<std::string>{"Reflected.Spot", "Reflected.Mood", "Reflected.Base", "Reflected.Keeper"}));
    auto assemblies = Assembly::GetLoadedAssemblies();
    // The core library is listed first among the loaded assemblies.
    EXPECT_EQ(ToUtf8(assemblies->Get(0)->get_FullName()), "mscorlib");
}

}}  // namespace ::ORVEX_FILE_ID
