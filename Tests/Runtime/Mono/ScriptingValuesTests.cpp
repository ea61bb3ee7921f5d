/*
 * Checks the helpers that carry values between native code and the script runtime: strings,
 * arrays, exceptions, thread attachment, object creation and fields that hold an array or a list.
 * Most tests send a value across and read it back, or compare the result with the managed object
 * itself. The thread tests do their attaching on threads of their own, because an attachment
 * belongs to the thread that makes it. The exception tests raise through the bridge and inspect
 * what Caught returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Runtime/Mono/ScriptingArrayOrListField.h"
#include "Runtime/Mono/ScriptingArrays.h"
#include "Runtime/Mono/ScriptingCalls.h"
#include "Runtime/Mono/ScriptingExceptions.h"
#include "Runtime/Mono/ScriptingStrings.h"
#include "Runtime/Mono/ScriptingThreadAttachment.h"
#include "Runtime/Mono/ScriptingWrapper.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

TEST(ScriptingStrings, NullAndEmptyManagedStringsConvertToEmptyText) {
    EXPECT_EQ(ScriptingStringToCpp(nullptr), "");
    EXPECT_EQ(ScriptingStringToCpp(CreateScriptingString("").Get()), "");
    // A null string counts as length 0, so callers can ask for the length without a test of their
    // own.
    EXPECT_EQ(ScriptingStringLength(nullptr), 0);
}

TEST(ScriptingStrings, ShortAsciiAndLongOrWideTextsConvertAlike) {
    // Covers plain ASCII at 256 and 257 bytes, a short text with a two-byte character, and a long
    // one that turns wide only at its end, when the three bytes of the euro sign are appended to
    // 300 letters.
    std::vector<std::string> cases{std::string(256, 'a'), std::string(257, 'b'), "caf\xC3\xA9", std::string(300, 'x')};
    cases.back().append("\xE2\x82\xAC");
    for (const std::string& text : cases) {
        ScriptRef<ScriptString> s = CreateScriptingStringFromStdString(text);
        EXPECT_EQ(ScriptingStringToCpp(s.Get()), text);
    }
    // The length counts UTF-16 units and not bytes: the text has five bytes in UTF-8, and its last
    // two form one unit, which gives 4.
    EXPECT_EQ(ScriptingStringLength(CreateScriptingString("caf\xC3\xA9").Get()), 4);
}

TEST(ScriptingStrings, InvalidTextBecomesTheEmptyManagedStringNeverNull) {
    // FF and FE are not valid in UTF-8. The whole text is dropped, including the readable part
    // after them, so the length is 0 and not 4.
    ScriptRef<ScriptString> invalid = CreateScriptingString("\xFF\xFE bad");
    ASSERT_TRUE(invalid);
    EXPECT_EQ(invalid->GetLength(), 0);
    ASSERT_TRUE(CreateScriptingString(nullptr));
    // C3 opens a two-byte sequence and the length cuts it off there, so a truncated character
    // counts as invalid text too.
    ASSERT_TRUE(CreateScriptingStringWithLength("\xC3", 1));
    // The length bounds what is read, so "abcdef" with 3 gives "abc" although no terminator
    // follows the c.
    EXPECT_EQ(ScriptingStringToCpp(CreateScriptingStringWithLength("abcdef", 3).Get()), "abc");
}

TEST(ScriptingStrings, UTF16ToASCIIStopsAtTheFirstWideUnit) {
    const char16_t units[] = {u'a', u'b', 0x00E9, u'c'};
    char out[4] = {};
    // The third unit is 00E9, above the ASCII range, so the conversion reports failure; the two
    // units before it have already been written to the output.
    EXPECT_FALSE(UTF16ToASCII(out, units, 4));
    EXPECT_EQ(std::string(out, 2), "ab");
    EXPECT_TRUE(IsASCII(units, 2));
    // The same array passes with a length of 2 and fails with 3, since only then is the wide unit
    // looked at.
    EXPECT_FALSE(IsASCII(units, 3));
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // split, the c would become part of the escape.
    EXPECT_EQ(ScriptingStringToCpp(CreateScriptingStringFromUTF16(units, 4).Get()), "ab\xC3\xA9" "c");
}

TEST(ScriptingArrays, ElementsAreStoredAndReadAsFourByteWords) {
    ScriptClass* int32 = Orvex::Script::GetPrimitiveClass(ScriptKind::I4);
    ScriptRef<ScriptArray> array = CreateScriptingArray(int32, 3);
    EXPECT_EQ(GetScriptingArraySize(array.Get()), 3);
    EXPECT_EQ(GetScriptingArraySize(nullptr), 0);
    // The cast picks an element of four bytes, which must match the Int32 array, as the helper
    // writes a word of the argument's type.
    SetScriptingArrayElement(array.Get(), 2, int32_t(-7));
    EXPECT_EQ(GetScriptingArrayElement(array.Get(), 2), -7);
    // The address is the index times the given element size from the start of the data: 1 times 4
    // is byte 4.
    EXPECT_EQ(static_cast<char*>(ScriptingArrayElementAddress(array.Get(), 1, 4)), array->Data() + 4);
}

// Raises through the bridge and answers the caught exception.
template <class Raise> ScriptRef<System::Exception> Caught(Raise raise) {
    try {
        raise();
    } catch (const ScriptException& e) {
        // The exception is returned by reference count or handle through ScriptRef, so it outlives
        // the catch block that received it.
        return e.GetException();
    }
    // Null means that nothing was raised. The tests assert on the result before reading it, so a
    // missing raise is reported and not dereferenced.
    return nullptr;
}

TEST(ScriptingExceptions, EachRaiseUsesItsClassAndFormatsItsMessage) {
    struct Case {
        ScriptRef<System::Exception> exception;
        const char* nameSpace;
        const char* name;
        const char* message;
    };
    // Every raise happens while this table is being built, so the loop below only compares
    // exceptions that are already held.
    const Case cases[] = {
        {Caught([] { RaiseNullException("(%s)", "null"); }), "System", "NullReferenceException", "(null)"},
        {Caught([] { RaiseArgumentException("bad %d", 3); }), "System", "ArgumentException", "bad 3"},
        {Caught([] { RaiseIndexOutOfRangeException("index %d", 9); }), "System", "IndexOutOfRangeException", "index 9"},
        {Caught([] { RaiseSecurityException("no"); }), "System.Security", "SecurityException", "no"},
        {Caught([] { RaiseException("InvalidOperationException", "op"); }), "System", "InvalidOperationException", "op"},
        {Caught([] { RaiseOrvexException("engine %s", "misuse"); }), "OrvexEngine", "OrvexException", "engine misuse"},
        {Caught([] { RaiseNullExceptionObject(nullptr); }), "System", "NullReferenceException", ""},
        {Caught([] { ScriptingNullCheck(nullptr); }), "System", "NullReferenceException", "(null)"},
    };
    for (const Case& c : cases) {
        // Stops the test here when a raise is missing, because the next lines read the exception's
        // class and message.
        ASSERT_TRUE(c.exception);
        EXPECT_EQ(c.exception->GetClass()->nameSpace, c.nameSpace);
        EXPECT_EQ(c.exception->GetClass()->name, c.name);
        EXPECT_EQ(ToUtf8(c.exception->message), c.message);
    }
}

TEST(ScriptingExceptions, AFailureWhileExtractingTheTextIsLoggedAndGivesAnEmptyRecord) {
    // An object that is no exception makes the extraction itself raise an ArgumentException. That
    // second failure must not escape: it becomes one log entry, and the caller gets a record with
    // an empty message and line -1.
    ScriptRef<ScriptObject> notAnException = New<TestScripts::PlainClass>();
    OrvexTest::LogCapture log;
    const ScriptingExceptionInfo info = ExtractExceptionInfo(notAnException.Object());
    EXPECT_EQ(info.message, "");
    EXPECT_EQ(info.line, -1);
    ASSERT_EQ(log.Get().size(), 1u);
    EXPECT_EQ(log.Get()[0].message,
              "Couldn't extract exception string from exception (another exception of class 'ArgumentException' was "
              "thrown while processing the stack trace)");
}

TEST(ScriptingExceptions, LongMessagesAreCutTo5119Characters) {
    // The text is longer than the limit by 881 characters. It is plain ASCII, so the size in bytes
    // checked below equals the number of characters.
    const std::string text(6000, 'm');
    ScriptRef<System::Exception> e = Caught([&] { RaiseArgumentException("%s", text.c_str()); });
    ASSERT_TRUE(e);
    EXPECT_EQ(ToUtf8(e->message).size(), 5119u);
}

TEST(ScriptingExceptions, ScriptLocationPrefersFramesInsideTheDataFolderOrRelative) {
    struct Case {
        const char* trace;
        const char* file;
        int line;
    };
    // The data folder is "/data". The first row has a relative path, which is accepted as it
    // stands. In the second, /usr/src lies outside the folder, so the next frame wins and its
    // backslash becomes a slash. In the third, the first frame lies inside the folder and is taken
    // before the relative one. In the last, no frame qualifies, so the first one is the fallback.
    const Case cases[] = {
        {"A.B () (at Managed/Game/Turret.cpp:12)\n", "Managed/Game/Turret.cpp", 12},
        {"A.B () (at /usr/src/engine.cpp:5)\nC.D () (at Game\\Unit.cpp:40)\n", "Game/Unit.cpp", 40},
        {"A.B () (at /data/Managed/x.cpp:7)\nC.D () (at Game/y.cpp:8)\n", "/data/Managed/x.cpp", 7},
        {"A.B () (at /usr/a.cpp:1)\nC.D () (at /usr/b.cpp:2)\n", "/usr/a.cpp", 1},
    };
    for (const Case& c : cases) {
        std::string file;
        int line = 0;
        ASSERT_TRUE(FindScriptLocation(c.trace, "/data", file, line)) << c.trace;
        EXPECT_EQ(file, c.file);
        EXPECT_EQ(line, c.line);
    }
    std::string file;
    int line = 0;
    // A trace without any "(at file:line)" part has nothing to fall back on, so the search reports
    // failure.
    EXPECT_FALSE(FindScriptLocation("A.B () no location", "/data", file, line));
}

TEST(ScriptingThreadAttachment, AFifthThreadIsRefusedWhileFourAreAttached) {
    // Counts the threads that hold an attachment. The main thread waits for it to reach 4, since a
    // fifth attempt made sooner could still find a free place.
    std::atomic<int> attached{0};
    std::atomic<bool> release{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            if (Scripting::AttachCurrentThreadToScripting(Domain::Get())) ++attached;
            while (!release) std::this_thread::yield();
            // Detaching works on the calling thread, so each worker has to do it for itself before
            // it ends.
            Scripting::DetachCurrentThreadFromScripting();
        });
    while (attached < 4) std::this_thread::yield();
    // Starts as true, so the refusal below must come from the call itself.
    bool fifth = true;
    std::thread([&] { fifth = Scripting::AttachCurrentThreadToScripting(Domain::Get()); }).join();
    EXPECT_FALSE(fifth);
    // Must come before the joins: the workers spin until this flag is set, and a join would
    // otherwise wait forever.
    release = true;
    for (std::thread& t : threads) t.join();
}

TEST(ScriptingThreadAttachment, ARepeatedAttachNeedsAsManyDetaches) {
    // A new thread starts out unattached, which gives a known beginning. Two attaches then need
    // two detaches: after the first detach the thread is still attached, and after the second it
    // is not.
    std::thread([] {
        EXPECT_FALSE(IsThreadAttachedToScripting());
        // Detaching a thread that is not attached returns false and leaves nothing behind, so the
        // attaches below still start from zero.
        EXPECT_FALSE(Scripting::DetachCurrentThreadFromScripting());
        EXPECT_TRUE(Scripting::AttachCurrentThreadToScripting(Domain::Get()));
        EXPECT_TRUE(Scripting::AttachCurrentThreadToScripting(Domain::Get()));
        EXPECT_TRUE(Scripting::DetachCurrentThreadFromScripting());
        EXPECT_TRUE(IsThreadAttachedToScripting());
        EXPECT_TRUE(Scripting::DetachCurrentThreadFromScripting());
        EXPECT_FALSE(IsThreadAttachedToScripting());
    }).join();
}


TEST(ScriptingCalls, DefaultConstructorsRunAndFieldObjectsAreMadeOnDemand) {
    ScriptRef<ScriptObject> object = CreateScriptingObject(TestScripts::Constructed::StaticClass());
    ScriptRef<ScriptObject> exception;
    // Creating the object and running its constructor are separate steps; the value 7 is what the
    // constructor leaves in the field.
    RunDefaultConstructor(object.Object(), &exception);
    EXPECT_FALSE(exception);
    EXPECT_EQ(static_cast<TestScripts::Constructed*>(object.Object())->value, 7);
    // A null class gives a null object and does not raise.
    EXPECT_FALSE(CreateScriptingObject(nullptr));
    // A class without a constructor of its own runs its parent's; one with only a parameterised one runs none.
    const std::pair<ScriptClass*, int32_t> derived[] = {{TestScripts::InheritsConstructor::StaticClass(), 7},
                                                        {TestScripts::NeedsArgument::StaticClass(), 0}};
    for (const auto& [klass, value] : derived) {
        ScriptRef<ScriptObject> made = CreateScriptingObject(klass);
        RunDefaultConstructor(made.Object(), &exception);
        EXPECT_FALSE(exception);
        // NeedsArgument expects 0 because no constructor ran, so the field keeps the zero it was
        // created with.
        EXPECT_EQ(static_cast<TestScripts::Constructed*>(made.Object())->value, value) << klass->name;
    }

    ScriptRef<TestScripts::Owner> owner = New<TestScripts::Owner>();
    const ScriptField& field = *TestScripts::Owner::StaticClass()->FindField("child");
    // With false as the last argument the object is made and constructed but the field is left
    // alone, so owner->child is still null afterwards. With true it is also stored, and a further
    // call returns the stored object and makes no new one.
    ScriptRef<ScriptObject> made = GetOrCreateFieldObject(owner.Get(), field, false);
    ASSERT_TRUE(made);
    EXPECT_EQ(static_cast<TestScripts::Constructed*>(made.Object())->value, 7);
    EXPECT_FALSE(owner->child);
    ScriptRef<ScriptObject> stored = GetOrCreateFieldObject(owner.Get(), field, true);
    EXPECT_EQ(owner->child.Object(), stored.Object());
    EXPECT_EQ(GetOrCreateFieldObject(owner.Get(), field, true).Object(), stored.Object());
}

TEST(ScriptingCalls, ACachedHandleObjectIsMadeOnceAndPointsAtItsRecord) {
    struct NativeRecord {
        uint32_t handle = 0;
    } record;
    ScriptClass* klass = TestScripts::Constructed::StaticClass();
    // The handle goes in as 0 and is filled in by the call, which creates the object, points it at
    // the record and keeps a handle to it. The second call finds the handle set and returns its
    // target.
    ScriptObject* first = GetOrCreateCachedHandleObject(record.handle, &record, klass);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(record.handle, 0u);
    EXPECT_EQ(static_cast<TestScripts::Constructed*>(first)->native, &record);
    EXPECT_EQ(GetOrCreateCachedHandleObject(record.handle, &record, klass), first);
    EXPECT_EQ(ScriptingGCHandleGetTarget(record.handle), first);
    // The handle stays in the record, which is a local here, so the test has to free it before the
    // record goes away.
    ScriptingGCHandleFree(record.handle);
}

TEST(ScriptingCalls, ClassQueriesAnswerFromTheRuntime) {
    ScriptClass* derived = TestScripts::DerivedScript::StaticClass();
    EXPECT_EQ(GetScriptingClassName(derived), "DerivedScript");
    EXPECT_EQ(GetScriptingClassNamespace(derived), "Game");
    EXPECT_EQ(GetScriptingClassImageName(derived), OrvexTest::kTestScriptsImage);
    EXPECT_EQ(GetScriptingParentClass(derived), TestScripts::BaseScript::StaticClass());
    // MonoBehaviour is not the direct parent, which is BaseScript, so the query has to follow the
    // whole chain.
    EXPECT_TRUE(ScriptingClassIsSubclassOf(derived, OrvexEngine::MonoBehaviour::StaticClass()));
    EXPECT_FALSE(ScriptingClassIsSubclassOf(nullptr, derived));
    EXPECT_FALSE(IsGenericListClass(derived));
    const ScriptMethod& add = *TestScripts::BaseScript::StaticClass()->FindMethod("Add");
    EXPECT_EQ(GetScriptingMethodParameterCount(add), 2);
    // The first parameter alone is reported; Add takes two Int32 values.
    EXPECT_EQ(GetScriptingMethodFirstParameterClass(add), Orvex::Script::GetPrimitiveClass(ScriptKind::I4));
    bool yes = true;
    EXPECT_TRUE(IsBoxedBooleanTrue(Orvex::Script::BoxValue(Orvex::Script::GetPrimitiveClass(ScriptKind::Boolean), &yes).Object()));
    int32_t one = 1;
    // A boxed Int32 of 1 is not a boxed true: the class of the box is tested, and not only its
    // bits.
    EXPECT_FALSE(IsBoxedBooleanTrue(Orvex::Script::BoxValue(Orvex::Script::GetPrimitiveClass(ScriptKind::I4), &one).Object()));
    std::string path = "a\\b\\c";
    ConvertBackslashesToSlashes(path);
    EXPECT_EQ(path, "a/b/c");
}

TEST(ScriptingArrayOrListField, ReadsAndWritesArraysAndListsAlike) {
    ScriptRef<TestScripts::Owner> owner = New<TestScripts::Owner>();
    ScriptClass* klass = TestScripts::Owner::StaticClass();
    ScriptClass* int32 = Orvex::Script::GetPrimitiveClass(ScriptKind::I4);
    ScriptRef<ScriptArray> values = CreateScriptingArray(int32, 4);
    // Fills the array with 0, 10, 20 and 30. The same array is later given to the list with a
    // count of 3.
    for (int32_t i = 0; i < 4; ++i) SetScriptingArrayElement(values.Get(), i, i * 10);

    ScriptingArrayOrListField array;
    ASSERT_TRUE(array.Init(owner.Get(), *klass->FindField("numbers")));
    EXPECT_TRUE(array.IsArray());
    EXPECT_EQ(array.GetElementClass(), int32);   // declared, before anything is stored
    EXPECT_TRUE(array.SetArray(values.Get(), 4));
    // Starts at -1 so that the 4 below must have been written by GetArray.
    int32_t count = -1;
    EXPECT_EQ(array.GetArray(count).Object(), values.Object());
    EXPECT_EQ(count, 4);
    ScriptRef<ScriptArray> floats = CreateScriptingArray(Orvex::Script::GetPrimitiveClass(ScriptKind::R4), 2);
    EXPECT_FALSE(array.SetArray(floats.Get(), 2));   // the declared Int32[] refuses a Single[]
    // After the refusal the accessor does not fall back to the array it held before: it gives null
    // and sets the count to 0.
    EXPECT_FALSE(array.GetArray(count));
    EXPECT_EQ(count, 0);

    ScriptingArrayOrListField anything;
    ASSERT_TRUE(anything.Init(owner.Get(), *klass->FindField("anything")));
    // The field's declared type names no element class, so there is none to report until an array
    // is stored; it then comes from the stored array, here Single.
    EXPECT_EQ(anything.GetElementClass(), nullptr);
    EXPECT_TRUE(anything.SetArray(floats.Get(), 2));
    EXPECT_EQ(anything.GetElementClass(), Orvex::Script::GetPrimitiveClass(ScriptKind::R4));

    ScriptingArrayOrListField list;
    ASSERT_TRUE(list.Init(owner.Get(), *klass->FindField("list")));
    EXPECT_FALSE(list.IsArray());
    // The element class comes from the list's type, so it is known while the list is still empty.
    EXPECT_EQ(list.GetElementClass(), int32);
    EXPECT_FALSE(owner->list);   // made for the accessor, not stored back
    // The list takes over the array itself and a count of 3, without copying. GetArray therefore
    // returns the same four-element array, and the count tells how many of its elements are in
    // use.
    EXPECT_TRUE(list.SetArray(values.Get(), 3));
    EXPECT_EQ(list.GetArray(count).Object(), values.Object());
    EXPECT_EQ(count, 3);

    ScriptingArrayOrListField neither;
    // Fields that are neither an array nor a list are refused by Init, so its result has to be
    // tested before the accessor is used.
    EXPECT_FALSE(neither.Init(owner.Get(), *klass->FindField("child")));
    EXPECT_FALSE(neither.Init(owner.Get(), *klass->FindField("plain")));
}

}}  // namespace ::ORVEX_FILE_ID
