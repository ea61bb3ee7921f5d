/*
 * Keeps a list of handlers in one field and calls them with the value of each message. Adding and
 * removing share Swap and differ in the delegate function they pass.
 */
#include "Managed/Plugins/BoolEventForwarder.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Interlocked.h"
#include "Platform/ScriptRuntime/Delegates/Event.h"

namespace { namespace ORVEX_FILE_ID {

using Change = ScriptRef<System::Delegate> (*)(const ScriptRef<System::Delegate>&, const ScriptRef<System::Delegate>&);

// Works on a snapshot and stores the result if the field still holds that snapshot.
void Swap(ScriptRef<ScriptObject>& field, const ScriptRef<ScriptObject>& handler, Change change) {
    Orvex::Script::CheckHandlerClass(Orvex::Script::ScriptClassOf<Plugins::BoolEventForwarder::Handler>::Get(), handler.Object());
    ScriptRef<ScriptObject> seen = field;
    for (;;) {
        ScriptRef<ScriptObject> changed = change(ScriptRef<System::Delegate>::FromObject(seen.Object()),
                                                 ScriptRef<System::Delegate>::FromObject(handler.Object()));
        ScriptRef<ScriptObject> prior = System::Threading::Interlocked::CompareExchange(field, changed, seen);
        if (prior == seen) return;
        // Another thread got in between: start again from its list. If A and B are added at once,
        // the loser combines with the winner's list and both stay.
        seen = prior;
    }
}

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

void BoolEventForwarder::add_Forwarded(const ScriptRef<Handler>& value) {
    ORVEX_FILE_ID::Swap(forwarded, value, &System::Delegate::Combine);
}

void BoolEventForwarder::remove_Forwarded(const ScriptRef<Handler>& value) {
    ORVEX_FILE_ID::Swap(forwarded, value, &System::Delegate::Remove);
}

void BoolEventForwarder::OnBoolMessage(bool value) {
    // One read of the field serves both the test and the call, so a removal in between cannot turn
    // it null.
    ScriptRef<Handler> handlers = ScriptRef<Handler>::FromObject(forwarded.Object());
    if (handlers) handlers->Invoke(value);
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::BoolEventForwarder, Plugins::kPluginsImage, "", "BoolEventForwarder") {
    c.field(ORVEX_FIELD(Private, forwarded))
     .method(ORVEX_METHOD(Public, add_Forwarded), {"value"}).method(ORVEX_METHOD(Public, remove_Forwarded), {"value"})
     .method(ORVEX_METHOD(Private, OnBoolMessage), {"value"});
}
