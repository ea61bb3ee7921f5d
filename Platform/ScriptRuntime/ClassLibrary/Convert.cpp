/*
 * Turns boxed script values into float, double and int32_t, and byte arrays into base-64 text and
 * back. The numeric conversions from objects share one path: null gives 0, a string goes to the
 * target type's own parser, and everything else is unboxed by ReadNumber, whose refusal becomes an
 * InvalidCastException. DecodeBase64 only reports success or failure; FromBase64String turns that
 * into a script byte array or a FormatException. No state is kept between calls.
 */
#include "Platform/ScriptRuntime/ClassLibrary/Convert.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/ClassLibrary/Decimal.h"
#include "Platform/ScriptRuntime/ClassLibrary/Enum.h"
#include "Platform/ScriptRuntime/ClassLibrary/Int32Parse.h"
#include "Platform/ScriptRuntime/ClassLibrary/NumberParse.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cstring>

namespace { namespace ORVEX_FILE_ID {

// A digit's index is its six-bit value, so the order of the characters is the encoding itself.
// Value is the inverse and has to change with it.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// A boxed number as the widest value of its kind.
struct BoxedNumber {
    // Tells readers which field to use: real when true, integer when false.
    bool floating;
    double real;
    int64_t integer;
};

// False for a value that is no number, boolean or enum. Characters count for integers only.
bool ReadNumber(ScriptObject* o, bool charAllowed, BoxedNumber& out) {
    ScriptClass* k = o->GetClass();
    if (!k->isValueType) return false;
    void* data = UnboxAddress(o, k);
    out = {false, 0, 0};
    // Enums are taken ahead of the switch, so their number comes from ReadEnumValue and not from a
    // case on kind.
    if (k->isEnum) { out.integer = ReadEnumValue(k, data); return true; }
    // Decimal has no case in the switch, so it is recognised by its class. It travels on as a
    // double, which sends ToInt32 down its rounding path.
    if (k == Orvex::Script::ClassOfType<System::Decimal>()) { out.floating = true; out.real = static_cast<System::Decimal*>(data)->ToDouble(); return true; }
    switch (k->kind) {
        case ScriptKind::Boolean: out.integer = *static_cast<bool*>(data); return true;
        // The integer is filled in either way and the return value decides. ToInt32 passes true,
        // so 'A' gives 65; ToReal passes false, so a character ends in InvalidCastException.
        case ScriptKind::Char: out.integer = *static_cast<char16_t*>(data); return charAllowed;
        case ScriptKind::I1: out.integer = *static_cast<int8_t*>(data); return true;
        case ScriptKind::U1: out.integer = *static_cast<uint8_t*>(data); return true;
        case ScriptKind::I2: out.integer = *static_cast<int16_t*>(data); return true;
        case ScriptKind::U2: out.integer = *static_cast<uint16_t*>(data); return true;
        case ScriptKind::I4: out.integer = *static_cast<int32_t*>(data); return true;
        case ScriptKind::U4: out.integer = *static_cast<uint32_t*>(data); return true;
        case ScriptKind::I8: out.integer = *static_cast<int64_t*>(data); return true;
        case ScriptKind::U8: {
            const uint64_t v = *static_cast<uint64_t*>(data);
            // A value above INT64_MAX does not fit integer: 9223372036854775808 would come out
            // negative from the cast below. Such values are marked floating so that callers read
            // real, while smaller ones keep their exact integer.
            out.floating = v > uint64_t(INT64_MAX);
            out.real = double(v);
            out.integer = int64_t(v);
            return true;
        }
        case ScriptKind::R4: out.floating = true; out.real = *static_cast<float*>(data); return true;
        case ScriptKind::R8: out.floating = true; out.real = *static_cast<double*>(data); return true;
        default: return false;
    }
}

[[noreturn]] void CannotCast(ScriptObject* o, const char* target) {
    RaiseSystemException("InvalidCastException", "Cannot convert an object of type " + o->GetClass()->GetFullName() + " to " + target + ".");
}

bool IsString(ScriptObject* o) { return o->GetClass()->kind == ScriptKind::String; }
ScriptRef<ScriptString> AsString(ScriptObject* o) { return ScriptRef<ScriptString>::FromObject(o); }

double ToReal(const ScriptRef<ScriptObject>& value, const char* target, bool single) {
    ScriptObject* o = value.Object();
    if (!o) return 0;
    if (IsString(o)) return single ? System::Single::Parse(AsString(o)) : System::Double::Parse(AsString(o));
    BoxedNumber n;
    if (!ReadNumber(o, false, n)) CannotCast(o, target);
    return n.floating ? n.real : double(n.integer);
}

// Gives 0 to 63 for a base-64 digit and -1 for every other unit, '=' included. DecodeBase64 relies
// on that to refuse padding that stands among the digits.
int Value(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a' + 26;
    if (c >= u'0' && c <= u'9') return c - u'0' + 52;
    if (c == u'+') return 62;
    if (c == u'/') return 63;
    return -1;
}

bool IsBase64White(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}}  // namespace ::ORVEX_FILE_ID

namespace Orvex::Script {

bool DecodeBase64(std::u16string_view text, std::vector<uint8_t>& bytes) {
    using namespace ORVEX_FILE_ID;
    // White space goes first, so that the length and padding checks count only what is left: "TQ =
    // =" is read as "TQ==".
    std::u16string units;
    for (char16_t c : text)
        if (!IsBase64White(c)) units += c;
    // A length of zero passes, so empty or all-white text decodes to no bytes.
    if (units.size() % 4 != 0) return false;
    // At most two '=' at the end count as padding. In "A===" the third one stays among the digits
    // and is refused by Value.
    size_t padding = 0;
    while (padding < 2 && padding < units.size() && units[units.size() - 1 - padding] == u'=') ++padding;
    // A refusal further down leaves the bytes decoded so far in the vector, so its content means
    // something only when the result is true.
    bytes.clear();
    bytes.reserve(units.size() / 4 * 3);
    uint32_t group = 0;
    for (size_t i = 0; i < units.size() - padding; ++i) {
        const int v = Value(units[i]);
        if (v < 0) return false;
        // Six bits enter at the low end for each character. Four characters make 24 bits, which
        // leave as three bytes, highest first.
        group = group << 6 | uint32_t(v);
        if (i % 4 == 3) {
            bytes.push_back(uint8_t(group >> 16));
            bytes.push_back(uint8_t(group >> 8));
            bytes.push_back(uint8_t(group));
            group = 0;
        }
    }
    // Two digits hold 12 bits, of which the low 4 are filler. "TQ==" has digits 19 and 16, so
    // group is 1232, and 1232 >> 4 is 77, the byte 0x4D.
    if (padding == 2) bytes.push_back(uint8_t(group >> 4));
    // Three digits hold 18 bits with 2 of filler. "TWE=" gives 79236, whose shifts by 10 and 2
    // yield 0x4D and 0x61.
    if (padding == 1) { bytes.push_back(uint8_t(group >> 10)); bytes.push_back(uint8_t(group >> 2)); }
    return true;
}

}  // namespace Orvex::Script

namespace System::Convert {
using namespace ORVEX_FILE_ID;

float ToSingle(const ScriptRef<ScriptObject>& value) { return float(ToReal(value, "System.Single", true)); }
double ToDouble(const ScriptRef<ScriptObject>& value) { return ToReal(value, "System.Double", false); }

int32_t ToInt32(const ScriptRef<ScriptObject>& value) {
    ScriptObject* o = value.Object();
    if (!o) return 0;
    if (IsString(o)) return System::Int32::Parse(AsString(o));
    BoxedNumber n;
    if (!ReadNumber(o, true, n)) CannotCast(o, "System.Int32");
    if (n.floating) return ScriptConvertToInt32(n.real);
    // The range is checked before the cast below, which would otherwise turn 2147483648 into a
    // negative number.
    if (n.integer < INT32_MIN || n.integer > INT32_MAX)
        RaiseSystemException("OverflowException", "Value was either too large or too small for an Int32.");
    return int32_t(n.integer);
}

int32_t ToInt32(double value) { return ScriptConvertToInt32(value); }

ScriptRef<ScriptString> ToBase64String(const ScriptRef<ScriptArray>& bytes) {
    if (!bytes) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: inArray");
    return ToBase64String(bytes, 0, bytes->GetLength());
}

ScriptRef<ScriptString> ToBase64String(const ScriptRef<ScriptArray>& bytes, int32_t offset, int32_t length) {
    if (!bytes) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: inArray");
    // The sum is taken in 64 bits because two large int32_t values could overflow and slip past
    // the test. An offset equal to the array's length is accepted when length is 0.
    if (offset < 0 || length < 0 || int64_t(offset) + length > bytes->GetLength())
        RaiseSystemException("ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.\nParameter name: offset");
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->Data()) + offset;
    std::string text;
    text.reserve(size_t(length + 2) / 3 * 4);
    for (int32_t i = 0; i < length; i += 3) {
        const int32_t n = length - i < 3 ? length - i : 3;
        // Bytes past the end of the range are not read and count as zero. The single byte 0x4D
        // gives 0x4D0000, so digits 19 and 16 and the text "TQ=="; 0x4D 0x61 0x6E gives "TWFu".
        const uint32_t group = uint32_t(data[i]) << 16 | (n > 1 ? uint32_t(data[i + 1]) << 8 : 0) | (n > 2 ? data[i + 2] : 0);
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += n > 1 ? kAlphabet[group >> 6 & 63] : '=';
        text += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return ScriptString::FromUtf8(text);
}

ScriptRef<ScriptArray> FromBase64String(const ScriptRef<ScriptString>& s) {
    if (!s) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: s");
    std::vector<uint8_t> bytes;
    if (!Orvex::Script::DecodeBase64(std::u16string_view(s->GetChars(), size_t(s->GetLength())), bytes))
        RaiseSystemException("FormatException", "The input is not a valid Base-64 string as it contains a non-base 64 character, "
                                                "more than two padding characters, or a non-white space character among the padding characters.");
    ScriptRef<ScriptArray> array = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(bytes.size()));
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (!bytes.empty()) std::memcpy(array->Data(), bytes.data(), bytes.size());
    return array;
}

}  // namespace System::Convert
