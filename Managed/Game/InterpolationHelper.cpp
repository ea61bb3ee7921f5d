/*
 * Holds interpolation functions that keep no state, and registers them for scripts. The clamped
 * forms settle input outside the range first and compute only inside it, while the unclamped ones
 * carry on past the ends. Colours and vectors run Lerp on each component.
 */
#include "Managed/Game/InterpolationHelper.h"

#include <algorithm>

#include "Managed/Game/GameImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"

namespace Game {

using OrvexEngine::Color;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;
using OrvexEngine::Vector4;

float InterpolationHelper::Lerp(float a, float b, float t) {
    if (t < 0.0f) return a;
    if (t > 1.0f) return b;
    return a + (b - a) * t;
}

// Weights both ends instead of adding a scaled difference, so finite ends come out exactly at t =
// 0 and t = 1.
float InterpolationHelper::LerpUnclamped(float a, float b, float t) { return (1.0f - t) * a + t * b; }

float InterpolationHelper::InverseLerp(float a, float b, float v) {
    if (a < b) {
        if (v < a) return 0.0f;
        if (v > b) return 1.0f;
    } else {
        // A falling range swaps the tests: from 10 to 0, v = 2.5 passes both and gives -7.5 / -10
        // = 0.75.
        if (v > a) return 0.0f;
        if (v < b) return 1.0f;
    }
    return (v - a) / (b - a);
}

// The ends must differ, since their difference is the divisor.
float InterpolationHelper::InverseLerpUnclamped(float a, float b, float v) { return (v - a) / (b - a); }

float InterpolationHelper::SmoothStep(float a, float b, float t) {
    if (t < 0.0f) return a;
    if (t > 1.0f) return b;
    return SmoothStepUnclamped(a, b, t);
}

float InterpolationHelper::SmoothStepUnclamped(float a, float b, float t) {
    // At t = 0.25 the weight is 0.0625 * 2.5 = 0.15625. Past 1 the curve turns back: at t = 1.5
    // the weight is 0 again.
    const float s = t * t * (3.0f - 2.0f * t);
    return (1.0f - s) * a + s * b;
}

float InterpolationHelper::Remap(float a, float b, float c, float d, float v) {
    // The target range a to b comes before the source range c to d. std::clamp needs its lower
    // bound first, hence the min and max for a falling source range.
    return RemapUnclamped(a, b, c, d, std::clamp(v, std::min(c, d), std::max(c, d)));
}

float InterpolationHelper::RemapUnclamped(float a, float b, float c, float d, float v) {
    // c and d must differ. Mapping 15 from 10..20 to 0..100 gives 50, and 25 gives 150.
    return a + (b - a) * ((v - c) / (d - c));
}

Color InterpolationHelper::LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Vector2 InterpolationHelper::LerpVector2(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

Vector3 InterpolationHelper::LerpVector3(Vector3 a, Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

Vector4 InterpolationHelper::LerpVector4(Vector4 a, Vector4 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)};
}

}  // namespace Game

ORVEX_REGISTER(Game::InterpolationHelper, Game::kGameImage, "", "InterpolationHelper") {
    c.method(ORVEX_STATIC_METHOD(Public, Lerp), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, LerpUnclamped), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, InverseLerp), {"a", "b", "v"})
     .method(ORVEX_STATIC_METHOD(Public, InverseLerpUnclamped), {"a", "b", "v"})
     .method(ORVEX_STATIC_METHOD(Public, SmoothStep), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, SmoothStepUnclamped), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, Remap), {"a", "b", "c", "d", "v"})
     .method(ORVEX_STATIC_METHOD(Public, RemapUnclamped), {"a", "b", "c", "d", "v"})
     .method(ORVEX_STATIC_METHOD(Public, LerpColor), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, LerpVector2), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, LerpVector3), {"a", "b", "t"})
     .method(ORVEX_STATIC_METHOD(Public, LerpVector4), {"a", "b", "t"});
}
