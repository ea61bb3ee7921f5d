/*
 * Rebuilds a rope's tube mesh from the rope's present curve at each refresh. A circular section is
 * sized first, then the Writer lays rings of it along the rope into the shared vertex, uv and
 * triangle arrays, strand by strand: the two caps first if wanted, then the wall. The Writer's
 * running indices decide where a vertex lands, so rings and faces must be laid in the same order
 * at every refresh. Faces are rebuilt only when the layout changes; otherwise the mesh keeps them
 * and gets new positions and uvs.
 */
#include "Managed/MeshKit/MeshDeformRopeTubeVisual.h"

#include "Managed/MeshKit/MeshDeformBuilder.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

namespace MeshKit {

using OrvexEngine::Mathf;
using OrvexEngine::Vector2;

// The running state of one refresh: where the next vertex and triangle index go.
struct MeshDeformRopeTubeVisual::Writer {
    MeshDeformRopeTubeVisual& tube;
    int32_t vi = 0;
    int32_t ti = 0;
    float c = 0;
    float strandAngle = 0;

    // A ring of sides + 1 vertices (the last repeats the first) at rope fraction t.
    void Ring(float t) {
        // The strand's centre circles the rope's line at distance c, turning by twistTurns full
        // turns from t = 0 to t = 1. The offset lies in the section's own plane, so it is added
        // before sectionMatrix and frame place the point.
        const float phi = t * tube.twistTurns * 2 * 3.1415927f;
        const Vector3 offset(Mathf::Sin(phi + strandAngle) * c, 0, Mathf::Cos(strandAngle + phi) * c);
        for (int32_t k = 0; k <= tube.sides; ++k)
            (*tube.vertices)[vi++] = tube.frame.MultiplyPoint3x4(tube.sectionMatrix.MultiplyPoint3x4((*tube.section)[k % tube.sides] + offset));
    }
    void Triangle(int32_t a, int32_t b, int32_t d) {
        (*tube.triangles)[ti++] = a;
        (*tube.triangles)[ti++] = b;
        (*tube.triangles)[ti++] = d;
    }
    // A flat cap: a ring with a fan, its winding chosen by the end.
    void Cap(const Rope& rope, float t, bool start, bool topologyNew) {
        // The ring is laid even when the topology is kept, since its vertices move with the rope
        // and later rings count on vi having passed it. The cap's uvs and faces do not depend on
        // the rope's shape, so they stay from the last build.
        const int32_t first = vi;
        tube.frame = rope->GetFrame(t);
        Ring(t);
        if (!topologyNew) return;
        for (int32_t k = 0; k <= tube.sides; ++k) (*tube.uvs)[first + k] = Vector2(0, 0);
        for (int32_t f = 1; f < tube.sides; ++f) {
            if (start) Triangle(first, first + f + 1, first + f);
            else Triangle(first, first + f, first + f + 1);
        }
    }
};

void MeshDeformRopeTubeVisual::ctor() {
    // segments is a starting value only: Refresh derives it again from the rope's length.
    sides = 8;
    segments = 20;
    uScale = 1;
    vScale = 1;
    strands = 1;
    caps = true;
    segmentsPerUnit = 4;
}

// Lays a circle of radius r in the XZ plane, starting on +Z. Four sides give (0, 0, r), (r, 0, 0),
// (0, 0, -r) and (-r, 0, 0). The array is made again when sides has changed, as Ring wraps its
// index by sides.
void MeshDeformRopeTubeVisual::BuildSection(float r) {
    if (!section || section->GetLength() != sides) section = ScriptArrayOf<Vector3>::Create(sides);
    for (int32_t k = 0; k < sides; ++k) {
        const float angle = static_cast<float>(k) / static_cast<float>(sides) * 3.1415927f * 2;
        (*section)[k] = Vector3(Mathf::Sin(angle) * r, 0, Mathf::Cos(angle) * r);
    }
}

void MeshDeformRopeTubeVisual::Refresh(const Rope& rope) {
    // twist is in turns per unit of length and segmentsPerUnit in segments per unit, so both
    // results follow the rope's length: 5 units at 4 segments per unit make 20 segments, which is
    // 21 rings.
    twistTurns = twist * rope->ropeLength;
    segments = ScriptFloatToInt32(rope->ropeLength * segmentsPerUnit);
    // A ring of no sides, no strand or fewer than one ring (rings per unit below zero) has no
    // faces, and the tube is empty, as a sweep's is. The seam's wrap of no sides divided by zero and
    // ended the game; the others' negative sizes raised at every refresh.
    if (sides < 1 || strands < 1 || segments < 0) {
        Empty(rope);
        return;
    }
    // The engine refuses a mesh past the vertex limit; a huge ring, side or strand count overflowed
    // the sizes instead, which raised at every refresh.
    if (MeshDeformBuilder::RefusesVertexCount(double(strands) * (double(segments) + 1 + (caps ? 2 : 0)) * (double(sides) + 1),
                                              "MeshDeformRopeTubeVisual"))
        return;
    const float vLength = vScale * rope->ropeLength;
    const bool single = strands == 1;
    // With several strands, the centres sit half the rope's radius out and the sections are half
    // as thick. For radius 1 and no extra offset or strand radius, two strands of radius 0.5 touch
    // at the centre line.
    const float c = single ? strandOffset : 0.5f * rope->radius + strandOffset;
    BuildSection(single ? rope->radius : 0.5f * rope->radius + strandRadius);

    // For one strand of 8 sides and 20 segments the wall takes 21 × 9 = 189 vertices, and caps add
    // 2 × 9 = 18, which makes 207.
    int32_t vertexCount = strands * (segments + 1) * (sides + 1);
    int32_t triangleCount = strands * segments * sides * 2;
    if (caps) {
        vertexCount += strands * 2 * (sides + 1);
        triangleCount += strands * 2 * sides;
    }
    if (!vertices || vertices->GetLength() != vertexCount) vertices = ScriptArrayOf<Vector3>::Create(vertexCount);
    bool topologyNew = false;
    // The vertex count alone cannot tell layouts apart: without caps, 8 sides by 3 segments and 3
    // sides by 8 segments both take 36 vertices, but join them differently.
    if (!uvs || uvs->GetLength() != vertexCount || sides != builtSides || segments != builtSegments || strands != builtStrands ||
        caps != builtCaps) {
        uvs = ScriptArrayOf<Vector2>::Create(vertexCount);
        triangles = ScriptArrayOf<int32_t>::Create(3 * triangleCount);
        topologyNew = true;
        builtSides = sides;
        builtSegments = segments;
        builtStrands = strands;
        builtCaps = caps;
    }

    sectionMatrix = Matrix4x4::get_identity();
    if (rope->axis == 0) MeshDeformMatrix::RotateY(sectionMatrix, -3.1415927f / 2);
    else if (rope->axis == 1) MeshDeformMatrix::RotateX(sectionMatrix, -3.1415927f / 2);

    Writer w{*this};
    w.c = c;
    Vector3 tangent(0, 0, 0), normal(0, 0, 0), binormal(0, 0, 0);
    const int32_t ringSize = sides + 1;
    for (int32_t s = 0; s < strands; ++s) {
        w.strandAngle = static_cast<float>(s) / static_cast<float>(strands) * 3.1415927f * 2;
        if (caps) {
            w.Cap(rope, 0, true, topologyNew);
            w.Cap(rope, 1, false, topologyNew);
        }
        // The caps have moved vi on, so the wall's faces count from here.
        const int32_t first = w.vi;
        for (int32_t seg = 0; seg <= segments; ++seg) {
            // With no segments the one ring sits at the start rather than at 0/0.
            const float t = segments == 0 ? 0 : static_cast<float>(seg) / static_cast<float>(segments);
            if (seg == 0) {
                // Seeds the vectors that later rings hand to BuildFrame. Each strand starts over
                // here, since the strand before has reached the rope's far end.
                frame = rope->GetFrame(t);
                rope->SeedFrame(frame, sectionMatrix.MultiplyPoint3x4((*section)[0]), tangent, normal, binormal);
            } else {
                tangent = rope->GetTangent(t).get_normalized();
                frame = rope->BuildFrame(tangent, normal, binormal);
                const Vector3 p = rope->GetPoint(t);
                MeshDeformMatrix::SetTranslation(frame, p.x, p.y, p.z);
            }
            const int32_t ring = w.vi;
            w.Ring(t);
            // Rewritten at every refresh because v grows with the rope's length. The last vertex
            // shares its position with the first but gets u = uScale where the first gets 0, which
            // lets the texture close at the seam.
            for (int32_t k = 0; k <= sides; ++k)
                (*uvs)[ring + k] = Vector2(static_cast<float>(k) / static_cast<float>(sides) * uScale + t * uvTwist, t * vLength);
        }
        if (!topologyNew) continue;
        for (int32_t seg = 0; seg < segments; ++seg)
            for (int32_t k = 0; k < sides; ++k) {
                // a and b are neighbours on one ring, cc and d the vertices above them on the
                // next. With 8 sides, first = 0, seg = 1 and k = 2 this gives 11, 12, 20 and 21.
                const int32_t a = first + seg * ringSize + k, b = a + 1, cc = a + ringSize, d = cc + 1;
                w.Triangle(a, d, cc);
                w.Triangle(a, b, d);
            }
    }

    const ScriptRef<OrvexEngine::Mesh> mesh = rope->mesh;
    if (topologyNew) {
        // The old faces go before the new vertices arrive, and the new faces come last because
        // they index those vertices.
        mesh->Clear();
        mesh->set_vertices(vertices);
        mesh->set_uv(uvs);
        mesh->set_triangles(triangles);
    } else {
        mesh->set_vertices(vertices);
        mesh->set_uv(uvs);
    }
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeTubeVisual, MeshKit::kMeshKitImage, "", "MeshDeformRopeTubeVisual") {
    c.field(ORVEX_FIELD(Public, section)).field(ORVEX_FIELD(Public, sectionMatrix)).field(ORVEX_FIELD(Public, frame))
     .field(ORVEX_FIELD(Public, sides)).field(ORVEX_FIELD(Public, segments)).field(ORVEX_FIELD(Public, uvTwist))
     .field(ORVEX_FIELD(Public, uScale)).field(ORVEX_FIELD(Public, vScale)).field(ORVEX_FIELD(Public, strands))
     .field(ORVEX_FIELD(Public, strandOffset)).field(ORVEX_FIELD(Public, twistTurns)).field(ORVEX_FIELD(Public, caps))
     .field(ORVEX_FIELD(Public, strandRadius)).field(ORVEX_FIELD(Public, segmentsPerUnit)).field(ORVEX_FIELD(Public, twist))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Refresh), {"rope"}).method(ORVEX_METHOD(Public, BuildSection), {"r"});
}
