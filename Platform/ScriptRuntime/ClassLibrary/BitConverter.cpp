#include "Platform/ScriptRuntime/ClassLibrary/BitConverter.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

#include <cstring>
#include <string>

namespace { namespace ORVEX_FILE_ID {

template <class T> ScriptRef<ScriptArray> BytesOf(T value) {
    ScriptRef<ScriptArray> array = ScriptArray::Create(Orvex::Script::GetPrimitiveClass(ScriptKind::U1), int32_t(sizeof(T)));
    std::memcpy(array->Data(), &value, sizeof(T));
    return array;
}

void CheckRange(const ScriptRef<ScriptArray>& value, int32_t startIndex, int64_t needed) {
    if (!value) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: value");
    if (startIndex < 0 || startIndex >= value->GetLength())
        RaiseSystemException("ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.\nParameter name: startIndex");
    if (int64_t(startIndex) + needed > value->GetLength())
        RaiseSystemException("ArgumentException", "Destination array is not long enough to copy all the items in the collection. Check array index and length.");
}

template <class T> T ValueAt(const ScriptRef<ScriptArray>& value, int32_t startIndex) {
    CheckRange(value, startIndex, sizeof(T));
    T result;
    std::memcpy(&result, value->Data() + startIndex, sizeof(T));
    return result;
}

}}  // namespace ::ORVEX_FILE_ID

namespace System::BitConverter {
using namespace ORVEX_FILE_ID;

ScriptRef<ScriptArray> GetBytes(bool value) { return BytesOf<uint8_t>(value ? 1 : 0); }
ScriptRef<ScriptArray> GetBytes(char16_t value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(int16_t value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(uint16_t value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(int32_t value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(uint32_t value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(int64_t value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(uint64_t value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(float value) { return BytesOf(value); }
ScriptRef<ScriptArray> GetBytes(double value) { return BytesOf(value); }

bool ToBoolean(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<uint8_t>(value, startIndex) != 0; }
char16_t ToChar(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<char16_t>(value, startIndex); }
int16_t ToInt16(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<int16_t>(value, startIndex); }
uint16_t ToUInt16(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<uint16_t>(value, startIndex); }
int32_t ToInt32(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<int32_t>(value, startIndex); }
uint32_t ToUInt32(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<uint32_t>(value, startIndex); }
int64_t ToInt64(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<int64_t>(value, startIndex); }
uint64_t ToUInt64(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<uint64_t>(value, startIndex); }
float ToSingle(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<float>(value, startIndex); }
double ToDouble(const ScriptRef<ScriptArray>& value, int32_t startIndex) { return ValueAt<double>(value, startIndex); }

ScriptRef<ScriptString> ToString(const ScriptRef<ScriptArray>& value) {
    if (!value) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: value");
    return ToString(value, 0, value->GetLength());
}

ScriptRef<ScriptString> ToString(const ScriptRef<ScriptArray>& value, int32_t startIndex) {
    if (!value) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: value");
    return ToString(value, startIndex, value->GetLength() - startIndex);
}

ScriptRef<ScriptString> ToString(const ScriptRef<ScriptArray>& value, int32_t startIndex, int32_t length) {
    if (!value) RaiseSystemException("ArgumentNullException", "Argument cannot be null.\nParameter name: value");
    // An empty array gives "" for start 0; any other start must lie inside it.
    if (startIndex < 0 || (startIndex >= value->GetLength() && !(startIndex == 0 && value->GetLength() == 0)))
        RaiseSystemException("ArgumentOutOfRangeException", "Index was out of range. Must be non-negative and less than the size of the collection.\nParameter name: startIndex");
    if (length < 0) RaiseSystemException("ArgumentOutOfRangeException", "Value must be positive.\nParameter name: length");
    if (int64_t(startIndex) + length > value->GetLength())
        RaiseSystemException("ArgumentException", "startIndex + length > value.Length");
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    const auto* data = reinterpret_cast<const uint8_t*>(value->Data()) + startIndex;
    for (int32_t i = 0; i < length; ++i) {
        if (i) text += '-';
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 15];
    }
    return ScriptString::FromUtf8(text);
}

int64_t DoubleToInt64Bits(double value) { int64_t bits; std::memcpy(&bits, &value, 8); return bits; }
double Int64BitsToDouble(int64_t value) { double d; std::memcpy(&d, &value, 8); return d; }

}  // namespace System::BitConverter
