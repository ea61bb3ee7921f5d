/*
 * Bends a copy of the source's mesh along the rope's curve at each Refresh. Prepare copies
 * geometry and materials into the rope's mesh, has the smoothing groups built and bends once;
 * bentVertices doubles as the mark that this is done. Refresh lays frames along the curve, moves
 * every vertex to its place on it and hands the result to RecomputeNormals. sourceVertices stays
 * unbent, so each bend starts from the same shape and errors do not add up.
 */
#include "Managed/MeshKit/MeshDeformRopeMeshVisual.h"

#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformRope.h"
#include "Managed/MeshKit/MeshDeformRopeVertexTriangles.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"
#include "Platform/ScriptRuntime/Semantics/ScriptSemantics.h"

#include <limits>
#include <vector>

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Vector3;

// Returns a reference, so the caller can also write the component. An axis other than 0 or 1 means
// z.
float& Component(Vector3& v, int32_t axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::Mathf;
using OrvexEngine::Mesh;

void MeshDeformRopeMeshVisual::ctor() {
    scale = Vector3(1, 1, 1);
    stretch = true;
    frame = Matrix4x4::get_identity();
    startRotation = Matrix4x4::get_identity();
    segments = 10;
}

void MeshDeformRopeMeshVisual::Prepare(const Rope& rope) {
    if (!IsLiveReference(source)) return;
    const ScriptRef<Mesh> m = MeshDeformUtility::GetSharedMesh(source);
    if (!IsLiveReference(m)) return;
    bounds = m->get_bounds();
    sourceVertices = m->get_vertices();
    // Must be set before the Refresh below, which would otherwise find it null and call Prepare
    // again without end.
    bentVertices = ScriptArrayOf<Vector3>::Create(m->get_vertexCount());
    const ScriptRef<Mesh> target = rope->mesh;
    // The old triangles go before the new vertices come, so that no old index points past a
    // shorter vertex array.
    target->Clear();
    target->set_vertices(sourceVertices);
    target->set_normals(m->get_normals());
    target->set_uv(m->get_uv());
    target->set_uv2(m->get_uv2());
    target->set_subMeshCount(m->get_subMeshCount());
    // Each submesh keeps its own triangle list, so the source's materials, taken over below, still
    // fall on the same parts.
    for (int32_t i = 0; i < m->get_subMeshCount(); ++i) target->SetTriangles(m->GetTriangles(i), i);
    const ScriptRef<OrvexEngine::MeshRenderer> from = source->GetComponent<OrvexEngine::MeshRenderer>();
    const ScriptRef<OrvexEngine::MeshRenderer> to = rope->get_gameObject()->GetComponent<OrvexEngine::MeshRenderer>();
    if (from && to) to->set_sharedMaterials(from->get_sharedMaterials());
    // Forced, because groups left from an earlier source would not fit these vertices. It comes
    // before Refresh, which needs the groups for the normals.
    BuildVertexTriangles(m, true);
    Refresh(rope);
}

void MeshDeformRopeMeshVisual::Refresh(const Rope& rope) {
    if (!IsLiveReference(source)) return;
    // Fewer than no segments leave no frame to carry the mesh, so the rope shows none; its frames'
    // array of a negative length raised at every frame. The next count of segments lays it anew.
    // A source without a mesh still leaves the rope's mesh as it was.
    if (segments < 0) {
        // Bent vertices mean the rope already shows a mesh; without them, only a source that has a
        // mesh leads to emptying.
        if (bentVertices || IsLiveReference(MeshDeformUtility::GetSharedMesh(source))) Empty(rope);
        return;
    }
    // One frame past the largest count would wrap to a negative length.
    if (segments == std::numeric_limits<int32_t>::max()) {
        OrvexEngine::Debug::LogError("MeshDeformRopeMeshVisual: too many segments for the frames; the mesh is not bent"_s);
        return;
    }
    if (!bentVertices) Prepare(rope);
    if (!bentVertices) return;   // a source without a mesh
    // Both ends of the curve need a frame, so 10 segments take 11 frames. The array is kept until
    // the count changes.
    if (!frames || frames->GetLength() != segments + 1) frames = ScriptArrayOf<Matrix4x4>::Create(segments + 1);

    frame = rope->GetFrame(0);
    // The x axis turned by startRotation gives the direction from which the first frame is seeded.
    rope->SeedFrame(frame, startRotation.MultiplyPoint3x4(Vector3(1, 0, 0)), tangent, normal, binormal);
    for (int32_t i = 0; i <= segments; ++i) {
        // With 10 segments, frame 3 lies at 0.3. Taking the first frame apart also avoids 0 / 0
        // when there are no segments, where it is the sole frame.
        const float t = i == 0 ? 0.001f : static_cast<float>(i) / static_cast<float>(segments);
        tangent = rope->GetTangent(t).get_normalized();
        (*frames)[i] = rope->BuildFrame(tangent, normal, binormal);
    }
    // A start rotation set from outside thus serves one pass; the next one seeds from the plain x
    // axis again.
    startRotation = Matrix4x4::get_identity();

    const int32_t a = axis;
    Vector3 low = bounds.get_min(), size = bounds.get_size();
    const float min = ORVEX_FILE_ID::Component(low, a);
    // Stretched, the mesh fills the whole curve; otherwise it keeps its own length. The far end of
    // a mesh 2 long on a rope 8 long lies at 1 when stretched and at 0.25 when not. An unstretched
    // mesh longer than the rope has its excess clamped to the rope's end.
    const float extent = stretch ? ORVEX_FILE_ID::Component(size, a) : rope->ropeLength;
    for (int32_t k = 0; k < sourceVertices->GetLength(); ++k) {
        Vector3 v = (*sourceVertices)[k];
        // A mesh flat along the axis (or a rope of no length) has nothing to spread: it sits at the
        // start, where 0 / 0 gave every vertex no number.
        const float u = extent > 0 ? Mathf::Clamp01((ORVEX_FILE_ID::Component(v, a) - min) / extent) : 0.0f;
        // Rounds down to a frame: 0.37 of 10 segments is 3.7 and takes frame 3. The end, u = 1,
        // takes frame 10, the extra one.
        const int32_t s = ScriptFloatToInt32(u * static_cast<float>(segments));
        Matrix4x4& f = (*frames)[s];
        const Vector3 p = rope->GetPoint(u);
        // Vertices of one segment share the frame's turn, but each gets its own exact point of the
        // curve. This writes into the stored frame, which afterwards holds the translation of the
        // last vertex that used it.
        MeshDeformMatrix::SetTranslation(f, p.x, p.y, p.z);
        // The position along the axis has already been spent on u. Left in, it would move the
        // vertex along the rope a second time; the scale along this axis therefore has no effect.
        ORVEX_FILE_ID::Component(v, a) = 0;
        (*bentVertices)[k] = f.MultiplyPoint3x4(Vector3::Scale(v, scale));
    }
    const ScriptRef<Mesh> target = rope->mesh;
    target->set_vertices(bentVertices);
    // Must follow the new vertices, from which the bounds are taken.
    target->RecalculateBounds();
    RecomputeNormals(target, bentVertices);
}

void MeshDeformRopeMeshVisual::Empty(const Rope& rope) {
    MeshDeformRopeVisual::Empty(rope);
    bentVertices = nullptr;
}

// Needs sourceVertices from Prepare. Every vertex searches all triangles, so the cost grows with
// the product of both counts, and a table already filled is kept unless forced.
void MeshDeformRopeMeshVisual::BuildVertexTriangles(const ScriptRef<Mesh>& mesh, bool force) {
    if (vertexTriangles && vertexTriangles->GetLength() > 0 && !force) return;
    OrvexEngine::Debug::Log("MeshDeformRopeMeshVisual: building the smoothing groups of the source mesh"_s);
    sourceTriangles = mesh->get_triangles();
    // The groups are formed by the source's own normals, so they must be complete before
    // RecomputeNormals writes bent ones into this array.
    normals = mesh->get_normals();
    faceNormals = ScriptArrayOf<Vector3>::Create(sourceTriangles->GetLength() / 3);
    const int32_t count = sourceVertices->GetLength();
    vertexTriangles = ScriptArrayOf<ScriptRef<MeshDeformRopeVertexTriangles>>::Create(count);
    for (int32_t i = 0; i < count; ++i) {
        const ScriptRef<MeshDeformRopeVertexTriangles> group = New<MeshDeformRopeVertexTriangles>();
        group->triangles = CollectTriangles((*sourceVertices)[i], (*normals)[i]);
        vertexTriangles->Set(i, group);
    }
}

ScriptRef<ScriptArrayOf<int32_t>> MeshDeformRopeMeshVisual::CollectTriangles(Vector3 position, Vector3 vertexNormal) {
    // Compares exactly, with no tolerance: vertices a hair apart are not smoothed together.
    const auto same = [](Vector3 x, Vector3 y) { return x.x == y.x && x.y == y.y && x.z == y.z; };
    std::vector<int32_t> found;
    for (int32_t corner = 0; corner + 2 < sourceTriangles->GetLength(); corner += 3)
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t index = (*sourceTriangles)[corner + k];
            if (!same((*sourceVertices)[index], position)) continue;
            // Turns the corner's place into a face number, the index used in faceNormals: corner 6
            // begins face 2.
            if (same((*normals)[index], vertexNormal)) found.push_back(corner / 3);
            // The first corner at this position settles the triangle, whether its normal matched
            // or not, so no triangle is counted twice.
            break;
        }
    ScriptRef<ScriptArrayOf<int32_t>> result = ScriptArrayOf<int32_t>::Create(static_cast<int32_t>(found.size()));
    for (size_t i = 0; i < found.size(); ++i) (*result)[static_cast<int32_t>(i)] = found[i];
    return result;
}

void MeshDeformRopeMeshVisual::RecomputeNormals(const ScriptRef<Mesh>& mesh, const Points& bent) {
    if (!vertexTriangles) return;
    for (int32_t j = 0; j < faceNormals->GetLength(); ++j) {
        // The cross product keeps its length, twice the triangle's area, so larger faces weigh
        // more in the sums below. A right angle with legs 1 and 2 weighs 2.
        const Vector3 a = (*bent)[(*sourceTriangles)[3 * j]], b = (*bent)[(*sourceTriangles)[3 * j + 1]], c = (*bent)[(*sourceTriangles)[3 * j + 2]];
        (*faceNormals)[j] = Vector3::Cross(b - a, c - b);
    }
    for (int32_t i = 0; i < vertexTriangles->GetLength(); ++i) {
        const ScriptRef<ScriptArrayOf<int32_t>> group = vertexTriangles->Get(i)->triangles;
        // A vertex in no triangle has nothing to sum, and scaling a zero sum to unit length would
        // give no number.
        if (group->GetLength() == 0) {
            (*normals)[i] = Vector3(0, 1, 0);
            continue;
        }
        Vector3 s(0, 0, 0);
        for (int32_t g = 0; g < group->GetLength(); ++g) s = s + (*faceNormals)[(*group)[g]];
        (*normals)[i] = s * (1 / Mathf::Sqrt(Vector3::Dot(s, s)));
    }
    mesh->set_normals(normals);
}

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformRopeMeshVisual, MeshKit::kMeshKitImage, "", "MeshDeformRopeMeshVisual") {
    c.field(ORVEX_FIELD(Public, source)).field(ORVEX_FIELD(Public, sourceVertices)).field(ORVEX_FIELD(Public, bentVertices))
     .field(ORVEX_FIELD(Public, frames)).field(ORVEX_FIELD(Public, vertexTriangles)).field(ORVEX_FIELD(Public, sourceTriangles))
     .field(ORVEX_FIELD(Public, faceNormals)).field(ORVEX_FIELD(Public, normals)).field(ORVEX_FIELD(Public, axis))
     .field(ORVEX_FIELD(Public, scale)).field(ORVEX_FIELD(Public, stretch)).field(ORVEX_FIELD(Public, bounds))
     .field(ORVEX_FIELD(Public, frame)).field(ORVEX_FIELD(Public, startRotation)).field(ORVEX_FIELD(Public, tangent))
     .field(ORVEX_FIELD(Public, normal)).field(ORVEX_FIELD(Public, binormal)).field(ORVEX_FIELD(Public, segments))
     .ctor(ORVEX_METHOD(Public, ctor)).method(ORVEX_METHOD(Public, Refresh), {"rope"}).method(ORVEX_METHOD(Public, Prepare), {"rope"})
     .method(ORVEX_METHOD(Public, BuildVertexTriangles), {"mesh", "force"})
     .method(ORVEX_METHOD(Public, CollectTriangles), {"position", "normal"})
     .method(ORVEX_METHOD(Public, RecomputeNormals), {"mesh", "vertices"});
}
