// The translate tween along a path: a Catmull-Rom curve through the points, optionally from
// where the object stands, closed smoothly when it ends where it starts.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/LimitedSetting.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Object.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/CatmullRomPath.h"
#include "Managed/Tween/TweenArgNames.h"
#include "Managed/Tween/TweenArgs.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Managed/Tween/TweenKitDefaults.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace Tween {

using OrvexEngine::Mathf;
using OrvexEngine::Transform;
using OrvexEngine::Vector3;

namespace { namespace ORVEX_FILE_ID {

// The supplied points: a copy of a vector array, or the transforms' world positions now; none when
// one of the transforms is gone (destroyed since the launch, or missing from a data file).
ScriptRef<ScriptArrayOf<Vector3>> SuppliedPoints(const ScriptRef<ScriptObject>& waypoints) {
    if (IsExactly<ScriptArrayOf<Vector3>>(waypoints)) return script_cast<ScriptArrayOf<Vector3>>(script_cast<ScriptArray>(waypoints)->Clone());
    ScriptRef<ScriptArrayOf<ScriptRef<Transform>>> transforms = script_cast<ScriptArrayOf<ScriptRef<Transform>>>(waypoints);
    ScriptRef<ScriptArrayOf<Vector3>> points = ScriptArrayOf<Vector3>::Create(transforms->GetLength());
    for (int32_t i = 0; i < transforms->GetLength(); ++i) {
        const ScriptRef<Transform> node = transforms->Get(i);
        if (!OrvexEngine::Object::op_Implicit(node)) return nullptr;
        (*points)[i] = node->get_position();
    }
    return points;
}

}}  // namespace ::ORVEX_FILE_ID

void TweenKit::PrepareTranslatePath() {
    ScriptRef<ScriptArrayOf<Vector3>> points = ORVEX_FILE_ID::SuppliedPoints(ArgOf(args, Arg::waypoints()));
    // Read at the begin, a gone point raised there, and the tween stood registered and never ran.
    if (!points) {
        OrvexEngine::Debug::LogError("TweenKit: a transform of the path is gone (destroyed or missing); the tween ends"_s);
        RemoveTween();
        return;
    }
    const int32_t n = points->GetLength();
    if (n < 2) {
        OrvexEngine::Debug::LogError("TweenKit: a path needs more than one point"_s);
        RemoveTween();
        return;
    }
    const Vector3 position = get_transform()->get_position();
    const bool fromObject = position != (*points)[0] &&
                            !(HasArg(args, Arg::includeCurrentPosition()) && !ArgBool(args, Arg::includeCurrentPosition()));
    const int32_t first = fromObject ? 2 : 1;
    vec3Values = ScriptArrayOf<Vector3>::Create(n + first + 1);
    ScriptArrayOf<Vector3>& c = *vec3Values;
    if (fromObject) c[1] = position;
    for (int32_t i = 0; i < n; ++i) c[first + i] = (*points)[i];
    const int32_t last = c.GetLength() - 1;
    c[0] = c[1] + (c[1] - c[2]);
    c[last] = c[last - 1] + (c[last - 1] - c[last - 2]);
    if (c[1] == c[last - 1]) {
        c[0] = c[last - 2];
        c[last] = c[2];
    }
    pathSpline = New<CatmullRomPath>(vec3Values);
    if (HasArg(args, Arg::unitsPerSecond())) DurationFromSpeed(MeasurePathLength(vec3Values));
}

void TweenKit::StepTranslatePath() {
    if (!pathSpline) return;   // removed while preparing; gone at the end of the frame
    ScriptRef<Transform> transform = get_transform();
    stepStart = transform->get_position();
    // Progress 1 is the path's end: the exponential curves stop short of their end value there,
    // and the object would stop before its last point.
    const auto fraction = [&](float p) { return p == 1 ? 1.0f : easeFn->Invoke(0, 1, p); };
    const Vector3 point = pathSpline->PointAt(Mathf::Clamp01(fraction(progress)));
    if (useLocal) transform->set_localPosition(point);
    else transform->set_position(point);
    if (ArgFlag(args, Arg::faceAlongPath())) {
        const float ahead = HasArg(args, Arg::lookAheadFraction()) ? ArgFloat(args, Arg::lookAheadFraction()) : Defaults::lookAheadFraction;
        const float t = fraction(Mathf::Min(1.0f, progress + ahead));
        // A look-ahead of no number, or one reaching back past the start on a curve that has no
        // number there (the circular ones), looks at the start.
        SetArg(args, Arg::lookAt(), Box(pathSpline->PointAt(OrvexEngine::LimitedSetting(t, 0.0f, 1.0f))));
    }
    stepEnd = transform->get_position();
    HandOverPosition();
}

}  // namespace Tween

namespace { namespace ORVEX_FILE_ID {

using namespace Tween;

const TweenKindRow s_TranslatePathRow{&Arg::translate, &Arg::toValue, TweenKindRow::Path::Required,
                                      &RunPrepare<&TweenKit::PrepareTranslatePath>, &BindStep<"StepTranslatePath">};
const TweenKitMembers s_Members{[](TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    c.method(ORVEX_METHOD(Public, StepTranslatePath));
}};

}}  // namespace ::ORVEX_FILE_ID
