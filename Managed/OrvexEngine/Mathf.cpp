/*
 * Implements the script maths functions on single floats. Most work in double and narrow with
 * ToSingle at chosen steps, so moving or dropping a ToSingle can change the last bits of a result.
 * The angle functions build on each other: Repeat wraps a value, DeltaAngle uses it for the
 * shortest turn, and LerpAngle and SmoothDampAngle use that turn. The damping functions keep no
 * state of their own; the caller holds the velocity between calls.
 */
#include "Managed/OrvexEngine/Mathf.h"

#include "Managed/OrvexEngine/ValueEquality.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <cmath>
#include <limits>

namespace OrvexEngine {

namespace { namespace ORVEX_FILE_ID {
// The speed limit of the short damping overloads: the largest change becomes infinite too, and the
// clamp then lets everything through.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
}}  // namespace ::ORVEX_FILE_ID

// Asks the engine on each call, so the short damping overloads step by the current frame's time.
float FrameDeltaTime() { return ORVEX_ICALL("OrvexEngine.Time::get_deltaTime", float())(); }

float Mathf::Sin(float f) { return ToSingle(std::sin(double(f))); }
float Mathf::Cos(float f) { return ToSingle(std::cos(double(f))); }
float Mathf::Tan(float f) { return ToSingle(std::tan(double(f))); }
float Mathf::Asin(float f) { return ToSingle(std::asin(double(f))); }
float Mathf::Acos(float f) { return ToSingle(std::acos(double(f))); }
float Mathf::Atan(float f) { return ToSingle(std::atan(double(f))); }
float Mathf::Atan2(float y, float x) { return ToSingle(std::atan2(double(y), double(x))); }
float Mathf::Sqrt(float f) { return ToSingle(std::sqrt(double(f))); }
float Mathf::Abs(float f) { return f < 0 ? -f : f; }
// A comparison with NaN is false, so b comes back if either argument is NaN. Max below is written
// as b < a to behave the same way.
float Mathf::Min(float a, float b) { return a < b ? a : b; }
int32_t Mathf::Min(int32_t a, int32_t b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return b < a ? a : b; }
int32_t Mathf::Max(int32_t a, int32_t b) { return a > b ? a : b; }

float Mathf::Min(const ScriptRef<ScriptArrayOf<float>>& values) {
    const int32_t count = values->GetLength();
    // An empty array gives 0 instead of reading element 0; Max does the same.
    if (count == 0) return 0;
    // A NaN here stays the result, because nothing compares less than it; a NaN further on is
    // passed over.
    float result = (*values)[0];
    for (int32_t i = 1; i < count; ++i)
        if ((*values)[i] < result) result = (*values)[i];
    return result;
}

float Mathf::Max(const ScriptRef<ScriptArrayOf<float>>& values) {
    const int32_t count = values->GetLength();
    if (count == 0) return 0;
    float result = (*values)[0];
    for (int32_t i = 1; i < count; ++i)
        if ((*values)[i] > result) result = (*values)[i];
    return result;
}

float Mathf::Pow(float f, float p) { return ToSingle(std::pow(double(f), double(p))); }
float Mathf::Exp(float power) { return ToSingle(std::exp(double(power))); }
float Mathf::Log(float f) { return ToSingle(std::log(double(f))); }

float Mathf::Ceil(float f) {
    // Built from floor: 2.3 has floor 2, which differs, so the result is 3, while 2.0 equals its
    // floor and stays. For -0.5 the sum -1 + 1 gives a positive zero.
    const double floor = std::floor(double(f));
    return ToSingle(floor != double(f) ? floor + 1 : floor);
}
float Mathf::Floor(float f) { return ToSingle(std::floor(double(f))); }
float Mathf::Round(float f) { return ToSingle(std::nearbyint(double(f))); }   // the default mode: ties to even
int32_t Mathf::CeilToInt(float f) { return ScriptFloatToInt32(Ceil(f)); }
// Floor has already made the number whole, so -1.5 gives -2, where a plain cast would give -1.
int32_t Mathf::FloorToInt(float f) { return ScriptFloatToInt32(Floor(f)); }
int32_t Mathf::RoundToInt(float f) { return ScriptFloatToInt32(Round(f)); }
// Zero counts as positive and gives 1, and NaN gives -1.
float Mathf::Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

float Mathf::Clamp(float value, float min, float max) {
    // The lower limit is tested first, so it wins for a value below both limits if they are
    // swapped. NaN fails both tests and is returned.
    if (value < min) return min;
    if (max < value) return max;
    return value;
}
int32_t Mathf::Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
float Mathf::Clamp01(float value) {
    if (value < 0) return 0;
    if (value > 1) return 1;
    return value;
}

float Mathf::Lerp(float from, float to, float t) { return ToSingle(double(from) + (double(to) - from) * Clamp01(t)); }

float Mathf::LerpAngle(float a, float b, float t) {
    // Turns the short way and does not wrap the result: from 350 to 10 the difference is 20, so t
    // = 0.5 gives 360, not 0.
    return ToSingle(double(a) + double(DeltaAngle(a, b)) * Clamp01(t));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids overshoot and rounding: with a step of 3 towards 10, 0 goes
    // to 3, but 8 goes straight to 10. A negative maxDelta never passes this test and moves away
    // from the target.
    if (Abs(ToSingle(double(target) - current)) <= maxDelta) return target;
    return ToSingle(double(current) + double(Sign(ToSingle(double(target) - current))) * maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    const double c = Clamp01(t);
    // The cubic 3c² - 2c³ is flat at both ends. For t = 0.25 it gives 0.15625, so from 0 to 10 the
    // result is 1.5625.
    const float s = ToSingle(-2 * c * c * c + 3 * c * c);
    return ToSingle(double(to) * s + double(from) * (1 - double(s)));
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, about 0.001 for values near 1000. The
    // tiny lower bound matters at zero: the test below is strict, and without it 0 would not be
    // near 0.
    const float tolerance = Max(ToSingle(1e-6 * double(Max(Abs(a), Abs(b)))), 9.40395481e-38f);
    return Abs(ToSingle(double(b) - a)) < tolerance;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, ORVEX_FILE_ID::kInfinity, FrameDeltaTime());
}

// Moves current towards target like a critically damped spring. currentVelocity is both read and
// written, so the caller must keep it and pass the same variable each time.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps the division below away from zero and from negative times.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = ToSingle(2.0 / smoothTime);
    const float x = ToSingle(double(omega) * deltaTime);
    const float decay = ToSingle(1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x));
    float change = ToSingle(double(current) - target);
    const float initialTarget = target;
    const float maxChange = ToSingle(double(maxSpeed) * smoothTime);
    // Caps the speed by shortening the distance: maxSpeed 5 and smoothTime 0.5 allow a change of
    // at most 2.5.
    change = Clamp(change, -maxChange, maxChange);
    // The target moves to match the capped change; initialTarget keeps the real one for the
    // overshoot test.
    target = ToSingle(double(current) - change);
    const float temp = ToSingle((double(currentVelocity) + double(omega) * change) * deltaTime);
    currentVelocity = ToSingle((double(currentVelocity) - double(omega) * temp) * decay);
    // From 0 towards 10 at rest, with the numbers above, change is -10 and temp is -2, so output
    // is about 10 - 12 * 0.819 = 0.17 and the velocity about 3.28.
    float output = ToSingle(double(target) + (double(change) + temp) * decay);
    // True when the step has passed the real target from either side, and also when current rests
    // on it; the result is then set exactly to the target.
    if ((ToSingle(double(initialTarget) - current) > 0) == (output > initialTarget)) {
        output = initialTarget;
        // A frame of no time (a time scale of 0) at rest would divide 0 by 0 and carry NaN on.
        currentVelocity = deltaTime != 0 ? ToSingle((double(output) - initialTarget) / deltaTime) : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, ORVEX_FILE_ID::kInfinity, FrameDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Replaces the target by the equal angle nearest to current: from 350 to 10 it becomes 370.
    // The result can therefore lie outside 0 to 360.
    target = ToSingle(double(current) + DeltaAngle(current, target));
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

// t - floor(t / length) * length, with the remainder taken exactly: far from 0 the quotient times
// the length rounds by more than the length, and the result left [0, length) by as much as t.
float Mathf::Repeat(float t, float length) {
    double remainder = std::fmod(double(t), double(length));
    // Exact multiples return a positive zero here, before the sign test below could add a whole
    // length to them.
    if (remainder == 0) return 0.0f;
    // fmod takes the sign of t, so a remainder of the opposite sign to length is moved up one
    // length: t = -30 with length 360 gives 330.
    if ((remainder < 0) != (length < 0)) remainder += length;
    return ToSingle(remainder);
}

float Mathf::PingPong(float t, float length) {
    // One full cycle is twice the length, up and then back down. With length 5, t = 7 stays 7 and
    // the next line gives 5 - |7 - 5| = 3.
    t = Repeat(t, ToSingle(double(length) * 2));
    return ToSingle(double(length) - std::fabs(double(t) - length));
}

float Mathf::InverseLerp(float from, float to, float value) {
    if (from < to) {
        if (value < from) return 0;
        if (value > to) return 1;
        return ToSingle((double(value) - from) / (double(to) - from));
    }
    // A falling range works too, with the ends swapped: from 20 to 10, the value 12 gives 1 - 2 /
    // 10 = 0.8.
    if (from > to) {
        if (value < to) return 1;
        if (value > from) return 0;
        return ToSingle(1.0 - (double(value) - to) / (double(from) - to));
    }
    // Equal ends give 0, which avoids a division by zero.
    return 0;
}

// Repeat(target - current, 360) moved into (-180, 180]; a difference past the float range (of two
// angles of either sign near its end) is first taken modulo 360 in double, which leaves its repeat
// as it is, where as a float it was infinite and the angle no number.
float Mathf::DeltaAngle(float current, float target) {
    const double difference = double(target) - current;
    const float wrappable = ToSingle(std::fabs(difference) <= std::numeric_limits<float>::max() ? difference : std::fmod(difference, 360.0));
    float d = Repeat(wrappable, 360);
    // From 350 to 10 the difference -340 wraps to 20 and stays. A wrapped 190 becomes -170, while
    // exactly 180 remains positive.
    if (d > 180) d = ToSingle(double(d) - 360);
    return d;
}

}  // namespace OrvexEngine

// Min, Max, Clamp and the damping functions are registered once per signature, so scripts can
// choose the integer, float or array form.
ORVEX_REGISTER(OrvexEngine::Mathf, kEngineImage, "OrvexEngine", "Mathf") {
    using Floats = const ScriptRef<ScriptArrayOf<float>>&;
    c.method(ORVEX_STATIC_METHOD(Public, Sin), {"f"}).method(ORVEX_STATIC_METHOD(Public, Cos), {"f"})
     .method(ORVEX_STATIC_METHOD(Public, Tan), {"f"}).method(ORVEX_STATIC_METHOD(Public, Asin), {"f"})
     .method(ORVEX_STATIC_METHOD(Public, Acos), {"f"}).method(ORVEX_STATIC_METHOD(Public, Atan), {"f"})
     .method(ORVEX_STATIC_METHOD(Public, Atan2), {"y", "x"}).method(ORVEX_STATIC_METHOD(Public, Sqrt), {"f"})
     .method(ORVEX_STATIC_METHOD(Public, Abs), {"f"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Min, int32_t(int32_t, int32_t)), {"a", "b"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Min, float(float, float)), {"a", "b"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Min, float(Floats)), {"values"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Max, int32_t(int32_t, int32_t)), {"a", "b"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Max, float(float, float)), {"a", "b"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Max, float(Floats)), {"values"})
     .method(ORVEX_STATIC_METHOD(Public, Pow), {"f", "p"}).method(ORVEX_STATIC_METHOD(Public, Exp), {"power"})
     .method(ORVEX_STATIC_METHOD(Public, Log), {"f"}).method(ORVEX_STATIC_METHOD(Public, Ceil), {"f"})
     .method(ORVEX_STATIC_METHOD(Public, Floor), {"f"}).method(ORVEX_STATIC_METHOD(Public, Round), {"f"})
     .method(ORVEX_STATIC_METHOD(Public, CeilToInt), {"f"}).method(ORVEX_STATIC_METHOD(Public, FloorToInt), {"f"})
     .method(ORVEX_STATIC_METHOD(Public, RoundToInt), {"f"}).method(ORVEX_STATIC_METHOD(Public, Sign), {"f"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Clamp, int32_t(int32_t, int32_t, int32_t)), {"value", "min", "max"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Clamp, float(float, float, float)), {"value", "min", "max"})
     .method(ORVEX_STATIC_METHOD(Public, Clamp01), {"value"}).method(ORVEX_STATIC_METHOD(Public, Lerp), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, LerpAngle), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, MoveTowards), {"current", "target", "maxDelta"})
     .method(ORVEX_STATIC_METHOD(Public, SmoothStep), {"from", "to", "t"})
     .method(ORVEX_STATIC_METHOD(Public, Approximately), {"a", "b"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SmoothDamp, float(float, float, float&, float)),
             {"current", "target", "currentVelocity", "smoothTime"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SmoothDamp, float(float, float, float&, float, float, float)),
             {"current", "target", "currentVelocity", "smoothTime", "maxSpeed", "deltaTime"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SmoothDampAngle, float(float, float, float&, float)),
             {"current", "target", "currentVelocity", "smoothTime"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SmoothDampAngle, float(float, float, float&, float, float, float)),
             {"current", "target", "currentVelocity", "smoothTime", "maxSpeed", "deltaTime"})
     .method(ORVEX_STATIC_METHOD(Public, Repeat), {"t", "length"}).method(ORVEX_STATIC_METHOD(Public, PingPong), {"t", "length"})
     .method(ORVEX_STATIC_METHOD(Public, InverseLerp), {"from", "to", "value"})
     .method(ORVEX_STATIC_METHOD(Public, DeltaAngle), {"current", "target"});
}
