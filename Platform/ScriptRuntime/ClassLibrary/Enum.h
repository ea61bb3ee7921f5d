// System.Enum: parsing, names, values and the text of enum values; System.FlagsAttribute.
#pragma once
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Attribute.h"
#include "Platform/ScriptRuntime/Objects/ScriptType.h"

#include <string>

namespace System {

// Marks an enum whose values combine: its text lists the names of the set bits ("A, B").
class FlagsAttribute final : public Attribute {
    ORVEX_SCRIPT_CLASS(FlagsAttribute);
};

namespace Enum {
// A name, a comma-separated list of names (their union) or a number, as a boxed value of the
// enum. ArgumentNullException for null, ArgumentException for a type that is no enum, empty
// text or a name the enum lacks.
ScriptRef<ScriptObject> Parse(const ScriptRef<Type>& enumType, const ScriptRef<ScriptString>& value, bool ignoreCase = false);
// In declaration order.
ScriptRef<ScriptArray> GetValues(const ScriptRef<Type>& enumType);
ScriptRef<StringArray> GetNames(const ScriptRef<Type>& enumType);
// The name; for a flags enum the names of its bits; the number when neither covers the value.
ScriptRef<ScriptString> ToString(const ScriptRef<ScriptObject>& value);
// The underlying number of a boxed enum (InvalidCastException for anything else).
int64_t ToInt64(const ScriptRef<ScriptObject>& value);
}  // namespace Enum
}  // namespace System

// The text of an enum class's value as ToString gives it.
std::string EnumValueText(const ScriptClass* enumClass, int64_t value);
// The underlying number stored at `data` for an enum class.
int64_t ReadEnumValue(const ScriptClass* enumClass, const void* data);
