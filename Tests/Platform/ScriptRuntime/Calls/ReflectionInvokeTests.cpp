#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Calls/PluginEntries.h"
#include "Platform/ScriptRuntime/Calls/ReflectionInvoke.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/SecondaryScripts/LateBinding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "Tests/Platform/ScriptRuntime/RaisedExceptionName.h"

namespace TestScripts {
class Picker : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Picker);
public:
    ScriptRef<ScriptString> PickText(const ScriptRef<ScriptString>&) { return ScriptString::FromUtf8("text"); }
    ScriptRef<ScriptString> PickDouble(double d) { return ScriptString::FromUtf8("double " + std::to_string(int(d))); }
    virtual ScriptRef<ScriptString> Who() { return ScriptString::FromUtf8("picker"); }
};
class SubPicker final : public Picker {
    ORVEX_SCRIPT_CLASS(SubPicker);
public:
    ScriptRef<ScriptString> Who() override { return ScriptString::FromUtf8("sub"); }
};
// The float form is registered first: a first-fit binder would widen an int argument to it.
class OverloadPicker final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(OverloadPicker);
public:
    static ScriptRef<ScriptString> PickFloat(float) { return ScriptString::FromUtf8("float"); }
    static ScriptRef<ScriptString> PickInt(int32_t) { return ScriptString::FromUtf8("int"); }
};
// Counts its constructions, as a wrapper counts the native objects it makes.
class Built final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Built);
public:
    static inline int32_t constructions = 0;
    void ctor() { ++constructions; }
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::Built, "TestScripts", "TestScripts", "Built") { c.ctor(ORVEX_METHOD(Public, ctor)); }
ORVEX_REGISTER(TestScripts::OverloadPicker, "TestScripts", "TestScripts", "OverloadPicker") {
    c.method(ORVEX_STATIC_METHOD(Public, PickFloat).named("Pick"), {"f"}).method(ORVEX_STATIC_METHOD(Public, PickInt).named("Pick"), {"i"});
}
ORVEX_REGISTER(TestScripts::Picker, "TestScripts", "TestScripts", "Picker") {
    c.method(ORVEX_METHOD(Public, PickText).named("Pick"), {"s"}).method(ORVEX_METHOD(Public, PickDouble).named("Pick"), {"d"})
     .method(ORVEX_METHOD(Public, Who));
}
ORVEX_REGISTER(TestScripts::SubPicker, "TestScripts", "TestScripts", "SubPicker") { c.method(ORVEX_METHOD(Public, Who)); }

namespace { namespace ORVEX_FILE_ID {

using TestScripts::Picker;

template <class T> ScriptRef<ScriptObject> BoxOf(T value) {
    return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value);
}

std::string Call(ScriptObject* self, const char* name, std::vector<ScriptRef<ScriptObject>> args) {
    return ToUtf8(ScriptRef<ScriptString>::FromObject(InvokeMember(self->GetClass(), name, self, args).Object()));
}

TEST(ReflectionInvoke, BindsByArgumentClassesAndWidening) {
    ScriptRef<ScriptObject> p = CreateScriptObject(Picker::StaticClass());
    EXPECT_EQ(Call(p.Get(), "Pick", {ScriptString::FromUtf8("a")}), "text");
    EXPECT_EQ(Call(p.Get(), "Pick", {BoxOf<int32_t>(7)}), "double 7");
    EXPECT_EQ(Call(p.Get(), "Pick", {BoxOf<float>(2.0f)}), "double 2");
    EXPECT_EQ(Call(p.Get(), "Pick", {nullptr}), "text");   // null fits a reference parameter
}

TEST(ReflectionInvoke, PrefersTheOverloadThatTakesTheArgumentsAsTheyAre) {
    ScriptClass* klass = TestScripts::OverloadPicker::StaticClass();
    auto pick = [&](ScriptRef<ScriptObject> arg) {
        std::vector<ScriptRef<ScriptObject>> args{arg};
        return ToUtf8(ScriptRef<ScriptString>::FromObject(InvokeMember(klass, "Pick", nullptr, args).Object()));
    };
    EXPECT_EQ(pick(BoxOf<int32_t>(7)), "int");
    EXPECT_EQ(pick(BoxOf<float>(7.0f)), "float");
}

TEST(ReflectionInvoke, CallsTheOverrideAndRaisesMissingMethod) {
    ScriptRef<ScriptObject> sub = CreateScriptObject(TestScripts::SubPicker::StaticClass());
    std::vector<ScriptRef<ScriptObject>> none;
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(InvokeMember(Picker::StaticClass(), "Who", sub.Get(), none).Object())), "sub");
    // The method record itself makes the non-virtual call.
    ScriptRef<ScriptObject> exception;
    ScriptRef<ScriptObject> own = Invoke(Picker::StaticClass()->FindMethod("Who"), sub.Get(), nullptr, &exception);
    EXPECT_EQ(ToUtf8(ScriptRef<ScriptString>::FromObject(own.Object())), "picker");
    try {
        Call(sub.Get(), "Pick", {BoxOf<bool>(true)});
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.GetException()->GetClass()->name, "MissingMethodException");
        EXPECT_EQ(ToUtf8(e.GetException()->message), "Method not found: 'TestScripts.SubPicker.Pick'.");
    }
}

// A constructor is no method a call by name reaches: running it again on a live object would make
// its state (a native object behind a wrapper) anew and lose the first.
TEST(ReflectionInvoke, ACallByNameNeverRunsAConstructorAgain) {
    ScriptRef<ScriptObject> built = CreateScriptObject(TestScripts::Built::StaticClass());
    ScriptRef<ScriptObject> exception;
    Invoke(TestScripts::Built::StaticClass()->FindMethod(".ctor"), built.Get(), nullptr, &exception);
    ASSERT_FALSE(exception);
    const int32_t before = TestScripts::Built::constructions;
    std::vector<ScriptRef<ScriptObject>> none;
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { InvokeMember(built->GetClass(), ".ctor", built.Get(), none); }),
              "MissingMethodException");
    EXPECT_EQ(OrvexTest::RaisedExceptionName([&] { SecondaryScripts::LateBinding::Invoke(built, ScriptString::FromUtf8(".ctor"), {}); }),
              "MissingMemberException");
    EXPECT_EQ(TestScripts::Built::constructions, before);
}

char* CopyName(int32_t n) {
    char* text = static_cast<char*>(std::malloc(16));
    std::snprintf(text, 16, "entry %d", n);
    return text;
}

TEST(PluginEntries, AreFoundByNameAndAMissingOneRaisesAtItsFirstCall) {
    RegisterPluginEntry("_CopyName", reinterpret_cast<Orvex::Script::PluginFunction>(&CopyName));
    PluginEntry<char*(int32_t)> copyName("_CopyName");
    EXPECT_EQ(ToUtf8(TakePluginString(copyName.Get()(3))), "entry 3");
    PluginEntry<void()> missing("_NotThere");
    try {
        missing.Get()();
        FAIL();
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.GetException()->GetClass()->name, "EntryPointNotFoundException");
        EXPECT_EQ(ToUtf8(e.GetException()->message), "_NotThere");
    }
}

}}  // namespace ::ORVEX_FILE_ID
