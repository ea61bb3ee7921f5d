/*
 * Rebuilds one mesh from layer components in stages whose order matters. Update calls Rebuild,
 * which refreshes the layer list, stops if the builder is not dirty, and otherwise sums the
 * layers' counts, fills the combined arrays and leaves the sub-meshes to WriteMesh. The passes
 * walk the same list, so a layer's CanBuild and counts must hold steady once Prepare has run.
 * Change notifications just set the dirty flag and leave the work to a later Rebuild. A finished
 * rebuild is then offered to the other builders in the scene, under a static flag that all
 * builders share.
 */
#include "Managed/MeshKit/MeshDeformBuilder.h"

#include <cmath>
#include <string>

#include "Managed/MeshKit/ArrayReuse.h"
#include "Managed/MeshKit/MeshDeformHelp.h"
#include "Managed/MeshKit/MeshDeformLayer.h"
#include "Managed/MeshKit/MeshDeformMatrix.h"
#include "Managed/MeshKit/MeshDeformShape.h"
#include "Managed/MeshKit/MeshDeformSpline.h"
#include "Managed/MeshKit/MeshDeformUtility.h"
#include "Managed/MeshKit/MeshKitImage.h"
#include "Managed/MeshKit/PublicMemberCopy.h"
#include "Managed/OrvexEngine/Debug.h"
#include "Managed/OrvexEngine/GameObject.h"
#include "Managed/OrvexEngine/Material.h"
#include "Managed/OrvexEngine/Mathf.h"
#include "Managed/OrvexEngine/Mesh.h"
#include "Managed/OrvexEngine/MeshCollider.h"
#include "Managed/OrvexEngine/MeshFilter.h"
#include "Managed/OrvexEngine/MeshRenderer.h"
#include "Managed/OrvexEngine/Quaternion.h"
#include "Managed/OrvexEngine/ReferenceLiveness.h"
#include "Platform/ScriptRuntime/ClassLibrary/String.h"
#include "Platform/ScriptRuntime/Metadata/Registration.h"
#include "Platform/ScriptRuntime/Objects/New.h"

namespace { namespace ORVEX_FILE_ID {

constexpr const char* kVertexLimitText = "MeshDeformBuilder: the layers give more than 65535 vertices; the mesh is left as it was.";

}}  // namespace ::ORVEX_FILE_ID

namespace MeshKit {

using OrvexEngine::IsLiveReference;
using Materials = ScriptArrayOf<ScriptRef<OrvexEngine::Material>>;

bool MeshDeformBuilder::RefusesVertexCount(double vertices, const char* part) {
    // Comparing this way round also refuses NaN, which fails every ordered comparison. 65535
    // passes and 65536 is refused.
    if (vertices <= kMaxVertices) return false;
    OrvexEngine::Debug::LogError(
        ScriptString::FromUtf8(std::string(part) + ": more than 65535 vertices, or a count that is no number; it is not built"));
    return true;
}

void MeshDeformBuilder::ctor() {
    alwaysRebuild = true;
    dirty = true;
    recalculateBounds = true;
    up = Vector3(0, 1, 0);
    frameStep = 0.001f;
    frameMatrix = Matrix4x4::get_identity();
}

void MeshDeformBuilder::Update() { Rebuild(); }

template <class F> void MeshDeformBuilder::ForEachBuildingLayer(F&& f) {
    // The local reference keeps the walk on one list even if a call to f replaces the layers
    // field.
    const ScriptRef<ScriptArrayOf<ScriptRef<MeshDeformLayer>>> list = layers;
    for (int32_t i = 0; i < list->GetLength(); ++i) {
        const ScriptRef<MeshDeformLayer> layer = list->Get(i);
        if (layer->CanBuild()) f(layer);
    }
}

template <class Q> void MeshDeformBuilder::MarkDirtyIfAnyLayer(Q&& query) {
    // There are no layers to ask until a Rebuild has fetched the list.
    if (!layers) return;
    for (int32_t i = 0; i < layers->GetLength(); ++i) {
        if (query(layers->Get(i))) {
            dirty = true;
            return;
        }
    }
}

void MeshDeformBuilder::OnLayerChanged(const ScriptRef<MeshDeformLayer>& layer) {
    MarkDirtyIfAnyLayer([&](const ScriptRef<MeshDeformLayer>& l) { return l->UsesLayer(layer); });
}

void MeshDeformBuilder::OnShapeChanged(const ScriptRef<MeshDeformShape>& shape) {
    MarkDirtyIfAnyLayer([&](const ScriptRef<MeshDeformLayer>& l) { return l->UsesShape(shape); });
}

// Answers the flag itself, so a builder that was already dirty, such as one with alwaysRebuild on,
// answers true even if none of its layers uses the sender.
bool MeshDeformBuilder::OnBuilderChanged(const ScriptRef<MeshDeformBuilder>& builder) {
    MarkDirtyIfAnyLayer([&](const ScriptRef<MeshDeformLayer>& l) { return l->UsesBuilder(builder); });
    return dirty;
}

void MeshDeformBuilder::EnsureMesh() {
    // While the mesh is live, nothing below runs, so a filter or renderer removed later is not
    // added back here.
    if (IsLiveReference(mesh)) return;
    const ScriptRef<OrvexEngine::GameObject> owner = get_gameObject();
    ScriptRef<OrvexEngine::MeshFilter> filter = owner->GetComponent<OrvexEngine::MeshFilter>();
    if (!IsLiveReference(filter)) filter = owner->AddComponent<OrvexEngine::MeshFilter>();
    // An existing filter is kept, but whatever mesh it held is replaced by a new one.
    filter->set_sharedMesh(New<OrvexEngine::Mesh>());
    mesh = filter->get_sharedMesh();
    if (!IsLiveReference(owner->GetComponent<OrvexEngine::MeshRenderer>())) owner->AddComponent<OrvexEngine::MeshRenderer>();
}

void MeshDeformBuilder::Rebuild() {
    const ScriptRef<MeshDeformBuilder> self(this);
    // Fetched ahead of the dirty test, so that even an idle call leaves the current components in
    // the list the notifications search.
    layers = get_gameObject()->GetComponents<MeshDeformLayer>();
    if (!dirty || layers->GetLength() == 0) return;
    EnsureMesh();
    // With alwaysRebuild on the flag stays set, and every Update builds again. It is cleared
    // before the layers run, so a change reported while they build is kept for the next call.
    if (!alwaysRebuild) dirty = false;
    int32_t submeshCount = 0, total = 0;
    ForEachBuildingLayer([&](const ScriptRef<MeshDeformLayer>& layer) {
        // Layers that copy source meshes learn their sub-mesh count as they prepare.
        layer->Prepare(self);
        submeshCount += layer->GetSubmeshCount();
        total += layer->GetVertexCount();
    });
    // Stops before the combined arrays and the mesh contents are touched. If the flag was cleared
    // above, the warning does not come again until something marks the builder dirty.
    if (total > kMaxVertices) {
        OrvexEngine::Debug::LogWarning(ScriptString::FromUtf8(ORVEX_FILE_ID::kVertexLimitText));
        return;
    }
    ReuseArray(vertices, total);
    ReuseArray(uvs, total);
    if (useColors) ReuseArray(colors, total);
    else colors = nullptr;
    // Index of the layer's first vertex in the combined arrays: layers of 100 and 50 vertices
    // start at 0 and 100, and the total is 150.
    int32_t first = 0;
    ForEachBuildingLayer([&](const ScriptRef<MeshDeformLayer>& layer) {
        // The layer needs its offset here because WriteMesh hands its triangle lists on unshifted;
        // their indices must already count from the start of the combined arrays.
        layer->Build(self, first);
        if (useColors) layer->CopyGeometryWithColors(vertices, uvs, colors, first);
        else layer->CopyGeometry(vertices, uvs, first);
        first += layer->GetVertexCount();
    });
    WriteMesh(submeshCount);
    // A rebuild started from RebuildDependents stops here, which keeps two builders that use each
    // other from calling back and forth without end.
    if (!rebuildingOthers) RebuildDependents();
}

// Expects the combined arrays filled and submeshCount summed over the same layers. Vertices go in
// before the triangle lists that index them, and normals are worked out once all triangles are
// set.
void MeshDeformBuilder::WriteMesh(int32_t submeshCount) {
    mesh->Clear();
    mesh->set_subMeshCount(submeshCount);
    mesh->set_vertices(vertices);
    mesh->set_uv(uvs);
    if (useColors) mesh->set_colors(colors);
    vertexCount = vertices->GetLength();
    indexCount = 0;
    const ScriptRef<Materials> materials = Materials::Create(submeshCount);
    // Runs on across layers: with two sub-meshes in the first layer and one in the second, s takes
    // 0 and 1, then 2. Material s therefore belongs to sub-mesh s.
    int32_t s = 0;
    ForEachBuildingLayer([&](const ScriptRef<MeshDeformLayer>& layer) {
        const int32_t count = layer->GetSubmeshCount();
        for (int32_t k = 0; k < count; ++k, ++s) {
            materials->Set(s, layer->GetMaterial(k));
            // A layer that has written no triangles yet gives an empty sub-mesh.
            ScriptRef<ScriptArrayOf<int32_t>> triangles = layer->GetTriangles(k);
            if (!triangles) triangles = ScriptArrayOf<int32_t>::Create(0);
            mesh->SetTriangles(triangles, s);
            indexCount += triangles->GetLength();
        }
    });
    mesh->RecalculateNormals();
    if (calculateTangents) MeshDeformUtility::CalculateTangents(mesh);
    if (optimizeMesh) mesh->Optimize();
    if (recalculateBounds) mesh->RecalculateBounds();
    const ScriptRef<OrvexEngine::GameObject> owner = get_gameObject();
    const ScriptRef<OrvexEngine::MeshRenderer> renderer = owner->GetComponent<OrvexEngine::MeshRenderer>();
    if (IsLiveReference(renderer)) renderer->set_sharedMaterials(materials);
    if (!updateCollider) return;
    meshCollider = owner->GetComponent<OrvexEngine::MeshCollider>();
    if (!IsLiveReference(meshCollider)) return;
    // Letting go of the mesh first makes the next assignment a change even when the collider
    // already held this same mesh object.
    meshCollider->set_sharedMesh(nullptr);
    meshCollider->set_sharedMesh(mesh);
}

void MeshDeformBuilder::RebuildDependents() {
    const ScriptRef<MeshDeformBuilder> self(this);
    rebuildingOthers = true;
    try {
        const ScriptRef<ScriptArray> builders = Object::FindSceneObjectsOfType(OrvexEngine::TypeOfClass<MeshDeformBuilder>());
        for (int32_t i = 0; i < builders->GetLength(); ++i) {
            const ScriptRef<MeshDeformBuilder> other = script_cast<MeshDeformBuilder>(builders->GetReference(i));
            // OnBuilderChanged has to run before Rebuild, since it sets the dirty flag without
            // which Rebuild would return early.
            if (other.Object() != this && other->OnBuilderChanged(self)) other->Rebuild();
        }
    } catch (...) {
        // The flag is static, so leaving it set after an exception would stop every builder from
        // passing rebuilds on.
        rebuildingOthers = false;
        throw;
    }
    rebuildingOthers = false;
}

void MeshDeformBuilder::ResolveAllShapes() {
    if (!layers) return;
    for (int32_t i = 0; i < layers->GetLength(); ++i) layers->Get(i)->ResolveShapes();
}

// Samples the spline at alpha and again frameStep further on, and turns the frame along the line
// between the two points. frameStep must not be 0, or the points coincide and give no direction.
// The result is also kept in frameMatrix.
OrvexEngine::Matrix4x4 MeshDeformBuilder::GetFrameMatrix(const ScriptRef<MeshDeformSpline>& spline, float alpha, bool byLength) {
    const bool closed = spline->closed;
    int32_t segment = 0;
    const auto sample = [&](float a) {
        return closed ? spline->GetPointInRange(a, byLength, segment) : spline->GetPoint(a, byLength, segment);
    };
    if (closed) alpha = OrvexEngine::Mathf::Repeat(alpha, 1);
    const Vector3 first = sample(alpha);
    float alpha2 = alpha + frameStep;
    // Wraps the second sample past the seam of a closed spline: 0.9995 + 0.001 becomes 0.0005.
    if (closed) alpha2 = std::fmod(alpha2, 1.0f);
    Vector3 direction = sample(alpha2) - first;
    // Dropping the height difference keeps the frame level on a sloping spline.
    direction.y = 0;
    frameMatrix = MeshDeformMatrix::SetTR(first, OrvexEngine::Quaternion::LookRotation(direction, up));
    return frameMatrix;
}

void MeshDeformBuilder::Duplicate() {
    const ScriptRef<OrvexEngine::GameObject> copyObject = New<OrvexEngine::GameObject>();
    const ScriptRef<MeshDeformBuilder> copy = copyObject->AddComponent<MeshDeformBuilder>();
    CopySettingsTo(copy);
    // Without a mesh of its own the copy makes one in EnsureMesh, so the two builders do not write
    // into the same mesh.
    copy->mesh = nullptr;
    const auto sourceLayers = get_gameObject()->GetComponents<MeshDeformLayer>();
    // The layers must be on the new object before its Rebuild, which finds them as components
    // there.
    for (int32_t i = 0; i < sourceLayers->GetLength(); ++i) sourceLayers->Get(i)->CopyTo(copyObject);
    // The copied settings may have brought over a cleared flag, and Rebuild would then do nothing.
    copy->dirty = true;
    copy->Rebuild();
    copyObject->set_name(System::String::Concat(get_gameObject()->get_name(), " Copy"_s));
}

// Goes by the registration below: a field registered there as Public is carried over to a
// duplicate.
void MeshDeformBuilder::CopySettingsTo(const ScriptRef<MeshDeformBuilder>& target) { CopyPublicMembers(ScriptRef<MeshDeformBuilder>(this), target); }

void MeshDeformBuilder::OpenHelp() { MeshDeformHelp::Open("builder.html"_s); }

}  // namespace MeshKit

ORVEX_REGISTER(MeshKit::MeshDeformBuilder, MeshKit::kMeshKitImage, "", "MeshDeformBuilder") {
    // The mesh, the layer list and the combined arrays are the builder's own: a copy makes its own.
    c.field(ORVEX_FIELD(Private, mesh)).field(ORVEX_FIELD(Private, layers)).field(ORVEX_FIELD(Private, vertices))
     .field(ORVEX_FIELD(Private, uvs)).field(ORVEX_FIELD(Private, meshCollider)).field(ORVEX_FIELD(Private, colors))
     .field(ORVEX_FIELD(Public, alwaysRebuild)).field(ORVEX_FIELD(Public, dirty)).field(ORVEX_FIELD(Public, calculateTangents))
     .field(ORVEX_FIELD(Public, optimizeMesh)).field(ORVEX_FIELD(Public, recalculateBounds)).field(ORVEX_FIELD(Public, updateCollider))
     .field(ORVEX_FIELD(Public, up)).field(ORVEX_FIELD(Public, frameStep)).field(ORVEX_FIELD(Private, frameMatrix))
     .field(ORVEX_FIELD(Private, vertexCount)).field(ORVEX_FIELD(Private, indexCount)).field(ORVEX_FIELD(Public, useColors))
     .field(ORVEX_FIELD(Public, rebuildingOthers))
     .ctor(ORVEX_METHOD(Public, ctor))
     .method(ORVEX_METHOD(Public, OnLayerChanged), {"layer"}).method(ORVEX_METHOD(Public, OnShapeChanged), {"shape"})
     .method(ORVEX_METHOD(Public, OnBuilderChanged), {"builder"}).method(ORVEX_METHOD(Private, Update))
     .method(ORVEX_METHOD(Public, Rebuild)).method(ORVEX_METHOD(Public, ResolveAllShapes))
     .method(ORVEX_METHOD(Public, GetFrameMatrix), {"spline", "alpha", "byLength"}).method(ORVEX_METHOD(Public, Duplicate))
     .method(ORVEX_METHOD(Public, CopySettingsTo), {"target"}).method(ORVEX_METHOD(Public, OpenHelp));
}
