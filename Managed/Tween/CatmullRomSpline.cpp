/*
 * Copies the given control points once and evaluates the shared curve over that copy.
 */
#include "Managed/Tween/CatmullRomSpline.h"

#include "Managed/Tween/CatmullRom.h"
#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace Tween {

void CatmullRomSpline::ctor(const ScriptRef<Points>& controlPoints) {
    // A new array of the same length, filled element by element, keeps the spline independent of
    // the caller's array. Any length is accepted, even 0; with fewer than 4 points the index error
    // comes from Interp.
    points = Points::Create(controlPoints->GetLength());
    for (int32_t i = 0; i < controlPoints->GetLength(); ++i) (*points)[i] = (*controlPoints)[i];
}

OrvexEngine::Vector3 CatmullRomSpline::Interp(float t) { return CatmullRomAt(points, t); }

}  // namespace Tween

ORVEX_REGISTER(Tween::CatmullRomSpline, Tween::kTweenImage, "", "CatmullRomSpline") {
    c.field(ORVEX_FIELD(Public, points)).ctor(ORVEX_METHOD(Public, ctor), {"controlPoints"})
     .method(ORVEX_METHOD(Public, Interp), {"t"});
}
