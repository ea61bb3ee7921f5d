/*
 * Runs one queued operation from the values stored in its fields. The SDK fills the fields a
 * method needs, binds the method through Bound and queues the delegate. The SDK's pump invokes it
 * later and steps the routine it answers; null means there is nothing to step.
 */
#include "Managed/Plugins/BrindlecapOperation.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Plugins {

BrindlecapOperation::Routine BrindlecapOperation::Send() {
    // The condition is asked now, when the operation's turn has come, not when it was queued.
    if (condition) return BrindlecapSDK::PostIf(url, record, handler, condition);
    return Routine::FromObject(BrindlecapSDK::Post(url, record, handler).Get().Object());
}

BrindlecapOperation::Routine BrindlecapOperation::SendSessionStart() {
    // Cleared even if the condition then refuses the post, so EnsureSession may queue another
    // start.
    BrindlecapSDK::s_SessionStartQueued = false;
    return Send();
}

BrindlecapOperation::Routine BrindlecapOperation::WaitForSession() {
    return Routine::FromObject(BrindlecapSDK::EnsureSession(callback).Get().Object());
}

BrindlecapOperation::Routine BrindlecapOperation::RetryProgress() {
    // The count was raised before queueing, so it carries over to the new operation this call
    // makes.
    BrindlecapSDK::ReportProgressAfter(a, b, c, d, e, attempts);
    return nullptr;
}

BrindlecapOperation::Routine BrindlecapOperation::RetryEvent() {
    BrindlecapSDK::LogEventAfter(text1, text2, text3, attempts);
    return nullptr;
}

BrindlecapOperation::Routine BrindlecapOperation::RetryPortal() {
    BrindlecapSDK::OpenPortalAfter(attempts);
    return nullptr;
}

ScriptRef<BrindlecapSDK::Operation> BrindlecapOperation::Bound(const char* method) {
    return BindDelegate<BrindlecapSDK::Operation>(this, method);
}

}  // namespace Plugins

// Methods are bound by name: renaming one means changing the SDK's Bound and retry strings too.
ORVEX_REGISTER(Plugins::BrindlecapOperation, Plugins::kPluginsImage, "", "BrindlecapOperation") {
    c.field(ORVEX_FIELD(Public, url)).field(ORVEX_FIELD(Public, record)).field(ORVEX_FIELD(Public, handler))
     .field(ORVEX_FIELD(Public, condition)).field(ORVEX_FIELD(Public, callback))
     .field(ORVEX_FIELD(Public, text1)).field(ORVEX_FIELD(Public, text2)).field(ORVEX_FIELD(Public, text3))
     .field(ORVEX_FIELD(Public, a)).field(ORVEX_FIELD(Public, b)).field(ORVEX_FIELD(Public, c)).field(ORVEX_FIELD(Public, d))
     .field(ORVEX_FIELD(Public, e)).field(ORVEX_FIELD(Public, attempts))
     .method(ORVEX_METHOD(Public, Send)).method(ORVEX_METHOD(Public, SendSessionStart))
     .method(ORVEX_METHOD(Public, WaitForSession))
     .method(ORVEX_METHOD(Public, RetryProgress)).method(ORVEX_METHOD(Public, RetryEvent))
     .method(ORVEX_METHOD(Public, RetryPortal));
}
