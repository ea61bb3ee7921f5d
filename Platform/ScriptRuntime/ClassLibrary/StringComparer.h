// System.StringComparer: the ordinal comparer that string-keyed dictionaries are made with.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/DefaultComparison.h"

namespace System {
class StringComparer final : public ScriptObject {
    ORVEX_SCRIPT_CLASS(StringComparer);
public:
    // The object's own Equals and GetHashCode stay in view beside the comparison's: a call with the
    // object's arguments reaches the object's, as in the managed class.
    using ScriptObject::Equals;
    using ScriptObject::GetHashCode;
    // Code unit by code unit, with case.
    static ScriptRef<StringComparer> get_Ordinal();
    bool Equals(const ScriptRef<ScriptString>& x, const ScriptRef<ScriptString>& y);
    int32_t GetHashCode(const ScriptRef<ScriptString>& obj);
    int32_t Compare(const ScriptRef<ScriptString>& x, const ScriptRef<ScriptString>& y);
};
}  // namespace System
