// The shape's mesh entry and its filled outline: a flat front face, optionally extruded into a
// solid with a back face and a side wall, each its own submesh.
#include "Managed/MeshKit/MeshDeformOutlineFill.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/OrvexEngine/AnimationCurve.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

using OrvexEngine::Matrix4x4;
using OrvexEngine::Quaternion;
using OrvexEngine::Vector2;
using OrvexEngine::Vector3;

// Texture placement: rotation by the two Euler angles, then the scale, in the XZ plane.
Matrix4x4 PlacementMatrix(Vector2 rotation, Vector2 scale) {
    return Matrix4x4::TRS(Vector3(0, 0, 0), Quaternion::Euler(rotation.x, rotation.y, 0), Vector3(scale.x, 1, scale.y));
}

// The offset is added after the matrix, so it is neither rotated nor scaled.
Vector2 Placed(const Matrix4x4& m, float x, float z, Vector2 offset) {
    const Vector3 q = m.MultiplyPoint(Vector3(x, 0, z));
    return Vector2(q.x + offset.x, q.z + offset.y);
}

Vector3 MovedBack(Vector3 v, int32_t axis, float amount) {
    v.set_Item(axis, v.get_Item(axis) - amount);
    return v;
}

template <class T> ScriptRef<ScriptArrayOf<T>> ArrayOf(const ScriptRef<System::List<T>>& list) { return list->ToArray(); }

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using namespace ORVEX_FILE_ID;

void MeshDeformShape::BuildMesh() {
    if (!generateMesh) return;
    // A mesh a script destroyed counts as none: the build sets up a new one.
    if (!OrvexEngine::IsLiveReference(mesh)) {
        const ScriptRef<OrvexEngine::GameObject> owner = get_gameObject();
        ScriptRef<OrvexEngine::MeshFilter> filter = owner->GetComponent<OrvexEngine::MeshFilter>();
        if (!filter) filter = owner->AddComponent<OrvexEngine::MeshFilter>();
        filter->set_sharedMesh(New<OrvexEngine::Mesh>());
        if (!owner->GetComponent<OrvexEngine::MeshRenderer>()) owner->AddComponent<OrvexEngine::MeshRenderer>();
        // Materials are assigned only when a mesh is set up, not on each rebuild.
        AssignMaterials();
        mesh = filter->get_sharedMesh();
    }
    switch (meshType) {
        case 1: BuildTube(); break;
        case 2: BuildBoxMesh(); break;
        case 3: BuildStripMesh(); break;
        default: BuildFilledMesh(); break;
    }
}

void MeshDeformShape::AssignMaterials() {
    const ScriptRef<OrvexEngine::GameObject> owner = get_gameObject();
    ScriptRef<OrvexEngine::MeshRenderer> renderer = owner->GetComponent<OrvexEngine::MeshRenderer>();
    if (!renderer) renderer = owner->AddComponent<OrvexEngine::MeshRenderer>();
    // The order has to match the submeshes of BuildFilledMesh: 0 is the front, 1 the back and 2
    // the side wall.
    ScriptRef<ScriptArrayOf<ScriptRef<OrvexEngine::Material>>> materials =
        ScriptArrayOf<ScriptRef<OrvexEngine::Material>>::Create(meshType == 0 ? 3 : 1);
    materials->Set(0, frontMaterial);
    if (meshType == 0) {
        materials->Set(1, backMaterial);
        materials->Set(2, sideMaterial);
    }
    renderer->set_sharedMaterials(materials);
}

void MeshDeformShape::ClearMesh() {
    const ScriptRef<OrvexEngine::MeshFilter> filter = get_gameObject()->GetComponent<OrvexEngine::MeshFilter>();
    if (!filter) return;
    filter->set_sharedMesh(nullptr);
    // With the field empty, the next BuildMesh sets up a new mesh and assigns it to the filter
    // again.
    mesh = nullptr;
}

void MeshDeformShape::BuildFilledMesh() {
    const ScriptRef<MeshDeformSpline> s = splines->get_Item(currentSpline);
    float step = sampleSpacing * 0.1f;
    // Limits the outline to about 1500 steps. Example: length 300 with step 0.1 would take 3000
    // steps, so the step becomes 300 / 1500 = 0.2.
    if (s->length / step > 1500) step = s->length / 1500;
    Vector3 size(0, 0, 0);
    vertexList->Clear();
    uvList->Clear();
    frontTriangles->Clear();
    backTriangles->Clear();
    sideTriangles->Clear();
    frontTriangles = MeshDeformOutlineFill::SampleOutline(ScriptRef<MeshDeformShape>(this), s, step, vertexList, uvList, frontTriangles,
                                                         pivotOffset, size);
    const int32_t nT = frontTriangles->get_Count();
    if (axis != 1) {
        // Swapping the first and third index of each triangle turns the face over. The back face
        // is derived from this list later, so it follows the change.
        for (int32_t k = 0; k + 2 < nT; k += 3) {
            const int32_t first = frontTriangles->get_Item(k);
            frontTriangles->set_Item(k, frontTriangles->get_Item(k + 2));
            frontTriangles->set_Item(k + 2, first);
        }
    }
    const int32_t nV = vertexList->get_Count();
    if (extrudeDepth < 0) extrudeDepth = 0;
    const float depth = extrudeDepth;
    // The two axes that span the face: 1 and 2 for axis 0, 0 and 2 for axis 1, 0 and 1 for axis 2.
    const int32_t a = axis == 0 ? 1 : 0, b = axis == 2 ? 1 : 2;
    if (generateUV) {
        uvList->Clear();
        const Matrix4x4 front = PlacementMatrix(frontUVRotation, frontUVScale);
        for (int32_t i = 0; i < nV; ++i) {
            const Vector3 v = vertexList->get_Item(i);
            float x = v.get_Item(a), z = v.get_Item(b);
            if (!worldUV) {
                x /= size.get_Item(a);
                z /= size.get_Item(b);
            }
            uvList->Add(Placed(front, x, z, frontUVOffset));
        }
    }
    // Shared static list, read here after SampleOutline has run for this spline. The z of an entry
    // serves as its distance along the outline, not as a coordinate.
    System::List<Vector3>& outline = *MeshDeformOutlineFill::projectedPoints;
    const float length = s->length;
    const int32_t axisIndex = axis >= 0 && axis <= 2 ? axis : 2;
    const auto depthAt = [&](float distance) {
        return useExtrudeCurve ? extrudeCurve->Evaluate(distance / length + extrudeCurveOffset) : 1.0f;
    };
    if (buildBackFace && depth != 0) {
        for (int32_t i = 0; i < nV; ++i) {
            vertexList->Add(MovedBack(vertexList->get_Item(i), axisIndex, depth * depthAt(outline.get_Item(i).z)));
            uvList->Add(uvList->get_Item(i));
        }
        // The back vertices were appended right after the nV front ones, hence the shift by nV.
        // Reading the list backwards reverses the winding: with nV = 4, triangle 0, 1, 2 becomes
        // 6, 5, 4.
        for (int32_t k = nT - 1; k >= 0; --k) backTriangles->Add(frontTriangles->get_Item(k) + nV);
    }
    // An outline of no samples (a shape of no length) has no wall to close on its first vertex.
    if (depth != 0 && nV > 0) {
        const int32_t base = vertexList->get_Count();
        const Matrix4x4 side = PlacementMatrix(sideUVRotation, sideUVScale);
        const auto sideUV = [&](float t, float z, float k) {
            float x = t;
            if (!worldUV) {
                x /= size.x;
                z /= depth * k;
            }
            return Placed(side, x, z, sideUVOffset);
        };
        // The wall gets its own copies of the front vertices, so it can carry other texture
        // coordinates and its normals are not blended with those of the faces.
        for (int32_t j = 0; j < nV; ++j) {
            vertexList->Add(vertexList->get_Item(j));
            uvList->Add(sideUV(outline.get_Item(j).z, 0, 1));
        }
        // The first vertex is repeated with the full length as its coordinate; otherwise the
        // texture of the last quad would run back to the start.
        vertexList->Add(vertexList->get_Item(0));
        uvList->Add(sideUV(length, 0, 1));
        for (int32_t j = 0; j <= nV; ++j) {
            const float distance = j < nV ? outline.get_Item(j).z : length;
            // The closing vertex reads the curve at its start, not at 1, so that its depth agrees
            // with that of a first vertex at distance 0 even when the curve's two ends differ.
            const float k = useExtrudeCurve ? extrudeCurve->Evaluate((j < nV ? distance / length : 0) + extrudeCurveOffset) : 1.0f;
            const Vector3 v = MovedBack(vertexList->get_Item(j < nV ? j : 0), axisIndex, depth * k);
            vertexList->Add(v);
            uvList->Add(sideUV(distance, v.y, k));
        }
        // Each ring has nV + 1 vertices, the front ring first. Example with nV = 4 and a back
        // face: base is 8 and ring 5, so the first quad is 8, 13, 9 and 9, 13, 14. For k = 3, q +
        // 1 is 12, the repeated vertex, so no index has to wrap.
        const int32_t ring = nV + 1;
        const bool reversed = s->reverseWinding;
        for (int32_t k = 0; k < nV; ++k) {
            const int32_t q = base + k;
            const int32_t quad[6] = {q, q + ring, q + 1, q + 1, q + ring, q + ring + 1};
            const int32_t flipped[6] = {q + 1, q + ring, q, q + ring + 1, q + ring, q + 1};
            for (const int32_t index : reversed ? flipped : quad) sideTriangles->Add(index);
        }
    }
    // Old triangles go first, since they could point past the end of a shorter vertex array.
    mesh->Clear();
    mesh->set_vertices(ArrayOf(vertexList));
    mesh->set_uv(ArrayOf(uvList));
    // Must be set before the triangles are assigned. It stays 3 without a back face or wall, whose
    // submeshes are then empty, so each material keeps its slot.
    mesh->set_subMeshCount(3);
    mesh->SetTriangles(ArrayOf(frontTriangles), 0);
    mesh->SetTriangles(ArrayOf(backTriangles), 1);
    mesh->SetTriangles(ArrayOf(sideTriangles), 2);
    // Normals are computed from the triangles, so this has to wait until all three submeshes are
    // filled.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (calculateTangents) MeshDeformUtility::CalculateTangents(mesh);
}

}  // namespace MeshKit
