/*
 * Registers the check moments as a flags enum, so that one value can combine several.
 */
#include "Managed/TestTools/CheckMoment.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(TestTools::CheckMoment, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "CheckMoment") {
    c.attribute<System::FlagsAttribute>().constant("Timer", 1).constant("Start", 2).constant("Update", 4);
    // Entry 0 becomes LateUpdate = 8, and entry 21 OnTransformChildrenChanged = 16777216.
    for (int k = 0; k < TestTools::kFurtherMessageCount; ++k) c.constant(TestTools::kFurtherMessages[k], TestTools::FurtherMessageMoment(k));
}
