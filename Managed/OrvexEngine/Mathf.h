// Single-precision maths for scripts and the other value types. Each member computes at double
// precision and rounds once to float when the value is stored.
#pragma once
#include "Platform/ScriptRuntime/Objects/ScriptRef.h"

#include <cstdint>

// Declares a stateless set of static maths helpers for float and int32_t, called on the struct
// without an instance. What has to survive between calls stays with the caller, as in the
// smoothing functions, which take currentVelocity by reference. The array forms of Min and Max
// name the script array only inside a handle, so this forward declaration is enough here.
template <class E> class ScriptArrayOf;

namespace OrvexEngine {

struct Mathf {
    static float Sin(float f);
    static float Cos(float f);
    static float Tan(float f);
    static float Asin(float f);
    static float Acos(float f);
    static float Atan(float f);
    static float Atan2(float y, float x);
    static float Sqrt(float f);
    static float Abs(float f);
    static float Min(float a, float b);
    static float Min(const ScriptRef<ScriptArrayOf<float>>& values);
    // Two int32_t arguments pick this form and two floats the float one. A mixed call such as
    // Min(1, 2.0f) is ambiguous and does not compile, so convert one argument first.
    static int32_t Min(int32_t a, int32_t b);
    static float Max(float a, float b);
    static float Max(const ScriptRef<ScriptArrayOf<float>>& values);
    static int32_t Max(int32_t a, int32_t b);
    static float Pow(float f, float p);
    static float Exp(float power);
    static float Log(float f);
    static float Ceil(float f);
    static float Floor(float f);
    static float Round(float f);
    static int32_t CeilToInt(float f);
    static int32_t FloorToInt(float f);
    static int32_t RoundToInt(float f);
    static float Sign(float f);
    static float Clamp(float value, float min, float max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static float Clamp01(float value);
    static float Lerp(float from, float to, float t);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    static bool Approximately(float a, float b);
    // Keep one velocity variable for each value being smoothed and pass it back unchanged on the
    // next call; sharing it would let one motion disturb the other.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime);
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float InverseLerp(float from, float to, float value);
    static float DeltaAngle(float current, float target);
};

// The frame's delta time, which the short smoothing forms use.
float FrameDeltaTime();

}  // namespace OrvexEngine
