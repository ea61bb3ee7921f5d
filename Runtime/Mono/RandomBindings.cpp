// Internal calls of the managed Random class: numbers, points and rotations from the script
// generator, each drawing a fixed number of times in the order written.
#include <cmath>

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Runtime/Core/Math/Quaternion.h"
#include "Runtime/Core/Math/Vector2.h"
#include "Runtime/Core/Math/Vector3.h"
#include "Runtime/Mono/ScriptRandom.h"

namespace { namespace ORVEX_FILE_ID {

constexpr float kTwoPi = 6.2831855f;

// 1 - 2u with one draw u: a value in [-1, 1].
float SignedUnit() { return 1.0f - 2.0f * ScriptRandom::Float01(); }

// A unit direction from two draws: z in [-1, 1], then the angle about z.
Vector3f UnitSphereSurface() {
    const float z = SignedUnit();
    const float angle = ScriptRandom::Range(0.0f, kTwoPi);
    const float rho = std::sqrt(1.0f - z * z);
    return Vector3f(rho * std::cos(angle), rho * std::sin(angle), z);
}

Quaternionf RandomRotation() {
    float a[4];
    for (float& component : a) component = SignedUnit();
    const float length = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2] + a[3] * a[3]);
    if (length < 0.00001f) return Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
    Quaternionf q(a[0] / length, a[1] / length, a[2] / length, a[3] / length);
    if (q.w < 0.0f) q = Quaternionf(-q.x, -q.y, -q.z, -q.w);
    return q;
}

}}  // namespace ::ORVEX_FILE_ID

ORVEX_INTERNAL_CALL("OrvexEngine.Random::set_seed", void, (int32_t seed)) { ScriptRandom::Seed(static_cast<uint32_t>(seed)); }
ORVEX_INTERNAL_CALL("OrvexEngine.Random::get_value", float, ()) { return ScriptRandom::Float01(); }
ORVEX_INTERNAL_CALL("OrvexEngine.Random::Range", float, (float min, float max)) { return ScriptRandom::Range(min, max); }
ORVEX_INTERNAL_CALL("OrvexEngine.Random::RandomRangeInt", int32_t, (int32_t min, int32_t max)) {
    return ScriptRandom::RangeInt(min, max);
}

ORVEX_INTERNAL_CALL("OrvexEngine.Random::get_insideUnitSphere", Vector3f, ()) {
    const Vector3f direction = ORVEX_FILE_ID::UnitSphereSurface();
    const float radius = std::pow(ScriptRandom::Float01(), 0.33333334f);
    return direction * radius;
}

ORVEX_INTERNAL_CALL("OrvexEngine.Random::get_onUnitSphere", Vector3f, ()) { return ORVEX_FILE_ID::UnitSphereSurface(); }

ORVEX_INTERNAL_CALL("OrvexEngine.Random::GetRandomUnitCircle", void, (Vector2f* output)) {
    const float angle = ScriptRandom::Range(0.0f, ORVEX_FILE_ID::kTwoPi);
    const float radius = std::sqrt(ScriptRandom::Range(0.0f, 1.0f));
    *output = Vector2f(radius * std::cos(angle), radius * std::sin(angle));
}

ORVEX_INTERNAL_CALL("OrvexEngine.Random::get_rotation", Quaternionf, ()) { return ORVEX_FILE_ID::RandomRotation(); }
