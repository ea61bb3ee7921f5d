// System.Math with the runtime's edge cases.
#pragma once
#include <cstdint>

namespace System::Math {
inline constexpr double PI = 3.14159265358979323846;
inline constexpr double E = 2.7182818284590452354;

// ArithmeticException for NaN.
int32_t Sign(double value);
int32_t Sign(float value);
int32_t Sign(int32_t value);
// NaN wins over any number.
double Max(double a, double b);
double Min(double a, double b);
float Max(float a, float b);
float Min(float a, float b);
int32_t Max(int32_t a, int32_t b);
int32_t Min(int32_t a, int32_t b);
// OverflowException for the smallest integer, which has no positive counterpart.
int32_t Abs(int32_t value);
double Abs(double value);
float Abs(float value);
// Half to even; with digits (0 to 15, else ArgumentOutOfRangeException) at that decimal place.
double Round(double value);
double Round(double value, int32_t digits);
double Floor(double value);
double Ceiling(double value);
double Truncate(double value);
double Sqrt(double value);
double Pow(double x, double y);
double Exp(double value);
double Log(double value);
double Log10(double value);
// x - y * (x / y rounded half to even): the result can be negative where % is not.
double IEEERemainder(double x, double y);
}  // namespace System::Math
