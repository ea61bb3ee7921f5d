/*
 * Compares two runtime types by whether their classes are assignable, not by identity, and takes
 * the hash code from the type object itself. Both methods dereference their arguments directly, so
 * callers must pass non-null types.
 */
#include "Managed/TestTools/TypeAssignability.h"

#include "Managed/TestTools/TestToolsImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

namespace TestTools {

bool TypeAssignability::Equals(const ScriptRef<System::Type>& first, const ScriptRef<System::Type>& second) {
    return IsClassAssignable(first->GetTypeClass(), second->GetTypeClass());
}

int32_t TypeAssignability::GetHashCode(const ScriptRef<System::Type>& type) { return type->GetHashCode(); }

}  // namespace TestTools

ORVEX_REGISTER(TestTools::TypeAssignability, TestTools::kTestToolsImage, TestTools::kTestToolsNamespace, "TypeAssignability") {
    using Type = ScriptRef<System::Type>;
    // The written-out signatures select the two-argument Equals and the one-argument GetHashCode
    // for registration.
    c.method(ORVEX_OVERLOAD(Public, Equals, bool(const Type&, const Type&)), {"x", "y"})
     .method(ORVEX_OVERLOAD(Public, GetHashCode, int32_t(const Type&)), {"obj"});
}
