// The corner builders: four vertices per segment or dot at a pixel distance from the centre line,
// on the overlay or back in the world through the scene camera, and the miters between them.
#include <cmath>

#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/VectorLines/Polyline.h"

namespace VectorLines {

using OrvexEngine::IsLiveReference;
using OrvexEngine::Matrix4x4;

namespace { namespace ORVEX_FILE_ID {

// A dot is a square of side 2w around its point, its corners in the order of a segment's.
OrvexEngine::Vector3 DotCorner(int32_t k, float w) {
    const float x = k < 2 ? -w : w, y = k % 2 == 0 ? w : -w;
    return OrvexEngine::Vector3(x, y, 0);
}

// Flat ends closer than the square of their distance can tell apart (under about 1e-22 pixels) have
// no length to divide by, as ends that meet have none: their offsets would be infinite or no number.
bool WithoutScreenLength(OrvexEngine::Vector3 s, OrvexEngine::Vector3 e) {
    if (s.x == e.x && s.y == e.y) return true;
    const float dx = e.x - s.x, dy = e.y - s.y;
    return dx * dx + dy * dy == 0;
}

}}  // namespace ::ORVEX_FILE_ID

void Polyline::BeginWalk(int32_t first, int32_t& vi, int32_t& wi) {
    const bool single = halfWidths->GetLength() == 1;
    widthStep = single ? 0 : 1;
    vi = isStrip ? 4 * first : 2 * first;
    wi = single ? 0 : isStrip ? first : first / 2;
}

// The last segment of the range keeps its own width; the others taper to the next one.
float Polyline::EndHalfWidth(int32_t i, int32_t last, int32_t step, int32_t wi) {
    if (!taperWidths || i >= last - step) return (*halfWidths)[wi];
    return (*halfWidths)[wi + 1];
}

void Polyline::CollapseSegment(Vector3 point, int32_t& vi, int32_t& wi) {
    for (int32_t k = 0; k < 4; ++k) (*meshVertices)[vi + k] = point;
    vi += 4;
    wi += widthStep;
}

void Polyline::WriteQuad(int32_t vi, Vector3 start, Vector3 end, Vector3 off, Vector3 endOff) {
    ScriptArrayOf<Vector3>& v = *meshVertices;
    v[vi] = start - off;
    v[vi + 1] = start + off;
    v[vi + 2] = end - endOff;
    v[vi + 3] = end + endOff;
}

// Behind or too near the scene camera lands behind the overlay camera, which clips it.
float Polyline::ProjectedDepth(float depth) { return depth < 0.15f ? -currentZ : currentZ; }

bool Polyline::RangeClosed() {
    const int32_t pointCount = isFlat ? flatPoints->GetLength() : spacePoints->GetLength();
    if (pointCount < 2) return false;
    const bool meet = isFlat ? NearlyEqual((*flatPoints)[0], (*flatPoints)[pointCount - 1])
                             : NearlyEqual((*spacePoints)[0], (*spacePoints)[pointCount - 1]);
    return meet && rangeFirst == 0 && (rangeLast == 0 || rangeLast == pointCount - 1);
}

Polyline::Vector3 Polyline::ScreenPoint(int32_t i, const Matrix4x4& m, bool useAnchor) {
    const Vector3 p = (*spacePoints)[i];
    return sceneCamera->WorldToScreenPoint(useAnchor ? m.MultiplyPoint3x4(p) : p);
}

void Polyline::BuildFlatStrip(int32_t first, int32_t last, const Matrix4x4& m, bool useAnchor) {
    int32_t vi = 0, wi = 0;
    BeginWalk(first, vi, wi);
    const int32_t step = isStrip ? 1 : 2;
    for (int32_t i = first; i < last; i += step) {
        Vector3 s = Vector2::ToVector3((*flatPoints)[i]);
        Vector3 e = Vector2::ToVector3((*flatPoints)[i + 1]);
        if (useAnchor) {
            s = m.MultiplyPoint3x4(s);
            e = m.MultiplyPoint3x4(e);
        }
        s.z = currentZ;
        e.z = currentZ;
        if (ORVEX_FILE_ID::WithoutScreenLength(s, e)) {
            CollapseSegment(s, vi, wi);
            continue;
        }
        const float w = (*halfWidths)[wi], endW = EndHalfWidth(i, last, step, wi);
        Vector3 off, endOff;
        if (stretch == 0) {
            const Vector3 d(e.y - s.y, s.x - e.x, 0);
            const double k = 1.0 / double(std::sqrt(d.x * d.x + d.y * d.y));
            off = d * float(k * w);
            endOff = d * float(k * endW);
        } else {
            const float dx = e.x - s.x, dy = e.y - s.y;
            const Vector3 u = (e - s) * (1.0f / std::sqrt(dx * dx + dy * dy));
            s = s - u * stretch;
            e = e + u * stretch;
            const Vector3 n(u.y, -u.x, 0);
            off = n * w;
            endOff = n * endW;
        }
        WriteQuad(vi, s, e, off, endOff);
        vi += 4;
        wi += widthStep;
    }
    if (stretch != 0 || joinStyle != JoinStyle::Miter) return;
    const bool closed = RangeClosed();
    if (isStrip)
        MiterStrip(4 * first + (first == 0 ? 4 : 0), 4 * last, closed, false);
    else
        MiterPairs(first + 1, last, closed, false);
}

// A strip carries each end on as the next start; separate segments project both ends of each pair.
void Polyline::BuildProjected(int32_t first, int32_t last, const Matrix4x4& m, bool useAnchor) {
    if (!IsLiveReference(sceneCamera)) {
        ReportError("VectorLines: 3-D lines need a scene camera"_s);
        return;
    }
    int32_t vi = 0, wi = 0;
    BeginWalk(first, vi, wi);
    const int32_t step = isStrip ? 1 : 2;
    Vector3 e(0, 0, 0);
    for (int32_t i = first; i < last; i += step) {
        if (!isStrip || i == first) {
            e = ScreenPoint(i, m, useAnchor);
            e.z = ProjectedDepth(e.z);
        }
        const Vector3 s = e;
        const Vector3 next = ScreenPoint(i + 1, m, useAnchor);
        e.x = next.x;
        e.y = next.y;
        // A collapsed strip segment leaves its end at the depth of the previous one.
        if (s.x == e.x && s.y == e.y) {
            CollapseSegment(s, vi, wi);
            continue;
        }
        e.z = ProjectedDepth(next.z);
        const Vector3 d(e.y - s.y, s.x - e.x, 0);
        const double k = 1.0 / double(std::sqrt(d.x * d.x + d.y * d.y));
        WriteQuad(vi, s, e, d * float(k * (*halfWidths)[wi]), d * float(k * EndHalfWidth(i, last, step, wi)));
        vi += 4;
        wi += widthStep;
    }
    if (joinStyle == JoinStyle::Miter) MiterSpaceLine(first, last, false);
}

void Polyline::BuildInSpace(int32_t first, int32_t last, const Matrix4x4& m, bool useAnchor) {
    int32_t vi = 0, wi = 0;
    BeginWalk(first, vi, wi);
    const int32_t step = isStrip ? 1 : 2;
    ScriptArrayOf<Vector3>& corners = *screenCorners;
    for (int32_t i = first; i < last; i += step) {
        const Vector3 ss = ScreenPoint(i, m, useAnchor), se = ScreenPoint(i + 1, m, useAnchor);
        const Vector3 n = Vector3::Normalize(Vector3(se.y - ss.y, ss.x - se.x, 0));
        const Vector3 off = n * (*halfWidths)[wi], endOff = n * EndHalfWidth(i, last, step, wi);
        corners[vi] = ss - off;
        corners[vi + 1] = ss + off;
        corners[vi + 2] = se - endOff;
        corners[vi + 3] = se + endOff;
        for (int32_t k = 0; k < 4; ++k) (*meshVertices)[vi + k] = sceneCamera->ScreenToWorldPoint(corners[vi + k]);
        vi += 4;
        wi += widthStep;
    }
    if (joinStyle == JoinStyle::Miter) MiterSpaceLine(first, last, true);
}

void Polyline::MiterSpaceLine(int32_t first, int32_t last, bool inSpace) {
    const bool closed = RangeClosed();
    if (isStrip)
        MiterStrip(4 * first + 4, 4 * last, closed, inSpace);
    else
        MiterPairs(first + 1, last, closed, inSpace);
}

void Polyline::BuildFlatDots(const ScriptRef<OrvexEngine::Transform>& anchorTransform) {
    const bool useAnchor = IsLiveReference(anchorTransform);
    const Matrix4x4 m = useAnchor ? anchorTransform->get_localToWorldMatrix() : Matrix4x4::get_identity();
    SetCurrentZ();
    int32_t first = 0, last = 0;
    GetRange(first, last);
    IndexDots();
    if (!isFlat && !IsLiveReference(sceneCamera)) {
        ReportError("VectorLines: 3-D lines need a scene camera"_s);
        return;
    }
    int32_t vi = 0, wi = 0;
    BeginWalk(first, vi, wi);
    for (int32_t i = first; i <= last; ++i) {
        Vector3 p;
        if (isFlat) {
            const Vector3 flat = Vector2::ToVector3((*flatPoints)[i]);
            p = useAnchor ? m.MultiplyPoint3x4(flat) : flat;
        } else {
            p = ScreenPoint(i, m, useAnchor);
            if (p.z < 0.15f) {
                CollapseSegment(Vector3(p.x, p.y, 0), vi, wi);
                continue;
            }
        }
        p.z = currentZ;
        const float w = (*halfWidths)[wi];
        for (int32_t k = 0; k < 4; ++k) (*meshVertices)[vi + k] = p + ORVEX_FILE_ID::DotCorner(k, w);
        vi += 4;
        wi += widthStep;
    }
    mesh->set_vertices(meshVertices);
    if (mesh->get_bounds().get_center().x != float(ScreenWidth() / 2)) FitOverlayBounds();
}

// Dots taken away keep their squares from the last draw: only the dots there are stay indexed.
void Polyline::IndexDots() {
    if (indexCount != LayoutIndexCount()) BuildIndices();
}

void Polyline::BuildSpaceDots(const ScriptRef<OrvexEngine::Transform>& anchorTransform) {
    if (renderLayer == -1) SetRenderLayer(spaceLayer);
    const bool useAnchor = IsLiveReference(anchorTransform);
    const Matrix4x4 m = useAnchor ? anchorTransform->get_localToWorldMatrix() : Matrix4x4::get_identity();
    int32_t first = 0, last = 0;
    GetRange(first, last);
    IndexDots();
    int32_t vi = 0, wi = 0;
    BeginWalk(first, vi, wi);
    ScriptArrayOf<Vector3>& corners = *screenCorners;
    for (int32_t i = first; i <= last; ++i) {
        const Vector3 s = ScreenPoint(i, m, useAnchor);
        if (s.z < 0.15f) {
            CollapseSegment(Vector3(0, 0, 0), vi, wi);
            continue;
        }
        const float w = (*halfWidths)[wi];
        for (int32_t k = 0; k < 4; ++k) {
            corners[vi + k] = s + ORVEX_FILE_ID::DotCorner(k, w);
            (*meshVertices)[vi + k] = sceneCamera->ScreenToWorldPoint(corners[vi + k]);
        }
        vi += 4;
        wi += widthStep;
    }
    mesh->set_vertices(meshVertices);
    mesh->RecalculateBounds();
    BuildNormalsIfWanted();
}

// Moves the end of edge a-b and the start of edge c-d to where the two edges cross, unless they
// are parallel or the move is longer than the miter limit.
void Polyline::MiterCorner(int32_t a, int32_t b, int32_t c, int32_t d, bool inSpace) {
    ScriptArrayOf<Vector3>& v = inSpace ? *screenCorners : *meshVertices;
    const Vector3 pa = v[a], pb = v[b], pc = v[c], pd = v[d];
    const float denom = float(double(pd.y - pc.y) * double(pb.x - pa.x) - double(pd.x - pc.x) * double(pb.y - pa.y));
    if (denom == 0) return;
    const float t = float((double(pd.x - pc.x) * double(pa.y - pc.y) - double(pd.y - pc.y) * double(pa.x - pc.x)) / double(denom));
    const Vector3 x(float(double(pa.x) + double(t) * double(pb.x - pa.x)), float(double(pa.y) + double(t) * double(pb.y - pa.y)), pa.z);
    if ((x - pb).get_sqrMagnitude() > miterLimitSq) return;
    const Vector3 placed = inSpace ? sceneCamera->ScreenToWorldPoint(x) : x;
    (*meshVertices)[b] = placed;
    (*meshVertices)[c] = placed;
}

// Joins the last segment to the first: that of the points there are, not of those the line was
// made with; an odd count of separate segments ends on its last whole pair.
void Polyline::CloseMiter(bool inSpace) {
    const int32_t v = 4 * BodyQuads();
    MiterCorner(v - 4, v - 2, 0, 2, inSpace);
    MiterCorner(v - 3, v - 1, 1, 3, inSpace);
}

void Polyline::MiterStrip(int32_t from, int32_t to, bool closed, bool inSpace) {
    if (closed) CloseMiter(inSpace);
    for (int32_t v = from; v < to; v += 4) {
        MiterCorner(v - 4, v - 2, v, v + 2, inSpace);
        MiterCorner(v - 3, v - 1, v + 1, v + 3, inSpace);
    }
}

// Separate segments join only where one pair ends at the point the next one starts from.
void Polyline::MiterPairs(int32_t i, int32_t last, bool closed, bool inSpace) {
    if (closed) CloseMiter(inSpace);
    int32_t v = ((i + 1) / 2) * 4;
    for (; i < last; i += 2) {
        const bool meet = isFlat ? (*flatPoints)[i] == (*flatPoints)[i + 1] : (*spacePoints)[i] == (*spacePoints)[i + 1];
        if (meet) {
            MiterCorner(v - 4, v - 2, v, v + 2, inSpace);
            MiterCorner(v - 3, v - 1, v + 1, v + 3, inSpace);
        }
        v += 4;
    }
}

}  // namespace VectorLines
