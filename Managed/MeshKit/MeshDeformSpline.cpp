/*
 * Keeps a path of Bezier points and answers where a given position along it lies. Segment i runs
 * from point i to the next, and a closed spline joins the last point to the first. UpdateLengths
 * samples the segments and stores running distances on the points, and by-distance lookups in
 * PointInRange rely on them. Adding or scaling points leaves these figures stale until
 * UpdateLengths runs again, whereas Reverse and SetStepsPerSegment call it themselves. Contains
 * and GetArea look at x and z alone.
 */
#include "Managed/MeshKit/MeshDeformSpline.h"

#include <cmath>
#include <cstdint>

#include "Managed/MeshKit/MeshDeformPointTrack.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Exceptions/ScriptException.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformSplinePoint;
using OrvexEngine::Vector3;

ScriptRef<MeshDeformSplinePoint> MakePoint(Vector3 position, Vector3 inHandle, Vector3 outHandle) {
    ScriptRef<MeshDeformSplinePoint> point = New<MeshDeformSplinePoint>();
    point->position = position;
    point->inHandle = inHandle;
    point->outHandle = outHandle;
    return point;
}

// Floats between 0.5 and 1 lie 2^-24 apart, so 1 / 2^24 is the smallest step that still adds
// exactly there.
constexpr int32_t kMaxStepsPerSegment = 1 << 24;

// The local parameter of a distance inside a segment; a zero-length segment reads as its start.
float LocalAt(float endDistance, float d, float segmentLength) {
    // For a segment of length 4 that ends at 10, distance 7 gives 1 - 3 / 4 = 0.25.
    return segmentLength != 0 ? 1 - (endDistance - d) / segmentLength : 0;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

void MeshDeformSpline::ctor() {
    // The tracks list is not made here and may be null, hence the test in Clone.
    points = New<System::List<ScriptRef<MeshDeformSplinePoint>>>();
    scale = Vector3(1, 1, 1);
    activeIndex = -1;
    stepsPerSegment = 10;
}

void MeshDeformSpline::AddPoint(Vector3 p, Vector3 inHandle, Vector3 outHandle) { points->Add(MakePoint(p, inHandle, outHandle)); }

void MeshDeformSpline::AddPointTransformed(Vector3 p, Vector3 inHandle, Vector3 outHandle, OrvexEngine::Matrix4x4 matrix) {
    // Handles are positions too, so they take the full matrix with its translation.
    points->Add(MakePoint(matrix.MultiplyPoint3x4(p), matrix.MultiplyPoint3x4(inHandle), matrix.MultiplyPoint3x4(outHandle)));
}

int32_t MeshDeformSpline::SegmentCount() {
    const int32_t n = points->get_Count();
    // 4 points make 4 segments closed and 3 open. An empty open spline gives -1, and the loop in
    // UpdateLengths then does not run.
    return closed ? n : n - 1;
}

float MeshDeformSpline::UpdateLengths() {
    const int32_t n = points->get_Count();
    const int32_t segments = SegmentCount();
    // A count below 0 read from a file made tables of no size and raised at every update; it
    // reads as the setter would store it. A count of 0 keeps its tables of one entry.
    const int32_t steps = stepsPerSegment >= 0 ? stepsPerSegment : 1;
    // The sample parameter accumulates in float: past this count a step is lost against it, so the
    // table stops short of the segment's end and the length is wrong, while its tables ask for up to
    // 33 GB a point. Refused before the measure changes.
    if (steps > kMaxStepsPerSegment) RaiseSystemException("OverflowException", "Number overflow.");
    length = 0;
    // With 0 steps this is infinity, but the sample loop then does not run and the segment is
    // measured as one chord.
    const float step = 1.0f / float(steps);
    for (int32_t i = 0; i < segments; ++i) {
        const ScriptRef<MeshDeformSplinePoint> point = points->get_Item(i);
        const ScriptRef<MeshDeformSplinePoint> next = points->get_Item((i + 1) % n);
        point->segmentLength = 0;
        // Both tables are read to the step count: a file may hold them of other lengths or without
        // the samples, and a failed allocation may leave one made without the other.
        if (!point->distances || point->distances->GetLength() != steps + 1 || !point->samples ||
            point->samples->GetLength() != steps + 1) {
            point->distances = ScriptArrayOf<float>::Create(steps + 1);
            point->samples = ScriptArrayOf<Vector3>::Create(steps + 1);
        }
        ScriptArrayOf<float>& distances = *point->distances;
        ScriptArrayOf<Vector3>& samples = *point->samples;
        // Distances run on from the spline's start, not the segment's: if earlier segments add up
        // to 6, this entry is 6.
        distances[0] = length;
        samples[0] = point->position;
        Vector3 previous = point->position;
        float t = 0;
        for (int32_t j = 1; j < steps; ++j) {
            t += step;
            const Vector3 p = point->GetBezierPoint(t, next);
            samples[j] = p;
            const float d = Vector3::Distance(p, previous);
            point->segmentLength += d;
            length += d;
            distances[j] = length;
            previous = p;
        }
        // The last chord goes to the next point itself, so rounding built up in t leaves no gap
        // between segments.
        const float d = Vector3::Distance(next->position, previous);
        point->segmentLength += d;
        length += d;
        distances[steps] = length;
        samples[steps] = next->position;
        // These totals never fall from one segment to the next, which the search in PointInRange
        // needs. The last point of an open spline starts no segment and is not written.
        point->endDistance = length;
    }
    return length;
}

float MeshDeformSpline::SetStepsPerSegment(int32_t steps) {
    stepsPerSegment = steps >= 1 ? steps : 1;
    return UpdateLengths();
}

OrvexEngine::Vector3 MeshDeformSpline::GetPointInRange(float t, bool byDistance, int32_t& segment) {
    // t must lie in 0 to 1; GetPoint deals with values outside.
    return PointInRange(t, byDistance, segment, uniformSpeed);
}

OrvexEngine::Vector3 MeshDeformSpline::GetPointInRangeUniform(float t, bool byDistance, int32_t& segment) {
    return PointInRange(t, byDistance, segment, true);
}

OrvexEngine::Vector3 MeshDeformSpline::PointInRange(float t, bool byDistance, int32_t& segment, bool uniform) {
    const int32_t n = points->get_Count();
    int32_t b = 0;
    float local = 0;
    if (byDistance) {
        // The first segment whose end is not before d holds the point. With segments of 2, 3 and 5
        // the ends are 2, 5 and 10; t = 0.4 gives d = 4, so segment 1 and local 1 - (5 - 4) / 3,
        // about 0.67.
        const float d = t * length;
        if (closed && d > points->get_Item(n - 1)->endDistance) {
            b = n - 1;
            local = LocalAt(length, d, points->get_Item(b)->segmentLength);
        } else {
            while (points->get_Item(b)->endDistance < d) ++b;
            const ScriptRef<MeshDeformSplinePoint> point = points->get_Item(b);
            local = LocalAt(point->endDistance, d, point->segmentLength);
        }
    } else {
        // Here each point takes an equal share of t, whatever its segment's length: 4 closed
        // points and t = 0.625 give 2.5, half way through segment 2.
        const float e = t * float(n);
        b = ScriptFloatToInt32(e);
        // t = 1 would index past the last point, so it is read as the end of the last segment.
        if (b == n) {
            local = 1;
            b = n - 1;
        } else {
            local = e - float(b);
        }
    }
    segment = b;
    const ScriptRef<MeshDeformSplinePoint> point = points->get_Item(b);
    // The last point of an open spline has no curve after it and answers with its own position.
    if (!closed && b >= n - 1) return point->position;
    const ScriptRef<MeshDeformSplinePoint> next = points->get_Item(b + 1 < n ? b + 1 : 0);
    return uniform ? point->GetUniformPoint(local, next) : point->GetBezierPoint(local, next);
}

OrvexEngine::Vector3 MeshDeformSpline::GetPoint(float t, bool byDistance, int32_t& segment) {
    segment = 0;
    if (t < 0) {
        if (!closed) {
            const Vector3 p0 = GetPointInRange(0, byDistance, segment);
            const Vector3 p1 = GetPointInRange(0.01f, byDistance, segment);
            // t is negative, so this steps back from the start: -0.1 on a length of 20 lands 2
            // units before it.
            return p0 + Vector3::Normalize(p1 - p0) * (length * t);
        }
        // Repeat maps -0.25 to 0.75, where fmod would keep the sign.
        t = OrvexEngine::Mathf::Repeat(t, 1);
    } else if (t > 1) {
        if (!closed) {
            const Vector3 pe = GetPointInRange(1, byDistance, segment);
            const Vector3 pb = GetPointInRange(0.99f, byDistance, segment);
            // The direction points back from the end and 1 - t is negative, so the result lies
            // beyond the end.
            return pe + Vector3::Normalize(pb - pe) * (length * (1 - t));
        }
        t = std::fmod(t, 1.0f);
    }
    return GetPointInRange(t, byDistance, segment);
}

OrvexEngine::Vector3 MeshDeformSpline::GetSegmentPoint(int32_t segment, float t) {
    const int32_t n = points->get_Count();
    if (segment >= n) return Vector3(0, 0, 0);
    // On an open spline segment must stay below n - 1, as no point follows the last.
    const int32_t next = segment + 1 == n && closed ? 0 : segment + 1;
    return points->get_Item(segment)->GetBezierPoint(t, points->get_Item(next));
}

bool MeshDeformSpline::Contains(Vector3 p) {
    if (!closed) return false;
    const int32_t n = points->get_Count();
    bool inside = false;
    for (int32_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector3 a = points->get_Item(i)->position, b = points->get_Item(j)->position;
        // Even-odd count of the straight edges crossed to the left of p; handles play no part. The
        // half-open range keeps a corner between two rising edges from counting twice and skips
        // edges of constant z, so the division below is never by zero.
        if ((a.z < p.z && p.z <= b.z) || (b.z < p.z && p.z <= a.z)) {
            const float x = a.x + (p.z - a.z) / (b.z - a.z) * (b.x - a.x);
            if (x < p.x) inside = !inside;
        }
    }
    return inside;
}

float MeshDeformSpline::GetArea() {
    if (!closed) return 0;
    const int32_t n = points->get_Count();
    float sum = 0;
    for (int32_t i = 0; i < n; ++i) {
        const Vector3 a = points->get_Item(i)->position, b = points->get_Item((i + 1) % n)->position;
        // Trapezoids summed with sign: (0,0), (0,2), (2,2), (2,0) in x and z give 8 / 2 = 4, and
        // the opposite order gives -4. Curvature is left out.
        sum += (a.z + b.z) * (b.x - a.x);
    }
    return 0.5f * sum;
}

ScriptRef<MeshDeformSpline> MeshDeformSpline::Clone() {
    ScriptRef<MeshDeformSpline> copy = New<MeshDeformSpline>();
    copy->closed = closed;
    copy->position = position;
    copy->rotation = rotation;
    copy->scale = scale;
    copy->length = length;
    copy->uniformSpeed = uniformSpeed;
    copy->stepsPerSegment = stepsPerSegment;
    const int32_t n = points->get_Count();
    for (int32_t i = 0; i < n; ++i) {
        const ScriptRef<MeshDeformSplinePoint> point = points->get_Item(i);
        // Fresh points keep edits to the copy apart from the original. The sample tables are not
        // carried over; UpdateLengths makes them.
        ScriptRef<MeshDeformSplinePoint> made = MakePoint(point->position, point->inHandle, point->outHandle);
        made->segmentLength = point->segmentLength;
        made->endDistance = point->endDistance;
        made->flag = point->flag;
        copy->points->Add(made);
    }
    copy->tracks = New<System::List<ScriptRef<MeshDeformPointTrack>>>();
    // The list is new, but it holds the same track objects.
    if (tracks) copy->tracks->AddRange(tracks);
    return copy;
}

void MeshDeformSpline::CenterAndScale(float factor) {
    const int32_t n = points->get_Count();
    Vector3 centre(0, 0, 0);
    for (int32_t i = 0; i < n; ++i) centre = centre + points->get_Item(i)->position;
    // The mean must be complete before a point moves. For x of 0, 2 and 4 it is 2, and a factor of
    // 10 gives -20, 0 and 20.
    centre = centre / float(n);
    for (int32_t i = 0; i < n; ++i) {
        const ScriptRef<MeshDeformSplinePoint> point = points->get_Item(i);
        point->position = (point->position - centre) * factor;
        point->inHandle = (point->inHandle - centre) * factor;
        point->outHandle = (point->outHandle - centre) * factor;
    }
}

void MeshDeformSpline::Reverse() {
    ScriptRef<System::List<ScriptRef<MeshDeformSplinePoint>>> reversed = New<System::List<ScriptRef<MeshDeformSplinePoint>>>();
    for (int32_t i = points->get_Count() - 1; i >= 0; --i) {
        const ScriptRef<MeshDeformSplinePoint> point = points->get_Item(i);
        // Handles change places because what led into a point now leads out of it.
        reversed->Add(MakePoint(point->position, point->outHandle, point->inHandle));
    }
    points = reversed;
    // Running distances depend on the order of points, so they are measured anew.
    UpdateLengths();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformSpline, MeshKit::kMeshKitImage, "", "MeshDeformSpline") {
    c.field(ORVEX_FIELD(Public, points)).field(ORVEX_FIELD(Public, tracks)).field(ORVEX_FIELD(Public, length))
     .field(ORVEX_FIELD(Public, closed)).field(ORVEX_FIELD(Public, position)).field(ORVEX_FIELD(Public, rotation))
     .field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, reverseWinding)).field(ORVEX_FIELD(Public, activeIndex))
     .field(ORVEX_FIELD(Public, uniformSpeed)).field(ORVEX_FIELD(Public, stepsPerSegment))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, AddPoint), {"position", "inHandle", "outHandle"})
     .method(ORVEX_METHOD(Public, AddPointTransformed), {"position", "inHandle", "outHandle", "matrix"})
     .method(ORVEX_METHOD(Public, UpdateLengths)).method(ORVEX_METHOD(Public, SetStepsPerSegment), {"steps"})
     .method(ORVEX_METHOD(Public, GetPointInRange), {"t", "byDistance", "segment"})
     .method(ORVEX_METHOD(Public, GetPointInRangeUniform), {"t", "byDistance", "segment"})
     .method(ORVEX_METHOD(Public, GetPoint), {"t", "byDistance", "segment"})
     .method(ORVEX_METHOD(Public, GetSegmentPoint), {"segment", "t"}).method(ORVEX_METHOD(Public, Contains), {"p"})
     .method(ORVEX_METHOD(Public, GetArea)).method(ORVEX_METHOD(Public, Clone))
     .method(ORVEX_METHOD(Public, CenterAndScale), {"factor"}).method(ORVEX_METHOD(Public, Reverse))
     .attributes(kTypePublic | kTypeSerializable);
}
