// The path functions of the tween class: control points, the curve through them, its length,
// and placing and sampling along it.
#include "Managed/Tween/TweenKit.h"

#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector3.h"
#include "Managed/Tween/CatmullRom.h"
#include "Managed/Tween/TweenKindTable.h"
#include "Platform/ScriptRuntime/Objects/ScriptArrayOf.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;
using Points = ScriptArrayOf<Vector3>;

// A percentage below 0 would pick a section before the first.
bool AcceptsPercentage(float percentage) {
    // Not a number fails this comparison too and is refused like a negative value. There is no
    // upper limit here: a value above 1 goes on to the curve function as it is.
    if (percentage >= 0) return true;
    OrvexEngine::Debug::LogError("TweenKit: a path percentage cannot be below 0"_s);
    return false;
}

using Tween::TweenKit;
using Transforms = TweenKit::Transforms;
using GameObjectRef = const ScriptRef<OrvexEngine::GameObject>&;
using TransformRef = const ScriptRef<OrvexEngine::Transform>&;
const Tween::TweenKitMembers s_Members{[](Tween::TweenKitMembers::Builder& c) {
    using Self = TweenKit;
    // Overloaded names are registered with their full signature, which is how the compiler picks
    // the right function, so a changed parameter type has to be changed here too. AcceptsPath and
    // PositionsOf are left out of this list.
    c.method(ORVEX_STATIC_METHOD(Public, BuildControlPoints), {"points"})
     .method(ORVEX_STATIC_METHOD(Public, CatmullRomPoint), {"controlPoints", "percentage"})
     .method(ORVEX_STATIC_OVERLOAD(Public, MeasurePathLength, float(const ScriptRef<Points>&)), {"path"})
     .method(ORVEX_STATIC_OVERLOAD(Public, MeasurePathLength, float(const ScriptRef<Transforms>&)), {"path"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PlaceOnPath, void(GameObjectRef, const ScriptRef<Points>&, float)), {"target", "path", "percentage"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PlaceOnPath, void(TransformRef, const ScriptRef<Points>&, float)), {"target", "path", "percentage"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PlaceOnPath, void(GameObjectRef, const ScriptRef<Transforms>&, float)), {"target", "path", "percentage"})
     .method(ORVEX_STATIC_OVERLOAD(Public, PlaceOnPath, void(TransformRef, const ScriptRef<Transforms>&, float)), {"target", "path", "percentage"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SamplePath, Vector3(const ScriptRef<Points>&, float)), {"path", "percentage"})
     .method(ORVEX_STATIC_OVERLOAD(Public, SamplePath, Vector3(const ScriptRef<Transforms>&, float)), {"path", "percentage"});
}};

}}  // namespace ::ORVEX_FILE_ID

namespace Tween {

using OrvexEngine::Vector3;

// A path needs two points to have a section.
bool TweenKit::AcceptsPath(const ScriptRef<Points>& path) {
    // Returns false after logging, so callers only have to leave with their own neutral result.
    if (path->GetLength() >= 2) return true;
    OrvexEngine::Debug::LogError("TweenKit: a path needs at least two points"_s);
    return false;
}

// Takes a snapshot in the same order; later moves of the transforms do not reach the result. Each
// entry is dereferenced, so none may be missing.
ScriptRef<TweenKit::Points> TweenKit::PositionsOf(const ScriptRef<Transforms>& transforms) {
    ScriptRef<Points> positions = Points::Create(transforms->GetLength());
    for (int32_t i = 0; i < transforms->GetLength(); ++i) (*positions)[i] = transforms->Get(i)->get_position();
    return positions;
}

// Adds one extra point at each end, which a Catmull-Rom curve needs to have a direction at its
// first and last real points. Each is the neighbour mirrored through the end: x values 0, 10, 30
// become -10, 0, 10, 30, 50. At least two points are required, and the callers in the tween class
// that go on to the curve check this with AcceptsPath first.
ScriptRef<TweenKit::Points> TweenKit::BuildControlPoints(const ScriptRef<Points>& points) {
    const int32_t n = points->GetLength();
    ScriptRef<Points> c = Points::Create(n + 2);
    // The real points take slots 1 to n and must be in place before the ends are worked out from
    // them.
    for (int32_t i = 0; i < n; ++i) (*c)[i + 1] = (*points)[i];
    (*c)[0] = (*c)[1] + ((*c)[1] - (*c)[2]);
    (*c)[n + 1] = (*c)[n] + ((*c)[n] - (*c)[n - 1]);
    // For A, B, C, A the mirrored ends are replaced by C in front and B behind.
    if ((*c)[1] == (*c)[n]) {
        // A closed path: the ends borrow their neighbours across the joint, so the tangent is shared.
        (*c)[0] = (*c)[n - 1];
        (*c)[n + 1] = (*c)[2];
    }
    return c;
}

// Expects the array made by BuildControlPoints, not the bare path: the first and last entries only
// shape the curve. The percentage is a fraction, with 1 as the end of the path.
Vector3 TweenKit::CatmullRomPoint(const ScriptRef<Points>& controlPoints, float percentage) {
    return CatmullRomAt(controlPoints, percentage);
}

// Adds up straight distances between close samples, 20 for each point, so 2 points give 40 pieces.
// On a bent path the sum is slightly below the true curve length. A refused path measures 0.
float TweenKit::MeasurePathLength(const ScriptRef<Points>& path) {
    if (!AcceptsPath(path)) return 0;
    const ScriptRef<Points> controlPoints = BuildControlPoints(path);
    const int32_t samples = path->GetLength() * 20;
    Vector3 previous = CatmullRomPoint(controlPoints, 0);
    float length = 0;
    for (int32_t k = 1; k <= samples; ++k) {
        const Vector3 current = CatmullRomPoint(controlPoints, float(k) / float(samples));
        length += Vector3::Distance(previous, current);
        previous = current;
    }
    return length;
}
float TweenKit::MeasurePathLength(const ScriptRef<Transforms>& path) { return MeasurePathLength(PositionsOf(path)); }

Vector3 TweenKit::SamplePath(const ScriptRef<Points>& path, float percentage) {
    // The zero vector also stands for a refused call, so a caller can't tell it from a real point
    // at the origin except by the logged error. A path that is too short is reported first, and
    // its percentage is then not checked.
    if (!AcceptsPath(path) || !ORVEX_FILE_ID::AcceptsPercentage(percentage)) return Vector3::get_zero();
    // The control points are built anew for each call. Code that samples one path many times can
    // build them once and call CatmullRomPoint, as MeasurePathLength does.
    return CatmullRomPoint(BuildControlPoints(path), percentage);
}
Vector3 TweenKit::SamplePath(const ScriptRef<Transforms>& path, float percentage) {
    return SamplePath(PositionsOf(path), percentage);
}

void TweenKit::PlaceOnPath(const ScriptRef<OrvexEngine::Transform>& target, const ScriptRef<Points>& path, float percentage) {
    // A null target raises before the path is looked at, even when the path would have been
    // refused.
    if (!target) Orvex::Script::ThrowNullReference();
    // A refused path or percentage leaves the target where it stands.
    if (!AcceptsPath(path) || !ORVEX_FILE_ID::AcceptsPercentage(percentage)) return;
    target->set_position(CatmullRomPoint(BuildControlPoints(path), percentage));
}
void TweenKit::PlaceOnPath(const ScriptRef<OrvexEngine::GameObject>& target, const ScriptRef<Points>& path, float percentage) {
    // The transform is fetched before any check of the path.
    PlaceOnPath(target->get_transform(), path, percentage);
}
void TweenKit::PlaceOnPath(const ScriptRef<OrvexEngine::Transform>& target, const ScriptRef<Transforms>& path, float percentage) {
    // The transforms are read before the target is tested in the overload this calls.
    PlaceOnPath(target, PositionsOf(path), percentage);
}
void TweenKit::PlaceOnPath(const ScriptRef<OrvexEngine::GameObject>& target, const ScriptRef<Transforms>& path, float percentage) {
    PlaceOnPath(target->get_transform(), PositionsOf(path), percentage);
}

}  // namespace Tween
