// The loft's settings, its answers to the builder, the sampling of its sections, the blend
// between them, the path frames and the sizing of its grid and caps; its surface queries.
#include "Managed/MeshKit/MeshDeformLoftLayer.h"

#include <cmath>

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/FlatCurve.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformEase.h"
#include "Managed/MeshKit/MeshDeformEaseFunction.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformLoftSection.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformSplinePoint.h"
#include "Managed/MeshKit/MeshDeformTriangulator.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using OrvexEngine::Mathf;
using Section = ScriptRef<MeshDeformLoftSection>;

// The sweep's constructor runs last, so a field that both set ends with the sweep's value. The
// fields declared by the loft itself keep what is set here; a slope of 1 leaves the path direction
// in GetPathFrame as it is.
void MeshDeformLoftLayer::ctor() {
    sections = New<System::List<Section>>();
    loftScaleCurveX = FlatCurve(1);
    loftScaleCurveY = FlatCurve(1);
    easing = New<MeshDeformEase>();
    endCapTriangleList = New<System::List<int32_t>>();
    sectionRowSteps = 1;
    sectionDivisions = 4;
    pathDivisions = 16;
    frameMatrix = Matrix4x4::get_zero();
    upDirection = Vector3(0, 1, 0);
    slope = 1;
    MeshDeformSweepLayer::ctor();
}

// Null for a dead shape, a shape without a spline list or an index outside the list. CanBuild
// turns that null into a refusal; Prepare and SampleSection use the result untested, so they count
// on CanBuild having passed.
ScriptRef<MeshDeformSpline> MeshDeformLoftLayer::SectionSpline(const Section& section) {
    const ScriptRef<MeshDeformShape> shape = section->shape;
    if (!IsLiveReference(shape) || !shape->splines) return nullptr;
    if (section->splineIndex < 0 || section->splineIndex >= shape->splines->get_Count()) return nullptr;
    return shape->splines->get_Item(section->splineIndex);
}

// Takes over only the names of the section shapes; ResolveShapes later turns the names into
// references. The lists are paired by index, so the source must be a loft with at least as many
// sections as this one.
void MeshDeformLoftLayer::CopyShapesFrom(const ScriptRef<MeshDeformLayer>& source) {
    const ScriptRef<MeshDeformLoftLayer> loft = script_cast<MeshDeformLoftLayer>(source);
    MeshDeformLayer::CopyShapesFrom(source);
    for (int32_t i = 0; i < sections->get_Count(); ++i) RememberShapeName(loft->sections->get_Item(i)->shape, sections->get_Item(i)->shapeName);
}

// A stored name wins over a section reference that is already set, as soon as a live object of
// that name is found. With an empty name or no such object the reference stays as it was.
void MeshDeformLoftLayer::ResolveShapes() {
    MeshDeformLayer::ResolveShapes();
    for (int32_t i = 0; i < sections->get_Count(); ++i) {
        const Section section = sections->get_Item(i);
        if (System::String::IsNullOrEmpty(section->shapeName)) continue;
        const ScriptRef<OrvexEngine::GameObject> found = OrvexEngine::GameObject::Find(section->shapeName);
        if (IsLiveReference(found)) section->shape = found->GetComponent<MeshDeformShape>();
    }
}

// An inactive layer, an empty section list or a missing section shape answers false without a
// report; unsound settings go through RefuseSetting. The shapes are tested first because
// SectionSpline also gives null for a dead shape, which would then be reported as a wrong spline
// index. The vertex product is taken in double, as two large int32 counts would overflow: 255 by
// 255 divisions make 256 * 256 = 65536 vertices, one too many.
bool MeshDeformLoftLayer::CanBuild() {
    if (!active || !sections || sections->get_Count() == 0) return false;
    for (int32_t i = 0; i < sections->get_Count(); ++i)
        if (!IsLiveReference(sections->get_Item(i)->shape)) return false;
    // Both counts are divisors, in SampleSection and in Build; at 0 the first sample would already
    // be 0 / 0.
    if (sectionDivisions < 1 || pathDivisions < 1) return RefuseSetting("the loft's section or path divisions are below 1");
    // The largest division count ran the section sampling past the integer limit for ever.
    if ((double(sectionDivisions) + 1) * (double(pathDivisions) + 1) > MeshDeformBuilder::kMaxVertices)
        return RefuseSetting("the loft's divisions give more than 65535 vertices");
    for (int32_t i = 0; i < sections->get_Count(); ++i) {
        const ScriptRef<MeshDeformSpline> spline = SectionSpline(sections->get_Item(i));
        if (!spline) return RefuseSetting("a loft section's shape has no spline of its index");
        // The first section's length also divides the texture coordinates in SampleSection.
        if (!HasLength(spline)) return RefuseSetting("a loft section's spline has no length");
    }
    // The rows' frames read the first path spline between two knots at every build.
    if (IsLiveReference(pathShape) && pathShape->splines && pathShape->splines->get_Count() > 0) {
        const ScriptRef<MeshDeformSpline> path = pathShape->splines->get_Item(0);
        if (!path->points || path->points->get_Count() < 2) return RefuseSetting("the loft's path spline has fewer than two knots");
    }
    // A missing path still passes here. Prepare answers false for it, and Build falls back to
    // KeepGeometry.
    return AcceptSettings();
}

// Asking with a null shape also matches a section whose shape was destroyed, since SameShape
// counts that as none.
bool MeshDeformLoftLayer::UsesShape(const ScriptRef<MeshDeformShape>& shape) {
    if (MeshDeformLayer::UsesShape(shape)) return true;
    for (int32_t i = 0; i < sections->get_Count(); ++i)
        if (SameShape(shape, sections->get_Item(i)->shape)) return true;
    return false;
}

// The order matters: the easing kind is set and all sections are sampled before PrepareCaps, which
// blends the sampled points through the easing. The up direction is stored here for the frames
// that Build asks of GetPathFrame.
bool MeshDeformLoftLayer::Prepare(const Builder& builder) {
    if (!IsLiveReference(pathShape) || !pathShape->splines || pathShape->splines->get_Count() == 0) return false;
    pathLength = pathShape->splines->get_Item(0)->length * pathExtent;
    easing->SetKind(easingType);
    upDirection = builder->up;
    const int32_t count = sections->get_Count();
    const ScriptRef<MeshDeformSpline> firstSpline = SectionSpline(sections->get_Item(0));
    // One length serves all sections, so that in length units the same distance gives the same
    // texture step on each of them.
    const float referenceLength = firstSpline->length;
    for (int32_t i = 0; i < count; ++i) {
        const Section section = sections->get_Item(i);
        Vector3 align(0, 0, 0);
        // Shifts the section so that its first knot falls on that of the first section: knots at x
        // 3 and x 1 give a shift of 2.
        if (section->align)
            align = firstSpline->points->get_Item(0)->position - SectionSpline(section)->points->get_Item(0)->position;
        SampleSection(section, sectionDivisions, align, referenceLength);
    }
    // The grid holds the rows the build writes, one per path division and one more.
    loftRows = pathDivisions + 1;
    // Read after the sampling, which leaves sectionDivisions + 1 points in each section, 5 for the
    // default of 4.
    loftColumns = columnsFromSection ? sections->get_Item(0)->points->GetLength() : sectionDivisions + 1;
    // One section blends with nothing and the build writes no row: the grid starts empty, as on a
    // first build, rather than keeping the surface of the sections it had.
    if (count < 2) {
        vertices = nullptr;
        uvs = nullptr;
        triangles = nullptr;
    }
    // Two triangles, so six indices, per grid cell. The default 16 path and 4 section divisions
    // give 17 * 5 = 85 vertices and 16 * 4 * 6 = 384 indices.
    ReuseArray(vertices, loftRows * loftColumns);
    ReuseArray(uvs, loftRows * loftColumns);
    ReuseArray(triangles, (loftRows - 1) * (loftColumns - 1) * 6);
    PrepareCaps();
    return true;
}

// The point and coordinate lists are scratch shared by all sections, hence the clearing first and
// the ToArray copies at the end. firstSectionPoint and lastSectionPoint describe the section
// sampled last.
void MeshDeformLoftLayer::SampleSection(const Section& section, int32_t divisions, Vector3 align, float referenceLength) {
    const ScriptRef<MeshDeformSpline> spline = SectionSpline(section);
    sectionPointList->Clear();
    sectionUvList->Clear();
    firstSectionPoint = 0;
    Matrix4x4 s = Matrix4x4::get_identity();
    MeshDeformMatrix::Translate(s, sectionOffset);
    // The layer's and the section's angles are added in degrees, then turned into radians.
    const Vector3 angles = (sectionRotation + section->rotation) * 0.017453292f;
    MeshDeformMatrix::Rotate(s, angles.x, angles.y, angles.z);
    const float start = section->overrideRange ? section->start : sectionStart;
    const float extent = section->overrideRange ? section->extent : sectionExtent;
    const bool byDistance = section->shape->byDistance;
    float distance = 0;
    Vector3 previous(0, 0, 0);
    for (int32_t i = 0; i <= divisions; ++i) {
        // Both ends of the range are sampled: start 0.25, extent 0.5 and 4 divisions give 0.25,
        // 0.375, 0.5, 0.625 and 0.75.
        float t = start + float(i) / float(divisions) * extent;
        // A range may run over the seam of a closed spline: 1.25 reads the point at 0.25, and 1
        // reads the one at 0.
        if (spline->closed) t = Mathf::Repeat(t, 1);
        int32_t segment = 0;
        // Alignment and section offset are added before the matrix, so they turn with the section.
        // The section's scale comes after it and acts along the unturned axes.
        Vector3 p = s.MultiplyPoint3x4(spline->GetPoint(t, byDistance, segment) + align + section->offset);
        p = Vector3::Scale(p, section->scale);
        sectionPointList->Add(p);
        float coordinate = t;
        if (uvInLengthUnits) {
            // The first sample has no predecessor to measure from. Distances are taken between
            // finished points, so the section's scale counts in them.
            if (i > 0) distance += Vector3::Distance(previous, p);
            previous = p;
            // A point 3 units along, with a reference length of 6, gets 0.5.
            coordinate = distance / referenceLength;
        }
        // Build reads only x from these pairs; it works out the coordinate along the path for each
        // row itself.
        sectionUvList->Add(Vector2(coordinate, start));
    }
    lastSectionPoint = sectionPointList->get_Count() - 1;
    section->points = sectionPointList->ToArray();
    section->uvs = sectionUvList->ToArray();
    section->size = MeshDeformUtility::GetBounds(section->points, section->min, section->max);
}

// Positions are expected in ascending order. With sections at 0, 0.4 and 1, t = 0.6 gives interval
// 1 and fraction 0.2 / 0.6, about 0.33. The fraction is not clamped: before the first section it
// is negative, which EasedSection deals with.
int32_t MeshDeformLoftLayer::FindSection(float t, float& fraction) {
    const int32_t n = sections->get_Count();
    // Index 0 has no following section here, so PrepareCaps and Build both turn back below two
    // sections before they blend.
    if (n < 2) {
        fraction = t;
        return 0;
    }
    int32_t i = 0;
    while (i < n - 1 && !(sections->get_Item(i + 1)->position > t)) ++i;
    // At or past the last position the last interval is returned with fraction 1, so that i + 1 is
    // still a valid section for the callers. A t equal to a section's position counts as past it:
    // positions 0, 0.5, 0.5 and 1 with t = 0.5 give interval 2, and the surface jumps between the
    // two equal ones.
    if (i == n - 1) {
        fraction = 1;
        return n - 2;
    }
    const float from = sections->get_Item(i)->position, to = sections->get_Item(i + 1)->position;
    fraction = (t - from) / (to - from);
    return i;
}

// Before the first section the fraction is below 0, where the easings extrapolate: the circular
// one to no number and the even powers back above 1, onto the next section. The blend stays on
// the first section there, as it stays on the last past the last.
int32_t MeshDeformLoftLayer::EasedSection(float t, float& blend) {
    const int32_t i = FindSection(t, blend);
    blend = easing->function->Invoke(0, 1, Mathf::Clamp01(blend));
    return i;
}

// Gives the bare blended outline, without the loft scale, twist, offsets or path frame that Build
// adds to its rows. The count comes from the first of the two sections, so the second needs as
// many points; Prepare ensures it by sampling them all with the same divisions.
void MeshDeformLoftLayer::InterpolateSection(float t, Points& points) {
    float e = 0;
    const int32_t i = EasedSection(t, e);
    const Section a = sections->get_Item(i), b = sections->get_Item(i + 1);
    const int32_t n = a->points->GetLength();
    ReuseArray(points, n);
    for (int32_t j = 0; j < n; ++j) (*points)[j] = Vector3::Lerp((*a->points)[j], (*b->points)[j], e);
}

// The frame stands at the path point and looks towards the point 0.01 further on. Each call also
// overwrites frameMatrix, so the field holds the frame asked for last. upDirection has to be set
// before, which Prepare does.
OrvexEngine::Matrix4x4 MeshDeformLoftLayer::GetPathFrame(const ScriptRef<MeshDeformSpline>& spline, float t, bool byLength) {
    int32_t segment = 0;
    const Vector3 p = spline->GetPoint(t, byLength, segment);
    float t2 = t + 0.01f;
    // Keeps the look-ahead on a closed path: 0.995 + 0.01 becomes 0.005.
    if (spline->closed) t2 = std::fmod(t2, 1.0f);
    Vector3 d = spline->GetPoint(t2, byLength, segment) - p;
    // Slope scales the climb of the direction: 1 follows the path fully, 0 keeps the frames level.
    d.y *= slope;
    frameMatrix = MeshDeformMatrix::SetTR(p, OrvexEngine::Quaternion::LookRotation(d, upDirection));
    return frameMatrix;
}

// Blends the outlines at both ends of the path range and triangulates them, so that the cap arrays
// can be sized before the fill. Build hands the same outlines and index lists to WriteCap, so they
// must stay unchanged until then.
void MeshDeformLoftLayer::PrepareCaps() {
    // A single section has no second one to blend the caps with: it has none, as on a first build.
    if (sections->get_Count() < 2) {
        startCapVertices = endCapVertices = nullptr;
        startCapUvs = endCapUvs = nullptr;
        startCapTriangles = endCapTriangles = nullptr;
        return;
    }
    const int32_t n = sections->get_Item(0)->points->GetLength();
    if (startCap) {
        InterpolateSection(pathStart, sectionPoints);
        capTriangleList = MeshDeformTriangulator::Triangulate(sectionPoints, capTriangleList);
        SizeCapArrays(startCapVertices, startCapUvs, startCapTriangles, n, capTriangleList->get_Count());
    }
    if (endCap) {
        // The end cap has its own outline and index list, as the start cap's are still needed when
        // Build writes both.
        InterpolateSection(pathStart + pathExtent, endSectionPoints);
        endCapTriangleList = MeshDeformTriangulator::Triangulate(endSectionPoints, endCapTriangleList);
        SizeCapArrays(endCapVertices, endCapUvs, endCapTriangles, n, endCapTriangleList->get_Count());
    }
}

void MeshDeformLoftLayer::OpenHelp() { MeshDeformHelp::Open("loft-layer.html"_s); }

OrvexEngine::Vector3 MeshDeformLoftLayer::EvaluateSurface(const Builder&, float, float) { return Vector3(0, 0, 0); }

OrvexEngine::Vector3 MeshDeformLoftLayer::EvaluateSurfaceFrame(const Builder& builder, float u, float v, float step, Vector3& stepPoint,
                                                               Vector3& normal, Vector3& acrossTangent, Vector3& alongTangent) {
    // The lookups use the grid size that Prepare stored, so they need a prepared layer.
    return Answer(LookupSurface(builder, ClampAcross(u), v, step, kNearEndThreshold, loftColumns, loftRows), &stepPoint, &normal,
                  &acrossTangent, &alongTangent);
}

OrvexEngine::Vector3 MeshDeformLoftLayer::EvaluateSurfaceNormal(const Builder& builder, float u, float v, float step, Vector3& stepPoint,
                                                                Vector3& normal) {
    return Answer(LookupSurface(builder, ClampAcross(u), v, step, kNearEndThreshold, loftColumns, loftRows), &stepPoint, &normal);
}

// Wraps u where the frame and normal queries pass it through ClampAcross: 1.25 reads the surface
// at 0.25, and 1 reads it at 0.
OrvexEngine::Vector3 MeshDeformLoftLayer::EvaluateSurfaceStep(const Builder& builder, float u, float v, float step, Vector3& stepPoint) {
    return Answer(LookupSurface(builder, Mathf::Repeat(u, 1), v, step, kNearEndThreshold, loftColumns, loftRows), &stepPoint);
}

}  // namespace MeshKit

// The end cap's index list and outline are entered as Private although the C++ class has them
// public. SectionSpline, EasedSection and WriteLoftTriangles have no entry.
ORVEX_REGISTER(MeshKit::MeshDeformLoftLayer, MeshKit::kMeshKitImage, "", "MeshDeformLoftLayer") {
    c.field(ORVEX_FIELD(Public, sections)).field(ORVEX_FIELD(Public, loftScaleCurveX)).field(ORVEX_FIELD(Public, loftScaleCurveY))
     .field(ORVEX_FIELD(Public, easing)).field(ORVEX_FIELD(Private, endCapTriangleList)).field(ORVEX_FIELD(Private, endSectionPoints))
     .field(ORVEX_FIELD(Public, useLoftScaleX)).field(ORVEX_FIELD(Public, useLoftScaleY)).field(ORVEX_FIELD(Public, rowsPerSection))
     .field(ORVEX_FIELD(Public, sectionRowSteps)).field(ORVEX_FIELD(Public, columnsFromSection)).field(ORVEX_FIELD(Public, sectionDivisions))
     .field(ORVEX_FIELD(Public, pathDivisions)).field(ORVEX_FIELD(Public, usePathTransform)).field(ORVEX_FIELD(Public, easingType))
     .field(ORVEX_FIELD(Public, planarUv)).field(ORVEX_FIELD(Public, loftColumns)).field(ORVEX_FIELD(Public, loftRows))
     .field(ORVEX_FIELD(Public, frameMatrix)).field(ORVEX_FIELD(Public, upDirection)).field(ORVEX_FIELD(Public, slope))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, CopyShapesFrom), {"source"}).method(ORVEX_METHOD(Public, ResolveShapes))
     .method(ORVEX_METHOD(Public, CanBuild)).method(ORVEX_METHOD(Public, UsesShape), {"shape"})
     .method(ORVEX_METHOD(Public, Build), {"builder", "first"})
     .method(ORVEX_METHOD(Public, Prepare), {"builder"}).method(ORVEX_METHOD(Public, EvaluateSurface), {"builder", "u", "v"})
     .method(ORVEX_METHOD(Public, EvaluateSurfaceFrame), {"builder", "u", "v", "step", "stepPoint", "normal", "acrossTangent", "alongTangent"})
     .method(ORVEX_METHOD(Public, EvaluateSurfaceNormal), {"builder", "u", "v", "step", "stepPoint", "normal"})
     .method(ORVEX_METHOD(Public, EvaluateSurfaceStep), {"builder", "u", "v", "step", "stepPoint"})
     .method(ORVEX_METHOD(Public, OpenHelp))
     .method(ORVEX_METHOD(Public, SampleSection), {"section", "divisions", "align", "referenceLength"})
     .method(ORVEX_METHOD(Public, FindSection), {"t", "fraction"}).method(ORVEX_METHOD(Public, InterpolateSection), {"t", "points"})
     .method(ORVEX_METHOD(Public, GetPathFrame), {"spline", "t", "byLength"}).method(ORVEX_METHOD(Public, PrepareCaps));
}
