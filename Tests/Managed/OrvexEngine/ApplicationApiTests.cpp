// The managed Application class: numeric versions, calls to the external script host and their
// literals, the fixed platform answers, and an unknown level.
#include <gtest/gtest.h>

#include "Managed/OrvexEngine/Application.h"
#include "Managed/OrvexEngine/AsyncOperation.h"
#include "Platform/Device/HeadlessDevice.h"
#include "Platform/ScriptRuntime/ClassLibrary/ArrayList.h"
#include "Platform/ScriptRuntime/ClassLibrary/List.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"
#include "Tests/Runtime/Mono/RaisedMessage.h"

namespace ApplicationTestScripts {
// An element whose text conversion empties the lists it was given.
class Emptier final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Emptier);
public:
    // A test sets one of these at a time and puts the object into that same list; ToString skips
    // whichever is null.
    ScriptRef<System::ArrayList> untyped;
    ScriptRef<System::List<ScriptRef<ScriptObject>>> typed;
    ScriptRef<ScriptString> ToString() override {
        if (untyped) untyped->Clear();
        if (typed) typed->Clear();
        return ScriptString::FromUtf8("emptier");
    }
};
}  // namespace ApplicationTestScripts

ORVEX_REGISTER(ApplicationTestScripts::Emptier, OrvexTest::kTestScriptsImage, "", "ApplicationEmptier") {
    c.field(ORVEX_FIELD(Public, untyped)).field(ORVEX_FIELD(Public, typed)).method(ORVEX_METHOD(Public, ToString));
}

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Application;
using Str = ScriptRef<ScriptString>;
using Objects = ScriptArrayOf<ScriptRef<ScriptObject>>;

Str Text(const char* utf8) { return ScriptString::FromUtf8(utf8); }
// The boxed class follows from T, so the calls name it: Boxed<int16_t>(-2) and Boxed<int32_t>(-2)
// reach the code under test as different types.
template <class T> ScriptRef<ScriptObject> Boxed(T value) { return Orvex::Script::BoxValue(Orvex::Script::ClassOfType<T>(), &value); }

// A value may be null and then fills its slot as null. An empty list gives an array of length 0,
// which the calls treat differently from a null array.
ScriptRef<Objects> ObjectsOf(std::initializer_list<ScriptRef<ScriptObject>> values) {
    ScriptRef<Objects> array = Objects::Create(int32_t(values.size()));
    int32_t i = 0;
    for (const ScriptRef<ScriptObject>& value : values) array->Set(i++, value);
    return array;
}

// The texts the external host was handed, in order.
std::vector<std::string> ExternalCalls(const OrvexTest::LogCapture& log) {
    std::vector<std::string> calls;
    // The log is where the calls can be observed. Finding the prefix at position 0 with rfind is a
    // starts-with test, so other messages logged meanwhile are passed over.
    for (const OrvexTest::LoggedMessage& m : log.Get())
        if (m.mode == kLogModeLog && m.message.rfind("External Call: ", 0) == 0) calls.push_back(m.message);
    return calls;
}

// Read the numbers as hexadecimal: two digits of major version, one of minor, one of patch, one
// for the release letter and three for its number. 4.5.5p3 splits into 04, 5, 5, A, 003, and
// 10.1.0b12 into 10, 1, 0, 6, 012. The letters b, f and p become 6, 8 and A, so they also sort in
// that order. A bare 4.5 gets patch 0, the digit of f and number 0.
TEST(ApplicationApi, NumericVersionsPackEachPartAsDecimalDigits) {
    struct Case {
        const char* text;
        uint32_t number;
    };
    const Case cases[] = {
        {"4.5.5p3", 0x0455A003u}, {"4.5.2f1", 0x04528001u}, {"4.5", 0x04508000u}, {"10.1.0b12", 0x10106012u}, {"", 0u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uint32_t(Application::GetNumericOrvexVersion(Text(c.text))), c.number) << c.text;
    // A null text counts as an empty one and gives 0, where the script calls below raise on null.
    EXPECT_EQ(Application::GetNumericOrvexVersion(nullptr), 0);
    EXPECT_EQ(ToUtf8(Application::get_orvexVersion()), "4.5.5p3");
}

TEST(ApplicationApi, ExternalCallsAreLoggedAsTheScriptTheyWouldRun) {
    OrvexTest::LogCapture log;
    Application::CallExternalFunction(Text("f"), ObjectsOf({}));
    Application::CallExternalFunction(Text("g"), ObjectsOf({Boxed<int32_t>(1), Text("two")}));
    // A closing semicolon is added when the script lacks one: "a" becomes "a;", "b;" stays as it
    // is, and an empty script stays empty.
    Application::EvaluateExternalScript(Text("a"));
    Application::EvaluateExternalScript(Text("b;"));
    Application::EvaluateExternalScript(Text(""));
    EXPECT_EQ(ExternalCalls(log), (std::vector<std::string>{"External Call: f();", "External Call: g(1,\"two\");",
                                                            "External Call: a;", "External Call: b;", "External Call: "}));
    // Only the start of the message is compared, so the wording after the exception's name is free
    // to change.
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Application::EvaluateExternalScript(nullptr); }).rfind("NullReferenceException", 0), 0u);
    EXPECT_EQ(OrvexTest::RaisedMessage([] { Application::CallExternalFunction(Text("f"), nullptr); }).rfind("NullReferenceException", 0), 0u);
}

// Numbers and null are written bare, strings and characters in quotes with quotes, backslashes and
// line breaks escaped. The separators U+2028 and U+2029 are left out, as they end a line in older
// JavaScript and would break the literal. A boolean has no form of its own and becomes its quoted
// text, "True".
TEST(ApplicationApi, ValuesBecomeLiteralsOfTheHostLanguage) {
    ScriptRef<System::ArrayList> list = New<System::ArrayList>();
    list->Add(Boxed<uint8_t>(7));
    // An array nested in a list, holding a number and a null, so that one case covers both kinds
    // of list and the recursion: [7,[-2,null]].
    list->Add(ScriptRef<ScriptObject>::FromObject(ObjectsOf({Boxed<int16_t>(-2), nullptr}).Object()));
    const struct {
        ScriptRef<ScriptObject> value;
        const char* literal;
    } cases[] = {
        {nullptr, "null"},
        {Text("plain"), "\"plain\""},
        {Text("a\"b\\c\nd\re"), "\"a\\\"b\\\\c\\nd\\re\""},
        {StringFromUnits(u"x\u2028y\u2029z"), "\"xyz\""},
        {Boxed<int32_t>(-42), "-42"},
        {Boxed<uint32_t>(42), "42"},
        {Boxed<float>(1.5f), "1.5"},
        {Boxed<double>(0.25), "0.25"},
        {Boxed<char16_t>(u'"'), "\"\\\"\""},
        {Boxed<char16_t>(u'x'), "\"x\""},
        {Boxed<char16_t>(u'\\'), "\"\\\\\""},
        {Boxed<char16_t>(u'\n'), "\"\\n\""},
        {Boxed<char16_t>(u'\u2028'), "\"\""},
        {Boxed<bool>(true), "\"True\""},
        {list, "[7,[-2,null]]"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(Application::ToScriptLiteral(c.value)), c.literal) << c.literal;
}

// A generic list is a list as an untyped one is: its elements as literals, whatever their type,
// nested lists included, never the text of the list's own class name.
TEST(ApplicationApi, AGenericListArgumentBecomesAListLiteral) {
    OrvexTest::LogCapture log;
    ScriptRef<System::List<int32_t>> numbers = New<System::List<int32_t>>();
    numbers->Add(3);
    numbers->Add(-1);
    ScriptRef<System::List<ScriptRef<ScriptObject>>> mixed = New<System::List<ScriptRef<ScriptObject>>>();
    mixed->Add(Text("a\"b"));
    // The same list is also passed as an argument of its own, so [3,-1] is expected twice, once at
    // the top and once nested.
    mixed->Add(numbers);
    mixed->Add(nullptr);
    ScriptRef<System::List<float>> empty = New<System::List<float>>();
    Application::CallExternalFunction(Text("f"), ObjectsOf({numbers, mixed, empty}));
    EXPECT_EQ(ExternalCalls(log), (std::vector<std::string>{"External Call: f([3,-1],[\"a\\\"b\",[3,-1],null],[]);"}));
}

// A list that holds itself, directly or through another list, has a literal that never ends: the
// list met again inside itself is written by its text, where writing it again ran the stack out.
// The same list twice side by side is no cycle and is written in full both times.
TEST(ApplicationApi, AListThatHoldsItselfIsWrittenByItsTextWhereItRecurs) {
    OrvexTest::LogCapture log;
    ScriptRef<System::ArrayList> self = New<System::ArrayList>();
    self->Add(Boxed<int32_t>(1));
    self->Add(self);
    // The second slot starts as null because the two lists need each other: inner must hold outer
    // before outer can be given inner.
    ScriptRef<Objects> outerArray = ObjectsOf({Boxed<int32_t>(2), nullptr});
    ScriptRef<ScriptObject> outer = ScriptRef<ScriptObject>::FromObject(outerArray.Object());
    ScriptRef<System::List<ScriptRef<ScriptObject>>> inner = New<System::List<ScriptRef<ScriptObject>>>();
    inner->Add(outer);
    outerArray->Set(1, inner);
    ScriptRef<System::ArrayList> twice = New<System::ArrayList>();
    twice->Add(ScriptRef<ScriptObject>::FromObject(ObjectsOf({Boxed<int32_t>(3)}).Object()));
    // Puts the same array object in twice, side by side; a check that remembered every list seen,
    // instead of those still open, would wrongly cut the second one short.
    twice->Add(twice->get_Item(0));
    // Walking outer writes 2, enters inner and there meets outer again while it is still open,
    // which gives [2,["text of outer"]]. For self the recurrence comes one level earlier: [1,"text
    // of self"].
    Application::CallExternalFunction(Text("f"), ObjectsOf({self, outer, twice}));
    // The expected text is asked of the list itself, so the test does not depend on how a list
    // words it.
    const std::string selfText = "\"" + ToUtf8(self->ToString()) + "\"";
    const std::string outerText = "\"" + ToUtf8(outer->ToString()) + "\"";
    EXPECT_EQ(ExternalCalls(log), (std::vector<std::string>{"External Call: f([1," + selfText + "],[2,[" + outerText +
                                                            "]],[[3],[3]]);"}));
    EXPECT_EQ(ToUtf8(Application::ToScriptLiteral(self)), "[1," + selfText + "]");
}

// A list walks as foreach does: an element whose text empties the list raises the change, where
// the literal went on with the slots the change had cleared ("null") or raised a bad index.
TEST(ApplicationApi, AListChangedByItsElementsTextRaisesTheChange) {
    const std::string changed = "InvalidOperationException: Collection was modified; enumeration operation may not execute.";
    ScriptRef<ApplicationTestScripts::Emptier> emptier = New<ApplicationTestScripts::Emptier>();
    emptier->untyped = New<System::ArrayList>();
    emptier->untyped->Add(emptier);
    // The second element gives the walk a further step after the first has cleared the list, and
    // that step notices the change.
    emptier->untyped->Add(Boxed<int32_t>(1));
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { Application::ToScriptLiteral(emptier->untyped); }), changed);
    // Detached so that the next conversion empties the typed list alone.
    emptier->untyped = nullptr;
    emptier->typed = New<System::List<ScriptRef<ScriptObject>>>();
    emptier->typed->Add(emptier);
    emptier->typed->Add(Boxed<int32_t>(1));
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { Application::ToScriptLiteral(emptier->typed); }), changed);
    // The failed walk has emptied the list, so the emptier is now its sole element. The change
    // must be raised even when it happens at the last element, because the step that would find
    // the end checks for changes first.
    emptier->typed->Add(emptier);
    EXPECT_EQ(OrvexTest::RaisedMessage([&] { Application::ToScriptLiteral(emptier->typed); }), changed);
    emptier->typed = nullptr;
}

TEST(ApplicationApi, ThePlayerReportsItselfAndItsStreamingFixedly) {
    EXPECT_EQ(Application::get_platform(), OrvexEngine::PlatformCode::IPhonePlayer);
    EXPECT_FALSE(Application::get_isEditor());
    EXPECT_FALSE(Application::get_isWebPlayer());
    EXPECT_TRUE(Application::get_isPlayerBuild());
    EXPECT_FALSE(Application::get_webSecurityEnabled());
    EXPECT_EQ(ToUtf8(Application::get_webSecurityHostUrl()), "");
    // By name the answer is 1 even for a name that matches nothing; by index, -1 and the level
    // count, one past the last valid index, both give 0.
    EXPECT_EQ(Application::GetStreamProgressForLevel(Text("any name")), 1.0f);
    EXPECT_EQ(Application::GetStreamProgressForLevel(-1), 0.0f);
    EXPECT_EQ(Application::GetStreamProgressForLevel(Application::get_levelCount()), 0.0f);
    EXPECT_EQ(Application::get_streamedBytes(), 0);
    EXPECT_FALSE(Application::CanStreamedLevelBeLoaded(-1));
    EXPECT_TRUE(Application::HasUserAuthorization(static_cast<OrvexEngine::UserAuthorization>(0)));
}

// A level asked for by name is reported with that name and index -1, one asked for by number with
// an empty name and that number. Each failed request logs one message, and the asynchronous one
// returns null.
TEST(ApplicationApi, AnUnknownLevelLogsWhyAndStartsNothing) {
    OrvexTest::LogCapture log;
    EXPECT_FALSE(Application::LoadLevelAsync(Text("Nowhere")));
    // Counting from the level count keeps the index out of range however many levels the build
    // has.
    Application::LoadLevelAdditive(Application::get_levelCount() + 3);
    ASSERT_EQ(log.Get().size(), 2u);
    EXPECT_EQ(log.Get()[0].message.rfind("Level 'Nowhere' (-1) couldn't be loaded because it has not been added to the build settings.\n"
                                         "To add a level to the build settings use the menu File->Build Settings...", 0),
              0u);
    EXPECT_EQ(log.Get()[1].message.rfind("Level '' (" + std::to_string(Application::get_levelCount() + 3) + ")", 0), 0u);
    EXPECT_FALSE(Application::get_isLoadingLevel());
}

TEST(ApplicationApi, AnOpenedURLIsRecordedByTheDeviceAsGiven) {
    // A reference to the device's own list, which outlives the test; it is cleared before use and
    // again at the end so that no entry passes between tests.
    std::vector<std::string>& opened = GetDevice().Model().openedURLs;
    opened.clear();
    Application::OpenURL(Text("https://example.com/a?x=$(y)"));
    // Text that is no URL is dropped without a record, while the first address is kept character
    // for character, with $(y) neither expanded nor escaped.
    Application::OpenURL(Text("no url at all"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a?x=$(y)"}));
    opened.clear();
}

}}  // namespace ::ORVEX_FILE_ID
