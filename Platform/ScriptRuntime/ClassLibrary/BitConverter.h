// System.BitConverter: values as their little-endian bytes and back.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptArray.h"
#include "Platform/ScriptRuntime/Objects/ScriptString.h"

#include <cstdint>

namespace System::BitConverter {
inline constexpr bool IsLittleEndian = true;

ScriptRef<ScriptArray> GetBytes(bool value);
ScriptRef<ScriptArray> GetBytes(char16_t value);
ScriptRef<ScriptArray> GetBytes(int16_t value);
ScriptRef<ScriptArray> GetBytes(uint16_t value);
ScriptRef<ScriptArray> GetBytes(int32_t value);
ScriptRef<ScriptArray> GetBytes(uint32_t value);
ScriptRef<ScriptArray> GetBytes(int64_t value);
ScriptRef<ScriptArray> GetBytes(uint64_t value);
ScriptRef<ScriptArray> GetBytes(float value);
ScriptRef<ScriptArray> GetBytes(double value);

// ArgumentNullException for null, ArgumentOutOfRangeException for a start outside the array,
// ArgumentException when fewer bytes follow the start than the value needs.
bool ToBoolean(const ScriptRef<ScriptArray>& value, int32_t startIndex);
char16_t ToChar(const ScriptRef<ScriptArray>& value, int32_t startIndex);
int16_t ToInt16(const ScriptRef<ScriptArray>& value, int32_t startIndex);
uint16_t ToUInt16(const ScriptRef<ScriptArray>& value, int32_t startIndex);
int32_t ToInt32(const ScriptRef<ScriptArray>& value, int32_t startIndex);
uint32_t ToUInt32(const ScriptRef<ScriptArray>& value, int32_t startIndex);
int64_t ToInt64(const ScriptRef<ScriptArray>& value, int32_t startIndex);
uint64_t ToUInt64(const ScriptRef<ScriptArray>& value, int32_t startIndex);
float ToSingle(const ScriptRef<ScriptArray>& value, int32_t startIndex);
double ToDouble(const ScriptRef<ScriptArray>& value, int32_t startIndex);

// "0A-FF-10": two upper-case digits per byte, joined by '-'.
ScriptRef<ScriptString> ToString(const ScriptRef<ScriptArray>& value);
ScriptRef<ScriptString> ToString(const ScriptRef<ScriptArray>& value, int32_t startIndex);
ScriptRef<ScriptString> ToString(const ScriptRef<ScriptArray>& value, int32_t startIndex, int32_t length);

int64_t DoubleToInt64Bits(double value);
double Int64BitsToDouble(int64_t value);
}  // namespace System::BitConverter
