/*
 * Checks the method records through which scripts reach the math value types by name. One test
 * finds each listed overload by name and parameter count and compares its static flag. The other
 * hands boxed arguments to InvokeMember and unboxes what comes back, so the choice of overload,
 * the passing of arguments and the boxing of the result are tested as one path. Expected results
 * are literals or come from calling the same native method directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/RectOffset.h"
#include "Managed/OrvexEngine/ValueEquality.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using Orvex::Script::BoxValue;
using Orvex::Script::ClassOfType;

// The by-value parameter gives literals and temporaries an address to box from. T alone picks the
// script class, so Boxed(2.5f) makes a float while the integers below need Boxed<int32_t> spelled
// out.
template <class T> ScriptRef<ScriptObject> Boxed(T value) { return BoxValue(ClassOfType<T>(), &value); }

// Every overload a script can call by name has a record of its own.
TEST(ValueTypeRegistration, OverloadsHaveARecordEach) {
    // The count covers declared parameters only, not the instance: Normalize is listed with 1 as a
    // static method and with 0 as an instance method.
    struct Case { ScriptClass* klass; const char* name; int params; bool isStatic; };
    const Case cases[] = {
        {ClassOfType<OrvexEngine::Vector3>(), "SmoothDamp", 4, true},
        {ClassOfType<OrvexEngine::Vector3>(), "SmoothDamp", 6, true},
        {ClassOfType<OrvexEngine::Vector3>(), "Scale", 2, true},
        {ClassOfType<OrvexEngine::Vector3>(), "Scale", 1, false},
        {ClassOfType<OrvexEngine::Vector3>(), "Normalize", 1, true},
        {ClassOfType<OrvexEngine::Vector3>(), "Normalize", 0, false},
        {ClassOfType<OrvexEngine::Vector3>(), "OrthoNormalize", 2, true},
        {ClassOfType<OrvexEngine::Vector3>(), "get_Item", 1, false},
        {ClassOfType<OrvexEngine::Quaternion>(), "LookRotation", 1, true},
        {ClassOfType<OrvexEngine::Quaternion>(), "LookRotation", 2, true},
        {ClassOfType<OrvexEngine::Quaternion>(), "Euler", 1, true},
        {ClassOfType<OrvexEngine::Quaternion>(), "Euler", 3, true},
        {ClassOfType<OrvexEngine::Quaternion>(), "ToAngleAxis", 2, false},
        {ClassOfType<OrvexEngine::Quaternion>(), "Internal_ToAxisAngleRad", 3, true},
        {ClassOfType<OrvexEngine::Matrix4x4>(), "get_Item", 1, false},
        {ClassOfType<OrvexEngine::Matrix4x4>(), "get_Item", 2, false},
        {ClassOfType<OrvexEngine::Matrix4x4>(), "set_Item", 3, false},
        {ClassOfType<OrvexEngine::Mathf>(), "SmoothDampAngle", 6, true},
        {ClassOfType<OrvexEngine::Mathf>(), "Clamp", 3, true},
        {OrvexEngine::RectOffset::StaticClass(), ".ctor", 2, false},
    };
    for (const Case& c : cases) {
        const ScriptMethod* method = c.klass->FindMethod(c.name, c.params);
        // Has to be fatal, as the next line reads through the pointer. The streamed text names the
        // class, method and count of the failing row.
        ASSERT_NE(method, nullptr) << c.klass->name << "." << c.name << "/" << c.params;
        EXPECT_EQ(method->isStatic, c.isStatic) << c.klass->name << "." << c.name;
    }
    // Name and parameter count cannot separate overloads that differ only in parameter types, so
    // the records called Min are counted instead; each match adds 1.
    int mins = 0;
    for (const auto& m : ClassOfType<OrvexEngine::Mathf>()->methods) mins += m->name == "Min";
    EXPECT_EQ(mins, 3);
}

TEST(ValueTypeRegistration, InvokeByNameChoosesTheOverloadTheArgumentsFit) {
    ScriptClass* mathf = ClassOfType<OrvexEngine::Mathf>();
    std::vector<ScriptRef<ScriptObject>> ints{Boxed<int32_t>(7), Boxed<int32_t>(-2)};
    ScriptRef<ScriptObject> smaller = InvokeMember(mathf, "Min", nullptr, ints);
    // The class is checked before unboxing: a float overload would also find -2 as the smaller of
    // 7 and -2, but would box it as a float.
    ASSERT_EQ(smaller->GetClass(), ClassOfType<int32_t>());
    EXPECT_EQ(*OrvexEngine::BoxedValueOf<int32_t>(smaller), -2);
    // Clamp gets value, minimum and maximum: 2.5 held between 0 and 1 gives 1.
    std::vector<ScriptRef<ScriptObject>> floats{Boxed(2.5f), Boxed(0.0f), Boxed(1.0f)};
    ScriptRef<ScriptObject> clamped = InvokeMember(mathf, "Clamp", nullptr, floats);
    ASSERT_EQ(clamped->GetClass(), ClassOfType<float>());
    EXPECT_EQ(*OrvexEngine::BoxedValueOf<float>(clamped), 1.0f);

    auto values = ScriptArrayOf<float>::Create(3);
    (*values)[0] = 1.5f;
    (*values)[1] = 9.0f;
    (*values)[2] = -4.0f;
    // The list has one entry, the array itself, so this must reach the overload of Max that takes
    // an array and not one that takes separate numbers. The largest of 1.5, 9 and -4 is 9.
    std::vector<ScriptRef<ScriptObject>> array{ScriptRef<ScriptObject>::FromObject(values.Object())};
    EXPECT_EQ(*OrvexEngine::BoxedValueOf<float>(InvokeMember(mathf, "Max", nullptr, array)), 9.0f);

    std::vector<ScriptRef<ScriptObject>> eulers{Boxed(0.0f), Boxed(90.0f), Boxed(0.0f)};
    const ScriptRef<ScriptObject> turned = InvokeMember(ClassOfType<OrvexEngine::Quaternion>(), "Euler", nullptr, eulers);
    const OrvexEngine::Quaternion expected = OrvexEngine::Quaternion::Euler(0, 90, 0);
    const OrvexEngine::Quaternion* got = OrvexEngine::BoxedValueOf<OrvexEngine::Quaternion>(turned);
    // Guards the reads below, which go through the pointer to the boxed value.
    ASSERT_NE(got, nullptr);
    // Exact comparison works because both sides come from the same Euler conversion. A turn of 90
    // degrees about y has its weight in y and w, each about 0.7071, so these two show that the
    // angles arrived in the right order.
    EXPECT_EQ(got->y, expected.y);
    EXPECT_EQ(got->w, expected.w);
}

}}  // namespace ::ORVEX_FILE_ID
