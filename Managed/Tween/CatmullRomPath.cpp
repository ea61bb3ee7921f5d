/*
 * Keeps a private copy of a path's points and leaves the curve itself to CatmullRomAt.
 */
#include "Managed/Tween/CatmullRomPath.h"

#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/CatmullRom.h"
#include "Managed/Tween/TweenImage.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace Tween {

void TweenKit::CatmullRomPath::ctor(const ScriptRef<ScriptArrayOf<OrvexEngine::Vector3>>& points) {
    // Cloned so that later changes to the caller's array do not bend a running path; the vectors
    // are values, so a shallow clone is enough. Clone's result is untyped, hence the cast. The
    // number of points is not checked here: too few show up as an index error in PointAt.
    controlPoints = script_cast<ScriptArrayOf<OrvexEngine::Vector3>>(points->Array()->Clone());
}

OrvexEngine::Vector3 TweenKit::CatmullRomPath::PointAt(float t) { return CatmullRomAt(controlPoints, t); }

}  // namespace Tween

ORVEX_REGISTER(Tween::TweenKit::CatmullRomPath, Tween::kTweenImage, "", "CatmullRomPath") {
    c.nestedIn<Tween::TweenKit>()
     .field(ORVEX_FIELD(Public, controlPoints))
     .ctor(ORVEX_METHOD(Public, ctor), {"points"})
     .method(ORVEX_METHOD(Public, PointAt), {"t"});
}
