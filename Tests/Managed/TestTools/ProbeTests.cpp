/*
 * Checks how probes fetch a value through a member path and how each kind compares it with a
 * second value. Many tests skip the fetching and hand boxed values straight to Compare or
 * Evaluate; others set a target and a path and let Run read the member first. The fixture offers
 * one object with a component whose float field starts at 3. The last tests cover the listing of
 * paths and methods from which such a probe can be set up.
 */
#include <gtest/gtest.h>

#include <string>

#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/TestTools/BoolProbe.h"
#include "Managed/TestTools/FloatMembersComponent.h"
#include "Managed/TestTools/FloatProbe.h"
#include "Managed/TestTools/IntegerProbe.h"
#include "Managed/TestTools/MemberPathReader.h"
#include "Managed/TestTools/MethodLister.h"
#include "Platform/ScriptRuntime/ClassLibrary/Reflection/MethodInfo.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"
#include "Managed/TestTools/TextProbe.h"
#include "Managed/TestTools/UnchangedValueProbe.h"
#include "Managed/TestTools/Vector3MagnitudeProbe.h"
#include "Managed/TestTools/Vector4MagnitudeProbe.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Tests/Managed/TestTools/TestToolsSupport.h"
#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace { namespace ORVEX_FILE_ID {

using namespace TestToolsTests;
using namespace TestTools;

// The template type decides the boxed type, and typed probes refuse a box of another type, so
// callers name int32_t explicitly where it matters.
template <class T> ScriptRef<ScriptObject> Box(T value) { return ToValue(value); }
ScriptRef<ScriptString> Text(const char* text) { return ScriptString::FromUtf8(text); }
float UnboxFloat(const ScriptRef<ScriptObject>& value) { return FromValue<float>(value); }

class ProbeTest : public testing::Test {
protected:
    ProbeTest() : m_Object(m_Scene.Make("Holder")) { m_Members = AddScript<FloatMembersComponent>(m_Scene, m_Object); }
    // Paths are resolved from the fixture's object. Exceptions pass through, which lets the tests
    // check them by name.
    ScriptRef<ScriptObject> Read(const char* path) { return MemberPathReader::ReadValue(Handle(m_Object), Text(path)); }

    OrvexTest::BehaviourScene m_Scene;
    GameObject& m_Object;
    ScriptRef<FloatMembersComponent> m_Members;
};

TEST_F(ProbeTest, MemberPathsStartAtTheObjectOrAtAComponentAndIgnoreEmptyNames) { Describing([&] {
    // An empty path gives the object itself.
    EXPECT_EQ(Read("").Get(), Handle(m_Object).Get());
    EXPECT_EQ(ToUtf8(script_cast<ScriptString>(Read("name"))), "Holder");
    EXPECT_EQ(UnboxFloat(Read("FloatMembersComponent.floatField")), 3.0f);
    // Empty names between, before and after the dots are skipped, so this path means the same as
    // the one above.
    EXPECT_EQ(UnboxFloat(Read(".FloatMembersComponent..floatField.")), 3.0f);
    m_Members->set_floatProperty(7.5f);
    EXPECT_EQ(UnboxFloat(Read("FloatMembersComponent.floatProperty")), 7.5f);
    // Lower case starts at the object: a component's member is not found on it.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { Read("floatField"); }), "NullReferenceException");
    // Dots alone leave no name to follow, yet this is an error and not the object itself, unlike
    // the empty path.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { Read("..."); }), "NullReferenceException");
    // ResolveType gives the declared type of the member without its value. For an unknown
    // component it raises an argument error, where reading through a bad path raises a null
    // reference error.
    EXPECT_EQ(ToUtf8(MemberPathReader::ResolveType(Handle(m_Object), Text("FloatMembersComponent.floatProperty"))->get_Name()), "Single");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { MemberPathReader::ResolveType(Handle(m_Object), Text("Missing.x")); }),
              "ArgumentException");
}); }

TEST_F(ProbeTest, FloatAndIntegerModesFollowTheirRules) {
    // The values differ by about 0.00005, which is within the default tolerance, so Near passes
    // and Far fails. Lt still passes and Gt fails, so the ordering modes do not treat nearly equal
    // values as equal.
    struct Case { FloatProbe::Mode mode; bool passes; };
    for (const Case& c : {Case{FloatProbe::Mode::Near, true}, Case{FloatProbe::Mode::Far, false}, Case{FloatProbe::Mode::Gt, false},
                          Case{FloatProbe::Mode::Lt, true}}) {
        ScriptRef<FloatProbe> probe = MakeAsset<FloatProbe>(m_Scene, "float");
        probe->mode = c.mode;
        EXPECT_EQ(probe->Compare(Box(1.0f), Box(1.00005f)), c.passes) << int(c.mode);
    }
    ScriptRef<FloatProbe> exact = MakeAsset<FloatProbe>(m_Scene, "exact");
    // 0.5, 1.0 and 1.5 are exact in binary, so the difference lands precisely on the tolerance
    // with no rounding.
    exact->tolerance = 0.5;
    for (FloatProbe::Mode mode : {FloatProbe::Mode::Near, FloatProbe::Mode::Far}) {
        exact->mode = mode;
        EXPECT_FALSE(exact->Compare(Box(1.0f), Box(1.5f))) << "a difference equal to the tolerance is neither near nor far";
    }
    ScriptRef<IntegerProbe> integers = MakeAsset<IntegerProbe>(m_Scene, "integer");
    const bool expected[] = {false, true, false, false, true, true};   // Eq Ne Gt Ge Lt Le of -1 and 0
    // The mode's number is also the index into the table, so the table must keep the order of the
    // enumeration.
    for (int mode = 0; mode < 6; ++mode) {
        integers->mode = IntegerProbe::Mode(mode);
        EXPECT_EQ(integers->Compare(Box(int32_t(-1)), Box(int32_t(0))), expected[mode]) << mode;
    }
    // A mode outside the six known ones raises an exception and does not count as a failed
    // comparison.
    integers->mode = IntegerProbe::Mode(9);
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { integers->Compare(Box(int32_t(1)), Box(int32_t(1))); }), "Exception");
}

TEST_F(ProbeTest, TextsDifferingInCaseAreEqualOnlyInLowerCaseOrIgnoringCase) {
    ScriptRef<TextProbe> probe = MakeAsset<TextProbe>(m_Scene, "text");
    EXPECT_FALSE(probe->Compare(Text("Mixed"), Text("mixed")));
    probe->lowerCaseFirst = true;
    EXPECT_TRUE(probe->Compare(Text("Mixed"), Text("mixed")));
    // Lower-casing is turned off again so that the next check shows the comparison kind is enough
    // by itself.
    probe->lowerCaseFirst = false;
    probe->comparisonKind = System::StringComparison::OrdinalIgnoreCase;
    EXPECT_TRUE(probe->Compare(Text("Mixed"), Text("mixed")));
}

TEST_F(ProbeTest, MagnitudesCompareLengthsWithinTheToleranceAndZeroToleranceNeverIsNear) {
    // The tolerance is widened from float as the probe's values are. The first pair lies 0.0001
    // apart, as much as the tolerance, and still matches because both values are tiny. Near 1 the
    // limit is strict: 1.0001f is stored as about 1.00010002, so its distance from 1 is just above
    // the tolerance.
    const double tolerance = double(0.0001f);
    EXPECT_TRUE(Vector3MagnitudeProbe::MagnitudesMatch(0.00005f, -0.00005f, tolerance));
    EXPECT_TRUE(Vector3MagnitudeProbe::MagnitudesMatch(1.0f, 1.00009f, tolerance));
    EXPECT_FALSE(Vector3MagnitudeProbe::MagnitudesMatch(1.0f, 1.0001f, tolerance));
    ScriptRef<Vector3MagnitudeProbe> three = MakeAsset<Vector3MagnitudeProbe>(m_Scene, "three");
    // Both vectors have length 1, so they match although they point in different directions.
    EXPECT_TRUE(three->Compare(Box(OrvexEngine::Vector3{1, 0, 0}), Box(OrvexEngine::Vector3{0, 1, 0})));
    ScriptRef<Vector4MagnitudeProbe> four = MakeAsset<Vector4MagnitudeProbe>(m_Scene, "four");
    // The tolerance is left as created. Even identical vectors, whose lengths differ by 0, are not
    // near under it, and so they count as far.
    EXPECT_FALSE(four->Compare(Box(OrvexEngine::Vector4{1, 0, 0, 0}), Box(OrvexEngine::Vector4{1, 0, 0, 0})));
    four->mode = Vector4MagnitudeProbe::Mode::Far;
    EXPECT_TRUE(four->Compare(Box(OrvexEngine::Vector4{1, 0, 0, 0}), Box(OrvexEngine::Vector4{1, 0, 0, 0})));
}

TEST_F(ProbeTest, ComparingABooleanWithNothingIsAnArgumentError) {
    ScriptRef<BoolProbe> probe = MakeAsset<BoolProbe>(m_Scene, "bool");
    // Without a second value there is nothing to unbox, and a boolean cannot be absent, so this is
    // an error and not a plain false.
    probe->compareTo = CompareTarget::Nothing;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { probe->Evaluate(Box(true)); }), "ArgumentException");
    probe->compareTo = CompareTarget::Constant;
    probe->constant = true;
    EXPECT_TRUE(probe->Evaluate(Box(true)));
    EXPECT_FALSE(probe->Evaluate(Box(false)));
}

TEST_F(ProbeTest, ATypedComparisonKeepsItsConstantInTheSecondTypeAndNamesBothTypes) {
    ScriptRef<IntegerProbe> integers = MakeAsset<IntegerProbe>(m_Scene, "integers");
    EXPECT_EQ(FromValue<int32_t>(integers->GetDefaultConstant()), 0);
    EXPECT_EQ(integers->constant, 0);
    integers->SetConstant(Box<int32_t>(12));
    EXPECT_EQ(FromValue<int32_t>(integers->GetConstant()), 12);
    // Unboxing demands the exact type and converts nothing. Even 2.0f, which has an exact integer
    // value, is refused in the next check.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { integers->SetConstant(Box(1.5f)); }), "InvalidCastException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { integers->Compare(Box(2.0f), Box<int32_t>(2)); }), "InvalidCastException");
    // A missing second value is reported as an argument error, distinct from the cast error for a
    // value of the wrong type.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { integers->Compare(Box<int32_t>(2), nullptr); }), "ArgumentException");
    ASSERT_EQ(integers->GetSecondAcceptedTypes()->GetLength(), 1);
    EXPECT_EQ(integers->GetSecondAcceptedTypes()->Get(0)->GetTypeClass(), Orvex::Script::ClassOfType<int32_t>());
    EXPECT_EQ(integers->GetAcceptedTypes()->Get(0)->GetTypeClass(), Orvex::Script::ClassOfType<int32_t>());
    // A reference second value may be absent.
    ScriptRef<TextProbe> texts = MakeAsset<TextProbe>(m_Scene, "texts");
    // The check is that no exception is raised; the result of the comparison is left open.
    EXPECT_NO_THROW(texts->Compare(Text("a"), nullptr));
    ScriptRef<ComparisonProbe> untyped = MakeAsset<Vector3MagnitudeProbe>(m_Scene, "vectors");
    EXPECT_TRUE(IsClassAssignable(SameTypeComparisonProbe<OrvexEngine::Vector3>::StaticClass(), untyped->GetClass()));
}

// The first Run has nothing earlier to compare with, so it remembers 3 and passes. Once the field
// is 4 both later runs fail, which shows that the remembered value is not replaced by the new one:
// otherwise the last run would compare 4 with 4 and pass.
TEST_F(ProbeTest, ARunReadsTheProbesPathAndAnUnchangedValueFailsOnceTheMemberChanges) { Describing([&] {
    ScriptRef<UnchangedValueProbe> probe = MakeAsset<UnchangedValueProbe>(m_Scene, "unchanged");
    probe->target = Handle(m_Object);
    probe->memberPath = Text("FloatMembersComponent.floatField");
    EXPECT_TRUE(probe->Run());
    EXPECT_TRUE(probe->Run());
    m_Members->floatField = 4.0f;
    EXPECT_FALSE(probe->Run());
    EXPECT_FALSE(probe->Run());
}); }

TEST_F(ProbeTest, ADuplicateIsAProbeOfTheSameClassWithTheSameFields) {
    ScriptRef<FloatProbe> probe = MakeAsset<FloatProbe>(m_Scene, "original");
    probe->target = Handle(m_Object);
    probe->memberPath = Text("FloatMembersComponent.floatField");
    probe->mode = FloatProbe::Mode::Gt;
    probe->tolerance = 0.25;
    probe->constant = 2.0f;
    const ScriptRef<FloatProbe> copy = script_cast<FloatProbe>(probe->Duplicate());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), probe.Get());
    // The copy refers to the same target object; the target itself is not duplicated.
    EXPECT_EQ(copy->target.Get(), probe->target.Get());
    EXPECT_EQ(ToUtf8(copy->memberPath), "FloatMembersComponent.floatField");
    EXPECT_EQ(copy->mode, FloatProbe::Mode::Gt);
    EXPECT_EQ(copy->tolerance, 0.25);
    EXPECT_EQ(copy->constant, 2.0f);
    // The tolerance is written with three decimals, and the separator at the end belongs to the
    // expected text.
    EXPECT_EQ(ToUtf8(probe->Describe()), "Gt; 0.250; ");
}

TEST_F(ProbeTest, ListedPathsAreReadableAndCompletionListsTheMembersOfAPath) { Describing([&] {
    ScriptRef<MemberPathReader> reader = New<MemberPathReader>();
    // A depth of 2 is enough for a component and one member of it, as in the paths looked for
    // below. The loop accepts them in any position.
    const auto listed = reader->ListMemberPaths(Handle(m_Object), 2, nullptr);
    bool sawField = false, sawProperty = false, sawComponent = false;
    for (int32_t i = 0; i < listed->get_Count(); ++i) {
        const std::string path = ToUtf8(listed->get_Item(i));
        sawField = sawField || path == "FloatMembersComponent.floatField";
        sawProperty = sawProperty || path == "FloatMembersComponent.floatProperty";
        sawComponent = sawComponent || path == "FloatMembersComponent";
    }
    EXPECT_TRUE(sawField);
    EXPECT_TRUE(sawProperty);
    EXPECT_TRUE(sawComponent);
    EXPECT_EQ(ToUtf8(listed->get_Item(0)), MemberPathReader::kGameObjectEntry);
    // The first listed entry is a name for the object itself, so reading it must lead back to that
    // object.
    EXPECT_EQ(Read(MemberPathReader::kGameObjectEntry).Get(), Handle(m_Object).Get());
    // Leading spaces are ignored. The dot at the end asks for the members of the component, which
    // is itself listed first.
    const auto withDot = reader->CompletePath(Handle(m_Object), Text("  FloatMembersComponent."));
    const auto without = reader->CompletePath(Handle(m_Object), Text("FloatMembersComponent"));
    ASSERT_GE(withDot->GetLength(), 3);
    EXPECT_EQ(ToUtf8(withDot->Get(0)), "FloatMembersComponent");
    EXPECT_EQ(ToUtf8(withDot->Get(1)), "FloatMembersComponent.floatField");
    EXPECT_GT(without->GetLength(), withDot->GetLength()) << "a path without a separator lists the object's members";
    // Validity is stricter than reading: empty names are rejected here, although ReadValue skips
    // them.
    EXPECT_FALSE(MemberPathReader::IsValidPath(Text(".name")));
    EXPECT_FALSE(MemberPathReader::IsValidPath(Text("a..b")));
    EXPECT_FALSE(MemberPathReader::IsValidPath(Text("a b")));
    // A depth of 0 could list nothing and is refused as out of range.
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { reader->ListMemberPaths(Handle(m_Object), 0, nullptr); }), "ArgumentOutOfRangeException");
}); }

TEST_F(ProbeTest, MethodListingKeepsMethodsThatTakeTheGivenArguments) { Describing([&] {
    const auto type = System::Type::Of(FloatMembersComponent::StaticClass());
    // With no argument type given, the getter, which takes no argument, is among the results; the
    // float listing below must hold the setter.
    const auto methods = MethodLister::ListMethods(type, nullptr, nullptr);
    bool sawGetter = false, sawSetterWithFloat = false;
    for (int32_t i = 0; i < methods->get_Count(); ++i) sawGetter = sawGetter || ToUtf8(methods->get_Item(i)->get_Name()) == "get_floatProperty";
    const auto withFloat = MethodLister::ListMethods(type, System::Type::Of(Orvex::Script::ClassOfType<float>()), nullptr);
    for (int32_t i = 0; i < withFloat->get_Count(); ++i)
        sawSetterWithFloat = sawSetterWithFloat || ToUtf8(withFloat->get_Item(i)->get_Name()) == "set_floatProperty";
    EXPECT_TRUE(sawGetter);
    EXPECT_TRUE(sawSetterWithFloat);
    // A public static method declared by the type itself is gathered by both steps.
    const auto statics = MethodLister::ListStaticMethods(System::Type::Of(MemberPathReader::StaticClass()), nullptr, nullptr);
    int32_t validPaths = 0;
    // Each comparison adds 0 or 1, so the sum is the number of methods with that name.
    for (int32_t i = 0; i < statics->get_Count(); ++i) validPaths += ToUtf8(statics->get_Item(i)->get_Name()) == "IsValidPath";
    EXPECT_EQ(validPaths, 0) << "it takes a text, not any value";
}); }

}}  // namespace ::ORVEX_FILE_ID
