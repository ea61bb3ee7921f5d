/*
 * Registers the assertion error with the script runtime, along with the constructor that takes its
 * message.
 */
#include "Managed/TestTools/AssertionFailure.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(TestTools::AssertionFailure, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "AssertionFailure") {
    c.ctor(ORVEX_METHOD(Public, ctor), {"message"});
}
