// The loft's fill: one row per path division, each the eased blend of the sections around its
// path fraction, scaled, offset and placed by the row's frame; texture coordinates from the
// blended section coordinate or a planar mapping; the grid's triangles and the two caps.
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformEase.h"
#include "Managed/MeshKit/MeshDeformEaseFunction.h"
#include "Managed/MeshKit/MeshDeformEditorUtility.h"
#include "Managed/MeshKit/MeshDeformLoftLayer.h"
#include "Managed/MeshKit/MeshDeformLoftSection.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using OrvexEngine::Mathf;
using OrvexEngine::Quaternion;

// Fills the arrays that Prepare sized from the sections it sampled, so Prepare must have run with
// the same settings. A frozen layer, a missing path or fewer than two sections goes to
// KeepGeometry instead.
int32_t MeshDeformLoftLayer::Build(const Builder&, int32_t first) {
    if (frozen || !IsLiveReference(pathShape) || !pathShape->splines || pathShape->splines->get_Count() == 0 || sections->get_Count() < 2)
        return KeepGeometry(first);
    facesFirst = first;
    const ScriptRef<MeshDeformSpline> pathSpline = pathShape->splines->get_Item(0);
    const int32_t c = loftColumns;
    const Matrix4x4 base = usePathTransform ? pathShape->get_transform()->get_localToWorldMatrix() : Matrix4x4::get_identity();
    float sx = 1, sy = 1;
    Vector3 curveOffset(0, 0, 0);
    // With pathStart 0.25 the coordinate along the path runs from 0 to 1 in the Path mode and from
    // 0.25 to 1.25 in the others, before scale and offset.
    const float uStart = uvStartMode != MeshDeformSweepUvStart::Path ? pathStart : 0;
    const float length = pathSpline->length;
    // The scale is taken per path length: at scale 1 and length 10, a point 10 units along z gets
    // 1, before rotation and offset.
    const Matrix4x4 planar = Matrix4x4::TRS(Vector3(uvOffset.x, 0, uvOffset.y), Quaternion::Euler(uvRotation.x, uvRotation.y, 0),
                                            Vector3(uvScale.x / length, 1, uvScale.y / length));
    for (int32_t r = 0; r <= pathDivisions; ++r) {
        const float f = float(r) / float(pathDivisions);
        float t = pathStart + pathExtent * f;
        if (pathSpline->closed) t = Mathf::Repeat(t, 1);
        if (useLoftScaleX) sx = loftScaleCurveX->Evaluate(t);
        if (useLoftScaleY) sy = loftScaleCurveY->Evaluate(t);
        Matrix4x4 row = base * GetPathFrame(pathSpline, t, pathShape->byDistance);
        // Multiplied on the right, the twist turns the section about its own z axis, which the
        // frame then points along the path.
        if (useTwist) row = row * MeshDeformEditorUtility::RotationZ(twistCurve->Evaluate(t) * 0.017453292f);
        float e = 0;
        const int32_t i = EasedSection(t, e);
        const ScriptRef<MeshDeformLoftSection> a = sections->get_Item(i), b = sections->get_Item(i + 1);
        if (useOffsetCurveX) curveOffset.x = offsetCurveX->Evaluate(t);
        if (useOffsetCurveY) curveOffset.y = offsetCurveY->Evaluate(t);
        if (useOffsetCurveZ) curveOffset.z = offsetCurveZ->Evaluate(t);
        // Sections of unequal point counts blend only the points they share within the grid.
        const int32_t n = Mathf::Min(Mathf::Min(a->points->GetLength(), b->points->GetLength()), c);
        for (int32_t j = 0; j < n; ++j) {
            Vector3 p = Vector3::Lerp((*a->points)[j], (*b->points)[j], e);
            // The loft scale acts before the curve offset, so it does not stretch that offset. The
            // curve offset turns with the row's frame, while the layer's offset is added after it
            // and keeps its direction.
            if (useLoftScaleX) p.x *= sx;
            if (useLoftScaleY) p.y *= sy;
            p = row.MultiplyPoint3x4(p + curveOffset) + offset;
            (*vertices)[c * r + j] = p;
            if (!planarUv) {
                const float x = Mathf::Lerp((*a->uvs)[j].x, (*b->uvs)[j].x, e);
                (*uvs)[c * r + j] = Vector2(x * uvScale.x + uvOffset.x, (uStart + f) * uvScale.y + uvOffset.y);
            } else {
                // The planar mapping reads the finished position from above, so its height has no
                // effect.
                const Vector3 q = planar.MultiplyPoint(Vector3(p.x, 0, p.z));
                (*uvs)[c * r + j] = Vector2(q.x, q.z);
            }
        }
    }
    WriteLoftTriangles(first);
    // The caps' indices continue after the grid: with first = 100 and 85 grid vertices the start
    // cap begins at 185, and the end cap after it, or at 185 itself when there is no start cap.
    int32_t capFirst = first + vertices->GetLength();
    if (startCap) {
        WriteCap(startCapVertices, startCapUvs, startCapTriangles, capTriangleList, sectionPoints, 0, startCapUvRotation, startCapUvScale,
                 startCapUvOffset, false, capFirst);
        capFirst += startCapVertices->GetLength();
    }
    if (endCap) {
        // The grid offset passed is where the last row begins when the cap has one vertex per
        // column: 85 - 5 = 80, which is row 16 of 5 columns.
        WriteCap(endCapVertices, endCapUvs, endCapTriangles, endCapTriangleList, endSectionPoints,
                 vertices->GetLength() - endCapVertices->GetLength(), endCapUvRotation, endCapUvScale, endCapUvOffset, true, capFirst);
    }
    return first;
}

// Writes exactly the (loftRows - 1) * (loftColumns - 1) * 6 indices that Prepare made room for.
void MeshDeformLoftLayer::WriteLoftTriangles(int32_t first) {
    ScriptArrayOf<int32_t>& out = *triangles;
    const int32_t c = loftColumns;
    int32_t w = 0;
    for (int32_t r = 0; r + 1 < loftRows; ++r) {
        for (int32_t j = 0; j + 1 < c; ++j) {
            const int32_t a = first + c * r + j;
            // The second order is the first with its winding reversed. With 5 columns and first =
            // 0, row 1 and column 2 give a = 7: 13, 12, 7 and 7, 8, 13, or flipped 7, 12, 13 and
            // 13, 8, 7.
            const int32_t quad[2][6] = {{a + c + 1, a + c, a, a, a + 1, a + c + 1}, {a, a + c, a + c + 1, a + c + 1, a + 1, a}};
            for (const int32_t index : quad[flipFaces ? 1 : 0]) out[w++] = index;
        }
    }
}

}  // namespace MeshKit
