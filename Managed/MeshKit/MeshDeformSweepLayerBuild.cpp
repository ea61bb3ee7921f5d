// The sweep layer's fill: every row a copy of the section placed by the builder's path frame,
// shaped by the scale, twist, offset, fit and clamp settings; texture coordinates and colours per
// row; the body triangles between neighbouring rows; the caps from the first and last rows.
#include <cmath>
#include <utility>

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformEditorUtility.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSweepLayer.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Managed/OrvexEngine/Transform.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::AnimationCurve;
using OrvexEngine::Color;

// Each channel has its own curve. Build passes the row's share of the sweep from 0 to 1, not its
// position on the path, so the colours span the built stretch wherever it starts.
Color ColorAt(const ScriptRef<AnimationCurve>& r, const ScriptRef<AnimationCurve>& g, const ScriptRef<AnimationCurve>& b,
              const ScriptRef<AnimationCurve>& a, float t) {
    return Color(r->Evaluate(t), g->Evaluate(t), b->Evaluate(t), a->Evaluate(t));
}

void FillColors(ScriptArrayOf<Color>& colors, Color value) {
    for (int32_t i = 0; i < colors.GetLength(); ++i) colors[i] = value;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;
using OrvexEngine::IsLiveReference;
using OrvexEngine::Mathf;

// Fills the arrays that Prepare sized, so rows, section points and array lengths must be from the
// same preparation. The result is `first` itself, not the next free vertex. With an unsampled
// section cols is 0 and the row loop writes nothing.
int32_t MeshDeformSweepLayer::Build(const Builder& builder, int32_t first) {
    if (frozen || !IsLiveReference(pathShape) || !IsLiveReference(sectionShape)) return KeepGeometry(first);
    // Remembered so that KeepGeometry can later tell how far the faces have to move.
    facesFirst = first;
    const ScriptRef<MeshDeformSpline> pathSpline = pathShape->splines->get_Item(pathSplineIndex);
    const ScriptRef<MeshDeformSpline> sectionSpline = sectionShape->splines->get_Item(sectionSplineIndex);
    const int32_t cols = sectionPoints->GetLength();
    const bool withColors = builder->useColors;
    // In path mode the texture coordinate counts from the start of the path, in the others from
    // the first row: with pathStart at 0.25 the first row gets 0.25 or 0.
    const float uStart = uvStartMode != MeshDeformSweepUvStart::Path ? pathStart : 0;
    Matrix4x4 world = Matrix4x4::get_identity();
    if (planarV && planarMode == MeshDeformSweepPlanarMode::World)
        world = useCustomMatrix ? customMatrix : get_transform()->get_localToWorldMatrix();
    float sx = 1, sy = 1;
    int32_t v = 0;
    for (int32_t r = 0; r < rows; ++r) {
        // f runs from 0 to 1 over the rows, t over the chosen stretch of the path. With a start of
        // 0.25, an extent of 0.5 and 5 rows, row 2 has f = 0.5 and t = 0.5.
        const float f = float(r) / float(rows - 1);
        const float t = pathStart + pathExtent * f;
        Vector3 rowOffset = offset;
        if (useOffsetCurveX) rowOffset.x += offsetCurveX->Evaluate(t);
        if (useOffsetCurveY) rowOffset.y += offsetCurveY->Evaluate(t);
        if (useOffsetCurveZ) rowOffset.z += offsetCurveZ->Evaluate(t);
        Matrix4x4 frame = builder->GetFrameMatrix(pathSpline, t, true);
        // Multiplied on the right, the twist turns the section in its own plane before the frame
        // places it on the path.
        if (useTwist) frame = frame * MeshDeformEditorUtility::RotationZ(twistCurve->Evaluate(t) * twistAngle * 0.017453292f);
        // The phase slides the curve along the sweep and wraps round: f = 0.75 with a phase of 0.5
        // reads the curve at 0.25.
        if (useScaleCurveX) sx = scaleCurveX->Evaluate(Mathf::Repeat(f + scaleCurveXPhase, 1));
        if (!separateScaleY) sy = sx;
        else if (useScaleCurveY) sy = scaleCurveY->Evaluate(Mathf::Repeat(f + scaleCurveYPhase, 1));
        const Vector3 k(sectionScale.x * sx, sectionScale.y * sy, 1);
        // The heights of the section's highest and lowest levels after placing, taken at x = 0.
        // The fitting below measures each point against them.
        const Vector3 top = frame.MultiplyPoint(Vector3(0, sectionMax.y * k.y, 0));
        const Vector3 bottom = frame.MultiplyPoint(Vector3(0, sectionMin.y * k.y, 0));
        const float h = 1 / (sectionSize.y * k.y);
        // A section without height has no bottom or top to move apart: it stays as it is.
        const bool fits = std::isfinite(h);
        const Color rowColor = withColors ? ColorAt(colorCurveR, colorCurveG, colorCurveB, colorCurveA, f) : Color();
        for (int32_t j = 0; j < cols; ++j, ++v) {
            const Vector3 sp = (*sectionPoints)[j];
            Vector3 p = frame.MultiplyPoint3x4(Vector3(sp.x * k.x, sp.y * k.y, sp.z));
            if (clampBottom && p.y < bottomClamp) p.y = bottomClamp;
            // The top stays and the bottom is pulled to bottomHeight, with the points between
            // stretched in proportion. With the top at 5, a height of 2 and bottomHeight 0, a
            // point at 4 goes to 2.5. The clamp above has already acted on p.y.
            if (fitBottom && fits) p.y = Mathf::Lerp(bottomHeight, top.y, 1 - (top.y - p.y) * h);
            if (clampTop && p.y > topClamp) p.y = topClamp;
            // The mirror case: the bottom stays and the top goes to topHeight. With the bottom at
            // 3, a height of 2 and topHeight 10, a point at 4 goes to 6.5.
            if (fitTop && fits) p.y = Mathf::Lerp(bottom.y, topHeight, (p.y - bottom.y) * h);
            (*vertices)[v] = p + rowOffset;
            // Planar coordinates are read from p before the row offset is added, so moving the
            // sweep by its offset does not slide the texture.
            const Vector3 q = planarMode == MeshDeformSweepPlanarMode::World ? world.MultiplyPoint(p) : p;
            float a = 0, b = (*sectionUvs)[j].y - sectionStart;
            if (!planarU) {
                a = t - uStart;
                if (uvInLengthUnits) {
                    a *= pathSpline->length;
                    b *= sectionSpline->length;
                }
            } else {
                a = q.get_Item(planarUAxis);
            }
            // In section mode the value is already in sectionUvs, put there by SampleSection.
            if (planarV && planarMode != MeshDeformSweepPlanarMode::Section) b = q.get_Item(planarAxis);
            // Swapped before scale and offset, so uvScale.x acts on whichever coordinate ends up
            // as x.
            if (swapUv) std::swap(a, b);
            (*uvs)[v] = Vector2(a * uvScale.x + uvOffset.x, b * uvScale.y + uvOffset.y);
            if (withColors) (*colors)[v] = rowColor;
        }
    }
    // AllocateArrays gave a disabled component an empty index array, so writing faces then would
    // run past its end.
    if (get_enabled()) WriteBodyTriangles(first, cols);
    // Caps have vertices of their own, numbered straight after the body in the order
    // CopyBodyAndCaps copies them.
    int32_t capFirst = first + vertices->GetLength();
    if (startCap) {
        WriteCap(startCapVertices, startCapUvs, startCapTriangles, capTriangleList, sectionPoints, 0, startCapUvRotation, startCapUvScale,
                 startCapUvOffset, false, capFirst);
        if (withColors) FillColors(*startCapColors, ColorAt(colorCurveR, colorCurveG, colorCurveB, colorCurveA, 0));
        capFirst += startCapVertices->GetLength();
    }
    if (endCap) {
        // The last row begins cols vertices before the end of the body.
        WriteCap(endCapVertices, endCapUvs, endCapTriangles, capTriangleList, sectionPoints, vertices->GetLength() - cols,
                 endCapUvRotation, endCapUvScale, endCapUvOffset, true, capFirst);
        if (withColors) FillColors(*endCapColors, ColorAt(colorCurveR, colorCurveG, colorCurveB, colorCurveA, 1));
    }
    return first;
}

// Faces written for 100 and now placed at 140 have 40 added to every index. The new start is
// stored, so a second call with the same `first` changes nothing.
int32_t MeshDeformSweepLayer::KeepGeometry(int32_t first) {
    const int32_t shift = first - facesFirst;
    facesFirst = first;
    if (shift == 0) return first;
    for (const Indices& faces : {triangles, startCapTriangles, endCapTriangles})
        if (faces)
            for (int32_t i = 0; i < faces->GetLength(); ++i) (*faces)[i] += shift;
    return first;
}

void MeshDeformSweepLayer::WriteBodyTriangles(int32_t first, int32_t columns) {
    ScriptArrayOf<int32_t>& out = *triangles;
    int32_t rowStart = first, w = 0;
    const int32_t c = columns;
    for (int32_t r = 0; r + 1 < rows; ++r, rowStart += columns) {
        for (int32_t j = firstSectionPoint; j < lastSectionPoint; ++j) {
            const int32_t a = rowStart + j;
            // With a = 0 and 5 columns the faces are 6, 1, 0 and 5, 6, 0. The flipped set holds
            // the same two triangles in reverse order, which turns the side they face.
            const int32_t quad[2][6] = {{a + 1 + c, a + 1, a, a + c, a + 1 + c, a}, {a, a + 1, a + 1 + c, a, a + 1 + c, a + c}};
            for (const int32_t index : quad[flipFaces ? 1 : 0]) out[w++] = index;
        }
    }
}

void MeshDeformSweepLayer::WriteCap(const Points& capVertices, const Uvs& capUvs, const Indices& capTriangles,
                                    const ScriptRef<System::List<int32_t>>& capList, const Points& capSection, int32_t bodyFirst,
                                    float uvRotation, Vector2 capUvScale, Vector2 capUvOffset, bool reverse, int32_t capFirst) {
    const Matrix4x4 turn = Matrix4x4::TRS(Vector3(0, 0, 0), OrvexEngine::Quaternion::Euler(0, 0, uvRotation), Vector3(1, 1, 1));
    const int32_t n = capVertices->GetLength();
    for (int32_t i = 0; i < n; ++i) {
        // Copied from the finished body row, so the cap's rim meets the body exactly after scale,
        // twist, fitting and offset. The body loop must have run first.
        const Vector3 p = (*vertices)[bodyFirst + i];
        (*capVertices)[i] = p;
        const Vector3 q = turn.MultiplyPoint(Vector3((*capSection)[i].x, p.y, (*capSection)[i].z));
        (*capUvs)[i] = Vector2(q.x * capUvScale.x + capUvOffset.x, q.y * capUvScale.y + capUvOffset.y);
    }
    // The end cap winds the other way round from the start cap; flipping turns both.
    const bool reversed = reverse != flipFaces;
    const int32_t count = capList->get_Count();
    for (int32_t i = 0; i + 2 < count; i += 3) {
        // Swapping the first and last corner reverses the winding. The list counts section points
        // from 0, and capFirst turns that into mesh indices: 0, 1, 2 with capFirst 140 becomes
        // 142, 141, 140 when reversed.
        const int32_t i0 = capList->get_Item(i), i1 = capList->get_Item(i + 1), i2 = capList->get_Item(i + 2);
        (*capTriangles)[i] = (reversed ? i2 : i0) + capFirst;
        (*capTriangles)[i + 1] = i1 + capFirst;
        (*capTriangles)[i + 2] = (reversed ? i0 : i2) + capFirst;
    }
}

}  // namespace MeshKit
