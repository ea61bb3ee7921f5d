// The sweep layer's settings, its answers to the builder and its sizing: the section sampled into
// points, texture coordinates and in-plane normals, the rows counted along the path, the body and
// cap arrays reallocated only when their lengths change.
#include "Managed/MeshKit/MeshDeformSweepLayer.h"

#include <cmath>
#include <string>

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshDeformTriangulator.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using MeshKit::MeshDeformShape;
using MeshKit::MeshDeformSpline;

// Lower bound first, so an empty list leaves -1.
int32_t ClampSplineIndex(int32_t index, int32_t count) {
    if (index < 0) index = 0;
    if (index > count - 1) index = count - 1;
    return index;
}

// The shape's spline list is there and holds at least one spline.
bool HasSplines(const ScriptRef<MeshDeformShape>& shape) { return shape->splines && shape->splines->get_Count() > 0; }

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;
using OrvexEngine::IsLiveReference;
using OrvexEngine::Mathf;

// The defaults leave the sweep neutral: scale curves sit at 1 because they multiply, while twist
// and offset curves sit at 0 because they add. The colour curves start at 0 in all four channels,
// alpha included, so a build with colours on writes zero colours until those curves are keyed.
void MeshDeformSweepLayer::ctor() {
    scaleCurveX = FlatCurve(1);
    scaleCurveY = FlatCurve(1);
    sectionPointList = New<System::List<Vector3>>();
    sectionUvList = New<System::List<Vector2>>();
    capTriangleList = New<System::List<int32_t>>();
    offsetCurveX = FlatCurve(0);
    offsetCurveY = FlatCurve(0);
    offsetCurveZ = FlatCurve(0);
    twistCurve = FlatCurve(0);
    colorCurveR = FlatCurve(0);
    colorCurveG = FlatCurve(0);
    colorCurveB = FlatCurve(0);
    colorCurveA = FlatCurve(0);
    pathExtent = 1;
    pathStep = 0.1f;
    sectionExtent = 1;
    sectionStep = 0.1f;
    sectionScale = Vector3(1, 1, 1);
    // In degrees; SampleSection turns them into radians. A quarter turn about x brings a section
    // drawn in the x-z plane into the x-y plane, where Prepare takes its normals and Build applies
    // the section scale and reads the height.
    sectionRotation = Vector3(90, 0, 0);
    uvScale = Vector2(1, 1);
    includeKnots = true;
    swapUv = true;
    uvInLengthUnits = true;
    customMatrix = Matrix4x4::get_identity();
    alignSection = true;
    startCapUvScale = Vector2(1, 1);
    endCapUvScale = Vector2(1, 1);
    // Degrees reached where the twist curve is 1: Build multiplies the two, so a curve value of
    // 0.5 turns the section by 45.
    twistAngle = 90;
    // The base constructor runs last, so a value it gives to a field also set above would be the
    // one that stays.
    MeshDeformLayer::ctor();
}

ScriptRef<MeshDeformLayer> MeshDeformSweepLayer::CopyTo(const ScriptRef<OrvexEngine::GameObject>& target) {
    // The copy is of this layer's own class, so a loft copies as a loft.
    AddCopyTo(target);
    return nullptr;
}

// The order of body, start cap, end cap has to match the one in which Build numbers the cap
// vertices, or the cap faces would point at other vertices. With 40 body vertices, 4 per cap and
// `first` at 100, the parts land at 100, 140 and 144.
void MeshDeformSweepLayer::CopyBodyAndCaps(Points& allVertices, Uvs& allUvs, Colors* allColors, int32_t first) {
    const auto copyPart = [&](const Points& v, const Uvs& uv, const Colors& colour) {
        CopyIntoArray(v, *allVertices, first);
        CopyIntoArray(uv, *allUvs, first);
        if (allColors) CopyIntoArray(colour, **allColors, first);
        // The lambda holds `first` by reference, so each part moves the start of the next one. The
        // caller's own value is untouched, since the method took it by value.
        first += ArrayLength(v);
    };
    copyPart(vertices, uvs, colors);
    if (startCap) copyPart(startCapVertices, startCapUvs, startCapColors);
    if (endCap) copyPart(endCapVertices, endCapUvs, endCapColors);
}

void MeshDeformSweepLayer::CopyGeometryWithColors(Points& allVertices, Uvs& allUvs, Colors& allColors, int32_t first) {
    CopyBodyAndCaps(allVertices, allUvs, &allColors, first);
}

void MeshDeformSweepLayer::CopyGeometry(Points& allVertices, Uvs& allUvs, int32_t first) { CopyBodyAndCaps(allVertices, allUvs, nullptr, first); }

MeshDeformLayer::Indices MeshDeformSweepLayer::GetTriangles(int32_t submesh) {
    if (submesh == 0) return triangles;
    // Sub-mesh 1 is the start cap only while that cap is on; with the end cap alone, 1 means the
    // end cap. Any other number also falls through to the end cap, so callers keep below
    // GetSubmeshCount.
    return submesh == 1 && startCap ? startCapTriangles : endCapTriangles;
}

ScriptRef<OrvexEngine::Material> MeshDeformSweepLayer::GetMaterial(int32_t submesh) {
    if (submesh == 0) return material;
    // This has to make the same choice as GetTriangles, or a cap would be drawn with the other
    // cap's material.
    return submesh == 1 && startCap ? startCapMaterial : endCapMaterial;
}

int32_t MeshDeformSweepLayer::GetSubmeshCount() { return 1 + (startCap ? 1 : 0) + (endCap ? 1 : 0); }

// The switches are asked as well as the array lengths, because turning a cap off does not empty
// its arrays. The sum equals what CopyBodyAndCaps writes.
int32_t MeshDeformSweepLayer::GetVertexCount() {
    return ArrayLength(vertices) + (startCap ? ArrayLength(startCapVertices) : 0) + (endCap ? ArrayLength(endCapVertices) : 0);
}

// Besides answering, this writes the clamped spline indices back to the layer. Prepare,
// AllocateArrays and Build then use them without a range check, so they count on this having
// passed for the present shapes.
bool MeshDeformSweepLayer::CanBuild() {
    // An inactive layer or one without its shapes returns plain false, with no refusal message: it
    // has nothing to build rather than a bad setting.
    if (!active || !IsLiveReference(sectionShape) || !IsLiveReference(pathShape) || !pathShape->splines || !sectionShape->splines)
        return false;
    // Clamping comes before the test for empty lists. With no splines the index becomes -1, and
    // the HasSplines check refuses before anything is looked up with it; once splines exist, the
    // next call raises it to 0.
    pathSplineIndex = ClampSplineIndex(pathSplineIndex, pathShape->splines->get_Count());
    sectionSplineIndex = ClampSplineIndex(sectionSplineIndex, sectionShape->splines->get_Count());
    if (!HasSplines(pathShape) || !HasSplines(sectionShape)) return RefuseSetting("the sweep's path or section shape has no spline");
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones. AllocateArrays divides the path length by this value.
    if (!(pathStep > 0)) return RefuseSetting("the sweep's path step is not above 0");
    // Both lengths are divisors later on: the section's in SampleSection for knot coordinates, the
    // path's in RebuildKnotCurves for key times.
    if (!HasLength(pathShape->splines->get_Item(pathSplineIndex)) || !HasLength(sectionShape->splines->get_Item(sectionSplineIndex)))
        return RefuseSetting("the sweep's path or section spline has no length");
    // The section's shift is read from both first knots at every build.
    if (alignSection && !HasFirstKnot(sectionShape->splines->get_Item(0)))
        return RefuseSetting("the sweep's section shape's first spline has no knot to align to");
    return AcceptSettings();
}

ScriptRef<MeshDeformSpline> MeshDeformSweepLayer::GetPathSpline() {
    if (!IsLiveReference(pathShape) || !pathShape->splines) return nullptr;
    // The index is tested rather than clamped here, because this can be asked when CanBuild has
    // not yet brought it into range, for instance while it is still -1.
    if (pathSplineIndex < 0 || pathSplineIndex >= pathShape->splines->get_Count()) return nullptr;
    return pathShape->splines->get_Item(pathSplineIndex);
}

// The steps depend on each other: the section is sampled first, the normals and bounds are taken
// from the sampled points, and the arrays are sized last from the number of points. Build then
// fills those arrays without checking their lengths.
bool MeshDeformSweepLayer::Prepare(const Builder& builder) {
    const ScriptRef<MeshDeformSpline> spline = sectionShape->splines->get_Item(sectionSplineIndex);
    // SampleSection only appends, so the points of the previous build have to go first. The list
    // objects themselves are kept and refilled.
    sectionPointList->Clear();
    sectionUvList->Clear();
    // On a disabled component both lists stay empty, so n is 0 and the body gets no vertices.
    if (get_enabled()) SampleSection(spline);
    sectionPoints = sectionPointList->ToArray();
    sectionUvs = sectionUvList->ToArray();
    const int32_t n = sectionPoints->GetLength();
    sectionNormals = ScriptArrayOf<Vector3>::Create(n);
    for (int32_t i = 0; i + 1 < n; ++i) {
        // The segment to the next point, turned a quarter in the x-y plane, is that point's
        // normal: (2, 0) becomes (0, 2). It keeps the segment's length, so it is not a unit
        // vector.
        const Vector3 d = (*sectionPoints)[i + 1] - (*sectionPoints)[i];
        (*sectionNormals)[i] = Vector3(-d.y, d.x, 0);
    }
    // The last point has no segment after it and takes the normal of the one before. A single
    // point has no segment at all, hence the test for two.
    if (n >= 2) (*sectionNormals)[n - 1] = (*sectionNormals)[n - 2];
    // The y parts of these bounds give Build the height it needs to fit the sweep to a bottom or
    // top level.
    sectionSize = MeshDeformUtility::GetBounds(sectionPoints, sectionMin, sectionMax);
    AllocateArrays(builder);
    return true;
}

void MeshDeformSweepLayer::SampleSection(const ScriptRef<MeshDeformSpline>& spline) {
    Matrix4x4 s = Matrix4x4::get_identity();
    MeshDeformMatrix::Translate(s, sectionOffset);
    // Degrees to radians: the factor is pi / 180.
    const Vector3 angles = sectionRotation * 0.017453292f;
    MeshDeformMatrix::Rotate(s, angles.x, angles.y, angles.z);
    // The floor keeps a zero, negative or tiny step from blowing up the division that gives the
    // sample count.
    const float step = sectionStep < 0.01f ? 0.01f : sectionStep;
    firstSectionPoint = 0;
    const bool closed = spline->closed;
    const bool byDistance = sectionShape->byDistance;
    float start = sectionStart;
    const float end = sectionStart + sectionExtent;
    if (closed && start < 0) start += 1;
    Vector3 align(0, 0, 0);
    // This shift puts the chosen spline's first knot on the first knot of the shape's spline 0, so
    // choosing another spline of the shape does not move the sweep sideways. For spline 0 itself
    // it is zero.
    if (alignSection) align = sectionShape->splines->get_Item(0)->points->get_Item(0)->position - spline->points->get_Item(0)->position;
    // A closed section may run across its seam: starting at 0.75 with an extent of 0.5 it ends at
    // 1.25, which is read at 0.25. An open spline gets its parameter unchanged.
    const auto wrap = [&](float t) { return closed ? Mathf::Repeat(t, 1) : t; };
    // The shift is added before the matrix, so it is rotated along with the section. The
    // coordinate goes into y and x stays 0; Build works out the along-path coordinate for each
    // row.
    const auto add = [&](Vector3 p, float coordinate) {
        sectionPointList->Add(s.MultiplyPoint3x4(p + align));
        sectionUvList->Add(Vector2(0, coordinate));
    };
    int32_t lastKnot = 0;
    // GetPoint also reports the knot it passed last, and the loop compares later samples with
    // that.
    add(spline->GetPoint(wrap(start), byDistance, lastKnot), sectionStart);
    // A section past the vertex limit is refused by the builder; more samples would only take longer.
    const int32_t count = Mathf::Min(ScriptFloatToInt32(spline->length * sectionExtent / step), MeshDeformBuilder::kMaxVertices);
    for (int32_t i = 1; i < count; ++i) {
        const float f = float(i) / float(count);
        int32_t knot = 0;
        const Vector3 sample = spline->GetPoint(wrap(sectionStart + f * sectionExtent), byDistance, knot);
        // Without this a corner lying between two samples would be cut off. All knots passed since
        // the last sample are added ahead of the sample itself: going from knot 1 to knot 3 adds
        // knots 2 and 3, which keeps the points in order along the spline.
        if (includeKnots && knot != lastKnot) {
            for (int32_t j = lastKnot + 1; j <= knot; ++j)
                add(spline->points->get_Item(j)->position, spline->points->get_Item(j - 1)->endDistance / spline->length);
        }
        lastKnot = knot;
        add(sample, sectionStart + f * sectionExtent);
    }
    int32_t ignored = 0;
    // The position is wrapped but the coordinate is not. On a full closed section the last point
    // therefore repeats the first one's position with coordinate 1 instead of 0, and the texture
    // runs up to the seam rather than back across the last face.
    add(spline->GetPoint(wrap(end), byDistance, ignored), end);
    // Together with firstSectionPoint this bounds the columns that get faces, both when the index
    // array is sized and when it is written.
    lastSectionPoint = sectionPointList->get_Count() - 1;
    // Only the section mode can be settled here, since it needs nothing but the section. The other
    // planar modes read the placed vertices and are left to Build.
    if (!planarV || planarMode != MeshDeformSweepPlanarMode::Section) return;
    const int32_t n = sectionPointList->get_Count();
    // Measured on the points already shifted and turned, so the axis is that of the section as it
    // is swept, not as it was drawn.
    float smallest = sectionPointList->get_Item(0).get_Item(planarAxis), largest = smallest;
    for (int32_t i = 1; i < n; ++i) {
        const float c = sectionPointList->get_Item(i).get_Item(planarAxis);
        smallest = Mathf::Min(smallest, c);
        largest = Mathf::Max(largest, c);
    }
    // A section flat on the axis has no range to measure: every point takes 0.
    const float range = largest - smallest;
    for (int32_t i = 0; i < n; ++i) {
        Vector2 uv = sectionUvList->get_Item(i);
        // Points at -1, 0 and 3 on the axis get 0, 0.25 and 1.
        uv.y = range != 0 ? (sectionPointList->get_Item(i).get_Item(planarAxis) - smallest) / range : 0;
        sectionUvList->set_Item(i, uv);
    }
}

void MeshDeformSweepLayer::AllocateArrays(const Builder& builder) {
    const ScriptRef<MeshDeformSpline> pathSpline = pathShape->splines->get_Item(pathSplineIndex);
    pathLength = pathSpline->length * pathExtent;
    rows = Mathf::CeilToInt(pathLength / pathStep);
    // Two rows are the fewest that make a strip of faces, and Build divides by rows - 1.
    if (rows < 2) rows = 2;
    // Rows past the builder's vertex limit are never built: a row beyond it is enough for the
    // builder to refuse the sweep, and more would only be sized (or overflow the count).
    const int32_t columns = sectionPoints->GetLength();
    // With a limit of 1000 and 100 columns this stops at 11 rows, or 1100 vertices. The inner 2
    // matters when the section alone exceeds the limit and the division gives 0; the test on
    // columns avoids dividing by zero for an unsampled section.
    if (columns > 0) rows = Mathf::Min(rows, Mathf::Max(2, MeshDeformBuilder::kMaxVertices / columns + 1));
    // One quad of two triangles per pair of neighbouring points in each strip between rows: 4 rows
    // of 5 points give 3 * 4 * 6 = 72 indices. On a disabled component the two section bounds may
    // still be those of an earlier sampling.
    bodyTriangleIndexCount = (rows - 1) * (lastSectionPoint - firstSectionPoint) * 6;
    // A disabled component samples no section and has no body: the faces of an enabled build,
    // kept, were drawn over the vertices of the layers that took its place.
    ReuseArray(triangles, get_enabled() ? bodyTriangleIndexCount : 0);
    bodyVertexCount = rows * sectionPoints->GetLength();
    ReuseArray(vertices, bodyVertexCount);
    ReuseArray(uvs, bodyVertexCount);
    if (builder->useColors) ReuseArray(colors, bodyVertexCount);
    AllocateCapArrays();
}

void MeshDeformSweepLayer::SizeCapArrays(Points& capVertices, Uvs& capUvs, Indices& capTriangles, int32_t points, int32_t indexCount) {
    // The texture array's length is not tested on its own; it follows the vertex array because the
    // two are made together.
    if (!capVertices || capVertices->GetLength() != points) {
        capVertices = ScriptArrayOf<Vector3>::Create(points);
        capUvs = ScriptArrayOf<Vector2>::Create(points);
    }
    // Sized apart from the points, since the same number of points can be cut into a different
    // number of triangles when the outline changes.
    ReuseArray(capTriangles, indexCount);
}

void MeshDeformSweepLayer::AllocateCapArrays() {
    // A section too wide for two rows is refused by the builder, so its caps are never drawn; clipping
    // the ears of that many points stalled every rebuild.
    const bool buildable = 2.0 * sectionPoints->GetLength() <= MeshDeformBuilder::kMaxVertices;
    // Both caps share one triangulation, because both close the same section; WriteCap reverses
    // the winding for one of them.
    if ((startCap || endCap) && buildable) capTriangleList = MeshDeformTriangulator::Triangulate(sectionPoints, capTriangleList);
    else if (startCap || endCap) capTriangleList->Clear();
    const int32_t n = sectionPoints->GetLength(), indexCount = capTriangleList->get_Count();
    if (startCap) {
        SizeCapArrays(startCapVertices, startCapUvs, startCapTriangles, n, indexCount);
        // Cap colours are sized whether or not the builder uses colours, unlike the body's; Build
        // fills them only when it does.
        ReuseArray(startCapColors, n);
    }
    if (endCap) {
        SizeCapArrays(endCapVertices, endCapUvs, endCapTriangles, n, indexCount);
        ReuseArray(endCapColors, n);
    }
}

void MeshDeformSweepLayer::OpenHelp() { MeshDeformHelp::Open("sweep-layer.html"_s); }

void MeshDeformSweepLayer::RebuildKnotCurves() {
    if (!IsLiveReference(pathShape)) return;
    // The index is used as it stands, so it has to be in range already, as CanBuild leaves it.
    const ScriptRef<MeshDeformSpline> pathSpline = pathShape->splines->get_Item(pathSplineIndex);
    // The order matters: the first four curves add to the sweep and are keyed at 0, the last two
    // multiply it and are keyed at 1. The array holds references, so the layer's own curve objects
    // are emptied and refilled.
    const Curve curves[] = {twistCurve, offsetCurveX, offsetCurveY, offsetCurveZ, scaleCurveX, scaleCurveY};
    for (const Curve& curve : curves)
        while (curve->get_length() > 0) curve->RemoveKey(0);
    const int32_t n = pathSpline->points->get_Count();
    for (int32_t i = 0; i < n; ++i) {
        // Key times are shares of the path's length: a distance of 4 on a path of 10 gives 0.4.
        const float t = pathSpline->points->get_Item(i)->endDistance / pathSpline->length;
        for (int32_t c = 0; c < 6; ++c) curves[c]->AddKey(t, c < 4 ? 0.0f : 1.0f);
    }
}

// Half a cosine wave: flat at both ends and steepest in the middle. From 2 to 6 it gives 2 at t =
// 0, 4 at 0.5 and 6 at 1. t is not clamped, and past 1 the value swings back towards `from`.
float MeshDeformSweepLayer::EaseCosine(float from, float to, float t) { return from + (to - from) / 2 * (1 - Mathf::Cos(3.1415927f * t)); }

// Returns the whole part and hands back the rest: 3.25 gives 3 and 0.25.
int32_t MeshDeformSweepLayer::SplitFraction(float x, float& fraction) {
    const int32_t whole = ScriptFloatToInt32(x);
    fraction = x - float(whole);
    return whole;
}

}  // namespace MeshKit

// Parameter names are listed in the order of each method's declaration, so a changed signature has
// to be followed here. Build is registered here too, though its body is in a separate source file.
ORVEX_REGISTER(MeshKit::MeshDeformSweepLayer, MeshKit::kMeshKitImage, "", "MeshDeformSweepLayer") {
    // Working lists and sampled or built arrays are the layer's own; a copy makes its own.
    c.field(ORVEX_FIELD(Public, scaleCurveX)).field(ORVEX_FIELD(Public, scaleCurveY)).field(ORVEX_FIELD(Private, sectionPoints))
     .field(ORVEX_FIELD(Private, sectionUvs)).field(ORVEX_FIELD(Private, sectionNormals)).field(ORVEX_FIELD(Private, sectionPointList))
     .field(ORVEX_FIELD(Private, sectionUvList)).field(ORVEX_FIELD(Public, startCapMaterial)).field(ORVEX_FIELD(Public, endCapMaterial))
     .field(ORVEX_FIELD(Private, startCapVertices)).field(ORVEX_FIELD(Private, startCapUvs)).field(ORVEX_FIELD(Private, startCapTriangles))
     .field(ORVEX_FIELD(Private, startCapColors)).field(ORVEX_FIELD(Private, endCapVertices)).field(ORVEX_FIELD(Private, endCapUvs))
     .field(ORVEX_FIELD(Private, endCapTriangles)).field(ORVEX_FIELD(Private, endCapColors)).field(ORVEX_FIELD(Private, capTriangleList))
     .field(ORVEX_FIELD(Public, offsetCurveX)).field(ORVEX_FIELD(Public, offsetCurveY)).field(ORVEX_FIELD(Public, offsetCurveZ))
     .field(ORVEX_FIELD(Public, twistCurve)).field(ORVEX_FIELD(Public, colorCurveR)).field(ORVEX_FIELD(Public, colorCurveG))
     .field(ORVEX_FIELD(Public, colorCurveB)).field(ORVEX_FIELD(Public, colorCurveA)).field(ORVEX_FIELD(Public, firstSectionPoint))
     .field(ORVEX_FIELD(Public, lastSectionPoint)).field(ORVEX_FIELD(Public, pathStart)).field(ORVEX_FIELD(Public, pathExtent))
     .field(ORVEX_FIELD(Public, pathStep)).field(ORVEX_FIELD(Public, sectionStart)).field(ORVEX_FIELD(Public, sectionExtent))
     .field(ORVEX_FIELD(Public, sectionStep)).field(ORVEX_FIELD(Public, sectionScale)).field(ORVEX_FIELD(Public, sectionOffset))
     .field(ORVEX_FIELD(Public, useScaleCurveX)).field(ORVEX_FIELD(Public, useScaleCurveY)).field(ORVEX_FIELD(Public, sectionRotation))
     .field(ORVEX_FIELD(Public, offset)).field(ORVEX_FIELD(Public, uvOffset)).field(ORVEX_FIELD(Public, uvRotation))
     .field(ORVEX_FIELD(Public, uvScale)).field(ORVEX_FIELD(Public, includeKnots)).field(ORVEX_FIELD(Public, swapUv))
     .field(ORVEX_FIELD(Public, uvInLengthUnits)).field(ORVEX_FIELD(Public, planarV)).field(ORVEX_FIELD(Public, planarAxis))
     .field(ORVEX_FIELD(Public, planarMode)).field(ORVEX_FIELD(Public, useCustomMatrix)).field(ORVEX_FIELD(Public, customMatrix))
     .field(ORVEX_FIELD(Public, planarU)).field(ORVEX_FIELD(Public, planarUAxis)).field(ORVEX_FIELD(Public, flipFaces))
     .field(ORVEX_FIELD(Public, fitBottom)).field(ORVEX_FIELD(Public, bottomHeight)).field(ORVEX_FIELD(Public, fitTop))
     .field(ORVEX_FIELD(Public, topHeight)).field(ORVEX_FIELD(Public, clampBottom)).field(ORVEX_FIELD(Public, bottomClamp))
     .field(ORVEX_FIELD(Public, clampTop)).field(ORVEX_FIELD(Public, topClamp)).field(ORVEX_FIELD(Public, sectionSize))
     .field(ORVEX_FIELD(Public, sectionMin)).field(ORVEX_FIELD(Public, sectionMax)).field(ORVEX_FIELD(Public, bodyVertexCount))
     .field(ORVEX_FIELD(Public, bodyTriangleIndexCount)).field(ORVEX_FIELD(Public, rows)).field(ORVEX_FIELD(Public, uvStartMode))
     .field(ORVEX_FIELD(Public, scaleCurveXPhase)).field(ORVEX_FIELD(Public, scaleCurveYPhase)).field(ORVEX_FIELD(Public, separateScaleY))
     .field(ORVEX_FIELD(Public, pathSplineIndex)).field(ORVEX_FIELD(Public, sectionSplineIndex)).field(ORVEX_FIELD(Public, startCap))
     .field(ORVEX_FIELD(Public, endCap)).field(ORVEX_FIELD(Public, alignSection)).field(ORVEX_FIELD(Public, startCapUvScale))
     .field(ORVEX_FIELD(Public, startCapUvOffset)).field(ORVEX_FIELD(Public, startCapUvRotation)).field(ORVEX_FIELD(Public, endCapUvScale))
     .field(ORVEX_FIELD(Public, endCapUvOffset)).field(ORVEX_FIELD(Public, endCapUvRotation)).field(ORVEX_FIELD(Public, useOffsetCurveX))
     .field(ORVEX_FIELD(Public, useOffsetCurveY)).field(ORVEX_FIELD(Public, useOffsetCurveZ)).field(ORVEX_FIELD(Public, pathLength))
     .field(ORVEX_FIELD(Public, useTwist)).field(ORVEX_FIELD(Public, twistAngle))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, CopyTo), {"target"})
     .method(ORVEX_METHOD(Public, CopyGeometryWithColors), {"allVertices", "allUvs", "allColors", "first"})
     .method(ORVEX_METHOD(Public, CopyGeometry), {"allVertices", "allUvs", "first"})
     .method(ORVEX_METHOD(Public, GetTriangles), {"submesh"}).method(ORVEX_METHOD(Public, GetMaterial), {"submesh"})
     .method(ORVEX_METHOD(Public, GetSubmeshCount)).method(ORVEX_METHOD(Public, GetVertexCount)).method(ORVEX_METHOD(Public, CanBuild))
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"}).method(ORVEX_METHOD(Public, Prepare), {"builder"})
     .method(ORVEX_METHOD(Public, EvaluateSurface), {"builder", "u", "v"})
     .method(ORVEX_METHOD(Public, EvaluateSurfaceFrame), {"builder", "u", "v", "step", "stepPoint", "normal", "acrossTangent", "alongTangent"})
     .method(ORVEX_METHOD(Public, EvaluateSurfaceNormal), {"builder", "u", "v", "step", "stepPoint", "normal"})
     .method(ORVEX_METHOD(Public, EvaluateSurfaceStep), {"builder", "u", "v", "step", "stepPoint"})
     .method(ORVEX_METHOD(Public, OpenHelp)).method(ORVEX_METHOD(Public, RebuildKnotCurves))
     .method(ORVEX_METHOD(Public, GetPathLength), {"builder"})
     .method(ORVEX_METHOD(Public, EvaluateSurfaceWithSectionNormal), {"builder", "u", "v", "step", "stepPoint", "sectionNormal"})
     .method(ORVEX_METHOD(Public, EaseCosine), {"from", "to", "t"}).method(ORVEX_METHOD(Public, SplitFraction), {"x", "fraction"})
     .method(ORVEX_METHOD(Public, AllocateArrays), {"builder"}).method(ORVEX_METHOD(Public, AllocateCapArrays));
}
