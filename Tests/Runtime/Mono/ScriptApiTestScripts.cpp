/*
 * Supplies the method bodies of the small script classes the tests call by name, and registers
 * each class with its methods, fields and attributes in the test image under the namespace "Api".
 * The bodies record an event on the object they run on, so a test reads from the event list which
 * methods ran and in what order. The chain and single-instance classes have no members: their
 * behaviour lies in the attributes given at registration.
 */
#include "Tests/Runtime/Mono/ScriptApiTestScripts.h"

#include "Managed/OrvexEngine/Attributes.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Runtime/Core/Platform/StringUtilities.h"
#include "Tests/Runtime/Mono/BehaviourTestScripts.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

namespace ApiScripts {

using OrvexTest::RecordEvent;

void InvokeTarget::Tick() { RecordEvent(this, "Tick"); }
void InvokeTarget::Tock() { RecordEvent(this, "Tock"); }
void InvokeTarget::NeedsArgument(int32_t) { RecordEvent(this, "NeedsArgument"); }

void Receiver::Hit() { RecordEvent(this, "Hit"); }
// %g drops trailing zeros, so an amount of 2.5 is recorded as "Damage 2.5".
void Receiver::Damage(float amount) { RecordEvent(this, FormatString("Damage %g", amount)); }
Enumerator Receiver::Spawn() {
    RecordEvent(this, "Spawn begin");
    // Splits the events: "Spawn begin" is recorded when the coroutine starts, "Spawn end" only
    // when a later frame resumes it.
    co_yield nullptr;
    RecordEvent(this, "Spawn end");
}

void SecondReceiver::Hit() { RecordEvent(this, "Hit"); }

void ConstructedData::ctor() {
    ScriptableObject::ctor();
    // Set after the base constructor; a test that reads 5 knows this body ran.
    value = 5;
}
void ConstructedData::Awake() { RecordEvent(this, "Awake"); }
void ConstructedData::OnEnable() { RecordEvent(this, "OnEnable"); }

}  // namespace ApiScripts

using OrvexEngine::DisallowMultipleAttribute;
using OrvexEngine::RequiredComponentAttribute;
using OrvexEngine::TypeOf;
using OrvexTest::kTestScriptsImage;

ORVEX_REGISTER(ApiScripts::InvokeTarget, kTestScriptsImage, "Api", "InvokeTarget") {
    c.method(ORVEX_METHOD(Private, Tick)).method(ORVEX_METHOD(Private, Tock))
     .method(ORVEX_METHOD(Private, NeedsArgument), {"value"});
}
ORVEX_REGISTER(ApiScripts::Receiver, kTestScriptsImage, "Api", "Receiver") {
    c.method(ORVEX_METHOD(Public, Hit)).method(ORVEX_METHOD(Public, Damage), {"amount"}).method(ORVEX_METHOD(Public, Spawn));
}
ORVEX_REGISTER(ApiScripts::SecondReceiver, kTestScriptsImage, "Api", "SecondReceiver") { c.method(ORVEX_METHOD(Public, Hit)); }
ORVEX_REGISTER(ApiScripts::ChainBottom, kTestScriptsImage, "Api", "ChainBottom") {}
ORVEX_REGISTER(ApiScripts::ChainMiddle, kTestScriptsImage, "Api", "ChainMiddle") {
    // Names the direct requirement only; ChainTop reaches ChainBottom through this attribute.
    c.attribute<RequiredComponentAttribute>(TypeOf<ApiScripts::ChainBottom>{});
}
ORVEX_REGISTER(ApiScripts::ChainTop, kTestScriptsImage, "Api", "ChainTop") {
    c.attribute<RequiredComponentAttribute>(TypeOf<ApiScripts::ChainMiddle>{});
}
ORVEX_REGISTER(ApiScripts::SingleBase, kTestScriptsImage, "Api", "SingleBase") { c.attribute<DisallowMultipleAttribute>(); }
ORVEX_REGISTER(ApiScripts::SingleChild, kTestScriptsImage, "Api", "SingleChild") {}
ORVEX_REGISTER(ApiScripts::ConstructedData, kTestScriptsImage, "Api", "ConstructedData") {
    c.field(ORVEX_FIELD(Public, value)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Private, Awake)).method(ORVEX_METHOD(Private, OnEnable));
}
