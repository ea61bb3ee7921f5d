/*
 * Writes down the script messages it gets as text in `calls`, in order of arrival, led by the name
 * of the receiving object. TakeInt with 5 on an object named "a" adds "a:TakeInt 5", so a test can
 * check receiver, method and argument at once.
 */
#include "Tests/Managed/Game/MessageReceiver.h"

#include "Managed/OrvexEngine/GameObject.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace OrvexTest {

namespace { namespace ORVEX_FILE_ID {
std::string Of(MessageReceiver* receiver) { return receiver->get_gameObject()->get_name()->ToUtf8(); }
}}  // namespace ORVEX_FILE_ID

void MessageReceiver::Ping() { calls.push_back(ORVEX_FILE_ID::Of(this) + ":Ping"); }
void MessageReceiver::TakeInt(int32_t value) { calls.push_back(ORVEX_FILE_ID::Of(this) + ":TakeInt " + std::to_string(value)); }
void MessageReceiver::TakeText(const ScriptRef<ScriptString>& value) {
    calls.push_back(ORVEX_FILE_ID::Of(this) + ":TakeText " + (value ? value->ToUtf8() : "<none>"));
}
void MessageReceiver::TakeObject(const ScriptRef<ScriptObject>& value) {
    // Records just whether an object came, not which one.
    calls.push_back(ORVEX_FILE_ID::Of(this) + ":TakeObject " + (value ? "set" : "<none>"));
}

}  // namespace OrvexTest

ORVEX_REGISTER(OrvexTest::MessageReceiver, OrvexTest::kTestScriptsImage, "", "MessageReceiver") {
    c.method(ORVEX_METHOD(Public, Ping)).method(ORVEX_METHOD(Public, TakeInt), {"value"})
     .method(ORVEX_METHOD(Public, TakeText), {"value"}).method(ORVEX_METHOD(Public, TakeObject), {"value"});
}
