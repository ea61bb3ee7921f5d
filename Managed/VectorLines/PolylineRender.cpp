// The two render calls: through the overlay camera in pixels, or into the scene through the
// scene camera; the point range, the overlay bounds and the normals and tangents built once.
#include <algorithm>
#include <cmath>

#include "Managed/OrvexEngine/Bounds.h"
#include "Managed/OrvexEngine/Camera.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Matrix4x4.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"
#include "Managed/OrvexEngine/Vector4.h"
#include "Managed/VectorLines/Polyline.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"

namespace VectorLines {

using OrvexEngine::IsLiveReference;
using OrvexEngine::Matrix4x4;

void Polyline::RenderFlat() { RenderFlat(nullptr); }

// An anchor whose object was destroyed counts as none, as a null one does.
void Polyline::RenderFlat(const ScriptRef<OrvexEngine::Transform>& anchorTransform) {
    if (failed || !visible) return;
    TakeNextSceneCamera();
    if (!IsLiveReference(overlayCamera)) {
        PrepareOverlayCamera();
        if (!IsLiveReference(overlayCamera)) {
            ReportError(System::String::Concat("VectorLines: no overlay camera to draw the line '"_s, label, "'"_s));
            return;
        }
    }
    const bool useAnchor = IsLiveReference(anchorTransform);
    if (useAnchor) anchor = anchorTransform;
    if (CountDisagrees()) return;
    if (isDots) {
        BuildFlatDots(anchorTransform);
        return;
    }
    if (TaperMisused()) return;
    const Matrix4x4 m = useAnchor ? anchorTransform->get_localToWorldMatrix() : Matrix4x4::get_identity();
    SetCurrentZ();
    int32_t first = 0, last = 0;
    GetRange(first, last);
    if (isFlat)
        BuildFlatStrip(first, last, m, useAnchor);
    else
        BuildProjected(first, last, m, useAnchor);
    if (!FinishMesh(false)) return;
    mesh->set_vertices(meshVertices);
    BuildNormalsIfWanted();
    if (mesh->get_bounds().get_center().x != float(ScreenWidth() / 2)) FitOverlayBounds();
}

void Polyline::RenderInSpace() { RenderInSpace(nullptr); }

void Polyline::RenderInSpace(const ScriptRef<OrvexEngine::Transform>& anchorTransform) {
    if (failed || !visible) return;
    TakeNextSceneCamera();
    if (!IsLiveReference(sceneCamera)) {
        if (ScriptRef<OrvexEngine::Camera> main = OrvexEngine::Camera::get_main(); IsLiveReference(main)) UseSceneCamera(main);
        if (!IsLiveReference(sceneCamera)) {
            ReportError(System::String::Concat("VectorLines: no scene camera to draw the line '"_s, label, "' in space"_s));
            return;
        }
    }
    if (isFlat) {
        ReportError(System::String::Concat("VectorLines: the 2-D line '"_s, label, "' cannot be drawn in space"_s));
        return;
    }
    const bool useAnchor = IsLiveReference(anchorTransform);
    if (useAnchor) anchor = anchorTransform;
    if (CountDisagrees()) return;
    if (isDots) {
        BuildSpaceDots(anchorTransform);
        return;
    }
    if (TaperMisused()) return;
    // The layer setter moves the host while it is there: one gone with its level has none to move.
    if (renderLayer == -1) SetRenderLayer(spaceLayer);
    int32_t first = 0, last = 0;
    GetRange(first, last);
    const Matrix4x4 m = useAnchor ? anchorTransform->get_localToWorldMatrix() : Matrix4x4::get_identity();
    BuildInSpace(first, last, m, useAnchor);
    if (!FinishMesh(true)) return;
    mesh->set_vertices(meshVertices);
    mesh->RecalculateBounds();
    BuildNormalsIfWanted();
}

// Checked before the builders walk the count's points: a count past the points read beyond them on
// every call.
bool Polyline::CountDisagrees() {
    GetCheckedCount();
    return failed;
}

bool Polyline::TaperMisused() {
    if (!taperWidths || halfWidths->GetLength() != 1 || GetCheckedCount() <= 2) return false;
    ReportError(System::String::Concat("VectorLines: the tapered line '"_s, label, "' needs more than one width"_s));
    return true;
}

void Polyline::SetCurrentZ() {
    if (overlayIsOrthographic)
        currentZ = float(101 - sortOrder);
    else
        currentZ = float(double(float(ScreenHeight() / 2)) + double(float(100 - sortOrder) * 0.0001f));
}

void Polyline::GetRange(int32_t& first, int32_t& last) {
    // A range set for more points than the line now has draws the points there are; one far
    // outside them wrapped when counted in vertices, and reached before the first vertex.
    first = std::min(PairStart(std::clamp(rangeFirst, 0, count)), count);
    last = std::clamp(rangeLast == 0 ? count - 1 : rangeLast, -1, count - 1);
    if (hideBefore > 0) {
        first = std::min(PairStart(std::min(hideBefore, count)), count);
        ClearSegments(0, first);
    }
    // Separate segments are cleared by whole pairs: the pair ending at hideFrom is the walk's last,
    // and one the range left behind would keep half its corners with the other half at the origin.
    if (hideFrom < count) {
        last = std::max(hideFrom, -1);
        ClearSegments(PairStart(std::max(hideFrom, 0)), count);
    }
}

void Polyline::ClearSegments(int32_t from, int32_t to) {
    // The end past the last segment of a strip is the end of the body.
    const int32_t perPoint = isStrip ? 4 : 2;
    const int32_t begin = std::max(perPoint * from, 0), end = std::min(perPoint * to, bodyVertexCount);
    for (int32_t v = begin; v < end; ++v) (*meshVertices)[v] = Vector3(0, 0, 0);
    // A line drawn in space miters on its screen corners: hidden ones must not keep an earlier draw's.
    if (screenCorners)
        for (int32_t v = begin; v < end; ++v) (*screenCorners)[v] = Vector3(0, 0, 0);
}

void Polyline::FitOverlayBounds() {
    const float w = float(ScreenWidth() / 2), h = float(ScreenHeight() / 2);
    const float width = float(ScreenWidth()), height = float(ScreenHeight());
    OrvexEngine::Bounds bounds;
    bounds.set_center(Vector3(w, h, overlayIsOrthographic ? 50.5f : h));
    bounds.set_extents(Vector3(100 * width, 100 * height, overlayIsOrthographic ? 51.0f : 0.1f));
    mesh->set_bounds(bounds);
}

void Polyline::BuildNormalsIfWanted() {
    if (wantNormals && !normalsBuilt) {
        mesh->RecalculateNormals();
        normalsBuilt = true;
    }
    if (wantTangents && !tangentsBuilt) {
        BuildTangents();
        tangentsBuilt = true;
    }
}

void Polyline::BuildTangents() {
    if (!wantNormals) {
        wantNormals = true;
        mesh->RecalculateNormals();
    }
    const Array<int32_t> triangles = mesh->get_triangles();
    const Array<Vector2> uvs = mesh->get_uv();
    const Array<Vector3> normals = mesh->get_normals();
    const int32_t n = meshVertices->GetLength();
    const Array<Vector3> sSums = ScriptArrayOf<Vector3>::Create(n);
    const Array<Vector3> tSums = ScriptArrayOf<Vector3>::Create(n);
    const Array<OrvexEngine::Vector4> tangents = ScriptArrayOf<OrvexEngine::Vector4>::Create(n);
    ScriptArrayOf<Vector3>& points = *meshVertices;
    for (int32_t k = 0; k + 2 < triangles->GetLength(); k += 3) {
        const int32_t i1 = (*triangles)[k], i2 = (*triangles)[k + 1], i3 = (*triangles)[k + 2];
        const Vector3 p1 = points[i1], p2 = points[i2], p3 = points[i3];
        const Vector2 t1 = (*uvs)[i1], t2 = (*uvs)[i2], t3 = (*uvs)[i3];
        const float x1 = p2.x - p1.x, x2 = p3.x - p1.x, y1 = p2.y - p1.y, y2 = p3.y - p1.y, z1 = p2.z - p1.z, z2 = p3.z - p1.z;
        const float s1 = t2.x - t1.x, s2 = t3.x - t1.x, v1 = t2.y - t1.y, v2 = t3.y - t1.y;
        // Degenerate texture coordinates give no direction: such a triangle adds nothing.
        const float r = 1.0f / (s1 * v2 - s2 * v1);
        if (!std::isfinite(r)) continue;
        const Vector3 sdir((v2 * x1 - v1 * x2) * r, (v2 * y1 - v1 * y2) * r, (v2 * z1 - v1 * z2) * r);
        const Vector3 tdir((s1 * x2 - s2 * x1) * r, (s1 * y2 - s2 * y1) * r, (s1 * z2 - s2 * z1) * r);
        for (const int32_t i : {i1, i2, i3}) {
            (*sSums)[i] = (*sSums)[i] + sdir;
            (*tSums)[i] = (*tSums)[i] + tdir;
        }
    }
    for (int32_t a = 0; a < n && a < normals->GetLength(); ++a) {
        const Vector3 nrm = (*normals)[a], s = (*sSums)[a];
        const Vector3 t = Vector3::Normalize(s - nrm * Vector3::Dot(nrm, s));
        const float w = Vector3::Dot(Vector3::Cross(nrm, s), (*tSums)[a]) < 0 ? -1.0f : 1.0f;
        (*tangents)[a] = OrvexEngine::Vector4(t.x, t.y, t.z, w);
    }
    mesh->set_tangents(tangents);
}

}  // namespace VectorLines
