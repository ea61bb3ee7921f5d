/*
 * Checks that a relay hands its argument, null included, to the handler set last and to no earlier
 * one. Two recorder script objects serve as handlers, and their counts and last arguments tell
 * which was called and with what.
 */
#include <gtest/gtest.h>

#include "Managed/Game/CallbackRelay.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

// Keeps the last argument it was handed.
class RelayedCallRecorder final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(RelayedCallRecorder);
public:
    int32_t calls;
    ScriptRef<ScriptObject> last;
    void OnRelayed(const ScriptRef<ScriptObject>& argument) { ++calls; last = argument; }
};

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::RelayedCallRecorder, OrvexTest::kTestScriptsImage, "", "RelayedCallRecorder") {
    // The test binds its handlers by the string "OnRelayed", so the method has to be registered
    // under that name.
    c.field(ORVEX_FIELD(Public, calls)).field(ORVEX_FIELD(Public, last)).method(ORVEX_METHOD(Public, OnRelayed), {"argument"});
}

namespace { namespace ORVEX_FILE_ID {

using Game::CallbackRelay;
using OrvexTest::RelayedCallRecorder;

TEST(CallbackRelay, ForwardsTheArgumentUnchangedToTheLastHandlerSet) {
    ScriptRef<CallbackRelay> relay = New<CallbackRelay>();
    ScriptRef<RelayedCallRecorder> first = New<RelayedCallRecorder>(), second = New<RelayedCallRecorder>();
    relay->SetRelayHandler(BindDelegate<CallbackRelay::Handler>(first, "OnRelayed"));
    relay->SetRelayHandler(BindDelegate<CallbackRelay::Handler>(second, "OnRelayed"));
    ScriptRef<ScriptObject> argument = New<RelayedCallRecorder>();
    // The real argument goes first, so the null after it has something to overwrite: an empty last
    // then proves that null was passed on, not skipped.
    relay->ForwardCall(argument);
    relay->ForwardCall(nullptr);
    EXPECT_EQ(first->calls, 0);
    EXPECT_EQ(second->calls, 2);
    EXPECT_FALSE(second->last);
    relay->ForwardCall(argument);
    EXPECT_EQ(second->last.Get(), argument.Get());
}

}}  // namespace ::ORVEX_FILE_ID
