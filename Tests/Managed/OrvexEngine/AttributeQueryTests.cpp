/*
 * Checks three attribute queries on script classes: which components a class requires, which class
 * in its chain forbids multiple instances, and whether it counts as an editor script. The classes
 * have no members of their own; the registrations below them attach the attributes, so inheritance
 * and registration together form the test data. The tests pass a System::Type to
 * AttributeHelperEngine and compare the classes in the answer, with RequiredClasses turning a
 * returned array into a vector. The last test looks the same queries up in the engine's table of
 * common methods.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Managed/OrvexEngine/Attributes.h"
#include "Managed/OrvexEngine/EngineCallbacks.h"
#include "Managed/OrvexEngine/EngineObjectClasses.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

// Script classes whose attributes the queries read.
namespace AttributeScripts {
// Stands both as a case of its own and as the base of BelowDirectOne, so a change to its attribute
// changes the expected lists of both. The other queries use it as a class that has an attribute,
// but not the one they look for.
class DirectOne : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(DirectOne); };
class TwoAttributes final : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(TwoAttributes); };
class BelowDirectOne final : public DirectOne { ORVEX_SCRIPT_CLASS(BelowDirectOne); };
// Carries no attribute and puts one more level between TwoLevelsDown and MonoBehaviour. It also
// serves as the class without requirements.
class Middle : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(Middle); };
class TwoLevelsDown final : public Middle { ORVEX_SCRIPT_CLASS(TwoLevelsDown); };
class SingleBase : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(SingleBase); };
class SingleDerived : public SingleBase { ORVEX_SCRIPT_CLASS(SingleDerived); };
class BelowSingle final : public SingleDerived { ORVEX_SCRIPT_CLASS(BelowSingle); };
class EditorTool : public OrvexEngine::MonoBehaviour { ORVEX_SCRIPT_CLASS(EditorTool); };
class BelowEditorTool final : public EditorTool { ORVEX_SCRIPT_CLASS(BelowEditorTool); };
}  // namespace AttributeScripts

using OrvexEngine::DisallowMultipleAttribute;
using OrvexEngine::EditorScriptAttribute;
using OrvexEngine::RequiredComponentAttribute;
using OrvexEngine::TypeOf;

ORVEX_REGISTER(AttributeScripts::DirectOne, OrvexTest::kTestScriptsImage, "", "DirectOne") {
    // One type is given, so the second and third slots of the attribute stay null. The test
    // expects those nulls in the result for this class.
    c.attribute<RequiredComponentAttribute>(TypeOf<OrvexEngine::Collider>{});
}
ORVEX_REGISTER(AttributeScripts::TwoAttributes, OrvexTest::kTestScriptsImage, "", "TwoAttributes") {
    // The first attribute fills two slots and the second fills one, which gives three types in
    // all. A query that read a single attribute per class would miss Behaviour.
    c.attribute<RequiredComponentAttribute>(TypeOf<OrvexEngine::Collider>{}, TypeOf<OrvexEngine::Camera>{})
     .attribute<RequiredComponentAttribute>(TypeOf<OrvexEngine::Behaviour>{});
}
ORVEX_REGISTER(AttributeScripts::BelowDirectOne, OrvexTest::kTestScriptsImage, "", "BelowDirectOne") {
    c.attribute<RequiredComponentAttribute>(TypeOf<OrvexEngine::Camera>{}, TypeOf<OrvexEngine::Terrain>{});
}
ORVEX_REGISTER(AttributeScripts::Middle, OrvexTest::kTestScriptsImage, "", "Middle") {}
ORVEX_REGISTER(AttributeScripts::TwoLevelsDown, OrvexTest::kTestScriptsImage, "", "TwoLevelsDown") {
    // The same attribute as on DirectOne, so the two cases differ in depth below MonoBehaviour and
    // not in what they require.
    c.attribute<RequiredComponentAttribute>(TypeOf<OrvexEngine::Collider>{});
}
ORVEX_REGISTER(AttributeScripts::SingleBase, OrvexTest::kTestScriptsImage, "", "SingleBase") {
    c.attribute<DisallowMultipleAttribute>();
}
ORVEX_REGISTER(AttributeScripts::SingleDerived, OrvexTest::kTestScriptsImage, "", "SingleDerived") {
    // Repeats the attribute of SingleBase on purpose: with it on both levels, the test can tell
    // the base-most holder from the nearest one.
    c.attribute<DisallowMultipleAttribute>();
}
// Registered without attributes, so an answer for this class has to come from its bases.
ORVEX_REGISTER(AttributeScripts::BelowSingle, OrvexTest::kTestScriptsImage, "", "BelowSingle") {}
ORVEX_REGISTER(AttributeScripts::EditorTool, OrvexTest::kTestScriptsImage, "", "EditorTool") {
    c.attribute<EditorScriptAttribute>();
}
ORVEX_REGISTER(AttributeScripts::BelowEditorTool, OrvexTest::kTestScriptsImage, "", "BelowEditorTool") {}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::AttributeHelperEngine;

template <class T> ScriptRef<System::Type> TypeOfClass() { return System::Type::Of(T::StaticClass()); }

// The classes of the required types, null entries kept.
std::vector<ScriptClass*> RequiredClasses(const ScriptRef<System::Type>& type) {
    // A null array skips the loop and gives an empty vector, so this helper can't tell null from
    // an empty array. A test that cares about the difference has to call the query directly.
    std::vector<ScriptClass*> classes;
    auto array = AttributeHelperEngine::GetRequiredComponents(type);
    for (int32_t i = 0; array && i < array->GetLength(); ++i) {
        ScriptRef<System::Type> element = array->Get(i);
        // A null element becomes a null class instead of being dropped, which keeps positions and
        // length comparable with the expected list.
        classes.push_back(element ? element->GetTypeClass() : nullptr);
    }
    return classes;
}

TEST(AttributeQueries, RequiredComponentsFollowTheChainFromTheMostDerivedClass) {
    using namespace AttributeScripts;
    ScriptClass* collider = OrvexEngine::Collider::StaticClass();
    ScriptClass* camera = OrvexEngine::Camera::StaticClass();
    struct Case {
        ScriptClass* klass;
        std::vector<ScriptClass*> required;
    };
    const Case cases[] = {
        // One attribute right below MonoBehaviour: all three slots, nulls included.
        {DirectOne::StaticClass(), {collider, nullptr, nullptr}},
        // The same attribute two levels below: only the types that are set.
        {TwoLevelsDown::StaticClass(), {collider}},
        // Two attributes on one class: attribute order, then first, second, third.
        {TwoAttributes::StaticClass(), {collider, camera, OrvexEngine::Behaviour::StaticClass()}},
        // The derived class's types come before its base's.
        {BelowDirectOne::StaticClass(), {camera, OrvexEngine::Terrain::StaticClass(), collider}},
    };
    // Whole vectors are compared, so order, length and nulls all count. BelowDirectOne, for
    // instance, must give exactly camera, terrain, collider: the unset slots of both attributes in
    // its chain are gone. The class name is printed because the loop hides which case failed.
    for (const Case& c : cases) EXPECT_EQ(RequiredClasses(System::Type::Of(c.klass)), c.required) << c.klass->name;
}

TEST(AttributeQueries, AClassWithoutRequirementsGetsNullNotAnEmptyArray) {
    // The raw result is compared here, as RequiredClasses would return an empty vector for null
    // too.
    EXPECT_EQ(AttributeHelperEngine::GetRequiredComponents(TypeOfClass<AttributeScripts::Middle>()), nullptr);
    EXPECT_EQ(AttributeHelperEngine::GetRequiredComponents(TypeOfClass<TestScripts::PlainClass>()), nullptr);
}

TEST(AttributeQueries, TheBaseMostClassForbiddingMultipleInstancesIsReturned) {
    using namespace AttributeScripts;
    // For BelowSingle the chain is BelowSingle without the attribute, then SingleDerived and
    // SingleBase with it. The search must go on past the first match and end at SingleBase, the
    // same answer as for the other two classes.
    for (ScriptClass* klass : {SingleBase::StaticClass(), SingleDerived::StaticClass(), BelowSingle::StaticClass()}) {
        ScriptRef<System::Type> found = AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(System::Type::Of(klass));
        // Has to stop the test on null, since the next statement dereferences the result.
        ASSERT_TRUE(found) << klass->name;
        EXPECT_EQ(found->GetTypeClass(), SingleBase::StaticClass()) << klass->name;
    }
    EXPECT_EQ(AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(TypeOfClass<DirectOne>()), nullptr);
}

TEST(AttributeQueries, EditorScriptsAreFoundThroughTheirBases) {
    EXPECT_TRUE(AttributeHelperEngine::CheckIsEditorScript(TypeOfClass<AttributeScripts::EditorTool>()));
    // BelowEditorTool has no attribute itself, so true can only come from EditorTool above it.
    EXPECT_TRUE(AttributeHelperEngine::CheckIsEditorScript(TypeOfClass<AttributeScripts::BelowEditorTool>()));
    EXPECT_FALSE(AttributeHelperEngine::CheckIsEditorScript(TypeOfClass<AttributeScripts::DirectOne>()));
}

TEST(AttributeQueries, MonoBehaviourItselfAndNullAnswerNothing) {
    // A null type is a valid question here: each query must answer null or false for it rather
    // than raise, just as it does for MonoBehaviour, where the chain of script classes ends.
    for (const ScriptRef<System::Type>& type : {TypeOfClass<OrvexEngine::MonoBehaviour>(), ScriptRef<System::Type>()}) {
        EXPECT_EQ(AttributeHelperEngine::GetRequiredComponents(type), nullptr);
        EXPECT_EQ(AttributeHelperEngine::GetParentTypeDisallowingMultipleInclusion(type), nullptr);
        EXPECT_FALSE(AttributeHelperEngine::CheckIsEditorScript(type));
    }
}

TEST(AttributeQueries, TheEngineFindsTheQueriesAmongItsCommonMethods) {
    const ScriptClass* helper = AttributeHelperEngine::StaticClass();
    for (int slot : {kCommonCheckIsEditorScript, kCommonGetRequiredComponents, kCommonGetParentTypeDisallowingMultipleInclusion}) {
        const ScriptingMethod* method = GetCommonScriptingClasses().Method(slot);
        ASSERT_NE(method, nullptr) << slot;
        // Comparing the declaring class shows that the slot holds a method of the helper and not
        // one of the same name found on another class.
        EXPECT_EQ(method->method->declaringClass, helper);
    }
}

}}  // namespace ::ORVEX_FILE_ID
