/*
 * Registers the call-counting script class and its Count method in the test scripts image.
 */
#include "Tests/Managed/Game/CallCounter.h"

#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Tests/Runtime/Mono/MonoTestScripts.h"

ORVEX_REGISTER(OrvexTest::CallCounter, OrvexTest::kTestScriptsImage, "", "CallCounter") { c.method(ORVEX_METHOD(Public, Count)); }
