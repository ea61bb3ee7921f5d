// Parallel copies of a spline, shifted sideways in the XZ plane with mitred corners and handles
// scaled by how much longer the shifted curve is near each point.
#include <cmath>

#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformSpline;
using OrvexEngine::Vector3;

// A point moved sideways of its direction of travel, in the XZ plane.
Vector3 Shifted(Vector3 p, Vector3 direction, float offset) {
    return p + Vector3(direction.z * offset, 0, -direction.x * offset);
}

Vector3 FlatDirection(Vector3 v) {
    Vector3 d = Vector3::Normalize(v);
    d.y = 0;
    return d;
}

// A segment without length gives its handle no length either.
float Ratio(const ScriptRef<MeshDeformSpline>& s, int32_t segment, float from, float to, float d) {
    const float plain = MeshKit::MeshDeformShape::GetOffsetSegmentLength(s, segment, from, to, 0);
    return plain != 0 ? MeshKit::MeshDeformShape::GetOffsetSegmentLength(s, segment, from, to, d) / plain : 0;
}

// Distance from a corner to its shifted corner, d / sin of the half corner angle in size. No shift
// moves no corner: at a path that turns right back the quotient would be 0 / 0. With a shift, that
// corner's mitre has no end and its direction no length; it keeps the plain distance.
float Mitre(Vector3 back, Vector3 ahead, float d) {
    if (d == 0) return 0;
    const float c = Vector3::Dot(back, ahead);
    if (c < -0.99999392f || c >= 1 || std::isnan(c)) return d;
    const float half = -OrvexEngine::Mathf::Acos(c) / 2;
    const float e = d / OrvexEngine::Mathf::Tan(half);
    return OrvexEngine::Mathf::Sqrt(e * e + d * d) * (d < 0 ? -1.0f : 1.0f);
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

void MeshDeformShape::AddOutlineSpline(int32_t spline, float width, bool useOffset) {
    const ScriptRef<MeshDeformSpline> made = New<MeshDeformSpline>();
    BuildOutline(splines->get_Item(spline), made, width, useOffset);
    splines->Add(made);
    made->UpdateLengths();
}

void MeshDeformShape::BuildOutline(const ScriptRef<MeshDeformSpline>& source, const ScriptRef<MeshDeformSpline>& target, float width,
                                   bool useOffset) {
    target->points->Clear();
    const float d = useOffset ? width / 2 : 0;
    const int32_t n = source->points->get_Count();
    const bool closed = source->closed;
    target->closed = closed;
    // A lone point has no direction to be shifted across: it is repeated. Open, it would read the
    // second point it does not have.
    if (n < 2) {
        for (int32_t i = 0; i < n; ++i) {
            const ScriptRef<MeshDeformSplinePoint> point = source->points->get_Item(i);
            target->AddPoint(point->position, point->inHandle, point->outHandle);
        }
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        const ScriptRef<MeshDeformSplinePoint> point = source->points->get_Item(i);
        const Vector3 p = point->position;
        const bool first = !closed && i == 0, last = !closed && i == n - 1;
        const int32_t prev = closed ? (i + n - 1) % n : i - 1;
        Vector3 tangent;
        float m = d;
        if (first) {
            tangent = Vector3::Normalize(source->GetSegmentPoint(0, 0.01f) - p);
        } else if (last) {
            tangent = Vector3::Normalize(p - source->GetSegmentPoint(n - 2, 0.99f));
        } else {
            const Vector3 back = Vector3::Normalize(source->GetSegmentPoint(prev, 0.99f) - p);
            const Vector3 ahead = Vector3::Normalize(source->GetSegmentPoint(i, 0.01f) - p);
            tangent = Vector3::Normalize(ahead - back);
            m = Mitre(back, ahead, d);
        }
        const float rIn = first ? 1 : Ratio(source, prev, 0.5f, 1, d);
        const float rOut = last ? 1 : Ratio(source, i, 0, 0.5f, d);
        const Vector3 moved = Shifted(p, tangent, m);
        target->AddPoint(moved, moved + (point->inHandle - p) * rIn, moved + (point->outHandle - p) * rOut);
    }
}

float MeshDeformShape::GetOffsetSegmentLength(const ScriptRef<MeshDeformSpline>& s, int32_t k, float from, float to, float offset) {
    const int32_t samples = offsetSamples;
    const float step = (to - from) / float(samples);
    const auto at = [&](int32_t segment, float u) { return s->GetSegmentPoint(segment, u); };
    if (offset == 0) {
        float total = 0;
        Vector3 previous = at(k, from);
        for (int32_t i = 1; i <= samples; ++i) {
            const Vector3 p = i == samples ? at(k, to) : at(k, from + float(i) * step);
            total += Vector3::Distance(p, previous);
            previous = p;
        }
        return total;
    }
    const int32_t n = s->points->get_Count();
    float a = from - 0.01f;
    int32_t aSegment = k;
    if (a < 0) {
        if (s->closed) {
            a += 1;
            aSegment = (k + n - 1) % n;
        } else {
            a = 0;
        }
    }
    Vector3 previous = Shifted(at(k, from), FlatDirection(at(k, from + 0.01f) - at(aSegment, a)), offset);
    float total = 0;
    for (int32_t i = 1; i < samples; ++i) {
        const float u = from + float(i) * step;
        const Vector3 p = Shifted(at(k, u), FlatDirection(at(k, u + 0.01f) - at(k, u - 0.01f)), offset);
        total += Vector3::Distance(p, previous);
        previous = p;
    }
    float b = to + 0.01f;
    int32_t bSegment = k;
    if (b > 1) {
        if (s->closed) {
            b -= 1;
            bSegment = (k + 1) % n;
        } else {
            b = 1;
        }
    }
    const Vector3 end = Shifted(at(k, to), FlatDirection(at(bSegment, b) - at(k, to - 0.01f)), offset);
    return total + Vector3::Distance(end, previous);
}

}  // namespace MeshKit
