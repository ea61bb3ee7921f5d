/*
 * Raises the same exception from both ways of calling the bridge, static and on an instance, so a
 * script that reaches either one gets a catchable failure.
 */
#include "Managed/Plugins/OtherPlatformBridgeObject.h"

#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// One text serves both methods, so they cannot drift apart.
constexpr const char* kNotCarried = "The other platform's bridge is not carried by this player.";

}}  // namespace ::ORVEX_FILE_ID

namespace Plugins {

// The parameter is unnamed because the method name is ignored; it does not appear in the message.
void OtherPlatformBridgeObject::CallStatic(const Str&) { RaiseSystemException("Exception", ORVEX_FILE_ID::kNotCarried); }

void OtherPlatformBridgeObject::Call(const Str&) { RaiseSystemException("Exception", ORVEX_FILE_ID::kNotCarried); }

}  // namespace Plugins

ORVEX_REGISTER(Plugins::OtherPlatformBridgeObject, Plugins::kPluginsImage, "", "OtherPlatformBridgeObject") {
    c.method(ORVEX_STATIC_METHOD(Public, CallStatic), {"methodName"}).method(ORVEX_METHOD(Public, Call), {"methodName"})
     .method(ORVEX_METHOD(Public, GetRawObject)).method(ORVEX_METHOD(Public, Dispose));
}
