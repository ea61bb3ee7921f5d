// Compares types by assignability: the first counts as equal to the second when a value of the
// second can be stored where the first is expected.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

namespace System { class Type; }

namespace TestTools {

class TypeAssignability final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(TypeAssignability);
public:
    // The object's own Equals and GetHashCode stay in view beside the comparison's.
    using ScriptObject::Equals;
    using ScriptObject::GetHashCode;
    bool Equals(const ScriptRef<System::Type>& first, const ScriptRef<System::Type>& second);
    int32_t GetHashCode(const ScriptRef<System::Type>& type);
};

}  // namespace TestTools
