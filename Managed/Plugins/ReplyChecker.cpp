/*
 * Runs the launch action when a decoded reply text grants it. CheckReplyText is a coroutine: a
 * reply without the grant ends it before any wait, and a granted one first waits kActionDelay, two
 * seconds.
 */
#include "Managed/Plugins/ReplyChecker.h"

#include "Managed/OrvexEngine/YieldInstructions.h"
#include "Managed/Plugins/BrindlecapSDK.h"
#include "Managed/Plugins/GamesJson.h"
#include "Managed/Plugins/PluginsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Plugins {

// text is taken by value, so the coroutine holds its own reference while suspended.
Enumerator ReplyChecker::CheckReplyText(ScriptRef<ScriptString> text) {
    ScriptRef<BrindlecapSDK::Record> reply = as_cast<BrindlecapSDK::Record>(GamesJson::decode(text));
    if (!BrindlecapSDK::IsGranted(reply)) co_return;
    auto wait = New<OrvexEngine::WaitForSeconds>(kActionDelay);
    co_yield wait;
    BrindlecapSDK::RunLaunchAction();
}

}  // namespace Plugins

ORVEX_REGISTER(Plugins::ReplyChecker, Plugins::kPluginsImage, "", "ReplyChecker") {
    c.method(ORVEX_METHOD(Public, CheckReplyText), {"text"});
}
