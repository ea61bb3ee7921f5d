// The shape's sweeps: a circle, box or strip section carried along the current spline by the
// path frames, scaled by the curves, repeated as strands twisted around the path, ring joined
// to ring in one submesh.
#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Mathf;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

constexpr float kDegrees = 0.0174532924f;
constexpr float kTwoPi = 6.2831855f;

void Triangle(ScriptArrayOf<int32_t>& indices, int32_t& at, int32_t a, int32_t b, int32_t c) {
    indices[at++] = a;
    indices[at++] = b;
    indices[at++] = c;
}

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

enum class SweepSection { Tube, Box, Strip };

// What one sweep's section looks like: points per ring, caps and the quads of a ring interval.
struct MeshDeformShape::SweepLayout {
    SweepSection section;
    int32_t ringPoints;
    int32_t capPoints;      // vertices per cap, 0 for none
    int32_t capTriangles;   // counted per cap
    int32_t quadStep;       // ring points from one quad's first point to the next's
    int32_t quads;          // per ring interval
};

void MeshDeformShape::BuildCircleSection(float r) {
    const int32_t sides = tubeSides;
    ReuseArray(sectionPoints, sides);
    const float a0 = sectionAngle * kDegrees;
    for (int32_t i = 0; i < sides; ++i) {
        const float a = a0 + float(i) / float(sides) * kTwoPi;
        (*sectionPoints)[i] = Vector3(Mathf::Sin(a) * r, 0, Mathf::Cos(a) * r);
    }
}

void MeshDeformShape::BuildBoxSection(float w, float h) {
    ReuseArray(sectionPoints, 8);
    const float x = w / 2, z = h / 2;
    const Vector3 corners[8] = {{x, 0, z}, {x, 0, -z}, {x, 0, -z}, {-x, 0, -z}, {-x, 0, -z}, {-x, 0, z}, {-x, 0, z}, {x, 0, z}};
    Matrix4x4 turn = Matrix4x4::get_identity();
    MeshDeformMatrix::RotateY(turn, sectionAngle * kDegrees);
    for (int32_t i = 0; i < 8; ++i) (*sectionPoints)[i] = turn.MultiplyPoint3x4(corners[i]);
    const float W = boxWidth, H = boxHeight, P = 2 * boxWidth + 2 * boxHeight;
    const float u[8] = {0, H / P, H / P, (H + W) / P, (H + W) / P, (2 * H + W) / P, (2 * H + W) / P, 1};
    ReuseArray(boxSectionU, 8);
    for (int32_t i = 0; i < 8; ++i) (*boxSectionU)[i] = u[i];
}

void MeshDeformShape::BuildStripSection(float w) {
    const int32_t segments = stripSegments;
    ReuseArray(sectionPoints, segments + 1);
    Matrix4x4 turn = Matrix4x4::get_identity();
    MeshDeformMatrix::RotateY(turn, sectionAngle * kDegrees);
    for (int32_t i = 0; i <= segments; ++i) {
        const float v = float(i) / float(segments) * w - w * 0.5f;
        Vector3 p = (*sectionPoints)[i];
        if (stripAxis >= 0 && stripAxis <= 2) p = Vector3(0, 0, 0), p.set_Item(stripAxis, v);
        (*sectionPoints)[i] = turn.MultiplyPoint3x4(p);
    }
}

void MeshDeformShape::BuildTube() { BuildTubeMesh(); }

bool MeshDeformShape::BeginSweep(const SweepLayout& layout) {
    pathFraction = Mathf::Clamp01(pathFraction);
    currentTwistTurns = twistTurns;
    const float length = splines->get_Item(currentSpline)->length;
    // Formed at double width, as the figures of a unit spline (9 steps) expect.
    sweepSteps = ScriptFloatToInt32(double(length) * double(pathFraction) / double(sampleSpacing * 0.1f));
    // A spline shorter than one step has no rings to spread, and a section of no faces (a tube of
    // no sides, a strip of no segments) nothing to join: the sweep is empty. A tube of 0 sides
    // took its ring points modulo none, and a section of fewer escaped the vertex limit below.
    if (pathFraction == 0 || strandCount < 1 || sweepSteps < 1 || layout.quads < 1) {
        mesh->Clear();
        return false;
    }
    // The engine refuses a mesh past the vertex limit; a huge step, side or strand count
    // overflowed the sizes instead, which raised at every build. A side or segment count at the top
    // of its range wrapped the ring and cap sizes below zero, and passed for a small mesh.
    const double ringPoints = layout.ringPoints < 1 ? double(layout.quads) + 1 : double(layout.ringPoints);
    const double capPoints = layout.capPoints < 0 ? ringPoints : double(layout.capPoints);
    if (MeshDeformBuilder::RefusesVertexCount((2 * capPoints + (double(sweepSteps) + 1) * ringPoints) * strandCount,
                                              "MeshDeformShape's sweep")) {
        mesh->Clear();
        return false;
    }
    pathBaseMatrix = Matrix4x4::get_identity();
    sectionMatrix = Matrix4x4::get_identity();
    if (axis == 0) MeshDeformMatrix::RotateY(sectionMatrix, -1.5707964f);
    else if (axis == 1) MeshDeformMatrix::RotateX(sectionMatrix, -1.5707964f);
    MeshDeformMatrix::SetTranslation(sectionMatrix, pivotOffset.x, pivotOffset.y, pivotOffset.z);
    if (upAxis == 0) upVector = Vector3(1, 0, 0);
    else if (upAxis == 1) upVector = Vector3(0, 1, 0);
    else if (upAxis == 2) upVector = Vector3(0, 0, 1);
    return true;
}

void MeshDeformShape::BuildTubeMesh() {
    const int32_t sides = tubeSides;
    const SweepLayout layout{SweepSection::Tube, sides + 1, sweepCaps ? sides + 1 : 0, sides, 1, sides};
    if (!BeginSweep(layout)) return;
    BuildCircleSection(diameter * 0.5f + tubeRadiusOffset);
    Sweep(layout);
}

void MeshDeformShape::BuildBoxMesh() {
    const SweepLayout layout{SweepSection::Box, 8, sweepCaps ? 4 : 0, 2, 2, 4};
    if (!BeginSweep(layout)) return;
    BuildBoxSection(boxWidth, boxHeight);
    Sweep(layout);
}

void MeshDeformShape::BuildStripMesh() {
    const SweepLayout layout{SweepSection::Strip, stripSegments + 1, 0, 0, 1, stripSegments};
    if (!BeginSweep(layout)) return;
    BuildStripSection(boxWidth);
    Sweep(layout);
}

void MeshDeformShape::Sweep(const SweepLayout& layout) {
    const int32_t N = sweepSteps, k = strandCount, R = layout.ringPoints;
    const int32_t perStrand = 2 * layout.capPoints + (N + 1) * R;
    const int32_t triangles = (2 * layout.quads * N + (layout.capPoints ? 2 * layout.capTriangles : 0)) * k;
    ReuseArray(sweepVertices, perStrand * k);
    if (generateUV) ReuseArray(sweepUVs, perStrand * k);
    ReuseArray(sweepTriangles, 3 * triangles);
    ScriptArrayOf<int32_t>& indices = *sweepTriangles;
    const float length = splines->get_Item(currentSpline)->length;
    const float end = pathStart + pathFraction;
    const float ringRadius = k == 1 ? strandOffset : diameter * 0.5f + strandOffset;
    int32_t at = 0;
    for (int32_t strand = 0; strand < k; ++strand) {
        const float phase = float(strand) / float(k) * kTwoPi;
        const int32_t start = strand * perStrand;
        if (layout.capPoints) {
            const int32_t c0 = start, c1 = start + layout.capPoints;
            // A box cap closes each side's pair once: every other section point.
            const int32_t stride = layout.section == SweepSection::Box ? 2 : 1;
            WriteRing(c0, pathStart, layout, layout.capPoints, stride, phase, ringRadius);
            WriteRing(c1, end, layout, layout.capPoints, stride, phase, ringRadius);
            if (generateUV)
                for (int32_t i = 0; i < 2 * layout.capPoints; ++i) (*sweepUVs)[c0 + i] = Vector2(0, 0);
            // Faces stand without texture coordinates too.
            if (layout.section == SweepSection::Box) {
                Triangle(indices, at, c0, c0 + 2, c0 + 1);
                Triangle(indices, at, c0, c0 + 3, c0 + 2);
                Triangle(indices, at, c1, c1 + 1, c1 + 2);
                Triangle(indices, at, c1, c1 + 2, c1 + 3);
            } else {
                const int32_t S = layout.capTriangles;
                for (int32_t m = 1; m < S; ++m) Triangle(indices, at, c0, c0 + m + 1, c0 + m);
                for (int32_t m = 1; m < S; ++m) Triangle(indices, at, c1, c1 + m, c1 + m + 1);
                at += 6;   // the two triangles the count keeps beyond a fan's S - 1
            }
        }
        const int32_t base = start + 2 * layout.capPoints;
        for (int32_t i = 0; i <= N; ++i) {
            const float t = pathStart + float(i) / float(N) * pathFraction;
            WriteRing(base + i * R, t, layout, R, 1, phase, ringRadius);
            if (!generateUV) continue;
            const float v = (t - pathStart) * length * uvScaleAlong + frontUVOffset.y;
            for (int32_t j = 0; j < R; ++j) {
                const float across = layout.section == SweepSection::Box ? (*boxSectionU)[j]
                                                                           : float(j) / float(R - 1);
                (*sweepUVs)[base + i * R + j] = Vector2(across * uvScaleAcross + t * uvShiftAlong + frontUVOffset.x, v);
            }
        }
        for (int32_t i = 0; i < N; ++i) {
            for (int32_t q = 0; q < layout.quads; ++q) {
                const int32_t A = base + i * R + q * layout.quadStep, B = A + 1, C = A + R, D = C + 1;
                if (layout.section == SweepSection::Strip) {
                    Triangle(indices, at, C, D, A);
                    Triangle(indices, at, D, B, A);
                } else {
                    Triangle(indices, at, A, D, C);
                    Triangle(indices, at, A, B, D);
                }
            }
        }
    }
    mesh->Clear();
    mesh->set_vertices(sweepVertices);
    mesh->set_triangles(sweepTriangles);
    if (generateUV) mesh->set_uv(sweepUVs);
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
    // Tangents follow the texture's u direction: a sweep without coordinates has none to follow.
    if (calculateTangents && generateUV) MeshDeformUtility::CalculateTangents(mesh);
}

void MeshDeformShape::WriteRing(int32_t first, float t, const SweepLayout& layout, int32_t count, int32_t stride, float strandPhase,
                                float ringRadius) {
    const Matrix4x4 frame = GetPathFrame(t);
    const float twist = strandAngle * kDegrees + (t - pathStart) * currentTwistTurns * kTwoPi;
    const float sx = widthCurve->Evaluate(t);
    const float sz = layout.section == SweepSection::Strip ? 1 : separateDepthCurve ? depthCurve->Evaluate(t) : sx;
    const Vector3 offset(Mathf::Sin(strandPhase + twist) * ringRadius, 0, Mathf::Cos(strandPhase + twist) * ringRadius);
    const int32_t sections = sectionPoints->GetLength();
    for (int32_t j = 0; j < count; ++j) {
        const Vector3 p = (*sectionPoints)[(j * stride) % sections];
        const Vector3 placed = sectionMatrix.MultiplyPoint3x4(Vector3(p.x * sx, p.y, p.z * sz) + offset);
        (*sweepVertices)[first + j] = frame.MultiplyPoint3x4(placed);
    }
}

}  // namespace MeshKit
