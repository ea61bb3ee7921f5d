/*
 * Registers the component with its public field, which starts at 3, and a property backed by a
 * separate private field that the constructor does not set.
 */
#include "Managed/TestTools/FloatMembersComponent.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

ORVEX_REGISTER(TestTools::FloatMembersComponent, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "FloatMembersComponent") {
    c.field(ORVEX_FIELD(Public, floatField)).field(ORVEX_FIELD(Private, storedFloat)).ctor(ORVEX_METHOD(Public, ctor))
     .property("floatProperty", ORVEX_METHOD(Public, get_floatProperty), ORVEX_METHOD(Public, set_floatProperty));
}
