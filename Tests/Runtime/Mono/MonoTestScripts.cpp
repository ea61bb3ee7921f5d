/*
 * Gives the test script classes their bodies and registers them in the test image, where the
 * runtime finds them by namespace and class name. Most bodies are empty because the tests look at
 * signatures; a few count their calls or raise an exception. A class's registration lists its own
 * methods, parameter names and fields, and inherited ones are registered with the parent. Changing
 * a signature, a registered name or an attribute here changes what the cache tests expect.
 */
#include "Tests/Runtime/Mono/MonoTestScripts.h"

#include "Managed/OrvexEngine/Attributes.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexTest {
// One set of counts is shared by all callers and nothing here resets it, so a test should clear it
// or compare against an earlier value.
ScriptCalls& RecordedScriptCalls() {
    static ScriptCalls calls;
    return calls;
}
}  // namespace OrvexTest

namespace TestScripts {

void PlainStart::Start() { ++OrvexTest::RecordedScriptCalls().starts; }
// The co_return is what makes this empty body a coroutine that yields nothing; the cache tests
// depend on the Enumerator return type.
Enumerator CoroutineScript::Start() { co_return; }
Enumerator CoroutineScript::Update() { co_return; }
void WrongSignatures::Awake(int32_t) {}
void WrongSignatures::OnSerializeNetworkView() {}
// Differs from the accepted PlainStart version below only in the array's element type, so a
// rejection can come from nothing else.
void WrongSignatures::OnAudioFilterRead(const ScriptRef<ScriptArrayOf<int32_t>>&, int32_t) {}
void PlainStart::OnAudioFilterRead(const ScriptRef<ScriptArrayOf<float>>&, int32_t) {}
void MessageScript::OnTriggerEnter(const ScriptRef<ScriptObject>&) {}
void MessageScript::OnTriggerExit(const ScriptRef<OrvexEngine::Collider>&) {}
void MessageScript::OnApplicationPause(bool) {}
// One parameter more than the 0 or 1 this message may have.
void MessageScript::OnApplicationFocus(int32_t, int32_t) {}
void MessageScript::OnApplicationQuit(int32_t) {}
void MessageScript::OnJointBreak(int32_t) {}
// Takes a Collider where the message carries a Collision, to provoke the wrong-type error.
void MessageScript::OnCollisionEnter(const ScriptRef<OrvexEngine::Collider>&) {}
void MessageScript::OnLevelWasLoaded(int32_t) {}
void MessageScript::Networked() {}
void BaseScript::Update() {}
void BaseScript::LateUpdate() {}
void DerivedScript::Update() { ++OrvexTest::RecordedScriptCalls().updates; }
void DerivedScript::Tell(const ScriptRef<OrvexEngine::Component>&) {}
void DerivedScript::StaticThrow() { RaiseSystemException("InvalidOperationException", "static boom"); }

}  // namespace TestScripts

// The raise in Throw must stay exactly three lines below this one, so adding or removing a line in
// between, even a comment, means changing the 3. Lines added above do no harm, as __LINE__ moves
// with them.
const int OrvexTest::kThrowLine = __LINE__ + 3;
void TestScripts::DerivedScript::Throw() {
    ORVEX_FRAME();
    RaiseSystemException("InvalidOperationException", "boom");
}

ORVEX_REGISTER(TestScripts::PlainStart, OrvexTest::kTestScriptsImage, "", "PlainStart") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
ORVEX_REGISTER(TestScripts::CoroutineScript, OrvexTest::kTestScriptsImage, "", "CoroutineScript") {
    c.method(ORVEX_METHOD(Private, Start)).method(ORVEX_METHOD(Private, Update));
}
ORVEX_REGISTER(TestScripts::WrongSignatures, OrvexTest::kTestScriptsImage, "", "WrongSignatures") {
    c.method(ORVEX_METHOD(Private, Awake), {"value"}).method(ORVEX_METHOD(Private, OnSerializeNetworkView))
     .method(ORVEX_METHOD(Private, OnAudioFilterRead), {"data", "channels"});
}
// The RPC attribute belongs to the method registered just before it, so Networked has to stay
// directly in front of methodAttribute. The RPC test expects that one name and no other.
ORVEX_REGISTER(TestScripts::MessageScript, OrvexTest::kTestScriptsImage, "", "MessageScript") {
    c.method(ORVEX_METHOD(Private, OnTriggerEnter), {"other"}).method(ORVEX_METHOD(Private, OnTriggerExit), {"other"})
     .method(ORVEX_METHOD(Private, OnApplicationPause), {"paused"})
     .method(ORVEX_METHOD(Private, OnApplicationFocus), {"a", "b"}).method(ORVEX_METHOD(Private, OnApplicationQuit), {"code"})
     .method(ORVEX_METHOD(Private, OnJointBreak), {"force"}).method(ORVEX_METHOD(Private, OnCollisionEnter), {"other"})
     .method(ORVEX_METHOD(Private, OnLevelWasLoaded), {"level"})
     .method(ORVEX_METHOD(Public, Networked)).methodAttribute<OrvexEngine::RPC>();
}
ORVEX_REGISTER(TestScripts::BaseScript, OrvexTest::kTestScriptsImage, "Game", "BaseScript") {
    c.method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, LateUpdate)).method(ORVEX_METHOD(Public, Add), {"a", "b"});
}
// LateUpdate and Add are left to BaseScript's registration, so their declaring class stays the
// base. Echo and StaticThrow go through the static macro, and static methods are kept out of the
// cache's name map.
ORVEX_REGISTER(TestScripts::DerivedScript, OrvexTest::kTestScriptsImage, "Game", "DerivedScript") {
    c.method(ORVEX_METHOD(Public, Update)).method(ORVEX_METHOD(Public, Tell), {"component"})
     .method(ORVEX_METHOD(Public, IsPositive), {"value"}).method(ORVEX_METHOD(Public, Throw))
     .method(ORVEX_STATIC_METHOD(Public, Echo), {"text"}).method(ORVEX_STATIC_METHOD(Public, StaticThrow));
}
ORVEX_REGISTER(TestScripts::AbstractScript, OrvexTest::kTestScriptsImage, "", "AbstractScript") {}
ORVEX_REGISTER(TestScripts::DataScript, OrvexTest::kTestScriptsImage, "", "DataScript") {}
ORVEX_REGISTER(TestScripts::PlainClass, OrvexTest::kTestScriptsImage, "", "PlainClass") {}
// The registered name differs from the C++ name on purpose: in the runtime this class is
// System.Random, but in the test image.
ORVEX_REGISTER(TestScripts::ShadowRandom, OrvexTest::kTestScriptsImage, "System", "Random") {}
ORVEX_REGISTER(TestScripts::Constructed, OrvexTest::kTestScriptsImage, "", "Constructed") {
    // Running this constructor sets value to 7, which tells a constructed object from one that was
    // merely allocated.
    c.field(ORVEX_FIELD(Public, native)).field(ORVEX_FIELD(Public, value)).ctor(ORVEX_METHOD(Public, ctor));
}
// Registers no constructor of its own; the one that sets value to 7 is its parent's.
ORVEX_REGISTER(TestScripts::InheritsConstructor, OrvexTest::kTestScriptsImage, "", "InheritsConstructor") {}
ORVEX_REGISTER(TestScripts::NeedsArgument, OrvexTest::kTestScriptsImage, "", "NeedsArgument") {
    // The ctor declared in NeedsArgument hides the parent's version without parameters, so the
    // name here can only mean the one taking "given".
    c.ctor(ORVEX_METHOD(Public, ctor), {"given"});
}
ORVEX_REGISTER(TestScripts::Owner, OrvexTest::kTestScriptsImage, "", "Owner") {
    // The fields are registered in another order than the class declares them: "anything" comes
    // last here but third there. References and one plain integer are mixed, so both kinds of
    // field are present in one class.
    c.field(ORVEX_FIELD(Public, child)).field(ORVEX_FIELD(Public, numbers)).field(ORVEX_FIELD(Public, list))
     .field(ORVEX_FIELD(Public, plain)).field(ORVEX_FIELD(Public, anything));
}
