#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/ClassLibrary/StringFormat.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <algorithm>
#include <cstring>

namespace { namespace ORVEX_FILE_ID {

using Str = ScriptRef<ScriptString>;

ScriptClass* EnumClassOf(const ScriptRef<System::Type>& enumType) {
    if (!enumType) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: enumType");
    ScriptClass* k = enumType->GetTypeClass();
    if (!k || !k->isEnum) RaiseSystemException("ArgumentException", "Type provided must be an Enum.\nParameter name: enumType");
    return k;
}

bool IsUnsigned(ScriptKind kind) { return kind == ScriptKind::U1 || kind == ScriptKind::U2 || kind == ScriptKind::U4 || kind == ScriptKind::U8; }
int Bits(ScriptKind kind) {
    switch (kind) {
        case ScriptKind::I1: case ScriptKind::U1: return 8;
        case ScriptKind::I2: case ScriptKind::U2: return 16;
        case ScriptKind::I8: case ScriptKind::U8: return 64;
        default: return 32;
    }
}

ScriptRef<ScriptObject> BoxEnum(ScriptClass* k, int64_t value) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &value, sizeof(value));   // little-endian: the low bytes come first
    return Orvex::Script::BoxValue(k, bytes);
}

bool IsFlags(const ScriptClass* k) { return HasAttribute(k->attributes, System::FlagsAttribute::StaticClass()); }

[[noreturn]] void EnumOverflow() { RaiseSystemException("OverflowException", "Value was either too large or too small for the enum's type."); }

// A number in the range of the enum's underlying type: one past it raises, where its low bytes
// alone made a defined constant of a number the script never wrote.
bool ParseNumber(std::u16string_view text, ScriptKind underlying, int64_t& value) {
    size_t i = 0;
    const bool negative = text[0] == u'-';
    if (text[0] == u'-' || text[0] == u'+') ++i;
    if (i == text.size()) return false;
    uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9') return false;
        const uint64_t digit = uint64_t(text[i] - u'0');
        if (magnitude > (UINT64_MAX - digit) / 10) EnumOverflow();
        magnitude = magnitude * 10 + digit;
    }
    const int bits = Bits(underlying);
    const bool isUnsigned = IsUnsigned(underlying);
    const uint64_t limit = isUnsigned ? (bits == 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1)
                                      : (uint64_t(1) << (bits - 1)) - (negative ? 0 : 1);
    if (magnitude > limit || (negative && isUnsigned && magnitude != 0)) EnumOverflow();
    value = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return true;
}

std::u16string_view TrimmedUnits(std::u16string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsTrimWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsTrimWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

}}  // namespace ::ORVEX_FILE_ID

int64_t ReadEnumValue(const ScriptClass* enumClass, const void* data) {
    switch (enumClass->enumUnderlying) {
        case ScriptKind::I1: return *static_cast<const int8_t*>(data);
        case ScriptKind::U1: return *static_cast<const uint8_t*>(data);
        case ScriptKind::I2: return *static_cast<const int16_t*>(data);
        case ScriptKind::U2: return *static_cast<const uint16_t*>(data);
        case ScriptKind::U4: return *static_cast<const uint32_t*>(data);
        case ScriptKind::I8: case ScriptKind::U8: return *static_cast<const int64_t*>(data);
        default: return *static_cast<const int32_t*>(data);
    }
}

std::string EnumValueText(const ScriptClass* enumClass, int64_t value) {
    using namespace ORVEX_FILE_ID;
    for (const auto& [name, constant] : enumClass->enumConstants)
        if (constant == value) return name;
    const std::string number = FormatInteger(value, "", Bits(enumClass->enumUnderlying), IsUnsigned(enumClass->enumUnderlying));
    if (!IsFlags(enumClass) || value == 0) return number;
    // The largest constants are taken first; the names are listed from the smallest.
    std::vector<const std::string*> names;
    uint64_t rest = uint64_t(value);
    for (size_t i = enumClass->enumConstants.size(); i-- > 0;) {
        const auto& [name, constant] = enumClass->enumConstants[i];
        const uint64_t bits = uint64_t(constant);
        if (bits != 0 && (rest & bits) == bits) { rest &= ~bits; names.insert(names.begin(), &name); }
    }
    if (rest != 0) return number;
    std::string text;
    for (const std::string* name : names) text += (text.empty() ? "" : ", ") + *name;
    return text;
}

namespace System::Enum {
using namespace ORVEX_FILE_ID;

ScriptRef<ScriptObject> Parse(const ScriptRef<Type>& enumType, const Str& value, bool ignoreCase) {
    ScriptClass* k = EnumClassOf(enumType);
    if (!value) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: value");
    const std::u16string_view text = TrimmedUnits(UnitsOf(value));
    if (text.empty()) RaiseSystemException("ArgumentException", "Must specify valid information for parsing in the string.");
    int64_t result = 0;
    if ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'-' || text[0] == u'+') {
        if (ParseNumber(text, k->enumUnderlying, result)) return BoxEnum(k, result);
    }
    const StringComparison comparison = ignoreCase ? StringComparison::OrdinalIgnoreCase : StringComparison::Ordinal;
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(u',', start), text.size());
        const std::u16string_view name = TrimmedUnits(text.substr(start, comma - start));
        start = comma + 1;
        bool found = false;
        for (const auto& [constantName, constant] : k->enumConstants) {
            const Str candidate = ScriptString::FromUtf8(constantName);
            if (System::String::Compare(candidate, StringFromUnits(name), comparison) == 0) {
                result |= constant;
                found = true;
                break;
            }
        }
        if (!found) RaiseSystemException("ArgumentException", "Requested value '" + ToUtf8(value) + "' was not found.");
    }
    return BoxEnum(k, result);
}

ScriptRef<ScriptArray> GetValues(const ScriptRef<Type>& enumType) {
    ScriptClass* k = EnumClassOf(enumType);
    ScriptRef<ScriptArray> values = ScriptArray::Create(k, int32_t(k->enumConstants.size()));
    for (size_t i = 0; i < k->enumConstants.size(); ++i) {
        const int64_t v = k->enumConstants[i].second;
        std::memcpy(values->ElementAddress(int32_t(i)), &v, k->valueSize);
    }
    return values;
}

ScriptRef<StringArray> GetNames(const ScriptRef<Type>& enumType) {
    ScriptClass* k = EnumClassOf(enumType);
    auto names = StringArray::Create(int32_t(k->enumConstants.size()));
    for (size_t i = 0; i < k->enumConstants.size(); ++i) names->Set(int32_t(i), ScriptString::FromUtf8(k->enumConstants[i].first));
    return names;
}

ScriptRef<ScriptString> ToString(const ScriptRef<ScriptObject>& value) {
    const int64_t number = ToInt64(value);
    return ScriptString::FromUtf8(EnumValueText(value->GetClass(), number));
}

int64_t ToInt64(const ScriptRef<ScriptObject>& value) {
    if (!value) Orvex::Script::ThrowNullReference();
    ScriptClass* k = value->GetClass();
    if (!k->isEnum) Orvex::Script::ThrowInvalidCast(value.Object(), k);
    return ReadEnumValue(k, UnboxAddress(value.Object(), k));
}

}  // namespace System::Enum

ORVEX_REGISTER(System::FlagsAttribute, kCoreLibraryImage, "System", "FlagsAttribute") {}
