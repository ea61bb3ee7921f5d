/*
 * Checks that a script class and its System.Type object lead to each other and that a class keeps
 * one such object. Type::Of goes from class to object, and GetClassOfTypeObject goes back, with
 * null for null and for objects that are not types. The second test has four attached threads ask
 * for the same class at once, then compares their answers after all have been joined.
 */
#include "Platform/ScriptRuntime/Calls/ThreadAttach.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace TestScripts {
class Typed final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(Typed);
};
// Used by the threaded test alone, so no other test here asks for its type object before the
// threads do.
class RacedFor final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RacedFor);
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::Typed, "TestScripts", "TestScripts", "Typed") {}
ORVEX_REGISTER(TestScripts::RacedFor, "TestScripts", "TestScripts", "RacedFor") {}

namespace { namespace ORVEX_FILE_ID {

TEST(TypeObjects, EachClassHasOneThatHoldsItAndOutlivesCollections) {
    ScriptClass* typed = TestScripts::Typed::StaticClass();
    System::Type* type = System::Type::Of(typed);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetClass()->GetFullName(), "System.Type");
    EXPECT_EQ(type->GetTypeClass(), typed);
    EXPECT_EQ(GetClassOfTypeObject(type), typed);
    EXPECT_EQ(System::Type::Of(typed), type);
    EXPECT_NE(System::Type::Of(ScriptObject::StaticClass()), type);
    EXPECT_EQ(System::Type::Of(nullptr), nullptr);

    // A reference taken and dropped leaves the class's object in place.
    { ScriptRef<ScriptObject> held(type); }
    // Runs any releases still waiting, so that a type object wrongly given up by the reference
    // above would show in the next checks.
    DrainReleaseQueue();
    EXPECT_EQ(System::Type::Of(typed), type);
    EXPECT_EQ(type->GetTypeClass(), typed);

    EXPECT_EQ(GetClassOfTypeObject(nullptr), nullptr);
    EXPECT_EQ(GetClassOfTypeObject(New<TestScripts::Typed>().Get()), nullptr);   // not a Type
}

TEST(TypeObjects, ThreadsAskingAtOnceGetTheSameObject) {
    ScriptClass* raced = TestScripts::RacedFor::StaticClass();
    // Each thread writes its own element, so no lock is needed as long as the vector is not
    // resized while they run.
    std::vector<System::Type*> seen(4, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, raced, i] {
            // A failed assertion leaves only this lambda. The slot then stays null and the
            // comparison after the joins reports it.
            ASSERT_TRUE(AttachCurrentThreadToScripting());
            {
                ScriptWorldScope scope;
                seen[i] = System::Type::Of(raced);
            }
            DetachCurrentThreadFromScripting();
        });
    for (std::thread& t : threads) t.join();
    DrainReleaseQueue();
    for (System::Type* t : seen) EXPECT_EQ(t, System::Type::Of(raced));
    EXPECT_EQ(System::Type::Of(raced)->GetTypeClass(), raced);
}

}}  // namespace ::ORVEX_FILE_ID
