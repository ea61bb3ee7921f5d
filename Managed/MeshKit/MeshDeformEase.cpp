/*
 * Turns an integer kind into a delegate bound to one of the easing methods below. The in-out
 * curves share one plan: c is the full change, value is doubled to v, and each half of the range
 * has its own formula, the two meeting halfway between start and end. SineInOut covers the range
 * with a single formula, while Step and Linear stand apart. The methods read no fields, so a
 * result depends on the arguments alone.
 */
#include "Managed/MeshKit/MeshDeformEase.h"

#include "Managed/MeshKit/MeshDeformEaseFunction.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace { namespace ORVEX_FILE_ID {

// The position is the kind number and the text is the method name to bind, so entries must keep
// their order and match the names registered below.
constexpr const char* kKindNames[] = {"SineInOut", "ExpoInOut", "CircInOut", "QuadInOut", "CubicInOut",
                                      "QuartInOut", "QuintInOut", "BackInOut", "Step"};

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::Mathf;

void MeshDeformEase::ctor() { function = GetFunction(0); }

void MeshDeformEase::SetKind(int32_t kind) { function = GetFunction(kind); }

ScriptRef<MeshDeformEaseFunction> MeshDeformEase::GetFunction(int32_t kind) {
    // The upper bound goes with the table's nine entries: 8 gives Step, while 9 and -1 give
    // Linear. A new entry needs the bound raised too.
    const char* name = kind >= 0 && kind <= 8 ? ORVEX_FILE_ID::kKindNames[kind] : "Linear";
    return BindDelegate<MeshDeformEaseFunction>(this, name);
}

float MeshDeformEase::SineInOut(float start, float end, float value) {
    const float c = end - start;
    return -c / 2 * (Mathf::Cos(3.1415927f * value) - 1) + start;
}

// The ends are missed by c / 2048: from 0 to 2048 this gives 1 at value 0 and 2047 at value 1.
float MeshDeformEase::ExpoInOut(float start, float end, float value) {
    const float c = end - start;
    float v = value / 0.5f;
    if (v < 1) return c / 2 * Mathf::Pow(2, 10 * (v - 1)) + start;
    v -= 1;
    return c / 2 * (2 - Mathf::Pow(2, -10 * v)) + start;
}

// Below -0.5 or above 1.5 for value, the number under the root turns negative.
float MeshDeformEase::CircInOut(float start, float end, float value) {
    const float c = end - start;
    float v = value / 0.5f;
    if (v < 1) return -c / 2 * (Mathf::Sqrt(1 - v * v) - 1) + start;
    v -= 2;
    return c / 2 * (Mathf::Sqrt(1 - v * v) + 1) + start;
}

float MeshDeformEase::QuadInOut(float start, float end, float value) {
    const float c = end - start;
    float v = value / 0.5f;
    if (v < 1) return c / 2 * v * v + start;
    v -= 1;
    // At value 0.75 v is 0.5 here, giving 0.875 of the change.
    return -c / 2 * (v * (v - 2) - 1) + start;
}

float MeshDeformEase::CubicInOut(float start, float end, float value) {
    const float c = end - start;
    float v = value / 0.5f;
    if (v < 1) return c / 2 * v * v * v + start;
    // Shifts the second half to -1..0, so the power term fades to 0 at the end. Value 0.75 gives v
    // = -0.5 and 0.9375 of the change.
    v -= 2;
    return c / 2 * (v * v * v + 2) + start;
}

float MeshDeformEase::QuartInOut(float start, float end, float value) {
    const float c = end - start;
    float v = value / 0.5f;
    if (v < 1) return c / 2 * v * v * v * v + start;
    v -= 2;
    // An even power stays positive for negative v, hence the flipped signs compared with the cubic
    // and quintic forms.
    return -c / 2 * (v * v * v * v - 2) + start;
}

float MeshDeformEase::QuintInOut(float start, float end, float value) {
    const float c = end - start;
    float v = value / 0.5f;
    if (v < 1) return c / 2 * v * v * v * v * v + start;
    v -= 2;
    return c / 2 * (v * v * v * v * v + 2) + start;
}

// Overshoots at both ends: from 0 to 1, value 0.25 gives about -0.1 and value 0.75 about 1.1.
// Callers must accept results outside start and end.
float MeshDeformEase::BackInOut(float start, float end, float value) {
    const float s = 1.70158f * 1.525f;
    const float c = end - start;
    float v = value / 0.5f;
    if (v < 1) return c / 2 * (v * v * ((s + 1) * v - s)) + start;
    v -= 2;
    return c / 2 * (v * v * ((s + 1) * v + s) + 2) + start;
}

float MeshDeformEase::Step(float start, float end, float value) { return value < 0.5f ? start : end; }

float MeshDeformEase::Linear(float start, float end, float value) { return Mathf::Lerp(start, end, value); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformEase, MeshKit::kMeshKitImage, "", "MeshDeformEase") {
    c.field(ORVEX_FIELD(Public, function)).ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, SetKind), {"kind"}).method(ORVEX_METHOD(Public, GetFunction), {"kind"})
     .method(ORVEX_METHOD(Public, SineInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, ExpoInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, CircInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, QuadInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, CubicInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, QuartInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, QuintInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, BackInOut), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, Step), {"start", "end", "value"})
     .method(ORVEX_METHOD(Public, Linear), {"start", "end", "value"})
     .attributes(kTypePublic | kTypeSerializable);
}
