/*
 * Gives scripts random numbers by forwarding to engine functions that are looked up by name. No
 * state is kept here: seeding and drawing both act on the engine's generator, so a draw made
 * anywhere moves the sequence on for everyone. Integer ranges and circle points pass through
 * private helpers, which are registered beside the public members.
 */
#include "Managed/OrvexEngine/Random.h"

#include "Platform/ScriptRuntime/Calls/InternalCalls.h"
#include "Platform/ScriptRuntime/Metadata/Domain.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace OrvexEngine {

void Random::set_seed(int32_t value) { ORVEX_ICALL("OrvexEngine.Random::set_seed", void(int32_t))(value); }
float Random::Range(float min, float max) { return ORVEX_ICALL("OrvexEngine.Random::Range", float(float, float))(min, max); }
// Argument types pick the overload: Range(0, 10) comes here and yields 0 to 9, while Range(0.0f,
// 10.0f) can also return 10. A mix such as Range(0, 1.5f) is ambiguous in C++ and does not
// compile.
int32_t Random::Range(int32_t min, int32_t max) { return RandomRangeInt(min, max); }
int32_t Random::RandomRangeInt(int32_t min, int32_t max) {
    return ORVEX_ICALL("OrvexEngine.Random::RandomRangeInt", int32_t(int32_t, int32_t))(min, max);
}
float Random::get_value() { return ORVEX_ICALL("OrvexEngine.Random::get_value", float())(); }
Vector3 Random::get_insideUnitSphere() { return ORVEX_ICALL("OrvexEngine.Random::get_insideUnitSphere", Vector3())(); }
void Random::GetRandomUnitCircle(Vector2& output) {
    ORVEX_ICALL("OrvexEngine.Random::GetRandomUnitCircle", void(Vector2*))(&output);
}
Vector2 Random::get_insideUnitCircle() {
    Vector2 point{};
    // The engine returns the point through a pointer, so it needs a local to write into.
    GetRandomUnitCircle(point);
    return point;
}
Vector3 Random::get_onUnitSphere() { return ORVEX_ICALL("OrvexEngine.Random::get_onUnitSphere", Vector3())(); }
Quaternion Random::get_rotation() { return ORVEX_ICALL("OrvexEngine.Random::get_rotation", Quaternion())(); }

}  // namespace OrvexEngine

ORVEX_REGISTER(OrvexEngine::Random, kEngineImage, "OrvexEngine", "Random") {
    // The seed can be set but not read back. Both Range entries spell out their signature because
    // the name alone does not select an overload.
    c.property("seed", kNoAccessor, ORVEX_STATIC_METHOD(Public, set_seed))
     .method(ORVEX_STATIC_OVERLOAD(Public, Range, float(float, float)), {"min", "max"})
     .method(ORVEX_STATIC_OVERLOAD(Public, Range, int32_t(int32_t, int32_t)), {"min", "max"})
     .method(ORVEX_STATIC_METHOD(Private, RandomRangeInt), {"min", "max"})
     .property("value", ORVEX_STATIC_METHOD(Public, get_value), kNoAccessor)
     .property("insideUnitSphere", ORVEX_STATIC_METHOD(Public, get_insideUnitSphere), kNoAccessor)
     .method(ORVEX_STATIC_METHOD(Private, GetRandomUnitCircle), {"output"})
     .property("insideUnitCircle", ORVEX_STATIC_METHOD(Public, get_insideUnitCircle), kNoAccessor)
     .property("onUnitSphere", ORVEX_STATIC_METHOD(Public, get_onUnitSphere), kNoAccessor)
     .property("rotation", ORVEX_STATIC_METHOD(Public, get_rotation), kNoAccessor);
}
