/*
 * Checks how an enumerable sequence gives out enumerators: the first GetEnumerator call claims the
 * sequence object itself, and later calls get a copy made from the saved argument. CountSequence
 * is a hand-written state machine whose state goes from -2 (created, unclaimed) to 0 (claimed, not
 * started), 1 (between steps) and -1 (finished). The tests walk it, dispose it midway and let
 * several threads compete for the claim.
 */
#include "Platform/ScriptRuntime/Coroutines/EnumerableSequence.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace TestScripts {
// Counts from 1 to its saved argument, boxing nothing: Current is the sequence's own counter.
class CountSequence final : public EnumerableSequence {
    ORVEX_SCRIPT_CLASS(CountSequence);
public:
    static ScriptRef<CountSequence> Create(int32_t count) {
        auto s = ScriptRef<CountSequence>::FromObject(CreateScriptObject(StaticClass()).Object());
        s->argCount = count;
        // Puts the state at -2, from which the first GetEnumerator can claim this object.
        // CopyFromArguments leaves this out, since a copy is handed out as an enumerator straight
        // away.
        s->MarkCreated();
        return s;
    }
    bool MoveNext() override {
        // Unclaimed and finished are both negative, so neither advances.
        if (state < 0) return false;
        // The first step loads the counters from argCount, which stays unchanged for later copies.
        // With 3, value runs 1, 2, 3 and the fourth call finds nothing remaining.
        if (state == 0) { remaining = argCount; value = 0; }
        if (remaining <= 0) { state = kFinished; return false; }
        --remaining;
        ++value;
        state = 1;
        return true;
    }
    ScriptRef<ScriptObject> get_Current() override { return nullptr; }

    int32_t argCount;
    int32_t remaining;
    int32_t value;
protected:
    // Copies the argument alone; the copy sets its counters on its own first step, so progress in
    // the original does not leak into it.
    ScriptRef<EnumerableSequence> CopyFromArguments() override {
        auto copy = ScriptRef<CountSequence>::FromObject(CreateScriptObject(StaticClass()).Object());
        copy->argCount = argCount;
        return copy;
    }
};
}  // namespace TestScripts

ORVEX_REGISTER(TestScripts::CountSequence, "TestScripts", "TestScripts", "CountSequence") {
    c.field(ORVEX_FIELD(Private, argCount)).field(ORVEX_FIELD(Private, remaining)).field(ORVEX_FIELD(Private, value))
     .method(ORVEX_METHOD(Public, MoveNext));
}

namespace { namespace ORVEX_FILE_ID {

using TestScripts::CountSequence;

std::vector<int32_t> Walk(const ScriptRef<System::Collections::IEnumerator>& e) {
    std::vector<int32_t> values;
    auto* counter = Orvex::Script::DowncastObject<CountSequence>(e.Object());
    while (e->MoveNext()) values.push_back(counter->value);
    return values;
}

TEST(EnumerableSequences, HandThemselvesOutFirstThenFreshCopies) {
    ScriptRef<CountSequence> sequence = CountSequence::Create(3);
    EXPECT_EQ(sequence->GetState(), -2);

    ScriptRef<System::Collections::IEnumerator> first = sequence->GetEnumerator();
    EXPECT_EQ(first.Object(), sequence.Object());
    EXPECT_EQ(sequence->GetState(), 0);
    EXPECT_EQ(Walk(first), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(sequence->GetState(), -1);

    ScriptRef<System::Collections::IEnumerator> second = sequence->GetEnumerator();
    EXPECT_NE(second.Object(), sequence.Object());
    EXPECT_EQ(Orvex::Script::DowncastObject<CountSequence>(second.Object())->GetState(), 0);
    EXPECT_EQ(Walk(second), (std::vector<int32_t>{1, 2, 3}));
}

TEST(EnumerableSequences, DisposeEndsTheWalkAndResetIsNotSupported) {
    ScriptRef<CountSequence> sequence = CountSequence::Create(5);
    ScriptRef<System::Collections::IEnumerator> e = sequence->GetEnumerator();
    EXPECT_TRUE(e->MoveNext());
    // Disposing the sequence also stops e, because both refer to the same object.
    sequence->Dispose();
    EXPECT_EQ(sequence->GetState(), -1);
    EXPECT_FALSE(e->MoveNext());
    EXPECT_THROW(e->Reset(), ScriptException);
}

TEST(EnumerableSequences, ExactlyOneOfManyThreadsClaimsTheSequenceItself) {
    ScriptRef<CountSequence> sequence = CountSequence::Create(1);
    std::atomic<int> claimedItself{0};
    std::vector<ScriptRef<System::Collections::IEnumerator>> results(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] {
            ScriptWorldScope scope;
            // Each thread writes its own slot of a vector that is already full size, so only the
            // counter needs to be atomic.
            results[i] = sequence->GetEnumerator();
            if (results[i].Object() == sequence.Object()) ++claimedItself;
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(claimedItself.load(), 1);
    // The three threads that lost the claim hold copies, which must walk in full too.
    for (const auto& r : results) EXPECT_EQ(Walk(r), std::vector<int32_t>{1});
}

} }  // namespace ORVEX_FILE_ID
