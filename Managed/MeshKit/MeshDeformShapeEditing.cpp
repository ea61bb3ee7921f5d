// The shape's editing: single points, splines from position lists with automatic handles,
// centring and scaling, and finding the point a flat handle index names.
#include "Managed/MeshKit/KeyedInterpolator.h"
#include "Managed/MeshKit/MeshDeformPointTrack.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Platform/ScriptRuntime/Calls/Invoke.h"
#include "Platform/ScriptRuntime/Metadata/ScriptClass.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::KeyedInterpolator;
using MeshKit::MeshDeformSpline;
using MeshKit::MeshDeformSplinePoint;
using OrvexEngine::Vector3;
using Points = System::List<ScriptRef<MeshDeformSplinePoint>>;

// Sets only the position; both handles stay as the constructor left them until AutoHandles or
// AutoHandlesRange places them.
ScriptRef<MeshDeformSplinePoint> PointAt(Vector3 position) {
    ScriptRef<MeshDeformSplinePoint> point = New<MeshDeformSplinePoint>();
    point->position = position;
    return point;
}

// The keyed curves' own scaling (of the game's Vector3 curve), reached by name.
void ScaleCurve(const ScriptRef<KeyedInterpolator>& curve, Vector3 scale, bool perAxis) {
    ScriptClass* klass = curve->GetClass();
    // The lookup starts at the curve's own class and goes by name and parameter count. A curve
    // without a match is left unscaled. Scale uses just the first of the three arguments, which is
    // enough because ScaleUniformFrom puts the same factor on every axis.
    const ScriptMethod* method = klass->FindMethodInHierarchy(perAxis ? "ScaleAxes" : "Scale", perAxis ? 3 : 1);
    if (!method) return;
    void* args[] = {&scale.x, &scale.y, &scale.z};
    ScriptRef<ScriptObject> exception;
    Invoke(method, curve.Get(), args, &exception);
    if (exception) LogScriptException(exception);
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

OrvexEngine::Vector3 MeshDeformShape::GetPointPosition(int32_t spline, int32_t point) {
    return splines->get_Item(spline)->points->get_Item(point)->position;
}

OrvexEngine::Vector3 MeshDeformShape::GetPointInHandle(int32_t spline, int32_t point) {
    return splines->get_Item(spline)->points->get_Item(point)->inHandle;
}

OrvexEngine::Vector3 MeshDeformShape::GetPointOutHandle(int32_t spline, int32_t point) {
    return splines->get_Item(spline)->points->get_Item(point)->outHandle;
}

// Handles are stored as positions, not as offsets from their point. They therefore stay where they
// are here and the curve bends differently around the point; MovePoint carries them along.
void MeshDeformShape::SetPointPosition(int32_t spline, int32_t point, Vector3 position) {
    splines->get_Item(spline)->points->get_Item(point)->position = position;
    GetTotalLength();
}

void MeshDeformShape::SetPoint(int32_t spline, int32_t point, Vector3 position, Vector3 inHandle, Vector3 outHandle) {
    const ScriptRef<MeshDeformSplinePoint> p = splines->get_Item(spline)->points->get_Item(point);
    p->position = position;
    p->inHandle = inHandle;
    p->outHandle = outHandle;
    GetTotalLength();
}

void MeshDeformShape::MovePoint(int32_t spline, int32_t point, Vector3 position) {
    const ScriptRef<MeshDeformSplinePoint> p = splines->get_Item(spline)->points->get_Item(point);
    // Must be taken before the position is overwritten, or the shift would be zero. Example: a
    // point at x 2 with its out handle at 3, moved to 10, gives d = 8 and a handle at 11.
    const Vector3 d = position - p->position;
    p->position = position;
    p->inHandle = p->inHandle + d;
    p->outHandle = p->outHandle + d;
    GetTotalLength();
}

void MeshDeformShape::RefreshLengths() { GetTotalLength(); }

void MeshDeformShape::ReverseSpline(int32_t spline) {
    if (HasSpline(spline)) splines->get_Item(spline)->Reverse();
}

float MeshDeformShape::GetSplineLength(int32_t spline) {
    // An index past the end falls back to the first spline. The length is the stored one, which is
    // why the point setters call GetTotalLength.
    return splines->get_Item(spline >= splines->get_Count() ? 0 : spline)->length;
}

float MeshDeformShape::SetStepsPerSegment(int32_t spline, int32_t steps) {
    return spline >= 0 && spline < splines->get_Count() ? splines->get_Item(spline)->SetStepsPerSegment(steps) : 0;
}

void MeshDeformShape::SetSplinePoints(int32_t spline, const ScriptRef<ScriptArrayOf<Vector3>>& positions, bool closed) {
    if (!HasSpline(spline)) return;
    const ScriptRef<MeshDeformSpline> s = splines->get_Item(spline);
    ScriptRef<Points> points = New<Points>(positions->GetLength());
    for (int32_t i = 0; i < positions->GetLength(); ++i) points->Add(PointAt((*positions)[i]));
    s->points = points;
    s->closed = closed;
    AutoHandles(s);
}

void MeshDeformShape::AddSpline(const ScriptRef<ScriptArrayOf<Vector3>>& positions, bool closed) {
    const ScriptRef<MeshDeformSpline> s = New<MeshDeformSpline>();
    for (int32_t i = 0; i < positions->GetLength(); ++i) s->points->Add(PointAt((*positions)[i]));
    s->closed = closed;
    splines->Add(s);
    AutoHandles(s);
}

void MeshDeformShape::AppendPoints(int32_t spline, const ScriptRef<ScriptArrayOf<Vector3>>& positions) {
    if (!HasSpline(spline)) return;
    const ScriptRef<MeshDeformSpline> s = splines->get_Item(spline);
    // Read before the loop, as it is the index of the first new point. With 3 points and 2 new
    // positions the range is 3 to 5; on an open spline point 3 gets handles and point 4 does not,
    // having no next point. Earlier points keep theirs.
    const int32_t before = s->points->get_Count();
    for (int32_t i = 0; i < positions->GetLength(); ++i) s->points->Add(PointAt((*positions)[i]));
    AutoHandlesRange(s, before, before + positions->GetLength());
}

void MeshDeformShape::AppendPoint(int32_t spline, Vector3 position) {
    if (!HasSpline(spline)) return;
    const ScriptRef<MeshDeformSpline> s = splines->get_Item(spline);
    s->points->Add(PointAt(position));
    const int32_t n = s->points->get_Count();
    // For the first point of an empty spline n is 1 and the range starts at -1, so
    // AutoHandlesRange places no handles and just updates the lengths.
    AutoHandlesRange(s, n - 2, n - 1);
}

// Handles put so that the line between them runs through the point, parallel to the chord
// of its neighbours: P -/+ (next - previous) / 4.
void MeshDeformShape::AutoHandles(const ScriptRef<MeshDeformSpline>& spline) {
    const int32_t n = spline->points->get_Count();
    const auto at = [&](int32_t i) { return spline->points->get_Item(i)->position; };
    if (n >= 2) {
        // prev is the midpoint between the previous point and the current one. A closed spline
        // starts with the midpoint across its seam; an open one starts at point 1, since its two
        // ends lack a neighbour and keep their handles.
        Vector3 prev = spline->closed ? (at(n - 1) + at(0)) * 0.5f : (at(1) + at(0)) * 0.5f;
        const int32_t first = spline->closed ? 0 : 1, last = spline->closed ? n - 1 : n - 2;
        for (int32_t i = first; i <= last; ++i) {
            const Vector3 mid = (at((i + 1) % n) + at(i)) * 0.5f;
            // Subtracting c, the middle of both midpoints, centres the handle line on the point.
            // Example on one axis with points at 0, 4 and 12: prev is 2, mid 8 and c 5, so the
            // middle point's handles stand at 1 and 7, each 12 / 4 = 3 away.
            const Vector3 c = (mid + prev) * 0.5f;
            const ScriptRef<MeshDeformSplinePoint> p = spline->points->get_Item(i);
            p->inHandle = p->position + (prev - c);
            p->outHandle = p->position + (mid - c);
            prev = mid;
        }
    }
    spline->UpdateLengths();
}

// A range from the first point has no previous point: it starts from its own position.
void MeshDeformShape::AutoHandlesRange(const ScriptRef<MeshDeformSpline>& spline, int32_t from, int32_t to) {
    const int32_t n = spline->points->get_Count();
    const auto at = [&](int32_t i) { return spline->points->get_Item(i)->position; };
    if (n >= 1 && from >= 0 && from < n) {
        // For from 0 the remainder keeps its sign and gives -1 when n is above 1, which selects
        // the case without a previous point.
        const int32_t before = ScriptRemainder(from - 1, n);
        Vector3 prev = before >= 0 ? (at(before) + at(from)) * 0.5f : at(from);
        // The end of the range is exclusive. An open spline stops one point earlier still, because
        // the last point of the range is taken to have no next one.
        const int32_t last = spline->closed ? to - 1 : to - 2;
        for (int32_t i = from; i <= last && i < n; ++i) {
            const int32_t next = spline->closed ? (i + 1) % n : i + 1;
            if (next >= n) break;
            const Vector3 mid = (at(next) + at(i)) * 0.5f;
            const Vector3 c = (mid + prev) * 0.5f;
            const ScriptRef<MeshDeformSplinePoint> p = spline->points->get_Item(i);
            p->inHandle = p->position + (prev - c);
            p->outHandle = p->position + (mid - c);
            prev = mid;
        }
    }
    spline->UpdateLengths();
}

void MeshDeformShape::AutoHandlesAll() {
    for (int32_t i = 0; i < splines->get_Count(); ++i) AutoHandles(splines->get_Item(i));
}

void MeshDeformShape::CenterAndScale(float factor, Vector3 scale) { CenterAndScaleFrom(factor, scale, 0); }

void MeshDeformShape::CenterAndScaleFrom(float factor, Vector3 scale, int32_t firstSpline) {
    Vector3 sum(0, 0, 0);
    int32_t count = 0;
    for (int32_t i = firstSpline; i < splines->get_Count(); ++i) {
        const ScriptRef<MeshDeformSpline> s = splines->get_Item(i);
        for (int32_t k = 0; k < s->points->get_Count(); ++k, ++count) sum = sum + s->points->get_Item(k)->position;
    }
    // With no points count is 0, but then the second loop moves nothing and the centre goes
    // unused.
    const Vector3 centre = sum / float(count);
    // The mean of the points lands on the origin: points at x 2 and 6 with factor 0.5 and scale 1
    // have centre 4 and end at -1 and 1. Handles need the same mapping to keep the curve's form.
    // Lengths are not refreshed here; ImportWith does that afterwards.
    const auto moved = [&](Vector3 v) { return Vector3::Scale((v - centre) * factor, scale); };
    for (int32_t i = firstSpline; i < splines->get_Count(); ++i) {
        const ScriptRef<MeshDeformSpline> s = splines->get_Item(i);
        for (int32_t k = 0; k < s->points->get_Count(); ++k) {
            const ScriptRef<MeshDeformSplinePoint> p = s->points->get_Item(k);
            p->position = moved(p->position);
            p->inHandle = moved(p->inHandle);
            p->outHandle = moved(p->outHandle);
        }
    }
}

void MeshDeformShape::ScaleUniform(float factor) { ScaleUniformFrom(factor, 0); }

void MeshDeformShape::ScaleUniformFrom(float factor, int32_t firstSpline) { ScaleFrom(Vector3(factor, factor, factor), firstSpline, false); }

void MeshDeformShape::ScalePerAxis(Vector3 scale) { ScaleFrom(scale, 0, true); }

// Scales about the origin, without the centring of CenterAndScaleFrom. The keyed curves of the
// tracks are scaled too, so that their values stay in proportion to the points.
void MeshDeformShape::ScaleFrom(Vector3 scale, int32_t first, bool perAxis) {
    for (int32_t i = first; i < splines->get_Count(); ++i) {
        const ScriptRef<MeshDeformSpline> s = splines->get_Item(i);
        for (int32_t k = 0; k < s->points->get_Count(); ++k) {
            const ScriptRef<MeshDeformSplinePoint> p = s->points->get_Item(k);
            p->inHandle = Vector3::Scale(p->inHandle, scale);
            p->position = Vector3::Scale(p->position, scale);
            p->outHandle = Vector3::Scale(p->outHandle, scale);
        }
        if (!s->tracks) continue;
        for (int32_t k = 0; k < s->tracks->get_Count(); ++k) {
            const ScriptRef<MeshDeformPointTrack> track = s->tracks->get_Item(k);
            if (track->curve) ScaleCurve(track->curve, scale, perAxis);
        }
    }
    GetTotalLength();
}

// A negative index names no handle: it would give the first spline a negative point or handle.
int32_t MeshDeformShape::FindTrackTarget(int32_t flatIndex, ScriptRef<MeshDeformPointTrack>& track) {
    // Each point owns three consecutive flat indices. Example with splines of 4 and 5 points:
    // index 17 gives k = 5, which is past the first spline; acc becomes 4, and the second spline
    // matches with point 1 and handle 2.
    const int32_t k = flatIndex / 3;
    int32_t acc = 0;
    for (int32_t i = 0; flatIndex >= 0 && i < splines->get_Count(); ++i) {
        const int32_t count = splines->get_Item(i)->points->get_Count();
        if (k < acc + count) {
            track->splineIndex = i;
            track->pointIndex = k - acc;
            track->handle = flatIndex % 3;
            return i;
        }
        acc += count;
    }
    // On a miss the track keeps its old values, and the 0 returned is also the result for a hit in
    // the first spline.
    OrvexEngine::Debug::Log(ScriptString::FromUtf8("MeshDeformShape: no point for handle index " + std::to_string(flatIndex)));
    return 0;
}

}  // namespace MeshKit
