/*
 * Builds script caches for the classes in TestScripts and checks what ended up in them: which
 * method slots are filled, which errors were logged, which script type was chosen and how holders
 * share a record. HeldCache creates and registers a cache when made and releases it when
 * destroyed, so the tests can read slots through it. Building the cache is what logs errors and
 * reports RPC methods, so a LogCapture or callback has to be in place before the HeldCache is
 * made. The messages are compared as exact text, so rewording an error breaks these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Runtime/Core/Objects/MessageIdentifier.h"
#include "Runtime/Core/Platform/Hash.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/ScriptingMethod.h"
#include "Tests/Runtime/Core/Platform/LogCapture.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace { namespace ORVEX_FILE_ID {

// A cache held for one test, as a script would hold it; released at the end.
class HeldCache {
public:
    explicit HeldCache(ScriptClass* klass) : m_Cache(CreateMonoScriptCache(klass, false, nullptr)) { RegisterMonoScriptCache(m_Cache); }
    ~HeldCache() { ReleaseMonoScriptCache(m_Cache); }
    // A copy would release the same registration a second time in its destructor.
    HeldCache(const HeldCache&) = delete;
    HeldCache& operator=(const HeldCache&) = delete;
    MonoScriptCache* operator->() const { return m_Cache; }
    MonoScriptCache* Get() const { return m_Cache; }
    // The index is not range-checked, and caches with a negative script type have an empty methods
    // vector, so ask for slots only on a cache whose class was accepted. An empty slot gives null.
    const ScriptMethod* Slot(int slot) const {
        ScriptingMethod* m = m_Cache->methods[size_t(slot)];
        return m ? m->method : nullptr;
    }
    const ScriptMethod* MessageSlot(const char* name) const {
        // Message slots follow the built-in ones in the same vector: message ID 0 sits at index
        // kBuiltinScriptMessageCount, ID 1 right after it. An unknown name fails the test here, so
        // the null returned for it cannot pass for a slot that was rightly left empty.
        const int id = GetMessageHandlerTable().MessageNameToID(name);
        EXPECT_GE(id, 0) << name;
        return id < 0 ? nullptr : Slot(kBuiltinScriptMessageCount + id);
    }
private:
    MonoScriptCache* m_Cache;
};

// Checks the source file and mode of each captured entry while collecting the texts, so a test
// that compares only texts still notices an entry logged from elsewhere.
std::vector<std::string> Messages(const OrvexTest::LogCapture& log) {
    std::vector<std::string> texts;
    for (const OrvexTest::LoggedMessage& m : log.Get()) {
        EXPECT_EQ(m.file, "Runtime/Mono/MonoScriptCache");
        EXPECT_EQ(m.mode, 0x804);
        texts.push_back(m.message);
    }
    return texts;
}

TEST(MonoScriptCache, APlainStartFillsBothStartSlots) {
    OrvexTest::LogCapture log;
    HeldCache cache(TestScripts::PlainStart::StaticClass());
    EXPECT_EQ(cache->scriptType, kScriptTypeMonoBehaviourDerived);
    // Stops the test on a wrong size, because the slot reads below index straight into this
    // vector.
    ASSERT_EQ(cache->methods.size(), size_t(kBuiltinScriptMessageCount + GetMessageHandlerTable().GetMessageCount()));
    EXPECT_NE(cache.Slot(kStart), nullptr);
    // A Start that is no coroutine serves both slots with the same method; the next test shows
    // that a coroutine Start fills only kCoroutineStart.
    EXPECT_EQ(cache.Slot(kStart), cache.Slot(kCoroutineStart));
    EXPECT_EQ(cache.Slot(kUpdate), nullptr);
    EXPECT_NE(cache.Slot(kOnAudioFilterRead), nullptr);   // float[] and int
    EXPECT_TRUE(log.Get().empty());
}

TEST(MonoScriptCache, CoroutinesFitOnlyTheirSlots) {
    OrvexTest::LogCapture log;
    HeldCache cache(TestScripts::CoroutineScript::StaticClass());
    EXPECT_EQ(cache.Slot(kStart), nullptr);
    EXPECT_NE(cache.Slot(kCoroutineStart), nullptr);
    EXPECT_EQ(cache.Slot(kUpdate), nullptr);
    // Start logs nothing although it misses kStart, since it fits the coroutine slot. Update has
    // no such second slot, so it is the one method reported.
    EXPECT_EQ(Messages(log), std::vector<std::string>{"Script error (CoroutineScript): Update() can not be a coroutine."});
}

TEST(MonoScriptCache, WrongEventSignaturesAreRejectedWithTheirErrorLines) {
    OrvexTest::LogCapture log;
    HeldCache cache(TestScripts::WrongSignatures::StaticClass());
    EXPECT_EQ(cache.Slot(kAwake), nullptr);
    EXPECT_EQ(cache.Slot(kOnSerializeNetworkView), nullptr);
    EXPECT_EQ(cache.Slot(kOnAudioFilterRead), nullptr);   // int[] is no float[]
    const std::vector<std::string> expected{
        "Script error (WrongSignatures): Awake() can not take parameters.",
        "Script error (WrongSignatures): OnSerializeNetworkView.\nThe function must have exactly 2 parameters.\nThe function will be ignored.",
        "Script error(WrongSignatures): OnAudioFilterRead.\nThe function parameters have to be of type: Single[] and Int32.\nThe function will be ignored.",
    };
    // Compares the whole list, so an extra message or another order fails too, as does a change in
    // the spacing of "Script error(" in the third text.
    EXPECT_EQ(Messages(log), expected);
}

TEST(MonoScriptCache, MessageMethodsAreCheckedAgainstTheMessageParameter) {
    OrvexTest::LogCapture log;
    HeldCache cache(TestScripts::MessageScript::StaticClass());
    EXPECT_NE(cache.MessageSlot("OnTriggerEnter"), nullptr);      // System.Object takes anything
    EXPECT_NE(cache.MessageSlot("OnApplicationPause"), nullptr);  // bool
    EXPECT_NE(cache.MessageSlot("OnLevelWasLoaded"), nullptr);    // int
    EXPECT_EQ(cache.MessageSlot("OnApplicationFocus"), nullptr);
    EXPECT_EQ(cache.MessageSlot("OnApplicationQuit"), nullptr);
    EXPECT_EQ(cache.MessageSlot("OnJointBreak"), nullptr);
    EXPECT_EQ(cache.MessageSlot("OnCollisionEnter"), nullptr);
    const std::vector<std::string> messages = Messages(log);
    // Looks for single texts instead of comparing the list, so neither the order of the messages
    // nor further ones matter here.
    auto logged = [&](const std::string& text) { return std::find(messages.begin(), messages.end(), text) != messages.end(); };
    EXPECT_TRUE(logged("Script error: OnApplicationFocus\nThe message must have 0 or 1 parameters.\nThe message will be ignored."));
    EXPECT_TRUE(logged("Script error: OnApplicationQuit\nThe message may not have any parameters.\nThe message will be ignored."));
    EXPECT_TRUE(logged("Script error: OnJointBreak\nThis message parameter has to be of type: \nThe message will be ignored."));
    EXPECT_TRUE(logged("Script error: OnCollisionEnter\nThis message parameter has to be of type: Collision\nThe message will be ignored."));
}

// BaseScript and DerivedScript both declare Update, and the slot must hold the derived one.
// LateUpdate and Add exist only in the base, so finding them shows that the cache takes in
// inherited methods as well.
TEST(MonoScriptCache, TheMostDerivedMethodFillsItsSlot) {
    HeldCache cache(TestScripts::DerivedScript::StaticClass());
    ASSERT_NE(cache.Slot(kUpdate), nullptr);
    EXPECT_EQ(cache.Slot(kUpdate)->declaringClass, TestScripts::DerivedScript::StaticClass());
    EXPECT_EQ(cache.Slot(kLateUpdate)->declaringClass, TestScripts::BaseScript::StaticClass());
    EXPECT_NE(cache->FindMethod("Add"), nullptr);
    EXPECT_EQ(cache->FindMethod("Echo"), nullptr);   // static methods are not in the name map
}

TEST(MonoScriptCache, ClassesOfTheWrongKindGetANegativeTypeAndNoMethods) {
    struct Case {
        ScriptClass* klass;
        int type;
    };
    const Case cases[] = {
        {nullptr, kScriptTypeScriptMissing},
        {TestScripts::AbstractScript::StaticClass(), kScriptTypeClassIsAbstract},
        {TestScripts::PlainClass::StaticClass(), kScriptTypeClassNotDerived},
        {TestScripts::DataScript::StaticClass(), kScriptTypeScriptableObjectDerived},
    };
    // DataScript is in the table for its type alone; the check for empty methods applies just to
    // the rows whose type is negative.
    for (const Case& c : cases) {
        HeldCache cache(c.klass);
        EXPECT_EQ(cache->scriptType, c.type);
        if (c.type < 0) {
            EXPECT_TRUE(cache->methods.empty());
        }
    }
    HeldCache missing(nullptr);
    // A null class still gets a record with a hash, taken from the fixed text; 13 is its length
    // without the terminating zero.
    EXPECT_EQ(missing->hash, MurmurHash2("ClassNotFound", 13, 0xD00DD00D));
    EXPECT_EQ(FormatScriptLoadError(kScriptTypeClassIsAbstract, ""), "The class named 'Unknown' is abstract. The script class can't be abstract!");
    EXPECT_EQ(FormatScriptLoadError(kScriptTypeScriptMissing, "X"), "The referenced script on this Behaviour is missing!");
}

TEST(MonoScriptCache, HoldersShareOneRecordUntilTheLastReleases) {
    ScriptingManager& manager = GetMonoManager();
    ScriptClass* klass = TestScripts::DerivedScript::StaticClass();
    MonoScriptCache* first = CreateMonoScriptCache(klass, false, nullptr);
    RegisterMonoScriptCache(first);
    MonoScriptCache* second = CreateMonoScriptCache(klass, false, nullptr);
    RegisterMonoScriptCache(second);
    EXPECT_EQ(first, second);
    // Two holders give a count of 3, so one reference beyond theirs is counted. The record
    // nevertheless leaves the manager when the second holder releases it.
    EXPECT_EQ(first->refCount.load(), 3);
    EXPECT_EQ(manager.FindMonoScriptCache(first->hash), first);
    // Copied first because the last lookup runs after both releases, when the record may no longer
    // be read.
    const uint32_t hash = first->hash;
    ReleaseMonoScriptCache(first);
    EXPECT_EQ(manager.FindMonoScriptCache(hash), second);
    ReleaseMonoScriptCache(second);
    EXPECT_EQ(manager.FindMonoScriptCache(hash), nullptr);
}

// The callback's lambda captures nothing, so it reaches the list through this function's static.
std::vector<std::string>& ReportedRPCs() {
    static std::vector<std::string> names;
    return names;
}

TEST(MonoScriptCache, MethodsMarkedAsRPCAreReported) {
    // The static list outlives a test run, so names from a repeated run would otherwise still be
    // in it.
    ReportedRPCs().clear();
    SetRPCMethodCallback([](const char* name) { ReportedRPCs().push_back(name); });
    {
        // Takes in the signature errors that building MessageScript logs; they are not the subject
        // here.
        OrvexTest::LogCapture log;
        HeldCache cache(TestScripts::MessageScript::StaticClass());
    }
    // Taken out again so that caches built by later tests do not add to the list.
    SetRPCMethodCallback(nullptr);
    EXPECT_EQ(ReportedRPCs(), std::vector<std::string>{"Networked"});
}

}}  // namespace ::ORVEX_FILE_ID
